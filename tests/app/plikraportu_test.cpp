/*
 * Checks how a report's lines become a text file: its folder, its name, its bytes and the error
 * when it cannot be written. ZapiszRaport is given the time, so file names are exact;
 * ZapiszTStringsDoPliku takes none, so its name is matched by a pattern. Both return the path,
 * through which the tests look at the result, mostly as raw bytes. Output goes under the fixture's
 * folder, and two tests list folders afterwards to find stray files.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/plikraportu.h"
#include "model/tprogramprodukcji.h"
#include "platform/einouterror.h"
#include "platform/programpaths.h"
#include "support/filesizelimit.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Reads without text translation, so CR LF pairs stay visible to the comparisons. A file that
// cannot be opened gives an empty array, which matches none of the contents expected here.
QByteArray Tresc(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

class PlikRaportu : public CentralObjectTest {
protected:
    QString Raporty() const { return FolderPath(QStringLiteral("Dokumenty/ZoRV/Raporty")); }
    // Every file under the test's folder, as paths relative to it.
    QStringList Pliki() const
    {
        QStringList pliki;
        // Hidden files are included, so a name with a leading dot would be listed too.
        QDirIterator it(folder_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            pliki << QDir(folder_.path()).relativeFilePath(it.next());
        return pliki;
    }

    // Month, hour, minute and second have one digit, so dropped zeros show: 2024-01-11 09:05:03
    // gives 2024111 and 953.
    const TDateTime moment = EncodeDateTime(2024, 1, 11, 9, 5, 3, 0);
};

TEST_F(PlikRaportu, LandsInTheReportsFolderInWindows1250WithCrLfAndTellsWhere)
{
    O_S->Komentarz_krotki = QStringLiteral("Zeszyt");
    const QString sciezka = O_S->ZapiszTStringsDoPliku({QStringLiteral("Zażółć"), QString(), QStringLiteral("b")});

    const QFileInfo plik(sciezka);
    EXPECT_TRUE(plik.isAbsolute());
    EXPECT_EQ(plik.absolutePath(), QFileInfo(Raporty()).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Zeszyt_\\d{5,8}_\\d{3,6}\\.txt$")).match(plik.fileName()).hasMatch())
        << plik.fileName().toStdString();
    // One byte per Polish letter: ż is bf, ó is f3, ł is b3 and ć is e6. The empty string becomes
    // a bare CR LF, and the last line is terminated too.
    EXPECT_EQ(Tresc(sciezka), QByteArray("Za\xbf\xf3\xb3\xe6\r\n\r\nb\r\n"));
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("Raport został zapisany w pliku: ") + sciezka});
}

TEST_F(PlikRaportu, TheNameIsTheCommentAndTheMomentWithoutLeadingZeros)
{
    EXPECT_EQ(NazwaPlikuRaportu(QStringLiteral("k"), moment), QStringLiteral("k_2024111_953.txt"));
    EXPECT_EQ(NazwaPlikuRaportu(QString(), EncodeDateTime(2024, 12, 31, 23, 59, 58, 0)),
              QStringLiteral("_20241231_235958.txt"));
}

TEST_F(PlikRaportu, ACommentThatNamesAPathStaysInsideTheReportsFolder)
{
    for (const char* komentarz : {"../../ucieczka", "a/b", "..", "c:\\d", "/etc/passwd", ".ukryty"}) {
        const QString sciezka = ZapiszRaport({QStringLiteral("x")}, QString::fromUtf8(komentarz), moment);
        const QFileInfo plik(sciezka);
        EXPECT_EQ(plik.absolutePath(), QFileInfo(Raporty()).absoluteFilePath()) << komentarz;
        EXPECT_FALSE(plik.fileName().startsWith(QLatin1Char('.'))) << komentarz;
        EXPECT_EQ(Tresc(sciezka), QByteArray("x\r\n")) << komentarz;
    }
    // A comment used as a path would show here: ../../ucieczka from Dokumenty/ZoRV/Raporty lands
    // in Dokumenty, outside the prefix but inside the listed tree.
    for (const QString& p : Pliki())
        EXPECT_TRUE(p.startsWith(QStringLiteral("Dokumenty/ZoRV/Raporty/"))) << p.toStdString();
}

TEST_F(PlikRaportu, NoReportOverwritesAnEarlierOne)
{
    // The same second twice, and two days whose stamps read alike.
    const QString a = ZapiszRaport({QStringLiteral("pierwszy")}, QStringLiteral("k"), moment);
    const QString b = ZapiszRaport({QStringLiteral("drugi")}, QStringLiteral("k"), moment);
    // 1 November gives 2024, 11, 1 and 11 January gives 2024, 1, 11: both read 2024111, so the
    // suffix goes on to _3.
    const QString c =
        ZapiszRaport({QStringLiteral("trzeci")}, QStringLiteral("k"), EncodeDateTime(2024, 11, 1, 9, 5, 3, 0));

    EXPECT_EQ(QFileInfo(a).fileName(), QStringLiteral("k_2024111_953.txt"));
    EXPECT_EQ(QFileInfo(b).fileName(), QStringLiteral("k_2024111_953_2.txt"));
    EXPECT_EQ(QFileInfo(c).fileName(), QStringLiteral("k_2024111_953_3.txt"));
    EXPECT_EQ(Tresc(a), QByteArray("pierwszy\r\n"));
    EXPECT_EQ(Tresc(b), QByteArray("drugi\r\n"));
    EXPECT_EQ(Tresc(c), QByteArray("trzeci\r\n"));
}

TEST_F(PlikRaportu, WithoutAReportsFolderTheCurrentFolderTakesTheReport)
{
    // A file where the Documents folder should be: no folder can be made.
    QFile(FolderPath(QStringLiteral("plik"))).open(QIODevice::WriteOnly);
    SetDocumentsFolder(FolderPath(QStringLiteral("plik")));
    QDir().mkpath(FolderPath(QStringLiteral("biezacy")));
    const QString poprzedni = QDir::currentPath();
    QDir::setCurrent(FolderPath(QStringLiteral("biezacy")));

    const QString sciezka = ZapiszRaport({QStringLiteral("x")}, QStringLiteral("k"), moment);
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(poprzedni);

    EXPECT_EQ(QFileInfo(sciezka).absolutePath(), QFileInfo(FolderPath(QStringLiteral("biezacy"))).absoluteFilePath());
}

TEST_F(PlikRaportu, AReportThatCannotBeWrittenRaisesAndLeavesNoFile)
{
    QStringList linie;
    // At 18 bytes or more a line with its CR LF, the report needs at least 36000 bytes, far over
    // the limit of 1024.
    for (int i = 0; i < 2000; ++i)
        linie << QStringLiteral("wiersz raportu %1").arg(i);
    QDir().mkpath(Raporty());
    {
        FileSizeLimit limit(1024);
        EXPECT_THROW(ZapiszRaport(linie, QStringLiteral("k"), moment), EInOutError);
    }
    EXPECT_TRUE(QDir(Raporty()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PlikRaportu, AFolderIsMadeOneLevelDeepOrRaises)
{
    TO_S::UtworzKatalogJesliNieMa(folder_.path(), QStringLiteral("nowy"));
    EXPECT_TRUE(QFileInfo(FolderPath(QStringLiteral("nowy"))).isDir());
    EXPECT_NO_THROW(TO_S::UtworzKatalogJesliNieMa(folder_.path(), QStringLiteral("nowy")));
    // The parent brak does not exist, and it is not made on the way.
    EXPECT_THROW(TO_S::UtworzKatalogJesliNieMa(FolderPath(QStringLiteral("brak")), QStringLiteral("nowy")),
                 EInOutError);
}

TEST(BiezacyDataCzasToString, IsTheMomentAndACounter)
{
    const QString a = TO_S::BiezacyDataCzasToString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{5,8}_\\d{3,6}_\\d+$")).match(a).hasMatch()) << a.toStdString();
}

} // namespace
