/*
 * Checks the text listing of generated schedules: a count line, then for each schedule a line of
 * figures followed by its indented fields. The fixture supplies a model, schedules are generated
 * from it, and the first one is overwritten with known values so that its line can be compared
 * exactly. The other lines are checked by pattern.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "schedule/thistoriars.h"
#include "selftest/listatestow.h"
#include "selftest/listingharmonogramow.h"
#include "support/modeltestowfixture.h"

namespace {

using ListingHarmonogramow = zorv::test::ModelTestowTest;

TEST_F(ListingHarmonogramow, ListsEverySchedulesFiguresThenItsFields)
{
    EXPECT_EQ(ScheduleListing(nullptr), "(brak HistoriaRS)");
    EXPECT_EQ(ScheduleListing(HistoriaRS()), "harmonogramow=0\r\n");

    GenerujHarmonogramy();
    TListaHarmonogramow& lista = HistoriaRS()->BiezacaListaHarmonogramow();
    ASSERT_GE(lista.size(), 2u);
    THarm_RS& wh = *lista[0];
    // The name carries a "%1" that must come out unchanged; filling the line with chained arg()
    // calls could replace it. The expected text below is joined with + for the same reason.
    wh.NazwaAlgorytmu = QStringLiteral("EDD %1");
    wh.Poprawny = false;
    // This value does not fit in 32 bits, so a narrowing on the way to the text would show.
    wh.wskaznikiOceny.Cmax = 12345678901;
    wh.wskaznikiOceny.Fmax = 7;
    wh.OcenaZagregowana = 2.5f;

    const QString tekst = ScheduleListing(HistoriaRS());
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(tekst.count(QStringLiteral("\r\n")), tekst.count(QLatin1Char('\n')));
    const QStringList linie = LinieTekstu(tekst);
    EXPECT_EQ(linie[0], QStringLiteral("harmonogramow=%1").arg(lista.size()));
    EXPECT_EQ(linie[1], QStringLiteral("H%1.%2;").arg(wh.NrHist).arg(wh.Nr)
                            + QStringLiteral("EDD %1;poprawny=False;Cmax=12345678901;Fmax=7;ocena=2,5"));
    const QRegularExpression harmonogram(QStringLiteral("^H-?\\d+\\.-?\\d+;[^;]*;poprawny=(True|False);Cmax=-?\\d+;Fmax=-?\\d+;ocena=\\S+$"));
    int harmonogramy = 0;
    for (const QString& linia : linie.mid(1)) {
        // Two leading spaces mark a field line; only the unindented lines are schedules.
        if (linia.startsWith(QLatin1String("  ")))
            continue;
        EXPECT_TRUE(harmonogram.match(linia).hasMatch()) << linia.toStdString();
        ++harmonogramy;
    }
    EXPECT_EQ(harmonogramy, static_cast<int>(lista.size()));
    EXPECT_GT(linie.size(), 1 + harmonogramy) << "the fields follow their schedules";
}

} // namespace
