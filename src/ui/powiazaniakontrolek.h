// Widgets that show the simple controls of a window's core state: a label
// for a text, a list widget for a list's items and selection. The bindings
// are undone when this goes, so a window declares it after the state it
// binds (members go in reverse order) and the state never calls a widget
// that is gone.
#pragma once
#include <QPointer>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QWidget;
class TStanKontrolki;
class TStanListy;
class TStanTekstu;

class TPowiazaniaKontrolek {
public:
    TPowiazaniaKontrolek() = default;
    ~TPowiazaniaKontrolek();
    TPowiazaniaKontrolek(const TPowiazaniaKontrolek&) = delete;
    TPowiazaniaKontrolek& operator=(const TPowiazaniaKontrolek&) = delete;

    // A label named nazwa that shows the text as it changes.
    QLabel* Etykieta(TStanTekstu& tekst, const QString& nazwa, QWidget* rodzic);
    // A list named nazwa that shows the items and the selected index, and
    // writes the user's selection back into the state.
    QListWidget* Lista(TStanListy& lista, const QString& nazwa, QWidget* rodzic);
    // A drop-down list named nazwa that shows the items, the selected
    // index and the width the state gives it, and writes the user's choice
    // back into the state.
    QComboBox* Rozwijana(TStanListy& lista, const QString& nazwa, QWidget* rodzic);

private:
    std::vector<TStanKontrolki*> powiazane_;
    // Widgets that write into the state; cut off before it goes.
    std::vector<QPointer<QWidget>> listy_;
};
