/*
 * Makes a button live; a null button is skipped, and the connection ends when kontekst is
 * destroyed.
 */
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QPushButton>

#include "platform/pump.h"

void PodlaczPolecenie(QObject* kontekst, QPushButton* przycisk, const std::function<void()>& polecenie)
{
    if (!przycisk)
        return;
    przycisk->setEnabled(true);
    QObject::connect(przycisk, &QPushButton::clicked, kontekst, [polecenie] { RunIfIdle(polecenie); });
}
