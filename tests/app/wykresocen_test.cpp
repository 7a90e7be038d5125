/*
 * Checks the bar chart that compares schedule ratings: which bars are made from the kept and the
 * random schedules, and in which colours. The fixture builds schedules from a fingerprint and a
 * rating and owns them, while the code under test receives plain pointers. One test goes through
 * the progress window and the global history lists instead, which is why the teardown has to empty
 * those lists too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform9.h"
#include "app/stanyokien.h"
#include "app/wykresocen.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "support/harmonogramfixture.h"

namespace {

// Colours are written as blue, green, red from the highest byte down, so 0xFF0000 is blue and
// 0x0000FF is red.
constexpr TColor kNiebieski = 0xFF0000;
constexpr TColor kZielony = 0x00FF00;
constexpr TColor kCzerwony = 0x0000FF;
constexpr TColor kBordowy = 0x000080;
constexpr TColor kZolty = 0x00FFFF;

struct Opis {
    const char* odcisk;
    float ocena;
};

class WykresOcen : public zorv::test::HarmonogramTest {
protected:
    void TearDown() override
    {
        // This list holds plain pointers to schedules owned by the fixture, so it is emptied
        // before they are destroyed.
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        HistoriaRS()->ListaHarmonogramowTymczasowaRandom.clear();
        harmonogramy.clear();
        HarmonogramTest::TearDown();
    }

    // Each call adds to the owned schedules, so pointers from earlier calls stay valid: the vector
    // may move its unique_ptr elements, but not the objects they point to.
    std::vector<THarm_RS*> Lista(std::initializer_list<Opis> opisy)
    {
        std::vector<THarm_RS*> lista;
        for (const Opis& o : opisy) {
            harmonogramy.push_back(HistoriaRS()->UtworzHarmonogramRS(nullptr));
            harmonogramy.back()->MD5str = QString::fromLatin1(o.odcisk);
            harmonogramy.back()->OcenaPorownawcza = o.ocena;
            lista.push_back(harmonogramy.back().get());
        }
        return lista;
    }

    static std::vector<TColor> Kolory(const std::vector<TPunktSerii>& slupki)
    {
        std::vector<TColor> kolory;
        for (const TPunktSerii& p : slupki)
            kolory.push_back(p.kolor);
        return kolory;
    }

    std::vector<std::unique_ptr<THarm_RS>> harmonogramy;
};

// The first is green, copies of the first green, others red; a rating
// equal to the one before turns maroon, the same schedule as the one
// before yellow; the last is left out.
TEST_F(WykresOcen, KoloryLosowychWedlugPoprzednika)
{
    // K and L are kept and blue; A is green, B red. The first C equals B's rating of 11 and turns
    // maroon. The second C equals it too, but has the same fingerprint as its neighbour, and
    // yellow wins. The later A repeats the first one and is green although its rating differs. Z
    // gives no bar.
    const auto losowe = Lista({{"A", 10}, {"B", 11}, {"C", 11}, {"C", 11}, {"A", 9}, {"Z", 50}});
    const auto zachowane = Lista({{"K", 3}, {"L", 4}});
    const auto slupki = SlupkiOcen(zachowane, losowe);
    const std::vector<TColor> oczekiwane{kNiebieski, kNiebieski, kZielony, kCzerwony, kBordowy, kZolty, kZielony};
    EXPECT_EQ(Kolory(slupki), oczekiwane);
    const std::vector<double> wysokosci{3, 4, 10, 11, 11, 11, 9};
    ASSERT_EQ(slupki.size(), wysokosci.size());
    for (size_t i = 0; i < slupki.size(); ++i) {
        EXPECT_EQ(slupki[i].y, wysokosci[i]) << i;
        EXPECT_EQ(slupki[i].x, static_cast<double>(i)) << i;
    }
}

TEST_F(WykresOcen, JedenLosowyBezSlupka)
{
    // The last random schedule gets no bar, so one gives none and two give one.
    EXPECT_TRUE(SlupkiOcen({}, Lista({{"A", 10}})).empty());
    EXPECT_EQ(SlupkiOcen({}, Lista({{"A", 10}, {"B", 7}})).size(), 1u);
}

TEST_F(WykresOcen, PokazWykresRysujeWOknoPostepu)
{
    // Without the progress window there is nowhere to draw.
    PokazWykres();
    TStanForm9& okno = OtworzOkno<TStanForm9>();
    // Points are put in beforehand so that the check for empty series proves they were cleared.
    okno.Series2.Assign({{0, 1, 0}});
    okno.Series3.Assign({{0, 1, 0}});
    HistoriaRS()->ListaHarmonogramowTymczasowa2 = Lista({{"K", 3}});
    // The history list owns its schedules, so they are moved out of the fixture. The emptied
    // entries stay behind as null and match no later pointer.
    for (THarm_RS* h : Lista({{"A", 10}, {"B", 11}, {"C", 12}})) {
        for (auto& wlasny : harmonogramy) {
            if (wlasny.get() == h)
                HistoriaRS()->ListaHarmonogramowTymczasowaRandom.push_back(std::move(wlasny));
        }
    }
    PokazWykres();
    // One kept schedule and the first two random ones; C is the last and is left out.
    EXPECT_EQ(Kolory(okno.Series1.Punkty()), (std::vector<TColor>{kNiebieski, kZielony, kCzerwony}));
    EXPECT_TRUE(okno.Series2.Punkty().empty());
    EXPECT_TRUE(okno.Series3.Punkty().empty());
    EXPECT_TRUE(okno.Series4.Punkty().empty());
}

} // namespace
