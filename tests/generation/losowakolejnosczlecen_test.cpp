/*
 * Checks the random reshuffling of a schedule's orders and of the predecessors of their main
 * processes. Each test shuffles copies of the base schedule and resets RandSeed before the call,
 * so the draws can be replayed and the outcome predicted or repeated.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "app/obslugaT.h"
#include "generation/losowakolejnosczlecen.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "schedule/thistoriars.h"
#include "support/gniazdofixture.h"

namespace {

class LosowaKolejnosc : public zorv::test::GniazdoTest {
protected:
    QStringList Ids(const THarm_RS& wh) const
    {
        QStringList ids;
        for (const auto& whz : wh.ListaHZlecen)
            ids << whz->wZleceniaP->Id;
        return ids;
    }
};

// For each position in turn the order there is taken out and put in at the
// drawn position; an exchange of the two would give another sequence.
TEST_F(LosowaKolejnosc, MovesEachOrderToTheDrawnPositionNotExchanging)
{
    auto ws = zorv::test::DodajStanowiska(System(), 1)[0];
    for (int32_t i = 0; i < 6; ++i)
        Zlecenie({{{{ws, 1 + i}}}});
    const QStringList przed = Ids(Harmonogram());

    int roznychOdZamiany = 0;
    // The draws are made here first and applied to a plain list of ids, which fixes how the
    // shuffle must use the generator: one Random(6) per position, in order, before anything else
    // is drawn.
    for (uint32_t ziarno = 1; ziarno <= 30; ++ziarno) {
        RandSeed = ziarno;
        QList<int32_t> losy;
        for (int i = 0; i < 6; ++i)
            losy << Random(6);
        QStringList przesuniecia = przed;
        QStringList zamiany = przed;
        for (int i = 0; i < 6; ++i) {
            // With A B C and a draw of 2 for position 0, the move gives B C A, the exchange C B A.
            przesuniecia.move(i, losy[i]);
            zamiany.swapItemsAt(i, losy[i]);
        }
        roznychOdZamiany += przesuniecia != zamiany;

        auto kopia = HistoriaRS()->UtworzHarmonogramRS(&Harmonogram());
        // The six draws above advanced the generator, so the seed is set again.
        RandSeed = ziarno;
        LosowaKolejnoscHZlecen(*kopia);
        EXPECT_EQ(Ids(*kopia), przesuniecia) << "seed " << ziarno;
    }
    EXPECT_GT(roznychOdZamiany, 0);
}

TEST_F(LosowaKolejnosc, ReshufflesThePredecessorsOfEveryOrderReproducibly)
{
    auto ws = zorv::test::DodajStanowiska(System(), 1)[0];
    const zorv::test::Diament d = zorv::test::ZbudujDiament(Program(), 5, ws);
    Zlecenie(d.dol);
    Zlecenie(d.dol);
    const auto poprzednicy = [](const THarm_RS& wh) {
        QList<QList<const void*>> wynik;
        for (const auto& whz : wh.ListaHZlecen) {
            QList<const void*> lista;
            for (const THProces* p : whz->wHProcesuGlownego->ListaPoprzednikowHProcesu)
                lista << p->wProcesuZ;
            wynik << lista;
        }
        return wynik;
    };
    auto a = HistoriaRS()->UtworzHarmonogramRS(&Harmonogram());
    auto b = HistoriaRS()->UtworzHarmonogramRS(&Harmonogram());
    RandSeed = 5;
    LosowaKolejnoscHZlecen(*a);
    RandSeed = 5;
    LosowaKolejnoscHZlecen(*b);
    EXPECT_EQ(poprzednicy(*a), poprzednicy(*b));
    // Guards against a shuffle that does nothing; it relies on seed 5 not drawing the base order
    // again.
    EXPECT_NE(poprzednicy(*a), poprzednicy(Harmonogram()));
}

} // namespace
