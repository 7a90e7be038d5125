// The searches for the next interval with room (or without) jump over
// whole blocks by figures the list keeps: after any mix of the list's own
// edits they must find what a plain walk finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include "coverage/listyzajetosci.h"
#include "platform/random.h"
#include "platform/sprawdzanie.h"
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

std::size_t KonczacySiePoKolei(const TListaZajetosci& lista, int32_t chwila)
{
    std::size_t i = 0;
    while (i < lista.size() && lista[i]->tZak <= chwila)
        ++i;
    return i;
}

// A cursor that jumps from interval to interval must meet the intervals a
// walk by position meets, in the same order, up to the end.
void PorownajKursor(const TListaZajetosci& lista, std::size_t od, int64_t najwiecej, int64_t najkrotszy, int krok)
{
    TListaZajetosci::Kursor zMiejscem(lista, od);
    TListaZajetosci::Kursor zajety(lista, od);
    for (std::size_t i = od;; ++i) {
        const std::size_t oczekiwany = ZMiejscemPoKolei(lista, i, najwiecej, najkrotszy);
        zMiejscem.DoZMiejscem(najwiecej, najkrotszy);
        ASSERT_EQ(zMiejscem.Pozycja(), oczekiwany) << "step " << krok << " from " << od;
        ASSERT_EQ(zMiejscem.Koniec(), oczekiwany == lista.size());
        if (zMiejscem.Koniec())
            break;
        ASSERT_EQ(&*zMiejscem, lista[oczekiwany].get()) << "step " << krok << " at " << oczekiwany;
        // What the walk reads of the interval from the block's table.
        const TListaZajetosci::TMiara& m = zMiejscem.Miara();
        const THPole_B& e = *lista[oczekiwany];
        ASSERT_TRUE(m.tRozp == e.tRozp && m.tZak == e.tZak && m.LiczbaZajPrzezOp == e.LiczbaZajPrzezOp
                    && m.LiczbaZajPrzezKal == e.LiczbaZajPrzezKal && m.PojemnoscCalkowita == e.PojemnoscCalkowita
                    && m.OdKalendarza == e.OdKalendarza)
            << "step " << krok << " at " << oczekiwany;
        i = oczekiwany;
        zMiejscem.Dalej();
    }
    for (std::size_t i = od; !zajety.Koniec(); ++i) {
        const std::size_t oczekiwany = ZajetyPoKolei(lista, i, najwiecej);
        zajety.DoZajetego(najwiecej);
        ASSERT_EQ(zajety.Pozycja(), oczekiwany) << "step " << krok << " from " << od;
        if (zajety.Koniec())
            break;
        ASSERT_EQ(&*zajety, lista[oczekiwany].get()) << "step " << krok << " at " << oczekiwany;
        i = oczekiwany;
        zajety.Dalej();
    }
}

// The last interval that starts at or before chwila (0 when none does).
std::size_t ChwilaPoKolei(const TListaZajetosci& lista, int32_t chwila)
{
    std::size_t i = 0;
    while (i + 1 < lista.size() && lista[i + 1]->tRozp <= chwila)
        ++i;
    return i;
}

void PorownajKonczacySiePo(const TListaZajetosci& lista, int32_t chwila, int krok)
{
    // Both asked before anything reads the list by position.
    const TListaZajetosci::Kursor k = lista.KonczacySiePo(chwila);
    const TListaZajetosci::Kursor wChwili = lista.KursorChwili(chwila);
    const std::size_t oczekiwanyWChwili = ChwilaPoKolei(lista, chwila);
    ASSERT_EQ(wChwili.Pozycja(), oczekiwanyWChwili) << "step " << krok << " moment " << chwila;
    ASSERT_EQ(lista.IndeksChwili(chwila), oczekiwanyWChwili) << "step " << krok << " moment " << chwila;
    ASSERT_EQ(&*wChwili, lista[oczekiwanyWChwili].get()) << "step " << krok << " moment " << chwila;
    const std::size_t oczekiwany = KonczacySiePoKolei(lista, chwila);
    ASSERT_EQ(k.Pozycja(), oczekiwany) << "step " << krok << " moment " << chwila;
    ASSERT_EQ(k.Koniec(), oczekiwany == lista.size());
    if (!k.Koniec()) {
        ASSERT_EQ(&*k, lista[oczekiwany].get()) << "step " << krok << " moment " << chwila;
    }
}

// The cursors at the first interval ending after a moment and at the one
// holding it: first where the last edit was, then for moments before,
// inside and after the list.
void PorownajKonczaceSie(const TListaZajetosci& lista, int32_t poEdycji, int krok)
{
    PorownajKonczacySiePo(lista, poEdycji, krok);
    const int32_t pierwszy = lista.front()->tRozp;
    const int32_t ostatni = lista.back()->tZak;
    const int32_t skok = std::max(1, (ostatni - pierwszy) / 97);
    for (int32_t chwila = pierwszy - 2; chwila <= ostatni + 2; chwila += chwila < pierwszy + 40 ? 1 : skok)
        PorownajKonczacySiePo(lista, chwila, krok);
}


// Asks both searches from every 16th position and the last, with every
// bound on the units taken that the edits reach and a few lengths, and
// walks cursors from a few positions.
void PorownajZPrzejsciem(const TListaZajetosci& lista, int krok)
{
    for (std::size_t od : {std::size_t{0}, lista.size() / 3, lista.size() - 1, lista.size()})
        for (const int64_t najwiecej : {int64_t{0}, int64_t{1}, int64_t{3}})
            PorownajKursor(lista, od, najwiecej, najwiecej == 1 ? 9 : kBezDlugosci, krok);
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

// Edits that keep a list in time order, as placement makes them.

// Bookings and breaks, which cut and count (blocks split as the list grows
// past a hundred intervals or so).
void Zarezerwuj(TListaZajetosci& lista, int32_t a)
{
    ZajmijOdcinek(lista, a, a + 1 + Random(12), 1 + Random(2), Random(4) == 0);
}

// A booking taken back, as a removal does.
void Zwolnij(TListaZajetosci& lista, int32_t a)
{
    ZajmijOdcinek(lista, a, a + 1 + Random(30), -1, false);
}

// The bound between a handed-out interval and the next one moved from
// outside: the starts the list keeps are out of date.
void PrzesunGranice(TListaZajetosci& lista, std::size_t i)
{
    if (i + 1 < lista.size() && lista[i]->tZak - lista[i]->tRozp > 1) {
        --lista[i]->tZak;
        --lista[i + 1]->tRozp;
    }
}

void SkrocLubWydluz(TListaZajetosci& lista)
{
    if (lista.size() > 1 && Random(2) == 0)
        lista.pop_back();
    else {
        // Read without a hand-out: the interval goes onto a block whose
        // figures are already summed.
        const int32_t koniec = std::as_const(lista).back()->tZak;
        lista.Dopisz(koniec, koniec + 1 + Random(20), 1, Random(3), 0, false, false);
    }
}

// A copy kept for later, or the list refilled from it.
void KopiujLubOdnow(TListaZajetosci& lista, TListaZajetosci& kopia)
{
    if (Random(8) == 0 && !kopia.empty())
        AktualizujListeZajetosci(kopia, lista);
    else
        AktualizujListeZajetosci(lista, kopia);
}

enum class TEdycja { Rezerwacja, Zwolnienie, Granica, Koniec, Kopia };

void Edytuj(TListaZajetosci& lista, TListaZajetosci& kopia, TEdycja edycja, int32_t a)
{
    switch (edycja) {
    case TEdycja::Rezerwacja:
        Zarezerwuj(lista, a);
        break;
    case TEdycja::Zwolnienie:
        Zwolnij(lista, a);
        break;
    case TEdycja::Granica:
        PrzesunGranice(lista, static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size()))));
        break;
    case TEdycja::Koniec:
        SkrocLubWydluz(lista);
        break;
    case TEdycja::Kopia:
        KopiujLubOdnow(lista, kopia);
        break;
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
        const int rodzaj = Random(12);
        switch (rodzaj) {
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
            lista[i]->PojemnoscCalkowita = lista[i]->LiczbaZajPrzezOp + 1;
            if (Random(2) == 0)
                PrzesunGranice(lista, i);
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
        default: {
            // By kind drawn; those with a case above never get here.
            constexpr TEdycja kEdycje[] = {TEdycja::Rezerwacja, TEdycja::Rezerwacja, TEdycja::Zwolnienie,
                                           TEdycja::Koniec,     TEdycja::Koniec,     TEdycja::Koniec,
                                           TEdycja::Kopia,      TEdycja::Koniec,     TEdycja::Rezerwacja,
                                           TEdycja::Rezerwacja, TEdycja::Koniec,     TEdycja::Koniec};
            Edytuj(lista, inna, kEdycje[rodzaj], a);
            break;
        }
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

TEST(SzukanieWListachZajetosci, TheIntervalsAtAndEndingAfterAMomentAreFoundInAListInTimeOrder)
{
    RandSeed = 20261215;
    TListaZajetosci lista;
    CzyszczenieListyHPolB(lista, true);
    ZajmijOdcinek(lista, 0, 3000, 0, false);
    TListaZajetosci kopia;
    for (int krok = 0; krok < 400; ++krok) {
        const int32_t a = Random(2900);
        constexpr TEdycja kEdycje[] = {TEdycja::Rezerwacja, TEdycja::Rezerwacja, TEdycja::Zwolnienie,
                                       TEdycja::Granica,    TEdycja::Koniec,     TEdycja::Kopia};
        Edytuj(lista, kopia, kEdycje[Random(6)], a);
        if (lista.empty())
            CzyszczenieListyHPolB(lista, true);
        PorownajKonczaceSie(lista, a, krok);
        for (std::size_t i = 1; i < lista.size(); ++i)
            ASSERT_LE(lista[i - 1]->tZak, lista[i]->tZak) << "step " << krok;
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // The list grew past one block: the search through the kept starts
    // was taken too.
    EXPECT_GT(lista.size(), 200u);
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

// The same booking the long way: a cut at each end, each found by search,
// then a search for the intervals inside.
void ZajmijPoKolei(TListaZajetosci& lista, int32_t a, int32_t b, int32_t ile)
{
    lista.Przetnij(a);
    lista.Przetnij(b);
    if (a < b)
        lista.DlaWpisowWPrzedziale(a, b, [ile](THPole_B& w) { w.LiczbaZajPrzezOp += ile; });
}

void PorownajListy(const TListaZajetosci& lista, const TListaZajetosci& wzor, int krok)
{
    ASSERT_EQ(lista.size(), wzor.size()) << "step " << krok;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const THPole_B& e = *lista[i];
        const THPole_B& w = *wzor[i];
        ASSERT_TRUE(e.tRozp == w.tRozp && e.tZak == w.tZak && e.LiczbaZajPrzezOp == w.LiczbaZajPrzezOp
                    && e.LiczbaZajPrzezKal == w.LiczbaZajPrzezKal && e.OdKalendarza == w.OdKalendarza)
            << "step " << krok << " at " << i;
    }
}

// A booking cuts at b and walks from where it cut at a: bookings short and
// long, empty and reversed, at the list's ends and past them, over lists
// whose blocks split and whose kept starts went out of date, leave the
// list as cuts and a walk each found by search do, and the places taken
// from a are those a search finds.
TEST(SzukanieWListachZajetosci, ABookingFromThePlaceOfItsStartLeavesTheListAsSearchesDo)
{
    RandSeed = 4242;
    SprawdzanieCiecOdMiejsca() = {.sprawdzaj = true};
    TListaZajetosci lista;
    TListaZajetosci wzor;
    for (TListaZajetosci* l : {&lista, &wzor}) {
        CzyszczenieListyHPolB(*l, false);
        l->Dopisz(10, 3000, 1, 0, 0, false, false);
    }
    for (int krok = 0; krok < 1500; ++krok) {
        const int32_t a = Random(3100) - 20;
        const int32_t dlugosc = Random(4) == 0 ? Random(400) - 20 : Random(15);
        const int32_t ile = 1 + Random(2);
        lista.PrzetnijIDlaWpisow(a, a + dlugosc, [ile](THPole_B& w) { w.LiczbaZajPrzezOp += ile; });
        ZajmijPoKolei(wzor, a, a + dlugosc, ile);
        if (Random(20) == 0) {
            const std::size_t i = static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size())));
            PrzesunGranice(lista, i);
            PrzesunGranice(wzor, i);
        }
        PorownajListy(lista, wzor, krok);
        if (::testing::Test::HasFatalFailure())
            break;
    }
    const TSprawdzanie sprawdzanie = SprawdzanieCiecOdMiejsca();
    SprawdzanieCiecOdMiejsca() = {};
    EXPECT_GT(sprawdzanie.porownane, 0u);
    EXPECT_EQ(sprawdzanie.bledne, 0u);
    // Blocks were cut in two on the way.
    EXPECT_GT(lista.size(), 600u);
}

} // namespace
} // namespace zorv::test
