/*
 * Checks the presets for the data generator and the ant colony settings, and the passage of the
 * latter through a two-column grid. The settings are written to the grid as text in the current
 * regional format and read back field by field. What cannot be read leaves its field as it was, so
 * the result depends both on the cells and on the values the structure held before.
 */
#include <gtest/gtest.h>

#include "app/ustawieniaoperacje.h"
#include "platform/regionalsettings.h"
#include "platform/tstringgrid.h"

namespace {

TEST(GeneratorPresets, RandomAndUniformDataDifferOnlyInRangesAndAlternatives)
{
    struct Przypadek {
        bool losowo;
        int32_t zakres;
        int32_t procentAlternatywnych;
    };
    // Random data gets ranges up to 10 and 40 percent alternatives; uniform data gets 1 to 1 and
    // none, so each drawn value can only be 1.
    for (const Przypadek& c : {Przypadek{true, 10, 40}, Przypadek{false, 1, 0}}) {
        for (bool brakNawrotow : {false, true}) {
            SCOPED_TRACE(testing::Message() << "losowo " << c.losowo << ", BrakNawrotow " << brakNawrotow);
            Ustawienia_Generator u;
            // The one setting the preset must leave alone, hence both values are tried and
            // compared at the end.
            u.BrakNawrotow = brakNawrotow;
            // These start away from the expected 0 and false; otherwise a preset that forgot to
            // reset them would still pass.
            u.ReschedulingOffset = 7;
            u.OperacjePodzielne = true;
            u.OperacjePrzerywalne = true;
            UstawienieParametrowGeneratoraDanych(u, c.losowo);
            EXPECT_EQ(u.Tmin, 1);
            EXPECT_EQ(u.TpzMin, 1);
            EXPECT_EQ(u.KosztOpMin, 1);
            EXPECT_EQ(u.Tmax, c.zakres);
            EXPECT_EQ(u.TpzMax, c.zakres);
            EXPECT_EQ(u.MnoznikT, c.zakres);
            EXPECT_EQ(u.KosztOpMax, c.zakres);
            EXPECT_EQ(u.ProcentZasAlternatywnych, c.procentAlternatywnych);
            EXPECT_EQ(u.ParallelOpMin, 100);
            EXPECT_EQ(u.ParallelOpMax, 100);
            EXPECT_EQ(u.DueDatePercent, 50);
            EXPECT_EQ(u.ReschedulingOffset, 0);
            EXPECT_FALSE(u.OperacjePodzielne);
            EXPECT_FALSE(u.OperacjePrzerywalne);
            EXPECT_TRUE(u.KosztyOdwrProporcjonalneDoTj);
            EXPECT_TRUE(u.JednakoweCzasyNaStanowiskachRownoleglych);
            EXPECT_EQ(u.BrakNawrotow, brakNawrotow);
        }
    }
}

TEST(AntColonySettings, DefaultsGoToTheirOwnFields)
{
    Ustawienia_INI_Mrowki u;
    AlgMrowkowySetDefalutValues(u);
    EXPECT_EQ(u.LCykli, 5);
    EXPECT_EQ(u.LMrowek, 10);
    EXPECT_EQ(u.LNajMrDoFer, 3);
    EXPECT_DOUBLE_EQ(u.Alfa, 0.5);
    EXPECT_DOUBLE_EQ(u.Beta, 0.5);
    EXPECT_DOUBLE_EQ(u.DeltaFer, 1.0);
    EXPECT_DOUBLE_EQ(u.RemainingFer, 0.9);
    EXPECT_DOUBLE_EQ(u.Feromon0, 1.0);
}

// No two parameters share a value, so two fields swapped on the way to or from the grid show up as
// a mismatch.
Ustawienia_INI_Mrowki Rozne()
{
    Ustawienia_INI_Mrowki u;
    u.LMrowek = 11;
    u.LCykli = 22;
    u.Alfa = 0.25;
    u.Beta = 1.5;
    u.Feromon0 = 2.0;
    u.DeltaFer = 0.125;
    u.RemainingFer = 0.9;
    u.LNajMrDoFer = 4;
    return u;
}

TEST(AntColonySettings, GridShowsEveryParameterInItsRowWithTheRegionalSeparator)
{
    TStringGrid sg;
    AlgMrowkowyValuesToSG(Rozne(), sg);
    EXPECT_EQ(sg.ColCount(), 2);
    EXPECT_EQ(sg.RowCount(), 9);
    const QList<QStringList> oczekiwane = {
        {"Parametr", "Wartość"}, {"Liczba mrówek", "11"}, {"Liczba cykli", "22"},
        {"Alfa", "0,25"},        {"Beta", "1,5"},         {"Feromon0", "2"},
        {"DeltaFer", "0,125"},   {"PozostajeFer", "0,9"}, {"LNajMrDoFer", "4"},
    };
    // Row 0 holds the headings and rows 1 to 8 the parameters. The expected decimal commas come
    // from the format settings in force without an override.
    for (int32_t w = 0; w < 9; ++w)
        EXPECT_EQ(sg.Rows(w), oczekiwane[w]) << "row " << w;

    // From here to the end of the test the point is the decimal separator, so the same 0.25 that
    // was shown as 0,25 must now appear as 0.25.
    TScopedFormatSettings kropka(EnglishFormatSettings());
    AlgMrowkowyValuesToSG(Rozne(), sg);
    EXPECT_EQ(sg.Cells(1, 3), QStringLiteral("0.25"));
}

TEST(AntColonySettings, ReadingTheGridBackGivesTheSameValues)
{
    TStringGrid sg;
    AlgMrowkowyValuesToSG(Rozne(), sg);
    Ustawienia_INI_Mrowki u;
    AlgMrowkowyValuesFromSG(u, sg);
    const Ustawienia_INI_Mrowki r = Rozne();
    EXPECT_EQ(u.LMrowek, r.LMrowek);
    EXPECT_EQ(u.LCykli, r.LCykli);
    EXPECT_EQ(u.LNajMrDoFer, r.LNajMrDoFer);
    EXPECT_DOUBLE_EQ(u.Alfa, r.Alfa);
    EXPECT_DOUBLE_EQ(u.Beta, r.Beta);
    EXPECT_DOUBLE_EQ(u.Feromon0, r.Feromon0);
    EXPECT_DOUBLE_EQ(u.DeltaFer, r.DeltaFer);
    EXPECT_DOUBLE_EQ(u.RemainingFer, r.RemainingFer);
}

TEST(AntColonySettings, AnUnreadableCellKeepsItsFieldWhileTheOthersAreRead)
{
    Ustawienia_INI_Mrowki u;
    // The defaults serve twice: as the grid's first contents and as the values that must survive
    // in the fields whose cells are spoilt below.
    AlgMrowkowySetDefalutValues(u);
    TStringGrid sg;
    AlgMrowkowyValuesToSG(u, sg);
    sg.SetCells(1, 1, QStringLiteral("dużo"));   // ants: not a number
    sg.SetCells(1, 2, QStringLiteral("2,5"));    // cycles: a real where an integer belongs
    sg.SetCells(1, 3, QStringLiteral("0.75"));   // alpha: point under a decimal comma
    sg.SetCells(1, 4, QString());                // beta: empty
    sg.SetCells(1, 5, QStringLiteral("3"));      // pheromone 0: an integer is a real too
    sg.SetCells(1, 7, QStringLiteral("0,8"));
    sg.SetCells(1, 8, QStringLiteral("6"));
    AlgMrowkowyValuesFromSG(u, sg);
    EXPECT_EQ(u.LMrowek, 10);
    EXPECT_EQ(u.LCykli, 5);
    EXPECT_DOUBLE_EQ(u.Alfa, 0.5);
    EXPECT_DOUBLE_EQ(u.Beta, 0.5);
    EXPECT_DOUBLE_EQ(u.Feromon0, 3.0);
    // Row 6 was not edited, so this default went through the grid as text and came back.
    EXPECT_DOUBLE_EQ(u.DeltaFer, 1.0);
    EXPECT_DOUBLE_EQ(u.RemainingFer, 0.8);
    EXPECT_EQ(u.LNajMrDoFer, 6);
}

} // namespace
