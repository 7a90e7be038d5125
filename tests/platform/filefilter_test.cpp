/*
 * Checks the conversion of description|mask filter strings into Qt name filters, and of filter
 * numbers that start at 1 into Qt list positions and back.
 */
#include <gtest/gtest.h>

#include "platform/filefilter.h"

namespace {

TEST(FileFilter, PairsBecomeQtNameFilters)
{
    // Masks are trimmed and empty ones skipped; a description with no mask after it yields no
    // filter.
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"Text|*.a;*.b|Text2|*.c", {"Text (*.a *.b)", "Text2 (*.c)"}},
        {"Pakiet ZoRV (*.zorv)|*.zorv", {"Pakiet ZoRV (*.zorv) (*.zorv)"}},
        {"Wszystkie| *.* ", {"Wszystkie (*.*)"}},
        {"Model|*.mro;;*.zorv;", {"Model (*.mro *.zorv)"}},
        {"Model|*.mro|Bez maski", {"Model (*.mro)"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtNameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
    EXPECT_EQ(QtFilterString(QStringLiteral("Text|*.a;*.b|Text2|*.c")),
              QStringLiteral("Text (*.a *.b);;Text2 (*.c)"));
}

TEST(FileFilter, IndexIsOneBasedBothWays)
{
    EXPECT_EQ(QtFilterPosition(1, 3), 0);
    EXPECT_EQ(QtFilterPosition(3, 3), 2);
    // A number outside 1 to 3 falls back to the first filter; only an empty list gives -1.
    EXPECT_EQ(QtFilterPosition(0, 3), 0);
    EXPECT_EQ(QtFilterPosition(4, 3), 0);
    EXPECT_EQ(QtFilterPosition(1, 0), -1);

    const QStringList filters = QtNameFilters(QStringLiteral("A|*.a|B|*.b"));
    EXPECT_EQ(FilterIndexOf(filters, QStringLiteral("B (*.b)")), 2);
    EXPECT_EQ(FilterIndexOf(filters, QStringLiteral("A (*.a)")), 1);
    EXPECT_EQ(FilterIndexOf(filters, QStringLiteral("C (*.c)")), 1);
}

} // namespace
