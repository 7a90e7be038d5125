#include "support/harmonogramfixture.h"

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"

namespace zorv::test {

void HarmonogramTest::SetUp()
{
    ModelTest::SetUp();
    Program().Harmonogramy.CzasTablicyZdarzen = [this] { return czas_; };
}

void HarmonogramTest::UstawCzas(int32_t czas)
{
    czas_ = czas;
}

TZlecenieProd* HarmonogramTest::ZlecenieP(std::initializer_list<int32_t> czasy, TStanowisko* ws)
{
    TProcesTech* proces = DodajProces(Program(), czasy, ws);
    return Program().DodajZlecenieP(proces, nullptr, true);
}

THZlecenie* DodajHZlecenie(THarm_RS& wh, TZlecenieProd* z, int32_t LiczbaSztuk)
{
    wh.ListaHZlecen.push_back(std::make_unique<THZlecenie>(z, LiczbaSztuk));
    THZlecenie* hz = wh.ListaHZlecen.back().get();
    hz->wZleceniaP = z;
    hz->wh = &wh;
    for (const auto& pz : z->ListaProcesowZ) {
        THProces* hp = hz->DodajHProces(pz.get(), nullptr);
        hp->wHZlecenia = hz;
        hp->wh = &wh;
        if (pz.get() == z->wProcesuZ)
            hz->wHProcesuGlownego = hp;
        for (const auto& oz : pz->ListaOperacjiZ) {
            if (oz->ListaWariantowOZ.empty())
                continue;
            TWariantOperacjiZlec* wwz = oz->ListaWariantowOZ.front().get();
            hp->ListaHPol.push_back(std::make_unique<THPole>(wwz->wWariantuOperacji, wwz));
            hp->ListaHPol.back()->wHProcesu = hp;
            hp->ListaHPol.back()->wh = &wh;
        }
    }
    hz->RejestracjaPoprzednikowINastepnikowWHProcesach();
    return hz;
}

TUzupelnienieHPola* DodajUzupelnienie(THZasob& z, THPole& pole,
                                      std::initializer_list<std::pair<int32_t, int32_t>> terminy)
{
    z.ListaUzupelnienHPol.push_back(std::make_unique<TUzupelnienieHPola>(&pole, nullptr));
    TUzupelnienieHPola* wuz = z.ListaUzupelnienHPol.back().get();
    wuz->wHZasob = &z;
    for (const auto& [poczatek, koniec] : terminy)
        wuz->DodajTermin(poczatek, koniec);
    pole.ListaUzupelnien.push_back(wuz);
    return wuz;
}

} // namespace zorv::test
