/*
 * Exercises a ZIP writer and reader on archives kept in a temporary folder: one archive comes from
 * the writer itself, the others are put together by hand so that a header can disagree with its
 * data. Each test opens the file by path and reads entries whole or through a stream. A refused
 * whole read arrives as an EArchiwumZip, which a helper turns into text for comparison, whereas a
 * stream keeps its failure for the caller to ask about afterwards.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "platform/archiwumzip.h"
#include "zipreczny.h"

namespace {

class ArchiwumZipTest : public ::testing::Test {
protected:
    // The file name is fixed, so a test that needs two such archives side by side has to name the
    // second one itself. The folder goes away with the fixture.
    QString Plik(const std::vector<TWpisReczny>& wpisy)
    {
        const QString plik = folder.filePath(QStringLiteral("a.zip"));
        EXPECT_TRUE(ZapiszBajty(plik, ZipReczny(wpisy)));
        return plik;
    }
    QTemporaryDir folder;
};

// An empty result means that the read succeeded. Exceptions of other types pass through and fail
// the test.
QString BladCzytania(const TZipOdczyt& zip, const QString& nazwa)
{
    try {
        zip.Czytaj(nazwa);
    } catch (const EArchiwumZip& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST_F(ArchiwumZipTest, AnArchiveBuiltInMemoryReadsBackInOrder)
{
    TZipZapis zapis;
    zapis.Dodaj(QStringLiteral("b/ż.xml"), QByteArray(5000, 'x'));
    zapis.Dodaj(QStringLiteral("a.txt"), "abc");
    const QString plik = folder.filePath(QStringLiteral("m.zip"));
    ASSERT_TRUE(ZapiszBajty(plik, zapis.ZamknijDoPamieci()));

    const TZipOdczyt zip(plik);
    const std::vector<TWpisZip> wpisy = zip.Wpisy();
    ASSERT_EQ(wpisy.size(), 2u);
    EXPECT_EQ(wpisy[0].Nazwa, QStringLiteral("b/ż.xml"));
    // Method 8 is deflate in the ZIP format.
    EXPECT_EQ(wpisy[0].Metoda, 8);
    EXPECT_EQ(zip.Czytaj(QStringLiteral("b/ż.xml")), QByteArray(5000, 'x'));
    EXPECT_EQ(zip.Czytaj(QStringLiteral("a.txt")), QByteArray("abc"));
    // 5000 + 3 bytes: each entry was read once, so the count of bytes read equals the sum of the
    // sizes.
    EXPECT_EQ(zip.Przeczytane(), 5003u);
    EXPECT_EQ(zip.SumaRozmiarow(), 5003u);
}

TEST_F(ArchiwumZipTest, DamagedEntriesAreRefusedWhenReadWholeOrAsAStream)
{
    const QByteArray tekst(3000, 'a');
    // The fourth value overrides the recorded size and the fifth the recorded CRC. The text has
    // 3000 bytes, so a size of 100 is too small, 4000 is too large, and 0xFFFFFFF0 is the
    // 4294967280 named in the message.
    const QString plik = Plik({{QStringLiteral("crc"), tekst, true, std::nullopt, 1234u},
                               {QStringLiteral("dluzszy"), tekst, true, 100u, std::nullopt},
                               {QStringLiteral("krotszy"), tekst, false, 4000u, std::nullopt},
                               {QStringLiteral("duzy"), tekst, true, 0xFFFFFFF0u, std::nullopt}});
    const TZipOdczyt zip(plik);
    EXPECT_EQ(BladCzytania(zip, QStringLiteral("crc")), QStringLiteral("crc: CRC error"));
    EXPECT_EQ(BladCzytania(zip, QStringLiteral("dluzszy")), QStringLiteral("dluzszy: dane dluzsze niz zapisany rozmiar"));
    EXPECT_FALSE(BladCzytania(zip, QStringLiteral("krotszy")).isEmpty());
    EXPECT_EQ(BladCzytania(zip, QStringLiteral("duzy")), QStringLiteral("duzy: za duzy (4294967280 bajtow)"));
    EXPECT_EQ(BladCzytania(zip, QStringLiteral("nie ma")), QStringLiteral("brak nie ma w archiwum"));

    const std::unique_ptr<TStrumienWpisuZip> strumien = zip.Otworz(QStringLiteral("crc"));
    // The CRC can be judged after the last byte, so the stream is drained before its error is
    // asked for.
    strumien->readAll();
    EXPECT_EQ(strumien->Blad(), QStringLiteral("crc: CRC error"));
}

TEST_F(ArchiwumZipTest, TheSumOfTheEntriesReadIsLimited)
{
    std::vector<TWpisReczny> wpisy;
    for (int i = 0; i < 10; ++i)
        wpisy.push_back({QString::number(i), QByteArray(1000, 'z')});
    TZipOdczyt zip(Plik(wpisy));
    zip.UstawLimitSumy(3500);
    EXPECT_EQ(zip.SumaRozmiarow(), 10000u);
    // Three reads use 3000 of the 3500 bytes; a fourth would make 4000 and is refused.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zip.Czytaj(QString::number(i)).size(), 1000);
    EXPECT_EQ(BladCzytania(zip, QStringLiteral("3")), QStringLiteral("3: wpisy archiwum razem przekraczaja 3500 bajtow"));
    // Reading the same entry again counts again: the limit is on work done.
    EXPECT_FALSE(BladCzytania(zip, QStringLiteral("0")).isEmpty());
}

TEST_F(ArchiwumZipTest, AStreamFeedsAParserWithoutTheWholeText)
{
    QByteArray xml = "<a>";
    for (int i = 0; i < 5000; ++i)
        xml += "<b>" + QByteArray::number(i) + "</b>";
    xml += "</a>";
    const TZipOdczyt zip(Plik({{QStringLiteral("x.xml"), xml}}));
    const std::unique_ptr<TStrumienWpisuZip> strumien = zip.Otworz(QStringLiteral("x.xml"));
    // The parser keeps a pointer to the stream, which must outlive it, and pulls the text in
    // pieces.
    QXmlStreamReader czytnik(strumien.get());
    int elementy = 0;
    QString ostatni;
    while (!czytnik.atEnd()) {
        if (czytnik.readNext() == QXmlStreamReader::StartElement && czytnik.name() == QStringLiteral("b")) {
            ++elementy;
            ostatni = czytnik.readElementText();
        }
    }
    // The loop also ends on a parse error, so the error is checked apart from the element count.
    EXPECT_FALSE(czytnik.hasError()) << czytnik.errorString().toStdString();
    EXPECT_EQ(elementy, 5000);
    EXPECT_EQ(ostatni, QStringLiteral("4999"));
    EXPECT_TRUE(strumien->Blad().isEmpty()) << strumien->Blad().toStdString();
}
