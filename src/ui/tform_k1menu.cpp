/*
 * Builds the pop-up menu once, in the constructor, and wires its items to handlers that look up
 * their grid when clicked. The CSV copy and the row naming work on okno_.BSG(), while filling and
 * clearing go through SiatkaWybranegoElementu to the grid of the selected navigation element. As
 * the menu opens, aboutToShow runs UstawWidocznosc with Zrodlo, so the code that opens the menu
 * has to set Zrodlo first. The process and operation submenus are created empty here;
 * DodajPoleceniaOperacji gives them their items.
 */
#include "ui/tform_k1menu.h"

#include <QApplication>
#include <QMenu>

#include "app/gui/oknanawigacji.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanoknaglownego.h"
#include "app/stringgridroutines.h"
#include "files/zapissiatkicsv.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "ui/tform_k1.h"
#include "ui/tform_k1zlecenia.h"
#include "views/fillingriddata.h"

namespace {

QAction* Pozycja(QMenu* menu, const char* nazwa, const QString& tytul)
{
    QAction* a = menu->addAction(tytul);
    a->setObjectName(QString::fromLatin1(nazwa));
    return a;
}

// The grid of the element selected in the navigation tree, when its
// window shows it.
TStringGrid* SiatkaWybranegoElementu()
{
    // Any link may be missing: the global state, its GUI, a current element or a grid view for
    // that element. The result is then nullptr, which is the one thing callers test. The pointer
    // is borrowed from the model, so use it at once and do not keep it.
    const ELEMENT_I* e = O_S && O_S->GUI ? O_S->GUI->BiezacyElement() : nullptr;
    const TStringGridView* widok = e ? SG(*e) : nullptr;
    return widok ? widok->GridModel()->Grid().get() : nullptr;
}

} // namespace

TPopupMenu_k1::TPopupMenu_k1(TForm_k1& okno) : okno_(okno)
{
    Menu = new QMenu(&okno);
    Menu->setObjectName(QStringLiteral("PopupMenu1"));
    Zapisz = Pozycja(Menu, "Zapisz1", ResStr("Zapisz (Ctrl + S)"));
    QObject::connect(Zapisz, &QAction::triggered, Menu, [] { TForm_k1::ZastosujWybranyElement(); });
    ZapiszDoCsv = Pozycja(Menu, "ZapiszDoCsv1", ResStr("Zapisz do *.csv"));
    // The handler captures this and asks for the grid at click time, so the TPopupMenu_k1 object
    // must stay alive and at the same address for as long as Menu can be used.
    QObject::connect(ZapiszDoCsv, &QAction::triggered, Menu, [this] { SaveGridAsCsv(okno_.BSG()); });
    Clipboard = Pozycja(Menu, "Clipboard1", QStringLiteral("Clipboard"));
    Clipboard->setVisible(false);
    Menu->addSeparator();
    UtworzPozycjeNazwy();
    WypiszDane = Pozycja(Menu, "WypiszDane1", ResStr("Wypisz dane"));
    QObject::connect(WypiszDane, &QAction::triggered, Menu, [] {
        if (TStringGrid* sg = SiatkaWybranegoElementu()) {
            FillInGridData(*sg);
            O_S->GUI->DezaktualizacjaBiezacegoElementu();
        }
    });
    Wyczysc = Pozycja(Menu, "Wyczysc1", ResStr("Wyczyść"));
    QObject::connect(Wyczysc, &QAction::triggered, Menu, [] {
        if (TStringGrid* sg = SiatkaWybranegoElementu())
            ClearGridFrom(*sg, 1, 1);
    });
    // Both stay hidden; the first would mark every cell that is not a
    // count with "-".
    PustyNaZero = Pozycja(Menu, "PustyNaZero1", QStringLiteral("\" \" >> \"0\""));
    QObject::connect(PustyNaZero, &QAction::triggered, Menu, [] {
        if (TStringGrid* sg = SiatkaWybranegoElementu())
            MarkNonNumericGridCells(*sg);
    });
    ZeroNaPusty = Pozycja(Menu, "ZeroNaPusty1", QStringLiteral("\"0\" >> \" \""));
    Menu->addSeparator();
    PodmenuZlecen = DodajPodmenuZlecen(*Menu, okno_);
    ZmianaRelacji = Podmenu("ZmianaRelacji1", "Zmiana relacji");
    ZmienWeWszystkichProcesach = Podmenu("ZmienWeWszystkichProcesach1", "Zmien we wszystkich procesach");
    ZmienWeWszystkichOperacjach = Podmenu("ZmienWeWszystkichOperacjach1", "Zmien we wszystkich operacjach");
    // Visibility is worked out at the moment of opening because the current grid and the focus
    // change between openings. Zrodlo is a QPointer, so a control destroyed in the meantime
    // arrives as nullptr.
    QObject::connect(Menu, &QMenu::aboutToShow, Menu, [this] { UstawWidocznosc(Zrodlo); });
}

QMenu* TPopupMenu_k1::Podmenu(const char* nazwa, const char* tytul)
{
    QMenu* m = Menu->addMenu(ResStr(tytul));
    m->setObjectName(QString::fromLatin1(nazwa));
    // A submenu is hidden through its menuAction, not through the QMenu itself. The action gets a
    // name of its own, for example "ZmianaRelacji1Pozycja" beside "ZmianaRelacji1", so that a
    // search by name tells the two apart.
    m->menuAction()->setObjectName(QString::fromLatin1(nazwa) + QStringLiteral("Pozycja"));
    return m;
}

void TPopupMenu_k1::UtworzPozycjeNazwy()
{
    NazwaWWierszach = Podmenu("NazwaWWierszach1", "Nazwa w wierszach");
    const char* const nazwy[] = {"Id", "Nazwa", "Kod"};
    for (int32_t i = 0; i < 3; ++i) {
        QAction* a = NazwaWWierszach->addAction(ResStr(nazwy[i]));
        QObject::connect(a, &QAction::triggered, Menu, [this, i] {
            if (!O_S)
                return;
            // The position in nazwy is the stored value (0 for "Id", 1 for "Nazwa", 2 for "Kod"),
            // so reordering the array would change what a saved index means.
            O_S->indeksWybranejNazwyWWierszu = static_cast<uint16_t>(i);
            O_S->SG_ZmianaNazwyKolumn(i, okno_.BSG());
            okno_.OdswiezOpisyStrukturyProcesow();
        });
    }
}

// Grids are recognised by address: BSG() is compared with the members of the window's state. With
// no current grid the grid-specific submenus and the CSV item disappear.
void TPopupMenu_k1::UstawWidocznosc(const QWidget* zrodlo)
{
    ZapiszStatus(zrodlo);
    const TStringGrid* bsg = okno_.BSG();
    TStanForm_k1& stan = okno_.Stan();
    ZapiszDoCsv->setVisible(bsg != nullptr);
    PustyNaZero->setVisible(false);
    ZeroNaPusty->setVisible(false);
    NazwaWWierszach->menuAction()->setVisible(bsg == &stan.SG_ProcessesStructure);
    Wyczysc->setVisible(bsg != &stan.SG_ZleceniaP);
    for (QMenu* m : PodmenuZlecen)
        m->menuAction()->setVisible(bsg == &stan.SG_ZleceniaP);
    ZmienWeWszystkichOperacjach->menuAction()->setVisible(bsg == &stan.SG_OpisProcesow_ListaOperacji);
    const QWidget* lista = okno_.findChild<QWidget*>(QStringLiteral("ListBox_ProcesyT"));
    // The process list is a list box, not a grid, so keyboard focus decides here. The grid tests
    // above may have shown items as well, which is why the block below runs last and takes them
    // back.
    const bool listaProcesow = okno_.isVisible() && lista && lista->hasFocus();
    ZmianaRelacji->menuAction()->setVisible(listaProcesow);
    ZmienWeWszystkichProcesach->menuAction()->setVisible(listaProcesow);
    if (listaProcesow) {
        ZmienWeWszystkichOperacjach->menuAction()->setVisible(false);
        Wyczysc->setVisible(false);
    }
}

void TPopupMenu_k1::ZapiszStatus(const QWidget* zrodlo) const
{
    const QWidget* aktywna = QApplication::focusWidget();
    const auto* siatka = qobject_cast<const TStringGridView*>(aktywna);
    const QString nazwa = aktywna ? aktywna->objectName() : QString();
    const QWidget* rodzic = zrodlo ? zrodlo->parentWidget() : nullptr;
    SetMainStatusText(5, QStringLiteral("AktywneCtl: %1, Zakładka: %2, StringGrid: %3")
                             .arg(nazwa, rodzic ? rodzic->objectName() : QStringLiteral("Brak zakładki"),
                                  siatka ? nazwa : QStringLiteral("Nie StringGrid")));
    // Status field 4 is written only while a grid has the focus; otherwise it keeps its previous
    // text.
    if (siatka) {
        if (const auto sg = siatka->GridModel()->Grid())
            SetMainStatusText(4, QStringLiteral("Wiersz: %1, Kolumna: %2").arg(sg->Row()).arg(sg->Col()));
    }
}
