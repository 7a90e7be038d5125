// The keys that lead an open menu down to one of its items: Down to the
// item's place (once more in the first menu, where nothing is highlighted
// yet), Right into each submenu on the way. Worked out over a description
// of the menu, so the plan can be checked without a window.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

constexpr int kKlawiszWDol = 0x28;
constexpr int kKlawiszWPrawo = 0x27;

// One entry of an open menu as the keys reach it.
struct TPozycjaMenu {
    QString Nazwa;
    // Keys pass over it (a separator, or an entry they cannot land on).
    bool Pomijana = false;
    bool Podmenu = false;
    QList<TPozycjaMenu> Pozycje;
};

struct TPlanMenu {
    QList<int> Klawisze;
    // Menu windows expected open at the end: 1 plus one per submenu entered.
    int Poziomy = 1;
};

// Plans the keys in the open menu korzen along the chain of item names
// (the first is an entry of korzen, each next one an entry of the previous
// one's submenu). An empty chain needs no keys. False with the text when an
// item is not in its menu.
bool PlanMenuKeys(const TPozycjaMenu& korzen, const QStringList& lancuch, TPlanMenu& plan, QString& blad);
