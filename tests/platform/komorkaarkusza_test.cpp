/*
 * Checks how spreadsheet cell values are read and shown: serial numbers as dates, number formats
 * sorted into numbers, dates and times, cells as text under Polish and English settings, and
 * colors as ARGB. Each group runs a table or a list of fixed values through plain functions, with
 * no state shared between tests.
 */
#include <gtest/gtest.h>

#include "platform/komorkaarkusza.h"
#include "platform/serialarkusza.h"
#include "platform/stylarkusza.h"

TEST(SerialNaDateCzas, TheLeapYearSlipAndThe1904System)
{
    struct Przypadek {
        double serial;
        bool system1904;
        TDateTime oczekiwana;
    };
    // Serial 60 stands for 29 February 1900, a day that never existed, so 60 and 61 both give 1
    // March. Fractions are parts of a day: 0.3125 * 24 = 7.5 hours, or 7:30. The 1904 system
    // counts 1462 days fewer, so 45306 and 43844 are the same day.
    const Przypadek przypadki[] = {
        {1, false, EncodeDate(1900, 1, 1)},
        {59, false, EncodeDate(1900, 2, 28)},
        {60, false, EncodeDate(1900, 3, 1)}, // the 29th that never was
        {61, false, EncodeDate(1900, 3, 1)},
        {45306.5, false, EncodeDateTime(2024, 1, 15, 12, 0, 0, 0)},
        {0.3125, false, EncodeTime(7, 30, 0, 0)},
        {0, true, EncodeDate(1904, 1, 1)},
        {43844.25, true, EncodeDateTime(2024, 1, 15, 6, 0, 0, 0)},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_DOUBLE_EQ(SerialNaDateCzas(p.serial, p.system1904).Value(), p.oczekiwana.Value())
            << p.serial << (p.system1904 ? " (1904)" : "");
        // 1 March 1900 goes back to 61, so 60 can't return, and the way back takes no argument for
        // the 1904 system.
        if (!p.system1904 && p.serial != 60) {
            EXPECT_DOUBLE_EQ(DateCzasNaSerial(p.oczekiwana), p.serial) << p.serial;
        }
    }
}

TEST(KlasaFormatu, DatesAndTimesAmongNumberFormats)
{
    struct Przypadek {
        const char16_t* kod;
        TKlasaFormatu klasa;
    };
    // Letters in quotes, after a backslash or in [Red] don't make a date, while [h] and [mm] do
    // count as time. An m alone means months, next to hours or seconds minutes. A date with a time
    // is DataCzas.
    const Przypadek kody[] = {
        {u"General", TKlasaFormatu::Liczba},
        {u"0.00\"d\"", TKlasaFormatu::Liczba},
        {u"[Red]0", TKlasaFormatu::Liczba},
        {u"#,##0.00_);\\(#,##0.00\\)", TKlasaFormatu::Liczba},
        {u"0\\h", TKlasaFormatu::Liczba},
        {u"dd/mm/yyyy", TKlasaFormatu::DataCzas},
        {u"mmm", TKlasaFormatu::DataCzas},
        {u"yyyy-mm-dd hh:mm:ss", TKlasaFormatu::DataCzas},
        {u"[$-415]d mmmm yyyy", TKlasaFormatu::DataCzas},
        {u"hh:mm", TKlasaFormatu::Czas},
        {u"h:mm AM/PM", TKlasaFormatu::Czas},
        {u"[h]:mm:ss", TKlasaFormatu::Czas},
        {u"[mm]", TKlasaFormatu::Czas},
    };
    for (const Przypadek& p : kody)
        EXPECT_EQ(KlasaKoduFormatu(QString::fromUtf16(p.kod)), p.klasa) << QString::fromUtf16(p.kod).toStdString();

    // The ids stand on both sides of each change of class: 13 and 14, 17 and 18, 21 and 22, 44 and
    // 45, 47 and 48.
    const std::pair<int, TKlasaFormatu> wbudowane[] = {
        {0, TKlasaFormatu::Liczba},    {2, TKlasaFormatu::Liczba},    {13, TKlasaFormatu::Liczba},
        {14, TKlasaFormatu::DataCzas}, {17, TKlasaFormatu::DataCzas}, {18, TKlasaFormatu::Czas},
        {20, TKlasaFormatu::Czas},     {21, TKlasaFormatu::Czas},     {22, TKlasaFormatu::DataCzas},
        {44, TKlasaFormatu::Liczba},   {45, TKlasaFormatu::Czas},     {47, TKlasaFormatu::Czas},
        {48, TKlasaFormatu::Liczba},
    };
    for (const auto& [id, klasa] : wbudowane)
        EXPECT_EQ(KlasaFormatuWbudowanego(id), klasa) << id;
}

TEST(TekstKomorki, OneRulePerKindUnderBothSeparators)
{
    struct Przypadek {
        TKomorkaArkusza komorka;
        const char16_t* polski;
        const char16_t* angielski;
    };
    // Text keeps its comma under both settings, as only numbers take the separator. 0.1 + 0.2 is
    // slightly above 0.3 as a double, so the shown digits must be rounded.
    const Przypadek przypadki[] = {
        {{}, u"", u""},
        {TKomorkaArkusza::ZTekstu(QStringLiteral("2,5")), u"2,5", u"2,5"},
        {TKomorkaArkusza::ZLiczby(42), u"42", u"42"},
        {TKomorkaArkusza::ZLiczby(-3), u"-3", u"-3"},
        {TKomorkaArkusza::ZLiczby(2.5), u"2,5", u"2.5"},
        {TKomorkaArkusza::ZLiczby(0.1 + 0.2), u"0,3", u"0.3"},
        {TKomorkaArkusza::ZLiczby(1e20), u"1E20", u"1E20"},
        {TKomorkaArkusza::ZDatyCzasu(EncodeDate(2024, 1, 15)), u"15.01.2024", u"15/01/2024"},
        {TKomorkaArkusza::ZDatyCzasu(EncodeDateTime(2024, 1, 15, 8, 30, 0, 0)), u"15.01.2024 08:30:00",
         u"15/01/2024 08:30:00"},
        {{TRodzajKomorki::Czas, EncodeTime(7, 30, 0, 0).Value(), {}}, u"07:30:00", u"07:30:00"},
        {{TRodzajKomorki::Logiczna, 1, {}}, u"True", u"True"},
        {{TRodzajKomorki::Logiczna, 0, {}}, u"False", u"False"},
        {{TRodzajKomorki::Blad, 0, QStringLiteral("#N/A")}, u"#N/A", u"#N/A"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(TekstKomorki(p.komorka, PolishFormatSettings()), QString::fromUtf16(p.polski));
        EXPECT_EQ(TekstKomorki(p.komorka, EnglishFormatSettings()), QString::fromUtf16(p.angielski));
    }
}

TEST(KolorARGB, TColorsBecomeOpaqueRedGreenBlue)
{
    // A TColor keeps red in its lowest byte: 12900829 is C4D9DD in hex, which turned round and
    // given a full alpha becomes FFDDD9C4.
    EXPECT_EQ(KolorARGB(12900829), QStringLiteral("FFDDD9C4"));
    EXPECT_EQ(KolorARGB(65535), QStringLiteral("FFFFFF00"));
    EXPECT_EQ(KolorARGB(12632256), QStringLiteral("FFC0C0C0"));
    EXPECT_EQ(KolorARGB(clBlack), QStringLiteral("FF000000"));
    EXPECT_EQ(KolorARGB(clRed), QStringLiteral("FFFF0000"));
    // clWindow names a system color, not a mix of red, green and blue; white is expected for it.
    EXPECT_EQ(KolorARGB(clWindow), QStringLiteral("FFFFFFFF"));
}
