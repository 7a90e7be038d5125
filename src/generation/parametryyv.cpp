/*
 * Turns the setting texts of the lane search into numbers, with a fallback for each text that
 * cannot be read. NitkiUstalone is the shared choice: the lane count, the capacities and the class
 * rule all ask it, so they agree on the kind of lanes.
 */
#include "generation/parametryyv.h"

#include <algorithm>

#include "app/ustawienia.h"
#include "app/ustawieniabuforowyv.h"
#include "platform/textparsing.h"

namespace {

constexpr int32_t kNitekUstalonych = 8;
constexpr int32_t kPojemnoscDowolnaDomyslna = 24;
constexpr int32_t kPojemnosciUstaloneDomyslne[kNitekUstalonych] = {24, 24, 25, 25, 25, 23, 8, 7};

} // namespace

bool NitkiUstalone(const Ustawienia_BuforyYV& u)
{
    return u.RadioGroup_bufory_jakie == 0;
}

int32_t LiczbaNitekYV(const Ustawienia_BuforyYV& u)
{
    if (NitkiUstalone(u))
        return kNitekUstalonych;
    // The fallback 8 serves text that is not a number; "0" or "-3" is a number and is raised to 1,
    // so the vector sized from this is never empty.
    return std::max(1, StrToIntDef(u.Edit_YV_LiczbaBuforow_dowolne, kNitekUstalonych));
}

std::vector<int32_t> PojemnosciNitekYV(const Ustawienia_BuforyYV& u)
{
    // All lanes start with the common capacity. For the fixed kind the loop below then overwrites
    // all eight, and its index stays in range because LiczbaNitekYV returns the same constant.
    std::vector<int32_t> pojemnosci(static_cast<std::size_t>(LiczbaNitekYV(u)),
                                    StrToIntDef(u.Edit_YV_pojemnosc_Buforow_dowolne, kPojemnoscDowolnaDomyslna));
    if (NitkiUstalone(u))
        for (int32_t i = 0; i < kNitekUstalonych; ++i)
            pojemnosci[static_cast<std::size_t>(i)] =
                StrToIntDef(u.Edit_YV_pojemnosc_Nitka[static_cast<std::size_t>(i)], kPojemnosciUstaloneDomyslne[i]);
    return pojemnosci;
}

bool PrzydzialWgKlas(const Ustawienia_BuforyYV& u)
{
    return u.RadioGroup_YV_KlasyfikatorPrzydzialuDoNitek == 0 && NitkiUstalone(u);
}

TWagiOcenyYV WagiOcenyYV(const Ustawienia_BuforyYV& u)
{
    // The struct's own initial values serve as fallbacks, weight by weight.
    const TWagiOcenyYV domyslne;
    return {StrToFloatDef(u.Edit_YV_klasyf_SumWZ, domyslne.SumWZ),
            StrToFloatDef(u.Edit_YV_klasyf_RozNor, domyslne.RozNor),
            StrToFloatDef(u.Edit_YV_klasyf_MaxZloz, domyslne.MaxZloz),
            StrToFloatDef(u.Edit_YV_klasyf_MeanW, domyslne.MeanW)};
}

int32_t LiczbaIteracjiYV(const Ustawienia_BuforyYV& u)
{
    return std::max(0, StrToIntDef(u.Edit_RandomLiczbaIteracji_YV, 0));
}

bool UsunIdentyczneYV(const Ustawienia_INI& ini)
{
    return ini.RandomUsunIdentyczneRozwiazania;
}
