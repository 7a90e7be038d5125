/*
 * Puts the same changes through a TBlokTerminow and a std::vector<TTermin> and requires both to
 * end with equal slots, so the vector serves as the model of right behaviour. A case carries one
 * function per container, and JakWektor compares the two once both have run. The second test
 * covers what that comparison cannot show: when the block gets its room, keeps it and gives it
 * back.
 */
#include "model/tblokterminow.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A slot every field of which tells it apart, the real to the last bit.
TTermin Termin(int32_t n)
{
    TTermin t;
    t.Trozp = n;
    t.Tzak = n + 1;
    t.tjZuzyty = n * 3;
    t.IdNaGancie = -n;
    t.Pojemnosc = n % 4;
    t.Poj_Wolna = n % 3;
    t.Poj_Zajeta = n % 5;
    // One third has no finite binary form, so a copy that loses low bits no longer compares equal.
    t.tjZuzytyR = n + 1.0 / 3.0;
    t.Typ = static_cast<uint16_t>(n % 3);
    // The pointer is a made-up number that is compared and not followed here.
    t.HPoleB_ZListyZaj = reinterpret_cast<THPole_B*>(static_cast<intptr_t>(8 * n));
    t.Flaga = n % 2 == 0;
    return t;
}

// The block holds what a vector given the same changes holds.
void JakWektor(const TBlokTerminow& blok, const std::vector<TTermin>& wzor, const char* opis)
{
    // The sizes must agree before the loop below, which indexes both by the size of wzor; a
    // mismatch leaves the helper at once.
    ASSERT_EQ(blok.size(), wzor.size()) << opis;
    EXPECT_EQ(blok.empty(), wzor.empty()) << opis;
    EXPECT_GE(blok.capacity(), blok.size()) << opis;
    EXPECT_EQ(blok.end() - blok.begin(), static_cast<std::ptrdiff_t>(wzor.size())) << opis;
    for (std::size_t i = 0; i < wzor.size(); ++i)
        EXPECT_TRUE(RowneTerminy(blok[i], wzor[i])) << opis << ": slot " << i;
}

TEST(TBlokTerminow, ChangesLeaveTheSlotsAVectorWouldHold)
{
    struct Przypadek {
        const char* opis;
        std::function<void(TBlokTerminow&)> blok;
        std::function<void(std::vector<TTermin>&)> wektor;
    };
    // The parameter is generic so that one body fills both containers with the slots 0 to 4.
    const auto dodaj = [](auto& l) {
        for (int32_t n = 0; n < 5; ++n)
            l.push_back(Termin(n));
    };
    const std::vector<Przypadek> przypadki = {
        {"slots added past the room, which grows", dodaj, dodaj},
        {"the first slot added again: read before the room grows",
         [&](TBlokTerminow& b) {
             dodaj(b);
             for (int32_t k = 0; k < 4; ++k)
                 b.push_back(b.front());
         },
         [&](std::vector<TTermin>& v) {
             dodaj(v);
             for (int32_t k = 0; k < 4; ++k)
                 v.push_back(v.front());
         }},
        {"a slot in the middle, the first and the last erased",
         [&](TBlokTerminow& b) {
             dodaj(b);
             // Slots 0 1 2 3 4 become 0 1 3 4, then 1 3 4, then 1 3.
             b.erase(b.begin() + 2);
             b.erase(b.begin());
             b.erase(b.end() - 1);
         },
         [&](std::vector<TTermin>& v) {
             dodaj(v);
             v.erase(v.begin() + 2);
             v.erase(v.begin());
             v.erase(v.end() - 1);
         }},
        {"cleared, then added to",
         [&](TBlokTerminow& b) {
             dodaj(b);
             b.clear();
             b.push_back(Termin(9));
         },
         [&](std::vector<TTermin>& v) {
             dodaj(v);
             v.clear();
             v.push_back(Termin(9));
         }},
        {"cut short, then made longer with default slots",
         [&](TBlokTerminow& b) {
             dodaj(b);
             b.resize(2);
             // Positions 2 and 3 held slots 2 and 3 before the cut; they must come back as default
             // slots, not with those old values.
             b.resize(4);
         },
         [&](std::vector<TTermin>& v) {
             dodaj(v);
             v.resize(2);
             v.resize(4);
         }},
        {"room reserved and given back",
         [&](TBlokTerminow& b) {
             b.reserve(10);
             dodaj(b);
             b.shrink_to_fit();
         },
         [&](std::vector<TTermin>& v) {
             v.reserve(10);
             dodaj(v);
             v.shrink_to_fit();
         }},
    };
    for (const Przypadek& p : przypadki) {
        TBlokTerminow blok;
        std::vector<TTermin> wzor;
        p.blok(blok);
        p.wektor(wzor);
        JakWektor(blok, wzor, p.opis);
    }
}

TEST(TBlokTerminow, RoomIsHeldOnlyWhileSlotsNeedIt)
{
    TBlokTerminow blok;
    EXPECT_EQ(blok.Blok(), nullptr) << "an empty list holds no block";
    EXPECT_EQ(blok.data(), nullptr);
    blok.reserve(6);
    EXPECT_EQ(blok.capacity(), 6u);
    blok.push_back(Termin(1));
    const TTermin* pierwszy = blok.data();
    // With the first slot this makes exactly the six reserved, so the room is filled but not
    // exceeded.
    for (int32_t n = 2; n <= 6; ++n)
        blok.push_back(Termin(n));
    EXPECT_EQ(blok.data(), pierwszy) << "adding within the room moves no slot";
    blok.resize(3);
    blok.shrink_to_fit();
    EXPECT_EQ(blok.capacity(), 3u);
    blok.clear();
    EXPECT_EQ(blok.capacity(), 3u) << "clearing keeps the room";
    blok.shrink_to_fit();
    EXPECT_EQ(blok.Blok(), nullptr) << "no slots, no room";
}

} // namespace
