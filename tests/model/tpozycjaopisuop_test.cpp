#include <gtest/gtest.h>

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
    EXPECT_EQ(p.Opis(), QStringLiteral("<Id> "));
    p.Separator = QStringLiteral("-/");
    p.NowaLinia = true;
    EXPECT_EQ(p.Opis(), QStringLiteral("<Id>-/\r\n"));
}

TEST(PozycjaOpisuOp, DescriptorTableListsTheFieldsInDeclarationOrderAndReachesThem)
{
    const auto& pola = TPozycjaOpisuOp::Pola();
    EXPECT_EQ(zorv::test::NazwyPol<TPozycjaOpisuOp>(), QStringList({"Nazwa", "symbol", "NrOpcji", "Pozycja", "Separator", "NowaLinia"}));

    TPozycjaOpisuOp p;
    FindField(pola, QStringLiteral("Pozycja"))->Set(p, TFieldValue(int64_t{7}));
    FindField(pola, QStringLiteral("NowaLinia"))->Set(p, TFieldValue(true));
    EXPECT_EQ(p.Pozycja, 7);
    EXPECT_TRUE(p.NowaLinia);
    EXPECT_EQ(std::get<QString>(FindField(pola, QStringLiteral("Separator"))->Get(p)), QStringLiteral(" "));
    EXPECT_EQ(FindField(pola, QStringLiteral("NowaLinia"))->Kind, TFieldKind::Boolean);
}

} // namespace
