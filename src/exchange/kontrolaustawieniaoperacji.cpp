/*
 * Goes through the schedules one by one and, for each input operation, finds the planned operation
 * with the same Id and holds its totals against bounds worked out from the input's resource
 * groups. Findings go back into the output objects as flags and Uwagi text, so the caller gets
 * both a bool and a marked tree. Nothing here sets a Poprawnosc to true, so marks made earlier
 * stay.
 */
#include "exchange/kontrolaustawieniaoperacji.h"

#include <algorithm>
#include <limits>

#include "exchange/ustrukturaaps.h"

namespace {

struct TZakres {
    // Starting with min above max makes a fresh range empty: Zawiera is false for every value, 0
    // included, until a resource has widened it.
    int64_t min = std::numeric_limits<int32_t>::max();
    int64_t max = 0;

    bool Zawiera(int64_t v) const { return min <= v && v <= max; }
};

// The group's bounds of run and set-up time. A group count of 0 or less
// stands for one resource, as the input means it.
void ZakresyGrupy(const TGrupa& G, TZakres& tj, TZakres& tpz)
{
    const auto zasoby = Elementy(G.Zasoby);
    for (const auto& z : zasoby) {
        tj.min = std::min<int64_t>(tj.min, z->Czas);
        tj.max = std::max<int64_t>(tj.max, z->Czas);
        tpz.min = std::min<int64_t>(tpz.min, z->CzasTpz);
        tpz.max = std::max<int64_t>(tpz.max, z->CzasTpz);
    }
    if (zasoby.empty())
        return;
    // For Czas 10 and 20 with Min 2 and Max 3 the run total may lie from 20 to 60; with
    // WydajnoscAuto the lower end stays 10.
    if (!G.WydajnoscAuto) {
        tj.min *= std::max(G.Min, 1);
        tpz.min *= std::max(G.Min, 1);
    }
    tj.max *= std::max(G.Max, 1);
    tpz.max *= std::max(G.Max, 1);
}

bool ZgodnaGrupa(const TOperacja& O, const TGrupa& G, const TOperacjaWy& P)
{
    TZakres tj;
    TZakres tpz;
    ZakresyGrupy(G, tj, tpz);
    int64_t tjZuz = 0;
    int64_t tpzZuz = 0;
    // A group with no planned resource totals 0, which agrees only when the lower bound is not
    // above 0.
    for (const auto& zw : Elementy(P.Zasoby))
        if (zw->IdGrupy == G.Id) {
            tjZuz += zw->TjZuzyty;
            tpzZuz += zw->TpzZuzyty;
        }
    const bool wiodaca = O.Id_GrupaWiodaca == G.Id || O.Id_GrupaWiodaca < 1;
    return tpz.Zawiera(tpzZuz) && (!wiodaca || tj.Zawiera(tjZuz));
}

TOperacjaWy* Zaplanowana(const THarmonogram& H, int32_t Id)
{
    const auto operacje = Elementy(H.Operacje);
    const auto it = std::find_if(operacje.begin(), operacje.end(), [Id](const auto& P) { return P->Id == Id; });
    return it == operacje.end() ? nullptr : it->get();
}

// Checks H against every operation of the input; false on any finding.
bool KontrolaHarmonogramu(const TDaneWejsciowe& we, THarmonogram& H)
{
    bool wynik = true;
    QString brakujace;
    for (const auto& Z : Elementy(we.ZleceniaDoPlan))
        for (const auto& O : Elementy(Z->OperacjeDoPlanowania)) {
            TOperacjaWy* P = Zaplanowana(H, O->Id);
            if (!P) {
                H.Poprawnosc = false;
                wynik = false;
                brakujace += QStringLiteral(" Operacja <op>") + QString::number(O->Id) + QStringLiteral("<br>");
                continue;
            }
            for (const auto& G : Elementy(O->GrupyZasobow))
                if (!ZgodnaGrupa(*O, *G, *P)) {
                    H.Uwagi += QStringLiteral("<br>") + QStringLiteral("Niezgodność zaplanowanych czasów operacji <op>") +
                               QString::number(P->Id) + QStringLiteral(" ");
                    P->Poprawnosc = false;
                    H.Poprawnosc = false;
                    wynik = false;
                }
        }
    if (!brakujace.isEmpty())
        H.Uwagi += QStringLiteral("<br>") + QStringLiteral("Nie zostały zaplanowane następujące operacje:") +
                   QStringLiteral("<br>") + brakujace;
    return wynik;
}

} // namespace

bool KontrolaUstawieniaOperacji(const TDaneWejsciowe* wdaneWejsciowe, TDaneWyjsciowe* wdaneWyjsciowe,
                                [[maybe_unused]] bool r2dm, [[maybe_unused]] const QString& nazwapliku)
{
    static const TDaneWejsciowe brakDanych;
    const TDaneWejsciowe& we = wdaneWejsciowe ? *wdaneWejsciowe : brakDanych;
    bool wynik = true;
    // Each schedule is checked before the old wynik is consulted, so an earlier failure does not
    // keep later schedules from being checked and marked.
    if (wdaneWyjsciowe)
        for (const auto& H : Elementy(wdaneWyjsciowe->Harmonogramy))
            wynik = KontrolaHarmonogramu(we, *H) && wynik;
    return wynik;
}
