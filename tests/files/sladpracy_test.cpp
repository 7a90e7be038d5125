/*
 * Checks the work trace, a ring of time-stamped lines, and the JSON text that describes the last
 * operation. The fixture creates the trace for each test and replaces its tick source with a
 * member set by hand, so that durations come out as exact numbers. Tests write lines and
 * operations, then read them back, the trace split into lines and the JSON either parsed or
 * matched as raw text. The last tests cover the JSON helpers on their own and the calls made while
 * no trace exists.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "files/sladpracy.h"
#include "platform/random.h"
#include "platform/regionalsettings.h"

namespace {

// Every test starts from a freshly created trace on a tick clock of its own.
class SladPracy : public testing::Test {
protected:
    void SetUp() override
    {
        UtworzSladPracy();
        // The lambda holds this, so it must be taken out before the fixture is destroyed; TearDown
        // does that first.
        SetTraceTickSource([this] { return tik_; });
    }
    void TearDown() override
    {
        SetTraceTickSource(nullptr);
        ZwolnijSladPracy();
    }

    static QStringList Linie()
    {
        QStringList linie = TraceText().split(QStringLiteral("\r\n"));
        // The closing CR LF leaves an empty last piece after the split. Taking it off makes the
        // list size the number of lines, and an empty trace gives an empty list.
        EXPECT_EQ(linie.takeLast(), QString()) << "every line ends with CR LF";
        return linie;
    }
    // The text after the time stamp "hh:nn:ss.zzz  ".
    static QString BezCzasu(const QString& linia)
    {
        static const QRegularExpression znacznik(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d\d\d  )"));
        EXPECT_TRUE(znacznik.match(linia).hasMatch()) << linia.toStdString();
        // The stamp has 12 characters and two blanks follow, which makes 14.
        return linia.mid(14);
    }
    static QJsonObject Operacja()
    {
        QJsonParseError blad;
        const QJsonDocument dok = QJsonDocument::fromJson(LastOperationJson().toUtf8(), &blad);
        EXPECT_EQ(blad.error, QJsonParseError::NoError) << LastOperationJson().toStdString();
        return dok.object();
    }

    // Unsigned 32-bit ticks that wrap to 0 after 0xFFFFFFFF; one test below depends on this width.
    uint32_t tik_ = 0;
};

TEST_F(SladPracy, AnEmptyTraceReadsAsNothing)
{
    EXPECT_EQ(TraceText(), QString());
    EXPECT_EQ(LastOperationJson(), QStringLiteral(R"({"nazwa":null,"licznik":0})"));
}

TEST_F(SladPracy, TheRingKeepsTheLast200LinesOldestFirst)
{
    for (int i = 1; i <= 250; ++i)
        AddTraceLine(QStringLiteral("linia %1").arg(i));
    const QStringList linie = Linie();
    ASSERT_EQ(linie.size(), 200);
    EXPECT_EQ(BezCzasu(linie.front()), QStringLiteral("linia 51"));
    EXPECT_EQ(BezCzasu(linie[149]), QStringLiteral("linia 200"));
    EXPECT_EQ(BezCzasu(linie.back()), QStringLiteral("linia 250"));
}

TEST_F(SladPracy, TheTimeStampUsesTheRegionalTimeSeparator)
{
    TFormatSettings kropki = PolishFormatSettings();
    kropki.TimeSeparator = u'.';
    const TScopedFormatSettings ustawienia(kropki);
    AddTraceLine(QStringLiteral("x"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d\d\.\d\d\.\d\d\.\d\d\d  x\r\n$)")).match(TraceText()).hasMatch())
        << TraceText().toStdString();
}

TEST_F(SladPracy, AnOperationRunsFromStartToEnd)
{
    RandSeed = 0xFFFFFFFEu; // read back as a signed seed
    tik_ = 1000;
    TraceOperationStart(QStringLiteral("generowanie"));

    QJsonObject op = Operacja();
    EXPECT_EQ(op.keys().size(), 7);
    EXPECT_EQ(op[QStringLiteral("nazwa")].toString(), QStringLiteral("generowanie"));
    EXPECT_EQ(op[QStringLiteral("licznik")].toInt(), 1);
    // A missing member would be undefined and not null, so this also shows that the key is
    // written.
    EXPECT_TRUE(op[QStringLiteral("koniec")].isNull());
    // The default is the opposite of the expected value; a member that is missing or not a boolean
    // then fails here. The -1 below does the same for the number.
    EXPECT_EQ(op[QStringLiteral("zakonczona")].toBool(true), false);
    EXPECT_EQ(op[QStringLiteral("czasMs")].toInt(-1), 0);
    // 0xFFFFFFFE read as a signed 32-bit number is 4294967294 - 4294967296 = -2.
    EXPECT_EQ(op[QStringLiteral("randSeedStart")].toInt(), -2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}$)"))
                    .match(op[QStringLiteral("start")].toString())
                    .hasMatch());

    tik_ = 1250;
    // The other name still closes the running operation; only the trace line carries it.
    TraceOperationEnd(QStringLiteral("inna nazwa"));
    op = Operacja();
    EXPECT_FALSE(op[QStringLiteral("koniec")].isNull());
    EXPECT_TRUE(op[QStringLiteral("zakonczona")].toBool());
    EXPECT_EQ(op[QStringLiteral("czasMs")].toInt(), 250);

    const QStringList linie = Linie();
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(BezCzasu(linie[0]), QStringLiteral("START generowanie (RandSeed=-2, nr 1)"));
    EXPECT_EQ(BezCzasu(linie[1]), QStringLiteral("KONIEC inna nazwa (250 ms)"));
}

TEST_F(SladPracy, TheMembersStandInTheirOrderWithoutBlanks)
{
    RandSeed = 7;
    TraceOperationStart(QStringLiteral("a"));
    TraceOperationStart(QStringLiteral("b"));
    // A parsed QJsonObject does not keep the order of the text, so the order is matched on the raw
    // string. Starting "b" while "a" still runs replaces it and raises the counter to 2.
    static const QRegularExpression uklad(QStringLiteral(
        R"(^\{"nazwa":"b","licznik":2,"start":"[^"]+","koniec":null,"zakonczona":false,"czasMs":0,"randSeedStart":7\}$)"));
    EXPECT_TRUE(uklad.match(LastOperationJson()).hasMatch()) << LastOperationJson().toStdString();
}

TEST_F(SladPracy, ADurationAcrossTheTickWrapIsRight)
{
    tik_ = 0xFFFFFF00u;
    TraceOperationStart(QStringLiteral("x"));
    // 0x100 ticks lead up to the wrap and 0x40 follow it, 0x140 = 320 in all.
    tik_ = 0x40;
    TraceOperationEnd(QStringLiteral("x"));
    EXPECT_EQ(Operacja()[QStringLiteral("czasMs")].toInt(), 0x140);
    EXPECT_TRUE(Linie().back().endsWith(QStringLiteral("KONIEC x (320 ms)")));
}

TEST_F(SladPracy, AnyNameGivesValidJson)
{
    const QString nazwy[] = {
        QStringLiteral(R"(cudzysłów " i \ ukośnik)"),
        QStringLiteral("wiersz\r\ndrugi\tz tabulatorem"),
        QString(QChar(0x01)) + QStringLiteral("\\\"") + QChar(0x1F),
    };
    for (const QString& nazwa : nazwy) {
        TraceOperationStart(nazwa);
        EXPECT_FALSE(LastOperationJson().contains(u'\n'));
        EXPECT_EQ(Operacja()[QStringLiteral("nazwa")].toString(), nazwa);
    }
}

TEST(JsonQuote, EscapesBackslashQuoteAndControlCharacters)
{
    // Control characters below 0x20 take the long form with lower-case digits, even the line feed,
    // while 0x7F and the Polish letters pass through unchanged.
    const struct {
        QString tekst;
        QString json;
    } przypadki[] = {
        {QString(), QStringLiteral(R"("")")},
        {QStringLiteral("zwykły tekst"), QStringLiteral(R"("zwykły tekst")")},
        {QStringLiteral(R"(a\b)"), QStringLiteral(R"("a\\b")")},
        {QStringLiteral(R"(a"b)"), QStringLiteral(R"("a\"b")")},
        {QStringLiteral(R"(\")"), QStringLiteral(R"("\\\"")")},
        {QStringLiteral("a\nb"), QStringLiteral(R"("a\u000ab")")},
        {QString(QChar(0x1F)) + QChar(0x7F), QStringLiteral("\"\\u001f") + QChar(0x7F) + u'"'},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(JsonQuote(p.tekst), p.json) << p.tekst.toStdString();
}

TEST(JsonDateTimeOrNull, GivesNullOrTheLocalTimeWithFixedSeparators)
{
    TFormatSettings inne = PolishFormatSettings();
    inne.TimeSeparator = u'.';
    inne.DateSeparator = u'/';
    const TScopedFormatSettings ustawienia(inne);
    // An unset time gives the bare word null, without quotes.
    EXPECT_EQ(JsonDateTimeOrNull(TDateTime()), QStringLiteral("null"));
    EXPECT_EQ(JsonDateTimeOrNull(EncodeDateTime(2024, 3, 5, 7, 8, 9, 45)),
              QStringLiteral(R"("2024-03-05T07:08:09.045")"));
}

TEST(SladPracyPozaProgramem, WritingWithoutStartUpDoesNothing)
{
    // Must also work when no trace is in place.
    ZwolnijSladPracy();
    AddTraceLine(QStringLiteral("x"));
    TraceOperationStart(QStringLiteral("x"));
    TraceOperationEnd(QStringLiteral("x"));
    EXPECT_EQ(TraceText(), QString());
    EXPECT_EQ(LastOperationJson(), QStringLiteral(R"({"nazwa":null,"licznik":0})"));
}

} // namespace
