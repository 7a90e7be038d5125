/*
 * Checks the central object O_S: the values its fields and settings records hold at creation, and
 * how login, model name, emptying, time zero and the run log change its state. Results are often
 * read back from shared state outside the object, such as StanOknaGlownego() or BazaKalendarzy().
 * The record tests compare Pola(), the field table of a record type, with lists written by hand,
 * so adding, renaming or moving a field means changing its list too.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "platform/tdatetime.h"
#include "support/programfolder.h"

namespace {

using zorv::test::CentralObjectTest;
using V = TFieldValue;

// The fields a record must have, written out by hand rather than taken from
// the code: names in declaration order, each with its value at creation.
using TOczekiwanePola = std::vector<std::pair<QString, V>>;

// Every field of a record against that table: the record must declare
// exactly these fields in this order (they are the keys of the package's
// settings file), each with its value at creation.
template <class Record>
void ExpectRecordDefaults(const Record& record, const TOczekiwanePola& expected)
{
    const TFieldTable<Record>& table = Record::Pola();
    QStringList names;
    for (const TFieldDescriptor<Record>& field : table)
        names << field.Name;
    QStringList expectedNames;
    for (const auto& [name, value] : expected)
        expectedNames << name;
    // List equality covers count, spelling and order at once, so two swapped rows fail here
    // although each value would still match by name below.
    EXPECT_EQ(names, expectedNames) << "fields and their order";
    for (const auto& [name, value] : expected) {
        // A name absent from the table gives a null field and is passed over; the comparison of
        // the name lists has already reported it.
        if (const TFieldDescriptor<Record>* field = FindField(table, name)) {
            EXPECT_TRUE(field->Get(record) == value) << name.toStdString();
        }
    }
}

// These helpers fix the type a number or text carries inside V: int64_t, long double or QString. A
// bare 0 would be an int and a bare literal a const char*; booleans go in directly.
V I(int64_t v) { return v; }
V R(long double v) { return v; }
V T(const char* v) { return QString::fromUtf8(v); }

TEST_F(CentralObjectTest, FieldDefaultsAtCreation)
{
    struct Case {
        const char* name;
        // A getter instead of a member pointer lets one row read a field, call a method or compute
        // a condition, as the rows for Stop, FlowShop() and GUI do.
        std::function<V(const TO_S&)> get;
        V expected;
    };
    const Case cases[] = {
        {"li", [](const TO_S& o) { return I(o.li); }, I(0)},
        {"Stop", [](const TO_S& o) { return V(o.Stop); }, false},
        {"Next", [](const TO_S& o) { return V(o.Next); }, true},
        {"StopPrzedCzasem", [](const TO_S& o) { return V(o.StopPrzedCzasem); }, false},
        {"Zamykamy", [](const TO_S& o) { return V(o.Zamykamy); }, false},
        {"TrybTestowy", [](const TO_S& o) { return V(o.TrybTestowy); }, false},
        // True from creation; the schedule history, made by KonstruktoryRPX, opens it.
        {"RPXZamkniety", [](const TO_S& o) { return V(o.RPXZamkniety); }, false},
        {"UstawieniaNadpisaneZDanychWejsciowych",
         [](const TO_S& o) { return V(o.UstawieniaNadpisaneZDanychWejsciowych); }, false},
        {"IndeksOstatniegoHPola", [](const TO_S& o) { return I(o.IndeksOstatniegoHPola); }, I(20000)},
        {"IndeksOstatniegoUzupelnieniaHPola", [](const TO_S& o) { return I(o.IndeksOstatniegoUzupelnieniaHPola); },
         I(30000)},
        {"MaxCzasTworzeniaRozwiazania", [](const TO_S& o) { return I(o.MaxCzasTworzeniaRozwiazania); }, I(0)},
        {"WyszukiwanieWariantow", [](const TO_S& o) { return I(o.WyszukiwanieWariantow); }, I(2)},
        {"RozmiarListyH", [](const TO_S& o) { return I(o.RozmiarListyH); }, I(0)},
        {"BC_IndeksOstatniegoBloku", [](const TO_S& o) { return I(o.BC_IndeksOstatniegoBloku); }, I(0)},
        {"BC_RangeT1", [](const TO_S& o) { return I(o.BC_RangeT1); }, I(0)},
        {"BC_RangeT2", [](const TO_S& o) { return I(o.BC_RangeT2); }, I(2147483647)},
        {"BC_Range_vT1", [](const TO_S& o) { return R(o.BC_Range_vT1); }, R(0.3)},
        {"BC_Range_vT2", [](const TO_S& o) { return R(o.BC_Range_vT2); }, R(1.0)},
        {"BC_Owner", [](const TO_S& o) { return V(o.BC_Owner); }, T("")},
        {"SymbolPakietu", [](const TO_S& o) { return V(o.SymbolPakietu); }, T("")},
        {"Language", [](const TO_S& o) { return V(o.Language); }, T("")},
        {"Uwagi", [](const TO_S& o) { return V(o.Uwagi); }, T("")},
        {"Zakladka", [](const TO_S& o) { return V(o.Zakladka); }, T("")},
        {"AlternativeMachines", [](const TO_S& o) { return V(o.AlternativeMachines()); }, true},
        {"ZazebianieOperacji", [](const TO_S& o) { return V(o.ZazebianieOperacji()); }, false},
        {"FlowShop", [](const TO_S& o) { return V(o.FlowShop()); }, false},
        {"ForceBackward", [](const TO_S& o) { return V(o.ForceBackward()); }, false},
        {"CzasZero", [](const TO_S& o) { return R(o.CzasZero().Value()); }, R(0.0)},
        {"JednostkaCzasu.Podstawowa", [](const TO_S& o) { return I(o.JednostkaCzasu().Podstawowa); }, I(0)},
        {"JednostkaCzasu.Krotnosc", [](const TO_S& o) { return I(o.JednostkaCzasu().Krotnosc); }, I(0)},
        {"Log empty", [](const TO_S& o) { return V(o.Log.isEmpty()); }, true},
        {"GUI", [](const TO_S& o) { return V(o.GUI == nullptr); }, true},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.get(*O_S) == c.expected) << c.name;
    // This value depends on the clock, so it has no row in the table; anything above 0.0, the zero
    // TDateTime, shows that it was set.
    EXPECT_GT(O_S->LogDT.Value(), 0.0) << "the moment of creation";
}

TEST_F(CentralObjectTest, SettingsRecordDefaultsAtCreation)
{
    ExpectRecordDefaults(O_S->UstawieniaINI_wykresy,
                         {{"Gantt_ShowTitle", false}, {"ShowBreaks", false},
                          {"WykresGantta_PokazZleceniaTylkoZeStatusemP", false},
                          {"WykresGantta_ZleceniaBjakPrzerwy", false}, {"KoloryPol", true},
                          {"KoloryOperacjiWgZlecen", true}, {"KoloryOperacjiPracWgGrupKompetencji", false},
                          {"KoloryTPZ", false}, {"Gantt_PokazTylkoZajeteStanowiska", false},
                          {"DrawTimeLine", true}, {"FixView", false}, {"DateTimeFormat", false},
                          {"OdZera", false}, {"OpisPrzerw", false}, {"OpisTpz", false},
                          {"WszystkieZasobyNa1Gancie", false}, {"ZaznaczajObramowaniePol", false},
                          {"ZaznaczajPolaczeniaPol", false}, {"ZaznaczajPoleElipsa", false},
                          {"WysokoscBara", I(0)}, {"WysokoscBaraPrzerwy", I(0)},
                          {"Edit_SelectionPenWidth", I(2)}, {"Edit_strPrzerwa", T("")},
                          {"Edit_OperationDescription", T("0.1.38")}, {"Edit_SetupTimePrefix", T("tpz")}});

    // All 0, False or empty but one, integers first, then the switches,
    // then the text.
    TOczekiwanePola ini;
    // The one exception to 0 is 100. Wrapping name in a string_view compares the text; comparing
    // two const char* would compare addresses.
    for (const char* name :
         {"Results_ActivePageIndex", "SposobWyboruWariantuOperacji", "OpcjaPriorytetuZasobuKtoryByl",
          "OpcjaPriorytetuZasobuPowiazanegoKtoryByl", "WyborWariantu_t", "WyborWariantu_tpz", "WyborWariantu_koszt",
          "RandomLiczbaIteracji", "NiezgodnoscPokryciaTerminowWGrupachZasobow", "OpcjaTpzBWD",
          "iWybranejNazwyZleceniaP", "iWybranejNazwyPracownika", "iWybranejNazwyProcesuT", "iWybranejNazwyStanowiska",
          "iWybranejNazwyStanowiska_Operacje_TjTpzKoszt", "iWybranejNazwyStanowiska_WykresGantta",
          "iWybranejNazwyZleceniaDH", "iWybranejNazwyOperacji", "iWybranejNazwyProcesow_StrukturyProcesow"})
        ini.emplace_back(name, I(std::string_view(name) == "NiezgodnoscPokryciaTerminowWGrupachZasobow" ? 100 : 0));
    for (const char* name :
         {"ShedulingStrategyEnabled", "UseSetupTimes", "UseHRPlanning", "UseCalendars", "UseWydajnoscWgKalendarza",
          "PrzydzialOsobnychZasobow", "PokazOknoPrzeszukiwania", "OkresPozytywnyZaKalendarzem", "BezWyprzedzania",
          "WyborWariantow_Normalizacja", "Algorithm_List", "Algorithm_List_OP", "Algorithm_revList", "Algorithm_minPR",
          "Algorithm_maxPR", "Algorithm_EDD", "Algorithm_LDD", "Algorithm_ERD", "Algorithm_LRD", "Algorithm_LPT",
          "Algorithm_SPT", "Algorithm_Gupta", "Algorithm_Palmer", "Algorithm_Random", "Random_Operacje",
          "Algorithm_Mrowkowy", "RandomUsunIdentyczneRozwiazania"})
        ini.emplace_back(name, V(false));
    ini.emplace_back("MetodaSortowaniaProcesowPoprzednikow", T(""));
    // Guards the hand-written list itself: 19 integers, 27 switches and 1 text make 47, so a name
    // lost from a loop shows up as a count.
    EXPECT_EQ(ini.size(), 47u) << "fields of the algorithm and scheduling settings";
    ExpectRecordDefaults(O_S->UstawieniaINI, ini);

    ExpectRecordDefaults(O_S->UstawieniaINI_YV, {{"UstalonyCyklRozpOperacji", false},
                                                 {"Algorithm_YV", false},
                                                 {"InterfejsYV", false},
                                                 {"YVCykl", I(0)}});
    ExpectRecordDefaults(O_S->UstawieniaINI_Mrowki,
                         {{"LCykli", I(5)}, {"LMrowek", I(10)}, {"LNajMrDoFer", I(3)}, {"Alfa", R(0.5)},
                          {"Beta", R(0.5)}, {"DeltaFer", R(1.0)}, {"RemainingFer", R(0.9)}, {"Feromon0", R(1.0)}});
    ExpectRecordDefaults(O_S->UstGenDanych,
                         {{"Tmin", I(1)}, {"Tmax", I(10)}, {"TpzMin", I(1)}, {"TpzMax", I(10)},
                          {"KosztOpMin", I(1)}, {"KosztOpMax", I(10)}, {"ProcentZasAlternatywnych", I(40)},
                          {"MnoznikT", I(10)}, {"ParallelOpMin", I(100)}, {"ParallelOpMax", I(100)},
                          {"DueDatePercent", I(50)}, {"ReschedulingOffset", I(0)}, {"OperacjePodzielne", false},
                          {"OperacjePrzerywalne", false}, {"BrakNawrotow", false},
                          {"JednakoweCzasyNaStanowiskachRownoleglych", true},
                          {"KosztyOdwrProporcjonalneDoTj", true}});

    // The 25 names stand for 50 fields, wybCmax to wybYVOC and then wagaCmax to wagaYVOC. The four
    // starting with YV are expected off, the other 21 on.
    const char* const indicators[] = {"Cmax", "Csr",  "Fmax", "Fsr",   "Fsum",    "Lmax",   "Lsr",  "Tmax", "Tsr",
                                      "Tsum", "Emax", "Esr",  "U",     "TSTD",    "MovOp",  "CrOp", "mIddle",
                                      "Ksum", "KLat", "KTar", "KEar",  "YVLPC",   "YVSumPC", "YVSrPC", "YVOC"};
    TOczekiwanePola wskazniki;
    for (const char* name : indicators)
        wskazniki.emplace_back(QStringLiteral("wyb") + name, !std::string_view(name).starts_with("YV"));
    // The weights need a loop of their own because they follow the last switch; one merged loop
    // would yield wybCmax, wagaCmax, wybCsr and fail on order.
    for (const char* name : indicators)
        wskazniki.emplace_back(QStringLiteral("waga") + name, V(Currency()));
    ExpectRecordDefaults(O_S->UstawieniaPlikZDanymi, wskazniki);
    ExpectRecordDefaults(O_S->JednostkaCzasu(), {{"Podstawowa", I(0)}, {"Krotnosc", I(0)}});
}

TEST_F(CentralObjectTest, SettingsRecordsListTheirFieldsInDeclarationOrder)
{
    const auto& pola = Ustawienia_PlikZDanymi::Pola();
    // Fatal on a wrong size, since the indexing below relies on it: switches at 0 to 24, weights
    // at 25 to 49.
    ASSERT_EQ(pola.size(), 50u);
    EXPECT_EQ(pola.front().Name, "wybCmax");
    EXPECT_EQ(pola[24].Name, "wybYVOC");
    EXPECT_EQ(pola[25].Name, "wagaCmax");
    EXPECT_EQ(pola[25].Kind, TFieldKind::Currency);
    EXPECT_EQ(Ustawienia_INI_wykresy::Pola().back().Name, "Edit_SetupTimePrefix");
    EXPECT_EQ(Ustawienia_INI_wykresy::Pola()[21].Kind, TFieldKind::Word);
}

// SetLogin leaves the login empty. Ordinary text becomes the base name, while one exact word
// selects a mode with its own base name, its own caption and ZuqaADO1Visible on. The order of the
// calls matters: the last can show the flag going off again because the second turned it on.
TEST_F(CentralObjectTest, OwnerModes)
{
    O_S->SetLogin(QStringLiteral("zorv"));
    EXPECT_EQ(O_S->NazwaBazy(), "zorv");
    EXPECT_FALSE(StanOknaGlownego().ZuqaADO1Visible);
    EXPECT_EQ(StanOknaGlownego().Caption, "ZoRV") << "caption unchanged";

    O_S->SetLogin(QStringLiteral("Zuqa"));
    EXPECT_EQ(O_S->NazwaBazy(), "Lopravi");
    EXPECT_TRUE(StanOknaGlownego().ZuqaADO1Visible);
    EXPECT_EQ(StanOknaGlownego().Caption, "Lopravi - ZoRV");
    EXPECT_TRUE(O_S->Login().isEmpty()) << "nothing fills the login";

    O_S->SetLogin(QStringLiteral("zuqa"));
    EXPECT_EQ(O_S->NazwaBazy(), "zuqa") << "compared exactly";
    EXPECT_FALSE(StanOknaGlownego().ZuqaADO1Visible);
}

TEST_F(CentralObjectTest, ModelNameSetsTheCaption)
{
    O_S->SetNazwaBazy(QStringLiteral("model.zorv"));
    EXPECT_EQ(O_S->NazwaBazy(), "model.zorv");
    EXPECT_EQ(StanOknaGlownego().Caption, "model.zorv - ZoRV");
}

TEST_F(CentralObjectTest, EmptyingTheModelClearsTheProblemsWindowFirst)
{
    int calls = 0;
    // A non-null marker that is never dereferenced; starting from nullptr would let the final
    // check pass without the handler having written anything.
    THarm_RS* shown = reinterpret_cast<THarm_RS*>(1);
    OnScheduleProblems = [&](THarm_RS* h) {
        ++calls;
        shown = h;
    };
    EXPECT_TRUE(O_S->RPX_LikwidacjaStrukturObiektowych());
    // The handler refers to calls and shown, so it has to go before they leave scope; a later call
    // would write to dead locals.
    OnScheduleProblems = nullptr;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, nullptr);
}

// KonstruktoryRPX may be called again on live objects: the calendar base keeps its address, and
// emptying clears its list in place. A pointer to it may therefore be kept across both, but not
// past ZwolnijO_S.
TEST_F(CentralObjectTest, SingletonsAreCreatedOnceAndEmptiedNeverRecreated)
{
    TBazaKalendarzy* const baza = BazaKalendarzy();
    ASSERT_NE(baza, nullptr);
    O_S->KonstruktoryRPX();
    EXPECT_EQ(BazaKalendarzy(), baza);
    baza->DodajKalendarz(nullptr);
    baza->LiczbaTygodni = 9;
    EXPECT_TRUE(O_S->RPX_LikwidacjaStrukturObiektowych());
    EXPECT_EQ(BazaKalendarzy(), baza);
    EXPECT_TRUE(baza->ListaKalendarzy.empty());
    EXPECT_EQ(baza->LiczbaTygodni, 9) << "the horizon survives emptying";
    ZwolnijO_S();
    EXPECT_EQ(BazaKalendarzy(), nullptr);
}

// Release and due times are counts of units from time zero. Moving time zero or changing the unit
// must leave the counts alone and shift the dates of both the order and its process instance.
TEST_F(CentralObjectTest, AssignedTimeZeroKeepsTheProgrammesTimeUnitsAndMovesTheirDates)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    TZlecenieProd* z = pp.DodajZlecenieP(pp.DodajProcesT(nullptr, true, false, true, -1), nullptr, true);
    ASSERT_NE(z->wProcesuZ, nullptr);
    // The start is one-minute units from midnight of 1 January 2020: 90 stands for 01:30, 150 for
    // 02:30 and 30 for 00:30. That is far from now, so a date left unmoved stands out.
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
    O_S->SetCzasZero(EncodeDateTime(2020, 1, 1, 0, 0, 0, 0));
    z->SetReleaseDate(90);
    z->SetDueDate(150);
    z->wProcesuZ->SetReleaseDate(30);
    const auto daty = [&] {
        return std::vector<TDateTime>{z->ReleaseDateDT(), z->DueDateDT(), z->wProcesuZ->ReleaseDateDT()};
    };
    // Time zero and the unit are read when the lambda is called, not when it is made, so the same
    // three numbers serve one-minute units first and two-hour units later.
    const auto oczekiwane = [&](std::initializer_list<int32_t> jednostki) {
        std::vector<TDateTime> d;
        for (int32_t j : jednostki)
            d.push_back(O_S->IncJednostkeCzasu(O_S->CzasZero(), j));
        return d;
    };

    // Now: time zero is the current second; the orders keep their units.
    const TDateTime przed = Now();
    O_S->PrzypisanieCzasu(true);
    const TDateTime zero = O_S->CzasZero();
    // Time zero is cut to a whole second, so it may lie up to 1/86400 of a day before przed:
    // 12:00:00.700 becomes 12:00:00.000.
    EXPECT_GE(zero.Value(), przed.Value() - 1.0 / 86400) << "within the second before";
    EXPECT_LE(zero.Value(), Now().Value());
    EXPECT_EQ(MilliSecondOf(zero), 0);
    EXPECT_TRUE(StanOknaGlownego().StatusPanels[1].startsWith(QStringLiteral("Start: (0) ")));
    EXPECT_EQ(std::make_tuple(z->ReleaseDate(), z->DueDate(), z->wProcesuZ->ReleaseDate()),
              std::make_tuple(90, 150, 30));
    EXPECT_EQ(daty(), oczekiwane({90, 150, 30}));

    // Without the options window nothing is picked: time zero stays, and
    // the dates follow a unit changed before.
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kGodzina, 2});
    O_S->PrzypisanieCzasu(false);
    EXPECT_EQ(O_S->CzasZero(), zero);
    EXPECT_EQ(daty(), oczekiwane({90, 150, 30}));
    // A figure that does not go through IncJednostkeCzasu: 150 units of 2 hours are 300 hours. The
    // difference of two TDateTime values is in days, hence the factor 24, and the tolerance
    // absorbs rounding.
    EXPECT_NEAR((z->DueDateDT() - zero) * 24, 300.0, 1e-6);
}

// Both members are first moved off their defaults, so an old object kept behind O_S without a
// reset would fail.
TEST_F(CentralObjectTest, AFreshObjectReplacesTheOldOne)
{
    O_S->Stop = true;
    O_S->Language = QStringLiteral("ENG");
    UtworzO_S();
    EXPECT_FALSE(O_S->Stop);
    EXPECT_TRUE(O_S->Language.isEmpty());
}

// The stamp of now, then the time since the base as days and hh.nn.ss.zzz.
const char* const kNaglowekLogu = R"(^\d{4}\.\d{2}\.\d{2}_\d{2}\.\d{2}\.\d{2}\.\d{3}  \(\+ )";

// A step is measured from the base and then moves it to now; a difference is measured from the
// moment passed in and leaves the base; a list gets one stamped heading; bare text gets no stamp.
TEST_F(CentralObjectTest, RunLogLinesCarryTheStampAndTheTimeSinceTheirBase)
{
    O_S->Log_Rejestracja = true;
    // One day and two hours back, so the elapsed part has to read 1,02.00.0x with free
    // milliseconds.
    const TDateTime dobaIDwieGodzinyTemu = Now() - 1.0 - 2.0 / 24;
    O_S->LogDT = dobaIDwieGodzinyTemu;
    const TDateTime przed = Now();
    O_S->LogAddTime(QStringLiteral("krok"));
    EXPECT_GE(O_S->LogDT, przed) << "the base moves to now";

    O_S->LogAddRoznica(dobaIDwieGodzinyTemu, QStringLiteral("od startu"));
    const TDateTime baza = O_S->LogDT;
    O_S->LogAddTime(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_GE(O_S->LogDT, baza);
    O_S->LogAddText(QStringLiteral("goły tekst"));

    // One line for the step, one for the difference, three for the list (heading, a, b) and one
    // for the text make 6. Fatal, because the checks below index into the log.
    ASSERT_EQ(O_S->Log.size(), 6);
    // Seconds must be below 10, so the lines have to be written within ten seconds of computing
    // the moment.
    const QString dzien = QStringLiteral(R"(1,02\.00\.0\d\.\d{3})");
    EXPECT_TRUE(QRegularExpression(kNaglowekLogu + dzien + R"(\)   krok$)").match(O_S->Log[0]).hasMatch())
        << O_S->Log[0].toStdString();
    EXPECT_TRUE(QRegularExpression(kNaglowekLogu + dzien + R"(\) - od startu$)").match(O_S->Log[1]).hasMatch())
        << "a difference from its own moment, the base untouched: " << O_S->Log[1].toStdString();
    EXPECT_TRUE(QRegularExpression(kNaglowekLogu + QStringLiteral(R"(0,00\.00\.0\d\.\d{3}\):$)"))
                    .match(O_S->Log[2])
                    .hasMatch())
        << O_S->Log[2].toStdString();
    EXPECT_EQ(O_S->Log.mid(3), (QStringList{"a", "b", "goły tekst"}));
}

// With Log_Rejestracja off, the four logging calls add no line and also leave LogDT at the 1.0 set
// here. LogSetDTNow does not depend on the switch and moves the base even then.
TEST_F(CentralObjectTest, RunLogOffWritesNothingButTheBaseStillMoves)
{
    O_S->Log_Rejestracja = false;
    O_S->LogDT = TDateTime(1.0);
    O_S->LogAddTime(QStringLiteral("x"));
    O_S->LogAddTime(QStringList{QStringLiteral("y")});
    O_S->LogAddRoznica(TDateTime(1.0), QStringLiteral("z"));
    O_S->LogAddText(QStringLiteral("t"));
    EXPECT_TRUE(O_S->Log.isEmpty());
    EXPECT_EQ(O_S->LogDT, TDateTime(1.0));
    O_S->LogSetDTNow();
    EXPECT_GT(O_S->LogDT, TDateTime(1.0));
}

} // namespace
