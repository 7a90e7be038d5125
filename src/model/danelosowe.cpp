/*
 * Fills a programme with random test data drawn from the ranges in O_S->UstGenDanych.
 * InicjowanieProcesowIZlecen makes the bare processes and orders; GenerateRandomModelData then
 * fills them with workstation variants, competence requirements and order data, the last because a
 * due date rests on the order's work content. Small helpers each make one kind of draw, and the
 * variant builders call them in a fixed order. That order is part of the result: moving, adding or
 * dropping a draw shifts the later numbers of a seeded run. The settings are shared and corrected
 * in place before times are drawn.
 */
#include "model/danelosowe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/usuwanieobiektow.h"
#include "model/zleceniadoharmonogramowania.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/resourcestrings.h"

namespace {

int32_t DoZakresuInt32(double x)
{
    // The clamp has to come before the cast: converting a double outside the int32_t range is
    // undefined behaviour.
    return static_cast<int32_t>(std::clamp(x, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

int32_t DoZakresuInt32(int64_t x)
{
    return static_cast<int32_t>(std::clamp<int64_t>(x, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A value from min to max inclusive.
int32_t ZZakresu(int32_t min, int32_t max)
{
    // The + 1 makes max reachable: for 3 to 5 the draw is Random(3) + 3, which gives 3, 4 or 5.
    return Random(max - min + 1) + min;
}

void UporzadkujZakresyCzasow(Ustawienia_Generator& u)
{
    // The minimum wins and the maximum is raised to it, so 10 to 4 becomes 10 to 10. The caller's
    // settings are changed, not a copy, so the corrected range stays for later draws.
    if (u.Tmax < u.Tmin)
        u.Tmax = u.Tmin;
    if (u.TpzMax < u.TpzMin)
        u.TpzMax = u.TpzMin;
}

// The flow shop and the re-drawing of data take unit times from Tmin + 1 to
// Tmax (Tmin + 1 when they are equal); the job shop from Tmin to Tmax.
int32_t CzasOdTminPlusJeden(const Ustawienia_Generator& u)
{
    // With Tmin 2, Tmax 5 and MnoznikT 10 this gives 30, 40 or 50; CzasOdTmin can also give 20.
    return (Random(u.Tmax - u.Tmin) + u.Tmin + 1) * u.MnoznikT;
}

int32_t CzasOdTmin(const Ustawienia_Generator& u)
{
    return ZZakresu(u.Tmin, u.Tmax) * u.MnoznikT;
}

int32_t CzasTpz(const Ustawienia_Generator& u)
{
    return ZZakresu(u.TpzMin, u.TpzMax);
}

int32_t Koszt(const Ustawienia_Generator& u)
{
    return ZZakresu(u.KosztOpMin, u.KosztOpMax);
}

int32_t Zazebianie(const Ustawienia_Generator& u)
{
    return ZZakresu(u.ParallelOpMin, u.ParallelOpMax);
}

// The shortest unit time costs the most, the longest the least. A zero
// multiplier leaves no unit time to read: it counts as the shortest.
int32_t KosztOdwrotnieProporcjonalny(const Ustawienia_Generator& u, int32_t t)
{
    // Equal limits would divide by zero, so the span then counts as 1. The subtraction is done in
    // double, so it cannot overflow.
    const double D = u.Tmax - u.Tmin == 0 ? 1.0 : static_cast<double>(u.Tmax) - u.Tmin;
    // The multiplier is taken out again, because t already holds it while Tmin and Tmax do not.
    const double jednostkowy = u.MnoznikT != 0 ? static_cast<double>(t) / u.MnoznikT : u.Tmin;
    const double udzial = (jednostkowy - u.Tmin) / D * (static_cast<double>(u.KosztOpMax) - u.KosztOpMin);
    // With Tmin 1, Tmax 11, costs 10 to 50 and a multiplier of 1, t = 6 lies halfway: the share is
    // 5 / 10 * 40 = 20 and the cost 30. Rounding the share up rounds the cost down to a whole
    // number.
    return DoZakresuInt32(u.KosztOpMax - std::ceil(udzial));
}

std::vector<int32_t> PulaIndeksow(std::size_t n)
{
    std::vector<int32_t> pula(n);
    std::iota(pula.begin(), pula.end(), 0);
    return pula;
}

void WariantyPrzeplywowe(TProgramProdukcji& pp, const TListaStanowisk& stanowiska, const Ustawienia_Generator& u)
{
    for (const auto& pt : pp.ListaProcesowT)
        for (std::size_t j = 0; j < pt->ListaOperacjiTechnol.size(); ++j) {
            TOperacjaTech& op = *pt->ListaOperacjiTechnol[j];
            op.UsunWszystkieWarianty();
            // Operations wrap round the workstation list: with 3 workstations, operation 4 goes to
            // index 1. The list must not be empty, which UtworzIWypiszWariantyOperacji checks
            // before it calls.
            TWariantOperacji* v = op.DodajUsunWariant(stanowiska[j % stanowiska.size()].get(), true);
            v->t = CzasOdTminPlusJeden(u);
            v->tpz = CzasTpz(u);
            // The overlap is drawn before the cost here, but after it in the job shop; swapping
            // them would change what a seed yields.
            v->NastepnaPoProcentach = Zazebianie(u);
            v->Koszt = Koszt(u);
        }
}

// Gives op its c variants, each on a workstation drawn from pula and then taken out of it. The
// caller must have emptied the variant list, so that its front is the first variant drawn here,
// and c must not exceed the size of pula.
void WariantyOperacjiGniazdowej(TOperacjaTech& op, const TListaStanowisk& stanowiska, std::vector<int32_t>& pula,
                                int32_t c, const Ustawienia_Generator& u)
{
    for (int32_t i = 0; i < c; ++i) {
        const auto r = static_cast<std::size_t>(Random(static_cast<int32_t>(pula.size())));
        TWariantOperacji* v = op.DodajUsunWariant(stanowiska[static_cast<std::size_t>(pula[r])].get(), true);
        const TWariantOperacji* pierwszy = op.ListaWariantow.front().get();
        // With equal times asked for, only the first variant draws t and tpz and the others copy
        // them, so they also use up fewer draws.
        if (v == pierwszy || !u.JednakoweCzasyNaStanowiskachRownoleglych) {
            v->t = CzasOdTmin(u);
            v->tpz = CzasTpz(u);
        } else {
            v->t = pierwszy->t;
            v->tpz = pierwszy->tpz;
        }
        // The cost follows t, so t must be set by now. In inverse mode no random number is drawn
        // for it.
        v->Koszt = u.KosztyOdwrProporcjonalneDoTj ? KosztOdwrotnieProporcjonalny(u, v->t) : Koszt(u);
        v->NastepnaPoProcentach = Zazebianie(u);
        // Overwriting the used entry with the last one and shortening the list removes it without
        // shifting the rest. No workstation is drawn twice for the operation.
        pula[r] = pula.back();
        pula.pop_back();
    }
}

void WariantyGniazdowe(TProgramProdukcji& pp, const TListaStanowisk& stanowiska, Ustawienia_Generator& u)
{
    // Brings the percentage down to 100 or less, so 250 becomes 50, and leaves it so in the shared
    // settings.
    while (u.ProcentZasAlternatywnych > 100)
        u.ProcentZasAlternatywnych -= 100;
    const std::size_t M = stanowiska.size();
    // One workstation is certain and the percentage applies to the other M - 1: with 5
    // workstations, 50 gives 0.5 * 4 + 1 = 3 variants and 100 gives 5.
    const int32_t wariantow =
        O_S->AlternativeMachines()
            ? static_cast<int32_t>(std::floor(u.ProcentZasAlternatywnych / 100.0 * (static_cast<double>(M) - 1) + 1))
            : 1;
    for (const auto& pt : pp.ListaProcesowT) {
        std::vector<int32_t> pula = PulaIndeksow(M);
        std::size_t j = 0;
        while (j < pt->ListaOperacjiTechnol.size()) {
            TOperacjaTech& op = *pt->ListaOperacjiTechnol[j];
            op.UsunWszystkieWarianty();
            // Without BrakNawrotow each operation chooses from all workstations again. With it the
            // list lasts for the whole process, so no workstation serves two of its operations.
            if (!u.BrakNawrotow)
                pula = PulaIndeksow(M);
            // The last operation served may get fewer variants: with 5 workstations, 2 variants
            // each and BrakNawrotow, the operations get 2, 2 and 1, and those after them are
            // removed.
            const int32_t c = std::min(wariantow, static_cast<int32_t>(pula.size()));
            if (c <= 0) {
                // The workstations of the process are used up.
                pt->UsunOperacje(j);
                // j stays, because the next operation has moved into this place.
                continue;
            }
            WariantyOperacjiGniazdowej(op, stanowiska, pula, c, u);
            // Ordering waits until all variants are drawn, since the drawing relies on the first
            // one being at the front.
            op.PorzadkowanieWariantowWgListyStanowisk(stanowiska);
            ++j;
        }
    }
}

} // namespace

void InicjowanieProcesowIZlecen(TProgramProdukcji& pp, int32_t LiczbaZlecen, int32_t LiczbaProcesow,
                                int32_t LiczbaOperacjiMin, int32_t LiczbaOperacjiMax)
{
    if (!O_S)
        return;
    for (int32_t i = 0; i < LiczbaProcesow; ++i) {
        TProcesTech* p = pp.DodajProcesT(nullptr, true, false, true, -1);
        // The upper limit is included. When the minimum is not below the maximum, the count is the
        // maximum and nothing is drawn.
        const int32_t n = LiczbaOperacjiMin < LiczbaOperacjiMax
                              ? LiczbaOperacjiMin + Random(LiczbaOperacjiMax - LiczbaOperacjiMin + 1)
                              : LiczbaOperacjiMax;
        // The count is passed on as int16_t, so it is held to 0 to 32767 first; a plain cast could
        // turn a large count negative.
        p->DodajUsunOperacje(static_cast<int16_t>(std::clamp<int32_t>(n, 0, std::numeric_limits<int16_t>::max())));
        // Lets pending events run between processes, so that Stop can be set while the loop works.
        ProcessMessages();
        if (O_S->Stop)
            break;
    }
    // Orders go to the processes in turn; there is nothing to give them
    // without a process.
    const std::size_t procesow = pp.ListaProcesowT.size();
    if (procesow == 0)
        return;
    for (int32_t i = 0; i < LiczbaZlecen; ++i) {
        pp.DodajZlecenieP(pp.ListaProcesowT[static_cast<std::size_t>(i) % procesow].get(), nullptr, true);
        if (O_S->Stop)
            break;
    }
}

void UtworzIWypiszWariantyOperacji(TProgramProdukcji& pp)
{
    if (!O_S)
        return;
    Ustawienia_Generator& u = O_S->UstGenDanych;
    UporzadkujZakresyCzasow(u);
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    // Both builders need at least one workstation; the flow shop takes the operation index modulo
    // their number.
    if (!sp || sp->ListaStanowisk.empty())
        return;
    if (O_S->FlowShop())
        WariantyPrzeplywowe(pp, sp->ListaStanowisk, u);
    else
        WariantyGniazdowe(pp, sp->ListaStanowisk, u);
}

void PrzydzielLosowoPracownikowDoOperacji(TProgramProdukcji& pp)
{
    for (const auto& pt : pp.ListaProcesowT)
        for (const auto& op : pt->ListaOperacjiTechnol)
            DodajIWypiszKompetencje(*op);
}

void DodajIWypiszKompetencje(TOperacjaTech& op)
{
    // The notice goes out before the first requirement is removed, and only when there is one to
    // remove.
    if (!op.ListaKompetencji.empty())
        PrzedUsunieciemObiektuModelu();
    while (!op.ListaKompetencji.empty())
        op.ListaKompetencji.pop_back();
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    const auto grup = static_cast<int32_t>(sp ? sp->ListaGrupKompetencji.size() : 0);
    std::vector<int32_t> pula = PulaIndeksow(static_cast<std::size_t>(grup));
    // n is the last index, not the count: 0 or 1 gives one or two requirements, and a single group
    // holds it to 0. Without groups it is -1, so the loop does not run and sp, which may then be
    // null, is not used.
    const int32_t n = std::min(Random(2), grup - 1);
    for (int32_t i = 0; i <= n; ++i) {
        TKompetencja* k = op.DodajKompetencje(nullptr, nullptr, 1, 1, -1, -1, 0);
        const auto r = static_cast<std::size_t>(Random(static_cast<int32_t>(pula.size())));
        TGrupaKompetencji* g = sp->ListaGrupKompetencji[static_cast<std::size_t>(pula[r])].get();
        k->wGrupyKompetencji = g;
        k->LiczbaLubPriorytet = Random(static_cast<int32_t>(g->ListaKompetencji.size())) + 1;
        // Taking the group out keeps the second requirement from naming it again.
        pula.erase(pula.begin() + static_cast<std::ptrdiff_t>(r));
    }
}

void WypiszZleceniaP(TProgramProdukcji& pp)
{
    if (!O_S)
        return;
    int32_t i = 0;
    for (const auto& z : pp.ListaZlecenP) {
        // Counts every order, complete or not, so the defaults follow the place in the list: a
        // third order without a name, priority or penalty gets 3 in each.
        ++i;
        if (z->Nazwa.isEmpty())
            z->Nazwa = ResStr("Zlecenie ") + QStringLiteral(" ") + QString::number(i);
        if (z->Priorytet == 0)
            z->Priorytet = i;
        if (z->LiczbaSztuk_wZleceniu == 0)
            z->LiczbaSztuk_wZleceniu = 1;
        if (z->DueDate() == 0)
            GenerateDueDate(*z);
        if (z->Kara == 0)
            z->Kara = i;
        if (z->wProcesuZ && z->wProcesuZ->wProcesuT)
            z->UaktualnienieProcesuGlownego(z->wProcesuZ->wProcesuT, true);
    }
    const QString wPrzod = QStringLiteral("Forward");
    const QString wstecz = QStringLiteral("Backward");
    // Only strategy 2 draws a number, one for each order. A value outside 0 to 2 leaves the
    // directions as they were.
    for (const auto& z : pp.ListaZlecenP)
        switch (O_S->SchedulingStrategy) {
        case 0: z->StrategiaHarm = wPrzod; break;
        case 1: z->StrategiaHarm = wstecz; break;
        case 2: z->StrategiaHarm = Random(2) != 0 ? wstecz : wPrzod; break;
        default: break;
        }
}

void GenerateRandomModelData(TSystemProdukcyjny& sp, TProgramProdukcji& pp)
{
    // Groups and workstations come first because the later steps draw from them. Those steps reach
    // the system through SystemProdukcyjny(), not through sp.
    sp.WypiszPracownikowIGrupy();
    sp.WypiszStanowiska();
    UtworzIWypiszWariantyOperacji(pp);
    PrzydzielLosowoPracownikowDoOperacji(pp);
    WypiszZleceniaP(pp);
}

void WypiszLosowoDaneOperacji(TProgramProdukcji& pp, bool T, bool Tpz, bool koszt, bool zazebianie)
{
    if (!O_S)
        return;
    Ustawienia_Generator& u = O_S->UstGenDanych;
    UporzadkujZakresyCzasow(u);
    for (const auto& pt : pp.ListaProcesowT)
        for (const auto& op : pt->ListaOperacjiTechnol)
            for (const auto& v : op->ListaWariantow) {
                // Each flag guards its own draw, so a different choice of flags gives different
                // numbers from the same seed. The variants keep their workstations.
                if (T)
                    v->t = CzasOdTminPlusJeden(u);
                if (Tpz)
                    v->tpz = CzasTpz(u);
                if (koszt)
                    v->Koszt = Koszt(u);
                if (zazebianie)
                    v->NastepnaPoProcentach = Zazebianie(u);
            }
}

int32_t GenerateDueDate(TZlecenieProd& z)
{
    // The sums are done in 64 bits, so neither the + 1 nor the product overflows before the result
    // is held to 32 bits. For m = 99 and 50 percent, m1 is 100 and the due date 100 * 50 / 100 +
    // 100 = 150.
    const int64_t m1 = static_cast<int64_t>(MinSumaCzasowOperacji(z)) + 1;
    const int64_t procent = O_S ? O_S->UstGenDanych.DueDatePercent : 0;
    z.SetDueDate(DoZakresuInt32(m1 * procent / 100 + m1));
    return z.DueDate();
}
