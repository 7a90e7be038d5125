#include "platform/arkuszpamieci.h"

#include <algorithm>

QString TArkuszPamieci::Komorka(int wiersz, int kolumna) const
{
    const auto it = komorki_.find({wiersz, kolumna});
    return it == komorki_.end() ? QString() : it->second;
}

void TArkuszPamieci::UstawKomorke(int wiersz, int kolumna, const QString& tekst)
{
    if (wiersz < 1 || kolumna < 1)
        return;
    if (tekst.isEmpty())
        komorki_.erase({wiersz, kolumna});
    else
        komorki_[{wiersz, kolumna}] = tekst;
}

int TArkuszPamieci::OstatniWiersz() const
{
    return komorki_.empty() ? 0 : komorki_.rbegin()->first.first;
}

int TArkuszPamieci::OstatniaKolumna() const
{
    int kolumna = 0;
    for (const auto& [adres, tekst] : komorki_)
        kolumna = std::max(kolumna, adres.second);
    return kolumna;
}
