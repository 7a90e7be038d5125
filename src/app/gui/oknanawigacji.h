// The window side of the navigation tree: the window, tab sheets and grid
// of a navigation element, found by the component names it stores, opening
// an element's window on its pages, and whether an element stands for the
// active window. Windows that are not registered give nothing, so their
// nodes open nothing.
#pragma once
#include <QString>

class ELEMENT_I;
class QWidget;
class TStringGridView;

// The element's window for windows 1, 2, 3, 4 and 6; nullptr for any
// other number and while the window does not exist.
QWidget* FormaElementu(const ELEMENT_I& e);
// The component of that name on the element's window; nullptr without
// one, and for a stored "nil".
QWidget* TabSheet(const ELEMENT_I& e, const QString& nazwa);
TStringGridView* SG(const ELEMENT_I& e);

// The element's window, created when missing, turned to its pages and
// shown; its grid's columns fitted.
void PokazElement(const ELEMENT_I& e);
// Whether the active form of the UI state, with its pages, is the
// element's window.
bool PasujeDoAktywnegoOkna(const ELEMENT_I& e);

// A page change in the window's page controls sends the tree after it.
void SledzStronyOkna(QWidget* okno);

// A data grid of the programme window: any key marks the current
// element's data changed, Enter or Ctrl+S applies them; the columns are
// fitted after each.
void PodlaczSiatkeDanych(TStringGridView& widok);
