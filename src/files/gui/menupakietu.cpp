/*
 * Adds the package commands to the main window's menus and open dialog. InstallPackageMenuItems
 * creates the shared handler first, because the save item's signal is bound to it, then edits
 * whichever of the menus, action and dialog it was given. Items are recognised by object name,
 * which keeps repeated calls from adding them twice.
 */
#include "files/gui/menupakietu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include "files/gui/oknaplikuzorv.h"
#include "files/plikzorv.h"
#include "files/tekstlokalny.h"
#include "platform/dialogservice.h"

namespace {

const QString kZapiszJakoZorv = QStringLiteral("mniZapiszJakoZorv");
const QString kRaportWMenuPlik = QStringLiteral("mniRaportDlaAutoraPlik");

// The handler belongs to the application object; QPointer turns null when it is destroyed, so a
// later install makes a new one instead of using a dead pointer.
QPointer<TObslugaPlikuZorv>& Obsluga()
{
    static QPointer<TObslugaPlikuZorv> obsluga;
    return obsluga;
}

QAction* Pozycja(const QMenu& menu, const QString& nazwa)
{
    for (QAction* a : menu.actions())
        if (a->objectName() == nazwa)
            return a;
    return nullptr;
}

void DodajZapisJakoZorv(QMenu& menuZapisz)
{
    if (!Pozycja(menuZapisz, kZapiszJakoZorv)) {
        auto* pozycja = new QAction(LocalizedText(QStringLiteral("Model ZoRV - pełny (*.zorv)..."),
                                                  QStringLiteral("ZoRV model - full (*.zorv)...")),
                                    &menuZapisz);
        pozycja->setObjectName(kZapiszJakoZorv);
        TObslugaPlikuZorv* obsluga = Obsluga();
        QObject::connect(pozycja, &QAction::triggered, obsluga,
                         [obsluga, pozycja] { obsluga->ZapiszJakoClick(pozycja); });
        const QList<QAction*> pozycje = menuZapisz.actions();
        // Inserting before a null action appends, which covers an empty menu.
        menuZapisz.insertAction(pozycje.isEmpty() ? nullptr : pozycje.first(), pozycja);
    }
    for (QAction* a : menuZapisz.actions())
        if (a->objectName() == QLatin1String("ZorvBasemro1"))
            a->setText(LocalizedText(QStringLiteral("Plik .mro (dla starszych wersji programu)..."),
                                     QStringLiteral(".mro file (for older program versions)...")));
}

} // namespace

void TObslugaPlikuZorv::ZapiszJakoClick(QObject*)
{
    SaveModelPackageAs();
}

std::function<void(QMenu*, int)>& HakAddReportMenuItem()
{
    static std::function<void(QMenu*, int)> hak;
    return hak;
}

int PozycjaRaportuWMenuPlik(const QMenu& menuPlik)
{
    const QList<QAction*> pozycje = menuPlik.actions();
    int pozycja = -1;
    for (int i = 0; i < pozycje.size(); ++i)
        if (pozycje[i]->objectName() == QLatin1String("MenuPlik_Zamknij"))
            pozycja = i;
    // With items Open, separator, Close the loop gives 2 and the separator moves the result to 1.
    // A close item at 0 has nothing before it, and -1 skips the check.
    if (pozycja > 0 && pozycje[pozycja - 1]->isSeparator())
        --pozycja;
    return pozycja;
}

QString FiltrZPakietem(const QString& filtr)
{
    QStringList czesci = filtr.split(u'|');
    // Titles and patterns alternate. In "Model|*.mro|All|*.*" the first title is replaced and the
    // first pattern becomes "*.zorv;*.mro"; a second pass finds "*.zorv" and returns the filter
    // unchanged.
    if (czesci.size() < 2 || czesci[1].toLower().contains(QLatin1String("*.zorv")))
        return filtr;
    czesci[0] = LocalizedText(QStringLiteral("Model ZoRV (*.zorv; *.mro + *.mro!)"),
                              QStringLiteral("ZoRV model (*.zorv; *.mro + *.mro!)"));
    czesci[1] = QStringLiteral("*.zorv;") + czesci[1];
    return czesci.join(u'|');
}

void InstallPackageMenuItems(QMenu* menuPlik, QMenu* menuZapisz, QAction* otworzMro, TFileDialogRequest* dialog)
{
    if (!Obsluga())
        Obsluga() = new TObslugaPlikuZorv(QCoreApplication::instance());
    ZainstalujOknaPlikuZorv();
    if (menuZapisz)
        DodajZapisJakoZorv(*menuZapisz);
    // While the hook is empty the item is skipped, and a later call can still add it. The hook
    // must name its action as kRaportWMenuPlik says, or a repeated call would add another.
    if (menuPlik && !Pozycja(*menuPlik, kRaportWMenuPlik) && HakAddReportMenuItem())
        HakAddReportMenuItem()(menuPlik, PozycjaRaportuWMenuPlik(*menuPlik));
    if (otworzMro)
        otworzMro->setText(LocalizedText(QStringLiteral("format ZoRV (*.zorv; *.mro + *.mro!)"),
                                         QStringLiteral("ZoRV format (*.zorv; *.mro + *.mro!)")));
    if (dialog)
        dialog->Filter = FiltrZPakietem(dialog->Filter);
}
