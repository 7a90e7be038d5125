// The disturbance panel of the main window's navigation panel, from top to
// bottom: the entry of the current event time (date-time and integer), the
// current time, "Reharm.", the count of disturbances, the disturbance grid
// with its drop-down list ComboBox_Disturbances (the main window owns it;
// found by name when first needed), "Wybrana operacja" and "Dodaj do
// listy". Its texts follow the core's main window state.
#pragma once

class QWidget;

QWidget* UtworzPanelZaklocenia(QWidget* rodzic);
