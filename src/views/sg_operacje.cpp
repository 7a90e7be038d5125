/*
 * Shows a process in the operation list and in five matrices of operations by workstations, and
 * reads the user's changes back. An operation is a row of the list but a column of the matrices,
 * and a workstation is a row of the matrices. Showing sizes and empties the grids, then goes from
 * the process to its operations and their variants. Reading takes the same path, with the
 * unit-time cell deciding whether a variant exists and the other matrices only giving values.
 * Functions that read report whether variants were added or removed, which makes ProcesZeSG_A
 * rebuild the orders.
 */
#include "views/sg_operacje.h"

#include <algorithm>
#include <array>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stringgridroutines.h"
#include "views/bledykomorek.h"
#include "views/kolumnysg.h"
#include "views/sg_kompetencjeoperacji.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"

namespace {

constexpr int32_t kKolumnyOperacji = 18;
// Without more than this many columns the list is read up to "Kod" only.
constexpr int32_t kKrotkaLista = 6;
constexpr int32_t kKolumnyKrotkiejListy = 5;

template <class Lista>
int32_t Rozmiar(const Lista& lista)
{
    return static_cast<int32_t>(lista.size());
}

// The operation list; `liczba` columns of it are read back.
TKolumnySG<TOperacjaTech> KolumnyOperacji(int32_t liczba = kKolumnyOperacji)
{
    using O = TOperacjaTech;
    std::vector<TKolumnaSG<O>> kolumny = {
        {ResStr("Id"), [](const O& o) { return o.Id; }, {}},
        KolumnaLiczby<O>(ResStr("Nr"), &O::NrOperacji, 10),
        KolumnaTekstu<O>(ResStr("Opis"), &O::Nazwa),
        KolumnaTekstu<O>(ResStr("Kod"), &O::Kod),
        KolumnaLogiczna<O>(ResStr("Wywłaszczalna (pmtn)"), &O::Preemption, true),
        KolumnaLogiczna<O>(ResStr("Wznawialna (resum)"), &O::Resumability, true),
        KolumnaLiczby<O>(ResStr("min. zasobów"), &O::LiczbaZasobowMin, 1),
        KolumnaLiczby<O>(ResStr("maks. zasobów"), &O::LiczbaZasobowMax, 1),
        KolumnaLogiczna<O>(ResStr("Zamienność zasobów"), &O::ZamianaZasobow, false),
        KolumnaLogiczna<O>(ResStr("Czas prop."), &O::WydajnoscAuto, false),
        KolumnaLiczby<O>(ResStr("Relacja z nast."), &O::Relacja_z_Nastepna, 0),
        KolumnaLogiczna<O>(ResStr("Krytyczna"), &O::WirtaLonKrytyczna, false),
        KolumnaLiczby<O>(ResStr("Pkt kontrolny"), &O::WirtaLonPunktKontrolny, -1),
        KolumnaLiczby<O>(ResStr("Id Gr.wiodącej"), &O::WirtaLonId_GrupaWiodaca, -1),
        KolumnaLogiczna<O>(ResStr("ZamianaZasWGrOper."), &O::ZamianaZasobowWGrupieOperacjiZlecenia, false),
        KolumnaTekstu<O>(ResStr("Identyfikator kompetencji"), &O::IdentyfikatorKompetencjiGlownej),
        KolumnaLiczby<O>(ResStr("IdZlec."), &O::Id_GrupyOperacjiZlecenieWrtL, 0),
        KolumnaLiczby<O>(ResStr("Priorytet"), &O::Priorytet, 0),
    };
    // Columns are cut from the end, so a short list keeps the leading ones. The number must not
    // exceed the table's length, as resize would then append columns without a heading or
    // functions.
    kolumny.resize(static_cast<std::size_t>(liczba));
    return TKolumnySG<O>(std::move(kolumny));
}

// One of the five operation-by-workstation matrices and the variant field
// its cells hold.
struct TMacierzWariantow {
    // Pointers to members let one loop serve all five matrices for sizing, showing and reading.
    TStringGrid TStanForm_k1::*siatka;
    int32_t TWariantOperacji::*pole;
    // The value taken when the cell does not hold a whole number.
    int32_t domyslna;
    // The value read goes back into the cell (an empty cell shows the
    // default afterwards).
    bool zwrotnie;
};

// An empty overlap cell, for example, is read as 100 and then shows "100", while an empty cost
// cell is read as 0 and stays empty. A new matrix needs only an entry here to be sized, shown and
// read with the others.
const std::array<TMacierzWariantow, 5> kMacierze = {{
    {&TStanForm_k1::SG_OpisProcesow_t, &TWariantOperacji::t, 0, false},
    {&TStanForm_k1::SG_OpisProcesow_tpz, &TWariantOperacji::tpz, 0, false},
    {&TStanForm_k1::SG_OpisProcesow_koszt, &TWariantOperacji::Koszt, 0, false},
    {&TStanForm_k1::SG_OpisProcesow_ZachodzenieOperacji, &TWariantOperacji::NastepnaPoProcentach, 100, true},
    {&TStanForm_k1::SG_OpisProcesow_OpoznienieNastepnejOp, &TWariantOperacji::NastepnaOpoznienie, 0, false},
}};

// The workstation is found by its address, not by name or Id; -1 when it is not in the list.
int32_t PozycjaStanowiska(const TSystemProdukcyjny& sp, const TStanowisko* ws)
{
    const auto& lista = sp.ListaStanowisk;
    const auto it = std::find_if(lista.begin(), lista.end(), [ws](const auto& s) { return s.get() == ws; });
    return it == lista.end() ? -1 : static_cast<int32_t>(it - lista.begin());
}

// Null for a position outside the list, which the callers take as no process.
TProcesTech* ProcesNaPozycji(const TProgramProdukcji& pp, int32_t indeks)
{
    return indeks >= 0 && indeks < Rozmiar(pp.ListaProcesowT) ? pp.ListaProcesowT[static_cast<std::size_t>(indeks)].get()
                                                               : nullptr;
}

int32_t PozycjaProcesu(const TProgramProdukcji& pp, const TProcesTech* wpt)
{
    const auto& lista = pp.ListaProcesowT;
    const auto it = std::find_if(lista.begin(), lista.end(), [wpt](const auto& p) { return p.get() == wpt; });
    return it == lista.end() ? -1 : static_cast<int32_t>(it - lista.begin());
}

void NazwyStanowiskDoMacierzy(const TSystemProdukcyjny& sp, TStanForm_k1& okno)
{
    // Without the application settings, name variant 0 is used.
    const int32_t naz = O_S ? O_S->UstawieniaINI.iWybranejNazwyStanowiska_Operacje_TjTpzKoszt : 0;
    for (int32_t j = 0; j < Rozmiar(sp.ListaStanowisk); ++j) {
        const QString nazwa = sp.WybranaNazwaStanowiska(naz, j);
        for (const TMacierzWariantow& m : kMacierze)
            (okno.*m.siatka).SetCells(0, j + 1, nazwa);
    }
}

// What a unit-time cell says of the variant on its workstation: an empty
// cell or a negative number removes it, a number sets it (adding it when
// missing), any other text leaves it as it is, so a slip of the keyboard
// never takes a variant (and the schedules with it) away.
enum class TKomorkaCzasu { Usun, Ustaw, Zostaw };

// Blank text and "-1" give Usun, "0" and "12" give Ustaw, "1x" gives Zostaw. The test for blank
// text has to come first, because blank text is not a number and would otherwise leave the variant
// in place.
TKomorkaCzasu RodzajKomorkiCzasu(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return TKomorkaCzasu::Usun;
    int32_t t = 0;
    if (!TryStrToInt(tekst, t))
        return TKomorkaCzasu::Zostaw;
    return t < 0 ? TKomorkaCzasu::Usun : TKomorkaCzasu::Ustaw;
}

QString DozwolonyCzas()
{
    return QStringLiteral("czas jednostkowy jako liczba całkowita; pusta komórka usuwa wariant");
}

// The variant of op on ws from its cells; true when it was added or
// removed. A cell it cannot read is told in `bledy`.
bool WariantZeSG(TOperacjaTech& op, TStanowisko& ws, const QString& czas, int32_t ACol, int32_t ARow,
                 TBledyKomorek* bledy)
{
    TWariantOperacji* w = op.WariantByWStanowiska(&ws);
    switch (RodzajKomorkiCzasu(czas)) {
    case TKomorkaCzasu::Zostaw:
        if (bledy) {
            // The message names the operation by its matrix heading, as the user sees it, and
            // falls back on the Id without a window. The positions passed in count from 0, so 1 is
            // added for the grid.
            const TStanForm_k1* okno = Okno<TStanForm_k1>();
            const QString operacja = okno ? okno->SG_OpisProcesow_t.Cells(ACol + 1, 0) : op.Id;
            bledy->Dodaj(ARow + 1, ws.Nazwa, operacja, czas, DozwolonyCzas(),
                         w ? QString::number(w->t) : QStringLiteral("brak wariantu"));
        }
        return false;
    case TKomorkaCzasu::Usun:
        // No variant and an empty cell is the usual state of the matrix and counts as no change.
        if (!w)
            return false;
        op.DodajUsunWariant(&ws, false);
        return true;
    case TKomorkaCzasu::Ustaw:
        break;
    }
    const bool dodany = !w;
    if (dodany)
        w = op.DodajUsunWariant(&ws, true);
    // A new variant takes its values from the five matrices just as an existing one does. Changing
    // 10 to 12 in an existing variant stores the 12 but returns false, because only adding or
    // removing changes the structure.
    DaneZeSG(*w, ACol, ARow);
    return dodany;
}

void OgraniczLiczbeZasobow(TOperacjaTech& op)
{
    // The maximum is first limited to the number of variants and then raised to the minimum, so
    // the minimum wins. With a minimum of 2 and a maximum of 5, three variants give a maximum of
    // 3, but a single variant gives 2.
    op.LiczbaZasobowMax = std::min(op.LiczbaZasobowMax, Rozmiar(op.ListaWariantow));
    if (op.LiczbaZasobowMax < op.LiczbaZasobowMin)
        op.LiczbaZasobowMax = op.LiczbaZasobowMin;
}

} // namespace

void ProcesDoSG_A(TProgramProdukcji& pp, int32_t IndeksProcesu)
{
    ProcesT_DaneDoSG(pp, ProcesNaPozycji(pp, IndeksProcesu));
}

// A null process is allowed and leaves the grids with headings and no operations.
void ProcesT_DaneDoSG(TProgramProdukcji& pp, TProcesTech* wpt)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    if (!okno)
        return;
    const int32_t n = wpt ? Rozmiar(wpt->ListaOperacjiTechnol) : 0;
    // The grids are read back into the list box's process: it names the
    // process shown.
    const int32_t pozycja = PozycjaProcesu(pp, wpt);
    if (pozycja >= 0 && pozycja < okno->ListBox_ProcesyT.Count())
        okno->ListBox_ProcesyT.SetItemIndex(pozycja);
    if (wpt) {
        okno->Label_NazwaProcesu_w_tj.SetText(wpt->Nazwa);
        okno->Label_NazwaProcesu_w_tpz.SetText(wpt->Nazwa);
        okno->Label_NazwaProcesu_w_kosztyOp.SetText(wpt->Nazwa);
    }
    okno->Label_operacje.SetText(ResStr("Operacje") + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')'));

    TStringGrid& lista = okno->SG_OpisProcesow_ListaOperacji;
    lista.SetRowCount(n + 1);
    KolumnyOperacji().NaglowkiDoSG(lista);

    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    // The extra row holds the operation names; without a production system it is the only one.
    const auto wiersze = static_cast<uint16_t>((sp ? Rozmiar(sp->ListaStanowisk) : 0) + 1);
    // The matrices are reset before drawing because only cells with a variant are written later. A
    // number left from another process would be read back as a variant to add.
    for (const TMacierzWariantow& m : kMacierze)
        ResetGrid(okno->*m.siatka, wiersze, static_cast<uint16_t>(n + 1), false, QString(), QString());
    ResetGrid(okno->SG_NoAlternatives, wiersze, static_cast<uint16_t>(Rozmiar(pp.ListaProcesowT) + 1), false,
              QString(), QString());

    if (n > 0) {
        for (int32_t k = 0; k < n; ++k) {
            const QString nazwa = wpt->WybranaNazwaOperacji(k);
            for (const TMacierzWariantow& m : kMacierze)
                (okno->*m.siatka).SetCells(k + 1, 0, nazwa);
        }
        for (int32_t k = 0; k < n; ++k)
            DaneDoSG(*wpt->ListaOperacjiTechnol[static_cast<std::size_t>(k)], k);
        // The list's selected row minus 1 is the operation's index, so the staff grid follows the
        // selection. With the heading row selected it is -1, which the called function ignores.
        PokazWymaganeKompetencjeOperacji(pp, lista.Row() - 1, pozycja);
    }
    AutoFitGridColumns(lista);
}

// False means that no variant came or went, or that there is no such process; edited numbers may
// have been stored all the same.
bool ProcesZeSG_A(TProgramProdukcji& pp, int32_t IndeksProcesu)
{
    TProcesTech* wpt = ProcesNaPozycji(pp, IndeksProcesu);
    if (!wpt || !DaneZeSG_A(*wpt, IndeksProcesu))
        return false;
    // Orders hold instances of the variants: a new one is only seen after
    // a rebuild.
    pp.AktualizacjaStrukturProcesowWZleceniachZProcesemT(wpt, true);
    return true;
}

bool DaneZeSG_A(TProcesTech& pt, int32_t IndeksProcesuT)
{
    bool zmiana = false;
    TBledyKomorek bledy;
    // The reading stands before || so that it runs for each operation, even after a change has
    // been found. Unreadable cells are gathered over the whole process and told together after the
    // loop.
    for (int32_t i = 0; i < Rozmiar(pt.ListaOperacjiTechnol); ++i)
        zmiana = DaneZeSG(*pt.ListaOperacjiTechnol[static_cast<std::size_t>(i)], IndeksProcesuT + 1, i, &bledy)
            || zmiana;
    bledy.Pokaz(ResStr("Operacje") + QStringLiteral(" - ") + pt.Nazwa);
    return zmiana;
}

void DaneDoSG(const TOperacjaTech& op, int32_t iOperacji)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    if (!okno)
        return;
    KolumnyOperacji().DoSG(op, okno->SG_OpisProcesow_ListaOperacji, iOperacji + 1);
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!sp)
        return;
    // The workstation names are the same for all operations, so they are written only with the
    // first one. Drawing a later operation alone relies on them being there.
    if (iOperacji == 0)
        NazwyStanowiskDoMacierzy(*sp, *okno);
    for (const auto& w : op.ListaWariantow) {
        const int32_t j = PozycjaStanowiska(*sp, w->wStanowiska);
        // A variant whose workstation is not in the system has no row and is not shown.
        if (j >= 0)
            DaneDoSG(*w, iOperacji, j);
    }
}

bool DaneZeSG(TOperacjaTech& op, int32_t, int32_t iOperacji, TBledyKomorek* bledy)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    if (!okno)
        return false;
    // The same number is the operation's row in the list and its column in the matrices: operation
    // 2 is row 3 and column 3. Each grid is checked for it separately.
    const int32_t r = iOperacji + 1;
    // An operation that the grids do not show yet (added since they were
    // filled) is left alone: its empty cells would read as removals.
    const TStringGrid& lista = okno->SG_OpisProcesow_ListaOperacji;
    bool odczytana = false;
    if (r < lista.RowCount())
        odczytana = KolumnyOperacji(lista.ColCount() > kKrotkaLista ? kKolumnyOperacji : kKolumnyKrotkiejListy)
                        .ZeSG(op, lista, r, nullptr, -1, bledy);

    bool zmiana = false;
    const TStringGrid& czasy = okno->SG_OpisProcesow_t;
    if (TSystemProdukcyjny* sp = SystemProdukcyjny(); sp && r < czasy.ColCount()) {
        // The reading stops at the shorter of the grid and the workstation list. With four rows
        // and five workstations, only the first three are read, and the variants on the other two
        // stay untouched.
        const int32_t ostatni = std::min(czasy.RowCount() - 1, Rozmiar(sp->ListaStanowisk));
        for (int32_t j = 1; j <= ostatni; ++j) {
            TStanowisko& ws = *sp->ListaStanowisk[static_cast<std::size_t>(j - 1)];
            // The call stands before || here too; otherwise the first change would end the reading
            // of the remaining workstations.
            zmiana = WariantZeSG(op, ws, czasy.Cells(r, j), iOperacji, j - 1, bledy) || zmiana;
        }
    }
    // Limited only when something was read into it: an operation nobody
    // edited stays as it is.
    if (odczytana || zmiana)
        OgraniczLiczbeZasobow(op);
    return zmiana;
}

// ACol is the operation and ARow the workstation, both counted from 0; the headings take row 0 and
// column 0.
void DaneDoSG(const TWariantOperacji& w, int32_t ACol, int32_t ARow)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    if (!okno)
        return;
    for (const TMacierzWariantow& m : kMacierze)
        (okno->*m.siatka).SetCells(ACol + 1, ARow + 1, QString::number(w.*m.pole));
}

// Takes the five values of a variant that already exists. WariantZeSG judges the time cell before
// coming here, so on that path the default for the time is not reached; the other four cells are
// read without a message.
void DaneZeSG(TWariantOperacji& w, int32_t ACol, int32_t ARow)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    if (!okno)
        return;
    for (const TMacierzWariantow& m : kMacierze) {
        TStringGrid& sg = okno->*m.siatka;
        w.*m.pole = StrToIntDef(sg.Cells(ACol + 1, ARow + 1), m.domyslna);
        // The cell is rewritten with the value stored, so a default put in place of unreadable
        // text becomes visible.
        if (m.zwrotnie)
            sg.SetCells(ACol + 1, ARow + 1, QString::number(w.*m.pole));
    }
}

// Each variant gets an entry, with empty text when it has no workstation, so the entries follow
// the order of the variants. The current one is recognised by its address; a null or foreign
// variant leaves nothing selected.
void ZaladujListeMozliwychWariantow(const TOperacjaTech& op, TStanListy& ComboBox,
                                    const TWariantOperacji* BiezacyWariant)
{
    ComboBox.Clear();
    int32_t wybrany = -1;
    for (const auto& w : op.ListaWariantow) {
        const int32_t i = ComboBox.Add(w->wStanowiska ? w->wStanowiska->Id : QString());
        if (w.get() == BiezacyWariant)
            wybrany = i;
    }
    ComboBox.SetItemIndex(wybrany);
}

// The list is emptied first, so repeated calls do not add the entries twice, and the selection
// returns to "Auto" each time.
void ZaladujListeTrybowZmianyWariantow(TStanListy& ComboBox)
{
    ComboBox.Clear();
    ComboBox.Add(QStringLiteral("Auto"));
    ComboBox.Add(QStringLiteral("Manual"));
    ComboBox.SetItemIndex(0);
}
