/*
 * Carries the processes between the model and the grids of the programme window, and writes
 * relations and a text report one way. A process's position in ListaProcesowT is the key
 * throughout: it gives the list row, the matrix row and column, and the combo and list box item,
 * so names and Ids are never used to find a process. A fill must therefore come after a change of
 * the list and before the next read. Reading goes from the list columns to the structure matrix to
 * the orders, which are brought in line last because they depend on the links just read.
 */
#include "views/sg_procesy.h"

#include <QStringList>
#include <algorithm>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanform_testowy.h"
#include "app/stringgridroutines.h"
#include "views/kolumnysg.h"
#include "views/sg_operacje.h"
#include "model/tprogramprodukcji.h"
#include "platform/currency.h"
#include "platform/resourcestrings.h"

namespace {

// Clips matrix headings only. Cells are read back by position, so two names that look the same
// after clipping are still told apart.
constexpr int32_t kDlugoscNazwyWStrukturze = 30;
// Added once to the widest text, so a combo with no items is 30 wide.
constexpr int32_t kZapasSzerokosciListy = 30;

template <class Lista>
int32_t Rozmiar(const Lista& lista)
{
    return static_cast<int32_t>(lista.size());
}


// Compares addresses, so equal names or Ids do not matter; -1 when the process is not in the list.
int32_t PozycjaProcesu(const TProgramProdukcji& pp, const TProcesTech* wpt)
{
    const auto& lista = pp.ListaProcesowT;
    const auto it = std::find_if(lista.begin(), lista.end(), [wpt](const auto& p) { return p.get() == wpt; });
    return it == lista.end() ? -1 : static_cast<int32_t>(it - lista.begin());
}

TKolumnySG<TProcesTech> KolumnyProcesow()
{
    using P = TProcesTech;
    // A column whose last member is {} has no reader: Id, colour and the two link counts are
    // shown, while Symbol and Nazwa also come back from the grid. The links themselves are edited
    // in the structure matrix.
    return TKolumnySG<P>({
        {ResStr("Id"), [](const P& p) { return p.Id; }, {}},
        KolumnaTekstu<P>(ResStr("Symbol"), &P::Symbol),
        KolumnaTekstu<P>(ResStr("Nazwa"), &P::Nazwa),
        {ResStr("Kolor"), [](const P& p) { return ColorToString(p.KolorNaGancie); }, {}},
        {ResStr("Poprzednich"), [](const P& p) { return QString::number(p.ListaPoprzednikowProcesu.size()); }, {}},
        {ResStr("Następnych"), [](const P& p) { return QString::number(p.ListaNastepnikowProcesu.size()); }, {}},
    });
}

void StrukturaDoSG(const TProgramProdukcji& pp, TStringGrid& sg)
{
    const auto& procesy = pp.ListaProcesowT;
    const int32_t n = Rozmiar(procesy);
    // The old marks have to go first: below, a cell is written only where a link exists, so an "x"
    // of a removed link would otherwise stay and be read back as a link.
    ClearGridFrom(sg, 0, 0);
    sg.SetRowCount(Wiersze(n));
    sg.SetColCount(Wiersze(n));
    const int32_t naz = O_S ? O_S->UstawieniaINI.iWybranejNazwyProcesow_StrukturyProcesow : 0;
    for (int32_t k = 0; k < n; ++k) {
        const QString nazwa =
            pp.WybranaNazwaProcesuT(naz, k).left(kDlugoscNazwyWStrukturze);
        sg.SetCells(0, k + 1, nazwa);
        sg.SetCells(k + 1, 0, nazwa);
    }
    for (int32_t c = 0; c < n; ++c) {
        // Column is the process, row its predecessor: when process 2 has process 0 as predecessor,
        // the mark goes to column 3, row 1. A predecessor that is not in the list has no row and
        // gets no mark.
        for (const TProcesTech* poprzednik : procesy[static_cast<std::size_t>(c)]->ListaPoprzednikowProcesu) {
            const int32_t r = PozycjaProcesu(pp, poprzednik);
            if (r >= 0)
                sg.SetCells(c + 1, r + 1, QStringLiteral("x"));
        }
    }
}

bool Zaznaczona(const QString& tekst)
{
    // Either letter case marks a link; other text, even "x" with a space beside it, counts as no
    // link.
    return tekst == QLatin1String("x") || tekst == QLatin1String("X");
}

// Whether the matrix marks exactly the predecessors every process has.
bool StrukturaBezZmian(const TProgramProdukcji& pp, const TStringGrid& sg)
{
    const auto& procesy = pp.ListaProcesowT;
    for (int32_t p = 0; p < Rozmiar(procesy); ++p) {
        const auto& poprzednicy = procesy[static_cast<std::size_t>(p)]->ListaPoprzednikowProcesu;
        for (int32_t q = 0; q < Rozmiar(procesy); ++q) {
            // Tests membership only, so neither the order of the predecessors nor a repeated one
            // makes the matrix differ.
            const bool jest = std::find(poprzednicy.begin(), poprzednicy.end(),
                                        procesy[static_cast<std::size_t>(q)].get())
                              != poprzednicy.end();
            if (Zaznaczona(sg.Cells(p + 1, q + 1)) != jest)
                return false;
        }
    }
    return true;
}

// An unchanged matrix leaves the links as they are (their order too).
void StrukturaZeSG(TProgramProdukcji& pp, const TStringGrid& sg)
{
    const auto& procesy = pp.ListaProcesowT;
    const int32_t n = Rozmiar(procesy);
    // The size is tested before the cells, as the comparison reads n by n of them. With 3
    // processes the grid must be 4 by 4; after a fourth is added that grid no longer fits and its
    // marks would belong to the wrong processes.
    if (sg.RowCount() != n + 1 || sg.ColCount() != n + 1 || StrukturaBezZmian(pp, sg))
        return;
    // Both lists of all processes are emptied before the first link is made. One mark adds to two
    // processes, so clearing inside the loop below would wipe successors that earlier columns had
    // already entered.
    for (const auto& p : procesy) {
        p->ListaPoprzednikowProcesu.clear();
        p->ListaNastepnikowProcesu.clear();
    }
    for (int32_t p = 0; p < n; ++p) {
        TProcesTech* kolumna = procesy[static_cast<std::size_t>(p)].get();
        for (int32_t q = 0; q < n; ++q) {
            if (!Zaznaczona(sg.Cells(p + 1, q + 1)))
                continue;
            TProcesTech* wiersz = procesy[static_cast<std::size_t>(q)].get();
            // The two directions are written together to stay mirror images. Predecessors end up
            // in row order and successors in column order, whatever their order was before.
            kolumna->ListaPoprzednikowProcesu.push_back(wiersz);
            wiersz->ListaNastepnikowProcesu.push_back(kolumna);
        }
    }
}

// A relation and its row in the grid.
struct TWierszRelacji {
    const TRelacjaOperacji* relacja = nullptr;
    int32_t wiersz = 0;
};

QString IdOperacji(const TOperacjaTech* op)
{
    // A relation may lack an operation at either end; its cell is then empty.
    return op ? op->Id : QString();
}

QString Blok(const TOperacjaTech* op)
{
    return op && op->WirtaLonZaplanowana ? QStringLiteral("T") : QString();
}

// The test window's headings are fixed texts.
TKolumnySG<TWierszRelacji> KolumnyRelacji()
{
    using W = TWierszRelacji;
    const auto t = [](const char* s) { return QString::fromUtf8(s); };
    // No column has a reader, so this table can only show. The Id is made from the grid row (the
    // first relation is R1) and is not stored in the relation. The relation pointer itself must be
    // set; only its two operations may be missing.
    return TKolumnySG<W>({
        {t("Id"), [](const W& w) { return QStringLiteral("R") + QString::number(w.wiersz); }, {}},
        {t("Id Pod"), [](const W& w) { return QString::number(w.relacja->OperacjaPod); }, {}},
        {t("Id Nad"), [](const W& w) { return QString::number(w.relacja->OperacjaNad); }, {}},
        {t("Procent"), [](const W& w) { return CurrToStr(w.relacja->Procent); }, {}},
        {t("Opoznienie"), [](const W& w) { return QString::number(w.relacja->Opoznienie); }, {}},
        {t("typ relacji"), [](const W& w) { return QString::number(w.relacja->Typ); }, {}},
        {t("Poprzednia"), [](const W& w) { return IdOperacji(w.relacja->Poprzednia); }, {}},
        {t("Następna"), [](const W& w) { return IdOperacji(w.relacja->Nastepna); }, {}},
        {t("Poprzednia Blok"), [](const W& w) { return Blok(w.relacja->Poprzednia); }, {}},
        {t("Następna Blok"), [](const W& w) { return Blok(w.relacja->Nastepna); }, {}},
    });
}

QStringList OpisProcesow(const TProgramProdukcji& pp)
{
    if (pp.ListaProcesowT.empty())
        return {QStringLiteral(" Zlecenia produkcyjne = nil")};
    QStringList linie;
    linie << QStringLiteral("Procesy (") + QString::number(pp.ListaProcesowT.size()) + QStringLiteral("):");
    for (const auto& p : pp.ListaProcesowT) {
        linie << p->Nazwa;
        linie << QStringLiteral("   Poprzedniki: ") + TProcesTech::ListaIdProcesowToString(p->ListaPoprzednikowProcesu);
        linie << QStringLiteral("   Następniki: ") + TProcesTech::ListaIdProcesowToString(p->ListaNastepnikowProcesu);
        linie << QStringLiteral("   Liczba operacji: ") + QString::number(p->ListaOperacjiTechnol.size());
        // Operation numbers start again at 1 in each process. Variants come before the
        // requirements of the same operation.
        int32_t k = 0;
        for (const auto& op : p->ListaOperacjiTechnol) {
            linie << QStringLiteral("     Operacja ") + QString::number(++k) + QStringLiteral("), warianty:");
            for (const auto& w : op->ListaWariantow)
                linie << QStringLiteral("       ") + w->Opis();
            for (const auto& kp : op->ListaKompetencji)
                linie << QStringLiteral("     ") + kp->Opis();
        }
    }
    return linie;
}

} // namespace

void ProcesyDoSG(TProgramProdukcji& pp)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    if (!okno)
        return;
    const int32_t n = Rozmiar(pp.ListaProcesowT);
    okno->Label_Procesy.SetText(ResStr("Procesy") + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')'));
    ListaDoSiatki(pp.ListaProcesowT, KolumnyProcesow(), okno->SG_ProcesyT);
    StrukturaDoSG(pp, okno->SG_ProcessesStructure);
    // Empties and refills the list box as well as the combo, so the selection below can only be
    // settled after this call.
    ZaladujListeProcesowT(pp, okno->ComboBox_ListaProcesow);
    AutoFitGridColumns(okno->SG_ProcesyT);
    if (n == 0)
        return;
    // A selection that is still there is kept, so a refill need not move the planner to another
    // process.
    if (okno->ListBox_ProcesyT.ItemIndex() < 0)
        okno->ListBox_ProcesyT.SetItemIndex(0);
    okno->ListBox_ProcesyTClick(n, [&pp](int32_t indeks) { ProcesDoSG_A(pp, indeks); });
}

void ProcesyZeSG(TProgramProdukcji& pp)
{
    // Only the reading needs the window and at least one process; the update of the orders at the
    // end runs in either case.
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    if (okno && !pp.ListaProcesowT.empty()) {
        ListaZeSiatki(pp.ListaProcesowT, KolumnyProcesow(), okno->SG_ProcesyT);
        StrukturaZeSG(pp, okno->SG_ProcessesStructure);
    }
    // Rebuilds only the orders whose instances no longer match the
    // structure; the others keep their instance dates.
    pp.AktualizacjaStrukturProcesowWZleceniach(false);
}

void ZaladujListeProcesowT(const TProgramProdukcji& pp, TStanListy& ComboBox)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    ComboBox.Clear();
    if (okno)
        okno->ListBox_ProcesyT.Clear();
    // The combo and the list box have separate naming settings, so one process may appear under
    // two names, but its item number is the same in both.
    const int32_t naz = O_S ? O_S->UstawieniaINI.iWybranejNazwyProcesuT : 0;
    int32_t szerokosc = 0;
    for (int32_t i = 0; i < Rozmiar(pp.ListaProcesowT); ++i) {
        if (okno)
            okno->ListBox_ProcesyT.Add(pp.WybranaNazwaProcesuT(okno->RadioGroup_ProcesyWListBox, i));
        const QString nazwa = pp.WybranaNazwaProcesuT(naz, i);
        ComboBox.Add(nazwa);
        szerokosc = std::max(szerokosc, GridTextWidth(nazwa));
    }
    ComboBox.SetWidth(szerokosc + kZapasSzerokosciListy);
    // -1 stands for no selection, as an empty list has no item 0.
    ComboBox.SetItemIndex(pp.ListaProcesowT.empty() ? -1 : 0);
}

void RelacjeOperacjiDoSG(const TProgramProdukcji& pp, TStringGrid& sg)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    const auto& relacje = pp.ListaRelacjiMiedzyOperacjami;
    const int32_t n = Rozmiar(relacje);
    test->Label_RelacjeOperacji.SetText(QStringLiteral("Relacje operacji (") + QString::number(n) + QLatin1Char(')'));
    const auto kolumny = KolumnyRelacji();
    ClearGridFrom(sg, 0, 0);
    sg.SetRowCount(Wiersze(n));
    kolumny.NaglowkiDoSG(sg);
    for (int32_t i = 0; i < n; ++i)
        kolumny.DoSG({relacje[static_cast<std::size_t>(i)].get(), i + 1}, sg, i + 1);
    AutoFitGridColumns(sg);
}

void ProcesyTechnologiczneDoMemo(const TProgramProdukcji& pp)
{
    TO_S::ZrzutDoMemo(OpisProcesow(pp));
}
