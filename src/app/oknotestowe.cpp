/*
 * Connects the developer test window's state with the production programme and system. Refreshing
 * fills its grids from the model, and updating reads the grids back into it. The set-up matrix
 * commands work on the entry selected in ListBox1, whose index is used directly as the index into
 * ListaMacierzyTpz, so the list box and that list must keep the same order.
 */
#include "app/oknotestowe.h"

#include "app/stanform_testowy.h"
#include "model/tmacierztpz.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/textparsing.h"
#include "schedule/thpole.h"
#include "views/sg_procesy.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_zleceniatest.h"

namespace {

// Serves both as the prefilled answer and as the value used when the answer is not an integer.
constexpr int32_t kDomyslnyRozmiar = 5;

TMacierzTpz* WybranaMacierz(const TSystemProdukcyjny& sp, const TStanForm_testowy& test)
{
    // The index is -1 with nothing selected. One past the end, left from a longer list, is refused
    // as well.
    const int32_t i = test.ListBox1.ItemIndex();
    if (i < 0 || i >= static_cast<int32_t>(sp.ListaMacierzyTpz.size()))
        return nullptr;
    return sp.ListaMacierzyTpz[static_cast<std::size_t>(i)].get();
}

} // namespace

void OdswiezOknoTestowe(TProgramProdukcji& pp, TSystemProdukcyjny& sp)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    ZleceniaDoSG2(pp);
    RelacjeOperacjiDoSG(pp, test->StringGrid_RelacjeOperacji);
    DaneDoSG2(sp);
}

void AktualizujOknoTestowe(TProgramProdukcji& pp, TSystemProdukcyjny& sp)
{
    ZleceniaZeSG2(pp);
    DaneZeSG2(sp, 1);
}

void ObliczSciezkiKrytyczne(TProgramProdukcji& pp)
{
    for (const auto& z : pp.ListaZlecenP)
        z->ObliczSciezkeKrytyczna_i_Luzy();
}

QStringList ListaHPolP(const TSystemProdukcyjny& sp)
{
    QStringList linie{QStringLiteral("Liczba HPolP: ") + QString::number(sp.ListaHPolPZbiorcza.size())};
    // A field without a break still adds an empty line, so entry n + 1 belongs to field n, counted
    // from 0.
    for (const auto& pole : sp.ListaHPolPZbiorcza)
        linie << (pole && pole->wPrzerwy ? pole->wPrzerwy->Id : QString());
    return linie;
}

void DodajMacierzTpzZPytaniem(TSystemProdukcyjny& sp)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    const QString tytul = QStringLiteral("Dodawanie macierzy tpz");
    QString nazwa = QStringLiteral("Macierz");
    QString rozmiar = QString::number(kDomyslnyRozmiar);
    // Evaluated left to right: with the window closed nothing is asked, and a cancelled name skips
    // the size question. The model is untouched up to here.
    if (!test || !Dialogs().InputQuery(tytul, QStringLiteral("Podaj nazwę:"), nazwa)
        || !Dialogs().InputQuery(tytul, QStringLiteral("Podaj rozmiar macierzy:"), rozmiar))
        return;
    sp.DodajMacierzTpz(nazwa, StrToIntDef(rozmiar, kDomyslnyRozmiar));
    // The list box is refilled after the addition, then the last matrix is shown: with three there
    // before, that is index 3.
    MacierzeTpzDoListBox(sp, test->ListBox1);
    MacierzTPzDoSG(sp, &test->StringGrid_MacierzTpz, static_cast<int32_t>(sp.ListaMacierzyTpz.size()) - 1);
}

void PokazWybranaMacierzTpz(TSystemProdukcyjny& sp)
{
    if (TStanForm_testowy* test = Okno<TStanForm_testowy>())
        MacierzTPzDoSG(sp, &test->StringGrid_MacierzTpz, test->ListBox1.ItemIndex());
}

void ZmienLiczbeGrupTpz(TSystemProdukcyjny& sp, int32_t o)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    TMacierzTpz* macierz = test ? WybranaMacierz(sp, *test) : nullptr;
    if (!macierz)
        return;
    // Every o that is not positive, 0 included, takes the removal branch. The last group's index
    // is the count less one, so an empty list must be kept out of it.
    if (o > 0)
        macierz->DodajGrupeTpz();
    else if (!macierz->ListaGrupTpz.empty())
        macierz->UsunGrupe(static_cast<int32_t>(macierz->ListaGrupTpz.size()) - 1);
    PokazWybranaMacierzTpz(sp);
}
