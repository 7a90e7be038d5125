/*
 * Checks how JSON text becomes a tree of TWezel nodes and which message comes out when it cannot
 * be read. The error tests are tables of input and expected message: BladParsowania turns the
 * EOdczytJSON that parsing raises into a string, so one comparison covers reason, line and column.
 * Lines and columns in these messages count from one. The last two tests cover the step before
 * parsing, where TekstJ turns bytes or a device into the text that the parser takes.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "files/parserj.h"

namespace {

// The tree owns its nodes and outlives the parser, which is a local here. Raw pointers and
// references into the tree are valid only while the returned unique_ptr lives.
std::unique_ptr<TWezel> Parsuj(const QString& tekst)
{
    TParserJ parser;
    return parser.Parsuj(tekst);
}

// The message of the error that parsing raises, or "" when it reads.
QString BladParsowania(const QString& tekst)
{
    try {
        // Only EOdczytJSON is caught below, so an exception of another type escapes and fails the
        // test instead of passing for a message.
        Parsuj(tekst);
    } catch (const EOdczytJSON& e) {
        return e.Message();
    }
    return QString();
}

// Builds `poziomy` containers inside each other around `wnetrze`. A brace needs a member name to
// hold a value, so each object level opens with {"a": while an array level is just the bracket.
// Two levels of braces around 7 give {"a":{"a":7}}.
QString Zagniezdzone(int poziomy, QChar otwarcie, const QString& wnetrze, QChar zamkniecie)
{
    QString tekst;
    for (int i = 0; i < poziomy; ++i)
        tekst += otwarcie == u'{' ? QStringLiteral("{\"a\":") : QString(otwarcie);
    return tekst + wnetrze + QString(poziomy, zamkniecie);
}

} // namespace

TEST(ParserJ, KeepsMembersInFileOrderWithRepeatedNamesAndLiteralNumbers)
{
    const auto korzen = Parsuj(QStringLiteral(
        " {\"a\": 1.50, \"b\":[-0, 1E+05, 2e-3, true, false, null, {}, []],\r\n \"a\" : \"x\"} "));
    ASSERT_EQ(korzen->Rodzaj, TRodzajJ::rjObiekt);
    // Nazwy runs parallel to Dzieci: the repeated "a" stands at 0 and 2, and Dzieci[2] below is
    // the value of the second one.
    EXPECT_EQ(korzen->Nazwy, (QStringList{"a", "b", "a"}));
    ASSERT_EQ(korzen->Ile(), 3);
    // The first member of a repeated name answers; the second stays in the tree.
    EXPECT_EQ(korzen->Pole("a")->Tekst, "1.50");
    EXPECT_EQ(korzen->Dzieci[2]->Tekst, "x");
    // Lookup by name is case-sensitive, and a name that is not there gives a null pointer.
    EXPECT_EQ(korzen->Pole("A"), nullptr);
    const TWezel& b = *korzen->Pole("b");
    EXPECT_EQ(b.Pole("a"), nullptr); // an array has no members
    // Numbers keep their spelling, so "1E+05" is not turned into 100000 and "-0" keeps its sign.
    // The other kinds in this table have no text of their own and leave Tekst empty.
    const struct {
        TRodzajJ rodzaj;
        const char* tekst;
    } oczekiwane[] = {{TRodzajJ::rjLiczba, "-0"}, {TRodzajJ::rjLiczba, "1E+05"},
                      {TRodzajJ::rjLiczba, "2e-3"}, {TRodzajJ::rjPrawda, ""},
                      {TRodzajJ::rjFalsz, ""},     {TRodzajJ::rjNull, ""},
                      {TRodzajJ::rjObiekt, ""},    {TRodzajJ::rjTablica, ""}};
    // An ASSERT, because the loop below indexes eight children without looking at the size again.
    ASSERT_EQ(b.Ile(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.Dzieci[i]->Rodzaj, oczekiwane[i].rodzaj) << i;
        EXPECT_EQ(b.Dzieci[i]->Tekst, oczekiwane[i].tekst) << i;
        EXPECT_TRUE(b.Dzieci[i]->Nazwy.isEmpty());
    }
    EXPECT_EQ(b.Dzieci[6]->Ile(), 0);
    EXPECT_EQ(b.Dzieci[7]->Ile(), 0);
}

TEST(ParserJ, DecodesEveryEscapeAndKeepsCodeUnitsAsWritten)
{
    // In a raw literal the backslash sequences reach the parser unchanged, while ż arrives as the
    // character itself. The two forms 00e9 and 00C9 show that hex digits are taken in both cases.
    const auto w = Parsuj(QStringLiteral(R"("q\"s\/b\\\b\f\n\r\t\u00e9\u00C9\uD83D\uDE00\uDC00 /ż")"));
    ASSERT_EQ(w->Rodzaj, TRodzajJ::rjNapis);
    QString oczekiwany = QStringLiteral("q\"s/b\\\b\f\n\r\t\u00e9\u00c9");
    oczekiwany += QChar(0xD83D);
    oczekiwany += QChar(0xDE00);
    oczekiwany += QChar(0xDC00); // a lone half stays as it was written
    oczekiwany += QStringLiteral(" /ż");
    EXPECT_EQ(w->Tekst, oczekiwany);
}

TEST(ParserJ, SyntaxErrorsGiveTheReasonAtItsLineAndColumn)
{
    const struct {
        // A QString and not a C string, because one row holds a zero character, which would end a
        // C string early.
        QString tekst;
        const char* blad;
    } przypadki[] = {
        {R"({"a":1} x)", "JSON, linia 1, kolumna 9: nadmiarowe znaki po koncu dokumentu"},
        {"01", "JSON, linia 1, kolumna 2: nadmiarowe znaki po koncu dokumentu"},
        {"[01]", "JSON, linia 1, kolumna 3: oczekiwano przecinka albo konca tablicy"},
        {"-01", "JSON, linia 1, kolumna 3: nadmiarowe znaki po koncu dokumentu"},
        {R"("\u12G4")", "JSON, linia 1, kolumna 3: bledna sekwencja \\u"},
        {R"("\u123")", "JSON, linia 1, kolumna 3: bledna sekwencja \\u"},
        {R"("\u12")", "JSON, linia 1, kolumna 3: niepelna sekwencja \\u"},
        {R"(["ab\u1)", "JSON, linia 1, kolumna 6: niepelna sekwencja \\u"},
        {"\"a\tb\"", "JSON, linia 1, kolumna 3: znak sterujacy w napisie"},
        {QStringLiteral("\"a") + QChar(0) + u'"', "JSON, linia 1, kolumna 3: znak sterujacy w napisie"},
        {R"("abc)", "JSON, linia 1, kolumna 5: napis bez zamkniecia"},
        {R"("abc\)", "JSON, linia 1, kolumna 6: napis bez zamkniecia"},
        {R"("a\x")", "JSON, linia 1, kolumna 4: nieznana sekwencja \\x"},
        {"tru", "JSON, linia 1, kolumna 1: nieznany symbol"},
        {"[nul]", "JSON, linia 1, kolumna 2: nieznany symbol"},
        {"[True]", "JSON, linia 1, kolumna 2: nieoczekiwany znak \"T\""},
        {R"({"a" 1})", "JSON, linia 1, kolumna 6: oczekiwano dwukropka"},
        {"[1 2]", "JSON, linia 1, kolumna 4: oczekiwano przecinka albo konca tablicy"},
        {R"({"a":1 "b":2})", "JSON, linia 1, kolumna 8: oczekiwano przecinka albo konca obiektu"},
        {"[1,2", "JSON, linia 1, kolumna 5: oczekiwano przecinka albo konca tablicy"},
        {R"({"a":[1])", "JSON, linia 1, kolumna 9: oczekiwano przecinka albo konca obiektu"},
        {"{1:2}", "JSON, linia 1, kolumna 2: oczekiwano nazwy pola"},
        {R"({"a":1,})", "JSON, linia 1, kolumna 8: oczekiwano nazwy pola"},
        {"[1,]", "JSON, linia 1, kolumna 4: nieoczekiwany znak \"]\""},
        {"", "JSON, linia 1, kolumna 1: nieoczekiwany koniec tekstu"},
        {"  \n ", "JSON, linia 2, kolumna 2: nieoczekiwany koniec tekstu"},
        {R"({"a":)", "JSON, linia 1, kolumna 6: nieoczekiwany koniec tekstu"},
        {"-", "JSON, linia 1, kolumna 2: oczekiwano cyfry"},
        {"[-x]", "JSON, linia 1, kolumna 3: oczekiwano cyfry"},
        {"1.", "JSON, linia 1, kolumna 3: oczekiwano cyfry"},
        {"1.e5", "JSON, linia 1, kolumna 3: oczekiwano cyfry"},
        {"1e+", "JSON, linia 1, kolumna 4: oczekiwano cyfry"},
        {".5", "JSON, linia 1, kolumna 1: nieoczekiwany znak \".\""},
        // Lines count line feeds; a carriage return is a character of the line.
        {"{\r\n\"a\":\n  x}", "JSON, linia 3, kolumna 3: nieoczekiwany znak \"x\""},
        {"[1,\r\r x]", "JSON, linia 1, kolumna 7: nieoczekiwany znak \"x\""},
        {"[1,\n2,\n", "JSON, linia 3, kolumna 1: nieoczekiwany koniec tekstu"},
    };
    // No expected message is empty, so a text that parses after all fails here as well.
    for (const auto& p : przypadki)
        EXPECT_EQ(BladParsowania(p.tekst), p.blad) << p.tekst.toStdString();
}

TEST(ParserJ, ReadsTwoHundredLevelsAndRefusesTheTwoHundredAndFirst)
{
    for (const QChar otwarcie : {QChar(u'['), QChar(u'{')}) {
        const QChar zamkniecie = otwarcie == u'[' ? u']' : u'}';
        const auto glebokie = Parsuj(Zagniezdzone(200, otwarcie, "7", zamkniecie));
        const TWezel* w = glebokie.get();
        // One child is taken per level, so standing on the 7 after exactly 200 steps shows that no
        // level was lost or added.
        for (int i = 0; i < 200; ++i)
            w = w->Dzieci.at(0).get();
        EXPECT_EQ(w->Tekst, "7");
        const QString za = Zagniezdzone(201, otwarcie, "7", zamkniecie);
        // The error stands where the value at depth 201 begins.
        const qsizetype kolumna = za.indexOf(u'7') + 1;
        // With brackets, 201 openings precede the 7 and the column is 202. Each brace level takes
        // five characters, so there it is 5 * 201 + 1 = 1006.
        EXPECT_EQ(BladParsowania(za),
                  QStringLiteral("JSON, linia 1, kolumna %1: zbyt gleboko zagniezdzone").arg(kolumna));
    }
}

TEST(ParserJ, MalformedTextsFailCleanlyWithoutExhaustingTheStack)
{
    // A million openings stop at the depth limit.
    EXPECT_TRUE(BladParsowania(QString(1000000, u'[')).endsWith("zbyt gleboko zagniezdzone"));
    // Braces never get as far as the depth limit: the second one already stands where a member
    // name must be.
    EXPECT_TRUE(BladParsowania(QString(1000000, u'{')).endsWith("oczekiwano nazwy pola"));
    // Every proper prefix of a document is refused.
    const QString dokument = QStringLiteral(
        R"({"format":"zorv-model","n":[1,-2.5e3,{"$ref":3}],"s":"a\"\u0041","t":true,"f":false,"z":null})");
    // The whole document has to read first, otherwise the refusals below would prove nothing about
    // cutting it short.
    EXPECT_NO_THROW(Parsuj(dokument));
    // Runs from the empty text to the one that lacks just the last brace. An object is needed at
    // the root, since a cut number such as 12 out of 123 would still be a valid document.
    for (qsizetype dl = 0; dl < dokument.size(); ++dl)
        EXPECT_FALSE(BladParsowania(dokument.left(dl)).isEmpty()) << dl;
    // A number far beyond every numeric range is kept as text for the reader to judge.
    const QString ogromna = QStringLiteral("-") + QString(20000, u'9') + QStringLiteral(".5e99999999999");
    EXPECT_EQ(Parsuj(ogromna)->Tekst, ogromna);
}

TEST(ParserJ, InputTextIsUtf8WithoutTheByteOrderMarkAndRefusesBrokenBytes)
{
    const QByteArray bom("\xEF\xBB\xBF");
    // Two bytes give ż and four give the emoji, which takes two UTF-16 units in the QString.
    EXPECT_EQ(TekstJ(bom + "{\"a\":\"\xC5\xBC\xF0\x9F\x98\x80\"}"), QStringLiteral("{\"a\":\"ż😀\"}"));
    EXPECT_EQ(TekstJ(QByteArray()), QString());

    // Columns count decoded characters, not bytes, and leave out the byte order mark: the second
    // row fails at column 4, after the bracket, quote and a, and the fourth at column 2, after the
    // two-byte ż.
    const struct {
        QByteArray bajty;
        const char* blad;
    } zle[] = {
        {"\x80", "JSON, linia 1, kolumna 1: bledny znak UTF-8"},
        {bom + "[\"a\xC0\xAF\"]", "JSON, linia 1, kolumna 4: bledny znak UTF-8"}, // overlong "/"
        {"[1,\n\xE2\x82", "JSON, linia 2, kolumna 1: bledny znak UTF-8"},        // cut short
        {"\xC5\xBC\xED\xA0\x80", "JSON, linia 1, kolumna 2: bledny znak UTF-8"},  // a surrogate
        {"\xF4\x90\x80\x80", "JSON, linia 1, kolumna 1: bledny znak UTF-8"},      // past U+10FFFF
        {"\xF5\x80\x80\x80", "JSON, linia 1, kolumna 1: bledny znak UTF-8"},
        {"\xE2\x28\xA1", "JSON, linia 1, kolumna 1: bledny znak UTF-8"},
    };
    for (const auto& z : zle) {
        try {
            TekstJ(z.bajty);
            // Reached only when no error was raised. The bytes are printed as hex because they are
            // not valid text.
            ADD_FAILURE() << z.bajty.toHex().toStdString();
        } catch (const EOdczytJSON& e) {
            EXPECT_EQ(e.Message(), z.blad) << z.bajty.toHex().toStdString();
        }
    }
}

TEST(ParserJ, TextIsTakenFromTheDevicesCurrentPosition)
{
    QByteArray bajty("skip[1]");
    QBuffer wejscie(&bajty);
    ASSERT_TRUE(wejscie.open(QIODevice::ReadOnly));
    // Skips the four bytes of "skip"; a reader that rewound the device would return them too.
    ASSERT_TRUE(wejscie.seek(4));
    EXPECT_EQ(TekstJ(wejscie), "[1]");
}
