/*
 * Checks that any text becomes a usable part of a file name, by replacing characters and limiting
 * the length.
 */
#include <gtest/gtest.h>

#include "platform/safefilename.h"

TEST(SafeFileNamePart, SeparatorsForbiddenCharactersAndLeadingDotsBecomeUnderscores)
{
    // In "../../x" the two leading dots and the slash give three underscores; the later dots stay,
    // being no longer at the start.
    const std::pair<const char*, const char*> przypadki[] = {
        {"Zlecenia 2024", "Zlecenia 2024"}, {"a/b\\c", "a_b_c"},     {"../../x", "___.._x"},
        {"..", "__"},                        {".ukryty.txt", "_ukryty.txt"}, {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"tab\there", "tab_here"},           {"", ""},
    };
    for (const auto& [wejscie, wynik] : przypadki)
        EXPECT_EQ(SafeFileNamePart(QString::fromUtf8(wejscie)), QString::fromUtf8(wynik)) << wejscie;
}

TEST(SafeFileNamePart, KeepsPolishLettersAndCutsALongText)
{
    EXPECT_EQ(SafeFileNamePart(QStringLiteral("Zażółć")), QStringLiteral("Zażółć"));
    // The limit counts QString's UTF-16 units, not bytes.
    EXPECT_EQ(SafeFileNamePart(QString(300, QLatin1Char('x'))).size(), kDlugoscCzesciNazwy);
}
