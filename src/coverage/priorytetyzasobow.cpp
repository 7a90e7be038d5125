/*
 * Reorders a group's candidate list so that resources which already worked on fields related to
 * the one being placed come first, then writes the resulting positions into WDSort2. Both entry
 * points read their mode from the settings, walk the fields of each candidate's scheduled resource
 * and rotate qualifying candidates forward. The first stops at one match and returns it, while the
 * second gathers every match and looks through the linked resource where there is one. The
 * anonymous helpers only answer yes or no, or look up the values to compare, so the order changes
 * in the two entry points alone.
 */
#include "coverage/priorytetyzasobow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/miarymapy.h"
#include "coverage/tmapaterminow.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/zasob.h"
#include "schedule/nawigacja.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/tharm_rs.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wstrzymania.h"
#include "schedule/wyszukiwanie.h"

namespace {

// X is a direct predecessor (bFWD) or successor of whpo.
bool JestSasiadem(const THPole& X, THPole& whpo, bool bFWD)
{
    // A field without an order has no neighbours here, so the answer is then false.
    const THZlecenie* whz = HZlecenieHPola(whpo);
    return whz && HPoleXJestPoprzednikiemNastepnikiemHPolaY(*whz, &X, whpo, bFWD);
}

// whpo has direct predecessors (bFWD) or successors.
bool MaSasiadow(THPole& whpo, bool bFWD)
{
    bool sa = false;
    const auto odwiedz = [&](const THPole&) { sa = true; };
    if (bFWD)
        DlaHPolPoprzednich(whpo, odwiedz);
    else
        DlaHPolNastepnych(whpo, odwiedz);
    return sa;
}

void NumerujPozycje(TPTGrupy& wptg)
{
    int32_t i = 0;
    for (const auto& z : wptg.ListaPTZasobow)
        z->WDSort2 = i++;
}

// The competence a candidate stands for: the operation's main one on a
// workstation, the group's requirement for a worker.
QString KompetencjaKandydata(const TPTGrupy& wptg, const TPTZasobu& z, const THPole& whpo)
{
    if (z.wHStanowiska) {
        const TOperacjaTech* wo = OperacjaTechHPola(whpo);
        return wo ? wo->IdentyfikatorKompetencjiGlownej : QString();
    }
    return wptg.wk ? wptg.wk->IdentyfikatorKompetencji : QString();
}

// The exchange flag of the group: its requirement's, or for the workstation
// group that of the operation of the field's variant.
bool ZamianaWGrupie(const TPTGrupy& wptg, const THPole& whpo)
{
    // The requirement wins over any operation. Without one, the operation of the field's variant
    // comes before the field's own, and with no operation at all exchange counts as allowed.
    if (wptg.wk)
        return wptg.wk->ZamianaZasobowWGrupieOperacjiZlecenia;
    const TOperacjaTech* wo = whpo.wWariantu && whpo.wWariantu->wOpTech ? whpo.wWariantu->wOpTech
                                                                       : OperacjaTechHPola(whpo);
    return wo ? wo->ZamianaZasobowWGrupieOperacjiZlecenia : true;
}

// Built anew for each candidate, since kompetencja depends on it. whpo is a reference, so the test
// must not outlive the field.
struct TTestPola {
    THPole& whpo;
    bool bFWD;
    bool ZamianaZasWZleceniu;
    int32_t opcja;
    QString kompetencja;
};

// Expects F.wOperacjiZ to be set, which ZasobObsluzylPole checks first; otherwise two fields
// without an operation would compare as equal.
bool PoleKwalifikuje(const THPole& F, const TUzupelnienieHPola& uz, const TTestPola& test)
{
    if (test.ZamianaZasWZleceniu && test.opcja == 1) {
        const THZlecenie* whz = HZlecenieHPola(F);
        return F.wOperacjiZ == test.whpo.wOperacjiZ || (whz && whz == HZlecenieHPola(test.whpo))
               || JestSasiadem(F, test.whpo, test.bFWD);
    }
    // With exchange within the order and a mode other than 1, no field qualifies; a match can then
    // come only from the neighbour test in the caller.
    if (test.ZamianaZasWZleceniu)
        return false;
    const TOperacjaTech* woF = OperacjaTechHPola(F);
    const TOperacjaTech* wo = OperacjaTechHPola(test.whpo);
    return woF && wo && woF->Id_GrupyOperacjiZlecenieWrtL == wo->Id_GrupyOperacjiZlecenieWrtL
           && uz.IdentyfikatorKompetencji() == test.kompetencja;
}

// A field of the resource that served the same order operation, order or
// neighbour (or, without exchange within the order, the same operation
// group and competence).
bool ZasobObsluzylPole(const THZasob& zasob, const TTestPola& test)
{
    for (THPole* F : zasob.ListaHPol) {
        if (F->JestPrzerwa() || !F->wOperacjiZ)
            continue;
        // The resource's entry in the field supplies the competence it worked under there, which
        // may differ from the one now sought.
        const TUzupelnienieHPola* uz = ZnajdzUzupelnienieZasobu(*F, &zasob);
        if (uz && uz->wHZasob && PoleKwalifikuje(*F, *uz, test))
            return true;
    }
    return false;
}

bool ZasobObsluzylSasiada(const THZasob& zasob, THPole& whpo, bool bFWD)
{
    return std::any_of(zasob.ListaHPol.begin(), zasob.ListaHPol.end(),
                       [&](const THPole* F) { return JestSasiadem(*F, whpo, bFWD); });
}

// The scheduled resource whose fields speak for the candidate: the one of
// its model resource's linked resource when the schedule has it.
const THZasob* ZasobPowiazany(const TPTZasobu& z, const THPole& whpo)
{
    // The candidate's own resource is the fallback at each step: no model, no link, no schedule,
    // or a linked Id the schedule doesn't have. The result is null only when that fallback is.
    const THZasob* wlasny = ZasobKandydata(z);
    const ZASOB* model = z.wHStanowiska ? static_cast<const ZASOB*>(z.wHStanowiska->wStanowiska)
                                        : (z.whPracownika ? z.whPracownika->wPracownika : nullptr);
    if (!model || !model->wZasoboPowiazanego || !whpo.wh)
        return wlasny;
    const QString& id = model->wZasoboPowiazanego->Id;
    const THZasob* powiazany = z.wHStanowiska ? static_cast<const THZasob*>(HStanowiskoByIDStanowiska(*whpo.wh, id))
                                              : HPracownikByIDPracownika(*whpo.wh, id);
    return powiazany ? powiazany : wlasny;
}

} // namespace

TPTZasobu* PriorytetZasobuKtoryByl(TPTGrupy& wptg, THPole& whpo, bool bFWD, bool ZamianaZasWZleceniu)
{
    const int32_t opcja = O_S->UstawieniaINI.OpcjaPriorytetuZasobuKtoryByl;
    auto& lista = wptg.ListaPTZasobow;
    TPTZasobu* wybrany = nullptr;
    // Finding out once whether whpo has neighbours spares scanning every candidate's fields when
    // none could match.
    const bool sasiedzi = opcja == 2 && MaSasiadow(whpo, bFWD);
    if (lista.size() >= 2) {
        // The field test runs in mode 1, and in other modes only where the group forbids exchange.
        // In mode 2 a candidate may thus pass by either test.
        const bool testPol = opcja == 1 || !ZamianaWGrupie(wptg, whpo);
        for (auto it = lista.begin(); it != lista.end() && !wybrany; ++it) {
            const THZasob* zasob = ZasobKandydata(**it);
            if (!zasob)
                continue;
            const TTestPola test{whpo, bFWD, ZamianaZasWZleceniu, opcja, KompetencjaKandydata(wptg, **it, whpo)};
            if ((testPol && ZasobObsluzylPole(*zasob, test)) || (sasiedzi && ZasobObsluzylSasiada(*zasob, whpo, bFWD))) {
                // Taken before the rotation, after which this position holds another candidate.
                // With C chosen from A, B, C the list becomes C, A, B, the rest keeping their
                // order.
                wybrany = it->get();
                std::rotate(lista.begin(), it, std::next(it));
            }
        }
    }
    NumerujPozycje(wptg);
    return wybrany;
}

void PriorytetZasobuPowiazanegoKtoryByl(TPTGrupy& wptg, THPole& whpo, bool bFWD)
{
    const int32_t opcja = O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl;
    auto& lista = wptg.ListaPTZasobow;
    const bool sasiedzi = opcja == 2 && MaSasiadow(whpo, bFWD);
    if (lista.size() < 2)
        return;
    const auto kwalifikuje = [&](const TPTZasobu& z) {
        const THZasob* zasob = ZasobPowiazany(z, whpo);
        if (!zasob)
            return false;
        if (opcja == 1)
            return std::any_of(zasob->ListaHPol.begin(), zasob->ListaHPol.end(), [&](const THPole* F) {
                // The null check keeps fields without an order operation from matching a whpo that
                // has none either.
                return (F->wOperacjiZ && F->wOperacjiZ == whpo.wOperacjiZ) || JestSasiadem(*F, whpo, bFWD);
            });
        return sasiedzi && ZasobObsluzylSasiada(*zasob, whpo, bFWD);
    };
    // Matches fill the range before przod. From A, B, C, D with B and D qualifying, the list goes
    // to B, A, C, D and then B, D, A, C. Each rotation ends at the current element, so those still
    // to be visited stay in place.
    auto przod = lista.begin();
    for (auto it = lista.begin(); it != lista.end(); ++it)
        if (kwalifikuje(**it)) {
            std::rotate(przod, it, std::next(it));
            ++przod;
        }
    NumerujPozycje(wptg);
}
