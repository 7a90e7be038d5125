/*
 * Searches for schedules with ant colony optimisation at the level of operations.
 * Harmonogramowanie prepares the pheromone matrix msf_ and passes Cykle to the base search; each
 * cycle builds schedules and then reinforces the matrix from the ranking list. Ulozenie reads msf_
 * and cykl_, so both must be set before it runs.
 */
#include "generation/a_op_mr.h"

#include <exception>

#include "app/obslugaT.h"
#include "generation/reharmonogramowaniemrowkowe.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"

namespace {

bool Zatrzymane()
{
    return O_S && O_S->Stop;
}

const Ustawienia_INI_Mrowki& UstawieniaMrowek()
{
    // Without the central object the default settings serve; static, because a reference is
    // returned.
    static const Ustawienia_INI_Mrowki brak;
    return O_S ? O_S->UstawieniaINI_Mrowki : brak;
}

} // namespace

std::function<void()>& HakOknaMrowek()
{
    static std::function<void()> hak;
    return hak;
}

A_OP_MR::A_OP_MR()
    : TPrzeszukiwanie(QStringLiteral("A14"), QStringLiteral("Mrowkowy"),
                      QStringLiteral("algorytm mrowkowy na poziomie operacji"))
{
}

QString A_OP_MR::NazwaKlasy() const
{
    return QStringLiteral("A_OP_MR");
}

bool A_OP_MR::AktualizacjaMacierzySladuFeromonowego(const TListaHarmonogramow& ListaHarmonogramow,
                                                    TArray2D_double& msf, int32_t LiczbaNajlepszychHarmonogramow)
{
    const Ustawienia_INI_Mrowki& u = UstawieniaMrowek();
    AktualizujSladFeromonowy(msf, ListaHarmonogramow, LiczbaNajlepszychHarmonogramow, u.RemainingFer, u.DeltaFer);
    return true;
}

void A_OP_MR::Ulozenie(THarm_RS& kopia)
{
    ReHarmonogramowanieOperacji_Mrowkowy(kopia, true, msf_);
    kopia.NrHist = cykl_;
}

void A_OP_MR::Cykle(const THarm_RS& wh)
{
    // With LCykli = 3 the cycles are 0, 1 and 2. A value of 0 or less sets no limit, since cykl_ +
    // 1 starts at 1; then the iteration count or a stop ends the search.
    const int32_t cykli = UstawieniaMrowek().LCykli;
    for (cykl_ = 0;; ++cykl_) {
        // The ants of the cycle; the iteration count ends the whole search.
        const bool koniec = Iteracje(wh, LiczbaIteracjiLosowych(), UstawieniaMrowek().LMrowek);
        // Comes before the exit test, so the last cycle also leaves its trace.
        AktualizacjaMacierzySladuFeromonowego(ListaRankingowa(), msf_, UstawieniaMrowek().LNajMrDoFer);
        if (koniec || Zatrzymane() || cykl_ + 1 == cykli)
            return;
    }
}

bool A_OP_MR::Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl)
{
    try {
        if (const auto& hak = HakOknaMrowek())
            hak();
        ProcessMessages();
        ProceduryInicjujace(*wh);
        msf_ = MacierzSladuFeromonowego(NumeracjaHPol(*wh), UstawieniaMrowek().Feromon0);
        if (THistoriaRS* historia = HistoriaRS()) {
            const TListaHarmonogramow& biezaca = historia->BiezacaListaHarmonogramow();
            // Schedules already in the history seed the matrix, all of them and not just the best
            // LNajMrDoFer.
            AktualizacjaMacierzySladuFeromonowego(biezaca, msf_, static_cast<int32_t>(biezaca.size()));
        }
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Błąd w A_OP_MR Harmonogramowanie cz1.1"));
    }
    Przeszukiwanie(wh, tl, [this](const THarm_RS& baza) { Cykle(baza); });
    msf_.clear();
    return true;
}
