// The performance measures of a schedule over a list of its scheduled
// orders (its own ListaHZlecen, or a criteria group's ListaZlecen).
//
// An order counts when it is placed (THZlecenie::Ustawione), its production
// order is not of status 'b', and the switch named below is on in its
// criteria group (generation/miaryzlecengrup.h). A maximum starts from 0; a
// mean is 0 when no order counts. Maxima and counts are 32-bit, sums 64-bit
// (each order's value added sign-extended), the cost sums KLat, KTar, KEar
// and the YV counts saturate at the 32-bit range.
//
// Cmax, CSr, Fmax and FSr also store their result in the schedule's
// wskaznikiOceny each time they run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class THarm_RS;
class THZlecenie;

// A read-only view of an order list, owning or not.
class TWidokHZlecen {
public:
    TWidokHZlecen(const std::vector<std::unique_ptr<THZlecenie>>& lista);
    TWidokHZlecen(const std::vector<THZlecenie*>& lista);

    std::size_t size() const;
    const THZlecenie& operator[](std::size_t i) const;

private:
    const std::vector<std::unique_ptr<THZlecenie>>* wlasne_ = nullptr;
    const std::vector<THZlecenie*>* odwolania_ = nullptr;
};

// The largest Cj under bCmax; orders of status 'b' count too with
// ZleceniaBlokowane, and the switch is ignored with WszystkiePlanowane.
int32_t Cmax(THarm_RS& wh, TWidokHZlecen Lista_HZlecen, bool ZleceniaBlokowane = false,
             bool WszystkiePlanowane = false);
// Sum and mean of Cj under bCsr.
int64_t Csum(TWidokHZlecen Lista_HZlecen);
float CSr(THarm_RS& wh, TWidokHZlecen Lista_HZlecen);
// Largest Fj under bFmax; mean and sum of Fj under bFsr.
int32_t Fmax(THarm_RS& wh, TWidokHZlecen Lista_HZlecen);
float FSr(THarm_RS& wh, TWidokHZlecen Lista_HZlecen);
int64_t Fsum(TWidokHZlecen Lista_HZlecen);
// Largest Fs_e under bFmax; sum of Fs_e with no switch.
int32_t Fs_eMax(TWidokHZlecen Lista_HZlecen);
int64_t Fs_eSum(TWidokHZlecen Lista_HZlecen);
// The mean Fs_e of the orders under bFsr: their sum over their number.
float Fs_esr(TWidokHZlecen Lista_HZlecen);
// Lateness (absolute) under bLmax and bLsr.
int32_t Lmax(TWidokHZlecen Lista_HZlecen);
float LSr(TWidokHZlecen Lista_HZlecen);
int64_t LSum(TWidokHZlecen Lista_HZlecen);
// Tardiness under bTmax and bTsr; TSr divides the 64-bit sum.
int32_t Tmax(TWidokHZlecen Lista_HZlecen);
float TSr(TWidokHZlecen Lista_HZlecen);
int64_t TSum(TWidokHZlecen Lista_HZlecen);
// Earliness under bEmax and bEsr.
int32_t Emax(TWidokHZlecen Lista_HZlecen);
float ESr(TWidokHZlecen Lista_HZlecen);
int64_t ESum(TWidokHZlecen Lista_HZlecen);
// The number of late orders under bU.
int32_t U(TWidokHZlecen Lista_HZlecen);
// Cost sums over the placed orders of any status; the group's switch acts
// in the order measure.
int64_t Ksum(TWidokHZlecen Lista_HZlecen);
int32_t KLat(TWidokHZlecen Lista_HZlecen);
int32_t KTar(TWidokHZlecen Lista_HZlecen);
int32_t KEar(TWidokHZlecen Lista_HZlecen);
// Cycle overruns of the placed orders of any status, with the cycle length
// of the settings (YVCykl): their number and their sum.
int32_t YV_LPC(TWidokHZlecen Lista_HZlecen);
int32_t YV_SCP(TWidokHZlecen Lista_HZlecen);
// The YV rating over the schedule's own orders, L = YV_LPC and S = YV_SCP:
// S when L is 0, else 0.4 L + 0.4 S + 0.2 S / L.
double YV_Ocena(const THarm_RS& wh);
// The least real start over all the schedule's orders; 2147483647 without
// orders.
int32_t TRozpoczeciaHarmonogramu(const THarm_RS& wh);
