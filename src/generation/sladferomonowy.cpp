/*
 * Keeps the pheromone matrix and turns its entries into random picks. The numbers NumeracjaHPol
 * hands out serve as row and column, so a matrix has to be sized by its result. Weights read from
 * the matrix feed the draw, and finished sequences come back as deposits; reading and depositing
 * share one range check.
 */
#include "generation/sladferomonowy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/random.h"
#include "schedule/tharm_rs.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

// One check serves rows and columns alike, which relies on the matrix being square.
bool WMacierzy(const TArray2D_double& msf, int32_t nr)
{
    return nr >= 0 && static_cast<std::size_t>(nr) < msf.size();
}

void Odparowanie(TArray2D_double& msf, double RemainingFer)
{
    for (auto& wiersz : msf)
        for (double& v : wiersz)
            v *= RemainingFer;
}

void DodajFeromon(TArray2D_double& msf, int32_t z, int32_t na, double DeltaFer)
{
    if (WMacierzy(msf, z) && WMacierzy(msf, na))
        msf[static_cast<std::size_t>(z)][static_cast<std::size_t>(na)] += DeltaFer;
}

void SladSekwencji(TArray2D_double& msf, const std::vector<int32_t>& sekwencja, double DeltaFer)
{
    if (sekwencja.size() <= 1)
        return;
    for (std::size_t i = 0; i < sekwencja.size(); ++i) {
        if (sekwencja[i] == -1)
            continue;
        // The sequence 4, 7, 2 adds to [4][4], [4][7] and [7][2]. After a -1 the predecessor is
        // -1, so that pair receives nothing.
        const int32_t z = sekwencja[i == 0 ? 0 : i - 1];
        DodajFeromon(msf, z, sekwencja[i], DeltaFer);
    }
}

// The bound of the draw; a total beyond the generator's range draws over
// the whole range instead of wrapping.
int32_t ZakresLosowania(double suma)
{
    const double zakres = std::ceil(1000.0 * suma);
    // Written as a negation so that a NaN total also ends here.
    if (!(zakres > 0))
        return 0;
    return zakres >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                          : static_cast<int32_t>(zakres);
}

} // namespace

int32_t NumeracjaHPol(THarm_RS& wh)
{
    int32_t ostatni = -1;
    for (const auto& zlecenie : wh.ListaHZlecen)
        for (const auto& proces : zlecenie->ListaHProcesow)
            ostatni = NadajIndeksyGlobalneOperacjom(*proces, ostatni);
    return ostatni + 1;
}

TArray2D_double MacierzSladuFeromonowego(int32_t N, double Feromon0)
{
    const std::size_t n = N > 0 ? static_cast<std::size_t>(N) : 0;
    return TArray2D_double(n, std::vector<double>(n, Feromon0));
}

double WagaPrzejscia(const TArray2D_double& msf, int32_t p, int32_t g)
{
    if (p < 0)
        p = g;
    if (!WMacierzy(msf, p) || !WMacierzy(msf, g))
        return 0.0;
    return msf[static_cast<std::size_t>(p)][static_cast<std::size_t>(g)];
}

void AktualizujSladFeromonowy(TArray2D_double& msf, const TListaHarmonogramow& L, int32_t k, double RemainingFer,
                              double DeltaFer)
{
    // Compared in 64 bits so the list size is not cut; a k below 1 only evaporates.
    k = std::min<int64_t>(k, static_cast<int64_t>(L.size()));
    // Evaporation precedes the deposit, so fresh pheromone keeps its full amount: 2.0 with 0.5
    // kept and 1.0 added gives 2.0, not 1.5.
    Odparowanie(msf, RemainingFer);
    if (L.empty() || msf.empty())
        return;
    for (int32_t i = 0; i < k; ++i)
        SladSekwencji(msf, L[static_cast<std::size_t>(i)]->SekwencjaOperacji, DeltaFer);
}

std::size_t WyborWgWag(const std::vector<double>& wagi)
{
    double suma = 0.0;
    for (const double waga : wagi)
        suma += waga;
    // Weights 0.2, 0.5 and 0.3 give a bound of 1000; a draw of 650 becomes 0.65, which the running
    // sum first exceeds at 0.7, so index 1 is picked.
    const double r = Random(ZakresLosowania(suma)) / 1000.0;
    // The running sums again, added in the same order: the same values.
    double doTejPory = 0.0;
    for (std::size_t i = 0; i < wagi.size(); ++i)
        if (r < (doTejPory += wagi[i]))
            return i;
    return wagi.empty() ? 0 : wagi.size() - 1;
}
