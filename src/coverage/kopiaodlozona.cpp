/*
 * Tracks with two flags where the saved slots are: kopiaOdlozona_ means the working list still
 * stands for them, kopiaWLiscie_ that the copy list was filled. Saving sets both, and the two
 * Utrwal methods end the lazy state before the working list changes.
 */
#include "coverage/kopiaodlozona.h"

#include <algorithm>

void TElementZKopiaOdlozona::ZapiszKopie(bool leniwie, bool teraz)
{
    kopiaOdlozona_ = leniwie;
    kopiaWLiscie_ = !leniwie || teraz;
    if (kopiaWLiscie_)
        UtworzKopieListyPokryciaTerminow();
}

void TElementZKopiaOdlozona::UtrwalKopie()
{
    if (!kopiaOdlozona_)
        return;
    // Has to run before the flags change, since the check reads kopiaWLiscie_.
    SprawdzOdlozona();
    if (!kopiaWLiscie_)
        UtworzKopieListyPokryciaTerminow();
    kopiaOdlozona_ = false;
    kopiaWLiscie_ = true;
}

void TElementZKopiaOdlozona::UtrwalKopiePrzedPrzebudowa()
{
    if (!kopiaOdlozona_)
        return;
    SprawdzOdlozona();
    // A copy already taken is kept and the working list keeps its slots; otherwise the swap leaves
    // it the copy's old contents.
    if (!kopiaWLiscie_)
        ListaPokryciaTerminow_Kopia.swap(ListaPokryciaTerminow);
    kopiaOdlozona_ = false;
    kopiaWLiscie_ = true;
}

void TElementZKopiaOdlozona::PrzywrocListeZKopii()
{
    // The flags stay as they are, so a lazy copy can be restored again.
    if (kopiaOdlozona_)
        SprawdzOdlozona();
    else
        Przywroc_ListePokryciaTerminow_ZKopii(ListaPokryciaTerminow_Kopia);
}

void TElementZKopiaOdlozona::WyczyscElement() noexcept
{
    TElementListyPokrycia::WyczyscElement();
    kopiaOdlozona_ = false;
    kopiaWLiscie_ = false;
}

void TElementZKopiaOdlozona::SprawdzOdlozona() const
{
    TSprawdzanie& sprawdzanie = SprawdzanieKopiiMapy();
    if (!sprawdzanie.sprawdzaj || !kopiaWLiscie_)
        return;
    ++sprawdzanie.porownane;
    if (!std::equal(ListaPokryciaTerminow.begin(), ListaPokryciaTerminow.end(), ListaPokryciaTerminow_Kopia.begin(),
                    ListaPokryciaTerminow_Kopia.end(), RowneTerminy))
        ++sprawdzanie.bledne;
}

TSprawdzanie& SprawdzanieKopiiMapy()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

TSprawdzanie& SprawdzanieKopiiKoncowej()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}
