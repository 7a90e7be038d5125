#include "model/messagedigest_5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr int kBlockSize = 64;

constexpr std::array<uint8_t, kBlockSize> MakePadding()
{
    std::array<uint8_t, kBlockSize> padding{};
    padding[0] = 0x80;
    return padding;
}
constexpr std::array<uint8_t, kBlockSize> kPadding = MakePadding();

// Per-step shift amounts and the sine-derived constants of RFC 1321.
constexpr std::array<uint32_t, 64> kShift = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr std::array<uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr uint32_t RotateLeft(uint32_t x, uint32_t n)
{
    return (x << n) | (x >> (32 - n));
}

const char kHexDigits[] = "0123456789ABCDEF";

QString HexOf(const QByteArray& bytes, int from, int to)
{
    // Sized once and written in place: every schedule a search makes is
    // fingerprinted, and growing by characters costs more than the digits.
    QString text(2 * (to - from), Qt::Uninitialized);
    QChar* digit = text.data();
    for (int i = from; i < to; ++i) {
        const auto byte = static_cast<uint8_t>(bytes[i]);
        *digit++ = QLatin1Char(kHexDigits[byte >> 4]);
        *digit++ = QLatin1Char(kHexDigits[byte & 0x0F]);
    }
    return text;
}

} // namespace

TMD5::TMD5()
{
    Init();
}

void TMD5::Init()
{
    FContextState = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    FContextCount = {0, 0};
    FContextBuffer.assign(kBlockSize, 0);
}

void TMD5::Update(const QByteArray& Input, uint32_t Len)
{
    // A length beyond the array would read past it: feed what is there.
    const auto available = static_cast<uint32_t>(Input.size());
    Feed(reinterpret_cast<const uint8_t*>(Input.constData()), std::min(Len, available));
}

void TMD5::Update(const QString& Input)
{
    const QByteArray bytes = Input.toUtf8();
    if (!bytes.isEmpty())
        Update(bytes, static_cast<uint32_t>(bytes.size()));
}

void TMD5::Feed(const uint8_t* Input, uint32_t Len)
{
    uint32_t index = (FContextCount[0] >> 3) & 0x3F;
    FContextCount[0] += Len << 3;
    if (FContextCount[0] < (Len << 3))
        ++FContextCount[1];
    FContextCount[1] += Len >> 29;

    const uint32_t partLen = kBlockSize - index;
    uint32_t i = 0;
    if (Len >= partLen) {
        std::copy_n(Input, partLen, FContextBuffer.begin() + index);
        Transform(FContextBuffer.data());
        for (i = partLen; i + kBlockSize - 1 < Len; i += kBlockSize)
            Transform(Input + i);
        index = 0;
    }
    std::copy_n(Input + i, Len - i, FContextBuffer.begin() + index);
}

QByteArray TMD5::Final()
{
    const QByteArray bits = Encode(FContextCount.data(), 2);
    const uint32_t index = (FContextCount[0] >> 3) & 0x3F;
    const uint32_t padLen = index < 56 ? 56 - index : 120 - index;
    Feed(kPadding.data(), padLen);
    Feed(reinterpret_cast<const uint8_t*>(bits.constData()), 8);
    return Encode(FContextState.data(), 4);
}

QString TMD5::AsString()
{
    const QByteArray digest = Final();
    return HexOf(digest, 0, digest.size());
}

QString TMD5::AsGUID()
{
    const QByteArray digest = Final();
    return QLatin1Char('{') + HexOf(digest, 0, 4) + QLatin1Char('-') + HexOf(digest, 4, 6)
           + QLatin1Char('-') + HexOf(digest, 6, 8) + QLatin1Char('-') + HexOf(digest, 8, 10)
           + QLatin1Char('-') + HexOf(digest, 10, 16) + QLatin1Char('}');
}

void TMD5::Transform(const uint8_t* Block)
{
    uint32_t x[16];
    Decode(Block, x);
    uint32_t a = FContextState[0], b = FContextState[1], c = FContextState[2], d = FContextState[3];
    // One step of a round: f the round's function of b, c and d, k the word
    // of the block it takes. Each round is a loop of its own, so that the
    // compiler unrolls it with its constants (every schedule of a search is
    // fingerprinted). The first two rounds' choices are written as the
    // equal three-operation forms: d ^ (b & (c ^ d)) picks c where b has a
    // bit and d elsewhere, as (b & c) | (~b & d) does.
    const auto krok = [&](uint32_t step, uint32_t f, uint32_t k) {
        const uint32_t rotated = b + RotateLeft(a + f + x[k] + kSine[step], kShift[step]);
        a = d;
        d = c;
        c = b;
        b = rotated;
    };
    for (uint32_t step = 0; step < 16; ++step)
        krok(step, d ^ (b & (c ^ d)), step);
    for (uint32_t step = 16; step < 32; ++step)
        krok(step, c ^ (d & (b ^ c)), (5 * step + 1) % 16);
    for (uint32_t step = 32; step < 48; ++step)
        krok(step, b ^ c ^ d, (3 * step + 5) % 16);
    for (uint32_t step = 48; step < 64; ++step)
        krok(step, c ^ (b | ~d), (7 * step) % 16);
    FContextState[0] += a;
    FContextState[1] += b;
    FContextState[2] += c;
    FContextState[3] += d;
}

QByteArray TMD5::Encode(const uint32_t* Words, int Count)
{
    QByteArray bytes(Count * 4, '\0');
    for (int i = 0; i < Count; ++i)
        for (int j = 0; j < 4; ++j)
            bytes[i * 4 + j] = static_cast<char>((Words[i] >> (8 * j)) & 0xFF);
    return bytes;
}

void TMD5::Decode(const uint8_t* Bytes, uint32_t* Words)
{
    // The block's words are little-endian: on such a machine they are read
    // as they lie (every block of every fingerprint passes here).
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(Words, Bytes, 16 * sizeof(uint32_t));
        return;
    }
    for (int i = 0; i < 16; ++i)
        Words[i] = static_cast<uint32_t>(Bytes[i * 4]) | (static_cast<uint32_t>(Bytes[i * 4 + 1]) << 8)
                   | (static_cast<uint32_t>(Bytes[i * 4 + 2]) << 16)
                   | (static_cast<uint32_t>(Bytes[i * 4 + 3]) << 24);
}

std::shared_ptr<IMD5> CreateMD5Digest()
{
    return std::make_shared<TMD5>();
}
