/*
 * Checks the MD5 digest object against known digests and against QCryptographicHash. Input is fed
 * through Update, as bytes or as text, in one or several pieces, and a finishing call such as
 * AsString pads it and returns the result. Finishing changes the running state, so a further
 * digest needs a new object or a call to Init. Lengths near the 64-byte block limit get extra
 * cases, because padding may spill into another block there.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>

#include "model/messagedigest_5.h"

namespace {

QString DigestOfBytes(const QByteArray& bytes)
{
    auto md5 = CreateMD5Digest();
    md5->Update(bytes, static_cast<uint32_t>(bytes.size()));
    return md5->AsString();
}

// Upper case, because AsString returns upper-case digits and the strings are compared exactly.
QString Reference(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

// 1000 bytes that are not a repeating pattern, so a misplaced block shows.
QByteArray LongMessage()
{
    // The term i * 7 alone would repeat every 256 bytes, which is four MD5 blocks; adding i / 13
    // breaks that cycle.
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes.append(static_cast<char>((i * 7 + i / 13) & 0xFF));
    return bytes;
}

TEST(MD5, Rfc1321TestSuite)
{
    const struct {
        const char* message;
        const char* digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    // The messages are plain ASCII, so feeding them as text gives the same bytes and must give the
    // same digest.
    for (const auto& c : cases) {
        EXPECT_EQ(DigestOfBytes(QByteArray(c.message)), QLatin1String(c.digest)) << c.message;
        auto md5 = CreateMD5Digest();
        md5->Update(QString::fromLatin1(c.message));
        EXPECT_EQ(md5->AsString(), QLatin1String(c.digest)) << "as text: " << c.message;
    }
}

TEST(MD5, FinalGivesSixteenBytesOfTheDigest)
{
    auto md5 = CreateMD5Digest();
    md5->Update(QByteArray("abc"), 3);
    // Final returns raw bytes and toHex writes lower case, hence the lower-case digits here.
    EXPECT_EQ(md5->Final().toHex(), QByteArray("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(MD5, PiecesGiveTheSameDigestAsOneFeed)
{
    const QByteArray message = LongMessage();
    const QString whole = DigestOfBytes(message);
    // Stops the test if the single feed is wrong, since the pieces are compared with it.
    ASSERT_EQ(whole, Reference(message));
    // MD5 works on 64-byte blocks. Pieces of 1 fill a block slowly, 63 and 65 straddle block
    // borders at shifting offsets, and 64 hits each border exactly.
    for (int piece : {1, 63, 64, 65}) {
        auto md5 = CreateMD5Digest();
        for (int at = 0; at < message.size(); at += piece) {
            const QByteArray part = message.mid(at, piece);
            md5->Update(part, static_cast<uint32_t>(part.size()));
        }
        EXPECT_EQ(md5->AsString(), whole) << "pieces of " << piece;
    }
}

TEST(MD5, LengthsAroundThePaddingBoundary)
{
    const QByteArray message = LongMessage();
    // Padding needs at least 9 bytes, one 0x80 and an 8-byte length. So 55 bytes still fit one
    // block (55 + 9 = 64) while 56 need a second; 119 and 120 are the same step one block later.
    for (int length : {55, 56, 57, 63, 64, 65, 119, 120, 128})
        EXPECT_EQ(DigestOfBytes(message.left(length)), Reference(message.left(length))) << length;
}

TEST(MD5, UpdateFeedsOnlyTheGivenLength)
{
    auto md5 = CreateMD5Digest();
    md5->Update(QByteArray("abcdef"), 3);
    EXPECT_EQ(md5->AsString(), DigestOfBytes("abc"));
}

TEST(MD5, LengthBeyondTheArrayIsClampedToIt)
{
    auto md5 = CreateMD5Digest();
    md5->Update(QByteArray("abc"), 1000);
    EXPECT_EQ(md5->AsString(), DigestOfBytes("abc"));
}

TEST(MD5, TextIsFedAsUtf8)
{
    auto md5 = CreateMD5Digest();
    md5->Update(QStringLiteral("zą"));
    // The letter ą takes two bytes in UTF-8, C4 85, so three bytes are digested for two
    // characters.
    EXPECT_EQ(md5->AsString(), DigestOfBytes(QByteArray("z\xC4\x85")));

    auto empty = CreateMD5Digest();
    empty->Update(QString());
    EXPECT_EQ(empty->AsString(), DigestOfBytes(QByteArray()));
}

TEST(MD5, SecondFinishPadsAgainAndInitStartsOver)
{
    auto md5 = CreateMD5Digest();
    md5->Update(QByteArray("abc"), 3);
    const QString first = md5->AsString();
    const QString second = md5->AsString();
    EXPECT_NE(first, second);

    // The second finish digests the message with its padding as plain input.
    QByteArray padded("abc");
    // Rebuilds the block left by the first finish: 3 message bytes, 0x80, 52 zeros and an 8-byte
    // length make 64. The length counts bits, 3 * 8 = 24 = 0x18, with its lowest byte first.
    padded.append('\x80');
    padded.append(QByteArray(52, '\0'));
    padded.append(QByteArray::fromHex("1800000000000000"));
    ASSERT_EQ(padded.size(), 64);
    EXPECT_EQ(second, Reference(padded));

    md5->Init();
    md5->Update(QByteArray("abc"), 3);
    EXPECT_EQ(md5->AsString(), first);
}

TEST(MD5, GuidHasTheDigitsOfTheStringInOrder)
{
    // Two objects with equal input, because finishing one and then asking it again would digest
    // the padding too.
    auto a = CreateMD5Digest();
    a->Update(QStringLiteral("message digest"));
    auto b = CreateMD5Digest();
    b->Update(QStringLiteral("message digest"));
    const QString guid = a->AsGUID();
    const QString text = b->AsString();

    static const QRegularExpression form(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
    // Without braces and hyphens the digits must equal the string, so the first three groups are
    // not byte-swapped as in the little-endian GUID layout.
    EXPECT_EQ(QString(guid).remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-')),
              text);
}

} // namespace
