/*
 * Feeds short fixed texts to the functions that judge reports, writer lines, JSON, dictionaries
 * and pairs of texts, and compares the verdicts, counts and descriptions they return. No model,
 * file or program state is involved, so the tests can run in any order. Most inputs are broken or
 * incomplete on purpose: a missing or unreadable value must not pass for a good one.
 */
#include <gtest/gtest.h>

#include "selftest/werdykty.h"

namespace {

TEST(Werdykty, TheGuardVerdictReadsTheEndLine)
{
    // C decides on BLAD and Z only on UWAGA. A count that is missing or not a number reads as -1,
    // which is not zero: "Z=abc" gives a warning, and a report without its KONIEC line, or an
    // empty one, gives BLAD.
    const struct {
        const char* raport;
        const char* werdykt;
        const char* opis;
    } przypadki[] = {
        {"T;x\r\nKONIEC;C=0;Z=0\r\n", "OK", "C=0, Z=0"},
        {"KONIEC;C=0;Z=3", "UWAGA", "C=0, Z=3"},
        {"KONIEC;C=2;Z=0", "BLAD", "C=2, Z=0"},
        {"KONIEC;C=0;Z=abc", "UWAGA", "C=0, Z=-1"},
        {"KONIEC;Z=0", "BLAD", "C=-1, Z=0"},
        {"T;x\r\nE;y;3\r\n", "BLAD", "C=-1, Z=-1"},
        {"", "BLAD", "C=-1, Z=-1"},
    };
    for (const auto& p : przypadki) {
        const TWerdykt w = GuardVerdict(QString::fromUtf8(p.raport));
        EXPECT_EQ(w.Werdykt, p.werdykt) << p.raport;
        EXPECT_EQ(w.Opis, p.opis) << p.raport;
    }
}

TEST(Werdykty, AWriterLinePassesOnlyWithEveryCountAtZero)
{
    // To pass, ok must be 1 and poza, podwojne, bledy and bez_obslugi must all be present and 0.
    // The number of objects is no error count, so obiekty=40 passes.
    const struct {
        const char* linia;
        const char* werdykt;
    } przypadki[] = {
        {"ZAPIS;model;ok=1;obiekty=40;poza=0;podwojne=0;bledy=0;bez_obslugi=0", "OK"},
        {"ZAPIS;model;ok=0;obiekty=40;poza=0;podwojne=0;bledy=0;bez_obslugi=0", "BLAD"},
        {"ZAPIS;model;ok=1;obiekty=40;poza=1;podwojne=0;bledy=0;bez_obslugi=0", "BLAD"},
        {"ZAPIS;model;ok=1;obiekty=40;poza=0;podwojne=0;bledy=0", "BLAD"},
        {"ZAPIS;model;ok=1;poza=0;podwojne=2;bledy=0;bez_obslugi=0", "BLAD"},
        {"ZAPIS;model;ok=1;poza=0;podwojne=0;bledy=0;bez_obslugi=7", "BLAD"},
        {"", "BLAD"},
    };
    for (const auto& p : przypadki) {
        const TWerdykt w = WriterVerdict(QString::fromUtf8(p.linia));
        EXPECT_EQ(w.Werdykt, p.werdykt) << p.linia;
        // The description is the line itself, unchanged, for bad and empty lines too.
        EXPECT_EQ(w.Opis, p.linia);
    }
}

TEST(Werdykty, ReportLinesLeftOutOfAnAnonymisedReportAreIgnored)
{
    // The worst word among the lines wins, BLAD before UWAGA before OK. A line marked as left out
    // does not count, even if it ends with BLAD.
    const struct {
        const char* raport;
        const char* werdykt;
    } przypadki[] = {
        {"model.json; OK\r\nslad.txt; OK", "OK"},
        {"model.json; OK\r\nzrzut.png; UWAGA; jednolity", "UWAGA"},
        {"model.json; BLAD; zapis\r\nzrzut.png; UWAGA", "BLAD"},
        {"zrzut.png; pominiety (zanonimizowany) BLAD\r\nmodel.json; OK", "OK"},
        {"a; pominiety (zanonimizowany) UWAGA\r\nb; UWAGA", "UWAGA"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ReportLinesVerdict(QString::fromUtf8(p.raport)), p.werdykt) << p.raport;
}

TEST(Werdykty, JsonSyntaxTakesExactlyOneValue)
{
    EXPECT_TRUE(JsonSyntaxOk("{\"a\": [1, 2.5, \"x\", null]}"));
    EXPECT_TRUE(JsonSyntaxOk("[]"));
    // In turn: no value, an unclosed object, a missing member value, a trailing comma, two values
    // in a row and a cut-off literal.
    for (const char* zly : {"", "{", "{\"a\":}", "[1,]", "{} {}", "nul"})
        EXPECT_FALSE(JsonSyntaxOk(zly)) << zly;
}

TEST(Werdykty, GuardCountsAreReadFromTheirLines)
{
    const QString raport = QStringLiteral(
        "I;statystyka;obiektow w modelu:   412 (z listami)\r\n"
        "E;TKalendarz.ListaOkresowPozytywnych_Wydajnosci;7\r\n"
        "E;TKalendarz.ListaOkresowPozytywnych_WydajnosciX;100\r\n"
        "E;TKalendarz.ListaOkresowPozytywnych_Wydajnosci;5\r\n"
        "E;TKalendarz.ListaOkresowPozytywnych_Wydajnosci;n/a\r\n"
        "E;TKalendarz.ListaInna;9\r\n");
    // The number stands between padding spaces and a remark in brackets; both must be skipped.
    EXPECT_EQ(GuardObjectCount(raport), 412);
    // Only the exact list name counts: 7 + 5 = 12. The longer name with 100, the unreadable "n/a"
    // and the other list's 9 add nothing.
    EXPECT_EQ(EfficiencyListSum(raport), 12);
    // A report without the object line gives -1, so it differs from a model with 0 objects. The
    // efficiency sum has no such mark: an empty report gives 0.
    EXPECT_EQ(GuardObjectCount(QStringLiteral("KONIEC;C=0;Z=0")), -1);
    EXPECT_EQ(EfficiencyListSum(QString()), 0);
}

TEST(Werdykty, AClearTextLeaksWhereItStandsMoreOftenThanAsAClassName)
{
    const QString json = QStringLiteral(
        R"({"$klasa":"Tokarka","Nazwa":"P1","Kod":"Tokarka","Opis":"Frez","Id":"Frez",)"
        R"("x":{"$klasa":"Wiertarka"},"ab":"ab","Kod2":"Zlecenie A","n":"Prasa")"
        R"(,"m":"Prasa","k":"Szlif"})");
    // Each entry is the replacement, a tab and the clear text; only the clear text is searched
    // for. An entry without a tab must be passed over.
    const QStringList slownik{
        QStringLiteral("P1\tTokarka"),          // once as a class, once as a value: leaked
        QStringLiteral("P2\tFrez"),             // twice: leaked
        QStringLiteral("P3\tWiertarka"),        // only as a class: no leak
        QStringLiteral("P4\tab"),               // too short
        QStringLiteral("P5\tZlecenie A"),       // leaked
        QStringLiteral("P6\tPrasa"),            // leaked, but past the three examples
        QStringLiteral("P7 bez tabulatora"),
        QStringLiteral("P8\tz \"cudzyslowem\""),
        QStringLiteral("P9\tz\\ukosnikiem"),
        QStringLiteral("P10\tBrak w pliku"),
    };
    const TWyciek w = LeakSearch(json, slownik);
    // Tokarka, Frez, Zlecenie A and Prasa. The count goes on after the examples are full.
    EXPECT_EQ(w.Liczba, 4);
    // Each example is quoted and has a space before it, so the text starts with a space.
    EXPECT_EQ(w.Przyklady, QStringLiteral(R"( "Tokarka" "Frez" "Zlecenie A")"));
    // Both clear texts stand in the JSON as values, but two characters are too short to count as a
    // leak.
    EXPECT_EQ(LeakSearch(json, {QStringLiteral("a\tab"), QStringLiteral("b\tP1")}).Liczba, 0);
}

TEST(Werdykty, TheFirstDifferencePadsMissingLinesAndCutsLongOnes)
{
    // CR LF and LF count as the same line end, and one at the end of the text adds no line.
    EXPECT_EQ(FirstDifference(QStringLiteral("a\r\nb\r\n"), QStringLiteral("a\nb")), QString());
    EXPECT_EQ(FirstDifference(QString(), QString()), QString());
    EXPECT_EQ(FirstDifference(QStringLiteral("a\r\nb\r\nc"), QStringLiteral("a\r\nB\r\nc")), "linia 2: [b] / [B]");
    EXPECT_EQ(FirstDifference(QStringLiteral("a\r\n"), QStringLiteral("a\r\nb\r\n")), "linia 2: [(brak)] / [b]");
    // The "%1" must come through as it is: text from the compared lines may not be taken for a
    // placeholder when the message is built.
    EXPECT_EQ(FirstDifference(QStringLiteral("a\r\nx%1"), QStringLiteral("a")), "linia 2: [x%1] / [(brak)]");
    // Of the 200 characters, the message keeps the first 160.
    const QString dluga = QString(200, QLatin1Char('d'));
    EXPECT_EQ(FirstDifference(dluga, QString()),
              QStringLiteral("linia 1: [") + QString(160, QLatin1Char('d')) + QStringLiteral("] / [(brak)]"));
}

} // namespace
