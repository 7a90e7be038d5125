/*
 * Checks one item of an operation description, which prints a symbol in angle brackets, then a
 * separator and possibly a line break. The fields are reached both directly and through the
 * descriptor table, and text limits must hold on either path.
 */
#include <gtest/gtest.h>

#include <utility>

#include "support/nazwypol.h"

#include "model/tpozycjaopisuop.h"

namespace {

TEST(PozycjaOpisuOp, StartsAsABlankSeparatedItemWithoutPosition)
{
    const TPozycjaOpisuOp p;
    EXPECT_EQ(p.NrOpcji, 0);
    EXPECT_EQ(p.Pozycja, 0);
    EXPECT_EQ(p.Separator, QStringLiteral(" "));
    EXPECT_FALSE(p.NowaLinia);
}

TEST(PozycjaOpisuOp, OpisIsTheSymbolInAngleBracketsThenSeparatorThenOptionalLineBreak)
{
    TPozycjaOpisuOp p;
    p.symbol = QStringLiteral("Id");
    // The blank after the bracket is the default separator, so items printed one after another
    // stay apart without any setting.
    EXPECT_EQ(p.Opis(), QStringLiteral("<Id> "));
    p.Separator = QStringLiteral("-/");
    p.NowaLinia = true;
    // The line break is a carriage return with a line feed and follows the separator, not the
    // bracket.
    EXPECT_EQ(p.Opis(), QStringLiteral("<Id>-/\r\n"));
}

TEST(PozycjaOpisuOp, DescriptorTableListsTheFieldsInDeclarationOrderAndReachesThem)
{
    const auto& pola = TPozycjaOpisuOp::Pola();
    EXPECT_EQ(zorv::test::NazwyPol<TPozycjaOpisuOp>(), QStringList({"Nazwa", "symbol", "NrOpcji", "Pozycja", "Separator", "NowaLinia"}));

    TPozycjaOpisuOp p;
    // Integers pass through the table as 64-bit values, whatever the width of the field.
    FindField(pola, QStringLiteral("Pozycja"))->Set(p, TFieldValue(int64_t{7}));
    FindField(pola, QStringLiteral("NowaLinia"))->Set(p, TFieldValue(true));
    EXPECT_EQ(p.Pozycja, 7);
    EXPECT_TRUE(p.NowaLinia);
    EXPECT_EQ(std::get<QString>(FindField(pola, QStringLiteral("Separator"))->Get(p)), QStringLiteral(" "));
    EXPECT_EQ(FindField(pola, QStringLiteral("NowaLinia"))->Kind, TFieldKind::Boolean);
}

TEST(PozycjaOpisuOp, TextsAreCutToTheirLengthHoweverTheyAreSet)
{
    const QString dlugi = QStringLiteral("0123456789ABCDEFGHIJKLMNO");
    const auto& pola = TPozycjaOpisuOp::Pola();
    // The input has 25 characters, more than any of the three limits.
    for (const auto& [pole, dlugosc] : {std::pair{"Nazwa", 20}, std::pair{"symbol", 20}, std::pair{"Separator", 10}}) {
        SCOPED_TRACE(pole);
        const TFieldDescriptor<TPozycjaOpisuOp>* d = FindField(pola, QString::fromLatin1(pole));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Kind, TFieldKind::Text);
        // A new item for each field keeps an earlier write from hiding a failed one.
        TPozycjaOpisuOp p;
        d->Set(p, TFieldValue(dlugi));
        EXPECT_EQ(std::get<QString>(d->Get(p)), dlugi.left(dlugosc));
        d->Set(p, TFieldValue(dlugi.left(dlugosc)));
        EXPECT_EQ(std::get<QString>(d->Get(p)), dlugi.left(dlugosc)) << "a text of the full length stays whole";
    }
    TPozycjaOpisuOp p;
    p.symbol = dlugi;
    p.Separator = dlugi;
    // Direct assignment cuts as well, so the text is 20 characters in brackets plus 10 of
    // separator, 32 in all.
    EXPECT_EQ(p.Opis(), u'<' + dlugi.left(20) + u'>' + dlugi.left(10));
}

} // namespace
