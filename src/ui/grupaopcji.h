// Radio groups of the windows: a titled frame with its items side by side,
// numbered from 0 by a button group that bears the frame's name.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QObject;
class QWidget;

// The group's frame is its parent widget.
QButtonGroup* UtworzGrupeOpcji(QWidget* rodzic, const char* nazwa, const QString& tytul, const QStringList& pozycje);
// Calls klikniecie with the item the group switches to, whether the user or
// the code switched it.
void PoWyborzeOpcji(QButtonGroup* grupa, QObject* kontekst, std::function<void(int)> klikniecie);
