// The searches for the next interval with room (or without) jump over
// whole blocks by figures the list keeps: after any mix of the list's own
// edits they must find what a plain walk finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "coverage/listyzajetosci.h"
#include "platform/random.h"
#include "schedule/tlistazajetosci.h"

namespace zorv::test {
namespace {

constexpr int64_t kBezDlugosci = std::numeric_limits<int64_t>::min();

int64_t Zajete(const THPole_B& e)
{
    return int64_t{e.LiczbaZajPrzezOp} + e.LiczbaZajPrzezKal;
}

std::size_t ZMiejscemPoKolei(const TListaZajetosci& lista, std::size_t i, int64_t najwiecej, int64_t najkrotszy)
{
    for (; i < lista.size(); ++i)
        if (Zajete(*lista[i]) <= najwiecej && int64_t{lista[i]->tZak} - lista[i]->tRozp >= najkrotszy)
            return i;
    return lista.size();
}

std::size_t ZajetyPoKolei(const TListaZajetosci& lista, std::size_t i, int64_t ponad)
{
    for (; i < lista.size(); ++i)
        if (Zajete(*lista[i]) > ponad)
            return i;
    return lista.size();
}

// Asks both searches from every 16th position and the last, with every
// bound on the units taken that the edits reach and a few lengths.
void PorownajZPrzejsciem(const TListaZajetosci& lista, int krok)
{
    for (std::size_t i = 0; i < lista.size() + 16; i += 16) {
        const std::size_t od = std::min(i, lista.size() - 1);
        for (int64_t najwiecej = -1; najwiecej <= 5; ++najwiecej) {
            for (const int64_t najkrotszy : {kBezDlugosci, int64_t{2}, int64_t{9}, int64_t{25}})
                ASSERT_EQ(lista.NastepnyZMiejscem(od, najwiecej, najkrotszy),
                          ZMiejscemPoKolei(lista, od, najwiecej, najkrotszy))
                    << "step " << krok << " from " << od << " taken <= " << najwiecej << " length >= " << najkrotszy;
            ASSERT_EQ(lista.NastepnyZajety(od, najwiecej), ZajetyPoKolei(lista, od, najwiecej))
                << "step " << krok << " from " << od << " taken > " << najwiecej;
        }
    }
}

TEST(SzukanieWListachZajetosci, JumpsFindWhatAWalkFindsThroughEveryKindOfEdit)
{
    RandSeed = 20261214;
    TListaZajetosci lista;
    CzyszczenieListyHPolB(lista, true);
    TListaZajetosci inna;
    for (int krok = 0; krok < 600; ++krok) {
        const int32_t a = Random(2500);
        switch (Random(12)) {
        case 0:
        case 1:
        case 8:
        case 9:
            // Bookings and breaks, which cut and count (blocks split as the
            // list grows past a hundred intervals or so).
            ZajmijOdcinek(lista, a, a + 1 + Random(12), 1 + Random(2), Random(4) == 0);
            break;
        case 2:
            // A booking taken back, as a removal does.
            ZajmijOdcinek(lista, a, a + 1 + Random(30), -1, false);
            break;
        case 3:
            lista.Przetnij(a);
            break;
        case 10:
            // Everything taken once more: free intervals become rare, and
            // whole blocks have none.
            ZajmijOdcinek(lista, 0, 2600, 1, false);
            break;
        case 4: {
            // An interval handed out and changed from outside.
            const std::size_t i = static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size())));
            lista[i]->LiczbaZajPrzezOp = Random(3);
            break;
        }
        case 5:
            // A stretch replaced by another list's intervals, as a pattern
            // list is mended.
            if (!inna.empty()) {
                const std::size_t i = lista.IndeksChwili(a);
                const std::size_t zi = inna.IndeksChwili(a);
                // Mostly as many as they replace, so that no block is cut
                // or joined on the way.
                const std::size_t zj = std::min(inna.size(), zi + static_cast<std::size_t>(Random(6)));
                const std::size_t j =
                    std::min(lista.size(), i + (Random(4) == 0 ? static_cast<std::size_t>(Random(6)) : zj - zi));
                lista.ZastapWpisy(i, j, inna, zi, zj);
            }
            break;
        case 6:
            // A copy kept for later, or the list refilled from it.
            if (Random(8) == 0 && !inna.empty())
                AktualizujListeZajetosci(inna, lista);
            else
                AktualizujListeZajetosci(lista, inna);
            break;
        default:
            if (lista.size() > 1 && Random(2) == 0)
                lista.pop_back();
            else
                lista.Dopisz(lista.back()->tZak, lista.back()->tZak + 1 + Random(20), 1, Random(3), 0, false, false);
            break;
        }
        if (lista.empty())
            CzyszczenieListyHPolB(lista, true);
        PorownajZPrzejsciem(lista, krok);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // The list spanned several blocks.
    EXPECT_GT(lista.size(), 300u);
}

TEST(SzukanieWListachZajetosci, AMovedListKeepsItsFiguresRight)
{
    RandSeed = 7;
    TListaZajetosci lista;
    CzyszczenieListyHPolB(lista, true);
    for (int k = 0; k < 300; ++k) {
        const int32_t a = Random(2000);
        ZajmijOdcinek(lista, a, a + 1 + Random(10), 1, false);
    }
    PorownajZPrzejsciem(lista, 0);
    TListaZajetosci przeniesiona(std::move(lista));
    ZajmijOdcinek(przeniesiona, 0, 2000, 1, false);
    PorownajZPrzejsciem(przeniesiona, 1);
    TListaZajetosci druga;
    CzyszczenieListyHPolB(druga, true);
    PorownajZPrzejsciem(druga, 2);
    druga = std::move(przeniesiona);
    PorownajZPrzejsciem(druga, 3);
    ZajmijOdcinek(druga, 500, 700, -1, false);
    PorownajZPrzejsciem(druga, 4);
}

} // namespace
} // namespace zorv::test
