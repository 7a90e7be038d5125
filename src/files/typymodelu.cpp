/*
 * Answers questions about a fixed set of class descriptions: look-ups by name, C++ type or
 * pointer, and walks up the line of ancestors. The constructor takes the descriptions over and
 * fills two maps for the look-ups by type, while names are found by scanning the list. A parent is
 * stored as a name, so Rodzic resolves it at each step, and the field list, the casts and the
 * choice of constructor rest on that walk. A parent name that is not in the set ends the walk like
 * an empty one.
 */
#include "files/typymodelu.h"

#include <algorithm>

#include "model/tbazowa.h"

TTypyModelu::TTypyModelu(std::vector<TOpisKlasy> klasy)
{
    klasy_.reserve(klasy.size());
    for (TOpisKlasy& k : klasy) {
        // Each description gets a heap block of its own, so the pointers in the maps and those
        // handed out stay good while this object lives.
        klasy_.push_back(std::make_unique<TOpisKlasy>(std::move(k)));
        // emplace keeps the first entry, so of two descriptions with the same type the earlier one
        // is found.
        if (klasy_.back()->Typ != nullptr)
            poTypie_.emplace(std::type_index(*klasy_.back()->Typ), klasy_.back().get());
        if (klasy_.back()->TypWskaznika != nullptr)
            poWskazniku_.emplace(std::type_index(*klasy_.back()->TypWskaznika), klasy_.back().get());
    }
}

bool TTypyModelu::Znana(const TOpisKlasy* klasa) const
{
    // Compares addresses: a copy of a known description does not count as known.
    return klasa != nullptr && std::any_of(klasy_.begin(), klasy_.end(),
                                           [klasa](const auto& k) { return k.get() == klasa; });
}

const TOpisKlasy* TTypyModelu::Klasa(const QString& nazwa) const
{
    for (const auto& k : klasy_)
        if (k->Nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return k.get();
    return nullptr;
}

const TOpisKlasy* TTypyModelu::KlasaKwalifikowana(const QString& nazwaKwalifikowana) const
{
    for (const auto& k : klasy_)
        if ((k->Jednostka + QLatin1Char('.') + k->Nazwa).compare(nazwaKwalifikowana, Qt::CaseInsensitive) == 0)
            return k.get();
    return nullptr;
}

const TOpisKlasy* TTypyModelu::Klasa(const std::type_info& typ) const
{
    const auto it = poTypie_.find(std::type_index(typ));
    return it == poTypie_.end() ? nullptr : it->second;
}

const TOpisKlasy* TTypyModelu::Rodzic(const TOpisKlasy& klasa) const
{
    return klasa.Rodzic.isEmpty() ? nullptr : Klasa(klasa.Rodzic);
}

bool TTypyModelu::JestPochodna(const TOpisKlasy* klasa, const TOpisKlasy* przodek) const
{
    if (przodek == nullptr)
        return false;
    for (const TOpisKlasy* k = klasa; k != nullptr; k = Rodzic(*k))
        if (k == przodek)
            return true;
    return false;
}

const TOpisKlasy* TTypyModelu::KlasaWskaznika(const void* p) const
{
    if (p == nullptr)
        return nullptr;
    // The cast and typeid are reached only for a pointer that IsLive confirms. A cast from void*
    // adjusts nothing, so p must be the address of the TBazowa part itself.
    if (TBazowa::IsLive(p))
        return Klasa(typeid(*static_cast<const TBazowa*>(p)));
    const std::type_info* typ = TypZarejestrowanego(p);
    return typ ? Klasa(*typ) : nullptr;
}

const TOpisKlasy* TTypyModelu::KlasaTypu(const TOpisTypu& typ) const
{
    if (typ.TypKlasy == nullptr)
        return nullptr;
    const auto it = poWskazniku_.find(std::type_index(*typ.TypKlasy));
    return it == poWskazniku_.end() ? nullptr : it->second;
}

QString TTypyModelu::NazwaTypu(const TOpisTypu& typ) const
{
    if (!typ.Nazwa.isEmpty())
        return typ.Nazwa;
    const TOpisKlasy* k = KlasaTypu(typ);
    return k ? k->Nazwa : QStringLiteral("?");
}

std::vector<TPoleKlasy> TTypyModelu::Pola(const TOpisKlasy& klasa) const
{
    // Gathered from klasa upward and then read backwards: for C derived from B derived from A it
    // holds C, B, A, and the fields come out as A, B, C.
    std::vector<const TOpisKlasy*> poziomy;
    for (const TOpisKlasy* k = &klasa; k != nullptr; k = Rodzic(*k))
        poziomy.push_back(k);
    std::vector<TPoleKlasy> pola;
    for (auto it = poziomy.rbegin(); it != poziomy.rend(); ++it)
        for (const TOpisPola& p : (*it)->Pola)
            pola.push_back({&p, *it});
    return pola;
}

void* TTypyModelu::JakoKlasa(void* obiekt, const TOpisKlasy& z, const TOpisKlasy& na) const
{
    // Goes level by level, since a base may lie at another address than the derived object. The
    // end is recognised by address, so na must be the set's own description of an ancestor;
    // otherwise the walk runs on to the top level.
    for (const TOpisKlasy* k = &z; k != nullptr && k != &na; k = Rodzic(*k))
        obiekt = k->DoRodzica ? k->DoRodzica(obiekt) : obiekt;
    return obiekt;
}

void* TTypyModelu::Adres(void* obiekt, const TOpisKlasy& klasa, const TPoleKlasy& pole) const
{
    return pole.Pole->Adres(JakoKlasa(obiekt, klasa, *pole.Klasa));
}

std::vector<std::size_t> TTypyModelu::PolozeniaWzoru(const TOpisKlasy& klasa, const std::vector<TOpisPola>& pola) const
{
    if (!klasa.Wzor)
        return {};
    void* wzor = klasa.Wzor();
    const auto* poczatek = static_cast<const char*>(wzor);
    std::vector<std::size_t> polozenia;
    polozenia.reserve(pola.size());
    for (const TOpisPola& p : pola)
        polozenia.push_back(static_cast<std::size_t>(static_cast<const char*>(p.Adres(wzor)) - poczatek));
    klasa.Zwolnij(wzor);
    return polozenia;
}

std::vector<std::size_t> TTypyModelu::Polozenia(const TOpisKlasy& klasa) const
{
    return PolozeniaWzoru(klasa, klasa.Pola);
}

std::vector<std::size_t> TTypyModelu::PolozeniaPomocniczych(const TOpisKlasy& klasa) const
{
    return PolozeniaWzoru(klasa, klasa.PolaPomocnicze);
}

TKonstrukcja TTypyModelu::KonstrukcjaDoOdczytu(const TOpisKlasy& klasa) const
{
    for (const TOpisKlasy* k = &klasa; k != nullptr; k = Rodzic(*k)) {
        // The nearest level with any constructor decides: one that lists only 2 ends the search
        // with Nowy empty, even if a higher level lists 0.
        if (k->Konstruktory.empty())
            continue;
        TKonstrukcja wynik;
        wynik.Poziom = k;
        if (std::find(k->Konstruktory.begin(), k->Konstruktory.end(), 0) != k->Konstruktory.end())
            wynik.Nowy = klasa.Nowy;
        return wynik;
    }
    return {};
}

const TOpisPola* ZnajdzPole(const std::vector<TOpisPola>& pola, const QString& nazwa)
{
    // The result points into the caller's vector and is good only while that vector is unchanged.
    for (const TOpisPola& p : pola)
        if (p.Nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}
