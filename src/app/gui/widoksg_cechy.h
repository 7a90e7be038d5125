// The details grid of the main window's page "Szczegóły" with its
// drop-down list ComboBox_HPole_Cechy, which the main window owns and this
// grid finds by name when it first lays it over a cell.
#pragma once
#include "app/gui/siatkapanelu.h"

TSiatkaPanelu* UtworzSG_Cechy(QWidget* rodzic);
