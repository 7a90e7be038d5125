/*
 * Checks ModelToGrid, which writes the whole model into a string grid as sections, each opened by
 * a title row starting with #. The grid is turned into text by Wiersze and compared with literal
 * lines for an empty model and with a stored file for the fixture's model. The last test watches
 * how often the grid changes size on a long listing.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "platform/tstringgrid.h"
#include "support/modelmrofixture.h"
#include "views/modeldotabeli.h"

namespace zorv::test {
namespace {

QStringList Wiersze(const TStringGrid& sg)
{
    QStringList wiersze;
    for (int32_t r = 0; r < sg.RowCount(); ++r) {
        QStringList komorki = sg.Rows(r);
        // Trailing empty cells are dropped, so a row reads the same whatever the grid's width;
        // leading ones stay and show as a bar. The check for an empty list comes first because
        // last() needs an element, and a blank row ends as an empty string.
        while (!komorki.isEmpty() && komorki.last().isEmpty())
            komorki.removeLast();
        wiersze << komorki.join(u'|');
    }
    return wiersze;
}

class ModelDoTabeli : public ModelMroTest {};

TEST_F(ModelDoTabeli, EmptyModelGivesTitlesOnly)
{
    O_S->RPX_Zamknij();
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
    O_S->SetCzasZero(EncodeDate(2026, 3, 2));
    BazaKalendarzy()->LiczbaTygodni = 5;
    TStringGrid sg;
    // Sixteen columns are just enough for the widest row, the title of the orders section. The
    // single row makes the grid grow to all twelve lines.
    sg.SetColCount(16);
    sg.SetRowCount(1);
    ModelToGrid(sg);
    EXPECT_EQ(Wiersze(sg),
              (QStringList{
                  QStringLiteral("zorv - dane"),
                  QStringLiteral("#Parametry czasowe|Jednostka czasu|Krotnosc|Czas Zero"),
                  QStringLiteral("|2|1|2026-03-02"),
                  QStringLiteral("#Kalendarze|LiczbaTygodni"),
                  QStringLiteral("|5"),
                  QStringLiteral("#Stanowiska|Id|Nazwa|Kod|Workcenter|Id Kalendarza|Workcenter|Pojemnosc"),
                  QStringLiteral("#GrupyKompetencji|Id|Nazwa|Kod"),
                  QStringLiteral("#Pracownicy|Id|Nazwa|Kod|Id Kalandarza"),
                  QStringLiteral("#Procesy"),
                  QStringLiteral("#Zlecenia|Id|Nazwa|Proces T|Priorytet;|LiczbaSztuk_wZleceniu|LiczbaSztuk_wPartii|"
                                 "ReleaseDate|DueDate|ReleaseDateDT|DueDateDT|Kara|KolorNaGancie|StrategiaHarm|"
                                 "Status|RodzajPrzepływu"),
                  QStringLiteral("#Eksperci"),
                  QStringLiteral("|Nazwa|Waga"),
              }));
}

TEST_F(ModelDoTabeli, FixtureRowLayout)
{
    TStringGrid sg;
    sg.SetColCount(16);
    ModelToGrid(sg);
    const QStringList wiersze = Wiersze(sg);
    const QString golden = QString::fromUtf8(ZawartoscPliku(QStringLiteral(ZORV_TEST_DATA "/modeldotabeli.txt")));
    EXPECT_EQ(wiersze.join(u'\n') + u'\n', golden);
    // With the variable set, the current listing replaces the stored file after the comparison.
    // The run that writes a changed layout therefore still fails, and the next one passes.
    if (qEnvironmentVariableIsSet("ZORV_WRITE_GOLDEN")) {
        QFile plik(QStringLiteral(ZORV_TEST_DATA "/modeldotabeli.txt"));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write((wiersze.join(u'\n') + u'\n').toUtf8());
    }
}

// A calendar of many weeks lists thousands of periods: the grid, which a
// window lays out anew at every change of its size, grows by doubling, not
// row by row, and ends with the rows written or the rows it had before.
TEST_F(ModelDoTabeli, ALongListingResizesTheGridAFewTimesAndKeepsRowsPastIt)
{
    BazaKalendarzy()->LiczbaTygodni = 2000;
    // The periods are built from the number of weeks, so this call has to follow the setting
    // above.
    ASSERT_TRUE(BazaKalendarzy()->TworzenieListyPrzerw());
    QStringList listing;
    // The first round starts from one row and records the listing; the second starts from more
    // rows than it needs and must reproduce it.
    for (const int32_t wierszeNaPoczatku : {1, 50000}) {
        TStringGrid sg;
        sg.SetColCount(16);
        sg.SetRowCount(wierszeNaPoczatku);
        sg.SetCells(0, wierszeNaPoczatku - 1, QStringLiteral("stare"));
        int zmianyRozmiaru = 0;
        sg.SetChangeHook([&zmianyRozmiaru](TGridChange zmiana, int32_t, int32_t) {
            zmianyRozmiaru += zmiana == TGridChange::Size ? 1 : 0;
        });
        ModelToGrid(sg);
        // Doubling from 1 row passes 2000 after 11 steps, so 20 leaves room for a final cut, while
        // growth by rows would need thousands.
        EXPECT_LE(zmianyRozmiaru, 20) << "the grid grew row by row";
        if (listing.isEmpty()) {
            listing = Wiersze(sg);
            ASSERT_GT(listing.size(), 2000) << "the periods of 2000 weeks are listed";
            EXPECT_FALSE(listing.last().isEmpty()) << "no empty rows past the listing";
            continue;
        }
        ASSERT_EQ(sg.RowCount(), wierszeNaPoczatku);
        EXPECT_EQ(Wiersze(sg).mid(0, listing.size()), listing);
        // The last of the 50000 rows lies beyond the listing, so neither its text nor the row
        // count may change.
        EXPECT_EQ(sg.Cells(0, wierszeNaPoczatku - 1), QStringLiteral("stare"));
    }
}

} // namespace
} // namespace zorv::test
