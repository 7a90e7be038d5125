/*
 * Checks the text side of a test run: which tests a list selects, what the command line switches
 * say, how the result folder is named, and how the exit code and single fields are read back from
 * semicolon-separated report lines. The expected values are literal strings and numbers, so the
 * cases need no model and no files. The one timestamp is fixed, which keeps the folder name
 * repeatable.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "selftest/listatestow.h"

namespace {

TEST(ListaTestow, TheListTextSelectsTestsAscendingEachOnce)
{
    // The numbers run from 1 to 11 and ranges are clipped to them: "-3" starts at 1, and " 9 - 20
    // " ends at 11. A blank text selects everything, but an unusable one such as "abc", "3-1" or
    // "1-" selects nothing.
    const QList<int> wszystkie{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const struct {
        const char* lista;
        QList<int> numery;
    } przypadki[] = {
        {"", wszystkie},
        {"  ", wszystkie},
        {"all", wszystkie},
        {"WSZYSTKO", wszystkie},
        {"4,1-2,2", {1, 2, 4}},
        {"-3", {1, 2, 3}},
        {" 9 - 20 ", {9, 10, 11}},
        {"11,1", {1, 11}},
        {"0,12", {}},
        {"abc", {}},
        {"3-1", {}},
        {"1-", {}},
        {"2-x", {}},
        {",,5,", {5}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ParseTestList(QString::fromUtf8(p.lista)), p.numery) << p.lista;
}

TEST(ListaTestow, SwitchesAreFoundInAnyCaseAndTheLastListWins)
{
    // A switch must match as a whole, so "/testyx" and "/zamknij=1" count for nothing. The list
    // value keeps its case, and "/testy=" with no value still turns the tests on.
    const struct {
        QStringList argumenty;
        bool testy;
        const char* lista;
        bool zamknij;
    } przypadki[] = {
        {{"model.zorv"}, false, "", false},
        {{"model.zorv", "/TESTY"}, true, "", false},
        {{"/Testy=1-4,Abc", "model.zorv"}, true, "1-4,Abc", false},
        {{"/testy=1", "/testy=All"}, true, "All", false},
        {{"/ZAMKNIJ", "model.zorv", "/testy="}, true, "", true},
        {{"/zamknij"}, false, "", true},
        {{"/testyx", "/testy-1", "/zamknij=1"}, false, "", false},
    };
    for (const auto& p : przypadki) {
        const TPrzelacznikiTestow s = ReadTestSwitches(p.argumenty);
        EXPECT_EQ(s.Testy, p.testy) << p.argumenty.join(' ').toStdString();
        EXPECT_EQ(s.Lista, QString::fromUtf8(p.lista)) << p.argumenty.join(' ').toStdString();
        EXPECT_EQ(s.Zamknij, p.zamknij) << p.argumenty.join(' ').toStdString();
    }
}

TEST(ListaTestow, TheFolderPartKeepsOnlySafeCharacters)
{
    // Folder and last extension go first, then one '_' replaces each other character: "x-Y_9 é€"
    // has three of them and ends in "___". The result is cut at 40 characters.
    const struct {
        QString nazwa;
        QString czesc;
    } przypadki[] = {
        {QStringLiteral("/dane/Zakład nr 1.zorv"), QStringLiteral("Zak_ad_nr_1")},
        {QStringLiteral(""), QStringLiteral("bez_nazwy")},
        {QStringLiteral("/dane/.zorv"), QStringLiteral("bez_nazwy")},
        {QStringLiteral("a.b.mro"), QStringLiteral("a_b")},
        {QStringLiteral("x-Y_9 é€.mro"), QStringLiteral("x-Y_9___")},
        {QString(45, QLatin1Char('k')) + QStringLiteral(".zorv"), QString(40, QLatin1Char('k'))},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TestFolderPart(p.nazwa), p.czesc) << p.nazwa.toStdString();
    const QDateTime czas(QDate(2026, 3, 7), QTime(8, 5, 9));
    EXPECT_EQ(TestResultFolder(QStringLiteral("/home/u/Dokumenty"), czas, QStringLiteral("/m/fabryka.mro")),
              QStringLiteral("/home/u/Dokumenty/ZoRV/Raporty/testy_20260307_080509_fabryka/"));
}

TEST(ListaTestow, TheExitCodeIsTheSummarysFailureCount)
{
    // A missing or unreadable bledy field gives 1, so a run without a proper summary cannot pass
    // for a success.
    const struct {
        const char* podsumowanie;
        int kod;
    } przypadki[] = {
        {"PODSUMOWANIE;testow=11;ok=9;uwagi=0;bledy=2", 2},
        {"PODSUMOWANIE;testow=0;ok=0;uwagi=0;bledy=0", 0},
        {"PODSUMOWANIE;testow=3;bledy=x;ok=3", 1},
        {"PODSUMOWANIE;testow=3;ok=3", 1},
        {"nie mozna utworzyc katalogu /x/", 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KodWyjscia(QString::fromUtf8(p.podsumowanie)), p.kod) << p.podsumowanie;
}

TEST(ListaTestow, AFieldEndsAtTheNextSemicolonAndALineIsFoundByItsPrefix)
{
    const QString linia = QStringLiteral("ZAPIS;model;ok=1;obiekty=12;bledy=0");
    EXPECT_EQ(PoleRaportu(linia, QStringLiteral("obiekty")), "12");
    EXPECT_EQ(PoleRaportu(linia, QStringLiteral("bledy")), "0");
    EXPECT_EQ(PoleRaportu(linia, QStringLiteral("poza")), "");
    // Two lines start with KONIEC; and the first is returned, without its line ending.
    const QString raport = QStringLiteral("A;1\r\nKONIEC;C=0;Z=1\nKONIEC;C=5\r");
    EXPECT_EQ(LiniaZPrefiksem(raport, QStringLiteral("KONIEC;")), "KONIEC;C=0;Z=1");
    EXPECT_EQ(LiniaZPrefiksem(raport, QStringLiteral("B;")), "");
}

} // namespace
