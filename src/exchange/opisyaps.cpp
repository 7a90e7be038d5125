/*
 * Builds the descriptions through which objects of the APS structure can be handled by name: each
 * lists a class's fields and, for real classes, how to make and free an object. Every description
 * is a static local, made on the first call and kept to the program's end, so references and
 * pointers to it stay valid. KlasyAPS gathers them all, and KlasaAPSPoNazwie searches that list
 * through a hash. Three further descriptions are mere carriers that only name the members of list
 * objects in the text.
 */
#include "exchange/opisyaps.h"

#include <QHash>

#include "model/trelacja.h"

namespace {

const char* const kJednostka = "uStrukturaAPS";
const char* const kJednostkaList = "JSONSerializer";

// T must have a default constructor. The object is handed out as void*, so it must be freed by
// Zwolnij of the same description: only there is the type known again and the right destructor
// run.
template <class T>
TKlasaAPS Klasa(const char* nazwa, std::vector<TPoleAPS> pola)
{
    TKlasaAPS k;
    k.Jednostka = QString::fromLatin1(kJednostka);
    k.Nazwa = QString::fromLatin1(nazwa);
    k.Nowy = [] { return static_cast<void*>(new T()); };
    k.Zwolnij = [](void* o) { delete static_cast<T*>(o); };
    k.Pola = std::move(pola);
    return k;
}

// A carrier: its fields name the text's members, nothing is made of it.
TKlasaAPS Nosnik(const char* nazwa, std::initializer_list<std::pair<const char*, TRodzajPolaAPS>> pola)
{
    // Nowy and Zwolnij are left as a new TKlasaAPS has them, so a carrier can't be used to create
    // an object. Its fields hold just a name and a kind and are tied to no C++ member.
    TKlasaAPS k;
    k.Jednostka = QString::fromLatin1(kJednostkaList);
    k.Nazwa = QString::fromLatin1(nazwa);
    for (const auto& [n, r] : pola) {
        TPoleAPS p;
        p.Nazwa = QString::fromLatin1(n);
        p.Rodzaj = r;
        k.Pola.push_back(std::move(p));
    }
    return k;
}

} // namespace

// A plain scan with an exact, case-sensitive comparison; an unknown name gives null. The pointer
// leads into Pola, so it holds only as long as the description lives and its vector isn't changed.
const TPoleAPS* TKlasaAPS::Pole(const QString& nazwa) const
{
    for (const TPoleAPS& p : Pola)
        if (p.Nazwa == nazwa)
            return &p;
    return nullptr;
}

// The pattern for the specialisations below: the first call builds the description, and C++ makes
// that initialisation happen once even with several threads. The quoted names are the ones Pole
// compares, so renaming a C++ member must not change its string, or texts using the old name no
// longer match.
template <>
const TKlasaAPS& KlasaAPS<TZasob>()
{
    static const TKlasaAPS k = Klasa<TZasob>(
        "TZasob", {PoleAPS("Id", &TZasob::Id), PoleAPS("Czas", &TZasob::Czas), PoleAPS("CzasTpz", &TZasob::CzasTpz),
                   PoleAPS("GrupaZalezna", &TZasob::GrupaZalezna), PoleAPS("BuforPrzed", &TZasob::BuforPrzed),
                   PoleAPS("BuforPo", &TZasob::BuforPo)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TGrupa>()
{
    // A member added to TGrupa needs an entry here as well; without one Pole does not find it and
    // nothing reports the gap at compile time.
    static const TKlasaAPS k = Klasa<TGrupa>(
        "TGrupa", {PoleAPS("Id", &TGrupa::Id), PoleAPS("IdentyfikatorKompetencji", &TGrupa::IdentyfikatorKompetencji),
                   PoleAPS("Min", &TGrupa::Min), PoleAPS("Max", &TGrupa::Max), PoleAPS("Zamienne", &TGrupa::Zamienne),
                   PoleAPS("ZamienneWZleceniu", &TGrupa::ZamienneWZleceniu),
                   PoleAPS("WydajnoscAuto", &TGrupa::WydajnoscAuto), PoleAPS("Zasoby", &TGrupa::Zasoby)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TOperacja>()
{
    // Id_GrupaWiodaca decides in the schedule check whose run time is tested: a value below 1
    // means no leading group, and then every group is tested.
    static const TKlasaAPS k = Klasa<TOperacja>(
        "TOperacja",
        {PoleAPS("Id", &TOperacja::Id), PoleAPS("Id_Zlecenie", &TOperacja::Id_Zlecenie),
         PoleAPS("DataStartMin", &TOperacja::DataStartMin), PoleAPS("DataStartMax", &TOperacja::DataStartMax),
         PoleAPS("DataStopMax", &TOperacja::DataStopMax), PoleAPS("Podzielnosc", &TOperacja::Podzielnosc),
         PoleAPS("GrupyZasobow", &TOperacja::GrupyZasobow), PoleAPS("Krytyczna", &TOperacja::Krytyczna),
         PoleAPS("PunktKontrolny", &TOperacja::PunktKontrolny),
         PoleAPS("Id_GrupaWiodaca", &TOperacja::Id_GrupaWiodaca), PoleAPS("Priorytet", &TOperacja::Priorytet)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TZlecenie>()
{
    static const TKlasaAPS k = Klasa<TZlecenie>(
        "TZlecenie", {PoleAPS("Id", &TZlecenie::Id), PoleAPS("Strategia", &TZlecenie::Strategia),
                      PoleAPS("DataStopMax", &TZlecenie::DataStopMax), PoleAPS("Priorytet", &TZlecenie::Priorytet),
                      PoleAPS("OperacjeDoPlanowania", &TZlecenie::OperacjeDoPlanowania)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TZasobZaplanowany>()
{
    static const TKlasaAPS k = Klasa<TZasobZaplanowany>(
        "TZasobZaplanowany", {PoleAPS("Id", &TZasobZaplanowany::Id),
                              PoleAPS("DataStart", &TZasobZaplanowany::DataStart),
                              PoleAPS("DataStop", &TZasobZaplanowany::DataStop)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TOperacjaZaplanowana>()
{
    static const TKlasaAPS k = Klasa<TOperacjaZaplanowana>(
        "TOperacjaZaplanowana", {PoleAPS("Id", &TOperacjaZaplanowana::Id),
                                 PoleAPS("ZasobyZaplanowane", &TOperacjaZaplanowana::ZasobyZaplanowane)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TRelacja>()
{
    // The fields are taken from the table that TRelacja itself supplies, so a change to that table
    // shows up here without an edit. The other classes list theirs by hand.
    static const TKlasaAPS k = Klasa<TRelacja>("TRelacja", PolaAPSZTabeli(TRelacja::Pola()));
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TZasobCzasWolny>()
{
    static const TKlasaAPS k = Klasa<TZasobCzasWolny>(
        "TZasobCzasWolny", {PoleAPS("Wydajnosc", &TZasobCzasWolny::Wydajnosc),
                            PoleAPS("CzasOd", &TZasobCzasWolny::CzasOd), PoleAPS("CzasDo", &TZasobCzasWolny::CzasDo)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TZasobKal>()
{
    static const TKlasaAPS k = Klasa<TZasobKal>(
        "TZasobKal", {PoleAPS("Id", &TZasobKal::Id), PoleAPS("Pojemnosc", &TZasobKal::Pojemnosc),
                      PoleAPS("ZasobCzasyWolne", &TZasobKal::ZasobCzasyWolne)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TDaneWejsciowe>()
{
    // The root of the input. ZleceniaDoPlan leads through OperacjeDoPlanowania and GrupyZasobow
    // down to Zasoby, and each class on that path has its own description above.
    static const TKlasaAPS k = Klasa<TDaneWejsciowe>(
        "TDaneWejsciowe",
        {PoleAPS("DataStop", &TDaneWejsciowe::DataStop), PoleAPS("ZleceniaDoPlan", &TDaneWejsciowe::ZleceniaDoPlan),
         PoleAPS("OperacjeZaplanowane", &TDaneWejsciowe::OperacjeZaplanowane),
         PoleAPS("Relacje", &TDaneWejsciowe::Relacje), PoleAPS("Kalendarz", &TDaneWejsciowe::Kalendarz)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TWskazniki>()
{
    // Has the eleven names of TKryteriaOcen and also Fsum and Tsum, so the two lists can't be
    // swapped for one another.
    static const TKlasaAPS k = Klasa<TWskazniki>(
        "TWskazniki",
        {PoleAPS("Cmax", &TWskazniki::Cmax), PoleAPS("Csr", &TWskazniki::Csr), PoleAPS("Fmax", &TWskazniki::Fmax),
         PoleAPS("Fsr", &TWskazniki::Fsr), PoleAPS("Fsum", &TWskazniki::Fsum), PoleAPS("Lmax", &TWskazniki::Lmax),
         PoleAPS("Lsr", &TWskazniki::Lsr), PoleAPS("Tmax", &TWskazniki::Tmax), PoleAPS("Tsr", &TWskazniki::Tsr),
         PoleAPS("Tsum", &TWskazniki::Tsum), PoleAPS("Emax", &TWskazniki::Emax), PoleAPS("Esr", &TWskazniki::Esr),
         PoleAPS("U", &TWskazniki::U)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TZasobWy>()
{
    // IdGrupy, TjZuzyty and TpzZuzyty are what the schedule check reads: it adds up the two times
    // over the resources sharing one IdGrupy.
    static const TKlasaAPS k = Klasa<TZasobWy>(
        "TZasobWy", {PoleAPS("Id", &TZasobWy::Id), PoleAPS("IdGrupy", &TZasobWy::IdGrupy),
                     PoleAPS("DataStart", &TZasobWy::DataStart), PoleAPS("DataStop", &TZasobWy::DataStop),
                     PoleAPS("TjZuzyty", &TZasobWy::TjZuzyty), PoleAPS("TpzZuzyty", &TZasobWy::TpzZuzyty),
                     PoleAPS("Poprawnosc", &TZasobWy::Poprawnosc), PoleAPS("Uwagi", &TZasobWy::Uwagi)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TOperacjaWy>()
{
    static const TKlasaAPS k = Klasa<TOperacjaWy>(
        "TOperacjaWy", {PoleAPS("Id", &TOperacjaWy::Id), PoleAPS("Zasoby", &TOperacjaWy::Zasoby),
                        PoleAPS("Poprawnosc", &TOperacjaWy::Poprawnosc), PoleAPS("Uwagi", &TOperacjaWy::Uwagi)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<THarmonogram>()
{
    // Poprawnosc and Uwagi are changed by KontrolaUstawieniaOperacji, so a text made from the
    // schedule before that check would lack its findings.
    static const TKlasaAPS k = Klasa<THarmonogram>(
        "THarmonogram", {PoleAPS("Nazwa", &THarmonogram::Nazwa), PoleAPS("Operacje", &THarmonogram::Operacje),
                         PoleAPS("Poprawnosc", &THarmonogram::Poprawnosc),
                         PoleAPS("Czesciowy", &THarmonogram::Czesciowy), PoleAPS("Uwagi", &THarmonogram::Uwagi),
                         PoleAPS("Wskazniki", &THarmonogram::Wskazniki)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TDaneWyjsciowe>()
{
    static const TKlasaAPS k =
        Klasa<TDaneWyjsciowe>("TDaneWyjsciowe", {PoleAPS("Harmonogramy", &TDaneWyjsciowe::Harmonogramy)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TParametryHarmonogramu>()
{
    using P = TParametryHarmonogramu;
    // These names differ from the attributes of Algorytmy in the model's own XML: WgListy has a
    // capital letter here, and Losowe stands where that file has Random. As Pole compares exactly,
    // the two sets can't be mixed.
    static const TKlasaAPS k = Klasa<P>(
        "TParametryHarmonogramu",
        {PoleAPS("WgListy", &P::WgListy), PoleAPS("WgListyOdKonca", &P::WgListyOdKonca),
         PoleAPS("MinPriorytetu", &P::MinPriorytetu), PoleAPS("MaxPriorytetu", &P::MaxPriorytetu),
         PoleAPS("EDD", &P::EDD), PoleAPS("LDD", &P::LDD), PoleAPS("LPT", &P::LPT), PoleAPS("SPT", &P::SPT),
         PoleAPS("RegGupty", &P::RegGupty), PoleAPS("RegPalmera", &P::RegPalmera), PoleAPS("Losowe", &P::Losowe),
         PoleAPS("LiczbaIteracjiLos", &P::LiczbaIteracjiLos)});
    return k;
}

template <>
const TKlasaAPS& KlasaAPS<TKryteriaOcen>()
{
    using K = TKryteriaOcen;
    static const TKlasaAPS k = Klasa<K>(
        "TKryteriaOcen",
        {PoleAPS("Cmax", &K::Cmax), PoleAPS("Csr", &K::Csr), PoleAPS("Fmax", &K::Fmax), PoleAPS("Fsr", &K::Fsr),
         PoleAPS("Lmax", &K::Lmax), PoleAPS("Lsr", &K::Lsr), PoleAPS("Tmax", &K::Tmax), PoleAPS("Tsr", &K::Tsr),
         PoleAPS("Emax", &K::Emax), PoleAPS("Esr", &K::Esr), PoleAPS("U", &K::U)});
    return k;
}

const TKlasaAPS& KlasaTWTObjectList()
{
    // The carriers name list objects found in the text; the elements themselves are under Items,
    // which all three have with the kind Lista.
    static const TKlasaAPS k =
        Nosnik("TWTObjectList", {{"OwnsObject", TRodzajPolaAPS::Boolean}, {"Items", TRodzajPolaAPS::Lista}});
    return k;
}

const TKlasaAPS& KlasaTWTList()
{
    static const TKlasaAPS k = Nosnik("TWTList", {{"Items", TRodzajPolaAPS::Lista}});
    return k;
}

const TKlasaAPS& KlasaTWTStringList()
{
    // Duplicates is described as text, while the two switches beside it are Boolean.
    static const TKlasaAPS k =
        Nosnik("TWTStringList", {{"Items", TRodzajPolaAPS::Lista},
                                 {"Sorted", TRodzajPolaAPS::Boolean},
                                 {"Duplicates", TRodzajPolaAPS::Text},
                                 {"CaseSensitive", TRodzajPolaAPS::Boolean}});
    return k;
}

const std::vector<const TKlasaAPS*>& KlasyAPS()
{
    // The first call builds every description named here. The list holds addresses, which stay
    // valid because they point to static objects. A new class must be entered by hand: its
    // KlasaAPS works without that, but a search by name would miss it.
    static const std::vector<const TKlasaAPS*> klasy{
        &KlasaAPS<TDaneWejsciowe>(),     &KlasaAPS<TZlecenie>(),         &KlasaAPS<TOperacja>(),
        &KlasaAPS<TGrupa>(),             &KlasaAPS<TZasob>(),            &KlasaAPS<TOperacjaZaplanowana>(),
        &KlasaAPS<TZasobZaplanowany>(),  &KlasaAPS<TRelacja>(),          &KlasaAPS<TZasobKal>(),
        &KlasaAPS<TZasobCzasWolny>(),    &KlasaAPS<TParametryHarmonogramu>(), &KlasaAPS<TKryteriaOcen>(),
        &KlasaAPS<TDaneWyjsciowe>(),     &KlasaAPS<THarmonogram>(),      &KlasaAPS<TWskazniki>(),
        &KlasaAPS<TOperacjaWy>(),        &KlasaAPS<TZasobWy>(),          &KlasaTWTObjectList(),
        &KlasaTWTList(),                 &KlasaTWTStringList()};
    return klasy;
}

const TKlasaAPS* KlasaAPSPoNazwie(const QString& nazwaKwalifikowana)
{
    // The hash is filled once, by a lambda called on the spot. Qualified names must be unique,
    // because insert lets a later class replace an earlier one of the same name.
    static const QHash<QString, const TKlasaAPS*> wgNazwy = [] {
        QHash<QString, const TKlasaAPS*> h;
        for (const TKlasaAPS* k : KlasyAPS())
            h.insert(k->NazwaKwalifikowana(), k);
        return h;
    }();
    // The match is exact, and an unknown name gives null, which the caller has to test before
    // using the description.
    return wgNazwy.value(nazwaKwalifikowana, nullptr);
}
