/*
 * Writes problem reports as .zorv packages and reads them back entry by entry. WriteProblemReport
 * takes an exception or null, which decides between a crash report and a plain one, and a flag for
 * an anonymised report. It packs the model, settings, diagnostics and a manifest, and puts a line
 * on the outcome of the parts into wynik. The log lines and the window picture are shared state
 * that must be set before the call. An anonymised report leaves out the .mro files and the
 * picture, and puts a dictionary of pseudonyms in a separate file.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/obslugaT.h"
#include "files/anonimizacja.h"
#include "files/diagnostykaraportu.h"
#include "files/pisarz.h"
#include "files/sladpracy.h"
#include "files/stoswyjatkow.h"
#include "files/zapisraportu.h"
#include "pakietfixture.h"
#include "platform/econverterror.h"

namespace zorv::test {
namespace {

// Entries found in plain and anonymised reports alike, in package order; the tests add the
// optional log and picture after them.
const QStringList kDiagnostyka = {"diagnostyka/wyjatek.txt", "diagnostyka/slad.txt", "diagnostyka/operacja.json"};

class ZapisRaportu : public PakietTest {
protected:
    void SetUp() override
    {
        PakietTest::SetUp();
        UtworzBlokadeRaportu();
    }
    void TearDown() override
    {
        // The picture is kept outside the fixture, so it is dropped here; the test without a
        // picture relies on none being set.
        ZwolnijZrzutOkna();
        ZwolnijBlokadeRaportu();
        PakietTest::TearDown();
    }

    static QJsonObject Manifest(const QString& plik)
    {
        QJsonParseError blad;
        const QJsonDocument dok = QJsonDocument::fromJson(Wpis(plik, QStringLiteral("manifest.json")), &blad);
        // Not a fatal check, because those work only in functions returning void. Broken JSON
        // gives an empty object, so the callers' value checks fail too.
        EXPECT_EQ(blad.error, QJsonParseError::NoError);
        return dok.object();
    }
    // The "zawartosc" list as "plik=ok" texts.
    static QStringList Zawartosc(const QJsonObject& manifest)
    {
        QStringList czesci;
        // An entry with plik "model.json" and ok true becomes "model.json=1". A missing ok counts
        // as false and gives 0.
        for (const QJsonValue& c : manifest.value("zawartosc").toArray())
            czesci << c.toObject().value("plik").toString() + u'='
                          + (c.toObject().value("ok").toBool() ? u'1' : u'0');
        return czesci;
    }
    // Drops the three-byte UTF-8 mark if there is one, so that texts can be compared from their
    // first character.
    static QString Utf8(const QByteArray& dane) { return QString::fromUtf8(dane.startsWith("\xEF\xBB\xBF") ? dane.mid(3) : dane); }
    static QByteArray ModelJson()
    {
        QBuffer bufor;
        bufor.open(QIODevice::WriteOnly);
        QString statystyka;
        WriteModelJson(bufor, statystyka);
        return bufor.data();
    }
};

TEST_F(ZapisRaportu, AReportWithoutAFailureCarriesModelAndDiagnosticsInOrder)
{
    O_S->Log = QStringList{QStringLiteral("start")};
    // These bytes are no complete image; they only have to reach the package unchanged.
    UstawZrzutOkna(QByteArray("\x89PNG obraz"));
    // Taken before the report is written, to be compared with the model's state afterwards.
    const QByteArray model = ModelJson();
    const QString plik = Plik(QStringLiteral("Raporty/raport.zorv"));
    QString wynik;
    ASSERT_TRUE(WriteProblemReport(nullptr, false, plik, wynik)) << wynik.toStdString();
    EXPECT_EQ(NazwyWpisow(plik), (QStringList{"model.json", "ustawienia.json", "model.mro", "model.mro!"} + kDiagnostyka
                                  + QStringList{"diagnostyka/log.txt", "diagnostyka/zrzut.png", "manifest.json"}));
    EXPECT_EQ(Wpis(plik, QStringLiteral("diagnostyka/zrzut.png")), QByteArray("\x89PNG obraz"));
    EXPECT_TRUE(Wpis(plik, QStringLiteral("diagnostyka/wyjatek.txt")).startsWith("\xEF\xBB\xBFZoRV - raport, "));
    EXPECT_TRUE(Utf8(Wpis(plik, QStringLiteral("diagnostyka/wyjatek.txt"))).contains("raport bez wyjatku (menu Pomoc)"));

    const QJsonObject manifest = Manifest(plik);
    EXPECT_EQ(manifest.value("rodzaj").toString(), "raport");
    EXPECT_EQ(manifest.value("tryb").toString(), "pelny");
    EXPECT_TRUE(manifest.value("wyjatek").isNull());
    EXPECT_FALSE(manifest.contains("pseudonimy"));
    EXPECT_EQ(manifest.value("model").toObject().value("plik").toString(), O_S->NazwaBazyZeSciezka);
    // The package has ten entries but the list has eight: model.mro! gets no item of its own, and
    // the manifest does not list itself.
    EXPECT_EQ(Zawartosc(manifest), (QStringList{"model.json=1", "ustawienia.json=1", "model.mro=1", "diagnostyka/wyjatek.txt=1",
                                                "diagnostyka/slad.txt=1", "diagnostyka/operacja.json=1",
                                                "diagnostyka/log.txt=1", "diagnostyka/zrzut.png=1"}));
    EXPECT_TRUE(wynik.contains("diagnostyka/slad.txt; ok; 200 ostatnich zdarzen\r\n"));
    EXPECT_TRUE(wynik.contains("diagnostyka/log.txt; ok; os.Log + os.tslG\r\n"));
    EXPECT_EQ(ModelJson(), model) << "writing a report leaves the model as it was";
}

TEST_F(ZapisRaportu, WithoutALogOrAPictureThoseEntriesAreMissing)
{
    O_S->Log.clear();
    // The log entry draws on both lists, so both must be empty for it to be left out.
    O_S->tslG.clear();
    const QString plik = Plik(QStringLiteral("raport.zorv"));
    QString wynik;
    ASSERT_TRUE(WriteProblemReport(nullptr, false, plik, wynik));
    EXPECT_EQ(NazwyWpisow(plik), (QStringList{"model.json", "ustawienia.json", "model.mro", "model.mro!"} + kDiagnostyka
                                  + QStringList{"manifest.json"}));
    // A missing picture is noted as BLAD in the last line, yet the report as a whole still
    // succeeds.
    EXPECT_TRUE(wynik.endsWith("diagnostyka/zrzut.png; BLAD; brak zrzutu\r\n")) << wynik.toStdString();
}

TEST_F(ZapisRaportu, AFailureMakesACrashReportThatNamesIt)
{
    const QString plik = ReportFileName(true, false);
    // The quotes have to be escaped in the manifest's JSON and come back on parsing, while
    // wyjatek.txt holds them as they are.
    const EConvertError wyjatek(QStringLiteral("\"x\" nie jest liczba"));
    QString wynik;
    ASSERT_TRUE(WriteProblemReport(&wyjatek, false, plik, wynik)) << wynik.toStdString();
    EXPECT_TRUE(QFileInfo(plik).fileName().startsWith("awaria_"));
    const QJsonObject manifest = Manifest(plik);
    EXPECT_EQ(manifest.value("rodzaj").toString(), "raport-awarii");
    EXPECT_EQ(manifest.value("wyjatek").toObject().value("klasa").toString(), "EConvertError");
    EXPECT_EQ(manifest.value("wyjatek").toObject().value("komunikat").toString(), "\"x\" nie jest liczba");
    const QString tekst = Utf8(Wpis(plik, QStringLiteral("diagnostyka/wyjatek.txt")));
    EXPECT_TRUE(tekst.contains("klasa:     EConvertError\r\nkomunikat: \"x\" nie jest liczba\r\n"));
}

TEST_F(ZapisRaportu, AnAnonymisedReportKeepsTheNamesWithTheUser)
{
    // A name of the model, found through the anonymised model's dictionary.
    QString nazwa;
    {
        QString wynik;
        ASSERT_TRUE(WriteProblemReport(nullptr, true, Plik(QStringLiteral("proba.zorv")), wynik));
        QFile slownik(DictionaryFileName(Plik(QStringLiteral("proba.zorv"))));
        ASSERT_TRUE(slownik.open(QIODevice::ReadOnly));
        // A dictionary line is a pseudonym, a tab and the real name; lines starting with # are
        // headings. "P", tab, "Walec 1" yields "Walec 1", which is long enough, while a line
        // without a tab yields an empty text and is passed over. The last match wins. A very short
        // name could turn up in other text by chance and upset the search below.
        for (const QString& linia : Utf8(slownik.readAll()).split(QStringLiteral("\r\n")))
            if (!linia.startsWith(u'#') && linia.section(u'\t', 1).size() >= 5)
                nazwa = linia.section(u'\t', 1);
        ASSERT_FALSE(nazwa.isEmpty());
    }
    // The name is planted in the trace, both log lists and the exception message, so each of these
    // ways into the package is tested.
    AddTraceLine(QStringLiteral("klik: ") + nazwa);
    O_S->Log = QStringList{QStringLiteral("zasob ") + nazwa};
    O_S->tslG = QStringList{QStringLiteral("slad ") + nazwa};
    UstawZrzutOkna(QByteArray("\x89PNG obraz"));
    const EConvertError wyjatek(QStringLiteral("brak zasobu ") + nazwa + QStringLiteral(" w fabryka.mro"));
    const QString plik = Plik(QStringLiteral("awaria_anonim.zorv"));
    QString wynik;
    ASSERT_TRUE(WriteProblemReport(&wyjatek, true, plik, wynik)) << wynik.toStdString();

    EXPECT_EQ(NazwyWpisow(plik),
              (QStringList{"model.json", "ustawienia.json"} + kDiagnostyka + QStringList{"diagnostyka/log.txt", "manifest.json"}));
    // The names come from the package itself, so an entry added to reports later is searched as
    // well.
    for (const QString& wpis : NazwyWpisow(plik)) {
        if (wpis != QLatin1String("ustawienia.json")) {
            EXPECT_FALSE(Utf8(Wpis(plik, wpis)).contains(nazwa)) << wpis.toStdString();
        }
    }
    EXPECT_FALSE(Utf8(Wpis(plik, QStringLiteral("diagnostyka/log.txt"))).contains("os.tslG"));
    const QJsonObject manifest = Manifest(plik);
    EXPECT_EQ(manifest.value("tryb").toString(), "anonimowy");
    EXPECT_EQ(manifest.value("model").toObject().value("plik").toString(), "<model>.mro");
    // The model's file name is masked inside the message too: "fabryka.mro" becomes "<model>.mro".
    EXPECT_TRUE(manifest.value("wyjatek").toObject().value("komunikat").toString().endsWith(" w <model>.mro"));
    EXPECT_GT(manifest.value("pseudonimy").toInt(), 0);
    EXPECT_TRUE(wynik.contains("model.mro; BLAD; pominiety (zanonimizowany)\r\n"));
    EXPECT_TRUE(wynik.contains("diagnostyka/zrzut.png; BLAD; pominiety (zanonimizowany)\r\n"));
    // Only os.Log goes into an anonymised log; tslG is left out whole, not rewritten with
    // pseudonyms.
    EXPECT_TRUE(wynik.contains("diagnostyka/log.txt; ok; os.Log; tslG pominiety (zanonimizowany)\r\n"));

    QFile slownik(DictionaryFileName(plik));
    ASSERT_TRUE(slownik.open(QIODevice::ReadOnly));
    // Empty parts are skipped because a closing line break would otherwise count as one more line.
    const QStringList linie = Utf8(slownik.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(linie.size(), 3);
    EXPECT_EQ(linie[0], "# ZoRV - slownik pseudonimow do raportu awaria_anonim.zorv");
    EXPECT_TRUE(linie[1].startsWith("# zostaje u klienta"));
    // Two heading lines come off the count, so a dictionary of three lines stands for one
    // pseudonym.
    EXPECT_EQ(linie.size() - 2, manifest.value("pseudonimy").toInt());
}

TEST_F(ZapisRaportu, AReportThatCannotBeWrittenLeavesNoFiles)
{
    // A plain file takes the place of the folder in the report's path, so nothing can be created
    // beneath it.
    ZapiszPlik(Plik(QStringLiteral("zajety")), "plik, nie katalog");
    const QString plik = Plik(QStringLiteral("zajety/raport_anonim.zorv"));
    QString wynik;
    // Anonymised on purpose, so that the dictionary is also at stake and must not be left behind.
    EXPECT_FALSE(WriteProblemReport(nullptr, true, plik, wynik));
    EXPECT_TRUE(wynik.contains("raport; BLAD; ")) << wynik.toStdString();
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_FALSE(QFile::exists(DictionaryFileName(plik)));
}

} // namespace
} // namespace zorv::test
