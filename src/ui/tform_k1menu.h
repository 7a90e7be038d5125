// The pop-up menu of the programme window ("PopupMenu1"): saving the
// selected navigation element, the CSV copy of the current grid, the row
// naming of the structure grid, test data and clearing, and the submenus
// of commands for all orders, processes and operations, each shown only
// where it applies.
#pragma once
#include <QPointer>
#include <QString>
#include <array>

class QAction;
class QMenu;
class QWidget;
class TForm_k1;

class TPopupMenu_k1 {
public:
    explicit TPopupMenu_k1(TForm_k1& okno);

    QMenu* Menu = nullptr;
    QAction* Zapisz = nullptr;
    QAction* ZapiszDoCsv = nullptr;
    QAction* Clipboard = nullptr;
    QMenu* NazwaWWierszach = nullptr;
    QAction* WypiszDane = nullptr;
    QAction* Wyczysc = nullptr;
    QAction* PustyNaZero = nullptr;
    QAction* ZeroNaPusty = nullptr;
    // "Zmiana strategii", "Zmiana przepływu", "Zmiana terminów
    // dyrektywnych", "Zmiana statusów zleceń", "Zmiana Grupy Kryteriów
    // Oceny".
    std::array<QMenu*, 5> PodmenuZlecen{};
    QMenu* ZmianaRelacji = nullptr;
    QMenu* ZmienWeWszystkichProcesach = nullptr;
    QMenu* ZmienWeWszystkichOperacjach = nullptr;
    // The control over which the menu was asked for.
    QPointer<QWidget> Zrodlo;

    // The items shown for the grid whose menu it is, and the status bar
    // naming the active control; zrodlo is the control that asked.
    void UstawWidocznosc(const QWidget* zrodlo);

private:
    QMenu* Podmenu(const char* nazwa, const char* tytul);
    void UtworzPozycjeNazwy();
    void ZapiszStatus(const QWidget* zrodlo) const;

    TForm_k1& okno_;
};
