#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "platform/rejestradresow.h"

namespace {

// Addresses are only compared, never read: a plain block of memory gives
// addresses in one region and across regions.
constexpr std::size_t kObszar = std::size_t{1} << 16;

struct Pamiec {
    std::vector<uint64_t> slowa = std::vector<uint64_t>((3 * kObszar + 64) / 8);
    std::size_t Rozmiar() const { return 8 * slowa.size(); }
    const void* Adres(std::size_t offset) const { return reinterpret_cast<const char*>(slowa.data()) + offset; }
};

TEST(RejestrAdresow, HoldsExactlyTheAddressesAddedAndNotRemoved)
{
    Pamiec m;
    TRejestrAdresow r;
    const void* a = m.Adres(0);
    const void* b = m.Adres(8);
    r.Dodaj(a);
    r.Dodaj(b);
    r.Dodaj(a);
    EXPECT_EQ(r.Liczba(), 2u) << "adding a held address changes nothing";
    EXPECT_TRUE(r.Zawiera(a));
    EXPECT_TRUE(r.Zawiera(b));
    EXPECT_FALSE(r.Zawiera(m.Adres(16))) << "a neighbour never added";
    EXPECT_FALSE(r.Zawiera(m.Adres(4))) << "inside a held object";
    EXPECT_FALSE(r.Zawiera(nullptr));

    r.Usun(a);
    r.Usun(a);
    r.Usun(m.Adres(16));
    EXPECT_FALSE(r.Zawiera(a));
    EXPECT_TRUE(r.Zawiera(b));
    EXPECT_EQ(r.Liczba(), 1u) << "removing what is not held changes nothing";
}

TEST(RejestrAdresow, AddressesNotAlignedTo8AreNeverHeld)
{
    Pamiec m;
    TRejestrAdresow r;
    r.Dodaj(m.Adres(3));
    r.Dodaj(nullptr);
    EXPECT_EQ(r.Liczba(), 0u);
    EXPECT_FALSE(r.Zawiera(m.Adres(3)));
    EXPECT_FALSE(r.Zawiera(m.Adres(0)));
}

TEST(RejestrAdresow, RegionsAreKeptApartAndLetGoWhenEmpty)
{
    Pamiec m;
    TRejestrAdresow r;
    // Every 8th byte of the block: the neighbours at region bounds must
    // not be taken for each other.
    std::vector<const void*> adresy;
    for (std::size_t off = 0; off < m.Rozmiar(); off += 8)
        adresy.push_back(m.Adres(off));
    for (std::size_t i = 0; i < adresy.size(); i += 2)
        r.Dodaj(adresy[i]);
    EXPECT_GE(r.LiczbaObszarow(), 3u);
    for (std::size_t i = 0; i < adresy.size(); ++i)
        ASSERT_EQ(r.Zawiera(adresy[i]), i % 2 == 0) << "offset " << 8 * i;

    for (std::size_t i = 0; i < adresy.size(); i += 2)
        r.Usun(adresy[i]);
    EXPECT_EQ(r.Liczba(), 0u);
    EXPECT_EQ(r.LiczbaObszarow(), 0u);
    for (const void* a : adresy)
        ASSERT_FALSE(r.Zawiera(a));

    // A region let go comes back on the next address in it.
    r.Dodaj(adresy.back());
    EXPECT_TRUE(r.Zawiera(adresy.back()));
    EXPECT_EQ(r.LiczbaObszarow(), 1u);
}

// The ways a caller may add and remove: the full steps, or the steps that
// go without a call first and the full ones where those decline. A step
// that declines must have changed nothing.
struct TSposob {
    const char* nazwa;
    bool podreczne;
};

// One step: the quick one first where asked, the full one where it
// declines.
void Krok(TRejestrAdresow& r, const void* p, bool podreczne, bool (TRejestrAdresow::*szybki)(const void*),
          void (TRejestrAdresow::*pelny)(const void*))
{
    const std::size_t liczba = r.Liczba();
    const bool byl = r.Zawiera(p);
    if (podreczne && (r.*szybki)(p))
        return;
    ASSERT_EQ(r.Liczba(), liczba);
    ASSERT_EQ(r.Zawiera(p), byl);
    (r.*pelny)(p);
}

// Adds and removes over many regions, some sharing a place among the
// regions met recently, with regions let go and taken again: every answer
// is that of a plain set of the addresses, whichever way the steps go.
TEST(RejestrAdresow, AnswersAsAPlainSetThroughRegionsComingAndGoing)
{
    for (const TSposob sposob : {TSposob{"full steps", false}, TSposob{"quick steps first", true}}) {
        SCOPED_TRACE(sposob.nazwa);
        // Addresses are never read: any aligned number serves.
        const auto adres = [](uintptr_t obszar, uintptr_t offset) {
            return reinterpret_cast<const void*>((obszar << 16) + offset);
        };
        std::mt19937 los(5);
        TRejestrAdresow r;
        std::set<const void*> wzor;
        std::map<uintptr_t, int> wObszarze;
        for (int krok = 0; krok < 20000; ++krok) {
            // Regions 64 apart fall on one place; few offsets, so regions empty.
            const uintptr_t obszar = 1 + (los() % 6) * 64 + los() % 3;
            const void* p = adres(obszar, 8 * (los() % 4));
            if (los() % 2) {
                Krok(r, p, sposob.podreczne, &TRejestrAdresow::DodajPodreczny, &TRejestrAdresow::Dodaj);
                if (wzor.insert(p).second)
                    ++wObszarze[obszar];
            } else {
                Krok(r, p, sposob.podreczne, &TRejestrAdresow::UsunPodreczny, &TRejestrAdresow::Usun);
                if (wzor.erase(p) && --wObszarze[obszar] == 0)
                    wObszarze.erase(obszar);
            }
            const void* q = adres(1 + (los() % 6) * 64 + los() % 3, 8 * (los() % 4));
            ASSERT_EQ(r.Zawiera(q), wzor.count(q) == 1) << "step " << krok;
            ASSERT_EQ(r.Zawiera(p), wzor.count(p) == 1) << "step " << krok;
            ASSERT_EQ(r.Liczba(), wzor.size()) << "step " << krok;
            ASSERT_EQ(r.LiczbaObszarow(), wObszarze.size()) << "step " << krok;
        }
    }
}

} // namespace
