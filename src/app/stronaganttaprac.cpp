/*
 * Redraws Gantt charts from the history object, which the commands fetch anew and test for null,
 * so a click before it exists draws nothing.
 */
#include "app/stronaganttaprac.h"

#include "app/obslugaT.h"
#include "app/stanformganttprac.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "schedule/thistoriars.h"
#include "views/ganttzasobow.h"

void WgZlecenClick()
{
    THistoriaRS* historia = HistoriaRS();
    if (!historia || !historia->WyswietlanyHarmonogram) {
        ShowMessage(ResStr("Harmonogram nie został jeszcze wygenerowany."));
        return;
    }
    RysujGanttaZlecen(*historia->WyswietlanyHarmonogram);
}

void CheckBox_DateTimeFormatClick(TStanFormGanttPrac& okno, bool daty)
{
    okno.CheckBox_DateTimeFormat = daty;
    // Set before the redraw and even without a history, so the choice also holds for a chart drawn
    // later.
    okno.Series1.XValuesDateTime = daty;
    if (THistoriaRS* historia = HistoriaRS())
        historia->OdswiezGanttaPrac();
}

void CheckBox_ShowBreaksClick()
{
    if (THistoriaRS* historia = HistoriaRS())
        historia->OdswiezGanttaPrac();
}
