#include <gtest/gtest.h>

#include <QSet>

#include <random>

#include "platform/cp1250codec.h"

namespace {

struct CharCase {
    char16_t unicode;
    unsigned char byte;
};

// The Polish letters, plus the characters at the edges of the table and a few
// that the files of the system are likely to carry (quotes, dashes, euro).
constexpr CharCase kKnown[] = {
    {u'ą', 0xB9}, {u'ć', 0xE6}, {u'ę', 0xEA}, {u'ł', 0xB3}, {u'ń', 0xF1}, {u'ó', 0xF3},
    {u'ś', 0x9C}, {u'ź', 0x9F}, {u'ż', 0xBF}, {u'Ą', 0xA5}, {u'Ć', 0xC6}, {u'Ę', 0xCA},
    {u'Ł', 0xA3}, {u'Ń', 0xD1}, {u'Ó', 0xD3}, {u'Ś', 0x8C}, {u'Ź', 0x8F}, {u'Ż', 0xAF},
    {u'€', 0x80}, {u'„', 0x84}, {u'”', 0x94}, {u'–', 0x96}, {u'ß', 0xDF}, {u'˙', 0xFF},
    {0x00A0, 0xA0}, {u'Ŕ', 0xC0}, {u'~', 0x7E}, {0x007F, 0x7F},
};

TEST(Cp1250Codec, KnownCharactersBothWays)
{
    for (const CharCase& c : kKnown) {
        const QString text(QChar(c.unicode));
        const QByteArray bytes(1, static_cast<char>(c.byte));
        EXPECT_EQ(EncodeCp1250(text), bytes) << std::hex << int(c.unicode);
        EXPECT_EQ(DecodeCp1250(bytes), text) << std::hex << int(c.byte);
    }
}

TEST(Cp1250Codec, PolishSentenceRoundTrips)
{
    const QString text = QStringLiteral("Zażółć gęślą jaźń – ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    const QByteArray bytes = EncodeCp1250(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_FALSE(bytes.contains('?'));
    EXPECT_EQ(DecodeCp1250(bytes), text);
}

TEST(Cp1250Codec, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString decoded = DecodeCp1250(all);
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(EncodeCp1250(decoded), all);

    QSet<QChar> distinct(decoded.begin(), decoded.end());
    EXPECT_EQ(distinct.size(), 256) << "two bytes decode to the same character";
}

TEST(Cp1250Codec, UndefinedBytesDecodeToTheSameCodePoint)
{
    for (const unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        const QByteArray bytes(1, static_cast<char>(b));
        EXPECT_EQ(DecodeCp1250(bytes), QString(QChar(char16_t(b)))) << std::hex << int(b);
    }
}

TEST(Cp1250Codec, CharactersOutsideThePageBecomeOneQuestionMarkEach)
{
    EXPECT_EQ(EncodeCp1250(QStringLiteral("a中b")), QByteArray("a?b"));
    EXPECT_EQ(EncodeCp1250(QStringLiteral("ø")), QByteArray("?"));
    // U+1F600 is a surrogate pair: one character, one default byte.
    EXPECT_EQ(EncodeCp1250(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y"));
    // Lone surrogates each count as one unknown character.
    QString lone;
    lone.append(QChar(0xD800));
    lone.append(QChar(u'z'));
    lone.append(QChar(0xDC00));
    EXPECT_EQ(EncodeCp1250(lone), QByteArray("?z?"));
    EXPECT_TRUE(EncodeCp1250(QString()).isEmpty());
}

TEST(Cp1250Codec, EncodingIntoABufferReplacesWhatItHeld)
{
    QByteArray bufor("earlier and longer text");
    EncodeCp1250(QStringView(u"Łódź"), bufor);
    EXPECT_EQ(bufor, QByteArray("\xA3\xF3" "d\x9F"));
    EncodeCp1250(QStringView(), bufor);
    EXPECT_TRUE(bufor.isEmpty());
}

// Texts of every length up to a few vector widths, ASCII with a character
// of the upper half, one outside the page or a surrogate pair put at any
// place: each encodes as its characters one at a time.
TEST(Cp1250Codec, MixedTextsEncodeAsTheirCharactersOneByOne)
{
    const QString obce[] = {QStringLiteral("ł"), QStringLiteral("€"), QStringLiteral("中"),
                            QString::fromUcs4(U"\U0001F600"), QString(QChar(0x0080))};
    std::mt19937 los(7);
    QByteArray bufor;
    for (int dlugosc = 0; dlugosc <= 70; ++dlugosc)
        for (int proba = 0; proba < 12; ++proba) {
            QString tekst;
            QByteArray oczekiwane;
            for (int i = 0; i < dlugosc; ++i) {
                const bool obcy = proba > 0 && los() % 9 == 0;
                const QString znak = obcy ? obce[los() % std::size(obce)] : QString(QChar(char16_t(los() % 0x80)));
                tekst += znak;
                oczekiwane += EncodeCp1250(znak);
            }
            EncodeCp1250(QStringView(tekst), bufor);
            EXPECT_EQ(bufor, oczekiwane) << dlugosc << " " << proba;
        }
}

} // namespace
