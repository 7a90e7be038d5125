#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "generation/sortowaniababelkowe.h"
#include "generation/talgorytm.h"
#include "model/toperacjazlec.h"
#include "platform/random.h"
#include "support/gniazdofixture.h"

namespace {

// The fields of the shop's schedule, with keys drawn from a small range so
// that equal keys are common.
class SortowanieBabelkowe : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ZbudujGniazdo();
        for (const auto& hz : Harmonogram().ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& p : hp->ListaHPol)
                    pola_.push_back(p.get());
        RandSeed = 20240601;
    }

    void LosujKlucze() const
    {
        for (THPole* p : pola_) {
            p->SettRozp(Random(4));
            p->tZak = Random(4);
            p->Wskaznik_1 = Random(4) / 2.0;
            p->wOperacjiZ->SetDataStartMin(Random(4));
        }
    }

    // A list of 0 to 11 of the fields, a field possibly more than once.
    std::vector<THPole*> LosujListe() const
    {
        std::vector<THPole*> lista(static_cast<size_t>(Random(12)));
        for (THPole*& p : lista)
            p = pola_[static_cast<size_t>(Random(static_cast<int32_t>(pola_.size())))];
        return lista;
    }

    // On 300 random lists with random keys the sort gives what a stable
    // sort by `przed` gives.
    void JakStabilne(const std::function<void(std::vector<THPole*>&)>& sortuj,
                     const std::function<bool(const THPole*, const THPole*)>& przed) const
    {
        for (int proba = 0; proba < 300; ++proba) {
            LosujKlucze();
            std::vector<THPole*> lista = LosujListe();
            std::vector<THPole*> oczekiwana = lista;
            std::stable_sort(oczekiwana.begin(), oczekiwana.end(), przed);
            sortuj(lista);
            ASSERT_EQ(lista, oczekiwana) << "try " << proba;
        }
    }

    std::vector<THPole*> pola_;
};

// For each key the order a stable sort gives: the right field goes first
// exactly when it is "less" than the left one.
struct TKlucz {
    int32_t parametr;
    std::function<bool(const THPole*, const THPole*)> przed;
};

TEST_F(SortowanieBabelkowe, EachBuiltInKeyEqualsAStableSortOnRandomLists)
{
    const std::vector<TKlucz> klucze = {
        {1, [](const THPole* a, const THPole* b) { return a->tZak > b->tZak; }},
        {2,
         [](const THPole* a, const THPole* b) {
             return a->wOperacjiZ->DataStartMin() < b->wOperacjiZ->DataStartMin();
         }},
        {3, [](const THPole* a, const THPole* b) { return a->Wskaznik_1 < b->Wskaznik_1; }},
    };
    for (const TKlucz& k : klucze) {
        SCOPED_TRACE(k.parametr);
        JakStabilne([&k](std::vector<THPole*>& lista) { SortowanieBabelkoweHPol_wgParametru(lista, k.parametr); },
                    k.przed);
    }
}

// The base comparison: forward by ascending start, backward by descending
// end; the left field of a pair is the comparison's first field.
TEST_F(SortowanieBabelkowe, TheAlgorithmsComparisonEqualsAStableSortOnRandomLists)
{
    const TAlgorytm algorytm(QStringLiteral("A1"), QStringLiteral("bazowy"), QString());
    for (const bool wprzod : {true, false}) {
        const auto przed = [wprzod](const THPole* a, const THPole* b) {
            return wprzod ? a->tRozp() < b->tRozp() : a->tZak > b->tZak;
        };
        SCOPED_TRACE(wprzod ? "forward" : "backward");
        JakStabilne([&](std::vector<THPole*>& lista) { SortowanieBabelkoweHPol(lista, algorytm, wprzod); }, przed);
    }
}

TEST_F(SortowanieBabelkowe, AnyOtherParameterLeavesTheListAsItIs)
{
    LosujKlucze();
    std::vector<THPole*> lista = pola_;
    std::reverse(lista.begin(), lista.end());
    const std::vector<THPole*> przed = lista;
    for (int32_t parametr : {0, 4, -1, 100}) {
        SortowanieBabelkoweHPol_wgParametru(lista, parametr);
        EXPECT_EQ(lista, przed) << "parametr " << parametr;
    }
}

} // namespace
