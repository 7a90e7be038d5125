// The grid routine that needs a window: the mouse-down action of the data
// grids.
#pragma once

class QObject;

// Fits the columns of the sender's grid (AutoFitGridColumns); the sender
// must be a grid view, anything else throws std::bad_cast.
void AutoFitGridOnMouseDown(QObject* Sender);
