/*
 * Turns a mouse press on a data grid into a column fit; a view whose model holds no grid is left
 * alone.
 */
#include "app/gui/autofitgrid.h"

#include <typeinfo>

#include "app/stringgridroutines.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"

void AutoFitGridOnMouseDown(QObject* Sender)
{
    auto* widok = qobject_cast<TStringGridView*>(Sender);
    if (!widok)
        throw std::bad_cast();
    if (const auto grid = widok->GridModel()->Grid())
        AutoFitGridColumns(*grid);
}
