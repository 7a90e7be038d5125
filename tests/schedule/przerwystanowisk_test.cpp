/*
 * Checks the text listing of breaks: a heading, then a block for each workstation with the lines
 * of its break fields followed by its break lengths.
 */
#include <gtest/gtest.h>

#include "model/tstanowisko.h"
#include "schedule/przerwystanowisk.h"
#include "support/modelbuilder.h"

using namespace zorv::test;

namespace {

using PrzerwyStanowiskTest = ModelTest;

TEST_F(PrzerwyStanowiskTest, ListsEachWorkstationsBreakFieldsThenItsBreakLengths)
{
    const auto ws = DodajStanowiska(System(), 2);
    // The numbers are start and length, so 100 and 20 appear in the listing as 100-120 and again
    // as the length 20.
    ws[0]->Przerwy_Dodaj(System(), ws[0], 100, 20, QStringLiteral("obiad"), QStringLiteral("clRed"));
    ws[0]->Przerwy_Dodaj(System(), ws[0], 300, 15, QStringLiteral("przegląd"), QStringLiteral("clRed"));

    EXPECT_EQ(PrzerwyStanowisk(System()),
              QStringList({"przerwy ze stanowisk", "Stanowisko: " + ws[0]->Id, "whpoP:obiad(100-120,20)",
                           "whpoP:przegląd(300-315,15)", "wprz:20", "wprz:15", "Stanowisko: " + ws[1]->Id}));
}

TEST_F(PrzerwyStanowiskTest, AnEmptySystemGivesTheHeadingAlone)
{
    EXPECT_EQ(PrzerwyStanowisk(System()), QStringList({"przerwy ze stanowisk"}));
}

} // namespace
