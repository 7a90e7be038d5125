/*
 * Fills the window grids from the production model, applies them back and checks which objects
 * change. The first two tests take a text dump of the model just before applying and compare it
 * with one taken after, so an empty difference means applying wrote nothing new. The competence
 * tests edit single cells and follow the links between workers and groups, and the last two check
 * that selection, side grids, list box and label agree after a move or a copy. Grids must be
 * filled before they are applied, because applying writes whatever the cells hold at that moment.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/thistoriars.h"
#include "views/sg_operacje.h"
#include "views/sg_systemprodukcyjny.h"
#include "support/oknamodelufixture.h"
#include "support/testenvironment.h"
#include "support/zrzutmodelu.h"

namespace {

using zorv::test::ScriptedDialogs;
using zorv::test::RoznicaZrzutow;
using zorv::test::ZrzutModelu;

class ZastosowanieSiatek : public zorv::test::OknaModeluTest {};

// Applying grids nobody edited (the group's own grids filled last, as the
// window shows them), whatever cell is selected (the edited
// column chooses how dates are read) and in both modes (test mode shows
// more columns), leaves every object and the accepted schedule as they
// were, and asks the user nothing.
TEST_F(ZastosowanieSiatek, ApplyingUntouchedGridsOfEveryWindowChangesNothing)
{
    for (const bool trybTestowy : {false, true}) {
        O_S->TrybTestowy = trybTestowy;
        for (const zorv::test::TGrupaSiatek& grupa : GrupySiatek()) {
            for (int32_t row = 1; row <= 2; ++row) {
                for (int32_t col = 0; col <= 11; ++col) {
                    // The cell is chosen before the fills, so the grids are filled with that
                    // selection in force.
                    WybierzKomorke(col, row);
                    WypelnijWszystkie();
                    grupa.wypelnij();
                    // The column is set once more after the fills, so applying runs with the
                    // column under test whatever the fills did to the selection.
                    WybierzKolumne(col);
                    // Taken after the fills, so the comparison covers the apply step alone.
                    const QStringList przed = ZrzutModelu();
                    grupa.zastosuj();
                    // An assertion that stops the test, since later combinations would otherwise
                    // start from a model that had already changed.
                    ASSERT_EQ(RoznicaZrzutow(przed, ZrzutModelu()), QString())
                        << grupa.nazwa.toStdString() << " test mode " << trybTestowy << " cell " << col << "," << row;
                    ASSERT_TRUE(HistoriaNietknieta()) << grupa.nazwa.toStdString();
                }
            }
        }
    }
    // Checked once after the loops: a dialog recorded in any combination makes it fail, and its
    // text is printed.
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty()) << ScriptedDialogs().Texts().join(" | ").toStdString();
}

// An operation that moves, copies, removes or recolours what the grids
// show fills them again, so applying them right after changes nothing
// more (a stale grid would write old rows into other objects).
TEST_F(ZastosowanieSiatek, AfterEveryMoveCopyOrRecolourTheUntouchedGridsApplyAsTheModelIs)
{
    // One step of the sequence: a name for the failure message and the action to run.
    struct Operacja {
        const char* nazwa;
        std::function<void()> wykonaj;
    };
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TProgramProdukcji& pp = *ProgramProdukcji();
    TStanFormZasoby& zasoby = *Okno<TStanFormZasoby>();
    TStanForm_k1& k1 = *Okno<TStanForm_k1>();
    const auto wiersz = [](TStringGrid& sg) { return sg.Row(); };
    // The steps run in this order on one model that is not reset between them, so each starts from
    // what the earlier ones left. Moving or inserting a step changes which objects the later row
    // numbers and indexes reach.
    const std::vector<Operacja> operacje = {
        {"workstation up",
         [&] {
             int32_t w = 2;
             zasoby.SG_Stanowiska.SetRow(w);
             sp.PrzesunStanowiskoNaLiscie(true, w);
         }},
        {"workstation down",
         [&] {
             // The row is read from the grid instead of being set, so this step moves whichever
             // workstation the step before left selected.
             int32_t w = wiersz(zasoby.SG_Stanowiska);
             sp.PrzesunStanowiskoNaLiscie(false, w);
         }},
        {"worker down",
         [&] {
             int32_t w = 1;
             zasoby.SG_Pracownicy.SetRow(w);
             sp.PrzesunPracownikaNaLiscie(false, w);
         }},
        {"group up",
         [&] {
             int32_t w = 2;
             zasoby.SG_GrupyKompetencji.SetRow(w);
             sp.PrzesunGrupeKompetencjiNaLiscie(true, w);
         }},
        {"calendar up", [&] { BazaKalendarzy()->PrzesunKalendarzNaLiscie(1, true); }},
        {"period down",
         [&] {
             // Grid row 1 is list element 0, hence the subtraction. A selected row of 0 would give
             // -1, which the cast turns into a huge index, so a calendar row must be selected
             // here. The list keeps ownership and k only borrows the calendar.
             TKalendarz* k = BazaKalendarzy()->ListaKalendarzy[static_cast<std::size_t>(
                                                                   zasoby.SG_BazaKalendarzy.Row() - 1)]
                                 .get();
             zasoby.SG_KalendarzTerminy.SetRow(1);
             k->PrzesunOkresNaLiscie(k->ListaOkresowNiecykl, zasoby.SG_KalendarzTerminy, false);
         }},
        {"order up",
         [&] {
             int32_t w = 2;
             k1.SG_ZleceniaP.SetRow(w);
             pp.PrzesunZlecenieNaLiscie(true, w);
         }},
        {"process up",
         [&] {
             int32_t w = 2;
             k1.SG_ProcesyT.SetRow(w);
             pp.PrzesunProcesNaLiscie(true, w);
         }},
        {"workstation copied", [&] { sp.KopiujZaznaczoneStanowisko(0); }},
        {"worker removed", [&] { sp.UsunZaznaczonegoPracownika(0); }},
        {"group colours", [&] { sp.GenerujNoweKoloryGrup(1, clBlue); }},
        {"order copied", [&] { pp.KopiujZaznaczoneZlecenie(0, false); }},
        {"orders sorted", [&] { pp.SortowanieBabelkoweZlecenProdukcyjnych(QStringLiteral("Priorytet"), false); }},
        {"order colours", [&] { pp.GenerateOrdersColors(2, clGreen); }},
        {"process colours", [&] { pp.GenerateProcessesGrayColors(); }},
        {"due dates", [&] { pp.ZmianaTerminowDyrektywnychWszystkichZlecen(7000); }},
        {"flows", [&] { pp.ZmianaPrzeplywuZlecen(3); }},
        {"relations", [&] { pp.ZmianaRelacjiProcesowTech(2); }},
        {"all operations", [&] {
             pp.ZmienParametryWszystkichOperacjiWeWszystkichProcesach(true, false, false, false, false, false, false,
                                                                     true, 0);
         }},
        {"dates recomputed", [&] { pp.PrzeliczDaty(); }},
        // A process without successors: a parallel copy of any other changes
        // its successors' structures, which rebuilds their orders at the next
        // reading of the processes.
        {"process copied", [&] { pp.KopiujZaznaczonyProcesT(3, false); }},
        {"order removed", [&] { pp.UsunZaznaczoneZlecenie(0); }},
        {"workstation removed", [&] { sp.UsunZaznaczoneStanowisko(1); }},
    };
    WybierzKomorke(1, 1);
    // The grids are filled here once and not again inside the loop. From then on they match the
    // model only if each operation refills what it affects, which is what the loop tests.
    WypelnijWszystkie();
    for (const Operacja& op : operacje) {
        op.wykonaj();
        // Taken after the operation, so its own intended change is not counted as a difference.
        const QStringList przed = ZrzutModelu();
        ZastosujWszystkie();
        ASSERT_EQ(RoznicaZrzutow(przed, ZrzutModelu()), QString()) << op.nazwa;
    }
}

// The competence grid of the first worker (Jan: Spawacze 3, Monterzy 1).
class KompetencjePracownika : public zorv::test::OknaModeluTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first, as it provides the model and windows used below. The
        // worker's row is selected before filling, so the competence grid is filled for that
        // worker.
        OknaModeluTest::SetUp();
        Okno<TStanFormZasoby>()->SG_Pracownicy.SetRow(1);
        DaneDoSG(*SystemProdukcyjny());
    }
    TStringGrid& Siatka() { return Okno<TStanFormZasoby>()->SG_PracownikKompetencje; }
};

TEST_F(KompetencjePracownika, ARealRemovalOfALinkStillEmptiesTheSchedules)
{
    // Column 2 holds the value and row 1 is the link to g1. Changing 3 to 0 removes the link, it
    // does not store a zero.
    Siatka().SetCells(2, 1, QStringLiteral("0"));
    DaneZeSG(*SystemProdukcyjny(), 4);
    EXPECT_TRUE(HistoriaRS()->HistoriaZmianHarmonogramu.empty());
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(p1->ListaKompetencji.size(), 1u);
    EXPECT_EQ(p1->ListaKompetencji.front().get(), linkG2);
    // The link was listed by both the worker and the group, so removing it has to clear both
    // sides.
    EXPECT_TRUE(g1->ListaKompetencji.empty());
}

TEST_F(KompetencjePracownika, AChangedValueKeepsItsLinkAndANewLinkJoinsItsGroupWithoutEmptyingTheSchedules)
{
    Siatka().SetCells(2, 1, QStringLiteral("4"));
    // Row 3 belongs to g3, with which the worker has no link yet, so a non-zero value there
    // creates one.
    Siatka().SetCells(2, 3, QStringLiteral("2"));
    DaneZeSG(*SystemProdukcyjny(), 4);
    EXPECT_TRUE(HistoriaNietknieta());
    ASSERT_EQ(p1->ListaKompetencji.size(), 3u);
    // Compares addresses: the edited link must be the same object, not a new one with equal
    // values, or fields the grid does not show would be lost.
    EXPECT_EQ(p1->ListaKompetencji[0].get(), linkG1);
    EXPECT_EQ(linkG1->LiczbaLubPriorytet, 4);
    EXPECT_EQ(linkG1->tWlasny, 5) << "a value the grid does not show stays";
    const TKompetencja* nowa = p1->ListaKompetencji[2].get();
    EXPECT_EQ(nowa->Id, QStringLiteral("Kp3"));
    EXPECT_EQ(nowa->LiczbaLubPriorytet, 2);
    EXPECT_EQ(nowa->wPracownika, p1);
    EXPECT_EQ(nowa->wGrupyKompetencji, g3);
    // The worker's list holds the link through a smart pointer and the group's list holds a plain
    // pointer to the same object, so the two lists must be kept in step.
    EXPECT_EQ(g3->ListaKompetencji, std::vector<TKompetencja*>{p1->ListaKompetencji[2].get()});
    EXPECT_EQ(g1->ListaKompetencji, std::vector<TKompetencja*>{linkG1});
}

// The selection follows a moved object, and what the window shows beside
// the list follows the selection.
TEST_F(ZastosowanieSiatek, AMovedObjectStaysSelectedWithWhatIsShownBesideIt)
{
    TStanFormZasoby& zasoby = *Okno<TStanFormZasoby>();
    WypelnijWszystkie();
    int32_t w = 1;
    zasoby.SG_Pracownicy.SetRow(w);
    SystemProdukcyjny()->PrzesunPracownikaNaLiscie(false, w);
    EXPECT_EQ(zasoby.SG_Pracownicy.Row(), 2);
    EXPECT_EQ(zasoby.SG_Pracownicy.Cells(1, 2), QStringLiteral("Jan"));
    // Still Jan's value for his first group, so the side grid was not left showing the worker who
    // took row 1.
    EXPECT_EQ(zasoby.SG_PracownikKompetencje.Cells(2, 1), QStringLiteral("3"));

    w = 1;
    zasoby.SG_Stanowiska.SetRow(w);
    SystemProdukcyjny()->PrzesunStanowiskoNaLiscie(false, w);
    EXPECT_EQ(zasoby.SG_Stanowiska.Row(), 2);
    EXPECT_EQ(zasoby.SG_ResourceBreaks.Cells(4, 1), QStringLiteral("60")) << "Tokarka's own break";
    TStanForm_k1& k1 = *Okno<TStanForm_k1>();
    EXPECT_EQ(k1.SG_OpisProcesow_t.Cells(0, 2), s1->Id) << "the operation grids follow the workstations";
}

TEST_F(ZastosowanieSiatek, TheOperationGridsAndTheListBoxNameTheSameProcess)
{
    WypelnijWszystkie();
    TStanForm_k1& k1 = *Okno<TStanForm_k1>();
    TProcesTech* kopia = ProgramProdukcji()->KopiujZaznaczonyProcesT(0, false);
    // The copy of process 0 lands right after its source, at index 1, and becomes the selected
    // item.
    EXPECT_EQ(k1.ListBox_ProcesyT.ItemIndex(), 1);
    EXPECT_EQ(k1.Label_NazwaProcesu_w_tj.Text(), kopia->Nazwa);
    // Filling the operation grids for process 3 must also move the list box there, without any
    // click in the list.
    ProcesDoSG_A(*ProgramProdukcji(), 3);
    EXPECT_EQ(k1.ListBox_ProcesyT.ItemIndex(), 3);
}

} // namespace
