#include <gtest/gtest.h>

#include <map>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanoknaglownego.h"
#include "model/tbazakalendarzy.h"
#include "support/programfolder.h"

namespace {

using zorv::test::CentralObjectTest;
using V = TFieldValue;

// Every field of a record against the value the central object gives it at
// creation; a field missing from the expectations (or one expected but not
// declared) fails, so the table and the record cannot drift apart.
template <class Record>
void ExpectRecordDefaults(const Record& record, const std::map<QString, V>& expected)
{
    const TFieldTable<Record>& table = Record::Pola();
    EXPECT_EQ(table.size(), expected.size());
    for (const TFieldDescriptor<Record>& field : table) {
        const auto it = expected.find(field.Name);
        if (it == expected.end()) {
            ADD_FAILURE() << "no expected default for " << field.Name.toStdString();
            continue;
        }
        EXPECT_TRUE(field.Get(record) == it->second) << field.Name.toStdString();
    }
}

V I(int64_t v) { return v; }
V R(long double v) { return v; }
V T(const char* v) { return QString::fromUtf8(v); }

TEST_F(CentralObjectTest, FieldDefaultsAtCreation)
{
    struct Case {
        const char* name;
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

    std::map<QString, V> ini;
    for (const auto& field : Ustawienia_INI::Pola())
        ini[field.Name] = field.Kind == TFieldKind::Boolean ? V(false)
                          : field.Kind == TFieldKind::Text  ? T("")
                                                            : I(0);
    ini["NiezgodnoscPokryciaTerminowWGrupachZasobow"] = I(100);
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

    std::map<QString, V> wskazniki;
    for (const char* name : {"Cmax", "Csr", "Fmax", "Fsr", "Fsum", "Lmax", "Lsr", "Tmax", "Tsr", "Tsum", "Emax",
                             "Esr", "U", "TSTD", "MovOp", "CrOp", "mIddle", "Ksum", "KLat", "KTar", "KEar"}) {
        wskazniki[QStringLiteral("wyb") + name] = true;
        wskazniki[QStringLiteral("waga") + name] = V(Currency());
    }
    for (const char* name : {"YVLPC", "YVSumPC", "YVSrPC", "YVOC"}) {
        wskazniki[QStringLiteral("wyb") + name] = false;
        wskazniki[QStringLiteral("waga") + name] = V(Currency());
    }
    ExpectRecordDefaults(O_S->UstawieniaPlikZDanymi, wskazniki);
}

TEST_F(CentralObjectTest, SettingsRecordsListTheirFieldsInDeclarationOrder)
{
    const auto& pola = Ustawienia_PlikZDanymi::Pola();
    ASSERT_EQ(pola.size(), 50u);
    EXPECT_EQ(pola.front().Name, "wybCmax");
    EXPECT_EQ(pola[24].Name, "wybYVOC");
    EXPECT_EQ(pola[25].Name, "wagaCmax");
    EXPECT_EQ(pola[25].Kind, TFieldKind::Currency);
    EXPECT_EQ(Ustawienia_INI_wykresy::Pola().back().Name, "Edit_SetupTimePrefix");
    EXPECT_EQ(Ustawienia_INI_wykresy::Pola()[21].Kind, TFieldKind::Word);
}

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
    THarm_RS* shown = reinterpret_cast<THarm_RS*>(1);
    OnScheduleProblems = [&](THarm_RS* h) {
        ++calls;
        shown = h;
    };
    EXPECT_TRUE(O_S->RPX_LikwidacjaStrukturObiektowych());
    OnScheduleProblems = nullptr;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, nullptr);
}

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

TEST_F(CentralObjectTest, AFreshObjectReplacesTheOldOne)
{
    O_S->Stop = true;
    O_S->Language = QStringLiteral("ENG");
    UtworzO_S();
    EXPECT_FALSE(O_S->Stop);
    EXPECT_TRUE(O_S->Language.isEmpty());
}

// The naming variant is kept for the grid whose context menu was opened,
// and only for the programme window's structure and unit-time, set-up and
// cost matrices.
TEST_F(CentralObjectTest, AColumnNamingChoiceIsStoredForItsGridOnly)
{
    TStringGrid obca(QStringLiteral("SG_ProcessesStructure"));
    EXPECT_EQ(O_S->SG_ZmianaNazwyKolumn(2, &obca), 2) << "the window is closed";
    TStanForm_k1& k1 = OtworzOkno<TStanForm_k1>();
    struct Przypadek {
        const TStringGrid* siatka;
        int32_t struktura;
        int32_t stanowiska;
    };
    const Przypadek przypadki[] = {
        {&obca, 0, 0},
        {nullptr, 0, 0},
        {&k1.SG_ProcesyT, 0, 0},
        {&k1.SG_OpisProcesow_ZachodzenieOperacji, 0, 0},
        {&k1.SG_ProcessesStructure, 3, 0},
        {&k1.SG_OpisProcesow_t, 3, 3},
        {&k1.SG_OpisProcesow_tpz, 3, 3},
        {&k1.SG_OpisProcesow_koszt, 3, 3},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(O_S->SG_ZmianaNazwyKolumn(3, p.siatka), 3);
        EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyProcesow_StrukturyProcesow, p.struktura);
        EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyStanowiska_Operacje_TjTpzKoszt, p.stanowiska);
    }
}

} // namespace
