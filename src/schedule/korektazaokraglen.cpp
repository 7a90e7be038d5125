#include "schedule/korektazaokraglen.h"

#include "model/toperacjazlec.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/operacjeprocesu.h"

namespace {

// A real sum this close above an integer still counts as that integer.
constexpr double kTolerancjaZaokraglen = 0.000001;

// The complements of F of one group, and of one resource when given.
class TPracaZasobu {
public:
    TPracaZasobu(const TPolaOperacji& F, const TGrupaPracy& g, const THZasob* zasob) : F_(F), g_(g), zasob_(zasob) {}

    template <class Fn>
    void DlaKazdego(Fn&& f) const
    {
        F_.DlaKazdego([&](THPole& pole) {
            for (TUzupelnienieHPola* uz : pole.ListaUzupelnien) {
                if (NalezyDoGrupy(*uz, g_) && (!zasob_ || uz->wHZasob == zasob_))
                    f(*uz);
            }
        });
    }

private:
    const TPolaOperacji& F_;
    const TGrupaPracy& g_;
    const THZasob* zasob_;
};

// A slot of a complement, changed through the complement.
struct TMiejsceTerminu {
    TUzupelnienieHPola* uz = nullptr;
    std::size_t indeks = 0;
};

// The last processing slot of the first complement that has one, else the
// last slot of W.
TMiejsceTerminu TerminKorekty(const TPracaZasobu& praca, TUzupelnienieHPola& W)
{
    TMiejsceTerminu wybrany;
    praca.DlaKazdego([&](TUzupelnienieHPola& uz) {
        for (std::size_t i = uz.ListaZajmowanychTerminow.size(); !wybrany.uz && i-- > 0;) {
            if (uz.ListaZajmowanychTerminow[i]->Typ == 1)
                wybrany = {&uz, i};
        }
    });
    return wybrany.uz ? wybrany : TMiejsceTerminu{&W, W.ListaZajmowanychTerminow.size() - 1};
}

void Koryguj(const TPracaZasobu& praca)
{
    double SR = 0.0;
    int64_t SI = 0;
    TUzupelnienieHPola* W = nullptr;
    praca.DlaKazdego([&](TUzupelnienieHPola& uz) {
        SR += uz.TjRSum();
        SI += uz.TjSum();
        if (!W)
            W = &uz;
    });
    const int64_t D = Ceil(SR - kTolerancjaZaokraglen) - SI;
    if (D == 0 || !W || W->ListaZajmowanychTerminow.empty())
        return;
    const TMiejsceTerminu m = TerminKorekty(praca, *W);
    m.uz->ZmienTermin(m.indeks, [D](TTermin& termin) { termin.tjZuzyty = ClampToInt32(termin.tjZuzyty + D); });
}

// Whether an earlier complement of the workstations' work is on the same
// resource as uz.
bool ZasobJuzByl(const TPolaOperacji& F, const TUzupelnienieHPola& uz)
{
    bool byl = false;
    bool doszedl = false;
    F.DlaKazdego([&](THPole& pole) {
        for (const TUzupelnienieHPola* inny : pole.ListaUzupelnien) {
            if (inny == &uz)
                doszedl = true;
            if (!doszedl && !inny->whGrupyKompetencji && inny->wHZasob == uz.wHZasob)
                byl = true;
        }
    });
    return byl;
}

} // namespace

void KorektaZaokraglenTjZuzytego(THProces& whp)
{
    DlaOperacjiProcesu(whp, [&](TOperacjaZlec& O, const TPolaOperacji& F) {
        const bool zamienna = ZamiennaWJednostkachOperacji(O.wOperacjiTech);
        DlaGrupPracy(whp.wh, O.wOperacjiTech, [&](const TGrupaPracy& g) {
            if (g.H || !zamienna) {
                Koryguj(TPracaZasobu(F, g, nullptr));
                return;
            }
            F.DlaKazdego([&](THPole& pole) {
                for (TUzupelnienieHPola* uz : pole.ListaUzupelnien) {
                    if (!uz->whGrupyKompetencji && !ZasobJuzByl(F, *uz))
                        Koryguj(TPracaZasobu(F, g, uz->wHZasob));
                }
            });
        });
    });
}
