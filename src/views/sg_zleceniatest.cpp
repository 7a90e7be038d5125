/*
 * Moves orders, process instances, operation instances and variants between the model and the test
 * window's grids. Column tables pair each heading with a getter and, for editable columns, a
 * setter, so one table serves both directions. Showing cascades downwards: the orders, then one
 * order's processes, then the click handlers fill operations and variants from the selected rows.
 * Reading follows the selection the same way, since each lower grid holds one parent's children at
 * a time. Object i sits in row i + 1 under the headings, so a grid must still show the list it was
 * filled from when it is read.
 */
#include "views/sg_zleceniatest.h"

#include <algorithm>

#include "app/stanform_testowy.h"
#include "app/stringgridroutines.h"
#include "views/kolumnyzlecen.h"
#include "model/procedury.h"
#include "views/sg_zlecenia.h"
#include "model/tprogramprodukcji.h"

namespace {

using O = TWierszSG<TOperacjaZlec>;
using WZ = TWierszSG<TWariantOperacjiZlec>;

// Turns a grid-derived index into a borrowed pointer, with null for any index outside the list.
// Callers pass Row() - 1, so the heading row 0 becomes -1 and gives null.
template <class Lista>
auto NaPozycji(const Lista& lista, int32_t i) -> decltype(lista.front().get())
{
    return i >= 0 && i < static_cast<int32_t>(lista.size()) ? lista[static_cast<std::size_t>(i)].get() : nullptr;
}

QString TakNie(bool b)
{
    return b ? QStringLiteral("tak") : QStringLiteral("nie");
}

const TZlecenieProd* ZlecenieOperacji(const TOperacjaZlec& oz)
{
    return oz.wProcesZlec ? oz.wProcesZlec->wZleceniaP : nullptr;
}

const TProcesTech* ProcesOperacji(const TOperacjaZlec& oz)
{
    return oz.wProcesZlec ? oz.wProcesZlec->wProcesuT : nullptr;
}

QString IdZlecenia(const TOperacjaZlec* oz)
{
    const TZlecenieProd* z = oz ? ZlecenieOperacji(*oz) : nullptr;
    return z ? z->Id : QString();
}

QString IdProcesu(const TOperacjaZlec* oz)
{
    const TProcesTech* p = oz ? ProcesOperacji(*oz) : nullptr;
    return p ? p->Id : QString();
}

// A display-only column: the setter is left empty. The getter dereferences obiekt, so the row must
// carry an object.
template <class F>
TKolumnaSG<O> Pokaz(const char* naglowek, F pokaz)
{
    return {QString::fromUtf8(naglowek), [pokaz](const O& w) { return pokaz(*w.obiekt); }, {}};
}

// An editable column bound to an int32_t field through a member pointer. domyslna is the fallback
// handed to StrToIntDef, for example -1 for "Pkt kontrolny".
TKolumnaSG<O> Liczba(const char* naglowek, int32_t TOperacjaZlec::*pole, int32_t domyslna)
{
    return {QString::fromUtf8(naglowek), [pole](const O& w) { return QString::number((*w.obiekt).*pole); },
            [pole, domyslna](O& w, const QString& t) { (*w.obiekt).*pole = StrToIntDef(t, domyslna); }};
}

const TKolumnySG<O>& KolumnyOperacjiTestu()
{
    using T = TOperacjaZlec;
    // Built on the first call and shared afterwards, so writing and reading agree on the column
    // positions. DataStart_Min goes through its accessor pair because Liczba can bind only a plain
    // field.
    static const TKolumnySG<O> kolumny({
        Pokaz("ID", [](const T& o) { return QString::number(o.NrInstancji); }),
        Pokaz("Zlecenie", [](const T& o) { return IdZlecenia(&o); }),
        Pokaz("Proces", [](const T& o) { return IdProcesu(&o); }),
        Pokaz("Operacja", [](const T& o) { return o.wOperacjiTech ? o.wOperacjiTech->Id : QString(); }),
        Pokaz("Release", [](const T& o) { return QString::number(o.ReleaseDate); }),
        Pokaz("DueDate", [](const T& o) { return QString::number(o.DueDate); }),
        Pokaz("ProcesT", [](const T& o) { return IdProcesu(&o); }),
        {QStringLiteral("DataStart_Min"), [](const O& w) { return QString::number(w.obiekt->DataStartMin()); },
         [](O& w, const QString& t) { w.obiekt->SetDataStartMin(StrToIntDef(t, 0)); }},
        Liczba("DataStart_Max", &T::DataStartMax, 0),
        {QStringLiteral("Krytyczna"), [](const O& w) { return TakNie(w.obiekt->Krytyczna); },
         [](O& w, const QString& t) { w.obiekt->Krytyczna = TextToBool(t); }},
        Pokaz("ES", [](const T& o) { return QString::number(o.ES); }),
        Pokaz("EF", [](const T& o) { return QString::number(o.EF); }),
        Pokaz("LS", [](const T& o) { return QString::number(o.LS); }),
        Pokaz("LF", [](const T& o) { return QString::number(o.LF); }),
        Pokaz("Luz", [](const T& o) { return QString::number(o.Luz); }),
        Pokaz("CPM_Krytyczna", [](const T& o) { return TakNie(o.CzyKrytyczna); }),
        Liczba("Pkt kontrolny", &T::PunktKontrolny, -1),
        Liczba("IdGrupyWiodącej", &T::IdGrupyWiodacej, -1),
        {QStringLiteral("DataStopMax"),
         [](const O& w) {
             // This value belongs to the technological operation, not to the instance, so an edit
             // is seen by every instance pointing to the same operation. Without an operation the
             // cell is blank and an edit is dropped.
             const TOperacjaTech* ot = w.obiekt->wOperacjiTech;
             return ot ? QString::number(ot->WirtaLonDataStopMax) : QString();
         },
         [](O& w, const QString& t) {
             if (TOperacjaTech* ot = w.obiekt->wOperacjiTech)
                 ot->WirtaLonDataStopMax = StrToIntDef(t, -1);
         }},
        Pokaz("uwagi", [](const T& o) { return o.Uwagi; }),
    });
    return kolumny;
}

const TKolumnySG<WZ>& KolumnyWariantow()
{
    const auto pusta = [](const WZ&) { return QString(); };
    static const TKolumnySG<WZ> kolumny({
        {QStringLiteral("M"),
         [](const WZ& w) {
             // The workstation is two optional links away, so both are tested before its Id is
             // read.
             const TWariantOperacji* ww = w.obiekt->wWariantuOperacji;
             return ww && ww->wStanowiska ? ww->wStanowiska->Id : QString();
         },
         {}},
        {QStringLiteral("Zlec."), [](const WZ& w) { return IdZlecenia(w.obiekt->wOperacjiZlec); }, {}},
        {QStringLiteral("Proc."), [](const WZ& w) { return IdProcesu(w.obiekt->wOperacjiZlec); }, {}},
        {QStringLiteral("T"), [](const WZ& w) { return QString::number(w.obiekt->T); },
         [](WZ& w, const QString& t) { w.obiekt->T = StrToIntDef(t, 1); }},
        {QStringLiteral("Tpz"), [](const WZ& w) { return QString::number(w.obiekt->Tpz); },
         [](WZ& w, const QString& t) { w.obiekt->Tpz = StrToIntDef(t, 0); }},
        {QStringLiteral("-"), pusta, {}},
        {QStringLiteral("-"), pusta, {}},
        {QStringLiteral("-"), pusta, {}},
    });
    return kolumny;
}

// The variant grid for the operation instance, or with headings and an
// empty row for none.
void WariantyDoSiatki(TOperacjaZlec* oz, TStringGrid& sg)
{
    // Lets a null operation take the same path as an empty list. Being an lvalue of the same
    // vector type, it also lets the conditional below bind a reference; a vector of unique_ptr
    // could not be copied.
    static const std::vector<std::unique_ptr<TWariantOperacjiZlec>> brak;
    ListaDoSG(oz ? oz->ListaWariantowOZ : brak, KolumnyWariantow(), sg);
    AutoFitGridColumns(sg);
}

// The order process of the selected rows of the order and process grids.
TProcesZlec* WybranyProcesZ(const TProgramProdukcji& pp, const TStanForm_testowy& test)
{
    // The two rows are looked up independently, so the process row means something only while the
    // process grid shows the order selected in the order grid.
    const TZlecenieProd* z = NaPozycji(pp.ListaZlecenP, test.SG_ZleceniaP_Produkcyjne.Row() - 1);
    return z ? NaPozycji(z->ListaProcesowZ, test.SG_ProcesyZ_ZlecenProdukcyjnych.Row() - 1) : nullptr;
}

} // namespace

void ZleceniaDoSG2(TProgramProdukcji& pp)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    TStringGrid& sg = test->SG_ZleceniaP_Produkcyjne;
    ListaDoSG(pp.ListaZlecenP, KolumnyZlecenTest(), sg);
    test->LabeL_ZleceniaProd.SetText(QStringLiteral("Zlecenia prod. (") + QString::number(pp.ListaZlecenP.size())
                                     + QLatin1Char(')'));
    AutoFitGridColumns(sg);
    // A selected heading row would give -1, which is raised to 0 so that the first order is shown.
    // For an empty list index 0 simply finds no order.
    PokazPodprocesyZlecenia2(pp, pp.ListaZlecenP.empty() ? 0 : std::max(sg.Row() - 1, 0));
}

void PokazPodprocesyZlecenia2(TProgramProdukcji& pp, int32_t iZleceniaP)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    if (TZlecenieProd* z = NaPozycji(pp.ListaZlecenP, iZleceniaP))
        ProcesyZ_DoSG(*z, test->SG_ProcesyZ_ZlecenProdukcyjnych);
    // Works from the selected grid rows, not from iZleceniaP, so the lower grids match the
    // processes above only when that index is the selected order's.
    SG_ProcesyZ_ZlecenProdukcyjnychClick(pp);
}

void ZleceniaZeSG2(TProgramProdukcji& pp)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    // Other orders have no rows in the process grid, so only the selected one can be read back.
    if (TZlecenieProd* z = NaPozycji(pp.ListaZlecenP, test->SG_ZleceniaP_Produkcyjne.Row() - 1))
        ProcesyZ_ZeSG2(*z, test->SG_ProcesyZ_ZlecenProdukcyjnych);
}

void SG_ProcesyZ_ZlecenProdukcyjnychClick(TProgramProdukcji& pp)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    if (TProcesZlec* pz = WybranyProcesZ(pp, *test))
        OperacjeZDoSG(*pz, test->SG_OperacjeZ_ProcesowZ);
    SG_OperacjeZ_ProcesowZClick(pp);
}

void SG_OperacjeZ_ProcesowZClick(TProgramProdukcji& pp)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    TProcesZlec* pz = WybranyProcesZ(pp, *test);
    TOperacjaZlec* oz = pz ? NaPozycji(pz->ListaOperacjiZ, test->SG_OperacjeZ_ProcesowZ.Row() - 1) : nullptr;
    // Cleared from the top-left cell, headings included, so nothing of the previous operation's
    // variants stays; the fill below writes the headings again.
    ClearGridFrom(test->SG_WariantyOperacjiZ, 0, 0);
    WariantyDoSiatki(oz, test->SG_WariantyOperacjiZ);
}

int32_t ProcesyZ_ZeSG2(TZlecenieProd& z, const TStringGrid& sg)
{
    ListaZeSG(z.ListaProcesowZ, KolumnyProcesowZ(true), sg);
    // The operation grid holds the operations of the selected instance alone, so the reading goes
    // deeper only for that one.
    if (TProcesZlec* pz = NaPozycji(z.ListaProcesowZ, sg.Row() - 1))
        DaneZeSG_A(*pz, sg.Row() - 1);
    return 1;
}

int32_t OperacjeZDoSG(TProcesZlec& pz, TStringGrid&)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return 0;
    TStringGrid& sg = test->SG_OperacjeZ_ProcesowZ;
    ClearGridFrom(sg, 0, 0);
    ListaDoSG(pz.ListaOperacjiZ, KolumnyOperacjiTestu(), sg);
    AutoFitGridColumns(sg);
    return 0;
}

void DaneZeSG_A(TProcesZlec& pz, int32_t IndeksProcesuT)
{
    for (int32_t i = 0; i < static_cast<int32_t>(pz.ListaOperacjiZ.size()); ++i)
        DaneZeSG(*pz.ListaOperacjiZ[static_cast<std::size_t>(i)], IndeksProcesuT + 1, i);
}

void DaneDoSG(TOperacjaZlec& oz, int32_t ARow)
{
    if (TStanForm_testowy* test = Okno<TStanForm_testowy>())
        KolumnyOperacjiTestu().DoSG(O{&oz}, test->SG_OperacjeZ_ProcesowZ, ARow + 1);
}

void DaneZeSG(TOperacjaZlec& oz, int32_t, int32_t ARow)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    const int32_t row = ARow + 1;
    // Row 0 holds the headings and is never read as data. With a RowCount of 4, ARow 0 to 2 are
    // read, while 3 would need row 4 and leaves the operation as it was.
    if (!test || ARow < 0 || row >= test->SG_OperacjeZ_ProcesowZ.RowCount())
        return;
    const TStringGrid& sg = test->SG_OperacjeZ_ProcesowZ;
    O wiersz{&oz, &sg, row, sg.Col()};
    const bool odczytana = KolumnyOperacjiTestu().ZeSG(wiersz, sg, row);
    // The order keeps a plain pointer to its critical operation. DaneZeSG_A reads rows from the
    // top, so when several are marked the last one read wins.
    if (odczytana && oz.Krytyczna && oz.wProcesZlec && oz.wProcesZlec->wZleceniaP)
        oz.wProcesZlec->wZleceniaP->wOperacjiZ_Krytycznej = &oz;
    // The variant grid shows the selected operation's variants only. Without this test every
    // operation read in the loop would take over their values.
    if (row != sg.Row())
        return;
    const TStringGrid& warianty = test->SG_WariantyOperacjiZ;
    // The heading row is not counted: 5 variants against a grid of 4 rows means that 3 are read
    // and the other two keep their values.
    const int32_t n = std::min(static_cast<int32_t>(oz.ListaWariantowOZ.size()), warianty.RowCount() - 1);
    for (int32_t i = 0; i < n; ++i)
        DaneZeSG(*oz.ListaWariantowOZ[static_cast<std::size_t>(i)], warianty, i);
}

void DaneDoSG(TWariantOperacjiZlec& wz, int32_t ARow)
{
    if (TStanForm_testowy* test = Okno<TStanForm_testowy>())
        KolumnyWariantow().DoSG(WZ{&wz}, test->SG_WariantyOperacjiZ, ARow + 1);
}

// Does not check the row itself; the loop in the operation's DaneZeSG keeps iWariantu + 1 inside
// the grid.
void DaneZeSG(TWariantOperacjiZlec& wz, const TStringGrid& sg, int32_t iWariantu)
{
    WZ wiersz{&wz, &sg, iWariantu + 1, sg.Col()};
    KolumnyWariantow().ZeSG(wiersz, sg, iWariantu + 1);
}

int32_t WariantyOpZ_DoSG(TOperacjaZlec& oz, TStringGrid& sg)
{
    WariantyDoSiatki(&oz, sg);
    return 0;
}
