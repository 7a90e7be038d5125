#include "platform/dopiszliczbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The digits are those QString::number writes, at both ends of the range
// too, and they go after what the text already holds.
TEST(DopiszLiczbe, WritesTheDigitsOfQStringNumberAfterTheText)
{
    for (const int64_t v : {int64_t{0}, int64_t{7}, int64_t{-1}, int64_t{10}, int64_t{-305}, int64_t{2147483647},
                            std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
        QString tekst = QStringLiteral("x=");
        DopiszLiczbe(tekst, v);
        EXPECT_EQ(tekst, QStringLiteral("x=") + QString::number(v)) << v;
    }
}

// A text rewritten in its own room takes no new storage.
TEST(DopiszLiczbe, ARewrittenTextKeepsItsStorage)
{
    QString tekst;
    tekst.reserve(64);
    const QChar* miejsce = tekst.constData();
    for (int64_t v = -5; v < 5; ++v) {
        tekst.truncate(0);
        tekst.append(u"(");
        DopiszLiczbe(tekst, v * 1000003);
        EXPECT_EQ(tekst.constData(), miejsce);
    }
}

} // namespace
