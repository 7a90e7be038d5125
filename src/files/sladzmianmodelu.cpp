/*
 * Traces a model change once: the name kept by the caller silences repeated calls.
 */
#include "files/sladzmianmodelu.h"

#include "app/obslugaT.h"
#include "files/sladpracy.h"

void TraceModelChange(QString& ostatniModel)
{
    if (!O_S || O_S->NazwaBazyZeSciezka == ostatniModel)
        return;
    ostatniModel = O_S->NazwaBazyZeSciezka;
    AddTraceLine(QStringLiteral("model: ") + ostatniModel);
}
