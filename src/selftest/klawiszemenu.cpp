/*
 * Walks the menu tree one name of the chain at a time, turning each item's place into Down presses
 * and each submenu on the way into a Right press.
 */
#include "selftest/klawiszemenu.h"

bool PlanMenuKeys(const TPozycjaMenu& korzen, const QStringList& lancuch, TPlanMenu& plan, QString& blad)
{
    plan = {};
    const TPozycjaMenu* menu = &korzen;
    bool wPodmenu = false;
    for (const QString& nazwa : lancuch) {
        int miejsce = 0;
        const TPozycjaMenu* znaleziona = nullptr;
        for (const TPozycjaMenu& p : menu->Pozycje) {
            if (p.Nazwa.compare(nazwa, Qt::CaseInsensitive) == 0 && !p.Pomijana) {
                znaleziona = &p;
                break;
            }
            if (!p.Pomijana)
                ++miejsce;
        }
        // Skipped entries never match; on failure the plan may still hold keys for earlier names.
        if (!znaleziona) {
            blad = QStringLiteral("pozycji ") + nazwa + QStringLiteral(" nie ma w otwartym menu");
            return false;
        }
        // Entering a submenu highlights its first entry; the first menu
        // opens with none.
        const int wDol = miejsce + (wPodmenu ? 0 : 1);
        // An item after two reachable entries takes three Downs in the first menu, but two in a
        // submenu.
        for (int i = 0; i < wDol; ++i)
            plan.Klawisze.append(kKlawiszWDol);
        if (!znaleziona->Podmenu)
            break;
        plan.Klawisze.append(kKlawiszWPrawo);
        ++plan.Poziomy;
        wPodmenu = true;
        menu = znaleziona;
    }
    return true;
}
