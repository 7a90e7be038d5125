// Tables as ";"-separated text: what the writer writes reads back the same,
// and a malformed text leaves the table empty with a message that says what
// and where.
#include <gtest/gtest.h>

#include <QDate>
#include <QElapsedTimer>

#include "platform/csvtabeli.h"
#include "platform/tabelapamieci.h"

namespace {

// Gives the writer and the reader the same three columns, an integer, a text and a date, so that
// their results can be compared field by field.
TTabelaPamieci TabelaZamowienCsv()
{
    return TTabelaPamieci({PoleCalkowite(QStringLiteral("OrderID")), PoleTekstowe(QStringLiteral("Name"), 100),
                           PoleDaty(QStringLiteral("DueDate"))});
}

TEST(CsvTabeli, WriterQuotesWhatNeedsItAndReadsBack)
{
    TTabelaPamieci t = TabelaZamowienCsv();
    // One name for each reason to quote (separator, quote, line break), one with Polish letters,
    // and an empty one that leaves the field unset.
    const QStringList nazwy = {QStringLiteral("plain"), QStringLiteral("a;b"), QStringLiteral("say \"hi\""),
                               QStringLiteral("two\r\nlines"), QStringLiteral("zażółć"), QString()};
    for (int i = 0; i < nazwy.size(); ++i) {
        const int r = t.Dopisz();
        t.UstawLiczbe(r, QStringLiteral("OrderID"), i + 1);
        if (!nazwy[i].isEmpty())
            t.UstawTekst(r, QStringLiteral("Name"), nazwy[i]);
        // The six records fall in January to June, and each of these months has a 28th.
        t.UstawDate(r, QStringLiteral("DueDate"), QDate(2026, 1 + i, 28));
    }
    // A record with no values set is written as ";;", three empty fields. Unlike a blank line, it
    // must come back as a record.
    const int pusty = t.Dopisz();
    const QByteArray csv = CsvZTabeli(t);
    EXPECT_TRUE(csv.startsWith("OrderID;Name;DueDate\r\n1;plain;2026-01-28\r\n2;\"a;b\";2026-02-28\r\n"
                               "3;\"say \"\"hi\"\"\";2026-03-28\r\n"));
    // The line break in front makes sure that ";;" is a whole line and not the end of a longer
    // one.
    EXPECT_TRUE(csv.endsWith("\r\n;;\r\n"));
    TTabelaPamieci wczytana = TabelaZamowienCsv();
    QString blad;
    ASSERT_TRUE(TabelaZCsv(csv, wczytana, blad)) << blad.toStdString();
    ASSERT_EQ(wczytana.LiczbaRekordow(), t.LiczbaRekordow());
    for (int r = 0; r < t.LiczbaRekordow(); ++r)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(wczytana.TekstWartosci(r, p), t.TekstWartosci(r, p)) << r << " " << p;
    // An empty integer field reads back as null, not as zero.
    EXPECT_TRUE(wczytana.Null(pusty, QStringLiteral("OrderID")));
    EXPECT_EQ(wczytana.Data(0, QStringLiteral("DueDate")), QDate(2026, 1, 28));
}

TEST(CsvTabeli, ReaderMatchesColumnsByNameAndTakesLfAndBom)
{
    TTabelaPamieci t = TabelaZamowienCsv();
    QString blad;
    // The heading differs from the table in case and order and lacks Name; the blank line is
    // skipped and the spaces around 8 are ignored. The literal is split after the byte order mark
    // because the d of "duedate" would otherwise be read as another hex digit.
    ASSERT_TRUE(TabelaZCsv("\xEF\xBB\xBF" "duedate;ORDERID\n2026-05-01;7\n\n2026-05-02; 8 \n", t, blad))
        << blad.toStdString();
    ASSERT_EQ(t.LiczbaRekordow(), 2);
    EXPECT_EQ(t.Liczba(1, QStringLiteral("OrderID")), 8);
    EXPECT_EQ(t.Data(0, QStringLiteral("DueDate")), QDate(2026, 5, 1));
    EXPECT_TRUE(t.Null(0, QStringLiteral("Name")));
    // The table still holds two records here, so a text with a heading alone must clear them.
    ASSERT_TRUE(TabelaZCsv("OrderID;Name;DueDate\r\n", t, blad));
    EXPECT_TRUE(t.Pusta());
}

// Fragment is the part of the message that matters, not the whole of it.
struct TZlyCsv {
    const char* Opis;
    QByteArray Tekst;
    const char* Fragment;
};

TEST(CsvTabeli, MalformedTextLeavesTheTableEmptyAndSaysWhy)
{
    const TZlyCsv przypadki[] = {
        {"empty file", QByteArray(), "brak wiersza nagłówka"},
        {"blank first line", "\n1;a;2026-01-01\n", "brak wiersza nagłówka"},
        {"no heading, data first", "1;a;2026-01-01\n2;b;2026-01-02\n", "nieznana kolumna \"1\""},
        {"unknown column", "OrderID;Colour\n1;red\n", "nieznana kolumna \"Colour\""},
        {"repeated column", "OrderID;orderid\n1;2\n", "powtórzona"},
        {"missing field", "OrderID;Name;DueDate\n1;a;2026-01-01\n2;b\n", "wiersz 3: 2 pól zamiast 3"},
        {"extra field", "OrderID;Name\n1;a;x\n", "wiersz 2: 3 pól zamiast 2"},
        {"bad integer", "OrderID;Name\n1x;a\n", "wiersz 2, kolumna OrderID: \"1x\" nie jest liczbą"},
        {"bad date", "OrderID;DueDate\n1;28.01.2026\n", "wiersz 2, kolumna DueDate: \"28.01.2026\" nie jest datą"},
        {"impossible date", "OrderID;DueDate\n1;2026-02-30\n", "nie jest datą"},
        {"unterminated quote", "OrderID;Name\n1;a\n2;\"open\n3;c\n", "wiersz 3: niezamknięty cudzysłów"},
        {"text after a closing quote", "OrderID;Name\n1;\"a\"b\n", "wiersz 2: tekst po cudzysłowie"},
        {"NUL byte", QByteArray("OrderID;Name\n1;a\0b\n", 18), "bajt NUL"},
        {"not UTF-8", "OrderID;Name\n1;\xB3\xF3\xBF\n", "nie jest tekstem UTF-8"},
    };
    for (const TZlyCsv& p : przypadki) {
        TTabelaPamieci t = TabelaZamowienCsv();
        // The record added beforehand shows that a failed read empties the table and does not
        // merely leave it as it was.
        t.Dopisz();
        QString blad;
        EXPECT_FALSE(TabelaZCsv(p.Tekst, t, blad)) << p.Opis;
        EXPECT_TRUE(t.Pusta()) << p.Opis;
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.Fragment))) << p.Opis << ": " << blad.toStdString();
    }
}

TEST(CsvTabeli, HundredThousandLinesReadWithoutHanging)
{
    QByteArray csv = "OrderID;Name;DueDate\n";
    for (int i = 0; i < 100000; ++i)
        csv += QByteArray::number(i) + ";n" + QByteArray::number(i) + ";2026-03-01\n";
    TTabelaPamieci t = TabelaZamowienCsv();
    QString blad;
    QElapsedTimer zegar;
    // Started after the text is built, so that the time covers the reading alone.
    zegar.start();
    ASSERT_TRUE(TabelaZCsv(csv, t, blad));
    EXPECT_EQ(t.LiczbaRekordow(), 100000);
    // Seconds at most, even under the sanitizers on a loaded machine.
    EXPECT_LT(zegar.elapsed(), 15000);
    // The same length with one bad line at the end fails as a whole.
    csv += "x;y;z\n";
    EXPECT_FALSE(TabelaZCsv(csv, t, blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("wiersz 100002"))) << blad.toStdString();
    EXPECT_TRUE(t.Pusta());
}

} // namespace
