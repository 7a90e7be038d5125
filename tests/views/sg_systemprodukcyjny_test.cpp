/*
 * Checks how stations, workers, competence groups, their links, breaks and set-up matrices pass
 * between a TSystemProdukcyjny and the grids of two windows. Each test builds a small system,
 * opens a window, fills it with a DaneDoSG call, edits cells and reads them back with the matching
 * DaneZeSG call. Stations and groups are matched by row position, so a grid must be refilled after
 * its list changes and before it is read. Unreadable numbers fall back to a default that depends
 * on the column. Fills and reads do nothing while their window is closed, whereas the listings
 * open the report window themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/obslugaT.h"
#include "app/stanform_testowy.h"
#include "app/stanformreport.h"
#include "app/stanformzasoby.h"
#include "views/sg_systemprodukcyjny.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "support/kalendarzfixture.h"
#include "support/testenvironment.h"

namespace {

// Puts the text into the cell and selects it, as a user's edit does.
void Edytuj(TStringGrid& sg, int32_t col, int32_t row, const QString& tekst)
{
    sg.SetCells(col, row, tekst);
    sg.SetRow(row);
    sg.SetCol(col);
}

// Adds two calendars and an empty production system to the calendar fixture. The two calendars let
// a test see whether a station has really been moved from one to the other.
class SGSystemuProdukcyjnego : public zorv::test::KalendarzTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the calendars below are added to the base that
        // BazaKalendarzy() returns.
        KalendarzTest::SetUp();
        k1 = BazaKalendarzy()->DodajKalendarz(nullptr);
        k2 = BazaKalendarzy()->DodajKalendarz(nullptr);
        sp = std::make_unique<TSystemProdukcyjny>();
    }
    void TearDown() override
    {
        // The system goes before the base is torn down, while the calendars that its stations and
        // workers point to are still in place.
        sp.reset();
        KalendarzTest::TearDown();
    }

    TStanowisko* Stanowisko(const QString& nazwa, TKalendarz* k)
    {
        TStanowisko* s = sp->DodajStanowisko(nullptr, k);
        s->Nazwa = nazwa;
        return s;
    }
    TGrupaKompetencji* Grupa(const QString& nazwa)
    {
        TGrupaKompetencji* g = sp->DodajGrupeKompetencji(nullptr);
        g->Nazwa = nazwa;
        return g;
    }
    // Links a worker and a group on both sides. The worker's list owns the link and the group's
    // list holds a plain pointer to it, which has to be added by hand: DodajKompetencje on the
    // worker does not do it, as the group sizes checked below show.
    TKompetencja* Polacz(TPracownik* wp, TGrupaKompetencji* g, int32_t wartosc)
    {
        TKompetencja* k = wp->DodajKompetencje(wp, g, wartosc);
        g->ListaKompetencji.push_back(k);
        return k;
    }

    TKalendarz* k1 = nullptr;
    TKalendarz* k2 = nullptr;
    std::unique_ptr<TSystemProdukcyjny> sp;
};

TEST_F(SGSystemuProdukcyjnego, NothingIsFilledOrReadWhileTheWindowIsClosed)
{
    // One station is present, so a read that went ahead without a window would have a name to
    // overwrite.
    Stanowisko(QStringLiteral("S"), k1);
    DaneDoSG(*sp);
    DaneDoSG2(*sp);
    DaneZeSG(*sp, 0);
    DaneZeSG2(*sp, 0);
    MacierzTpzZeSG(*sp);
    EXPECT_FALSE(JestForma(QStringLiteral("TFormZasoby")));
    EXPECT_FALSE(JestForma(QStringLiteral("TForm_testowy")));
    EXPECT_EQ(sp->ListaStanowisk[0]->Nazwa, QStringLiteral("S"));
}

TEST_F(SGSystemuProdukcyjnego, StationsGoToTheirRowsAndComeBackByPositionWithColumnDefaults)
{
    TStanowisko* s1 = Stanowisko(QStringLiteral("Tokarka"), k1);
    TStanowisko* s2 = Stanowisko(QStringLiteral("Frezarka"), k2);
    s1->Pojemnosc = 2;
    s1->Komentarz = QStringLiteral("stara");
    // The linked resource appears by Id in the "info" column, so the row of s2 shows "M1" there.
    s2->wZasoboPowiazanego = s1;
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    DaneDoSG(*sp);

    TStringGrid& sg = okno.SG_Stanowiska;
    ASSERT_EQ(sg.RowCount(), 3);
    ASSERT_EQ(sg.ColCount(), 8);
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Nazwa", "Kod", "Gniazdo", "Id kalendarza", "Pojemność", "info", "Opis"}));
    EXPECT_EQ(sg.Rows(1), QStringList({"M1", "Tokarka", "", "", k1->Id, "2", "", "stara"}));
    EXPECT_EQ(sg.Cells(6, 2), QStringLiteral("M1"));
    EXPECT_EQ(okno.Label_Resources.Text(), QStringLiteral("Stanowiska (2)"));

    // The changed Id is ignored: row 1 means the first station whatever the cell says, and s1
    // stays "M1". The "x" is no number, so the capacity becomes the default 1.
    sg.SetRows(1, {"ZMIENIONE", "Tokarka 2", "T2", "G1", k2->Id, "x", "", "nowa"});
    // "brak" is the Id of no calendar, so s2 gets the first calendar of the base. "M9" has no
    // effect either, as the "info" column is shown but not read; the link to s1 stays.
    sg.SetRows(2, {"M2", "Frezarka", "F", "", "brak", "4", "M9", ""});
    // The second argument picks what is read: in these tests 1 goes with stations, 2 with workers,
    // 3 with groups and 4 with a worker's competences.
    DaneZeSG(*sp, 1);

    EXPECT_EQ(s1->Id, QStringLiteral("M1"));
    EXPECT_EQ(s1->Nazwa, QStringLiteral("Tokarka 2"));
    EXPECT_EQ(s1->Kod, QStringLiteral("T2"));
    EXPECT_EQ(s1->Workcenter, QStringLiteral("G1"));
    EXPECT_EQ(s1->wKalendarza, k2);
    EXPECT_EQ(s1->Pojemnosc, 1);
    EXPECT_EQ(s1->Komentarz, QStringLiteral("nowa"));
    EXPECT_EQ(s2->wKalendarza, BazaKalendarzy()->ListaKalendarzy.front().get());
    EXPECT_EQ(s2->Pojemnosc, 4);
    EXPECT_EQ(s2->wZasoboPowiazanego, s1);
    // Bad cells are replaced silently, with no message shown to the user.
    EXPECT_TRUE(zorv::test::ScriptedDialogs().Records().isEmpty());
}

TEST_F(SGSystemuProdukcyjnego, AnEmptyStationListShowsOneEmptyRowAndTheCountZero)
{
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    // Rows and texts left from earlier data: the fill has to shrink the grid to the heading and
    // one blank row, and blank the break row as well.
    okno.SG_Stanowiska.SetRowCount(5);
    okno.SG_Stanowiska.SetCells(1, 3, QStringLiteral("stare"));
    okno.SG_ResourceBreaks.SetCells(2, 1, QStringLiteral("stara przerwa"));
    DaneDoSG(*sp);
    EXPECT_EQ(okno.SG_Stanowiska.RowCount(), 2);
    EXPECT_EQ(okno.SG_Stanowiska.Rows(1), QStringList(8, QString()));
    EXPECT_EQ(okno.Label_Resources.Text(), QStringLiteral("Stanowiska (0)"));
    EXPECT_EQ(okno.SG_ResourceBreaks.Cells(2, 1), QString());
    EXPECT_EQ(okno.SG_ResourceBreaks.Cells(2, 0), QStringLiteral("Nazwa"));
}

TEST_F(SGSystemuProdukcyjnego, AWorkersCommentStaysOutOfViewAndComesBack)
{
    TPracownik* wp = sp->DodajPracownika(nullptr, k1, true);
    wp->Komentarz = QStringLiteral("uwaga");
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    DaneDoSG(*sp);

    EXPECT_EQ(okno.SG_Pracownicy.ColCount(), 5);
    EXPECT_EQ(okno.SG_Pracownicy.Rows(0), QStringList({"Id", "Nazwa", "Symbol", "Gniazdo", "Id kalendarza"}));
    // The comment lives in a second grid that uses the same row and column numbers. The visible
    // grid ends at column 4, so the comment takes column 5 there, and a row in one grid must stay
    // the same worker in the other.
    EXPECT_EQ(okno.SG_Pracownicy_PozaWidokiem.Cells(5, 1), QStringLiteral("uwaga"));
    EXPECT_EQ(okno.Label_Pracownicy.Text(), QStringLiteral("Pracownicy (1)"));

    okno.SG_Pracownicy_PozaWidokiem.SetCells(5, 1, QStringLiteral("nowa uwaga"));
    okno.SG_Pracownicy.SetCells(2, 1, QStringLiteral("P"));
    DaneZeSG(*sp, 2);
    EXPECT_EQ(wp->Komentarz, QStringLiteral("nowa uwaga"));
    EXPECT_EQ(wp->Kod, QStringLiteral("P"));
}

TEST_F(SGSystemuProdukcyjnego, WithoutWorkersTheGroupGridIsStillRefilledSoNamesStayOnTheirGroups)
{
    Grupa(QStringLiteral("Spawacze"));
    TGrupaKompetencji* lakiernicy = Grupa(QStringLiteral("Lakiernicy"));
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    DaneDoSG(*sp);
    EXPECT_EQ(okno.SG_GrupyKompetencji.Cols(1), QStringList({"Nazwa", "Spawacze", "Lakiernicy"}));
    EXPECT_EQ(okno.SG_Pracownicy.RowCount(), 2);
    EXPECT_EQ(okno.Label_Pracownicy.Text(), QStringLiteral("Pracownicy (0)"));

    // Lakiernicy moves from row 2 to row 1. If having no workers made the fill stop before the
    // groups, row 1 would still say "Spawacze", and the read by position would give that name to
    // the wrong group.
    sp->UsunGrupeKompetencji(0);
    DaneDoSG(*sp);
    DaneZeSG(*sp, 0);
    EXPECT_EQ(lakiernicy->Nazwa, QStringLiteral("Lakiernicy"));
    EXPECT_EQ(okno.Label_GrupyPracownikow.Text(), QStringLiteral("Grupy pracowników (1)"));
}

TEST_F(SGSystemuProdukcyjnego, ACompetenceValueAboveZeroMakesALinkAndAnythingElseRemovesIt)
{
    TGrupaKompetencji* g1 = Grupa(QStringLiteral("A"));
    TGrupaKompetencji* g2 = Grupa(QStringLiteral("B"));
    TGrupaKompetencji* g3 = Grupa(QStringLiteral("C"));
    TPracownik* wp = sp->DodajPracownika(nullptr, k1, true);
    wp->Nazwa = QStringLiteral("Jan");
    // g1 is left without a link on purpose: each group gets a row, and the value of an unlinked
    // one is empty.
    Polacz(wp, g2, 2);
    Polacz(wp, g3, 5);
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    DaneDoSG(*sp);

    TStringGrid& sg = okno.SG_PracownikKompetencje;
    EXPECT_EQ(sg.ColCount(), 3);
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Kompetencje", "Wartość"}));
    EXPECT_EQ(sg.Cols(2), QStringList({"Wartość", "", "2", "5"}));
    EXPECT_EQ(sg.Cols(0).mid(1), QStringList({g1->Id, g2->Id, g3->Id}));
    EXPECT_EQ(okno.Label_PracownikKompetencje.Text(), QStringLiteral("Kompetencje pracownika ") + wp->Id
                                                          + QStringLiteral(" (Jan)"));

    // Three cases at once: 3 on an unlinked group makes a link, 0 removes the link to g2, and "x",
    // being no number, removes the link to g3.
    sg.SetCells(2, 1, QStringLiteral("3"));
    sg.SetCells(2, 2, QStringLiteral("0"));
    sg.SetCells(2, 3, QStringLiteral("x"));
    DaneZeSG(*sp, 4);

    ASSERT_EQ(wp->ListaKompetencji.size(), 1u);
    const TKompetencja* k = wp->ListaKompetencji.front().get();
    EXPECT_EQ(k->Id, QStringLiteral("Kp1"));
    EXPECT_EQ(k->LiczbaLubPriorytet, 3);
    EXPECT_EQ(k->wGrupyKompetencji, g1);
    EXPECT_EQ(k->wPracownika, wp);
    // Both lists must hold the same object. A link dropped from the worker but left in a group
    // would leave the group with a dangling pointer.
    EXPECT_EQ(g1->ListaKompetencji, std::vector<TKompetencja*>{wp->ListaKompetencji.front().get()});
    EXPECT_TRUE(g2->ListaKompetencji.empty());
    EXPECT_TRUE(g3->ListaKompetencji.empty());
}

TEST_F(SGSystemuProdukcyjnego, InTestModeALinksOwnTimesShowAndComeBackWithMinusOneForEmpty)
{
    // Test mode adds the two columns for a link's own times, so it has to be set before the fill.
    O_S->TrybTestowy = true;
    TGrupaKompetencji* g = Grupa(QStringLiteral("A"));
    TPracownik* wp = sp->DodajPracownika(nullptr, k1, true);
    TKompetencja* k = Polacz(wp, g, 1);
    // Only this time is set; the other keeps -1, which means no time of its own.
    k->tpzWlasny = 4;
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    DaneDoSG(*sp);

    TStringGrid& sg = okno.SG_PracownikKompetencje;
    EXPECT_EQ(sg.Rows(0), QStringList({"Id", "Kompetencje", "Wartość", "Tpz własny", "Tj własny"}));
    EXPECT_EQ(sg.Rows(1).mid(2), QStringList({"1", "4", ""}));
    // The group's grid prints the unset time as "-1", while the worker's grid above leaves the
    // cell empty.
    EXPECT_EQ(okno.SG_PracownicyWGrupie.Rows(1), QStringList({"0", wp->Id, wp->Nazwa, "1", "4", "-1"}));

    // The empty Tpz cell comes back as -1, not 0, because 0 would be a real time; "9" goes to
    // tWlasny.
    sg.SetRows(1, {g->Id, "A", "2", "", "9"});
    DaneZeSG(*sp, 4);
    ASSERT_EQ(wp->ListaKompetencji.size(), 1u);
    EXPECT_EQ(wp->ListaKompetencji.front()->tpzWlasny, -1);
    EXPECT_EQ(wp->ListaKompetencji.front()->tWlasny, 9);
}

TEST_F(SGSystemuProdukcyjnego, ALinkInARowOfItsOwnShowsItsNumberAndMarksItsGroupWhenResourcesDependOnIt)
{
    TGrupaKompetencji* g = Grupa(QStringLiteral("A"));
    TGrupaKompetencji* inna = Grupa(QStringLiteral("B"));
    TPracownik* wp = sp->DodajPracownika(nullptr, k1, true);
    // This link comes first so that k is the worker's second one: the row then shows number 2,
    // although it is written to row 1.
    Polacz(wp, inna, 1);
    TKompetencja* k = Polacz(wp, g, 3);
    k->tWlasny = 7;
    TStanowisko* s = Stanowisko(QStringLiteral("S"), k1);
    DaneDoSG(*sp, *k, 1);
    EXPECT_FALSE(JestForma(QStringLiteral("TFormZasoby"))) << "nothing without the window";

    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    TStringGrid& sg = okno.SG_PracownikKompetencje;
    DaneDoSG(*sp, *k, 1);
    EXPECT_EQ(sg.ColCount(), 3);
    EXPECT_EQ(sg.Rows(1), QStringList({"2", "A", "3"}));
    // A dependent resource adds "(G)" to the group name in the row. The mark is for display only
    // and does not disturb the read-back.
    k->ListaZasobowZaleznych.push_back(s);
    O_S->TrybTestowy = true;
    DaneDoSG(*sp, *k, 1);
    EXPECT_EQ(sg.Rows(1), QStringList({"2", "A(G)", "3", "", "7"}));

    // The first cell is written as the link's number but read as a group's Id. The "2" shown there
    // must not move the link to another group.
    DaneZeSG(*sp, *k, 1);
    EXPECT_EQ(k->wGrupyKompetencji, g) << "a row as shown changes nothing";
    EXPECT_EQ(k->tWlasny, 7);

    // An unreadable value gives 1 in this single-row read, whereas in the read of the whole grid
    // it removes the link.
    sg.SetRows(1, {"17", "A(G)", "x", "4", ""});
    DaneZeSG(*sp, *k, 1);
    EXPECT_EQ(k->wGrupyKompetencji, g) << "an Id of no group keeps the group";
    EXPECT_EQ(k->LiczbaLubPriorytet, 1);
    EXPECT_EQ(k->tpzWlasny, 4);
    EXPECT_EQ(k->tWlasny, -1);

    // Only the Id cell decides the group; the name beside it still says "A(G)" and is ignored.
    sg.SetCells(0, 1, inna->Id);
    DaneZeSG(*sp, *k, 1);
    EXPECT_EQ(k->wGrupyKompetencji, inna);
}

TEST_F(SGSystemuProdukcyjnego, AGroupsCountAndColourAreShownButNeverReadAndItsMembersCountFromZero)
{
    TGrupaKompetencji* g = Grupa(QStringLiteral("A"));
    g->KolorNaGancie = clRed;
    TPracownik* p1 = sp->DodajPracownika(nullptr, k1, true);
    TPracownik* p2 = sp->DodajPracownika(nullptr, k1, true);
    Polacz(p1, g, 1);
    Polacz(p2, g, 2);
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    DaneDoSG(*sp);

    EXPECT_EQ(okno.SG_GrupyKompetencji.Rows(1), QStringList({g->Id, "A", "", "2", "clRed"}));
    // Members are numbered from 0, so the first worker stands in grid row 1 with "0".
    EXPECT_EQ(okno.SG_PracownicyWGrupie.Cols(0), QStringList({"Lp", "0", "1"}));
    // Outside test mode the two time columns are left out, which makes four columns instead of
    // six.
    EXPECT_EQ(okno.SG_PracownicyWGrupie.ColCount(), 4);
    EXPECT_EQ(okno.Label_PracownicyWGrupie.Text(), QStringLiteral("Pracownicy w grupie ") + g->Id
                                                       + QStringLiteral(" (A): 2"));

    // Name and symbol are taken over, but "7" and "clBlue" are not: the count follows from the
    // links, and the colour is not read from this grid.
    okno.SG_GrupyKompetencji.SetRows(1, {g->Id, "B", "S", "7", "clBlue"});
    DaneZeSG(*sp, 3);
    EXPECT_EQ(g->Nazwa, QStringLiteral("B"));
    EXPECT_EQ(g->Kod, QStringLiteral("S"));
    EXPECT_EQ(g->KolorNaGancie, clRed);
    EXPECT_EQ(g->ListaKompetencji.size(), 2u);
}

TEST_F(SGSystemuProdukcyjnego, TheComboOffersOnlyGroupsTheWorkerIsNotLinkedTo)
{
    TGrupaKompetencji* a = Grupa(QStringLiteral("A"));
    TGrupaKompetencji* b = Grupa(QStringLiteral("B"));
    TPracownik* wp = sp->DodajPracownika(nullptr, k1, true);
    TStanListy cb;
    Polacz(wp, a, 1);
    KompetencjeDoCombo(*sp, wp, cb);
    // A is already linked, so only B is left to offer; a second link to the same group cannot be
    // picked here.
    EXPECT_EQ(cb.Items(), QStringList({"B"}));
    Polacz(wp, b, 1);
    // The same combo is used again, so B has to be cleared from it before the refill.
    KompetencjeDoCombo(*sp, wp, cb);
    EXPECT_TRUE(cb.Items().isEmpty());
}

TEST_F(SGSystemuProdukcyjnego, StationNamesAndMatricesFillListsWithTheFirstItemSelected)
{
    Stanowisko(QStringLiteral("A"), k1)->Kod = QStringLiteral("ka");
    Stanowisko(QStringLiteral("B"), k1)->Kod = QStringLiteral("kb");
    // With 2 the stations are listed by Kod, hence "ka" and "kb" instead of A and B.
    O_S->UstawieniaINI.iWybranejNazwyStanowiska = 2;
    TStanListy cb;
    ZaladujListeStanowisk(*sp, cb);
    EXPECT_EQ(cb.Items(), QStringList({"ka", "kb"}));
    EXPECT_EQ(cb.ItemIndex(), 0);

    TMacierzTpz* m = sp->DodajMacierzTpz(QStringLiteral("Mx"), 2);
    // Fills the list that held the stations, so the old items must go first. Each item also
    // carries a pointer to its matrix, which lets a selection be traced back to the object.
    MacierzeTpzDoListBox(*sp, cb);
    EXPECT_EQ(cb.Items(), QStringList({"Mx"}));
    EXPECT_EQ(cb.Objects(0), m);

    TStanListy lb;
    // The system has stations and a matrix but no workers or groups, and this list stays empty.
    DaneDoListBox(*sp, lb);
    EXPECT_TRUE(lb.Items().isEmpty());
}

TEST_F(SGSystemuProdukcyjnego, ASetUpMatrixIsAddressedByPositionEvenWhenGroupNumbersAreStale)
{
    TMacierzTpz* m = sp->DodajMacierzTpz(QStringLiteral("M"), 3);
    for (std::size_t p = 0; p < 3; ++p) {
        // Gives each cell a value that tells where it came from: for the second group, p = 1, the
        // base is 20, and the indexes 0, 1 and 2 of the groups it relates to make 20, 21 and 22.
        for (auto& r : m->ListaGrupTpz[p]->ListaRelacjiTpz)
            r->Tpz = static_cast<int32_t>(10 * (p + 1)) + r->wGrupyZ->indeksGrupy;
    }
    // Must come after the loop above, which still uses the indexes. From here they are all the
    // same, so a view that relied on them would mix up the cells; only positions in the lists
    // still tell the groups apart.
    for (auto& g : m->ListaGrupTpz)
        g->indeksGrupy = 7;
    TStanForm_testowy& test = OtworzOkno<TStanForm_testowy>();
    TStringGrid& sg = test.StringGrid_MacierzTpz;
    MacierzTPzDoSG(*sp, &sg, 0);

    EXPECT_EQ(sg.RowCount(), 4);
    EXPECT_EQ(sg.ColCount(), 4);
    EXPECT_EQ(sg.Rows(0), QStringList({"", "GTpz1", "GTpz2", "GTpz3"}));
    EXPECT_EQ(sg.Cols(0), QStringList({"", "GTpz1", "GTpz2", "GTpz3"}));
    // A column belongs to the group that owns the relations and a row to the group they refer to.
    EXPECT_EQ(sg.Cols(2).mid(1), QStringList({"20", "21", "22"}));
    EXPECT_EQ(test.Label5.Text(), QStringLiteral("Liczba grup: 3"));

    // Column 2, row 3: the value of GTpz2 with respect to GTpz3, checked below as g2->Tpz(g3).
    sg.SetCells(2, 3, QStringLiteral("99"));
    sg.SetCells(1, 1, QStringLiteral("x"));
    // The read-back takes no matrix number, so the list is filled before it; filling selects the
    // first item, here the only matrix.
    MacierzeTpzDoListBox(*sp, test.ListBox1);
    MacierzTpzZeSG(*sp);
    const TGrupaTpz* g1 = m->ListaGrupTpz[0].get();
    const TGrupaTpz* g2 = m->ListaGrupTpz[1].get();
    const TGrupaTpz* g3 = m->ListaGrupTpz[2].get();
    EXPECT_EQ(g2->Tpz(g3), 99);
    // An unreadable set-up time becomes 0, while the untouched cell below keeps its 20.
    EXPECT_EQ(g1->Tpz(g1), 0);
    EXPECT_EQ(g2->Tpz(g1), 20);
}

TEST_F(SGSystemuProdukcyjnego, TheTestStationGridKeepsTheCommentOutOfViewAndReadsItsDefaults)
{
    TStanowisko* s = Stanowisko(QStringLiteral("S"), k1);
    s->Komentarz = QStringLiteral("opis");
    s->BuforCzasowyPo = 5;
    TStanForm_testowy& test = OtworzOkno<TStanForm_testowy>();
    DaneDoSG2(*sp);

    TStringGrid& sg = test.SG_Stanowiska_Test;
    EXPECT_EQ(sg.ColCount(), 11);
    EXPECT_EQ(sg.Cells(10, 0), QStringLiteral("Bufor Czasowy Po"));
    EXPECT_EQ(sg.Cells(10, 1), QStringLiteral("5"));
    // Works like the workers' comment: the visible columns run from 0 to 10, and the comment takes
    // column 11 of the second grid.
    EXPECT_EQ(test.SG_Stanowiska_Test_PozaWidokiem.Cells(11, 1), QStringLiteral("opis"));
    EXPECT_EQ(test.Label_Resources_test.Text(), QStringLiteral("Stanowiska (1)"));

    // Each of the six number cells is unreadable. Capacity, output buffer and both batch limits
    // fall back to 1, while the two time buffers fall back to 0.
    sg.SetRows(1, {"", "N", "K", "G", k2->Id, "x", "x", "x", "x", "x", "x"});
    test.SG_Stanowiska_Test_PozaWidokiem.SetCells(11, 1, QStringLiteral("inny"));
    DaneZeSG2(*sp, 1);
    EXPECT_EQ(s->Nazwa, QStringLiteral("N"));
    EXPECT_EQ(s->wKalendarza, k2);
    EXPECT_EQ(s->Pojemnosc, 1);
    EXPECT_EQ(s->BuforWyjsciowy, 1);
    EXPECT_EQ(s->PojemnoscWsaduMin, 1);
    EXPECT_EQ(s->PojemnoscWsaduMax, 1);
    EXPECT_EQ(s->BuforCzasowyPrzed, 0);
    EXPECT_EQ(s->BuforCzasowyPo, 0);
    EXPECT_EQ(s->Komentarz, QStringLiteral("inny"));
}

TEST_F(SGSystemuProdukcyjnego, TheSelectedStationsBreakRowIsReadBackAsABreak)
{
    TStanowisko* s = Stanowisko(QStringLiteral("S"), k1);
    TOkres* przerwa = s->DodajOkres(nullptr, s->ListaOkresowN);
    przerwa->SetPoczatekInt(60);
    przerwa->SetKoniecInt(120);
    TStanFormZasoby& okno = OtworzOkno<TStanFormZasoby>();
    // With a single station its breaks are the ones shown, the first of them in row 1.
    DaneDoSG(*sp);
    EXPECT_EQ(okno.SG_ResourceBreaks.Cells(10, 0), QStringLiteral("Kolor"));
    EXPECT_EQ(okno.SG_ResourceBreaks.Cells(4, 1), QStringLiteral("60"));

    // "Tak" in this column marks the period as a break, which the model keeps as Pozytywny =
    // false.
    okno.SG_ResourceBreaks.SetCells(3, 1, QStringLiteral("Tak"));
    okno.SG_ResourceBreaks.SetCells(2, 1, QStringLiteral("Obiad"));
    // Only this last edit moves the selection, yet the name and the flag set before it come back
    // too, so the row is read as a whole. The end goes from 120 to 90 and the start stays 60.
    Edytuj(okno.SG_ResourceBreaks, 7, 1, QStringLiteral("90"));
    DaneZeSG(*sp, 1);
    EXPECT_EQ(przerwa->Nazwa, QStringLiteral("Obiad"));
    EXPECT_FALSE(przerwa->Pozytywny);
    EXPECT_EQ(przerwa->KoniecInt(), 90);
    EXPECT_EQ(przerwa->PoczatekInt(), 60);
}

TEST_F(SGSystemuProdukcyjnego, ListingsGoToTheReportWindowUnderTheirTitles)
{
    TStanowisko* s = Stanowisko(QStringLiteral("S"), k1);
    StanowiskaDoMemo(*sp, QStringLiteral("Nagłówek"));
    GrupyPracownikowDoMemo(*sp);
    // Unlike the grid functions, the listings must open their window when it is closed; Okno only
    // looks it up and gives null if there is none.
    ASSERT_NE(Okno<TStanFormReport>(), nullptr);
    // The second listing is appended to the first. Each starts with an empty line, and the title
    // line appears only where a title was passed.
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(),
              QStringList({"", "Nagłówek", "Lista Stanowisk:", QStringLiteral("     ") + s->Opis(), "",
                           "Lista Grup Kompetencji:"}));
}

} // namespace
