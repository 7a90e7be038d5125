/*
 * Shares one run between two random searches: the base class prepares the schedule, shuffles the
 * orders of each copy through Kolejnosc and leaves the placing to Ulozenie. A_12 and A_OP differ
 * in that placing step, in their names and in the message for a failed preparation.
 */
#include "generation/algorytmylosowe.h"

#include <exception>

#include "generation/hakreharmonogramowania.h"
#include "generation/losowakolejnosczlecen.h"
#include "generation/reharmonogramowanieoperacji.h"
#include "platform/dialogservice.h"

bool TLosowePrzeszukiwanie::Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl)
{
    // The try covers the preparation alone; an exception from the placing, such as an empty driver
    // slot, is not caught here.
    try {
        ProceduryInicjujace(*wh);
    } catch (const std::exception&) {
        ShowMessage(BladPrzygotowania());
    }
    // The iteration count is read when the lambda is called, not before the search starts.
    Przeszukiwanie(wh, tl, [&](const THarm_RS& baza) { Iteracje(baza, LiczbaIteracjiLosowych()); });
    return true;
}

bool TLosowePrzeszukiwanie::SortowanieLosoweHZlecen(THarm_RS& wh) const
{
    LosowaKolejnoscHZlecen(wh);
    return true;
}

void TLosowePrzeszukiwanie::Kolejnosc(THarm_RS& kopia)
{
    SortowanieLosoweHZlecen(kopia);
}

A_12::A_12()
    : TLosowePrzeszukiwanie(QStringLiteral("A12"), QStringLiteral("Random"), QStringLiteral("algorytm pseudolosowy"))
{
}

QString A_12::NazwaKlasy() const
{
    return QStringLiteral("A_12");
}

void A_12::Ulozenie(THarm_RS& kopia)
{
    // The driver's answer is not passed on, as Ulozenie has no result.
    ReHarmonogramowanieAlgorytmu(kopia, true);
}

QString A_12::BladPrzygotowania() const
{
    return QStringLiteral("Błąd w random - A_12.Harmonogramowanie cz1");
}

A_OP::A_OP()
    : TLosowePrzeszukiwanie(QStringLiteral("A13"), QStringLiteral("RandomOP"),
                            QStringLiteral("algorytm pseudolosowy operacji"))
{
}

QString A_OP::NazwaKlasy() const
{
    return QStringLiteral("A_OP");
}

void A_OP::Ulozenie(THarm_RS& kopia)
{
    ReHarmonogramowanieOperacji(kopia, *this, true);
}

QString A_OP::BladPrzygotowania() const
{
    return QStringLiteral("Błąd w random_OP Harmonogramowanie cz1");
}
