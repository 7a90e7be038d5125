// The package commands in the main window: "save as package" in the save
// submenu, the problem report's item in the File menu, the open item and
// the open dialog's first filter retitled for packages.
#pragma once
#include <QObject>
#include <functional>

class QAction;
class QMenu;
struct TFileDialogRequest;

// Handles the package save item; one instance for the program's life.
class TObslugaPlikuZorv : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void ZapiszJakoClick(QObject* Sender);
};

// Installs the package items and the opener's windows; each argument may be
// null. A second call changes nothing.
void InstallPackageMenuItems(QMenu* menuPlik, QMenu* menuZapisz, QAction* otworzMro, TFileDialogRequest* dialog);

// Puts the problem report's item into the File menu at a position (-1:
// appended); filled by the problem report, empty until it is installed.
std::function<void(QMenu*, int)>& HakAddReportMenuItem();

// The File menu position for the report's item: that of the last item named
// "MenuPlik_Zamknij" or of the separator right before it; -1 without one.
int PozycjaRaportuWMenuPlik(const QMenu& menuPlik);
// The open dialog's filter with its first entry retitled for packages and
// "*.zorv;" put in front of its pattern, unless that pattern holds it.
QString FiltrZPakietem(const QString& filtr);
