#include "placement/punktstaly.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "coverage/tmapaterminow.h"
#include "support/mapafixture.h"

namespace zorv::test {
namespace {

using E = TElementListyPokrycia;

// The slots with used time that does not divide evenly, so that a slot cut
// apart shares it with rounding.
TListaTerminow ZUzytymCzasem(const QString& opis)
{
    TListaTerminow lista = Terminy(opis);
    for (TTermin& wt : lista) {
        wt.tjZuzyty = (wt.Tzak - wt.Trozp) * 7 / 3;
        wt.tjZuzytyR = wt.tjZuzyty + 0.3;
    }
    return lista;
}

QString Granice(const TListaTerminow& lista)
{
    QStringList slowa;
    for (const TTermin& wt : lista)
        slowa << QStringLiteral("%1-%2").arg(wt.Trozp).arg(wt.Tzak);
    return slowa.join(u' ');
}

bool RowneListy(const TListaTerminow& a, const TListaTerminow& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), RowneTerminy);
}

struct PrzypadekCiec {
    const char* nazwa;
    const char* lista;
    const char* ciecia;
    // The bounds left.
    const char* wynik;
};

// Every cut leaves the candidates of the groups not settled, working lists
// and copies, as cutting the slots out one after another leaves them: the
// same slots in the same order, the used time of a slot cut apart shared
// as each cut shares it. A settled group keeps its slots.
TEST_F(MapaTest, SlotsLeaveTheGroupsNotSettledAsIfCutOutOneByOne)
{
    const PrzypadekCiec przypadki[] = {
        {"a cut inside a slot", "0-10 20-30", "4-6", "0-4 6-10 20-30"},
        {"a cut across slots", "0-10 20-30 40-50", "5-45", "0-5 45-50"},
        {"a cut on the bounds of a slot", "0-10 10-20 20-30", "10-20", "0-10 20-30"},
        {"cuts from the end, two in one slot", "0-100 200-300", "250-260 70-80 20-31", "0-20 31-70 80-100 200-250 260-300"},
        {"cuts that reach no slot", "10-20 40-50", "0-5 25-30 60-70", "10-20 40-50"},
        {"cuts that overlap", "0-100", "10-40 30-60", "0-10 60-100"},
        {"overlapping slots", "0-20 10-30 15-40", "12-18", "0-12 18-20"},
        {"an empty cut", "0-10 20-30", "25-25 4-6", "0-4 6-10 20-25 25-30"},
    };
    for (const PrzypadekCiec& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TMapaTerminow& mapa = Mapa({{"", {{"M1", ""}, {"M2", ""}}}, {"GrPr1", {{"Pr1", ""}}}});
        const TListaTerminow przed = ZUzytymCzasem(QString::fromUtf8(p.lista));
        for (const auto& g : mapa.ListaPTGrup)
            for (const auto& z : g->ListaPTZasobow)
                z->ListaPokryciaTerminow = przed;
        mapa.TworzenieKopiiListPokryciaTerminow(false);
        mapa.ListaPTGrup[1]->OK = true;
        const TListaTerminow ciecia = Terminy(QString::fromUtf8(p.ciecia));
        TListaTerminow poKolei = przed;
        for (const TTermin& wt : ciecia)
            E::UsunTerminZlisty(poKolei, wt);

        UsunTerminyZGrupNOK(mapa, ciecia);
        EXPECT_EQ(Granice(poKolei), QString::fromUtf8(p.wynik));
        for (const auto& z : mapa.ListaPTGrup[0]->ListaPTZasobow) {
            EXPECT_TRUE(RowneListy(z->ListaPokryciaTerminow, poKolei));
            EXPECT_TRUE(RowneListy(z->ListaPokryciaTerminow_Kopia, poKolei));
        }
        const TPTZasobu& ustalony = *mapa.ListaPTGrup[1]->ListaPTZasobow[0];
        EXPECT_TRUE(RowneListy(ustalony.ListaPokryciaTerminow, przed));
        EXPECT_TRUE(RowneListy(ustalony.ListaPokryciaTerminow_Kopia, przed));
    }
}

} // namespace
} // namespace zorv::test
