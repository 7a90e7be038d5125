#include <gtest/gtest.h>

#include <vector>

#include "schedule/dziennikzmianhpol.h"

namespace {

// The journal keeps addresses only: these stand for fields.
const THPole* Pole(int i)
{
    static char pola[8];
    return reinterpret_cast<const THPole*>(&pola[i]);
}

using TPola = std::vector<const THPole*>;

TEST(DziennikZmianHPol, NotesInEveryOpenJournalAndNoneAfterItCloses)
{
    TDziennikZmianHPol::Zanotuj(Pole(0));
    TDziennikZmianHPol zewnetrzny;
    TDziennikZmianHPol::Zanotuj(Pole(1));
    {
        TDziennikZmianHPol wewnetrzny;
        TDziennikZmianHPol::Zanotuj(Pole(2));
        TDziennikZmianHPol::Zanotuj(Pole(2));
        EXPECT_EQ(wewnetrzny.Zmienione(), (TPola{Pole(2), Pole(2)}));
    }
    TDziennikZmianHPol::Zanotuj(Pole(3));
    EXPECT_EQ(zewnetrzny.Zmienione(), (TPola{Pole(1), Pole(2), Pole(2), Pole(3)}));
    zewnetrzny.Oproznij();
    EXPECT_TRUE(zewnetrzny.Zmienione().empty());
}

// A journal opened after others closed holds nothing of what they noted,
// though it may take over their storage.
TEST(DziennikZmianHPol, ANewJournalStartsEmpty)
{
    for (int i = 0; i < 3; ++i) {
        TDziennikZmianHPol dziennik;
        EXPECT_TRUE(dziennik.Zmienione().empty()) << i;
        for (int j = 0; j < 100; ++j)
            TDziennikZmianHPol::Zanotuj(Pole(j % 8));
        EXPECT_EQ(dziennik.Zmienione().size(), 100u);
    }
}

} // namespace
