#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "generation/porzadekkandydatow.h"
#include "generation/regulypriorytetowe.h"
#include "generation/sortowaniababelkowe.h"
#include "generation/talgorytm.h"
#include "platform/random.h"
#include "schedule/thpole.h"
#include "schedule/zapominaniehpol.h"
#include "support/gniazdofixture.h"

namespace {

// The shop's three orders and five more of one operation: 13 fields of 8
// orders, whose starts are drawn from a small range so that ties are common
// (the order rule breaks them by the order's place in the programme).
class PorzadekKandydatow : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        const TGniazdo g = ZbudujGniazdo();
        for (int i = 0; i < 5; ++i)
            Zlecenie({{{{g.ws[static_cast<std::size_t>(i % 3)], 1 + i}}}});
        for (const auto& hz : Harmonogram().ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& p : hp->ListaHPol)
                    pola_.push_back(p.get());
        RandSeed = 20261215;
    }

    THPole* LosowePole() const { return pola_[static_cast<std::size_t>(Random(static_cast<int32_t>(pola_.size())))]; }
    static void LosujStart(THPole& p) { p.SettRozp(Random(5)); }

    // A walk of `krokow` steps as a placing walk makes them, with the
    // changes it may meet between two sorts: fields appended (a field may be
    // listed twice) with starts set before or after they join, starts of
    // listed fields changed or set to what they were, fields the schedule
    // lets go of. After every sort the list is what the plain sort makes of
    // the same list. With `faza` the list grows for that many steps and
    // shrinks for as many, in turns. The longest list met is returned.
    std::size_t PorownajZeZwyklymSortowaniem(const TAlgorytm& algorytm, int krokow, int faza = 0)
    {
        TListaKandydatow lista;
        const TZgloszenieListyHPol zgloszenie(Harmonogram(), lista);
        TPorzadekKandydatow porzadek(algorytm);
        std::size_t najdluzsza = 0;
        for (THPole* p : pola_)
            LosujStart(*p);
        for (int krok = 0; krok < krokow; ++krok) {
            const bool rosnie = faza > 0 && (krok / faza) % 2 == 0;
            const bool maleje = faza > 0 && !rosnie;
            for (int32_t n = Random(maleje ? 2 : rosnie ? 5 : 4); n-- > 0;) {
                THPole* p = LosowePole();
                if (Random(2) == 0)
                    LosujStart(*p);
                lista.push_back(p);
                if (Random(4) == 0)
                    LosujStart(*p);
            }
            if (!lista.empty() && Random(6) == 0)
                LosujStart(*lista[static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size())))]);
            if (!lista.empty() && Random(6) == 0) {
                THPole& p = *lista[static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size())))];
                p.SettRozp(p.tRozp());
            }
            if (!lista.empty() && Random(12) == 0)
                ZapomnijHPole(Harmonogram(), lista[static_cast<std::size_t>(Random(static_cast<int32_t>(lista.size())))]);
            std::vector<THPole*> oczekiwana = lista;
            SortowanieBabelkoweHPol(oczekiwana, algorytm, true);
            porzadek.Uporzadkuj(lista);
            EXPECT_EQ(lista, oczekiwana) << "step " << krok;
            if (lista != oczekiwana)
                return najdluzsza;
            najdluzsza = std::max(najdluzsza, lista.size());
            for (int32_t n = Random(maleje ? 5 : rosnie ? 2 : 3); n-- > 0 && !lista.empty();)
                porzadek.ZdejmijPierwszy(lista);
        }
        return najdluzsza;
    }

    std::vector<THPole*> pola_;
};

TEST_F(PorzadekKandydatow, KeepsTheOrderOfThePlainSortThroughARandomWalk)
{
    const TAlgorytm bazowy(QStringLiteral("A1"), QStringLiteral("bazowy"), QString());
    const A_1_OP wgProgramu;
    for (const TAlgorytm* algorytm : {&bazowy, static_cast<const TAlgorytm*>(&wgProgramu)}) {
        SCOPED_TRACE(algorytm->Name.toStdString());
        PorownajZeZwyklymSortowaniem(*algorytm, 3000);
    }
}

// A list that grows long and empties again, in turns, is kept in order
// both as a short copy and as counted addresses, and across the switches.
TEST_F(PorzadekKandydatow, KeepsTheOrderWhileTheListGrowsLongAndShortAgain)
{
    const A_1_OP wgProgramu;
    EXPECT_GT(PorownajZeZwyklymSortowaniem(wgProgramu, 3000, 150), 2 * TPorzadekKandydatow::kDlugoscKopii);
}

// Fields appended to an ordered list with starts equal to listed ones go
// after them, in the order they came; the first field taken is the earliest.
TEST_F(PorzadekKandydatow, AppendedTiesGoAfterTheListedOnes)
{
    const TAlgorytm bazowy(QStringLiteral("A1"), QStringLiteral("bazowy"), QString());
    TPorzadekKandydatow porzadek(bazowy);
    const std::vector<int32_t> starty = {5, 3, 5, 1, 3};
    TListaKandydatow lista;
    for (std::size_t i = 0; i < starty.size(); ++i) {
        pola_[i]->SettRozp(starty[i]);
        lista.push_back(pola_[i]);
    }
    porzadek.Uporzadkuj(lista);
    ASSERT_EQ(lista, (TListaKandydatow{pola_[3], pola_[1], pola_[4], pola_[0], pola_[2]}));
    EXPECT_EQ(porzadek.ZdejmijPierwszy(lista), pola_[3]);
    pola_[5]->SettRozp(3);
    pola_[6]->SettRozp(0);
    lista.push_back(pola_[5]);
    lista.push_back(pola_[6]);
    porzadek.Uporzadkuj(lista);
    EXPECT_EQ(lista, (TListaKandydatow{pola_[6], pola_[1], pola_[4], pola_[5], pola_[0], pola_[2]}));
}

} // namespace
