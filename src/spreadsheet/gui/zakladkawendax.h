// The client tab "Wendax" of the external-data window brought to life: the
// three panels get their choices (radio groups, edits, check boxes) bound to
// the window's record, and their import and report buttons run the tab's
// commands; while an import runs the window's progress timer shows it.
#pragma once
#include <memory>

class QWidget;
class TStanForm_db;

// Finds the tab's panels in okno by their captions, adds the choices the
// template left out and connects everything.
void ZakladkaWendax(QWidget* okno, const std::shared_ptr<TStanForm_db>& stan);
