/*
 * Holds TNapis to the behaviour of QString: the tests give a TNapis a text, change, copy, move or
 * compare it, and expect what a QString would answer. The table kStany feeds the reading, copying
 * and type description tests, so a state added there is tried in all three. Sharing is checked
 * through the address of the characters, not only through equal text. Null and empty compare equal
 * as QStrings, so isNull is checked separately wherever the two must stay distinct.
 */
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include "platform/napis.h"
#include "platform/opistypow.h"

namespace {

// One starting text for the table-driven tests; opis only names the case in failure messages.
struct TStan {
    const char* opis;
    QString tekst;
};

// Null, empty and given texts, each read back exactly as assigned: a
// reader telling null from empty (a database's NULL, '') must see no
// difference from a QString field.
const TStan kStany[] = {
    {"null", QString()},
    {"empty", QString::fromLatin1("")},
    {"one character", QStringLiteral("x")},
    {"non-Latin", QStringLiteral("Zażółć gęślą")},
};

TEST(TNapis, ReadsAsTheQStringAssigned)
{
    for (const TStan& s : kStany) {
        TNapis n;
        n = s.tekst;
        // Binding to a const QString& takes the conversion that lets a TNapis be read where a
        // QString is expected.
        const QString& odczyt = n;
        EXPECT_EQ(odczyt, s.tekst) << s.opis;
        // EXPECT_EQ on the texts would pass if null turned into empty, so the null state needs its
        // own check.
        EXPECT_EQ(odczyt.isNull(), s.tekst.isNull()) << s.opis;
        EXPECT_EQ(n.isNull(), s.tekst.isNull()) << s.opis;
        EXPECT_EQ(n.isEmpty(), s.tekst.isEmpty()) << s.opis;
        EXPECT_EQ(n.size(), s.tekst.size()) << s.opis;
        EXPECT_EQ(n.length(), s.tekst.size()) << s.opis;
        EXPECT_EQ(n.toStdString(), s.tekst.toStdString()) << s.opis;
        EXPECT_EQ(n.toUtf8(), s.tekst.toUtf8()) << s.opis;
        EXPECT_EQ(n.left(3), s.tekst.left(3)) << s.opis;
        // Construction and assignment are separate ways in, and both must keep null apart from
        // empty.
        const TNapis zKonstruktora(s.tekst);
        EXPECT_EQ(zKonstruktora.Tekst().isNull(), s.tekst.isNull()) << s.opis;
        EXPECT_EQ(zKonstruktora, n) << s.opis;
    }
    EXPECT_TRUE(TNapis().Tekst().isNull());
    // A TNapis is exactly one pointer wide, so adding a data member or a virtual method to it
    // breaks this line.
    EXPECT_EQ(sizeof(TNapis), sizeof(void*));
}

// A copy reads the same text over the same characters (shared, as QString
// copies are), and outlives or survives any change of the original.
TEST(TNapis, CopiesShareTheTextAndStayApartAfterAChange)
{
    for (const TStan& s : kStany) {
        // Each number picks one change of the original in the switch below. The objects are made
        // anew for every change, as the last one destroys the original.
        for (int zmiana = 0; zmiana < 4; ++zmiana) {
            // Held on the heap so that the original can be destroyed while its copies are still in
            // scope.
            auto oryginal = std::make_unique<TNapis>(s.tekst);
            TNapis kopia(*oryginal);
            TNapis przypisana;
            przypisana = *oryginal;
            // Equal addresses prove sharing. This must be checked before the switch, since a
            // changed or destroyed original no longer has the same characters to compare.
            EXPECT_EQ(kopia.Tekst().constData(), oryginal->Tekst().constData()) << s.opis;
            EXPECT_EQ(przypisana.Tekst().constData(), oryginal->Tekst().constData()) << s.opis;
            switch (zmiana) {
            case 0: *oryginal = QStringLiteral("inny"); break;
            // On the null text this makes the original "!", while both copies must still read
            // null.
            case 1: oryginal->append(QStringLiteral("!")); break;
            case 2: oryginal->clear(); break;
            // The original is gone from here on, so the checks below may touch only the two
            // copies.
            case 3: oryginal.reset(); break;
            }
            for (const TNapis* n : {&kopia, &przypisana}) {
                EXPECT_EQ(n->Tekst(), s.tekst) << s.opis << " change " << zmiana;
                EXPECT_EQ(n->isNull(), s.tekst.isNull()) << s.opis << " change " << zmiana;
            }
        }
    }
}

// Texts given literals, more of them than a thread remembers at once, one
// the start of another, the same ones again and on another thread: each
// reads its own literal.
TEST(TNapis, LiteralsReadBackWhicheverWereGivenBefore)
{
    // The text "a" stands first and last, so equal text also arrives from a second literal after
    // the eighteen others have gone by.
    const QString literaly[] = {
        QStringLiteral("a"),  QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("b"),
        QStringLiteral("c"),  QStringLiteral("d"),  QStringLiteral("e"),   QStringLiteral("f"),
        QStringLiteral("g"),  QStringLiteral("h"),  QStringLiteral("i"),   QStringLiteral("j"),
        QStringLiteral("k"),  QStringLiteral("l"),  QStringLiteral("m"),   QStringLiteral("n"),
        QStringLiteral("o"),  QStringLiteral("p"),  QStringLiteral("ą"),   QStringLiteral("a"),
    };
    const auto sprawdz = [&literaly] {
        // The second round gives every literal again after all the others, when what was
        // remembered for it may have been replaced.
        for (int obieg = 0; obieg < 2; ++obieg)
            for (const QString& l : literaly) {
                TNapis n(l);
                EXPECT_EQ(n.Tekst(), l) << l.toStdString();
                // Starts from another text, so the assignment has to replace something and not
                // just fill a null.
                TNapis przypisany(QStringLiteral("x"));
                przypisany = l;
                EXPECT_EQ(przypisany.Tekst(), l) << l.toStdString();
                // Two objects given the same literal by different routes must read the same
                // characters in memory, not two equal copies.
                EXPECT_EQ(przypisany.Tekst().constData(), n.Tekst().constData()) << l.toStdString();
            }
    };
    sprawdz();
    // The new thread starts with nothing remembered from this one. It is joined at once, so the
    // captured reference to the array stays valid.
    std::thread(sprawdz).join();
    // Text cut at run time from "abc": it equals the literal "ab" but does not come from it, and
    // must not be taken for the longer text.
    const QString czesc = literaly[2].left(2);
    EXPECT_EQ(TNapis(czesc), QStringLiteral("ab"));
}

// Reading a and b after the move is intended: a moved-from TNapis promises to be null, which is
// more than the valid but unspecified state usual for library types.
TEST(TNapis, MovingLeavesTheSourceNullAndSelfAssignmentKeepsTheText)
{
    TNapis a(QStringLiteral("abc"));
    TNapis b(std::move(a));
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(b, QStringLiteral("abc"));
    // Holds a text already, so the move assignment must replace "old" and not only fill an empty
    // object.
    TNapis c(QStringLiteral("old"));
    c = std::move(b);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(c, QStringLiteral("abc"));
    // An assignment that let go of the old text before taking the new one would lose "abc" here,
    // since both are the same object.
    TNapis& sam = c;
    c = sam;
    EXPECT_EQ(c, QStringLiteral("abc"));
    // Here the source is a QString read from c itself, so this goes through the QString
    // assignment, which needs the same care.
    c = sam.Tekst();
    EXPECT_EQ(c, QStringLiteral("abc"));
}

TEST(TNapis, ChangesMakeTheTextsAQStringWouldHold)
{
    TNapis n;
    n.append(QStringLiteral("ab"));
    EXPECT_EQ(n, QStringLiteral("ab"));
    n += QStringLiteral("c");
    EXPECT_EQ(n, QStringLiteral("abc"));
    // Appending null must add nothing and must not make the whole text null.
    n.append(QString());
    EXPECT_EQ(n, QStringLiteral("abc"));
    n.clear();
    // As with QString, clear gives null and not merely empty.
    EXPECT_TRUE(n.isNull());
    n = "literal";
    EXPECT_EQ(n, QStringLiteral("literal"));
}

// Every comparison agrees with comparing the QStrings, whichever side the
// QString stands on; null and empty are equal as QStrings are.
TEST(TNapis, ComparesAsTheQStrings)
{
    // Crossed with itself this gives 25 pairs. "B" sorts before "a" by character code but after it
    // when case is ignored, so the two kinds of compare give different answers.
    const QString teksty[] = {QString(), QString::fromLatin1(""), QStringLiteral("a"), QStringLiteral("ab"),
                              QStringLiteral("B")};
    for (const QString& x : teksty) {
        const TNapis a(x);
        for (const QString& y : teksty) {
            const TNapis b(y);
            const QString opis = x + QStringLiteral(" | ") + y;
            EXPECT_EQ(a == b, x == y) << opis.toStdString();
            EXPECT_EQ(a != b, x != y) << opis.toStdString();
            EXPECT_EQ(a == y, x == y) << opis.toStdString();
            EXPECT_EQ(y == a, x == y) << opis.toStdString();
            EXPECT_EQ(a != y, x != y) << opis.toStdString();
            EXPECT_EQ(a < b, x < y) << opis.toStdString();
            EXPECT_EQ(a < y, x < y) << opis.toStdString();
            EXPECT_EQ(y < a, y < x) << opis.toStdString();
            // The numbers themselves are compared, so a result with the right sign but another
            // value than QString's fails.
            EXPECT_EQ(a.compare(y), x.compare(y)) << opis.toStdString();
            EXPECT_EQ(a.compare(y, Qt::CaseInsensitive), x.compare(y, Qt::CaseInsensitive)) << opis.toStdString();
            EXPECT_EQ(a.contains(y), x.contains(y)) << opis.toStdString();
            EXPECT_EQ(a.startsWith(y), x.startsWith(y)) << opis.toStdString();
            EXPECT_EQ(a.endsWith(y), x.endsWith(y)) << opis.toStdString();
        }
    }
    EXPECT_TRUE(TNapis(QStringLiteral("Ab")) == "Ab");
    EXPECT_TRUE(TNapis(QStringLiteral("Ab")).contains(QLatin1Char('b')));
    EXPECT_TRUE(TNapis(QStringLiteral("Ab")).startsWith(QStringLiteral("a"), Qt::CaseInsensitive));
}

// The type description makes it a field like a QString one: the same
// kind and name, its own size, and values read and written through it,
// null and empty kept apart.
TEST(TNapis, TypeDescriptionReadsAndWritesItAsAString)
{
    const TOpisTypu& opis = OpisTypu<TNapis>();
    const TOpisTypu& jakQString = OpisTypu<QString>();
    EXPECT_EQ(opis.Rodzaj, jakQString.Rodzaj);
    EXPECT_EQ(opis.Nazwa, jakQString.Nazwa);
    EXPECT_EQ(opis.Rozmiar, sizeof(TNapis));
    for (const TStan& s : kStany) {
        TNapis n;
        opis.Zapisz(&n, s.tekst);
        EXPECT_EQ(n.Tekst().isNull(), s.tekst.isNull()) << s.opis;
        const TFieldValue v = opis.Czytaj(&n);
        // Must stop the test on failure, because std::get below throws when the variant holds
        // another type.
        ASSERT_TRUE(std::holds_alternative<QString>(v)) << s.opis;
        EXPECT_EQ(std::get<QString>(v), s.tekst) << s.opis;
        EXPECT_EQ(std::get<QString>(v).isNull(), s.tekst.isNull()) << s.opis;
        // A value that is not a string is ignored: it is neither turned into "7" nor does it clear
        // the field.
        opis.Zapisz(&n, int64_t{7});
        EXPECT_EQ(n.Tekst(), s.tekst) << s.opis << ": a number leaves the text";
    }
}

} // namespace
