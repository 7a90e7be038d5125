/*
 * Checks the import of scheduling input, parameters and criteria from JSON into the global model
 * and settings. The tests build small exchange trees, turn them into text with TekstJSONERP and
 * pass it to one of the three read functions, then look at O_S, the model singletons and the
 * dialog texts. Because that state is shared, tests first put in stale or spoiled values and then
 * check whether the read replaced or kept them. Refused texts must give one message and leave the
 * earlier data alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "app/obslugaT.h"
#include "exchange/importjsonaps.h"
#include "exchange/jsonserializer.h"
#include "generation/kryteriaoceny.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/cp1250codec.h"
#include "platform/scripteddialogs.h"
#include "support/drzewoerp.h"
#include "support/folderimportu.h"

using namespace zorv::test;

namespace {

// Shared base of the plain and the parameterized import tests. It supplies a small valid input and
// clears the environment variable that one test sets.
class ImportJSON : public FolderImportuTest {
protected:
    void TearDown() override
    {
        // The variable belongs to the whole process, so a value left behind would change
        // OpcjaTpzBWD in later tests.
        qunsetenv("ZORV_OPCJA_TPZ_BWD");
        FolderImportuTest::TearDown();
    }

    // A small input that builds: one order of two chained operations.
    static TDaneWejsciowe MaleWejscie()
    {
        // The tree is returned by value, and each caller may change its own copy. Order 1 holds
        // operations 11 and 12 on resource 1, and the relation puts 11 before 12.
        TDaneWejsciowe d;
        d.DataStop = 500;
        DodajKalendarzERP(d, 1, {{0, 1000}});
        TZlecenie& z = DodajZlecenieERP(d, 1);
        DodajOperacjeERP(z, 11, {{1, 10}});
        DodajOperacjeERP(z, 12, {{1, 20}});
        DodajRelacjeERP(d, 11, 12);
        return d;
    }
};

// --- Loops ---

struct TPetle {
    // One case: the relations as pairs of predecessor and successor, the remark expected in
    // O_S->Uwagi and the trace expected in O_S->tslG. An empty remark means that no loop is to be
    // reported.
    const char* opis;
    std::vector<std::pair<int32_t, int32_t>> relacje;
    QString uwagi;
    QStringList slad;
};

// GoogleTest finds this function by its argument type and prints the description instead of the
// raw bytes of the case.
void PrintTo(const TPetle& p, std::ostream* os)
{
    *os << p.opis;
}

// Common start of the expected remark; the numbered sets from Zbior are appended to it.
const QString kNaglowek = QStringLiteral(
    "Harmonogram nie został utworzony ze względu na zapętlenia występujące w relacjach między operacjami: ");

// Builds the expected text of one loop set. Zbior(1, {{11, 12}}) gives the heading with number 1
// and one line with 11 as OperacjaPod and 12 as OperacjaNad. The order of the pairs matters,
// because the remark is compared as a whole.
QString Zbior(int k, std::initializer_list<std::pair<int, int>> relacje)
{
    QString s = QStringLiteral("<br>Zbiór relacji nr %1").arg(k);
    for (const auto& [pod, nad] : relacje)
        s += QStringLiteral("<br>OperacjaPod (poprzednik) = <op>%1, OperacjaNad (następnik) = <op>%2").arg(pod).arg(nad);
    return s;
}

// Builds one expected trace line with the successor first: the relation from 11 to 12 is written
// as Slad(12, 11).
QString Slad(int nad, int op)
{
    return QStringLiteral("JestPetla! wrl.OperacjaNad=%1 <-> op=%2").arg(nad).arg(op);
}

// Joins the import fixture with the case parameter, so each case runs with its own SetUp and
// TearDown.
class PetleImportu : public ImportJSON, public testing::WithParamInterface<TPetle> {};

// A loop is not a read failure: the function returns true and no dialog appears, but the model
// stays without orders and stations and the remark tells why.
TEST_P(PetleImportu, ReportsTheLoopsInTheCentralRemark)
{
    const TPetle& p = GetParam();
    TDaneWejsciowe d = MaleWejscie();
    // The relation from 11 to 12 that MaleWejscie adds is dropped, so only the relations of the
    // case are in the input.
    d.Relacje.reset();
    for (const auto& [pod, nad] : p.relacje)
        DodajRelacjeERP(d, pod, nad);
    // The trace is emptied and a stale remark is set. A case without loops thereby proves that the
    // import clears the old remark.
    O_S->tslG.clear();
    O_S->Uwagi = QStringLiteral("stara uwaga");

    EXPECT_TRUE(ReadApsInputJson(TekstJSONERP(d)));

    EXPECT_EQ(O_S->Uwagi, p.uwagi);
    EXPECT_EQ(O_S->tslG, p.slad);
    if (!p.uwagi.isEmpty()) {
        // The calendar is already in the model when the loops stop the import, while orders and
        // stations are not.
        EXPECT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 1u);
        EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
        EXPECT_TRUE(SystemProdukcyjny()->ListaStanowisk.empty());
    }
    EXPECT_TRUE(dialogi_->Texts().isEmpty());
}

// The trace lists the relations of a loop in an order of its own: the ring 11, 12, 13 gives 11 to
// 12, then 13 to 11, then 12 to 13. With two loops the pair 5 and 6 is set number 1 although it
// comes second in the input. A self-loop on 5 is not reported, and neither is the diamond, where 4
// is reached by two paths but leads nowhere back.
INSTANTIATE_TEST_SUITE_P(
    Relacje, PetleImportu,
    testing::Values(
        TPetle{"three in a ring",
               {{11, 12}, {12, 13}, {13, 11}},
               kNaglowek + Zbior(1, {{11, 12}, {12, 13}, {13, 11}}),
               {Slad(12, 11), Slad(11, 13), Slad(13, 12)}},
        TPetle{"two both ways", {{11, 12}, {12, 11}}, kNaglowek + Zbior(1, {{11, 12}, {12, 11}}),
               {Slad(12, 11), Slad(11, 12)}},
        TPetle{"a lone self-loop", {{11, 12}, {5, 5}}, {}, {}},
        TPetle{"a diamond", {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, {}, {}},
        TPetle{"two separate loops",
               {{1, 2}, {2, 1}, {5, 6}, {6, 5}},
               kNaglowek + Zbior(1, {{5, 6}, {6, 5}}) + Zbior(2, {{1, 2}, {2, 1}}),
               {Slad(6, 5), Slad(5, 6), Slad(2, 1), Slad(1, 2)}}));

// --- The model and the settings ---

TEST_F(ImportJSON, BuildsTheModelAndFixesTheSettingsOfAnErpModel)
{
    O_S->Uwagi = QStringLiteral("stara uwaga");
    // The reset runs first, so the values below come from the import itself: the reset sets
    // OpcjaTpzBWD to 0 and ForceBackward to false, and the import must turn them into 1 and true.
    ResetOptionsForJsonImport();
    ASSERT_TRUE(ReadApsInputJson(TekstJSONERP(MaleWejscie())));

    EXPECT_TRUE(O_S->Uwagi.isEmpty());
    EXPECT_TRUE(O_S->TrybJSON);
    ASSERT_NE(O_S->wDaneWejsciowe, nullptr);
    EXPECT_EQ(O_S->wDaneWejsciowe->DataStop, 500);
    // The horizon of 500 is kept in two places, in the stored input tree and in the setting, and
    // both must agree.
    EXPECT_EQ(O_S->WirtaLonDataStop, 500);
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TO_S::kMinuta);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 1);
    // The zero time must fall on a whole second, otherwise times counted from it would carry a
    // fraction.
    EXPECT_EQ(MilliSecondOf(O_S->CzasZero()), 0);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    EXPECT_NE(SystemProdukcyjny()->StanowiskoById(QStringLiteral("1"), false), nullptr);

    // A reference to the live settings, so the checks read the state the import left and not a
    // copy.
    const Ustawienia_INI& u = O_S->UstawieniaINI;
    EXPECT_TRUE(O_S->ZmianaLiczbyMaszyn);
    EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
    EXPECT_TRUE(O_S->UstawieniaNadpisaneZDanychWejsciowych);
    EXPECT_TRUE(u.UseHRPlanning);
    EXPECT_TRUE(u.UseCalendars);
    EXPECT_TRUE(u.UseSetupTimes);
    EXPECT_TRUE(u.PrzydzialOsobnychZasobow);
    EXPECT_FALSE(u.OkresPozytywnyZaKalendarzem);
    EXPECT_EQ(u.MetodaSortowaniaProcesowPoprzednikow, QStringLiteral("LuzCPM"));
    EXPECT_EQ(u.SposobWyboruWariantuOperacji, 5);
    EXPECT_EQ(u.OpcjaPriorytetuZasobuKtoryByl, 2);
    EXPECT_EQ(u.OpcjaTpzBWD, 1);
    EXPECT_EQ(O_S->RozmiarListyH, 100);
    EXPECT_TRUE(O_S->ForceBackward());
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("JSonImport"));
    EXPECT_EQ(BazaKalendarzy()->LiczbaTygodni, 5);

    // The path is relative, so the dump of the input is looked for under the current working
    // directory.
    EXPECT_TRUE(QFile::exists(QStringLiteral("_Raporty/wDaneWejscioweTXT.txt")));
    EXPECT_TRUE(dialogi_->Texts().isEmpty());
}

// A numeric value of the variable replaces the default of 1, as "3" gives 3. An unset variable, an
// empty one and the text "abc" all fall back to 1.
TEST_F(ImportJSON, TakesTheSetUpOptionFromTheEnvironment)
{
    const std::pair<const char*, int32_t> przypadki[] = {{nullptr, 1}, {"abc", 1}, {"3", 3}, {"", 1}};
    for (const auto& [wartosc, oczekiwana] : przypadki) {
        if (wartosc)
            qputenv("ZORV_OPCJA_TPZ_BWD", wartosc);
        else
            qunsetenv("ZORV_OPCJA_TPZ_BWD");
        // The import is repeated for each value, because the option is read from the environment
        // during the import.
        ASSERT_TRUE(ReadApsInputJson(TekstJSONERP(MaleWejscie())));
        EXPECT_EQ(O_S->UstawieniaINI.OpcjaTpzBWD, oczekiwana) << (wartosc ? wartosc : "unset");
    }
}

// A setting the reset puts into a state: its name, how to spoil it and
// whether it holds the reset's value.
struct TUstawienie {
    // Both functions reach the settings through O_S when they are called, so one row can spoil a
    // value before the reset and test it afterwards.
    const char* nazwa;
    std::function<void()> zepsuj;
    std::function<bool()> ustawione;
};

// Makes a table row for a plain field of Ustawienia_INI from a pointer to member. M is deduced
// from the pointer and from both values, so all three must have exactly the same type; an empty
// string has to be passed as QString(), not as a literal. The lambdas capture by value and stay
// valid after the function returns.
template <class M>
TUstawienie Pole(const char* nazwa, M Ustawienia_INI::*pole, M zepsute, M ustawione)
{
    return {nazwa, [=] { O_S->UstawieniaINI.*pole = zepsute; },
            [=] { return O_S->UstawieniaINI.*pole == ustawione; }};
}

TEST_F(ImportJSON, ResetPutsEveryOptionIntoTheStateTheImportExpects)
{
    using U = Ustawienia_INI;
    // The spoiled value differs from the expected one in the rows here except for
    // PokazOknoPrzeszukiwania, where both are true: that row fails only if the reset switches the
    // option off. Settings outside Ustawienia_INI have their lambdas written out, since Pole
    // reaches only that record.
    std::vector<TUstawienie> tabela{
        Pole("SposobWyboruWariantuOperacji", &U::SposobWyboruWariantuOperacji, 7, 0),
        Pole("OpcjaPriorytetuZasobuKtoryByl", &U::OpcjaPriorytetuZasobuKtoryByl, 7, 0),
        Pole("OpcjaPriorytetuZasobuPowiazanegoKtoryByl", &U::OpcjaPriorytetuZasobuPowiazanegoKtoryByl, 7, 0),
        Pole("WyborWariantu_t", &U::WyborWariantu_t, 7, 0),
        Pole("WyborWariantu_tpz", &U::WyborWariantu_tpz, 7, 0),
        Pole("WyborWariantu_koszt", &U::WyborWariantu_koszt, 7, 0),
        Pole("RandomLiczbaIteracji", &U::RandomLiczbaIteracji, 7, 0),
        Pole("NiezgodnoscPokryciaTerminowWGrupachZasobow", &U::NiezgodnoscPokryciaTerminowWGrupachZasobow, 7, 100),
        Pole("OpcjaTpzBWD", &U::OpcjaTpzBWD, 7, 0),
        Pole("MetodaSortowaniaProcesowPoprzednikow", &U::MetodaSortowaniaProcesowPoprzednikow, QStringLiteral("x"),
             QString()),
        Pole("PokazOknoPrzeszukiwania", &U::PokazOknoPrzeszukiwania, true, true),
        {"UstalonyCyklRozpOperacji", [] { O_S->UstawieniaINI_YV.UstalonyCyklRozpOperacji = true; },
         [] { return !O_S->UstawieniaINI_YV.UstalonyCyklRozpOperacji; }},
        {"Algorithm_YV", [] { O_S->UstawieniaINI_YV.Algorithm_YV = true; },
         [] { return !O_S->UstawieniaINI_YV.Algorithm_YV; }},
        {"YVCykl", [] { O_S->UstawieniaINI_YV.YVCykl = 7; }, [] { return O_S->UstawieniaINI_YV.YVCykl == 0; }},
        {"ForceBackward", [] { O_S->SetForceBackward(true); }, [] { return !O_S->ForceBackward(); }},
        {"WyszukiwanieWariantow", [] { O_S->WyszukiwanieWariantow = 7; },
         [] { return O_S->WyszukiwanieWariantow == 2; }},
    };
    // These switches share one rule, set to true before the reset and expected false after it, so
    // only name and member pointer are listed. A new switch of this kind needs just one more line.
    for (const auto& [nazwa, pole] :
         std::initializer_list<std::pair<const char*, bool U::*>>{
             {"ShedulingStrategyEnabled", &U::ShedulingStrategyEnabled},
             {"UseSetupTimes", &U::UseSetupTimes},
             {"UseHRPlanning", &U::UseHRPlanning},
             {"UseCalendars", &U::UseCalendars},
             {"UseWydajnoscWgKalendarza", &U::UseWydajnoscWgKalendarza},
             {"PrzydzialOsobnychZasobow", &U::PrzydzialOsobnychZasobow},
             {"OkresPozytywnyZaKalendarzem", &U::OkresPozytywnyZaKalendarzem},
             {"BezWyprzedzania", &U::BezWyprzedzania},
             {"WyborWariantow_Normalizacja", &U::WyborWariantow_Normalizacja},
             {"Algorithm_List", &U::Algorithm_List},
             {"Algorithm_List_OP", &U::Algorithm_List_OP},
             {"Algorithm_revList", &U::Algorithm_revList},
             {"Algorithm_minPR", &U::Algorithm_minPR},
             {"Algorithm_maxPR", &U::Algorithm_maxPR},
             {"Algorithm_EDD", &U::Algorithm_EDD},
             {"Algorithm_LDD", &U::Algorithm_LDD},
             {"Algorithm_ERD", &U::Algorithm_ERD},
             {"Algorithm_LRD", &U::Algorithm_LRD},
             {"Algorithm_LPT", &U::Algorithm_LPT},
             {"Algorithm_SPT", &U::Algorithm_SPT},
             {"Algorithm_Gupta", &U::Algorithm_Gupta},
             {"Algorithm_Palmer", &U::Algorithm_Palmer},
             {"Algorithm_Random", &U::Algorithm_Random},
             {"Random_Operacje", &U::Random_Operacje},
             {"Algorithm_Mrowkowy", &U::Algorithm_Mrowkowy},
             {"RandomUsunIdentyczneRozwiazania", &U::RandomUsunIdentyczneRozwiazania}})
        tabela.push_back(Pole(nazwa, pole, true, false));
    // All options are spoiled before the single reset, and all are checked after it. Resetting
    // between the rows would hide an option that the reset handles only in some combination.
    for (const TUstawienie& u : tabela)
        u.zepsuj();
    ResetOptionsForJsonImport();
    for (const TUstawienie& u : tabela)
        EXPECT_TRUE(u.ustawione()) << u.nazwa;
}

TEST_F(ImportJSON, ParametersAllFalseLeaveEverySwitchFalse)
{
    // The reference and the pointers below stay bound to the live settings, so they show the
    // result of both reads in this test.
    Ustawienia_INI& u = O_S->UstawieniaINI;
    bool* przelaczniki[] = {&u.Algorithm_List,  &u.Algorithm_List_OP, &u.Algorithm_revList, &u.Algorithm_minPR,
                            &u.Algorithm_maxPR, &u.Algorithm_EDD,     &u.Algorithm_LDD,     &u.Algorithm_LPT,
                            &u.Algorithm_SPT,   &u.Algorithm_Gupta,   &u.Algorithm_Palmer,  &u.Algorithm_Random};
    for (bool* b : przelaczniki)
        *b = true;
    // Algorithm_ERD is not among the switches the parameters drive, so it must still be true after
    // the read.
    u.Algorithm_ERD = true;
    O_S->JsonWy_TylkoSkonczoneZlecenia = true;

    // A default parameter record has its switches off, and the read must write these false values
    // over the true ones instead of skipping them.
    ASSERT_TRUE(ReadApsParametersJson(TekstJSONERP(TParametryHarmonogramu())));

    for (bool* b : przelaczniki)
        EXPECT_FALSE(*b) << b - &u.Algorithm_List;
    EXPECT_TRUE(u.Algorithm_ERD);
    EXPECT_FALSE(O_S->JsonWy_TylkoSkonczoneZlecenia);
    // These settings do not follow the false values of the record: the read itself turns them on
    // and sets the coverage limit to 1000000.
    EXPECT_TRUE(u.RandomUsunIdentyczneRozwiazania);
    EXPECT_TRUE(u.UseCalendars);
    EXPECT_TRUE(u.UseSetupTimes);
    EXPECT_TRUE(u.UseHRPlanning);
    EXPECT_EQ(u.NiezgodnoscPokryciaTerminowWGrupachZasobow, 1000000);

    // The second read turns on only what its record asks for. WgListyOdKonca goes to
    // Algorithm_revList, Losowe to Algorithm_Random with 40 iterations, and Algorithm_List remains
    // false.
    TParametryHarmonogramu p;
    p.WgListyOdKonca = true;
    p.Losowe = true;
    p.LiczbaIteracjiLos = 40;
    ASSERT_TRUE(ReadApsParametersJson(TekstJSONERP(p)));
    EXPECT_TRUE(u.Algorithm_revList);
    EXPECT_TRUE(u.Algorithm_Random);
    EXPECT_FALSE(u.Algorithm_List);
    EXPECT_EQ(u.RandomLiczbaIteracji, 40);
}

TEST_F(ImportJSON, CriteriaWeighTheRecordAndTheFirstExpertsTimeCriteria)
{
    // Two experts are needed to show that only the first one takes the weights.
    BazaKryteriow()->DodajEksperta();
    BazaKryteriow()->DodajEksperta();
    TEkspert& pierwszy = *BazaKryteriow()->ListaEkspertow.front();
    // The weight 9 marks criteria the read has not touched, since the record below holds no 9.
    for (const auto& k : pierwszy.ListaWszystkichKryteriow)
        k->Waga = 9;
    TKryteriaOcen k;
    k.Cmax = Currency::FromDouble(0.5);
    k.U = 2;
    // wagaFsum is set apart from the record and must still be 3 afterwards, while wagaCsr takes
    // the record's 0.
    O_S->UstawieniaPlikZDanymi.wagaFsum = 3;

    ASSERT_TRUE(ReadApsCriteriaJson(TekstJSONERP(k)));

    EXPECT_EQ(O_S->UstawieniaPlikZDanymi.wagaCmax, Currency::FromDouble(0.5));
    EXPECT_EQ(O_S->UstawieniaPlikZDanymi.wagaU, Currency(2));
    EXPECT_EQ(O_S->UstawieniaPlikZDanymi.wagaCsr, Currency(0));
    EXPECT_EQ(O_S->UstawieniaPlikZDanymi.wagaFsum, Currency(3));
    // The first eleven positions of the list take their weights from the record: Cmax at 0 gets
    // 0.5, position 1 gets 0 and U at 10 gets 2. The mapping goes by position, so a change in the
    // order of the criteria would move the weights.
    const auto& kryteria = pierwszy.ListaWszystkichKryteriow;
    EXPECT_TRUE(dynamic_cast<const TK_C_MAX*>(kryteria[0].get()));
    EXPECT_DOUBLE_EQ(kryteria[0]->Waga, 0.5);
    EXPECT_DOUBLE_EQ(kryteria[1]->Waga, 0.0);
    EXPECT_DOUBLE_EQ(kryteria[10]->Waga, 2.0);
    for (std::size_t i = 11; i < kryteria.size(); ++i)
        EXPECT_DOUBLE_EQ(kryteria[i]->Waga, 9.0) << "cost and cycle criteria keep theirs: " << i;
    EXPECT_NE(BazaKryteriow()->ListaEkspertow[1]->ListaWszystkichKryteriow[0]->Waga, 0.5);

    // Without any expert the weights go only to the settings record, and the read still succeeds.
    BazaKryteriow()->UsunListeEkspertow();
    EXPECT_TRUE(ReadApsCriteriaJson(TekstJSONERP(k)));
}

TEST_F(ImportJSON, ATextThatYieldsNoParametersOrCriteriaChangesNothing)
{
    // Both values differ from what an accepted default record would write, so a partly applied
    // text would show.
    O_S->UstawieniaINI.Algorithm_EDD = true;
    O_S->UstawieniaPlikZDanymi.wagaCmax = 7;
    // Three ways to fail: text that cannot be parsed, a valid tree of the wrong class, and a
    // number where the switch EDD needs a true or false.
    const QByteArray teksty[] = {QByteArray("nie JSON"), TekstJSONERP(TKryteriaOcen()),
                                 QByteArray("{\"type\":\"uStrukturaAPS.TParametryHarmonogramu\",\"id\":1,"
                                            "\"fields\":{\"EDD\":1}}")};
    for (const QByteArray& t : teksty) {
        // Clearing the messages in each pass ties the count of one to the current text.
        dialogi_->Clear();
        EXPECT_FALSE(ReadApsParametersJson(t)) << t.constData();
        EXPECT_EQ(dialogi_->Texts().size(), 1);
    }
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_EDD);
    dialogi_->Clear();
    // The same mix-up the other way round: parameters given to the criteria reader are refused and
    // the weight 7 stays.
    EXPECT_FALSE(ReadApsCriteriaJson(TekstJSONERP(TParametryHarmonogramu())));
    EXPECT_EQ(dialogi_->Texts().size(), 1);
    EXPECT_EQ(O_S->UstawieniaPlikZDanymi.wagaCmax, Currency(7));
}

// --- Texts that are no input ---

struct TZleWejscie {
    const char* opis;
    QByteArray tekst;
};

// Names the case in the test output by its description, since the texts can be 100000 characters
// long.
void PrintTo(const TZleWejscie& z, std::ostream* os)
{
    *os << z.opis;
}

class ZleWejscie : public ImportJSON, public testing::WithParamInterface<TZleWejscie> {};

// A good import comes first, so there is a model to lose. After the failed one the order is still
// there, but the stored input tree is gone.
TEST_P(ZleWejscie, FailsWithAMessageAndKeepsTheModel)
{
    ASSERT_TRUE(ReadApsInputJson(TekstJSONERP(MaleWejscie())));
    dialogi_->Clear();

    EXPECT_FALSE(ReadApsInputJson(GetParam().tekst));

    EXPECT_EQ(dialogi_->Texts().size(), 1);
    EXPECT_TRUE(dialogi_->Texts().value(0).startsWith(QStringLiteral("Import danych JSON nie powiódł się: ")));
    EXPECT_EQ(O_S->wDaneWejsciowe, nullptr);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
}

// Replaces each occurrence of z in a copy of the text. If z does not occur, the text comes back
// intact and the case would then fail as a valid input, so the pattern must match the serializer's
// output exactly.
QByteArray Zepsute(const QByteArray& tekst, const QByteArray& z, const QByteArray& na)
{
    QByteArray t = tekst;
    return t.replace(z, na);
}

// The single relation is there because it puts "Procent":100 into the text, which one case
// replaces; the untouched horizon gives "DataStop":0 for another.
QByteArray DobreWejscie()
{
    TDaneWejsciowe d;
    DodajRelacjeERP(d, 1, 2);
    return TekstJSONERP(d);
}

const QByteArray kDobre = DobreWejscie();

// The cases range from broken syntax to well-formed text with bad content. In the reference cycle
// the list Relacje refers to id 1, which is the root that contains it. The deep text guards
// against recursion that would use up the stack.
INSTANTIATE_TEST_SUITE_P(
    Teksty, ZleWejscie,
    testing::Values(
        TZleWejscie{"not JSON", QByteArray("<xml/>")}, TZleWejscie{"truncated", kDobre.left(kDobre.size() / 2)},
        TZleWejscie{"100000 levels deep", QByteArray(100000, '{')},
        TZleWejscie{"a 30-digit Currency",
                    Zepsute(kDobre, "\"Procent\":100", "\"Procent\":123456789012345678901234567890")},
        TZleWejscie{"a reference cycle",
                    QByteArray("{\"type\":\"uStrukturaAPS.TDaneWejsciowe\",\"id\":1,\"fields\":{\"Relacje\":"
                               "{\"type\":\"JSONSerializer.TWTObjectList\",\"ref\":1}}}")},
        TZleWejscie{"bytes Windows-1250 leaves undefined", Zepsute(kDobre, "\"DataStop\":0", "\"DataStop\":\x81\x98")},
        TZleWejscie{"another root", TekstJSONERP(TKryteriaOcen())}));

// --- Dumps ---

TEST_F(ImportJSON, ADumpThatCannotBeWrittenEndsNothing)
{
    // A plain file with the folder's name makes it impossible to create the dump inside it.
    QFile zawada(QStringLiteral("_Raporty"));
    ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    zawada.close();
    // Logging is switched on because the failed dump is reported only in the log, not in a dialog;
    // it is switched off again at the end.
    O_S->Log_Rejestracja = true;

    EXPECT_TRUE(ReadApsInputJson(TekstJSONERP(MaleWejscie())));

    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);
    EXPECT_TRUE(dialogi_->Texts().isEmpty());
    EXPECT_TRUE(O_S->Log.filter(QStringLiteral("nie zapisano zrzutu danych wejściowych")).size() > 0);
    O_S->Log_Rejestracja = false;
}

} // namespace
