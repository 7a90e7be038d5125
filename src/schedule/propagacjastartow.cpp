#include "schedule/propagacjastartow.h"

#include <unordered_map>
#include <vector>

#include "model/tzlecenieprod.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/startywprocesie.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"

namespace {

// One push, or several that share what they have learned.
class TPopychanie {
public:
    // zaPoprzednikiem: the forward push, which also moves a field behind
    // the field before it in its process.
    explicit TPopychanie(bool zaPoprzednikiem) : zaPoprzednikiem_(zaPoprzednikiem) {}

    void Popchnij(THPole& start)
    {
        // The fields whose push has still to go on to the next field of
        // their workstation; the top one first, as the innermost call would.
        std::vector<THPole*> czekajace;
        THPole* pole = &start;
        while (true) {
            if (pole && !Powtorka(*pole)) {
                THPole* nastepne = Kroki(*pole);
                czekajace.push_back(pole);
                pole = nastepne;
                continue;
            }
            if (czekajace.empty())
                return;
            pole = NastepneNaStanowisku(*czekajace.back());
            czekajace.pop_back();
        }
    }

private:
    // The field's own moves; the next field of its process when that was
    // moved too and is to be pushed.
    THPole* Kroki(THPole& F)
    {
        if (zaPoprzednikiem_ && !F.JestPrzerwa() && F.skorygowanyTRozp == 0) {
            const THPole* P = PoprzednieWProcesie(F);
            const TZlecenieProd* zp = ZleceniePHPola(F);
            if (P && zp && zp->StrategiaHarm == QLatin1String("Forward")) {
                const int32_t z = P->TZakonczeniaZaz(F);
                if (F.tRozp() < z)
                    Zapisz(F, z);
            }
        }
        if (const THPole* Q = PoprzednieNaStanowisku(F)) {
            const int32_t koniec = Q->tZakonczenia();
            if (F.tRozp() < koniec)
                Zapisz(F, koniec);
        }
        THPole* G = F.JestPrzerwa() ? nullptr : NastepneWProcesie(F);
        if (!G)
            return nullptr;
        const int32_t z = F.TZakonczeniaZaz(*G);
        if (G->tRozp() >= z)
            return nullptr;
        Zapisz(*G, z);
        return G;
    }

    void Zapisz(THPole& pole, int32_t v)
    {
        const int32_t przed = pole.tRozp();
        pole.SettRozp(v);
        if (pole.tRozp() != przed)
            ++zmiany_;
    }

    // True when the field's last push began with no start changed since:
    // pushing it again would read and write exactly what that one did.
    // Otherwise notes that its push begins now.
    bool Powtorka(const THPole& pole)
    {
        const auto [it, nowy] = poczatki_.try_emplace(&pole, zmiany_);
        if (nowy)
            return false;
        if (it->second == zmiany_)
            return true;
        it->second = zmiany_;
        return false;
    }

    bool zaPoprzednikiem_;
    uint64_t zmiany_ = 0;
    std::unordered_map<const THPole*, uint64_t> poczatki_;
};

} // namespace

int32_t PropagateStartTimesForward(THPole& F)
{
    TPopychanie(true).Popchnij(F);
    return 0;
}

void RECx2(THPole& F)
{
    TPopychanie(false).Popchnij(F);
}

void RECx2_zKorektaCzasow(THPole& F)
{
    RECx2(F);
}

void PoprawTrozpRECx2(THarm_RS& wh, int32_t OdChwili)
{
    for (const auto& hz : wh.ListaHZlecen) {
        if (!hz->wZleceniaP || hz->wZleceniaP->StrategiaHarm != QLatin1String("Forward"))
            continue;
        for (const auto& proces : hz->ListaHProcesow)
            for (const auto& pole : proces->ListaHPol)
                if (pole->tRozp() > OdChwili)
                    UstawTRozpWgPoprzednika(*pole);
    }
    TPopychanie popychanie(true);
    for (const auto& whs : wh.ListaHStanowisk) {
        for (THPole* pole : whs->ListaHPol) {
            if (!pole->JestPrzerwa()) {
                popychanie.Popchnij(*pole);
                break;
            }
        }
    }
}
