// The program's known classes and the guard's scope over the live model.
#include "app/obslugaT.h"
#include "files/czytnikfabryka.h"
#include "files/opisklasyj.h"
#include "files/straznikpokrycia.h"
#include "files/typymodelu.h"
#include "generation/kryteriaoceny.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tbazaalgorytmow.h"
#include "generation/tbazareakcji.h"
#include "generation/tekspert.h"
#include "generation/tgrupakryteriowoceny.h"
#include "generation/tkryterium_oceny.h"
#include "model/tbazakalendarzy.h"
#include "model/tbc_block.h"
#include "model/tgrupakompetencji.h"
#include "model/tgrupatpz.h"
#include "model/tkalendarz.h"
#include "model/tkompetencja.h"
#include "model/tmacierztpz.h"
#include "model/tokres.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tprzerwa.h"
#include "model/trelacja.h"
#include "model/trelacjaoperacji.h"
#include "model/trelacjatpz.h"
#include "model/tskladnikprocesunieplanowany.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/twariantoperacjizlec.h"
#include "model/tzleceniedoharm.h"
#include "model/tzlecenieprod.h"
#include "model/zasob.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpole_b.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzasob.h"
#include "schedule/thzlecenie.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/tuzupelnieniehpola.h"

namespace {

// A class the model files never carry (schedules, results, the engines),
// known by name and parent only: the map names some of them, and the guard
// lists the ones derived from TBazowa.
template <class T, class Rodzic = void>
TOpisKlasy PozaModelem(const char* nazwa, const char* rodzic, const char* jednostka)
{
    // The type and the name go in separately, and the compiler doesn't compare them, so the
    // literal passed as nazwa must be kept equal to T, and rodzic to Rodzic, by hand.
    TOpisKlasy opis = TBudowaOpisuKlasy<T, Rodzic>(nazwa, rodzic, jednostka).Opis();
    // Clearing Wzor is the one change made to what the builder returns; name, parent and unit stay
    // as built.
    opis.Wzor = nullptr;
    return opis;
}

} // namespace

// The table is a function-local static: built on the first call, once even with several threads,
// and shared by later callers. Its address therefore stays valid until the program ends, which
// lets the scopes below keep a plain pointer to it.
const TTypyModelu& TTypyModelu::Program()
{
    // The list has two parts: classes that describe themselves through OpisKlasy(), then those
    // described here by PozaModelem. In the second part a base comes before the classes derived
    // from it, as THZasob does before THStanowisko. A class with no listed parent passes an empty
    // parent name and leaves Rodzic at void, as THZlecenie does.
    static const TTypyModelu typy({
        TBazowa::OpisKlasy(),
        TBazaKalendarzy::OpisKlasy(),
        TKalendarz::OpisKlasy(),
        TOkres::OpisKlasy(),
        ZASOB::OpisKlasy(),
        TStanowisko::OpisKlasy(),
        TPracownik::OpisKlasy(),
        TBC_Block::OpisKlasy(),
        TGrupaKompetencji::OpisKlasy(),
        TKompetencja::OpisKlasy(),
        TSystemProdukcyjny::OpisKlasy(),
        TMacierzTpz::OpisKlasy(),
        TGrupaTpz::OpisKlasy(),
        TRelacjaTpz::OpisKlasy(),
        TRelacja::OpisKlasy(),
        TRelacjaOperacji::OpisKlasy(),
        TProgramProdukcji::OpisKlasy(),
        TZlecenieProd::OpisKlasy(),
        TProcesZlec::OpisKlasy(),
        TOperacjaZlec::OpisKlasy(),
        TWariantOperacjiZlec::OpisKlasy(),
        TZlecenieDoHarm::OpisKlasy(),
        TProcesDoHarm::OpisKlasy(),
        TProcesTech::OpisKlasy(),
        TOperacjaTech::OpisKlasy(),
        TWariantOperacji::OpisKlasy(),
        TSkladnikProcesuNieplanowany::OpisKlasy(),
        TTablicaZdarzen::OpisKlasy(),
        TZdarzenie::OpisKlasy(),
        TBaza_Kryteriow::OpisKlasy(),
        TEkspert::OpisKlasy(),
        TGrupaKryteriowOceny::OpisKlasy(),
        TKryterium_Oceny::OpisKlasy(),
        TK_C_MAX::OpisKlasy(),
        TK_C_SR::OpisKlasy(),
        TK_F_MAX::OpisKlasy(),
        TK_F_SR::OpisKlasy(),
        TK_L_MAX::OpisKlasy(),
        TK_L_SR::OpisKlasy(),
        TK_T_MAX::OpisKlasy(),
        TK_T_SR::OpisKlasy(),
        TK_E_MAX::OpisKlasy(),
        TK_E_SR::OpisKlasy(),
        TK_U::OpisKlasy(),
        TK_K_SUM::OpisKlasy(),
        TK_K_LAT::OpisKlasy(),
        TK_K_TAR::OpisKlasy(),
        TK_K_EAR::OpisKlasy(),
        TK_YV_LPC::OpisKlasy(),
        PozaModelem<THarm_RS, TBazowa>("THarm_RS", "TBazowa", "dziedzina"),
        PozaModelem<THZasob, TBazowa>("THZasob", "TBazowa", "dziedzina"),
        PozaModelem<THStanowisko, THZasob>("THStanowisko", "THZasob", "dziedzina"),
        PozaModelem<THPracownik, THZasob>("THPracownik", "THZasob", "dziedzina"),
        PozaModelem<THGrupaKompetencji, THZasob>("THGrupaKompetencji", "THZasob", "dziedzina"),
        PozaModelem<THPole, TBazowa>("THPole", "TBazowa", "dziedzina"),
        PozaModelem<THPole_B, TBazowa>("THPole_B", "TBazowa", "dziedzina"),
        PozaModelem<TUzupelnienieHPola, TBazowa>("TUzupelnienieHPola", "TBazowa", "dziedzina"),
        PozaModelem<THZlecenie>("THZlecenie", "", "dziedzina"),
        PozaModelem<TPrzerwa>("TPrzerwa", "", "dziedzina"),
        PozaModelem<THistoriaRS>("THistoriaRS", "", "dziedzina"),
        PozaModelem<TBazaReakcji>("TBazaReakcji", "", "baza_wiedzy"),
        PozaModelem<TBazaAlgorytmow>("TBazaAlgorytmow", "", "baza_wiedzy"),
    });
    return typy;
}

TZakresStraznika TZakresStraznika::Program()
{
    TZakresStraznika z;
    // A pointer is stored, not a copy, so the scope can be returned by value and still refer to
    // the one shared table.
    z.Typy = &TTypyModelu::Program();
    z.Mapa = &TMapaModelu::Program();
    z.PolaOS = &TO_S::PolaModelu();
    // The roots are a callable, not a ready list. O_S is read when the callable runs, so a scope
    // made before a model exists, or kept while O_S changes, still gives the roots of the current
    // one.
    z.Korzenie = [] {
        // Without a live model the answer is an empty list; the getters below would otherwise be
        // called through a null pointer.
        if (O_S == nullptr)
            return std::vector<void*>();
        // The list holds bare addresses: it owns nothing and carries no types. An element stays
        // usable only as long as the object it points to.
        return std::vector<void*>{O_S->BazaKalendarzy(), O_S->SystemProdukcyjny(), O_S->ProgramProdukcji(),
                                  O_S->TablicaZdarzen(), O_S->BazaKryteriow()};
    };
    return z;
}

TZakresPlikowJ TZakresPlikowJ::Program()
{
    TZakresPlikowJ z;
    // The tables and the roots are taken over from the guard's scope, so the guard and the JSON
    // files work on the same classes, map and roots. A change made there reaches this scope
    // without an edit here.
    const TZakresStraznika straznik = TZakresStraznika::Program();
    z.Typy = straznik.Typy;
    z.Mapa = straznik.Mapa;
    z.PolaOS = straznik.PolaOS;
    z.Korzenie = straznik.Korzenie;
    // Like the roots, the object is looked up at the time of the call, and the result is null
    // while there is no model.
    z.OS = []() -> void* { return O_S; };
    // The cast back from void* is valid only for a pointer to a live TO_S, such as the one OS
    // returns. Null isn't checked here, so the caller has to rule it out first.
    z.OdswiezCzas = [](void* os) {
        TO_S& o = *static_cast<TO_S*>(os);
        // Both setters receive the value their getter has just returned. The calls are there for
        // what the setters do besides taking a new value, so they aren't redundant assignments to
        // be removed.
        o.SetCzasZero(o.CzasZero());
        o.SetJednostkaCzasu(o.JednostkaCzasu());
    };
    // The factory function is stored here, not called.
    z.Fabryka = FabrykaOdczytuProgramu;
    return z;
}
