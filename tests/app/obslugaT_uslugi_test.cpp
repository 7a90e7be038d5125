/*
 * Checks the services of TO_S that feed windows and a database, along with text helpers and a
 * record sort that work without the central object. The save takes its work from the global table
 * KrokiZapisuDoADO(), which ZapisDoADOTest fills with recording steps and clears afterwards. Its
 * five steps run in a fixed order, and the first to fail ends the save with one message.
 */
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "app/stanformreport.h"
#include "model/tprogramprodukcji.h"
#include "platform/formatdatetime.h"
#include "platform/random.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

using UslugiOS = CentralObjectTest;

TEST_F(UslugiOS, AListingIsFramedAndAppendedAsOneUpdate)
{
    TStanMemo& memo = OtworzOkno<TStanFormReport>().Memo1;
    // Written before the handler is set, so it is not counted as a change; it also shows that the
    // listing is appended and does not replace earlier text.
    memo.Append(QStringLiteral("wcześniej"));
    int zmiany = 0;
    memo.SetOnChange([&] { ++zmiany; });

    TO_S::ZrzutDoMemo({QStringLiteral("a"), QStringLiteral("b")});

    EXPECT_EQ(memo.Lines(), QStringList({"wcześniej", "Raport:", "a", "b", "/Raport."}));
    EXPECT_EQ(zmiany, 1);
}

TEST_F(UslugiOS, TheStateReportNamesTimeZeroAndPreemption)
{
    O_S->SetCzasZero(EncodeDateTime(2024, 3, 4, 6, 0, 0, 0));
    O_S->ProgramProdukcji()->WywlaszczanieProcesow = true;

    // No window is opened beforehand: StanDoMemo has to open the report window itself.
    O_S->StanDoMemo();

    ASSERT_NE(Okno<TStanFormReport>(), nullptr);
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(),
              QStringList({"Raport:", "# OS", "CzasZero = " + DateTimeToStr(O_S->CzasZero()), "# Program Produkcji",
                           "ProgramProdukcji.WywlaszczanieProcesow = Tak", "/Raport."}));
}

// Serves parameterised and plain tests alike. A TEST_F on this class has no parameter, so it must
// hand Wypelnij a number itself and not call GetParam.
class ZapisDoADOTest : public CentralObjectTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kPolaczenie);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
    }
    void TearDown() override
    {
        // The order matters: the steps capture this, so they go while the fixture still exists,
        // and Qt expects the last QSqlDatabase handle to be dropped before removeDatabase.
        KrokiZapisuDoADO() = {};
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kPolaczenie);
        CentralObjectTest::TearDown();
    }

    // Fills every step; the step numbered `nieudany` (1-5) fails.
    void Wypelnij(int nieudany)
    {
        TKrokiZapisuDoADO& k = KrokiZapisuDoADO();
        int nr = 0;
        for (auto* krok : {&k.SystemProdukcyjnyDaneDoADO, &k.ProgramProdukcjiProcesyDoADO,
                           &k.ProgramProdukcjiZleceniaDoADO, &k.ProgramProdukcjiProcesyZDoADO,
                           &k.BazaKryteriowEksperciKryteriaDoADO}) {
            // Each step needs its own copy, because nr counts on and the lambda outlives the loop.
            const int ten = ++nr;
            *krok = [this, ten, nieudany](QSqlDatabase& baza) {
                EXPECT_TRUE(baza.driver()->hasFeature(QSqlDriver::Transactions));
                // Recorded before the result is returned, so a failing step is listed too. With
                // nieudany 3, steps 1 and 2 return true and step 3 false; 0 matches no step, so
                // all succeed.
                wykonane.push_back(ten);
                return ten != nieudany;
            };
        }
    }

    static inline const QString kPolaczenie = QStringLiteral("zapis_do_ado_test");
    QSqlDatabase db;
    std::vector<int> wykonane;
};

TEST_P(ZapisDoADOTest, StopsAtTheFailingStepWithItsMessage)
{
    static const QStringList komunikaty = {
        "ERR: SystemProdukcyjny.DaneDoADO", "ERR: ProgramProdukcji.ProcesyDoADO",
        "ERR: ProgramProdukcji.ZleceniaDoADO", "ERR: ProgramProdukcji.ProcesyZDoADO",
        "ERR: BazaKryteriow.EksperciKryteriaDoADO"};
    const int nieudany = GetParam();
    Wypelnij(nieudany);

    EXPECT_FALSE(TO_S::ZapisDoADO(db));

    // For step 3 this gives {1, 2, 3}: everything up to and including the failing step, nothing
    // after it.
    std::vector<int> oczekiwane(static_cast<std::size_t>(nieudany));
    std::iota(oczekiwane.begin(), oczekiwane.end(), 1);
    EXPECT_EQ(wykonane, oczekiwane);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{komunikaty[nieudany - 1]});
}

INSTANTIATE_TEST_SUITE_P(KazdyKrok, ZapisDoADOTest, testing::Range(1, 6));

TEST_F(ZapisDoADOTest, AllStepsDoneIsASuccessWithoutAMessage)
{
    Wypelnij(0);
    EXPECT_TRUE(TO_S::ZapisDoADO(db));
    EXPECT_EQ(wykonane, std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(ZapisDoADOTest, AStepNobodyFilledFails)
{
    Wypelnij(0);
    // An empty step fails with the same message as one that returned false. Steps 1 to 3 have run
    // by then, and step 5 is not reached.
    KrokiZapisuDoADO().ProgramProdukcjiProcesyZDoADO = nullptr;
    EXPECT_FALSE(TO_S::ZapisDoADO(db));
    EXPECT_EQ(wykonane, std::vector<int>({1, 2, 3}));
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"ERR: ProgramProdukcji.ProcesyZDoADO"});
}

TEST_F(UslugiOS, TheLedgerSettingsShowOnlyInAnOpenExternalDataWindow)
{
    // Without an open window the update must neither fail nor open one.
    O_S->BC_AktualizacjaFromularza();
    EXPECT_EQ(Okno<TStanForm_db>(), nullptr);

    TStanForm_db& okno = OtworzOkno<TStanForm_db>();
    O_S->BC_Owner = QStringLiteral("Firma");
    O_S->BC_IndeksOstatniegoBloku = 17;
    O_S->BC_RangeT1 = -5;
    O_S->BC_RangeT2 = 2147483647;
    O_S->BC_Range_vT1 = 0.3;
    O_S->BC_Range_vT2 = 1.25;
    O_S->BC_AktualizacjaFromularza();

    EXPECT_EQ(okno.Edit_BC_Owner.Text(), QStringLiteral("Firma"));
    EXPECT_EQ(okno.Label_BC_LiczbaBlokow.Text(), QStringLiteral("17"));
    EXPECT_EQ(okno.Label_BC_T1min.Text(), QStringLiteral("-5"));
    EXPECT_EQ(okno.Edit_BC_T1.Text(), QStringLiteral("-5"));
    EXPECT_EQ(okno.Label_BC_T2max.Text(), QStringLiteral("2147483647"));
    EXPECT_EQ(okno.Edit_BC_T2.Text(), QStringLiteral("2147483647"));
    EXPECT_EQ(okno.Edit_BC_vT1.Text(), QStringLiteral("0,3"));
    EXPECT_EQ(okno.Edit_BC_vT2.Text(), QStringLiteral("1,25"));
}

TEST(ReplaceLineBreaks, CrLfAndLfBecomeBlanksAndALoneCrStays)
{
    // CR LF counts as one break, so in a\r\r\nb the first CR stays and the pair gives one blank,
    // while \n\r\n\n holds three breaks and gives three.
    const std::pair<const char*, const char*> przypadki[] = {
        {"a\r\nb", "a b"}, {"a\nb", "a b"},       {"a\rb", "a\rb"},
        {"a\r\r\nb", "a\r b"}, {"\n\r\n\n", "   "}, {"", ""},
    };
    for (const auto& [wejscie, wynik] : przypadki)
        EXPECT_EQ(ReplaceLineBreaks(QString::fromLatin1(wejscie)), QString::fromLatin1(wynik)) << wejscie;
}

TEST(BoolToTrueFalse, IsTheEnglishWord)
{
    EXPECT_EQ(BoolToTrueFalse(true), QStringLiteral("true"));
    EXPECT_EQ(BoolToTrueFalse(false), QStringLiteral("false"));
}

// The order by the three keys, equal keys kept in place: insertion by
// neighbour exchanges, the way the sort is defined.
std::vector<TFiveIntRecord> Wzorzec(std::vector<TFiveIntRecord> r, std::size_t n)
{
    // Negation turns the ascending tuple comparison into a descending one; widening to int64_t
    // first keeps the smallest int32_t from overflowing.
    const auto przed = [](const TFiveIntRecord& a, const TFiveIntRecord& b) {
        return std::make_tuple(-int64_t(a[2]), a[3], -int64_t(a[4])) < std::make_tuple(-int64_t(b[2]), b[3], -int64_t(b[4]));
    };
    // Touches just the first n records. Exchanging only on strictly before keeps equal keys in
    // their input order.
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i; j > 0 && przed(r[j], r[j - 1]); --j)
            std::swap(r[j], r[j - 1]);
    return r;
}

TEST(SortFiveIntRecords, EqualsAStableSortByItsKeys)
{
    RandSeed = 7;
    std::vector<TFiveIntRecord> r(60);
    // The index in the first field makes each record distinct, so two records with equal keys that
    // changed places are noticed.
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = {int32_t(i), int32_t(i % 3), Random(3), Random(3), Random(2)};

    for (const int32_t last : {59, 20, 0, -1, 500}) {
        std::vector<TFiveIntRecord> wynik = r;
        EXPECT_TRUE(SortFiveIntRecords(wynik, last));
        // last is an inclusive index: 20 sorts 21 records, 0 one, -1 none, and 500 is cut to all
        // 60.
        const std::size_t n = last < 0 ? 0 : std::min<std::size_t>(r.size(), std::size_t(last) + 1);
        EXPECT_EQ(wynik, Wzorzec(r, n)) << last;
    }
}

TEST(SortFiveIntRecords, ThirdDescendingThenFourthAscendingThenFifthDescending)
{
    std::vector<TFiveIntRecord> r = {
        {1, 0, 5, 2, 0}, {2, 0, 5, 1, 0}, {3, 0, 7, 9, 0}, {4, 0, 5, 1, 4}, {5, 0, 5, 1, 0},
    };
    // Record 3 leads with 7 in the third field. Among the rest, record 1 is last for its 2 in the
    // fourth; the fifth puts 4 ahead, and 2 and 5 tie and keep their order.
    SortFiveIntRecords(r, 4);
    std::vector<int32_t> kolejnosc;
    for (const auto& x : r)
        kolejnosc.push_back(x[0]);
    EXPECT_EQ(kolejnosc, std::vector<int32_t>({3, 4, 2, 5, 1}));
}

} // namespace
