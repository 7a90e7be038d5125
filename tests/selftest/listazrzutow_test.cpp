/*
 * Checks how a text list of screenshots becomes settings and entries, first from strings, then
 * from files written to a temporary folder. Directives starting with '!' set the model and the
 * picture size, other lines are split at '|' into an entry's fields, and a separate filter picks
 * entries by parts of their file names. The file reader adds what the parser cannot tell: a reason
 * when the file cannot be read or holds no entries.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "selftest/listazrzutow.h"

namespace {

TEST(ListaZrzutow, DirectivesCommentsAndEntriesAreReadAsAPlannerWritesThem)
{
    // The input mixes both line endings, blanks around fields and a ninth field that is dropped.
    // Unknown directives, and those without '=', are passed over without disturbing the entries
    // after them.
    const TListaZrzutow lista = ParseScreenshotList(QString::fromUtf8(
        "# pictures of the manual\r\n"
        "  !MODEL = demo_B  \r\n"
        "!Rozmiar=1024X700\n"
        "\n"
        "  okno2.png | 1 | forma:2 | TabSheet1, TabSheet2 | model@demo | s.12 | stary.png | naturalny | nadmiar\n"
        " | 1 | forma:3\n"
        "!nieznana=5\n"
        "!bez rownosci\n"
        "menu.png|r\n"));
    EXPECT_EQ(lista.Model, "demo_B");
    EXPECT_EQ(lista.Szer, 1024);
    EXPECT_EQ(lista.Wys, 700);
    // The line " | 1 | forma:3" has no file name and so makes no entry.
    ASSERT_EQ(lista.Pozycje.size(), 2);
    const TPozycja& p = lista.Pozycje[0];
    EXPECT_EQ(p.Plik, "okno2.png");
    EXPECT_EQ(p.Etap, "1");
    EXPECT_EQ(p.Otworz, "forma:2");
    EXPECT_EQ(p.Zakladki, "TabSheet1, TabSheet2");
    EXPECT_EQ(p.Warunek, "model@demo");
    EXPECT_EQ(p.Strony, "s.12");
    EXPECT_EQ(p.Stary, "stary.png");
    EXPECT_EQ(p.Rozmiar, "naturalny");
    // Lines are counted from 1 with comments, directives and blank lines included, so the number
    // matches what an editor shows: four such lines come before this entry.
    EXPECT_EQ(p.Linia, 5);
    // Missing fields are empty, the stage upper-cased.
    EXPECT_EQ(lista.Pozycje[1].Plik, "menu.png");
    EXPECT_EQ(lista.Pozycje[1].Etap, "R");
    EXPECT_TRUE(lista.Pozycje[1].Otworz.isEmpty());
    EXPECT_TRUE(lista.Pozycje[1].Rozmiar.isEmpty());
    EXPECT_EQ(lista.Pozycje[1].Linia, 9);
}

TEST(ListaZrzutow, ASizeDirectiveKeepsEachPartThatIsNotANumber)
{
    // The defaults are 1280 and 800, and each part falls back on its own: "abcx600" keeps the
    // width 1280 but takes the height 600.
    const struct {
        const char* tekst;
        int szer;
        int wys;
    } przypadki[] = {
        {"!rozmiar=800x600", 800, 600},   {"!rozmiar=abcx600", 1280, 600}, {"!rozmiar=800xabc", 800, 800},
        {"!rozmiar= 640 X 480 ", 640, 480}, {"!rozmiar=", 1280, 800},       {"!rozmiar=x", 1280, 800},
    };
    for (const auto& p : przypadki) {
        const TListaZrzutow lista = ParseScreenshotList(QString::fromUtf8(p.tekst) + QStringLiteral("\na.png|1"));
        EXPECT_EQ(lista.Szer, p.szer) << p.tekst;
        EXPECT_EQ(lista.Wys, p.wys) << p.tekst;
    }
}

TEST(ListaZrzutow, TheFileReaderGivesTheReasonOfAListItCannotUse)
{
    QTemporaryDir dir;
    const QString komentarze = dir.filePath(QStringLiteral("zrzuty.txt"));
    QFile f(komentarze);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The byte order mark must be stripped before parsing. Left in place, the first line would no
    // longer start with '#' and would count as an entry.
    f.write("\xEF\xBB\xBF# only comments\r\n!model=x\r\n | 1 | forma:2\r\n");
    f.close();
    TListaZrzutow lista;
    QString blad;
    EXPECT_FALSE(ReadScreenshotList(komentarze, lista, blad));
    EXPECT_EQ(blad, "lista bez pozycji");

    EXPECT_FALSE(ReadScreenshotList(dir.filePath(QStringLiteral("brak.txt")), lista, blad));
    EXPECT_TRUE(blad.startsWith("nie mozna odczytac listy: ")) << blad.toStdString();
    // A text longer than the fixed prefix shows that a reason follows it; the wording itself is
    // left open because it depends on the system.
    EXPECT_GT(blad.size(), QStringLiteral("nie mozna odczytac listy: ").size());

    // Opening with WriteOnly truncates the file, so the comments written earlier are gone.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" "\xC5\xBC" "ol.png|2\r\n");
    f.close();
    ASSERT_TRUE(ReadScreenshotList(komentarze, lista, blad));
    EXPECT_EQ(lista.Pozycje[0].Plik, QString::fromUtf8("\xC5\xBC" "ol.png"));
}

TEST(ListaZrzutow, MalformedListsGiveTheirEntriesOrAClearReason)
{
    // A width too big for int counts as no number and keeps 1280, while -5 is a number and is
    // taken as it is. A lone '\r' also ends a line, which makes two entries of the last text. The
    // first text needs its explicit length, since it begins with a zero byte.
    const struct {
        QByteArray tekst;
        int pozycji;
        int szer;
        int wys;
    } przypadki[] = {
        {QByteArray("\x00\x01\xFF\xFE", 4), 1, 1280, 800},
        {"|||||||||", 0, 1280, 800},
        {"!=\n!\n!rozmiar\n", 0, 1280, 800},
        {"!rozmiar=99999999999x-5\na|1", 1, 1280, -5},
        {"!rozmiar=1x2x3\na|1", 1, 1, 2},
        {"\xC3\x28.png|1|forma:2", 1, 1280, 800},
        {"a.png" + QByteArray(100000, '|'), 1, 1280, 800},
        {"\r\r\n\n a.png \r b.png", 2, 1280, 800},
    };
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("zrzuty.txt"));
    for (const auto& p : przypadki) {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.tekst);
        f.close();
        TListaZrzutow lista;
        QString blad;
        const bool ok = ReadScreenshotList(plik, lista, blad);
        EXPECT_EQ(ok, p.pozycji > 0) << p.tekst.left(40).toHex().toStdString();
        EXPECT_EQ(blad, ok ? QString() : QStringLiteral("lista bez pozycji"));
        EXPECT_EQ(lista.Pozycje.size(), p.pozycji) << p.tekst.left(40).toHex().toStdString();
        EXPECT_EQ(lista.Szer, p.szer);
        EXPECT_EQ(lista.Wys, p.wys);
    }
}

TEST(ListaZrzutow, TheFilterTakesEntriesByFragmentsInAnyCase)
{
    // Only commas separate fragments, so "okno ; x" stays one fragment and does not match
    // "okno2.png". Blank parts are dropped.
    const QStringList filtr = ParseScreenshotFilter(QStringLiteral(" okno ; x, MENU,, "));
    EXPECT_EQ(filtr, (QStringList{"okno ; x", "MENU"}));
    EXPECT_TRUE(FilterTakes(filtr, QStringLiteral("glowne_menu.png")));
    EXPECT_TRUE(FilterTakes(filtr, QStringLiteral("OKNO ; X.png")));
    EXPECT_FALSE(FilterTakes(filtr, QStringLiteral("okno2.png")));
    // A filter left without fragments takes every entry.
    EXPECT_TRUE(FilterTakes(ParseScreenshotFilter(QStringLiteral(" , ")), QStringLiteral("cokolwiek.png")));
}

} // namespace
