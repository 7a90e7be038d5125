/*
 * Turns a duration result into one line of trace text.
 */
#include "schedule/resultof_whpo_ttrwania.h"

#include "platform/formattext.h"

QString ResultOf_whpo_tTrwania::RottDoString() const
{
    // Arguments match the pattern by position, so both must change together.
    return Format(QStringLiteral("poczatekTpz:%d, poczatekTj:%d, koniec:%d, tpzZuzyty:%d, tjZuzyty:%d/R:%f, "
                                 "czasTrwania:%d, czasTrwaniaZTpz:%d, OK:"),
                  {PoczatekTpz, poczatekTj, koniec, tpzZuzyty, tjZuzyty, tjZuzytyR, czasTrwania, czasTrwaniaZTpz})
           + (OK ? QStringLiteral("Tak") : QStringLiteral("Nie"));
}
