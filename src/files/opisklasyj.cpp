/*
 * Builds for a class, on first request, the description of its JSON fields from KlasyfikujPole's
 * verdict on each of them, and collects the keys of the unhandled ones.
 */
#include "files/opisklasyj.h"

bool JestNapisem(const TOpisTypu& typ)
{
    switch (typ.Rodzaj) {
    case TRodzajTypu::KrotkiNapis:
    case TRodzajTypu::NapisAnsi:
    case TRodzajTypu::NapisSzeroki:
    case TRodzajTypu::NapisUnicode:
        return true;
    default:
        return false;
    }
}

const TOpisKlasyJ& TOpisyKlasJ::Opis(const TOpisKlasy& klasa)
{
    auto& miejsce = FOpisy[&klasa];
    if (miejsce)
        return *miejsce;
    // Held by pointer, so references returned earlier stay valid when the table grows.
    miejsce = std::make_unique<TOpisKlasyJ>();
    TOpisKlasyJ& opis = *miejsce;
    for (const TPoleKlasy& pole : FTypy.Pola(klasa)) {
        const TKlasyfikacjaPola k = KlasyfikujPole(FTypy, FMapa, pole);
        TPoleJ p;
        p.Klucz = pole.Klasa->Nazwa + QLatin1Char('.') + pole.Pole->Nazwa;
        p.Nazwa = pole.Pole->Nazwa;
        // After an ancestor's "Nazwa", a field "nazwa" takes its key, class name included, as its
        // JSON name.
        for (const TPoleJ& wczesniejsze : opis.Pola)
            if (wczesniejsze.Pole.Pole->Nazwa.compare(p.Nazwa, Qt::CaseInsensitive) == 0) {
                p.Nazwa = p.Klucz;
                break;
            }
        p.Rodzaj = k.Rodzaj;
        p.Typ = pole.Pole->Typ;
        p.Elementy = k.Elementy;
        p.Pole = pole;
        p.Opisowe = k.Rodzaj == TRodzajPolaMapy::Proste && p.Typ != nullptr && JestNapisem(*p.Typ) &&
                    IsPseudonymisedField(pole.Klasa->Nazwa, pole.Pole->Nazwa);
        if (k.Rodzaj == TRodzajPolaMapy::BezObslugi)
            FBezObslugi.insert(p.Klucz);
        // The size before push_back is the new field's position, and the name must be read before
        // p is moved away.
        opis.Indeks.insert(p.Nazwa, static_cast<int>(opis.Pola.size()));
        opis.Pola.push_back(std::move(p));
    }
    return opis;
}
