/*
 * Follows a package model from start to close: building the skeleton, drawing its data, raising
 * the interface and taking both down. WyborPakietu picks the route by symbol,
 * RPX_TworzenieNowejStrukturyObiektowej makes the objects, RPX_ObslugaGui sets up the interface
 * and RPX_Zamknij ends the package. The tests watch a run through global hooks for pumping,
 * showing and hiding windows, and stop it through O_S->Stop. The draws depend on RandSeed, so
 * equal seeds and settings must give equal models.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform9.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tekspert.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/tdatetime.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"
#include "support/zrzutmodelu.h"

namespace {

using TPrzelaczniki = TGrupaKryteriowOceny::TPrzelaczniki;

// The generator's counts of a small model, and a settings file whose
// generator section the package start must read before it draws.
class ModelPakietu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // An RPX start takes its sizes from these counts; a test that checks 4 workstations, 6
        // orders or 5 workers relies on them.
        zorv::test::UstawLicznikiGeneratora({.zasoby = 4, .zlecenia = 6, .procesy = 3, .operacjeMin = 2,
                                             .operacjeMax = 4, .grupyPracownikow = 2, .pracownicy = 5});
        // 30 and 60 differ from the 100 that both limits hold at creation, so a start that drew
        // without reading this section would give values outside the range.
        WriteIni("[Generator]\r\nParallelMin=30\r\nParallelMax=60\r\nBrakNawrotow=0\r\n");
        RandSeed = 4242u;
    }

    void TearDown() override
    {
        // The hooks are global and may refer to locals of the finished test, so they are dropped
        // before the base teardown can set them off.
        SetPumpHook(nullptr);
        PokazOknoHook() = nullptr;
        UkryjOknoHook() = nullptr;
        HakiInterfejsuPakietu() = THakiInterfejsuPakietu();
        OnScheduleProblems = nullptr;
        CentralObjectTest::TearDown();
    }

    static TBazaKalendarzy& Kalendarze() { return *BazaKalendarzy(); }
    static TSystemProdukcyjny& System() { return *SystemProdukcyjny(); }
    static TProgramProdukcji& Program() { return *ProgramProdukcji(); }

    // The model without the objects' addresses and the serial numbers of
    // operation instances, which run on through the process: equal for two
    // builds that made the same objects with the same data.
    static QStringList Model()
    {
        static const QRegularExpression adres(QStringLiteral("@[0-9a-f]+"));
        // Group 1 keeps the line up to the equals sign and the digits go: NrInstancji=12 and
        // NrInstancji=40 both become NrInstancji=.
        static const QRegularExpression numer(QStringLiteral("^(\\s*OperacjaZ .*NrInstancji=)\\d+"));
        QStringList linie = zorv::test::ZrzutModelu();
        for (QString& linia : linie) {
            linia.replace(adres, QStringLiteral("@"));
            linia.replace(numer, QStringLiteral("\\1"));
        }
        return linie;
    }

    // True when eight lists are empty, from calendars to criteria groups. Counters and the package
    // symbol are not looked at, so tests check those separately.
    static bool ModelPusty()
    {
        return Kalendarze().ListaKalendarzy.empty() && System().ListaStanowisk.empty()
               && System().ListaPracownikow.empty() && System().ListaGrupKompetencji.empty()
               && Program().ListaProcesowT.empty() && Program().ListaZlecenP.empty()
               && BazaKryteriow()->ListaEkspertow.empty() && BazaKryteriow()->ListaGrupKryteriowOceny.empty();
    }
};

TEST_F(ModelPakietu, TheSkeletonHasTheCountedObjectsWithTheirNamesCodesAndIdentifiers)
{
    // Counters as an earlier model could leave them. Despite the 7, the orders must be numbered
    // from Z1 again, and the counts of breaks and periods must end at 0.
    Program().LiczbaInstancjiZlecen = 7;
    Program().IndexOstatniegoProcesu = 5;
    Program().LiczbaInstancjiPrzerw = 3;
    Program().LiczbaInstancjiOkresow = 9;

    // As the checks below show, this asks for 1 calendar, 3 workstations, 4 orders, 2 processes of
    // 2 to 3 operations, 1 competence group and 2 workers.
    EXPECT_TRUE(O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 3, 4, 2, 2, 3, 1, 2));

    ASSERT_EQ(Kalendarze().ListaKalendarzy.size(), 1u);
    TKalendarz* k = Kalendarze().ListaKalendarzy[0].get();
    EXPECT_EQ(k->Id, "K1");
    ASSERT_EQ(k->ListaOkresowCyklicznych.size(), 1u);
    EXPECT_TRUE(k->ListaOkresowCyklicznych[0]->Pozytywny);

    ASSERT_EQ(System().ListaStanowisk.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const TStanowisko& ws = *System().ListaStanowisk[static_cast<std::size_t>(i)];
        const QString nr = QString::number(i + 1);
        EXPECT_EQ(ws.Id, "M" + nr);
        EXPECT_EQ(ws.Nazwa, "Stanowisko  " + nr);
        EXPECT_EQ(ws.Kod, "RM" + nr);
        EXPECT_EQ(ws.Workcenter, "WCR" + nr);
        EXPECT_EQ(ws.wKalendarza, k);
    }

    ASSERT_EQ(Program().ListaProcesowT.size(), 2u);
    for (const auto& p : Program().ListaProcesowT) {
        EXPECT_GE(p->ListaOperacjiTechnol.size(), 2u) << p->Id.toStdString();
        EXPECT_LE(p->ListaOperacjiTechnol.size(), 3u) << p->Id.toStdString();
    }
    EXPECT_EQ(Program().ListaProcesowT[0]->Id, "P1");
    EXPECT_EQ(Program().ListaProcesowT[1]->Id, "P2");
    ASSERT_EQ(Program().ListaZlecenP.size(), 4u);
    // Processes are dealt out in turn, order i getting process i mod 2 counted from 0: Z3 has i =
    // 2 and returns to P1.
    const char* procesy[] = {"P1", "P2", "P1", "P2"};
    for (int i = 0; i < 4; ++i) {
        const TZlecenieProd& z = *Program().ListaZlecenP[static_cast<std::size_t>(i)];
        EXPECT_EQ(z.Id, "Z" + QString::number(i + 1)) << "numbering starts again";
        ASSERT_NE(z.wProcesuZ, nullptr);
        EXPECT_EQ(z.wProcesuZ->wProcesuT->Id, procesy[i]);
    }

    ASSERT_EQ(BazaKryteriow()->ListaEkspertow.size(), 1u);
    EXPECT_EQ(BazaKryteriow()->ListaEkspertow[0]->Nazwa, "Ekspert 1");
    // Sixteen switches in the order TPrzelaczniki stores them. The last is off in both arrays; the
    // backward one has the first two off as well.
    constexpr TPrzelaczniki wszystkie = {true, true, true, true, true, true, true, true,
                                         true, true, true, true, true, true, true, false};
    constexpr TPrzelaczniki wstecz = {false, false, true, true, true, true, true, true,
                                      true,  true,  true, true, true, true, true, false};
    const std::vector<std::tuple<QString, int32_t, TPrzelaczniki>> grupy = {
        {"Zlecenia bez oceny", 0, TPrzelaczniki{}},
        {"Zlecenia - wszystkie kryteria", 1, wszystkie},
        {"Zlecenia forward", 2, wszystkie},
        {"Zlecenia backward", 3, wstecz},
    };
    // The sizes must agree before grupy drives the indexing. The expected Idi of a group equals
    // its position, 0 to 3.
    ASSERT_EQ(BazaKryteriow()->ListaGrupKryteriowOceny.size(), grupy.size());
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        const TGrupaKryteriowOceny& g = *BazaKryteriow()->ListaGrupKryteriowOceny[i];
        EXPECT_EQ(g.Nazwa, std::get<0>(grupy[i]));
        EXPECT_EQ(g.Idi, std::get<1>(grupy[i]));
        EXPECT_EQ(g.Przelaczniki(), std::get<2>(grupy[i])) << g.Nazwa.toStdString();
    }

    ASSERT_EQ(System().ListaGrupKompetencji.size(), 1u);
    EXPECT_EQ(System().ListaGrupKompetencji[0]->Id, "GrPr1");
    ASSERT_EQ(System().ListaPracownikow.size(), 2u);
    EXPECT_EQ(System().ListaPracownikow[0]->Id, "Pr1");
    EXPECT_EQ(System().ListaPracownikow[1]->Id, "Pr2");
    EXPECT_EQ(System().ListaPracownikow[1]->wKalendarza, k);
    EXPECT_EQ(Program().LiczbaInstancjiPrzerw, 0);
    EXPECT_EQ(Program().LiczbaInstancjiOkresow, 0);
}

TEST_F(ModelPakietu, ASkeletonOfNothingStillHasTheExpertAndTheFourGroups)
{
    // The expert and the groups do not depend on the counts, so zeros are a valid request and the
    // result is true.
    EXPECT_TRUE(O_S->RPX_TworzenieNowejStrukturyObiektowej(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(BazaKryteriow()->ListaEkspertow.size(), 1u);
    EXPECT_EQ(BazaKryteriow()->ListaGrupKryteriowOceny.size(), 4u);
    EXPECT_TRUE(Kalendarze().ListaKalendarzy.empty());
    EXPECT_TRUE(System().ListaStanowisk.empty());
}

TEST_F(ModelPakietu, WithStopSetTheSkeletonOnlyResetsTheCounters)
{
    Program().LiczbaInstancjiZlecen = 7;
    O_S->Stop = true;
    // Stop takes effect after the counters are reset but before any object is made, even the
    // expert and the criteria groups: the result is false, the lists are empty and 7 has become 0.
    EXPECT_FALSE(O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 3, 4, 2, 2, 3, 1, 2));
    EXPECT_TRUE(ModelPusty());
    EXPECT_EQ(Program().LiczbaInstancjiZlecen, 0);
}

TEST_F(ModelPakietu, TheRescheduleStartBuildsAGeneratedModelWithItsInterface)
{
    // The bar and text at every pump, and the layout at every show.
    std::vector<std::pair<int32_t, QString>> postep;
    // A state equal to the last recorded one is skipped, so postep lists the changes of the
    // display, not the number of pumps. Until the window exists there is nothing to read.
    SetPumpHook([&] {
        const TStanForm9* okno = Okno<TStanForm9>();
        if (!okno)
            return;
        const std::pair<int32_t, QString> stan{okno->ProgressBar1.Position(), okno->Label1.Text()};
        if (postep.empty() || postep.back() != stan)
            postep.push_back(stan);
    });
    QStringList uklady;
    // The layout name is read at the moment of showing, because the same window is shown twice,
    // each time with a different layout.
    PokazOknoHook() = [&](TStanOkna& okno) { uklady << okno.ClassName() + ":" + O_S->ShowForm9_Wersja(); };
    QStringList ukryte;
    UkryjOknoHook() = [&](TStanOkna& okno) { ukryte << okno.ClassName(); };
    int ulozenia = 0;
    HakiInterfejsuPakietu().UlozOknaModelu = [&] { ++ulozenia; };
    // Time zero is expected at the beginning of the current week, not at the moment of the start.
    const TDateTime poczatekTygodnia = StartOfTheWeek(Now());

    O_S->WyborPakietu(QStringLiteral("RPX"));

    // Values, texts and order are all fixed: 5 and 10 while the model is made, 35 to 60 through
    // the interface. A step added to the start has to be entered here.
    const std::vector<std::pair<int32_t, QString>> oczekiwany = {
        {5, "Generowanie danych"}, {10, "Tworzenie Nowej Struktury"}, {35, "MenuG"}, {40, "PaskiNarzedzi"},
        {45, "Struktura"},         {50, "Drzewo"},                    {60, "Okienka"},
    };
    EXPECT_EQ(postep, oczekiwany);
    EXPECT_EQ(uklady, (QStringList{"TForm9:OknoGeneratoraDanych", "TForm9:ProgressBar"}));
    EXPECT_EQ(ukryte, QStringList{"TForm9"});
    EXPECT_EQ(ulozenia, 1);

    EXPECT_EQ(O_S->CzasZero(), poczatekTygodnia);
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TModelCzasu::kMinuta);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 1);
    EXPECT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_EQ(O_S->NazwaPakietu, "Reharmonogramowanie produkcji");
    EXPECT_TRUE(O_S->ZmianaLiczbyMaszyn);
    // 30 comes from the settings file in place of the 100 set at creation. The variant values
    // checked below lie within 30 to 60, so the file was read before they were drawn.
    EXPECT_EQ(O_S->UstGenDanych.ParallelOpMin, 30);
    EXPECT_FALSE(O_S->UstGenDanych.BrakNawrotow);

    EXPECT_EQ(Kalendarze().ListaKalendarzy.size(), 1u);
    EXPECT_EQ(System().ListaStanowisk.size(), 4u);
    EXPECT_EQ(System().ListaGrupKompetencji.size(), 2u);
    EXPECT_EQ(System().ListaPracownikow.size(), 5u);
    EXPECT_EQ(Program().ListaProcesowT.size(), 3u);
    ASSERT_EQ(Program().ListaZlecenP.size(), 6u);
    for (const auto& p : Program().ListaProcesowT)
        for (const auto& op : p->ListaOperacjiTechnol) {
            SCOPED_TRACE((p->Id + " " + op->Id).toStdString());
            // Fatal, because an empty variant list would let the range checks below pass without
            // testing anything.
            ASSERT_FALSE(op->ListaWariantow.empty());
            for (const auto& v : op->ListaWariantow) {
                EXPECT_GE(v->NastepnaPoProcentach, 30);
                EXPECT_LE(v->NastepnaPoProcentach, 60);
            }
            EXPECT_FALSE(op->ListaKompetencji.empty());
        }
    for (const auto& z : Program().ListaZlecenP) {
        EXPECT_GT(z->DueDate(), 0) << z->Id.toStdString();
        EXPECT_EQ(z->StrategiaHarm, "Forward") << z->Id.toStdString();
    }

    const TStanOknaGlownego& okno = StanOknaGlownego();
    EXPECT_TRUE(okno.MenuPakietuVisible);
    EXPECT_TRUE(okno.PaskiNarzedziVisible);
    EXPECT_TRUE(okno.PanelNawigacjiVisible);
    EXPECT_TRUE(okno.Zmaksymalizowane);
    EXPECT_FALSE(okno.PanelZakloceniaVisible);
}

TEST_F(ModelPakietu, AStartStoppedWhileTheSkeletonIsBuiltLeavesNoModel)
{
    // The skeleton pumps after each workstation; Esc comes after the second.
    SetPumpHook([] {
        if (SystemProdukcyjny()->ListaStanowisk.size() == 2)
            O_S->Stop = true;
    });
    QStringList ukryte;
    UkryjOknoHook() = [&](TStanOkna& okno) { ukryte << okno.ClassName(); };
    int ulozenia = 0;
    HakiInterfejsuPakietu().UlozOknaModelu = [&] { ++ulozenia; };

    O_S->WyborPakietu(QStringLiteral("RPX"));

    // The half-built model is emptied, and neither symbol, menu nor window arrangement follows.
    // The progress window is hidden all the same, so a stopped start does not leave it on screen.
    EXPECT_TRUE(ModelPusty());
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty());
    EXPECT_FALSE(StanOknaGlownego().MenuPakietuVisible);
    EXPECT_EQ(ukryte, QStringList{"TForm9"});
    EXPECT_EQ(ulozenia, 0);
}

TEST_F(ModelPakietu, TwoStartsFromOneSeedBuildOneModelAndAnotherSeedAnother)
{
    O_S->WyborPakietu(QStringLiteral("RPX"));
    const QStringList pierwszy = Model();

    // The first start has moved the generator on, so the seed must be set again. The second start
    // also runs over the first model, and equal dumps show that nothing of it was left behind.
    RandSeed = 4242u;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    const QStringList drugi = Model();
    EXPECT_EQ(zorv::test::RoznicaZrzutow(pierwszy, drugi), QString());

    RandSeed = 777u;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    EXPECT_NE(Model(), pierwszy);
}

TEST_F(ModelPakietu, ThePresetStartBuildsTwoOperationProcessesWithoutWorkersOverAClosedModel)
{
    // Leaves a model with 6 orders, 3 processes and 5 workers in place; any remains of it would
    // upset the counts below.
    O_S->WyborPakietu(QStringLiteral("RPX"));
    // The preset start takes its numbers of orders and processes from these members, not from the
    // generator counts set by the fixture.
    O_S->NumberOfOrders = 5;
    O_S->NumberOfProcesses = 2;
    int ulozenia = 0;
    HakiInterfejsuPakietu().UlozOknaModelu = [&] { ++ulozenia; };

    O_S->WyborPakietu(QStringLiteral("QOB"));

    EXPECT_EQ(Kalendarze().ListaKalendarzy.size(), 1u);
    EXPECT_EQ(System().ListaStanowisk.size(), 2u);
    EXPECT_TRUE(System().ListaPracownikow.empty());
    EXPECT_TRUE(System().ListaGrupKompetencji.empty());
    ASSERT_EQ(Program().ListaProcesowT.size(), 2u);
    for (const auto& p : Program().ListaProcesowT)
        EXPECT_EQ(p->ListaOperacjiTechnol.size(), 2u) << p->Id.toStdString();
    ASSERT_EQ(Program().ListaZlecenP.size(), 5u);
    // A set drops duplicates, so 5 entries for 5 orders prove the identifiers distinct.
    std::set<QString> identyfikatory;
    for (const auto& z : Program().ListaZlecenP)
        identyfikatory.insert(z->Id);
    EXPECT_EQ(identyfikatory.size(), 5u) << "no order shares its identifier";
    // The preset start also ends with the symbol RPX, so SymbolPakietu does not tell which of the
    // two routes was used.
    EXPECT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_EQ(ulozenia, 1);
}

TEST_F(ModelPakietu, ThePresetStartBuildsTheInterfaceEvenWhenStopped)
{
    O_S->Stop = true;
    // Unlike a stopped RPX start, this route goes on to the interface, so symbol and menu are
    // present over an empty model.
    O_S->WyborPakietu(QStringLiteral("QOB"));
    EXPECT_TRUE(ModelPusty());
    EXPECT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_TRUE(StanOknaGlownego().MenuPakietuVisible);
}

TEST_F(ModelPakietu, AnUnknownSymbolDoesNothing)
{
    O_S->WyborPakietu(QStringLiteral("RPX"));
    const QStringList przed = Model();
    // Symbols are matched exactly: lower case, an empty text and a trailing blank all leave the
    // model and the current symbol as they were.
    for (const char* symbol : {"rpx", "qob", "", "XYZ", "RPX "}) {
        O_S->WyborPakietu(QString::fromLatin1(symbol));
        EXPECT_EQ(zorv::test::RoznicaZrzutow(przed, Model()), QString()) << symbol;
        EXPECT_EQ(O_S->SymbolPakietu, "RPX") << symbol;
    }
}

TEST_F(ModelPakietu, ClosingEmptiesTheModelAndTakesTheInterfaceDown)
{
    O_S->WyborPakietu(QStringLiteral("RPX"));
    // Name, extra window, status text and flag are moved off their empty state first, so closing
    // has something visible to undo.
    O_S->SetNazwaBazy(QStringLiteral("model"));
    OtworzOkno<TStanForm_k3>();
    SetMainStatusText(1, QStringLiteral("Start"));
    StanOknaGlownego().ZuqaADO1Visible = true;
    int zamkniecia = 0;
    HakiInterfejsuPakietu().ZamknijOkna = [&] { ++zamkniecia; };
    int wyczyszczenia = 0;
    // Counts just the calls with a null pointer, the ones that clear the list of problems: the
    // comparison adds 1 when true and 0 otherwise.
    OnScheduleProblems = [&](THarm_RS* wh) { wyczyszczenia += wh == nullptr; };

    O_S->RPX_Zamknij();

    EXPECT_TRUE(ModelPusty());
    EXPECT_TRUE(O_S->NazwaBazy().isEmpty());
    // The caption is rebuilt from the emptied name, so the separator and the fixed tail remain.
    EXPECT_EQ(StanOknaGlownego().Caption, " - ZoRV");
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty());
    EXPECT_EQ(zamkniecia, 1);
    EXPECT_EQ(wyczyszczenia, 1);
    EXPECT_EQ(Okno<TStanForm_k3>(), nullptr);
    EXPECT_NE(Okno<TStanForm9>(), nullptr) << "the progress window stays";
    const TStanOknaGlownego& okno = StanOknaGlownego();
    EXPECT_FALSE(okno.MenuPakietuVisible);
    EXPECT_FALSE(okno.PaskiNarzedziVisible);
    EXPECT_FALSE(okno.PanelNawigacjiVisible);
    EXPECT_FALSE(okno.ZuqaADO1Visible);
    for (int panel = 1; panel <= 5; ++panel)
        EXPECT_TRUE(okno.StatusPanels[static_cast<std::size_t>(panel)].isEmpty()) << panel;
}

TEST_F(ModelPakietu, AModelOpenedFromTheCommandLineGetsItsWindowsArrangedLater)
{
    O_S->TrybOtwieraniaZParametrem = true;
    int ulozenia = 0;
    HakiInterfejsuPakietu().UlozOknaModelu = [&] { ++ulozenia; };
    int ukryte = 0;
    UkryjOknoHook() = [&](TStanOkna&) { ++ukryte; };

    // In this mode the symbol is set and the navigation panel shown, but the model's windows are
    // not arranged and no window is hidden.
    O_S->RPX_ObslugaGui(false);

    EXPECT_EQ(ulozenia, 0);
    EXPECT_EQ(ukryte, 0);
    EXPECT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_TRUE(StanOknaGlownego().PanelNawigacjiVisible);
}

} // namespace
