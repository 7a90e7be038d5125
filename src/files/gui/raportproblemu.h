// The problem report in the program: installed once when the main window is
// created (stack records for every exception, the event filter and failure
// hook, the report command in the Help menu, the tests menu in test mode)
// and taken out at shut-down.
#pragma once
#include <QString>
#include <functional>

class QAction;
class QMenu;
class TObslugaRaportu;

// pomoc: the Help menu (or null); przed: its item before which the report
// command goes (appended when it is not in that menu); menuTestow: the menu
// that holds the tests item outside test mode. A second call does nothing.
void InstallProblemReport(QMenu* pomoc, QAction* przed, QMenu* menuTestow);
// Puts the previous hooks back, stops the stack capture and frees the
// picture; the kept records go with the report lock.
void UninstallProblemReport();
// The hooks while the report is installed, else null.
TObslugaRaportu* ObslugaRaportu();

// Adds "mniRaportDlaAutoraPlik" at the position (appended when it is
// negative or past the end); null, and nothing added, when the report is
// not installed.
QAction* AddReportMenuItem(QMenu* menu, int pozycja);

// Where the built-in test runner joins: called once by the installation
// with the tests menu. Empty until the tests unit fills it.
std::function<void(QMenu*)>& TestRunnerInstallHook();
