/*
 * Keeps the path as two parallel arrays and a depth: Wloz fills a level, Zdejmij only lowers the
 * depth, and Tekst reads up to it.
 */
#include "files/sciezkaj.h"

#include <algorithm>

void TSciezkaJ::Wloz(const QString& nazwa, int indeks)
{
    if (FGlebokosc < kPoziomow) {
        FStosNazwa[static_cast<std::size_t>(FGlebokosc)] = nazwa;
        FStosIdx[static_cast<std::size_t>(FGlebokosc)] = indeks;
    }
    // Counted past the limit too: from depth 65 one Zdejmij leads to 64 and the kept names still
    // match.
    ++FGlebokosc;
}

void TSciezkaJ::Zdejmij()
{
    if (FGlebokosc > 0)
        --FGlebokosc;
}

QString TSciezkaJ::Tekst() const
{
    QString tekst;
    const int zapisanych = std::min(FGlebokosc, kPoziomow);
    for (int i = 0; i < zapisanych; ++i) {
        if (i > 0)
            tekst += u'.';
        tekst += FStosNazwa[static_cast<std::size_t>(i)];
        if (FStosIdx[static_cast<std::size_t>(i)] != -1)
            tekst += u'[' + QString::number(FStosIdx[static_cast<std::size_t>(i)]) + u']';
    }
    return tekst;
}
