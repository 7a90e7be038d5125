// A schedule drawn on the schedule window's chart: rows, lanes, the bar
// index of each slot, colours and labels by the chart settings.
#include <gtest/gtest.h>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkalendarz.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"
#include "support/ganttharmonogramufixture.h"
#include "views/ganttharmonogramu.h"

namespace {

// Draws schedules with RysujGantta and reads the bars back from the chart. The fixture's schedule
// wh_ starts with two workstations and two orders: A with three fields, and B, whose four
// processes have their first fields on whs2_. A bar is found through its slot: IdNaGancie is the
// index of a point within one series, so a check must also know the series. Series 0 holds a
// labelled point for each row, series 1 the operations on workstations, series 3 set-up parts and
// the work of workers, series 4 breaks.
class GanttHarmonogramu : public zorv::test::GanttHarmonogramuTest {
protected:
    // Takes the first slot of the first complement that ties pole to whs. The pole must already be
    // placed there with at least one slot, because front() on an empty list is undefined.
    static const TTermin& Termin(THStanowisko& whs, THPole& pole)
    {
        return *ZnajdzUzupelnienieHPola(whs, pole).front()->ListaZajmowanychTerminow.front();
    }
    TChartSeries& Series(int k) const { return Chart().Series(k); }
    Ustawienia_INI_wykresy& Wykresy() const { return O_S->UstawieniaINI_wykresy; }
    // i runs from 0 to 3 and picks B's processes in the order gora, srodek[0], srodek[1], dol; the
    // result is the first field of that process.
    THPole& PoleB(std::size_t i) const
    {
        const TProcesTech* p[] = {diament_.gora, diament_.srodek[0], diament_.srodek[1], diament_.dol};
        return *ProcesB(p[i]).ListaHPol.front();
    }
    // A worker of the system with its row in the schedule.
    THPracownik& Pracownik()
    {
        TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
        // The list holds pointers, so a reference returned earlier stays good when a later call
        // makes the list grow. Tests that ask for two workers depend on this.
        wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(wp));
        wh_.ListaHPracownikow.back()->wh = &wh_;
        return *wh_.ListaHPracownikow.back();
    }
    // A competence group of the schedule, coloured and coded.
    THGrupaKompetencji& Grupa(const QString& kod, TColor kolor)
    {
        TGrupaKompetencji* wgk = System().DodajGrupeKompetencji(nullptr);
        wgk->Kod = kod;
        wgk->KolorNaGancie = kolor;
        wh_.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(wgk));
        return *wh_.ListaHGrupKompetencji.back();
    }
    // pole on the worker through whgk over its span on its workstation, in
    // slots of the workstation's kinds.
    TUzupelnienieHPola& Zajmij(THPracownik& whp, THPole& pole, THGrupaKompetencji* whgk)
    {
        // A single slot covers the whole field from tRozp to tZak, so the worker's bar has exactly
        // the field's ends.
        TUzupelnienieHPola* wuz = zorv::test::DodajUzupelnienie(whp, pole, {{pole.tRozp(), pole.tZak}});
        wuz->whGrupyKompetencji = whgk;
        // The kind is read from the field's first workstation slot at this moment. A test that
        // wants a set-up on the worker row must therefore call UstawTyp before Zajmij; a later
        // change of the workstation's slot would not reach this one.
        const uint16_t typ = Termin(*pole.wHStanowiska, pole).Typ;
        wuz->ZmienTermin(0, [typ](TTermin& t) { t.Typ = typ; });
        whp.ListaHPol.push_back(&pole);
        return *wuz;
    }
    // s must be the series the complement was drawn on, since the same index can name a different
    // bar in another series.
    static const TChartValue& Bar(TChartSeries& s, const TUzupelnienieHPola& wuz)
    {
        const int id = wuz.ListaZajmowanychTerminow.front()->IdNaGancie;
        // These are EXPECTs because a fatal ASSERT works only in a function returning void. The
        // test therefore runs on after a failure, which is why the index is clamped below.
        EXPECT_GE(id, 0);
        EXPECT_LT(id, s.Count());
        // For an empty series Count() - 1 is -1, and std::clamp is undefined when its upper bound
        // lies below its lower one; std::max keeps the bound at 0.
        return s.Value(std::clamp(id, 0, std::max(0, s.Count() - 1)));
    }
    std::vector<QString> EtykietyWierszy() const
    {
        // The labels come in the order of the points on series 0, so comparing the whole list
        // catches a missing, extra or misplaced row at once.
        std::vector<QString> wynik;
        for (int i = 0; i < Series(0).Count(); ++i)
            wynik.push_back(Series(0).Value(i).Label);
        return wynik;
    }
};

TEST_F(GanttHarmonogramu, EverySlotNamesItsBarAndTheRowsFollowTheWorkstations)
{
    Wykresy().ShowBreaks = true;
    THPole& przerwa = Przerwa(*whs1_, 40, 45);
    RysujGantta(&wh_, true);
    ASSERT_EQ(Series(0).Count(), 2);
    // Rows are numbered from 1, so the second workstation has its centre at 2.
    EXPECT_EQ(Series(0).Value(1).Y, 2);
    for (THStanowisko* whs : {whs1_, whs2_}) {
        for (THPole* pole : whs->ListaHPol) {
            const TTermin& t = Termin(*whs, *pole);
            // Breaks and operations are counted separately on their own series, so the kind of the
            // field decides where its index is looked up.
            const int k = pole->JestPrzerwa() ? 4 : 1;
            ASSERT_GE(t.IdNaGancie, 0);
            ASSERT_LT(t.IdNaGancie, Series(k).Count());
            const TChartValue& bar = Series(k).Value(t.IdNaGancie);
            EXPECT_EQ(bar.X, t.Trozp);
            EXPECT_EQ(bar.EndX, t.Tzak);
            // Drawing stores the index in the slot; the field's own IdNaGancie stays at -1.
            EXPECT_EQ(pole->IdNaGancie, -1);
        }
    }
    // Operation bars 0.1 below the row centre, breaks 0.1 above it.
    EXPECT_DOUBLE_EQ(Series(1).Value(Termin(*whs1_, PoleA(0)).IdNaGancie).Y, 1.1);
    EXPECT_DOUBLE_EQ(Series(4).Value(Termin(*whs1_, przerwa).IdNaGancie).Y, 0.9);
    EXPECT_EQ(Series(4).Value(Termin(*whs1_, przerwa).IdNaGancie).Label, QStringLiteral("Postój"));
}

TEST_F(GanttHarmonogramu, AWorkstationOfCapacityTwoDrawsItsFieldsInLanes)
{
    // With two lanes, overlapping fields go side by side. 7-9 overlaps 6-9 and moves to lane 1.
    // 9-12 starts just as 6-9 ends, so lane 0 is free for it again. 10-25 overlaps 9-12 and takes
    // lane 1, free since 9.
    ws_[1]->Pojemnosc = 2;
    RysujGantta(&wh_, true);
    // top 0-5, 6-9 and 9-12 in lane 0; 7-9 and A's 10-25 in lane 1.
    const struct {
        THPole* pole;
        double y;
    } przypadki[] = {{&PoleB(0), 1.8}, {&PoleB(2), 1.8}, {&PoleB(3), 1.8}, {&PoleB(1), 2.2}, {&PoleA(1), 2.2}};
    for (const auto& p : przypadki) {
        const int id = Termin(*whs2_, *p.pole).IdNaGancie;
        ASSERT_GE(id, 0);
        EXPECT_NEAR(Series(1).Value(id).Y, p.y, 1e-9);
        // The two lanes are 0.4 high each and centred 0.2 either side of the row centre, giving
        // 1.8 and 2.2 for row 2. A bar fills 0.88 of its lane, 0.352 here. GanttBarSizes is
        // indexed by series, then by point.
        EXPECT_NEAR(GanttBarSizes()[1][static_cast<std::size_t>(id)], 0.4 * 0.88, 1e-9);
    }
}

TEST_F(GanttHarmonogramu, AHiddenOrderDrawsNothingAndItsSlotsGetMinusOne)
{
    // Capacity 1 draws plain rows and capacity 2 draws lanes; a hidden order has to be left out of
    // both layouts.
    for (const int pojemnosc : {1, 2}) {
        SCOPED_TRACE(pojemnosc);
        ws_[1]->Pojemnosc = pojemnosc;
        hzB_->PokazNaGancie = false;
        RysujGantta(&wh_, true);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Termin(*whs2_, PoleB(i)).IdNaGancie, -1);
        // The three bars left are A's, so hiding B takes nothing else away.
        EXPECT_EQ(Series(1).Count(), 3);
    }
}

TEST_F(GanttHarmonogramu, ColoursByTheChartSettings)
{
    zA_->KolorNaGancie = clRed;
    PoleA(0).wHProcesu->wProcesuZ->wProcesuT->KolorNaGancie = clBlue;
    // The order and its process get different colours, so the bar shows which one was used. White
    // needs both the switch and status 'n': the fourth case has the switch without the status, the
    // last the status without the switch, and both stay red.
    const struct {
        bool wgZlecen;
        bool bJakPrzerwy;
        QChar status;
        TColor kolor;
    } przypadki[] = {
        {true, false, QLatin1Char('p'), clRed},  {false, false, QLatin1Char('p'), clBlue},
        {true, true, QLatin1Char('n'), clWhite}, {true, true, QLatin1Char('p'), clRed},
        {true, false, QLatin1Char('n'), clRed},
    };
    // The cases share one model, so each sets all three inputs again and none depends on what the
    // case before it left behind.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolor);
        Wykresy().KoloryOperacjiWgZlecen = p.wgZlecen;
        Wykresy().WykresGantta_ZleceniaBjakPrzerwy = p.bJakPrzerwy;
        zA_->Status = p.status;
        RysujGantta(&wh_, true);
        EXPECT_EQ(Series(1).ValueColour(Termin(*whs1_, PoleA(0)).IdNaGancie), p.kolor);
    }
}

TEST_F(GanttHarmonogramu, SetUpPartsAreWhiteUnlessColouredAndLabelledWithTheirLength)
{
    zA_->KolorNaGancie = clRed;
    O_S->ShowSetupTimes = true;
    PoleA(0).wWariantu->tpz = 4;
    // The variant's tpz is 4 while the slot lasts from 0 to 10. The two differ on purpose, so the
    // 10 in the label below can only be the length of the slot.
    UstawTyp(*whs1_, PoleA(0), 2);
    for (const bool kolory : {false, true}) {
        Wykresy().KoloryTPZ = kolory;
        RysujGantta(&wh_, true);
        const int id = Termin(*whs1_, PoleA(0)).IdNaGancie;
        ASSERT_GE(id, 0);
        EXPECT_EQ(Series(3).ValueColour(id), kolory ? clRed : clWhite);
        EXPECT_EQ(Series(3).Value(id).Label, QStringLiteral("tpz\r\n10"));
        // A set-up part lies 0.3 above the centre of its row: 1 - 0.3 = 0.7, whereas an operation
        // on the same row lies at 1.1.
        EXPECT_DOUBLE_EQ(Series(3).Value(id).Y, 0.7);
    }
}

TEST_F(GanttHarmonogramu, FiltersAndANilSchedule)
{
    Wykresy().WykresGantta_PokazZleceniaTylkoZeStatusemP = true;
    // Any status other than 'p' fails the filter, so B's bars go and A's three remain.
    zB_->Status = QLatin1Char('b');
    RysujGantta(&wh_, true);
    EXPECT_EQ(Series(1).Count(), 3);
    // The title is a single line: the schedule's comment directly followed by its full
    // description.
    EXPECT_EQ(Chart().Title.Text, QStringList{wh_.Komentarz + OpisFull(wh_)});
    // A null schedule is a valid argument and empties all five series, including the rows left by
    // the drawing before.
    RysujGantta(nullptr, true);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Series(k).Count(), 0);
}

// A slot left out of a drawing names no bar: worker rows switched off
// after a drawing with them, and fields filtered out by the status "p"
// filter after a drawing without it, all read -1 afterwards, so a frame
// of a marked order never lands on another order's bar.
TEST_F(GanttHarmonogramu, SlotsNotDrawnThisTimeHoldMinusOne)
{
    THPracownik& whp = Pracownik();
    TUzupelnienieHPola& praca = Zajmij(whp, PoleB(0), nullptr);
    Wykresy().WszystkieZasobyNa1Gancie = true;
    RysujGantta(&wh_, true);
    // The slot must hold a real index first; otherwise the -1 checked after the next drawing could
    // simply be its starting value.
    ASSERT_GE(praca.ListaZajmowanychTerminow.front()->IdNaGancie, 0);
    // True when no slot of the complement names a bar. An empty list of slots would pass too.
    const auto wszystkie = [](const TUzupelnienieHPola& wuz) {
        for (const TTermin* t : wuz.ListaZajmowanychTerminow)
            if (t->IdNaGancie != -1)
                return false;
        return true;
    };

    // The worker still holds the field, but its row is no longer drawn. An index kept from the
    // first drawing would now point at a foreign bar on series 3.
    Wykresy().WszystkieZasobyNa1Gancie = false;
    RysujGantta(&wh_, true);
    EXPECT_TRUE(wszystkie(praca));

    Wykresy().WykresGantta_PokazZleceniaTylkoZeStatusemP = true;
    zB_->Status = QLatin1Char('b');
    RysujGantta(&wh_, true);
    // Goes through all complements of B's fields on their workstations and all their slots, since
    // a single leftover index is enough to mark the wrong bar.
    for (std::size_t i = 0; i < 4; ++i)
        for (const TUzupelnienieHPola* wuz : ZnajdzUzupelnienieHPola(*PoleB(i).wHStanowiska, PoleB(i))) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(wszystkie(*wuz));
        }
    // A has kept its status, so its slot still names a bar: the reset touches only what the
    // drawing leaves out.
    EXPECT_GE(Termin(*whs1_, PoleA(0)).IdNaGancie, 0);
}

// Worker rows below the workstations: bars on series 3 at the worker's
// row, coloured and suffixed by the competence group of the complement.
TEST_F(GanttHarmonogramu, WorkerRowsTakeTheirCompetenceGroupsColourAndCode)
{
    Wykresy().WszystkieZasobyNa1Gancie = true;
    // Green for the order keeps it apart from the yellow of the group and from the red expected
    // for work without a group, so each colour below has one possible source.
    zA_->KolorNaGancie = clGreen;
    THPracownik& whp = Pracownik();
    THGrupaKompetencji& spawacze = Grupa(QStringLiteral("SPAW"), clYellow);
    TUzupelnienieHPola& zGrupa = Zajmij(whp, PoleA(0), &spawacze);
    TUzupelnienieHPola& bezGrupy = Zajmij(whp, PoleA(2), nullptr);
    const QString opis0 = OpisVeryShort_V2(PoleA(0), Wykresy().Edit_OperationDescription, false);
    const QString opis2 = OpisVeryShort_V2(PoleA(2), Wykresy().Edit_OperationDescription, false);
    // With colouring by groups on, the label gains a dot and the group's code, or ".-" when the
    // complement has no group. With it off, both bars fall back to the order's colour and the bare
    // description.
    const struct {
        bool wgGrup;
        TColor zGrupa;
        QString etykietaZGrupa;
        TColor bezGrupy;
        QString etykietaBezGrupy;
    } przypadki[] = {
        {true, clYellow, opis0 + QStringLiteral(".SPAW"), clRed, opis2 + QStringLiteral(".-")},
        {false, clGreen, opis0, clGreen, opis2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wgGrup);
        Wykresy().KoloryOperacjiPracWgGrupKompetencji = p.wgGrup;
        RysujGantta(&wh_, true);
        ASSERT_EQ(Series(0).Count(), 3);
        const TChartValue& a = Bar(Series(3), zGrupa);
        EXPECT_EQ(a.Label, p.etykietaZGrupa);
        EXPECT_EQ(a.X, 0);
        EXPECT_EQ(a.EndX, 10);
        // The worker comes after the two workstations, so its row is 3, and its operation bar lies
        // 0.1 below the centre.
        EXPECT_DOUBLE_EQ(a.Y, 3.1);
        EXPECT_EQ(Series(3).ValueColour(zGrupa.ListaZajmowanychTerminow.front()->IdNaGancie), p.zGrupa);
        EXPECT_EQ(Bar(Series(3), bezGrupy).Label, p.etykietaBezGrupy);
        EXPECT_EQ(Series(3).ValueColour(bezGrupy.ListaZajmowanychTerminow.front()->IdNaGancie), p.bezGrupy);
        EXPECT_EQ(PoleA(0).IdNaGancie, -1);
    }
}

// A set-up part is labelled with the prefix and its length on a
// workstation row, with the prefix alone on a worker row.
TEST_F(GanttHarmonogramu, ASetUpOnAWorkerRowIsLabelledWithThePrefixAlone)
{
    Wykresy().WszystkieZasobyNa1Gancie = true;
    O_S->ShowSetupTimes = true;
    PoleA(0).wWariantu->tpz = 4;
    // This has to come before Zajmij, which copies the kind of the workstation's slot to the
    // worker's.
    UstawTyp(*whs1_, PoleA(0), 2);
    THPracownik& whp = Pracownik();
    TUzupelnienieHPola& wuz = Zajmij(whp, PoleA(0), nullptr);
    RysujGantta(&wh_, true);
    EXPECT_EQ(Bar(Series(3), Uzup(*whs1_, PoleA(0))).Label, QStringLiteral("tpz\r\n10"));
    const TChartValue& naPracowniku = Bar(Series(3), wuz);
    EXPECT_EQ(naPracowniku.Label, QStringLiteral("tpz"));
    // On a worker row the set-up lies on the row centre, without the shift of 0.3 that a
    // workstation row gives it.
    EXPECT_DOUBLE_EQ(naPracowniku.Y, 3);
}

// Breaks sit 0.1 above the row centre on a unit axis and at the centre on
// a date axis, on workstation and worker rows alike; a worker's operation
// bar moves to the centre on a date axis too.
TEST_F(GanttHarmonogramu, BreaksAndWorkerBarsByTheKindOfTimeAxis)
{
    Wykresy().ShowBreaks = true;
    Wykresy().WszystkieZasobyNa1Gancie = true;
    THPole& przerwa = Przerwa(*whs1_, 40, 45);
    THPracownik& whp = Pracownik();
    THPole& urlop = Przerwa(whp, 50, 60);
    TUzupelnienieHPola& praca = Zajmij(whp, PoleA(2), nullptr);
    // The workstation's break belongs to row 1 and the worker's bars to row 3. On the unit axis
    // that makes 1 - 0.1, 3 - 0.1 and 3 + 0.1; on the date axis the shifts vanish.
    const struct {
        bool daty;
        double przerwa;
        double urlop;
        double praca;
    } przypadki[] = {{false, 0.9, 2.9, 3.1}, {true, 1, 3, 3}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.daty);
        Wykresy().DateTimeFormat = p.daty;
        RysujGantta(&wh_, true);
        EXPECT_DOUBLE_EQ(Bar(Series(4), Uzup(*whs1_, przerwa)).Y, p.przerwa);
        const TChartValue& u = Bar(Series(4), *ZnajdzUzupelnienieHPola(whp, urlop).front());
        EXPECT_DOUBLE_EQ(u.Y, p.urlop);
        EXPECT_EQ(u.Label, QStringLiteral("Postój"));
        const TChartValue& b = Bar(Series(3), praca);
        EXPECT_DOUBLE_EQ(b.Y, p.praca);
        // The field ends at unit 30. On a date axis the bar's end is the moment 30 time units
        // after CzasZero, expressed as a date number, so the expected value is built with the same
        // conversion.
        const double koniec = p.daty ? O_S->IncJednostkeCzasu(O_S->CzasZero(), 30).Value() : 30;
        EXPECT_DOUBLE_EQ(b.EndX, koniec);
    }
}

// With only loaded resources asked for, a workstation holding a break
// alone and an idle worker get no row; the loaded flags are set either way.
TEST_F(GanttHarmonogramu, OnlyLoadedResourcesGetRowsWhenAskedFor)
{
    Wykresy().WszystkieZasobyNa1Gancie = true;
    O_S->UstawieniaINI.iWybranejNazwyStanowiska_WykresGantta = 1;
    O_S->UstawieniaINI.iWybranejNazwyPracownika = 1;
    TStanowisko* ws3 = System().DodajStanowisko(nullptr, nullptr);
    // The new workstation is added to the system and to the schedule at the same position, because
    // row names are taken by position.
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws3));
    THStanowisko& whs3 = *wh_.ListaHStanowisk.back();
    // A break alone does not count as load, so this workstation stays unloaded although its list
    // of fields is not empty.
    Przerwa(whs3, 0, 5);
    THPracownik& bezczynny = Pracownik();
    THPracownik& zajety = Pracownik();
    Zajmij(zajety, PoleA(0), nullptr);
    const QString nazwy[] = {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"),
                             QStringLiteral("P1"), QStringLiteral("P2")};
    ws_[0]->Nazwa = nazwy[0];
    ws_[1]->Nazwa = nazwy[1];
    ws3->Nazwa = nazwy[2];
    bezczynny.wPracownika->Nazwa = nazwy[3];
    zajety.wPracownika->Nazwa = nazwy[4];
    const struct {
        bool tylkoZajete;
        std::vector<QString> wiersze;
    } przypadki[] = {
        {false, {nazwy[0], nazwy[1], nazwy[2], nazwy[3], nazwy[4]}},
        {true, {nazwy[0], nazwy[1], nazwy[4]}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tylkoZajete);
        Wykresy().Gantt_PokazTylkoZajeteStanowiska = p.tylkoZajete;
        RysujGantta(&wh_, true);
        EXPECT_EQ(EtykietyWierszy(), p.wiersze);
        // Rows left out leave no gaps: the remaining ones are numbered 1, 2, 3. The busy worker
        // thus moves from row 5 to row 3 and its bar from 5.1 to 3.1.
        for (int i = 0; i < Series(0).Count(); ++i)
            EXPECT_DOUBLE_EQ(Series(0).Value(i).Y, i + 1);
        EXPECT_TRUE(whs1_->Obciazony);
        EXPECT_FALSE(whs3.Obciazony);
        EXPECT_FALSE(bezczynny.Obciazony);
        EXPECT_TRUE(zajety.Obciazony);
        // The busy worker's bar lies on its own row, wherever that is.
        EXPECT_DOUBLE_EQ(Bar(Series(3), Uzup(zajety, PoleA(0))).Y, static_cast<double>(p.wiersze.size()) + 0.1);
    }
}

// Row labels by the naming variants of workstations and workers.
TEST_F(GanttHarmonogramu, RowsAreNamedByTheChosenVariant)
{
    Wykresy().WszystkieZasobyNa1Gancie = true;
    TStanowisko& ws = *ws_[0];
    ws.Nazwa = QStringLiteral("Tokarka");
    ws.Kod = QStringLiteral("TK");
    ws.Workcenter = QStringLiteral("G1");
    THPracownik& whp = Pracownik();
    TPracownik& wp = *whp.wPracownika;
    wp.Nazwa = QStringLiteral("Nowak");
    wp.Kod = QStringLiteral("NW");
    // Variant 4 names a worker by the Id of its calendar, so the worker needs one before that case
    // is drawn.
    wp.wKalendarza = BazaKalendarzy()->DodajKalendarz(nullptr);
    // Workstations go by Id, Nazwa, Kod and Workcenter for 0 to 3; workers by Id, Nazwa and Kod
    // for 0 to 2 and by calendar for 4. The last case takes a number without a name of its own on
    // either side, 7 and 3, and expects the Id.
    const struct {
        int32_t stanowiska;
        QString stanowisko;
        int32_t pracownika;
        QString pracownik;
    } przypadki[] = {
        {0, ws.Id, 0, wp.Id},
        {1, QStringLiteral("Tokarka"), 1, QStringLiteral("Nowak")},
        {2, QStringLiteral("TK"), 2, QStringLiteral("NW")},
        {3, QStringLiteral("G1"), 4, wp.wKalendarza->Id},
        {7, ws.Id, 3, wp.Id},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.stanowiska);
        O_S->UstawieniaINI.iWybranejNazwyStanowiska_WykresGantta = p.stanowiska;
        O_S->UstawieniaINI.iWybranejNazwyPracownika = p.pracownika;
        RysujGantta(&wh_, true);
        const std::vector<QString> wiersze = EtykietyWierszy();
        ASSERT_EQ(wiersze.size(), 3u);
        EXPECT_EQ(wiersze[0], p.stanowisko);
        // Index 2 is the worker, after the two workstations; the second workstation's label is not
        // checked.
        EXPECT_EQ(wiersze[2], p.pracownik);
    }
}

// A schedule from the history may hold more resources than the system has
// left: their rows are drawn unnamed.
TEST_F(GanttHarmonogramu, RowsBeyondTheSystemsResourcesAreUnnamed)
{
    Wykresy().WszystkieZasobyNa1Gancie = true;
    O_S->UstawieniaINI.iWybranejNazwyStanowiska_WykresGantta = 1;
    O_S->UstawieniaINI.iWybranejNazwyPracownika = 1;
    ws_[0]->Nazwa = QStringLiteral("Tokarka");
    ws_[1]->Nazwa = QStringLiteral("Frezarka");
    // This extra row points at ws_[0], which has a name, yet its label is expected to be empty.
    // The name is looked up by the row's position in the system, where a third workstation does
    // not exist; the second worker row below works the same way.
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_[0]));
    THPracownik& whp = Pracownik();
    whp.wPracownika->Nazwa = QStringLiteral("Nowak");
    wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(whp.wPracownika));
    RysujGantta(&wh_, true);
    EXPECT_EQ(EtykietyWierszy(), (std::vector<QString>{QStringLiteral("Tokarka"), QStringLiteral("Frezarka"), QString(),
                                                        QStringLiteral("Nowak"), QString()}));
}

// The title, the variant list's text and the problems hook follow each
// drawing of a schedule; a nil schedule calls no hook.
TEST_F(GanttHarmonogramu, TitleVariantTextAndTheProblemsHook)
{
    std::vector<THarm_RS*> wywolania;
    // The hook outlives this test, while the lambda holds a reference to a local vector. It must
    // be cleared before the test returns, so a fatal assertion placed in between would leave it
    // dangling.
    OnScheduleProblems = [&wywolania](THarm_RS* wh) { wywolania.push_back(wh); };
    wh_.Komentarz = QStringLiteral("Plan A ");
    // A fingerprint makes the description longer than the list shows.
    wh_.MD5str = QStringLiteral("0123456789abcdef0123456789abcdef");
    // A non-empty Komentarz_krotki replaces the whole title; an empty one leaves the schedule's
    // comment and full description. The blank ending "Plan A " is the separator between those two,
    // as none is added.
    const struct {
        QString krotki;
        QString tytul;
    } przypadki[] = {
        {QString(), QStringLiteral("Plan A ") + OpisFull(wh_)},
        {QStringLiteral("Tydzień 12"), QStringLiteral("Tydzień 12")},
    };
    for (const auto& p : przypadki) {
        O_S->Komentarz_krotki = p.krotki;
        RysujGantta(&wh_, true);
        EXPECT_EQ(Chart().Title.Text, QStringList{p.tytul});
    }
    EXPECT_EQ(Okno<TStanForm_k3>()->ComboBox_WariantyText, OpisShort(wh_, 30));
    // Proves that the description really exceeds 30 characters; otherwise the check above would
    // hold even if the list showed it uncut.
    EXPECT_NE(OpisShort(wh_, 30), OpisShort(wh_, 200));
    RysujGantta(nullptr, true);
    OnScheduleProblems = nullptr;
    // Two drawings of wh_ give two calls, and the null schedule drawn last adds none.
    EXPECT_EQ(wywolania, (std::vector<THarm_RS*>{&wh_, &wh_}));
}

// The time axis starts at the schedule's start unless asked to start at 0;
// a schedule without orders has no start and starts at 0.
TEST_F(GanttHarmonogramu, TheTimeAxisStartsAtTheScheduleStartOrAtZero)
{
    THarm_RS pozny;
    pozny.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_[0]));
    THZlecenie* hz = zorv::test::DodajHZlecenie(pozny, zA_, 1);
    // The three fields run 20-30, 30-40 and 40-50, so the schedule starts at 20.
    for (int32_t i = 0; i < 3; ++i)
        Ustaw(*hz->ListaHProcesow.front()->ListaHPol[static_cast<std::size_t>(i)], *pozny.ListaHStanowisk[0],
              20 + 10 * i, 30 + 10 * i);
    THarm_RS pusty;
    pusty.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_[0]));
    // Both schedules are valid up to 100, well past the last field's end at 50, so the axis
    // maximum below shows that it follows ObowiazujeDo and not the bars.
    pozny.ObowiazujeDo = pusty.ObowiazujeDo = 100;
    const struct {
        THarm_RS* wh;
        bool odZera;
        double poczatek;
    } przypadki[] = {{&pozny, false, 20}, {&pozny, true, 0}, {&pusty, false, 0}, {&pusty, true, 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.poczatek);
        Wykresy().OdZera = p.odZera;
        RysujGantta(p.wh, true);
        EXPECT_DOUBLE_EQ(Chart().BottomAxis().Minimum(), p.poczatek);
        EXPECT_DOUBLE_EQ(Chart().BottomAxis().Maximum(), 100);
    }
}

} // namespace
