/*
 * Checks how production orders become the batches to be scheduled, and three related duties of the
 * programme: trimming staff requirements, computing lower bounds for the indicators and listing
 * the data fields. Most cases add orders through a shared fixture, have the programme build its
 * batch list, then compare that list as pairs of id and piece count. The list is a snapshot: an
 * order changed afterwards shows up only after another build, while freeing an order takes its
 * batches away at once. Ids such as Z1 follow the order in which the orders were added, so the
 * sequence of calls matters to the expected values.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <limits>
#include <vector>

#include "model/partie.h"
#include "model/tgrupakompetencji.h"
#include "model/tprogramprodukcji.h"
#include "model/zleceniadoharmonogramowania.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

struct Partia {
    QString Id;
    int32_t LiczbaSztuk;
};

// GoogleTest needs this to compare whole vectors of pairs; a mismatch in order counts as a
// difference too.
bool operator==(const Partia& a, const Partia& b)
{
    return a.Id == b.Id && a.LiczbaSztuk == b.LiczbaSztuk;
}

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows entries like
// Z1.1:4 instead of raw bytes.
void PrintTo(const Partia& p, std::ostream* os)
{
    *os << p.Id.toStdString() << ":" << p.LiczbaSztuk;
}

// One table row: the order's settings and the batches expected from it, in list order. An empty
// partie means the order must yield no batch at all.
struct PrzypadekPartii {
    const char* opis;
    uint16_t przeplyw;
    int32_t sztuk;
    int32_t wPartii;
    char status;
    std::vector<Partia> partie;
};

void PrintTo(const PrzypadekPartii& p, std::ostream* os)
{
    *os << p.opis;
}

class ZleceniaDoHarm : public ModelTest {
protected:
    // Adds a workstation on the first call only; later calls return the same one, so all orders of
    // a case share it. The system's list keeps ownership of it.
    TStanowisko* Stanowisko()
    {
        if (System().ListaStanowisk.empty())
            DodajStanowiska(System(), 1);
        return System().ListaStanowisk[0].get();
    }

    // Each call creates a process of its own with one operation, so freeing the orders of one
    // process leaves the other orders in place. Fields are set after the order is added, hence
    // before the batch list is built.
    TZlecenieProd* Zlecenie(uint16_t przeplyw, int32_t sztuk, int32_t wPartii, char status = 'p')
    {
        TProcesTech* p = DodajProces(Program(), {1}, Stanowisko());
        TZlecenieProd* z = Program().DodajZlecenieP(p, nullptr, true);
        z->RodzajPrzeplywu = przeplyw;
        z->LiczbaSztuk_wZleceniu = sztuk;
        z->LiczbaSztuk_wPartii = wPartii;
        z->Status = QLatin1Char(status);
        return z;
    }

    // Besides flattening the list, this checks that each batch's Wsad equals its piece count, so
    // every case that calls it covers that rule as well.
    std::vector<Partia> Partie() const
    {
        std::vector<Partia> wynik;
        for (const auto& zh : Program().ListaZlecenDoHarmonogramowania) {
            EXPECT_EQ(zh->Wsad, zh->LiczbaSztuk) << zh->Id.toStdString();
            wynik.push_back({zh->Id, zh->LiczbaSztuk});
        }
        return wynik;
    }
};

class TabelaPartii : public ZleceniaDoHarm, public testing::WithParamInterface<PrzypadekPartii> {};

TEST_P(TabelaPartii, OneBatchPerTransferBatchOrOneForTheWholeOrder)
{
    const PrzypadekPartii& p = GetParam();
    Zlecenie(p.przeplyw, p.sztuk, p.wPartii, p.status);
    Program().UtworzListeZlecenDoHarmonogramowania();
    EXPECT_EQ(Partie(), p.partie);
}

// Only flow kind 2 splits: 10 pieces by 4 give 4, 4 and a remainder of 2, which takes the next
// number with an r before it. With no pieces that kind yields nothing, whereas kind 1 still yields
// one batch of 0. A batch size of 0 or less cannot divide the order, so it stays whole. Status n
// suppresses the batches, status b does not.
INSTANTIATE_TEST_SUITE_P(
    Partie, TabelaPartii,
    testing::Values(
        PrzypadekPartii{"full batches and a remainder", 2, 10, 4, 'p', {{"Z1.1", 4}, {"Z1.2", 4}, {"Z1.r3", 2}}},
        PrzypadekPartii{"only a remainder", 2, 3, 4, 'p', {{"Z1.r1", 3}}},
        PrzypadekPartii{"a multiple of the batch size", 2, 8, 4, 'p', {{"Z1.1", 4}, {"Z1.2", 4}}},
        PrzypadekPartii{"flow kind 2 with no pieces", 2, 0, 4, 'p', {}},
        PrzypadekPartii{"flow kind 2 with fewer than no pieces", 2, -5, 4, 'p', {}},
        PrzypadekPartii{"flow kind 1", 1, 10, 4, 'p', {{"Z1.1", 10}}},
        PrzypadekPartii{"flow kind 3", 3, 10, 4, 'p', {{"Z1.1", 10}}},
        PrzypadekPartii{"flow kind 1 with no pieces", 1, 0, 4, 'p', {{"Z1.1", 0}}},
        PrzypadekPartii{"inactive of flow kind 2", 2, 10, 4, 'n', {}},
        PrzypadekPartii{"inactive of flow kind 1", 1, 10, 4, 'n', {}},
        PrzypadekPartii{"blocked", 2, 10, 5, 'b', {{"Z1.1", 5}, {"Z1.2", 5}}},
        PrzypadekPartii{"batch size 0 keeps the order whole", 2, 10, 0, 'p', {{"Z1.1", 10}}},
        PrzypadekPartii{"negative batch size keeps the order whole", 2, 10, -3, 'p', {{"Z1.1", 10}}},
        PrzypadekPartii{"batch size 0 and no pieces", 2, 0, 0, 'p', {}}));

TEST_F(ZleceniaDoHarm, TheRemainderOfALaterOrderIsNumberedAfterItsOwnBatches)
{
    Zlecenie(2, 10, 4);
    Zlecenie(2, 3, 4);
    // This inactive order gives no batch but still uses up the id Z3, which is why the next one
    // appears as Z4.1.
    Zlecenie(1, 7, 2, 'n');
    Zlecenie(1, 7, 2);
    Program().UtworzListeZlecenDoHarmonogramowania();
    EXPECT_EQ(Partie(),
              (std::vector<Partia>{{"Z1.1", 4}, {"Z1.2", 4}, {"Z1.r3", 2}, {"Z2.r1", 3}, {"Z4.1", 7}}));
}

TEST_F(ZleceniaDoHarm, EveryBatchCarriesTheOrdersDatesAndAnEntryPerProcessInstance)
{
    const std::vector<TProcesTech*> lancuch = Lancuch(Program(), 3, Stanowisko());
    lancuch[0]->Nazwa = QStringLiteral("Toczenie");
    lancuch[0]->Symbol = QStringLiteral("T");
    TZlecenieProd* z = Program().DodajZlecenieP(lancuch[2], nullptr, true);
    z->RodzajPrzeplywu = 2;
    z->LiczbaSztuk_wZleceniu = 5;
    z->LiczbaSztuk_wPartii = 3;
    z->SetReleaseDate(40);
    z->SetDueDate(90);
    Program().UtworzListeZlecenDoHarmonogramowania();

    // An assertion that stops the case: with an empty list the loop below would check nothing and
    // pass.
    ASSERT_EQ(Program().ListaZlecenDoHarmonogramowania.size(), 2u);
    for (const auto& zh : Program().ListaZlecenDoHarmonogramowania) {
        EXPECT_EQ(zh->wZleceniaP, z);
        EXPECT_EQ(zh->ReleaseDateZh, 40);
        EXPECT_EQ(zh->DueDateZh, 90);
        // The process the order was made for comes first, then the rest of the chain, so index 1
        // is P1, the one renamed above. Ids, names and symbols each gain an h.
        EXPECT_EQ(Identyfikatory(zh->ListaProcesowDoHarmonogramowania), (QStringList{"P3h", "P1h", "P2h"}));
        const TProcesDoHarm& wpis = *zh->ListaProcesowDoHarmonogramowania[1];
        EXPECT_EQ(wpis.wZleceniaDH, zh.get());
        EXPECT_EQ(wpis.Nazwa, QStringLiteral("Toczenieh"));
        EXPECT_EQ(wpis.Symbol, QStringLiteral("Th"));
        EXPECT_EQ(wpis.LiczbaSztuk, 0);
        EXPECT_EQ(wpis.Wsad, 0);
    }
}

// A direct call neither divides the order nor copies its piece count: the id is Zh plus the
// order's id, and the count stays 0. Both calls append to the programme's list, even the one
// without an order.
TEST_F(ZleceniaDoHarm, ABatchMadeDirectlyIsNamedAfterTheOrderAndStaysEmptyWithoutOne)
{
    TZlecenieProd* z = Zlecenie(1, 2, 1);
    const TZlecenieDoHarm* zh = Program().UtworzZlecenieDoHarmonogramowania(z);
    EXPECT_EQ(zh->Id, QStringLiteral("ZhZ1"));
    EXPECT_EQ(zh->LiczbaSztuk, 0);
    const TZlecenieDoHarm* pusta = Program().UtworzZlecenieDoHarmonogramowania(nullptr);
    EXPECT_EQ(pusta->wZleceniaP, nullptr);
    EXPECT_TRUE(pusta->Id.isEmpty());
    EXPECT_TRUE(pusta->ListaProcesowDoHarmonogramowania.empty());
    EXPECT_EQ(Program().ListaZlecenDoHarmonogramowania.size(), 2u);
}

TEST_F(ZleceniaDoHarm, RebuildingReplacesTheBatchesAndLeavesTheSchedulesAlone)
{
    TZlecenieProd* z = Zlecenie(2, 4, 2);
    // Created before the first build so that it spans both; it must still read 0 at the end.
    const LicznikUsuwania licznik;
    Program().UtworzListeZlecenDoHarmonogramowania();
    z->LiczbaSztuk_wPartii = 4;
    Program().UtworzListeZlecenDoHarmonogramowania();
    EXPECT_EQ(Partie(), (std::vector<Partia>{{"Z1.1", 4}}));
    EXPECT_EQ(licznik.liczba, 0);
}

TEST_F(ZleceniaDoHarm, TheBatchesOfAFreedOrderGoWithIt)
{
    Zlecenie(2, 4, 2);
    TZlecenieProd* drugie = Zlecenie(1, 3, 1);
    Zlecenie(1, 5, 1);
    Program().UtworzListeZlecenDoHarmonogramowania();

    // Removes by position, so Z1 goes. No build follows any of the removals here, so the batches
    // must vanish through the removal itself, and the remaining ones keep their ids.
    Program().UsunZlecenieP(0);
    EXPECT_EQ(Partie(), (std::vector<Partia>{{"Z2.1", 3}, {"Z3.1", 5}}));
    Program().UsunZleceniaDlaProcesu(drugie->wProcesuZ->wProcesuT);
    EXPECT_EQ(Partie(), (std::vector<Partia>{{"Z3.1", 5}}));
    Program().UsunWszystkieZleceniaP();
    EXPECT_TRUE(Program().ListaZlecenDoHarmonogramowania.empty());

    // The list is already empty at this point; without a new order and a build, the check after
    // Czyszczenie would prove nothing.
    Zlecenie(1, 1, 1);
    Program().UtworzListeZlecenDoHarmonogramowania();
    Program().Czyszczenie();
    EXPECT_TRUE(Program().ListaZlecenDoHarmonogramowania.empty());
}

// Works on an order outside any programme: 7 pieces by 3 give 3, 3 and a remainder of 1. The id
// prefix comes from the caller.
TEST(Partie, NumberedAndNamedForTheScheduleSide)
{
    TZlecenieProd z;
    z.RodzajPrzeplywu = PrzeplywNiezalezny;
    z.LiczbaSztuk_wZleceniu = 7;
    z.LiczbaSztuk_wPartii = 3;
    const std::vector<TPartia> partie = PartieZlecenia(z);
    ASSERT_EQ(partie.size(), 3u);
    EXPECT_EQ(partie[1].Numer, 2);
    EXPECT_FALSE(partie[1].Reszta);
    EXPECT_EQ(partie[2].Numer, 3);
    EXPECT_TRUE(partie[2].Reszta);
    EXPECT_EQ(partie[2].LiczbaSztuk, 1);
    EXPECT_EQ(partie[2].Id(QStringLiteral("Z7")), QStringLiteral("Z7.r3"));
}

// Adds nothing to the fixture; it only gives these cases a suite name of their own.
class SprawdzanieZasobow : public ZleceniaDoHarm {};

// A requirement is cut to the size of its group: 3 of 2 becomes 2, and 5 of 1 becomes 1. One equal
// to the group size, or without a group, is left as it is.
TEST_F(SprawdzanieZasobow, RequirementsAboveTheGroupSizeAreLoweredWithOneMessageEach)
{
    TGrupaKompetencji* dwoch = DodajGrupe(System(), 2);
    dwoch->Nazwa = QStringLiteral("Spawacze");
    TGrupaKompetencji* jeden = DodajGrupe(System(), 1);
    jeden->Nazwa = QStringLiteral("Lakiernicy");
    TProcesTech* p = DodajProces(Program(), {1, 1}, Stanowisko());
    TOperacjaTech* op1 = p->ListaOperacjiTechnol[0].get();
    TOperacjaTech* op2 = p->ListaOperacjiTechnol[1].get();
    TKompetencja* zaDuzo = op1->DodajKompetencje(nullptr, dwoch, 3, 3, -1, -1, 0);
    TKompetencja* wsam = op1->DodajKompetencje(nullptr, jeden, 1, 1, -1, -1, 0);
    TKompetencja* bezGrupy = op2->DodajKompetencje(nullptr, nullptr, 4, 4, -1, -1, 0);
    TKompetencja* rowno = op2->DodajKompetencje(nullptr, dwoch, 2, 2, -1, -1, 0);
    TKompetencja* duzoZaDuzo = op2->DodajKompetencje(nullptr, jeden, 5, 5, -1, -1, 0);

    EXPECT_TRUE(Program().SprawdzanieZasobow());

    EXPECT_EQ(zaDuzo->LiczbaLubPriorytet, 2);
    EXPECT_EQ(wsam->LiczbaLubPriorytet, 1);
    EXPECT_EQ(bezGrupy->LiczbaLubPriorytet, 4);
    EXPECT_EQ(rowno->LiczbaLubPriorytet, 2);
    EXPECT_EQ(duzoZaDuzo->LiczbaLubPriorytet, 1);
    EXPECT_EQ(ScriptedDialogs().Texts(),
              (QStringList{op1->Opis() + QStringLiteral("\rNie ma dostępnych tylu pracowników: Spawacze - 3, "
                                                        "poprawiono na:2"),
                           op2->Opis() + QStringLiteral("\rNie ma dostępnych tylu pracowników: Lakiernicy - 5, "
                                                        "poprawiono na:1")}));

    // Cleared so that only messages of the second run count. The first run stored the lowered
    // numbers, so nothing exceeds its group now, and the result is true either way.
    ScriptedDialogs().Clear();
    EXPECT_TRUE(Program().SprawdzanieZasobow());
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

class DolneGranice : public ZleceniaDoHarm {};

TEST_F(DolneGranice, MinimalWorkContentSumsTheShortestTimesOfAllInstances)
{
    TProcesTech* podproces = DodajProces(Program(), {4, 6}, Stanowisko());
    TProcesTech* glowny = DodajProces(Program(), {7}, Stanowisko());
    // Links the first process below the second, so an order for glowny covers the operations of
    // both.
    Polacz(podproces, glowny);
    TStanowisko* drugie = DodajStanowiska(System(), 1)[0];
    podproces->ListaOperacjiTechnol[1]->DodajUsunWariant(drugie, true)->t = 2;
    glowny->ListaOperacjiTechnol[0]->DodajUsunWariant(drugie, true)->t = 9;
    DodajProces(Program(), {}, nullptr);
    const TZlecenieProd* z = Program().DodajZlecenieP(glowny, nullptr, true);
    // Each operation counts with its fastest variant: 7 beats 9, 4 has no rival, and 2 beats 6,
    // giving 13.
    EXPECT_EQ(MinSumaCzasowOperacji(*z), 7 + 4 + 2);
    EXPECT_EQ(MinSumaCzasowOperacji(*Program().DodajZlecenieP(Program().ListaProcesowT[2].get(), nullptr, true)), 0);
    EXPECT_EQ(MinSumaCzasowOperacji(TZlecenieProd()), 0);
}

TEST_F(DolneGranice, MatchHandComputedValuesOfASmallProgramme)
{
    TZlecenieProd* z1 = Program().DodajZlecenieP(DodajProces(Program(), {4, 6}, Stanowisko()), nullptr, true);
    // The piece count must not enter the bound: the order's content stays 4 + 6 = 10, where 50
    // pieces would make it 500 and the largest.
    z1->LiczbaSztuk_wZleceniu = 50;
    Program().DodajZlecenieP(DodajProces(Program(), {30}, Stanowisko()), nullptr, true);
    Program().WyznMinimalnychWskaznikow();
    const RZbiorWskaznikow& w = Program().WskMinMozliwe;
    // The contents are 10 and 30, so the maximum is 30 and the mean 20. The remaining indicators
    // get the constant 0.9.
    EXPECT_EQ(w.Cmax, 30);
    EXPECT_FLOAT_EQ(w.CSr, 20.0f);
    EXPECT_EQ(w.Fmax, 30);
    EXPECT_FLOAT_EQ(w.FSr, 20.0f);
    for (const float f : {w.Lmax, w.LSr, w.Tmax, w.TSr, w.Emax, w.ESr, w.U})
        EXPECT_FLOAT_EQ(f, 0.9f);
}

TEST_F(DolneGranice, WithoutOrdersOnlyCmaxIsReset)
{
    RZbiorWskaznikow& w = Program().WskMinMozliwe;
    // Preset to values other than 0 and 0.9, so that a field left untouched can be told from one
    // that was rewritten.
    w.Cmax = 12;
    w.CSr = 3.5f;
    w.Fmax = 12;
    w.U = 0.25f;
    Program().WyznMinimalnychWskaznikow();
    EXPECT_EQ(w.Cmax, 0);
    EXPECT_FLOAT_EQ(w.CSr, 3.5f);
    EXPECT_EQ(w.Fmax, 12);
    EXPECT_FLOAT_EQ(w.U, 0.25f);
}

TEST_F(DolneGranice, TheSumOfLargeContentsDoesNotWrap)
{
    // Operations without variants count the largest 32-bit value each.
    for (int i = 0; i < 3; ++i)
        Program().DodajZlecenieP(DodajProces(Program(), {1}, nullptr), nullptr, true);
    Program().WyznMinimalnychWskaznikow();
    const RZbiorWskaznikow& w = Program().WskMinMozliwe;
    constexpr int32_t maks = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(w.Cmax, maks);
    // Three such contents add up to 6442450941, beyond 32 bits, yet their mean is again the
    // maximum. The expected value is cast because a float cannot hold 2147483647 exactly.
    EXPECT_FLOAT_EQ(w.CSr, static_cast<float>(maks));
    EXPECT_FLOAT_EQ(w.FSr, static_cast<float>(maks));
}

// The inherited fields come first, then the type's own. The comparison is exact, so adding,
// renaming or moving a field in either table means updating these lists.
TEST(PolaZlecenDoHarm, TablesListTheDataFieldsInDeclarationOrder)
{
    const QStringList bazowe = {"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji"};
    QStringList zlecenie;
    for (const auto& d : TZlecenieDoHarm::Pola())
        zlecenie << d.Name;
    EXPECT_EQ(zlecenie, (bazowe + QStringList{"ReleaseDateZh", "DueDateZh", "LiczbaSztuk", "Wsad"}));
    QStringList proces;
    for (const auto& d : TProcesDoHarm::Pola())
        proces << d.Name;
    EXPECT_EQ(proces, (bazowe + QStringList{"LiczbaSztuk", "Wsad"}));
}

} // namespace
