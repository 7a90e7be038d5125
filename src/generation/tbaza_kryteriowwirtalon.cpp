/*
 * Carries the time-criterion weights of a settings record over to the first expert: each criterion
 * is matched to its weight by run-time class, and one without a match keeps the weight it had.
 */
#include <exception>
#include <utility>

#include "app/ustawienia.h"
#include "generation/kryteriaoceny.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/dialogservice.h"

namespace {

// The record's weight for a time criterion; false for any other criterion.
bool WagaKryteriumCzasu(const TKryterium_Oceny& k, const Ustawienia_PlikZDanymi& w, Currency& waga)
{
    // Every cast runs on each call and the first matching row wins, so a class derived from
    // another one in the table would take the weight of whichever row stands earlier.
    const std::pair<bool, Currency> wagi[] = {
        {dynamic_cast<const TK_C_MAX*>(&k) != nullptr, w.wagaCmax},
        {dynamic_cast<const TK_C_SR*>(&k) != nullptr, w.wagaCsr},
        {dynamic_cast<const TK_F_MAX*>(&k) != nullptr, w.wagaFmax},
        {dynamic_cast<const TK_F_SR*>(&k) != nullptr, w.wagaFsr},
        {dynamic_cast<const TK_L_MAX*>(&k) != nullptr, w.wagaLmax},
        {dynamic_cast<const TK_L_SR*>(&k) != nullptr, w.wagaLsr},
        {dynamic_cast<const TK_T_MAX*>(&k) != nullptr, w.wagaTmax},
        {dynamic_cast<const TK_T_SR*>(&k) != nullptr, w.wagaTsr},
        {dynamic_cast<const TK_E_MAX*>(&k) != nullptr, w.wagaEmax},
        {dynamic_cast<const TK_E_SR*>(&k) != nullptr, w.wagaEsr},
        {dynamic_cast<const TK_U*>(&k) != nullptr, w.wagaU},
    };
    for (const auto& [jest, v] : wagi)
        if (jest) {
            waga = v;
            return true;
        }
    // waga is untouched here, so the caller may use it only after true.
    return false;
}

} // namespace

bool TBaza_Kryteriow::Ekspert_WczytajDaneWirtaLon(const Ustawienia_PlikZDanymi& wagi)
{
    if (ListaEkspertow.empty())
        return true;
    try {
        for (const auto& k : ListaEkspertow.front()->ListaWszystkichKryteriow) {
            Currency waga;
            if (WagaKryteriumCzasu(*k, wagi, waga))
                k->Waga = waga.ToDouble();
        }
    } catch (const std::exception&) {
        // Weights set before the exception stay set; the criteria after it keep their old ones.
        ShowMessage(QStringLiteral("błąd: TBaza_Kryteriow.Ekspert_AktualizujDane"));
        return false;
    }
    return true;
}
