// Dates a planner can believe: the status line's current time and the
// options window's start time follow the model's time zero, and an end not
// yet known shows as empty cells, not as a date in the year 6110.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>

#include "app/stanoknaglownego.h"
#include "model/tprocesszlec.h"
#include "platform/formatdatetime.h"
#include "platform/tstringgrid.h"
#include "schedule/ttablicazdarzen.h"
#include "support/oknoprogramufixture.h"
#include "views/sg_zlecenia.h"

namespace {

class DatyModelu : public zorv::test::OknoProgramuTest {
protected:
    static QString Panel(int i) { return StanOknaGlownego().StatusPanels[static_cast<size_t>(i)]; }
};

// The current time is a count of units from time zero: when time zero or
// the unit moves, the moment shown moves with it and the count stays.
TEST_F(DatyModelu, TheCurrentTimeFollowsTimeZeroAndTheUnit)
{
    ASSERT_NE(TablicaZdarzen(), nullptr);
    const TDateTime zero = EncodeDateTime(2026, 12, 14, 0, 0, 0, 0);
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
    O_S->SetCzasZero(zero);
    EXPECT_EQ(Panel(3), QStringLiteral("Bieżący czas: (0) ") + DateTimeToStr(zero));
    TablicaZdarzen()->SetCzas(90);
    EXPECT_EQ(Panel(3), QStringLiteral("Bieżący czas: (90) ") + DateTimeToStr(EncodeDateTime(2026, 12, 14, 1, 30, 0, 0)));
    const TDateTime nowe = EncodeDateTime(2027, 1, 4, 6, 0, 0, 0);
    O_S->SetCzasZero(nowe);
    EXPECT_EQ(TablicaZdarzen()->Czas(), 90);
    EXPECT_EQ(TablicaZdarzen()->CzasDT(), EncodeDateTime(2027, 1, 4, 7, 30, 0, 0));
    EXPECT_EQ(Panel(3), QStringLiteral("Bieżący czas: (90) ") + DateTimeToStr(EncodeDateTime(2027, 1, 4, 7, 30, 0, 0)));
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kGodzina, 1});
    EXPECT_EQ(TablicaZdarzen()->CzasDT(), EncodeDateTime(2027, 1, 8, 0, 0, 0, 0));
    // The label of the status bar shows what the state holds.
    QApplication::processEvents();
    EXPECT_EQ(zorv::test::Kontrolka<QLabel>(glowne, "StatusPanel3")->text(), Panel(3));
    TablicaZdarzen()->SetCzas(0);
}

// Before any model sets time zero there is no moment to show: the panel
// keeps its dash instead of 30 Dec 1899.
TEST_F(DatyModelu, WithoutTimeZeroTheCurrentTimeShowsNoDate)
{
    ASSERT_NE(TablicaZdarzen(), nullptr);
    O_S->SetCzasZero(TDateTime());
    TablicaZdarzen()->SetCzas(0);
    EXPECT_EQ(Panel(3), QStringLiteral("-"));
}

// The options window shows the model's time zero in its pickers and its
// caption, on opening and on turning to its page.
TEST_F(DatyModelu, TheOptionsWindowShowsTimeZero)
{
    const TDateTime zero = EncodeDateTime(2026, 12, 14, 6, 30, 0, 0);
    O_S->SetCzasZero(zero);
    ASSERT_TRUE(UtworzFormeJesliNieMa(8, true));
    QWidget* opcje = FormaNr(8);
    QApplication::processEvents();
    EXPECT_EQ(zorv::test::Kontrolka<QDateEdit>(opcje, "DateTimePicker_Data")->date(), QDate(2026, 12, 14));
    EXPECT_EQ(zorv::test::Kontrolka<QTimeEdit>(opcje, "DateTimePicker_Czas")->time(), QTime(6, 30));
}

// An order's process instances end at 2147483647 until a schedule says
// otherwise: the count, date and time cells stay empty, and an empty count
// reads back as the same "no date".
TEST_F(DatyModelu, NoDateShowsAsEmptyCellsAndReadsBack)
{
    TZlecenieProd& z = *zlecenia[0];
    ASSERT_FALSE(z.ListaProcesowZ.empty());
    TProcesZlec& pz = *z.ListaProcesowZ.front();
    pz.SetDueDate(2147483647);
    TStringGrid sg;
    ProcesyZ_DoSG(z, sg);
    const QStringList naglowki = sg.Rows(0);
    const int koniec = static_cast<int>(naglowki.indexOf(QStringLiteral("Zak. (int)")));
    ASSERT_GE(koniec, 0) << naglowki.join(QLatin1Char('|')).toStdString();
    for (int c = koniec; c < koniec + 3; ++c)
        EXPECT_TRUE(sg.Cells(c, 1).isEmpty()) << naglowki.value(c).toStdString() << ": " << sg.Cells(c, 1).toStdString();
    EXPECT_FALSE(sg.Cells(koniec - 3, 1).isEmpty()) << "the start still shows";
    sg.SetCol(koniec);
    ProcesyZ_ZeSG(z, sg);
    EXPECT_EQ(pz.DueDate(), 2147483647);
    // A real end shows and reads as before.
    sg.SetCells(koniec, 1, QStringLiteral("120"));
    ProcesyZ_ZeSG(z, sg);
    EXPECT_EQ(pz.DueDate(), 120);
    ProcesyZ_DoSG(z, sg);
    EXPECT_EQ(sg.Cells(koniec, 1), QStringLiteral("120"));
    EXPECT_FALSE(sg.Cells(koniec + 1, 1).isEmpty());
}

} // namespace
