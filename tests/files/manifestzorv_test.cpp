/*
 * Checks the manifest of a saved package: building its JSON text, reading it back into a
 * description, and the helpers for escaping, result lines, program data and computer data.
 * Expected texts are compared literally where the layout is fixed, and through the parser where
 * values depend on the machine. Reading is tolerant: bytes that are not a JSON object mean no
 * manifest, and members of an unexpected kind do not make the rest unreadable.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include "files/manifestzorv.h"
#include "files/parserj.h"
#include "platform/programpaths.h"
#include "platform/regionalsettings.h"
#include "support/programfolder.h"

namespace {

// The tree belongs to the returned pointer, so it can be used after the local parser is gone.
std::unique_ptr<TWezel> Parsuj(const QString& tekst)
{
    TParserJ parser;
    return parser.Parsuj(tekst);
}

TEST(JsonEscapedStringTest, EscapesByLetterOrAsUpperHex)
{
    // Tab, line feed and carriage return have letter escapes. Other control characters become four
    // upper-case hex digits, including backspace and form feed, for which JSON has short forms
    // too. The slash and non-ASCII letters stay as they are.
    const struct {
        QString Tekst;
        QString Wynik;
    } przypadki[] = {
        {QString(), QStringLiteral("\"\"")},
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("\"a\\tb\\nc\\rd\"")},
        {QStringLiteral("\"C:\\x\""), QStringLiteral("\"\\\"C:\\\\x\\\"\"")},
        {QString(QChar(0x1F)) + QChar(0x08) + QChar(0x0C), QStringLiteral("\"\\u001F\\u0008\\u000C\"")},
        {QStringLiteral("żółw/€"), QStringLiteral("\"żółw/€\"")},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(JsonEscapedString(p.Tekst), p.Wynik);
        // The parser must undo the escaping and give back the original text.
        const auto w = Parsuj(p.Wynik);
        EXPECT_EQ(w->Tekst, p.Tekst);
    }
}

TEST(TekstWynikuTest, OneLinePerPartWithoutLineBreaksInDescriptions)
{
    const QList<TCzescRaportu> zawartosc = {CzescRaportu(QStringLiteral("model.json"), true, QStringLiteral("ZAPIS;a")),
                                            CzescRaportu(QStringLiteral("model.mro"), false, QStringLiteral("x\r\ny\nz"))};
    // CR and LF are each replaced by a space, so "x\r\ny\nz" becomes "x  y z" with two spaces
    // after the x, and each part keeps to its own line.
    EXPECT_EQ(TekstWyniku(zawartosc), QStringLiteral("model.json; ok; ZAPIS;a\r\nmodel.mro; BLAD; x  y z\r\n"));
    EXPECT_EQ(TekstWyniku({}), QString());
}

TEST(ReadManifestTest, ReadsTheNamedMembersOnly)
{
    // An empty object is already a manifest, while an array, a bare string or an object cut short
    // is not. A number given for tryb is taken as text, but a wersjaFormatu that is not a whole
    // number gives 0. A program that is not an object gives an empty text, and a UTF-8 byte order
    // mark at the start is skipped.
    const struct {
        const char* Bajty;
        bool Jest;
        const char* Rodzaj;
        const char* Tryb;
        const char* Program;
        const char* Data;
        const char* Wyjatek;
        int32_t Wersja;
    } przypadki[] = {
        {"", false, "", "", "", "", "", 0},
        {"nie json", false, "", "", "", "", "", 0},
        {"[1,2]", false, "", "", "", "", "", 0},
        {"\"tekst\"", false, "", "", "", "", "", 0},
        {"{\"rodzaj\":\"model\"", false, "", "", "", "", "", 0},
        {"\xff\xfe{}", false, "", "", "", "", "", 0},
        {"{}", true, "", "", "", "", "", 0},
        {"{\"rodzaj\":null,\"tryb\":7,\"wersjaFormatu\":\"abc\"}", true, "", "7", "", "", "", 0},
        {"{\"wersjaFormatu\":2,\"rodzaj\":\"raport-awarii\",\"tryb\":\"anonimowy\",\"dataZapisu\":\"2026-01-02T03:04:05\","
         "\"program\":{\"plik\":\"zorv\",\"wersja\":\"1.2.0.0\"},\"wyjatek\":{\"klasa\":\"EX\",\"komunikat\":\"zle\"}}",
         true, "raport-awarii", "anonimowy", "zorv 1.2.0.0", "2026-01-02T03:04:05", "EX: zle", 2},
        {"{\"program\":\"zorv\",\"wyjatek\":null,\"wersjaFormatu\":1.5}", true, "", "", "", "", "", 0},
        {"\xEF\xBB\xBF{\"rodzaj\":\"model\",\"wersjaFormatu\":1}", true, "model", "", "", "", "", 1},
    };
    for (const auto& p : przypadki) {
        TOpisPaczki opis;
        // An old value is left here on purpose: reading must clear it even when the bytes hold no
        // manifest.
        opis.Rodzaj = QStringLiteral("stary");
        ReadManifest(QByteArray(p.Bajty), opis);
        SCOPED_TRACE(p.Bajty);
        EXPECT_EQ(opis.JestManifest, p.Jest);
        EXPECT_EQ(opis.Rodzaj, QString::fromUtf8(p.Rodzaj));
        EXPECT_EQ(opis.Tryb, QString::fromUtf8(p.Tryb));
        EXPECT_EQ(opis.Program_, QString::fromUtf8(p.Program));
        EXPECT_EQ(opis.DataZapisu, QString::fromUtf8(p.Data));
        EXPECT_EQ(opis.Wyjatek, QString::fromUtf8(p.Wyjatek));
        EXPECT_EQ(opis.WersjaFormatu, p.Wersja);
    }
}

TEST(ManifestJsonTest, MembersInTheirOrderAndLinesWhereTheFormatBreaksThem)
{
    TDaneManifestu d;
    d.Rodzaj = QStringLiteral("raport-awarii");
    d.Anonimowy = true;
    d.DataZapisu = EncodeDateTime(2026, 12, 14, 22, 5, 9, 0);
    d.PlikModelu = QStringLiteral("<model>.mro");
    d.Wyjatek = std::make_pair(QStringLiteral("EInOutError"), QStringLiteral("dysk\npelny"));
    d.Pseudonimy = 12;
    d.Zawartosc = {CzescRaportu(QStringLiteral("model.json"), true, QStringLiteral("ZAPIS;ok=1")),
                   CzescRaportu(QStringLiteral("model.mro"), false, QStringLiteral("pominiety (zanonimizowany)"))};
    const QString m = ManifestJson(d);
    // The comparison stops where the program data begins, since its version, checksum and date are
    // not fixed in this test.
    EXPECT_TRUE(m.startsWith(QStringLiteral("{\"format\":\"zorv\",\"wersjaFormatu\":1,\"wersjaRaportu\":1,"
                                            "\"rodzaj\":\"raport-awarii\",\"tryb\":\"anonimowy\","
                                            "\"dataZapisu\":\"2026-12-14T22:05:09\",\r\n\"program\":{")))
        << m.toStdString();
    // The line break inside the exception message is escaped, so it does not disturb the layout,
    // in which the lines end with CR LF.
    EXPECT_TRUE(m.contains(QStringLiteral("\r\n\"model\":{\"plik\":\"<model>.mro\"},\r\n"
                                          "\"wyjatek\":{\"klasa\":\"EInOutError\",\"komunikat\":\"dysk\\npelny\"},\r\n"
                                          "\"pseudonimy\":12,\r\n\"zawartosc\":[\r\n"
                                          "  {\"plik\":\"model.json\",\"ok\":true,\"opis\":\"ZAPIS;ok=1\"},\r\n"
                                          "  {\"plik\":\"model.mro\",\"ok\":false,\"opis\":\"pominiety (zanonimizowany)\"}]}\r\n")))
        << m.toStdString();
    const auto korzen = Parsuj(m);
    // The parser keeps the members in the order of the text, so this also checks the order of
    // those skipped by the literal comparisons.
    EXPECT_EQ(korzen->Nazwy, (QStringList{"format", "wersjaFormatu", "wersjaRaportu", "rodzaj", "tryb", "dataZapisu",
                                          "program", "komputer", "model", "wyjatek", "pseudonimy", "zawartosc"}));

    d.Anonimowy = false;
    d.Wyjatek.reset();
    d.Zawartosc.clear();
    // Pseudonimy still holds 12 here, but the member is written only in an anonymous manifest. A
    // missing exception, in contrast, is kept as null.
    const QString pelny = ManifestJson(d);
    EXPECT_TRUE(pelny.contains(QStringLiteral("\"tryb\":\"pelny\"")));
    EXPECT_TRUE(pelny.contains(QStringLiteral("\r\n\"wyjatek\":null,\r\n\"zawartosc\":[]}\r\n")));
    EXPECT_EQ(Parsuj(pelny)->Pole(QStringLiteral("pseudonimy")), nullptr);
}

class ProgramInfoTest : public zorv::test::ProgramFolderTest {};

TEST_F(ProgramInfoTest, DescribesTheProgramFile)
{
    const QByteArray tresc("program ZoRV");
    {
        // The inner block closes the file, so its whole content is on disk before ProgramInfoJson
        // reads it.
        QFile f(FolderPath(QStringLiteral("zorv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    const auto w = Parsuj(ProgramInfoJson());
    EXPECT_EQ(w->Nazwy, (QStringList{"plik", "wersja", "md5", "rozmiar", "dataPliku"}));
    EXPECT_EQ(w->Pole(QStringLiteral("plik"))->Tekst, QStringLiteral("zorv"));
    EXPECT_EQ(w->Pole(QStringLiteral("md5"))->Tekst,
              QString::fromLatin1(QCryptographicHash::hash(tresc, QCryptographicHash::Md5).toHex()));
    // "program ZoRV" is 12 bytes long.
    EXPECT_EQ(w->Pole(QStringLiteral("rozmiar"))->Tekst, QStringLiteral("12"));
    // Only the length is checked, as the time of the file changes from run to run: a form like
    // 2026-01-02T03:04:05 has 19 characters.
    EXPECT_EQ(w->Pole(QStringLiteral("dataPliku"))->Tekst.size(), 19);
}

// A file that cannot be found does not make the call fail. Each value gets a marker instead, and
// the date is day zero of TDateTime, 1899-12-30.
TEST_F(ProgramInfoTest, AMissingProgramFileGivesTheMarkers)
{
    SetProgramFilePath(FolderPath(QStringLiteral("brak")));
    const auto w = Parsuj(ProgramInfoJson());
    EXPECT_EQ(w->Pole(QStringLiteral("md5"))->Tekst, QStringLiteral("?"));
    EXPECT_EQ(w->Pole(QStringLiteral("rozmiar"))->Tekst, QStringLiteral("-1"));
    EXPECT_EQ(w->Pole(QStringLiteral("dataPliku"))->Tekst, QStringLiteral("1899-12-30T00:00:00"));
}

TEST(ComputerInfoTest, RegionalSettingsAndTheSystem)
{
    // Set explicitly, so the expected comma and date pattern do not depend on the settings of the
    // machine.
    SetFormatSettings(PolishFormatSettings());
    const auto w = Parsuj(ComputerInfoJson());
    EXPECT_EQ(w->Nazwy, (QStringList{"separatorDziesietny", "formatDaty", "windows", "lcid"}));
    EXPECT_EQ(w->Pole(QStringLiteral("separatorDziesietny"))->Tekst, QStringLiteral(","));
    EXPECT_EQ(w->Pole(QStringLiteral("formatDaty"))->Tekst, PolishFormatSettings().ShortDateFormat);
    EXPECT_FALSE(w->Pole(QStringLiteral("windows"))->Tekst.isEmpty());
    // The identifier must be a JSON number, not a quoted text.
    EXPECT_EQ(w->Pole(QStringLiteral("lcid"))->Rodzaj, TRodzajJ::rjLiczba);
}

// The identifiers are Windows language codes, with the language in the low 10 bits and the
// regional variant above them: en_US is 1 * 1024 + 9 = 1033 and en_GB is 2 * 1024 + 9 = 2057. An
// unknown name gives 4096.
TEST(ComputerInfoTest, LocaleIdentifiers)
{
    EXPECT_EQ(LocaleIdentifier(QStringLiteral("pl_PL")), 1045);
    EXPECT_EQ(LocaleIdentifier(QStringLiteral("en_US")), 1033);
    EXPECT_EQ(LocaleIdentifier(QStringLiteral("en_GB")), 2057);
    EXPECT_EQ(LocaleIdentifier(QStringLiteral("xx_YY")), 4096);
}

} // namespace
