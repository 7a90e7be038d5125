/*
 * Checks that map entries handed out again by the pool carry nothing over from their previous use.
 * The first test dirties one entry of each kind, frees it, takes it back and compares it with a
 * newly constructed state. The second works on whole maps: it builds one from a seed, records it
 * as a TObrazMapy, dirties and frees it along with other maps, then builds the same seed again and
 * expects an equal image. An image has to be taken before the map is dirtied, because afterwards
 * the references in its entries no longer point anywhere.
 */
#include "coverage/pulamapyterminow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "coverage/tmapaterminow.h"
#include "support/mapafixture.h"

namespace zorv::test {
namespace {

// Zamaz fills these states with memset and copies them by assignment, which is defined only for
// trivially copyable types. A member such as a QString added to a state stops the build here.
static_assert(std::is_trivially_copyable_v<TStanMapyTerminow>);
static_assert(std::is_trivially_copyable_v<TStanPTGrupy>);
static_assert(std::is_trivially_copyable_v<TStanPTZasobu>);

// Every byte of a state written over: 0x00 and 0x01 between them move every
// field (integers, reals, flags, references) away from its value at creation.
// Written through an assignment: an entry may keep its own fields in the
// state's tail padding.
template <class S>
void Zamaz(S& stan, unsigned char bajt)
{
    // S is named explicitly by the callers, so an entry passed in is bound as its state base and
    // only that part is overwritten. The lists and strings of the entry stay valid objects.
    S zamazany;
    std::memset(static_cast<void*>(&zamazany), bajt, sizeof(S));
    stan = zamazany;
}

bool TeSameTerminy(const TListaTerminow& a, const TListaTerminow& b)
{
    // The form with both end iterators makes lists of different lengths unequal instead of reading
    // past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), RowneTerminy);
}

void Wypelnij(TElementListyPokrycia& e, unsigned char bajt)
{
    // The two passes write different values, 0 and 7, so at least one of them differs from
    // whatever the field holds at creation. The three lists below get 2, 1 and 3 intervals, which
    // the capacity checks in JakNowyElement rely on.
    e.Id_Zewnetrzny = bajt ? 7 : 0;
    e.StopienPokryciaterminow = 3;
    e.ListaPokryciaTerminow = Terminy("0-10 20-30:2");
    e.ListaPokryciaTerminow_Kopia = Terminy("5-8");
    e.ListaPokryciaTerminow_KopiaKoncowa = Terminy("1-2 3-4 5-6");
}

void JakNowyElement(const TElementListyPokrycia& e)
{
    // The expected values come from a newly constructed element, so a changed default needs no
    // edit here.
    const TElementListyPokrycia nowy;
    EXPECT_EQ(e.Id_Zewnetrzny, nowy.Id_Zewnetrzny);
    EXPECT_EQ(e.StopienPokryciaterminow, nowy.StopienPokryciaterminow);
    EXPECT_TRUE(e.ListaPokryciaTerminow.empty());
    EXPECT_TRUE(e.ListaPokryciaTerminow_Kopia.empty());
    EXPECT_TRUE(e.ListaPokryciaTerminow_KopiaKoncowa.empty());
    // The storage stays for the next use.
    EXPECT_GE(e.ListaPokryciaTerminow.capacity(), 2u);
    EXPECT_GE(e.ListaPokryciaTerminow_KopiaKoncowa.capacity(), 3u);
}

// An entry of the pool after `uzyj` had it: freed, taken again, and it
// must be the same entry.
template <class T, class Uzyj>
TWpisMapy<T> UzytyIWziety(Uzyj uzyj)
{
    TWpisMapy<T> wpis = NowyWpisMapy<T>();
    uzyj(*wpis);
    // Kept only to be compared. After the reset the entry belongs to the pool and must not be read
    // through this pointer.
    const T* adres = wpis.get();
    wpis.reset();
    TWpisMapy<T> znowu = NowyWpisMapy<T>();
    // Without this check the test could pass on a different, untouched entry. It relies on the
    // pool giving out the entry freed last, so nothing may take an entry of the same type between
    // the reset and the second take.
    EXPECT_EQ(znowu.get(), adres);
    return znowu;
}

template <class S>
bool StanNowy(const S& stan)
{
    return stan == S{};
}

// An entry used to the full, every state byte written over, freed and taken
// again reads exactly as a new one; its lists keep their storage.
TEST(PulaMapyTerminow, EntryTakenBackReadsAsNew)
{
    for (const unsigned char bajt : {0x00, 0x01}) {
        SCOPED_TRACE(bajt);
        // Children are added first and the state is overwritten last, as the map's own methods
        // could not work with references made of 0x01 bytes.
        const auto mapa = UzytyIWziety<TMapaTerminow>([&](TMapaTerminow& m) {
            m.DodajPTGrupy(nullptr, nullptr, nullptr)->DodajPTZasobu(nullptr, nullptr);
            Wypelnij(m, bajt);
            Zamaz<TStanMapyTerminow>(m, bajt);
        });
        EXPECT_TRUE(StanNowy<TStanMapyTerminow>(*mapa));
        EXPECT_TRUE(mapa->ListaPTGrup.empty());
        JakNowyElement(*mapa);

        const auto grupa = UzytyIWziety<TPTGrupy>([&](TPTGrupy& g) {
            g.DodajPTRezerwacje(&g, g.DodajPTZasobu(nullptr, nullptr), Terminy("0-4").front());
            Wypelnij(g, bajt);
            Zamaz<TStanPTGrupy>(g, bajt);
        });
        EXPECT_TRUE(StanNowy<TStanPTGrupy>(*grupa));
        EXPECT_TRUE(grupa->ListaPTZasobow.empty());
        EXPECT_TRUE(grupa->ListaRezerwacjiTerminow.empty());
        JakNowyElement(*grupa);

        // Serves only as an address for the references below; the entries do not own it.
        TPTZasobu inny;
        const auto kandydat = UzytyIWziety<TPTZasobu>([&](TPTZasobu& z) {
            z.IdZasobu = QStringLiteral("M1");
            z.ListaDuplikatow = {&inny, &inny};
            Wypelnij(z, bajt);
            Zamaz<TStanPTZasobu>(z, bajt);
        });
        EXPECT_TRUE(StanNowy<TStanPTZasobu>(*kandydat));
        // Null is stricter than empty: an id merely cleared to an empty string would fail here.
        EXPECT_TRUE(kandydat->IdZasobu.isNull());
        EXPECT_TRUE(kandydat->ListaDuplikatow.empty());
        JakNowyElement(*kandydat);

        TPTGrupy g;
        const auto rezerwacja = UzytyIWziety<TPTRezerwacjaTerminu>([&](TPTRezerwacjaTerminu& r) {
            r.wPTGrupy = &g;
            r.wPTZasobu = &inny;
            r.ListaZarezerwowanychTerminow = Terminy("0-4 6-9");
        });
        // A reservation has no separate state struct to compare, so its fields are checked one by
        // one.
        EXPECT_EQ(rezerwacja->wPTGrupy, nullptr);
        EXPECT_EQ(rezerwacja->wPTZasobu, nullptr);
        EXPECT_TRUE(rezerwacja->ListaZarezerwowanychTerminow.empty());
    }
}

// Everything a map holds, references into the map written as positions, so
// that two maps built alike compare equal.
struct TObrazKandydata {
    TStanPTZasobu stan;
    // Position of the group in the map, -1 for no group and -2 for a group that is not in this
    // map.
    int32_t grupa = -1;
    int32_t grupaZalezna = -1;
    QString id;
    // Each duplicate as its group's position and its own position there: the second candidate of
    // the third group is {2, 1}.
    std::vector<std::pair<int32_t, int32_t>> duplikaty;

    bool operator==(const TObrazKandydata&) const = default;
};

struct TObrazElementu {
    int32_t idZewnetrzny = 0;
    int32_t stopien = 0;
    TListaTerminow listy[3];

    // Written out because the lists are compared through RowneTerminy, interval by interval.
    bool operator==(const TObrazElementu& b) const
    {
        return idZewnetrzny == b.idZewnetrzny && stopien == b.stopien && TeSameTerminy(listy[0], b.listy[0]) &&
               TeSameTerminy(listy[1], b.listy[1]) && TeSameTerminy(listy[2], b.listy[2]);
    }
};

struct TObrazMapy {
    TStanMapyTerminow stan;
    std::vector<TStanPTGrupy> grupy;
    std::vector<TObrazKandydata> kandydaci;
    // One flat list: the map itself first, then each group followed directly by its candidates.
    std::vector<TObrazElementu> elementy;
    // The number of reservations of each group, without their contents.
    std::vector<std::size_t> rezerwacje;

    bool operator==(const TObrazMapy&) const = default;
};

TObrazElementu ObrazElementu(const TElementListyPokrycia& e)
{
    return {e.Id_Zewnetrzny,
            e.StopienPokryciaterminow,
            {e.ListaPokryciaTerminow, e.ListaPokryciaTerminow_Kopia, e.ListaPokryciaTerminow_KopiaKoncowa}};
}

TObrazMapy Obraz(const TMapaTerminow& mapa)
{
    const auto pozycjaGrupy = [&](const TPTGrupy* g) {
        for (std::size_t i = 0; i < mapa.ListaPTGrup.size(); ++i)
            if (mapa.ListaPTGrup[i].get() == g)
                return static_cast<int32_t>(i);
        return g ? -2 : -1;
    };
    const auto pozycjaKandydata = [&](const TPTZasobu* z) {
        // Follows the duplicate's own group reference, so the map must still be intact. If that
        // group is absent from the map, the candidate's position stays -1.
        const int32_t g = pozycjaGrupy(z->wPTGrupy);
        int32_t k = -1;
        if (g >= 0) {
            const auto& kandydaci = mapa.ListaPTGrup[static_cast<std::size_t>(g)]->ListaPTZasobow;
            for (std::size_t i = 0; i < kandydaci.size(); ++i)
                if (kandydaci[i].get() == z)
                    k = static_cast<int32_t>(i);
        }
        return std::pair{g, k};
    };
    TObrazMapy obraz;
    obraz.stan = mapa;
    obraz.elementy.push_back(ObrazElementu(mapa));
    for (const auto& g : mapa.ListaPTGrup) {
        obraz.grupy.push_back(*g);
        obraz.elementy.push_back(ObrazElementu(*g));
        obraz.rezerwacje.push_back(g->ListaRezerwacjiTerminow.size());
        for (const auto& z : g->ListaPTZasobow) {
            TObrazKandydata k{*z, pozycjaGrupy(z->wPTGrupy), pozycjaGrupy(z->wPTGrupyZaleznej), z->IdZasobu, {}};
            // The positions were read in the line above. The raw pointers are cleared because a
            // rebuilt map may hold its groups at other addresses, and the state comparison would
            // then fail on equal maps.
            k.stan.wPTGrupy = nullptr;
            k.stan.wPTGrupyZaleznej = nullptr;
            for (const TPTZasobu* d : z->ListaDuplikatow)
                k.duplikaty.push_back(pozycjaKandydata(d));
            obraz.kandydaci.push_back(k);
            obraz.elementy.push_back(ObrazElementu(*z));
        }
    }
    return obraz;
}

class PulaMapyTest : public MapaTest {
protected:
    // A fixed seed, so a failing round comes back in the next run.
    std::mt19937 los_{20261215u};

    int32_t Losowa(int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(los_); }

    // A map of 1 to 4 groups, each with 1 to 3 candidates drawn from a few
    // resources, so that duplicates come and go.
    TMapaTerminow& LosowaMapa(uint32_t ziarno)
    {
        // A generator of its own makes the map depend on the seed alone, however many numbers los_
        // has given out. Reordering the draws below changes every map but keeps the two builds of
        // a seed alike.
        std::mt19937 los(ziarno);
        const auto losowa = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(los); };
        static const char* const grupy[] = {"", "GrPr1", "GrPr2", "GrPr3"};
        static const char* const zasoby[] = {"M1", "M2", "Pr1", "Pr2", "Pr3"};
        TMapaTerminow* mapa = UtworzMapeTerminow(wh_);
        const int32_t ileGrup = losowa(1, 4);
        for (int32_t g = 0; g < ileGrup; ++g) {
            const QString id = QString::fromLatin1(grupy[losowa(0, 3)]);
            TPTGrupy* wptg = mapa->DodajPTGrupy(id.isEmpty() ? nullptr : HGrupa(id), nullptr, nullptr);
            for (int32_t k = losowa(1, 3); k > 0; --k) {
                const QString z = QString::fromLatin1(zasoby[losowa(0, 4)]);
                TPTZasobu* wptz = z.startsWith(u'M') ? wptg->DodajPTZasobu(HStanowisko(z), nullptr)
                                                     : wptg->DodajPTZasobu(nullptr, HPracownik(z));
                // The start is 0 to 20 and the length 1 to 30, so no interval is empty and none
                // ends after 50.
                const int32_t od = losowa(0, 20);
                wptz->ListaPokryciaTerminow =
                    Terminy(QStringLiteral("%1-%2:%3").arg(od).arg(od + losowa(1, 30)).arg(losowa(1, 3)));
            }
        }
        // Runs last, once all groups have their candidates.
        mapa->UzupelnijListyDuplikatownaPTZasobach();
        return *mapa;
    }

    // What a placement does to a map, in a random order, and then every
    // state byte of every entry written over.
    void Uzyj(TMapaTerminow& mapa)
    {
        for (int32_t krok = Losowa(0, 8); krok > 0; --krok) {
            // An earlier step may have removed the last group, and drawing from 0 to -1 is not a
            // valid range.
            if (mapa.ListaPTGrup.empty())
                break;
            TPTGrupy& g = *mapa.ListaPTGrup[Losowa(0, static_cast<int32_t>(mapa.ListaPTGrup.size()) - 1)];
            switch (Losowa(0, 6)) {
            case 0:
                if (!g.ListaPTZasobow.empty() && !g.ListaPTZasobow[0]->ListaPokryciaTerminow.empty())
                    g.DodajPTRezerwacje(&g, g.ListaPTZasobow[0].get(),
                                        g.ListaPTZasobow[0]->ListaPokryciaTerminow[0]);
                break;
            case 1:
                mapa.TworzenieKopiiListPokryciaTerminow(Losowa(0, 1) == 1);
                break;
            case 2:
                mapa.TworzenieKopiiKoncowejListPokryciaTerminow();
                break;
            case 3:
                mapa.CofnijPrzydzieloneTerminyWGrupieIWZasobachSkojarzonych(&g);
                break;
            case 4:
                // As the placement does: no reservation outlives a candidate.
                mapa.UsunPTRezerwacjeTerminow(false);
                if (!g.ListaPTZasobow.empty()) {
                    TPTZasobu* z = g.ListaPTZasobow.back().get();
                    g.UsunPTzasob(z);
                }
                break;
            case 5:
                mapa.UsunTerminyPrzedOd(Losowa(0, 30));
                break;
            default:
                mapa.UsunPTRezerwacjeTerminow(false);
                while (!g.ListaPTZasobow.empty()) {
                    TPTZasobu* z = g.ListaPTZasobow.back().get();
                    g.UsunPTzasob(z);
                }
                // Ends the life of g, which is not used afterwards; the next step draws a group of
                // its own.
                std::erase_if(mapa.ListaPTGrup, [&](const TWpisMapy<TPTGrupy>& w) { return w.get() == &g; });
                break;
            }
        }
        const auto bajt = [&] { return static_cast<unsigned char>(Losowa(0, 1)); };
        // Has to come after the steps above, which still follow the references in these states.
        // The fields set by hand next lie outside the state structs, so Zamaz does not reach them.
        Zamaz<TStanMapyTerminow>(mapa, bajt());
        mapa.Id_Zewnetrzny = Losowa(-5, 5);
        mapa.ListaPokryciaTerminow_Kopia = Terminy("1-3");
        for (const auto& g : mapa.ListaPTGrup) {
            Zamaz<TStanPTGrupy>(*g, bajt());
            g->StopienPokryciaterminow = Losowa(0, 5);
            g->ListaPokryciaTerminow_KopiaKoncowa = Terminy("2-9");
            for (const auto& z : g->ListaPTZasobow) {
                Zamaz<TStanPTZasobu>(*z, bajt());
                z->ListaPokryciaTerminow_Kopia = Terminy("4-6");
            }
        }
    }
};

// Maps built, used, freed and built again from the pooled entries: each map
// reads exactly as the same map built before its entries went through other
// maps.
TEST_F(PulaMapyTest, MapBuiltFromReusedEntriesEqualsTheSameMapBuiltBefore)
{
    // Set before the first map is built, so that both builds of a seed meet the same dependency.
    Zalezna("GrPr2", "M1");
    for (uint32_t runda = 0; runda < 300; ++runda) {
        SCOPED_TRACE(runda);
        // Forty seeds, 1000 to 1039, each used seven or eight times: round 85 uses 1005 again, as
        // rounds 5 and 45 did.
        const uint32_t ziarno = 1000u + runda % 40u;
        TMapaTerminow& pierwsza = LosowaMapa(ziarno);
        const TObrazMapy oczekiwany = Obraz(pierwsza);
        Uzyj(pierwsza);
        // Up to three other maps mix the order in which entries return to the pool, so the rebuilt
        // map may get them in other roles.
        for (int32_t inne = Losowa(0, 3); inne > 0; --inne)
            Uzyj(LosowaMapa(static_cast<uint32_t>(Losowa(0, 1000000))));
        ZwolnijMapeTerminow(wh_);
        ASSERT_TRUE(Obraz(LosowaMapa(ziarno)) == oczekiwany);
        // The rebuilt map is dirtied as well, so the next round also starts from used entries.
        Uzyj(*wh_.MapaTerminow);
    }
}

} // namespace
} // namespace zorv::test
