/*
 * Checks TTekstZapisu, which gathers text and sends it to a device as UTF-8, and the guarded
 * writers that use it. What a failing field or element leads to depends on flushing: while its
 * text is still in the buffer, an error marker replaces it and writing goes on, but once part has
 * reached the device the write ends with EZapisPrzerwany. TNotatnikBledow collects the failures
 * with their paths.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "files/parserj.h"
#include "files/tekstzapisu.h"

namespace {

// A failure path that is the same text wherever the failure happens.
TSciezkaBledu Stala(const QString& sciezka)
{
    return [sciezka] { return sciezka; };
}

// A text output into memory.
struct TPamiec {
    // Members are built in this order: the buffer needs the byte array and the writer needs the
    // buffer.
    QByteArray bajty;
    QBuffer bufor{&bajty};
    TTekstZapisu sb{bufor};

    TPamiec() { bufor.open(QIODevice::WriteOnly); }
    QByteArray Calosc()
    {
        sb.Zrzuc();
        return bajty;
    }
};

const auto kZawodzi = [] { throw std::runtime_error("pole nie do zapisania"); };

QString Napis(const QString& tekst)
{
    TPamiec p;
    p.sb.DopiszNapis(tekst);
    return QString::fromUtf8(p.Calosc());
}

// Writes `ile` elements of about 1000 characters, each after a flush check as
// an owning list does.
void PiszElementy(TTekstZapisu& sb, TNotatnikBledow& bledy, int ile)
{
    sb.Dopisz(u'[');
    for (int i = 0; i < ile; ++i) {
        // The separator is written outside the guarded element, so replacing a failed element
        // leaves the list well formed.
        if (i > 0)
            sb.Dopisz(QLatin1StringView(",\r\n"));
        PiszElementChroniony(sb, bledy, Stala(QStringLiteral("L[%1]").arg(i)),
                             [&] { sb.DopiszNapis(QString(1000, QChar(u'a' + i % 26)) + QStringLiteral("ż")); });
    }
    sb.Dopisz(u']');
}

} // namespace

TEST(TekstZapisu, StringsEscapeQuotesBackslashesAndControlCharactersOnly)
{
    // Control characters with a short form use it and the others become a four-digit uppercase hex
    // escape, while 0x7F, the slash and non-ASCII text pass through.
    const struct {
        QString tekst;
        const char* json;
    } przypadki[] = {
        {"a\"b", R"("a\"b")"},
        {"c:\\x", R"("c:\\x")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {QString(QChar(1)) + QChar(0x1F) + QChar(0) + QChar(0x7F), "\"\\u0001\\u001F\\u0000\x7F\""},
        {"a/b", "\"a/b\""},
        {"żółć €😀", "\"żółć €😀\""},
        {"", "\"\""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Napis(p.tekst), QString::fromUtf8(p.json)) << p.json;
    // Every character below 128 survives the parser unchanged.
    QString wszystkie;
    for (char16_t c = 0; c < 128; ++c)
        wszystkie += QChar(c);
    TParserJ parser;
    EXPECT_EQ(parser.Parsuj(Napis(wszystkie))->Tekst, wszystkie);
}

TEST(TekstZapisu, FlushesPastTheThresholdGiveTheSameBytesAsOneWrite)
{
    TPamiec zZrzutami;
    TNotatnikBledow bledy;
    PiszElementy(zZrzutami.sb, bledy, 1200);
    // The count is read before Calosc, which flushes once more itself. An element takes about 1006
    // characters with quotes and separator, so 1200 make about 1.2 million and pass the threshold
    // of 524287 twice.
    const int zrzutowPrzedKoncem = zZrzutami.sb.Zrzutow();
    const QByteArray bajty = zZrzutami.Calosc();
    EXPECT_GE(zrzutowPrzedKoncem, 2);
    EXPECT_EQ(zZrzutami.sb.Bajtow(), bajty.size());
    EXPECT_EQ(zZrzutami.sb.Dlugosc(), 0);

    // The same text built whole, then written once.
    QString calosc = QStringLiteral("[");
    for (int i = 0; i < 1200; ++i)
        calosc += (i > 0 ? QStringLiteral(",\r\n") : QString()) + u'"' + QString(1000, QChar(u'a' + i % 26)) +
                  QStringLiteral("ż\"");
    EXPECT_EQ(bajty, (calosc + u']').toUtf8());
    EXPECT_EQ(bledy.Liczba(), 0);
}

TEST(TekstZapisu, TheThresholdIsFiveHundredTwentyFourThousandTwoHundredEightySevenCharacters)
{
    TPamiec p;
    // Text of exactly the threshold length stays in the buffer, and one more character triggers
    // the flush. It is ASCII, so bytes equal characters.
    p.sb.Dopisz(QString(TTekstZapisu::kProgZrzutu, u'x'));
    p.sb.ZrzucGdyPelny();
    EXPECT_EQ(p.sb.Zrzutow(), 0);
    p.sb.Dopisz(u'x');
    p.sb.ZrzucGdyPelny();
    EXPECT_EQ(p.sb.Zrzutow(), 1);
    EXPECT_EQ(p.sb.Bajtow(), TTekstZapisu::kProgZrzutu + 1);
}

TEST(TekstZapisu, AFlushNeverSplitsASurrogatePair)
{
    TPamiec p;
    const QString emoji = QStringLiteral("😀");
    // The buffer now ends in the first half of a pair, which has no UTF-8 form of its own. The
    // flush writes "ab" and holds that half back until its partner arrives.
    p.sb.Dopisz(QStringLiteral("ab") + emoji[0]);
    p.sb.Zrzuc();
    EXPECT_EQ(p.bajty, "ab");
    p.sb.Dopisz(emoji[1]);
    EXPECT_EQ(p.Calosc(), QByteArray("ab") + emoji.toUtf8());
}

TEST(TekstZapisu, AFailingValueBeforeAnyFlushBecomesAnErrorMarker)
{
    TPamiec p;
    TNotatnikBledow bledy;
    p.sb.Dopisz(u'{');
    // The partial 123 is cut away and the marker takes its place after the field name. The noted
    // path gets the field name appended, whereas an element's path is used as it stands.
    PiszPoleChronione(p.sb, bledy, Stala("Korzen.L[2]"), "Czas", "TKlasa.Czas", [&] {
        p.sb.Dopisz(QLatin1StringView("123"));
        kZawodzi();
    });
    p.sb.Dopisz(u',');
    PiszPoleChronione(p.sb, bledy, Stala("Korzen.L[2]"), "Nazwa", "TKlasa.Nazwa", [&] { p.sb.DopiszNapis(u"n"); });
    p.sb.Dopisz(QLatin1StringView(",\"L\":["));
    PiszElementChroniony(p.sb, bledy, Stala("Korzen.L[2].L[0]"), [&] {
        p.sb.Dopisz(QLatin1StringView("{\"a\":"));
        kZawodzi();
    });
    p.sb.Dopisz(QLatin1StringView("]}"));
    EXPECT_EQ(QString::fromUtf8(p.Calosc()),
              R"({"Czas":{"$blad":"std::runtime_error: pole nie do zapisania"},"Nazwa":"n",)"
              R"("L":[{"$blad":"std::runtime_error: pole nie do zapisania"}]})");
    EXPECT_EQ(bledy.Liczba(), 2);
    EXPECT_EQ(bledy.Opisy(),
              (QStringList{"Korzen.L[2].Czas: std::runtime_error: pole nie do zapisania",
                           "Korzen.L[2].L[0]: std::runtime_error: pole nie do zapisania"}));
}

TEST(TekstZapisu, AFailureAfterAFlushInterruptsTheWrite)
{
    // The field and element cases need a flush before they fail; the root case interrupts without
    // one.
    const struct {
        const char* nazwa;
        std::function<void(TTekstZapisu&, TNotatnikBledow&)> pisz;
        const char* przerwanie;
    } przypadki[] = {
        {"pole",
         [](TTekstZapisu& sb, TNotatnikBledow& b) {
             // 600 elements make about 600000 characters, enough to force a flush before the
             // failure. The message names the qualified field here, but the path for an element.
             PiszPoleChronione(sb, b, Stala("R"), "Lista", "TKlasa.Lista", [&] { PiszElementy(sb, b, 600); kZawodzi(); });
         },
         "blad pola po zrzucie bufora: TKlasa.Lista"},
        {"element",
         [](TTekstZapisu& sb, TNotatnikBledow& b) {
             PiszElementChroniony(sb, b, Stala("R.L[0]"), [&] { PiszElementy(sb, b, 600); kZawodzi(); });
         },
         "blad elementu po zrzucie bufora: R.L[0]"},
        {"korzen", [](TTekstZapisu&, TNotatnikBledow& b) { PiszKorzenChroniony(b, "R", kZawodzi); },
         "korzen R: pole nie do zapisania"},
    };
    for (const auto& p : przypadki) {
        TPamiec pamiec;
        TNotatnikBledow bledy;
        try {
            p.pisz(pamiec.sb, bledy);
            ADD_FAILURE() << p.nazwa;
        } catch (const EZapisPrzerwany& e) {
            EXPECT_EQ(e.Message(), p.przerwanie);
        }
        EXPECT_EQ(bledy.Liczba(), 1) << p.nazwa;
    }
}

TEST(TekstZapisu, AnInterruptionPassesOutwardsNotedOnce)
{
    TPamiec p;
    TNotatnikBledow bledy;
    // An interruption is not treated as an ordinary failure: the three guards let it through
    // without noting it, so the count stays 0.
    const auto przerwij = [] { throw EZapisPrzerwany("stop"); };
    EXPECT_THROW(PiszKorzenChroniony(bledy, "R", [&] {
                     PiszElementChroniony(p.sb, bledy, Stala("R.L[0]"), [&] {
                         PiszPoleChronione(p.sb, bledy, Stala("R.L[0]"), "a", "T.a", przerwij);
                     });
                 }),
                 EZapisPrzerwany);
    EXPECT_EQ(bledy.Liczba(), 0);
}

TEST(TekstZapisu, ADeviceThatRefusesBytesInterruptsTheWrite)
{
    QByteArray bajty;
    QBuffer tylkoOdczyt(&bajty);
    // A buffer opened for reading refuses the write, so nothing is counted as sent.
    tylkoOdczyt.open(QIODevice::ReadOnly);
    TTekstZapisu sb(tylkoOdczyt);
    sb.Dopisz(QLatin1StringView("{}"));
    EXPECT_THROW(sb.Zrzuc(), EZapisPrzerwany);
    EXPECT_EQ(sb.Bajtow(), 0);
}
