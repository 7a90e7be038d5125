#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rzutowanie.h"

namespace {

// A family like the scheduled resources': siblings under one base, with
// classes derived from a sibling that the fast answers must not misjudge.
struct Baza {
    virtual ~Baza() = default;
};
struct Stanowisko : Baza {};
struct Pracownik : Baza {};
struct Grupa : Baza {};
struct PodStanowisko : Stanowisko {};
struct PodPracownik : Pracownik {};

struct Przypadek {
    std::string nazwa;
    std::unique_ptr<Baza> obiekt;
};

std::vector<Przypadek> Rodzina()
{
    std::vector<Przypadek> p;
    p.push_back({"Stanowisko", std::make_unique<Stanowisko>()});
    p.push_back({"Pracownik", std::make_unique<Pracownik>()});
    p.push_back({"Grupa", std::make_unique<Grupa>()});
    p.push_back({"PodStanowisko", std::make_unique<PodStanowisko>()});
    p.push_back({"PodPracownik", std::make_unique<PodPracownik>()});
    p.push_back({"Baza", std::make_unique<Baza>()});
    return p;
}

// Every object of the family, cast to each class with and without named
// siblings, const or not: the answer is dynamic_cast's.
TEST(Rzutowanie, AnswersAsDynamicCastForEveryClassOfTheFamily)
{
    for (const Przypadek& p : Rodzina()) {
        SCOPED_TRACE(p.nazwa);
        Baza* b = p.obiekt.get();
        const Baza* c = b;
        EXPECT_EQ((Rzutuj<Stanowisko, Pracownik, Grupa>(b)), dynamic_cast<Stanowisko*>(b));
        EXPECT_EQ((Rzutuj<Pracownik, Stanowisko, Grupa>(b)), dynamic_cast<Pracownik*>(b));
        EXPECT_EQ((Rzutuj<Grupa, Stanowisko, Pracownik>(b)), dynamic_cast<Grupa*>(b));
        EXPECT_EQ((Rzutuj<const Pracownik, Grupa>(c)), dynamic_cast<const Pracownik*>(c));
        EXPECT_EQ((Rzutuj<const Stanowisko>(c)), dynamic_cast<const Stanowisko*>(c));
        EXPECT_EQ((Rzutuj<PodStanowisko, Pracownik>(b)), dynamic_cast<PodStanowisko*>(b));
    }
}

TEST(Rzutowanie, ANullPointerStaysNull)
{
    Baza* b = nullptr;
    EXPECT_EQ((Rzutuj<Stanowisko, Pracownik>(b)), nullptr);
}

} // namespace
