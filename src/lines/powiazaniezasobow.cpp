// Each assembly table with the transport section that serves it.
#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"

namespace {

constexpr std::size_t kStolowMM = 6;
// Table i sits at position i, its section at position i + 8.
constexpr std::size_t kOdstepSekcjiMM = 8;

} // namespace

void TTovMM_Obsluga::PowiazanieZasobow()
{
    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    if (sp.ListaStanowisk.size() < kStolowMM + kOdstepSekcjiMM || sp.ListaGrupKompetencji.empty()) {
        ShowMessage(QString::fromUtf8("Powiązanie zasobów: model linii potrzebuje co najmniej 14 stanowisk i "
                                      "jednej grupy kompetencji; nic nie powiązano."));
        return;
    }
    for (std::size_t i = 0; i < kStolowMM; ++i) {
        TStanowisko* stol = sp.ListaStanowisk[i].get();
        TStanowisko* sekcja = sp.ListaStanowisk[i + kOdstepSekcjiMM].get();
        stol->wZasoboPowiazanego = sekcja;
        sekcja->wZasoboPowiazanego = stol;
    }
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 1;
}
