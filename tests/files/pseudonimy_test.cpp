/*
 * Checks that a text gets one pseudonym, numbered by a counter shared by all classes, while the
 * caller's list collects a pseudonym-tab-text entry for each new text.
 */
#include <gtest/gtest.h>

#include "files/pseudonimy.h"

TEST(Pseudonimy, OneTextOnePseudonymAcrossFieldsAndClasses)
{
    QStringList slownik;
    TPseudonimy p(slownik);
    EXPECT_EQ(p.Pseudonim("TZlecenieProd", "Zamowienie Kowalski"), "ZLEC_0001");
    EXPECT_EQ(p.Pseudonim("TStanowisko", "Tokarka"), "STAN_0002");
    // The same text in another workstation and in another class.
    EXPECT_EQ(p.Pseudonim("TStanowisko", "Tokarka"), "STAN_0002");
    // The lookup goes by text alone, so the prefix from the first class to use it stays.
    EXPECT_EQ(p.Pseudonim("TPracownik", "Tokarka"), "STAN_0002");
    EXPECT_EQ(p.Pseudonim("TBC_Block", "blok"), "BC_B_0003");
    // The leading T is dropped only before a capital: TBC_Block gives BC_B, Tasma keeps TASM.
    EXPECT_EQ(p.Pseudonim("Tasma", "pas"), "TASM_0004");
    EXPECT_EQ(p.Pseudonim("TO", "ab"), "O_0005");
    // Texts of at most one character stay readable and take no number.
    EXPECT_EQ(p.Pseudonim("TStanowisko", "X"), "X");
    EXPECT_EQ(p.Pseudonim("TStanowisko", ""), "");
    EXPECT_EQ(p.Rozmiar(), 5);
    EXPECT_EQ(slownik, (QStringList{"ZLEC_0001\tZamowienie Kowalski", "STAN_0002\tTokarka", "BC_B_0003\tblok",
                                    "TASM_0004\tpas", "O_0005\tab"}));
}

TEST(Pseudonimy, TheDictionaryWritesTabsAndLineBreaksAsEscapes)
{
    QStringList slownik;
    TPseudonimy p(slownik);
    p.Pseudonim("TZlecenieProd", "a\tb\r\nc\\d");
    EXPECT_EQ(slownik, QStringList{"ZLEC_0001\ta\\tb\\r\\nc\\d"});
    // Starting at 10 keeps each text two characters long, so each takes a number; the last is
    // 10001, past the four-digit padding.
    for (int i = 0; i < 10000; ++i)
        p.Pseudonim("TOkres", QString::number(i + 10));
    EXPECT_EQ(slownik.back(), "OKRE_10001\t10009");
}
