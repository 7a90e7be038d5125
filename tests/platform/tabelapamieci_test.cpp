/*
 * Checks a table in memory with a fixed list of fields and records added one by one. Dopisz must
 * come before any setter, since it makes the record that the setter fills. Records and fields
 * count from 0.
 */
#include <gtest/gtest.h>

#include "platform/tabelapamieci.h"

namespace {

// The field order gives the indexes used below, with "Tj" at 2, and "Id" holds at most 5
// characters.
TTabelaPamieci Tabela()
{
    return TTabelaPamieci({PoleCalkowite(QStringLiteral("Wiersz_Excel")), PoleTekstowe(QStringLiteral("Id"), 5),
                           PoleCalkowite(QStringLiteral("Tj"))});
}

} // namespace

TEST(TabelaPamieci, NewRecordsAreNullsAndKeepTheirOrder)
{
    TTabelaPamieci t = Tabela();
    EXPECT_TRUE(t.Pusta());
    EXPECT_EQ(t.Dopisz(), 0);
    EXPECT_EQ(t.Dopisz(), 1);
    t.UstawTekst(1, QStringLiteral("Id"), QStringLiteral("B"));
    t.UstawLiczbe(1, QStringLiteral("Tj"), -7);
    EXPECT_TRUE(t.Null(0, QStringLiteral("Id")));
    // A null text reads as an empty string, so only Null() tells the two apart.
    EXPECT_EQ(t.Tekst(0, QStringLiteral("Id")), QString());
    EXPECT_EQ(t.Liczba(0, QStringLiteral("Tj")), std::nullopt);
    // Field names are matched without regard to case.
    EXPECT_EQ(t.Tekst(1, QStringLiteral("id")), QStringLiteral("B"));
    EXPECT_EQ(t.Liczba(1, QStringLiteral("TJ")), -7);
    EXPECT_EQ(t.TekstWartosci(1, 2), QStringLiteral("-7"));
    EXPECT_EQ(t.TekstWartosci(0, 2), QString());
    int n = 0;
    for (const auto& rekord : t) {
        EXPECT_EQ(rekord.size(), 3u);
        ++n;
    }
    EXPECT_EQ(n, 2);
    // Drops the records but keeps the fields.
    t.Oproznij();
    EXPECT_EQ(t.LiczbaRekordow(), 0);
    EXPECT_EQ(t.Pola().size(), 3u);
}

TEST(TabelaPamieci, ATextLongerThanItsFieldIsCutAndAnEmptyTextIsNotNull)
{
    TTabelaPamieci t = Tabela();
    t.Dopisz();
    t.UstawTekst(0, QStringLiteral("Id"), QStringLiteral("ŻÓŁWIE-ABC"));
    // The limit counts characters, not UTF-8 bytes.
    EXPECT_EQ(t.Tekst(0, QStringLiteral("Id")), QStringLiteral("ŻÓŁWI"));
    t.UstawTekst(0, QStringLiteral("Id"), QString());
    EXPECT_FALSE(t.Null(0, QStringLiteral("Id")));
}

TEST(TabelaPamieci, UnknownFieldsRecordsAndKindsAreRefused)
{
    TTabelaPamieci t = Tabela();
    // The table has no record 0 yet.
    EXPECT_THROW(t.UstawTekst(0, QStringLiteral("Id"), QStringLiteral("A")), std::out_of_range);
    t.Dopisz();
    EXPECT_THROW(t.UstawTekst(0, QStringLiteral("Nazwa"), QStringLiteral("A")), std::out_of_range);
    EXPECT_THROW(t.UstawTekst(0, QStringLiteral("Tj"), QStringLiteral("A")), std::logic_error);
    EXPECT_THROW(t.UstawLiczbe(0, QStringLiteral("Id"), 1), std::logic_error);
    EXPECT_THROW((void)t.Liczba(1, QStringLiteral("Tj")), std::out_of_range);
    // These two lookups do not throw: an unknown name gives -1 and a field index out of range an
    // empty text.
    EXPECT_EQ(t.IndeksPola(QStringLiteral("brak")), -1);
    EXPECT_EQ(t.TekstWartosci(0, 9), QString());
}
