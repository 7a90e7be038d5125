/*
 * Connects one button of the page to the data exchange pass; when the page is absent it does
 * nothing.
 */
#include "spreadsheet/gui/zakladkafiredac.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QPushButton>

#include "spreadsheet/uDataExchange.h"

void PodlaczZakladkeFireDac(QWidget& okno)
{
    auto* strona = okno.findChild<QWidget*>(QStringLiteral("TabSheet_FireDac"));
    if (!strona)
        return;
    PodlaczPolecenie(&okno, strona->findChild<QPushButton*>(QStringLiteral("Button91")), [] { DataExchangePass(); });
}
