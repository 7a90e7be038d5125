/*
 * Lists the fields of the settings records and wraps each list in a type description. ZORV_POLE
 * makes one descriptor from a member's name, its record's name and a pointer to the member, so the
 * key follows the spelling in the struct. Each Pola() holds the table of its record, and the
 * OpisTypu specialisation for that record passes the table on to OpisRekorduZTabeli. Tables and
 * descriptions are function-local statics, built once at the first call and shared by reference
 * afterwards.
 */
#include "app/ustawienia.h"

#include <QStringList>

// One descriptor per field, in declaration order.
#define ZORV_POLE(Record, field) Field<Record>(#field, #Record, &Record::field)

// ZORV_POLE(J_C, Krotnosc) expands to Field<J_C>("Krotnosc", "J_C", &J_C::Krotnosc); the entries
// of the other tables follow the same pattern. Renaming a member therefore changes its key as
// well, and settings stored under the old key no longer match it by name.
const TFieldTable<J_C>& J_C::Pola()
{
    // Built at the first call and not at program start, so a static object in another source file
    // can ask for the table during its own initialisation and still get a complete one. The
    // language makes this first build happen once even when several threads arrive together.
    static const TFieldTable<J_C> pola = {
        ZORV_POLE(J_C, Podstawowa),
        ZORV_POLE(J_C, Krotnosc),
    };
    // The reference stays valid until static objects are destroyed at program end, so callers need
    // no copy. It is const, because every user of the record shares this one table.
    return pola;
}

// Has 25 entries for 25 members: 19 switches, two bar heights, the pen width and three texts. A
// member added to the struct without an entry here still compiles, but the table does not know it,
// so both places have to be changed together.
const TFieldTable<Ustawienia_INI_wykresy>& Ustawienia_INI_wykresy::Pola()
{
    // The entries mix bool, int32_t, uint16_t and QString members, so Field has to accept a
    // pointer to each of these types. A member of a new type compiles here only if Field accepts
    // that type too.
    static const TFieldTable<Ustawienia_INI_wykresy> pola = {
        ZORV_POLE(Ustawienia_INI_wykresy, Gantt_ShowTitle),
        ZORV_POLE(Ustawienia_INI_wykresy, ShowBreaks),
        ZORV_POLE(Ustawienia_INI_wykresy, WykresGantta_PokazZleceniaTylkoZeStatusemP),
        ZORV_POLE(Ustawienia_INI_wykresy, WykresGantta_ZleceniaBjakPrzerwy),
        ZORV_POLE(Ustawienia_INI_wykresy, KoloryPol),
        ZORV_POLE(Ustawienia_INI_wykresy, KoloryOperacjiWgZlecen),
        ZORV_POLE(Ustawienia_INI_wykresy, KoloryOperacjiPracWgGrupKompetencji),
        ZORV_POLE(Ustawienia_INI_wykresy, KoloryTPZ),
        ZORV_POLE(Ustawienia_INI_wykresy, Gantt_PokazTylkoZajeteStanowiska),
        ZORV_POLE(Ustawienia_INI_wykresy, DrawTimeLine),
        ZORV_POLE(Ustawienia_INI_wykresy, FixView),
        ZORV_POLE(Ustawienia_INI_wykresy, DateTimeFormat),
        ZORV_POLE(Ustawienia_INI_wykresy, OdZera),
        ZORV_POLE(Ustawienia_INI_wykresy, OpisPrzerw),
        ZORV_POLE(Ustawienia_INI_wykresy, OpisTpz),
        ZORV_POLE(Ustawienia_INI_wykresy, WszystkieZasobyNa1Gancie),
        ZORV_POLE(Ustawienia_INI_wykresy, ZaznaczajObramowaniePol),
        ZORV_POLE(Ustawienia_INI_wykresy, ZaznaczajPolaczeniaPol),
        ZORV_POLE(Ustawienia_INI_wykresy, ZaznaczajPoleElipsa),
        ZORV_POLE(Ustawienia_INI_wykresy, WysokoscBara),
        ZORV_POLE(Ustawienia_INI_wykresy, WysokoscBaraPrzerwy),
        ZORV_POLE(Ustawienia_INI_wykresy, Edit_SelectionPenWidth),
        ZORV_POLE(Ustawienia_INI_wykresy, Edit_strPrzerwa),
        ZORV_POLE(Ustawienia_INI_wykresy, Edit_OperationDescription),
        ZORV_POLE(Ustawienia_INI_wykresy, Edit_SetupTimePrefix),
    };
    return pola;
}

// Matches the struct one to one with 47 entries: 19 integers, 27 switches and one text. The
// compiler checks that each named member exists, but not that the list is complete, free of
// duplicates or in declaration order; that has to be compared by hand after an edit.
const TFieldTable<Ustawienia_INI>& Ustawienia_INI::Pola()
{
    // Each key is the member's exact spelling, ShedulingStrategyEnabled included, so tidying a
    // name in the struct is also a change to the keys.
    static const TFieldTable<Ustawienia_INI> pola = {
        ZORV_POLE(Ustawienia_INI, Results_ActivePageIndex),
        ZORV_POLE(Ustawienia_INI, SposobWyboruWariantuOperacji),
        ZORV_POLE(Ustawienia_INI, OpcjaPriorytetuZasobuKtoryByl),
        ZORV_POLE(Ustawienia_INI, OpcjaPriorytetuZasobuPowiazanegoKtoryByl),
        ZORV_POLE(Ustawienia_INI, WyborWariantu_t),
        ZORV_POLE(Ustawienia_INI, WyborWariantu_tpz),
        ZORV_POLE(Ustawienia_INI, WyborWariantu_koszt),
        ZORV_POLE(Ustawienia_INI, RandomLiczbaIteracji),
        ZORV_POLE(Ustawienia_INI, NiezgodnoscPokryciaTerminowWGrupachZasobow),
        ZORV_POLE(Ustawienia_INI, OpcjaTpzBWD),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyZleceniaP),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyPracownika),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyProcesuT),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyStanowiska),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyStanowiska_Operacje_TjTpzKoszt),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyStanowiska_WykresGantta),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyZleceniaDH),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyOperacji),
        ZORV_POLE(Ustawienia_INI, iWybranejNazwyProcesow_StrukturyProcesow),
        ZORV_POLE(Ustawienia_INI, ShedulingStrategyEnabled),
        ZORV_POLE(Ustawienia_INI, UseSetupTimes),
        ZORV_POLE(Ustawienia_INI, UseHRPlanning),
        ZORV_POLE(Ustawienia_INI, UseCalendars),
        ZORV_POLE(Ustawienia_INI, UseWydajnoscWgKalendarza),
        ZORV_POLE(Ustawienia_INI, PrzydzialOsobnychZasobow),
        ZORV_POLE(Ustawienia_INI, PokazOknoPrzeszukiwania),
        ZORV_POLE(Ustawienia_INI, OkresPozytywnyZaKalendarzem),
        ZORV_POLE(Ustawienia_INI, BezWyprzedzania),
        ZORV_POLE(Ustawienia_INI, WyborWariantow_Normalizacja),
        ZORV_POLE(Ustawienia_INI, Algorithm_List),
        ZORV_POLE(Ustawienia_INI, Algorithm_List_OP),
        ZORV_POLE(Ustawienia_INI, Algorithm_revList),
        ZORV_POLE(Ustawienia_INI, Algorithm_minPR),
        ZORV_POLE(Ustawienia_INI, Algorithm_maxPR),
        ZORV_POLE(Ustawienia_INI, Algorithm_EDD),
        ZORV_POLE(Ustawienia_INI, Algorithm_LDD),
        ZORV_POLE(Ustawienia_INI, Algorithm_ERD),
        ZORV_POLE(Ustawienia_INI, Algorithm_LRD),
        ZORV_POLE(Ustawienia_INI, Algorithm_LPT),
        ZORV_POLE(Ustawienia_INI, Algorithm_SPT),
        ZORV_POLE(Ustawienia_INI, Algorithm_Gupta),
        ZORV_POLE(Ustawienia_INI, Algorithm_Palmer),
        ZORV_POLE(Ustawienia_INI, Algorithm_Random),
        ZORV_POLE(Ustawienia_INI, Random_Operacje),
        ZORV_POLE(Ustawienia_INI, Algorithm_Mrowkowy),
        ZORV_POLE(Ustawienia_INI, RandomUsunIdentyczneRozwiazania),
        ZORV_POLE(Ustawienia_INI, MetodaSortowaniaProcesowPoprzednikow),
    };
    return pola;
}

// The three switches come first and YVCykl, the one integer, last, as in the struct.
const TFieldTable<Ustawienia_INI_YV>& Ustawienia_INI_YV::Pola()
{
    static const TFieldTable<Ustawienia_INI_YV> pola = {
        ZORV_POLE(Ustawienia_INI_YV, UstalonyCyklRozpOperacji),
        ZORV_POLE(Ustawienia_INI_YV, Algorithm_YV),
        ZORV_POLE(Ustawienia_INI_YV, InterfejsYV),
        ZORV_POLE(Ustawienia_INI_YV, YVCykl),
    };
    return pola;
}

// The first three entries are int32_t and the other five double. The type is not written here: it
// comes with the member pointer, so changing a member's type in the struct changes its descriptor
// without an edit to this table.
const TFieldTable<Ustawienia_INI_Mrowki>& Ustawienia_INI_Mrowki::Pola()
{
    static const TFieldTable<Ustawienia_INI_Mrowki> pola = {
        ZORV_POLE(Ustawienia_INI_Mrowki, LCykli),
        ZORV_POLE(Ustawienia_INI_Mrowki, LMrowek),
        ZORV_POLE(Ustawienia_INI_Mrowki, LNajMrDoFer),
        ZORV_POLE(Ustawienia_INI_Mrowki, Alfa),
        ZORV_POLE(Ustawienia_INI_Mrowki, Beta),
        ZORV_POLE(Ustawienia_INI_Mrowki, DeltaFer),
        ZORV_POLE(Ustawienia_INI_Mrowki, RemainingFer),
        ZORV_POLE(Ustawienia_INI_Mrowki, Feromon0),
    };
    return pola;
}

// Twelve integers followed by five switches. A lower and an upper bound, such as Tmin and Tmax,
// are two separate entries, so the table itself carries no relation between them.
const TFieldTable<Ustawienia_Generator>& Ustawienia_Generator::Pola()
{
    static const TFieldTable<Ustawienia_Generator> pola = {
        ZORV_POLE(Ustawienia_Generator, Tmin),
        ZORV_POLE(Ustawienia_Generator, Tmax),
        ZORV_POLE(Ustawienia_Generator, TpzMin),
        ZORV_POLE(Ustawienia_Generator, TpzMax),
        ZORV_POLE(Ustawienia_Generator, KosztOpMin),
        ZORV_POLE(Ustawienia_Generator, KosztOpMax),
        ZORV_POLE(Ustawienia_Generator, ProcentZasAlternatywnych),
        ZORV_POLE(Ustawienia_Generator, MnoznikT),
        ZORV_POLE(Ustawienia_Generator, ParallelOpMin),
        ZORV_POLE(Ustawienia_Generator, ParallelOpMax),
        ZORV_POLE(Ustawienia_Generator, DueDatePercent),
        ZORV_POLE(Ustawienia_Generator, ReschedulingOffset),
        ZORV_POLE(Ustawienia_Generator, OperacjePodzielne),
        ZORV_POLE(Ustawienia_Generator, OperacjePrzerywalne),
        ZORV_POLE(Ustawienia_Generator, BrakNawrotow),
        ZORV_POLE(Ustawienia_Generator, JednakoweCzasyNaStanowiskachRownoleglych),
        ZORV_POLE(Ustawienia_Generator, KosztyOdwrProporcjonalneDoTj),
    };
    return pola;
}

// The table has two halves of 25 entries in the same indicator order, the wyb switches and then
// the waga weights. Counting from 0, the weight of entry n is entry n + 25: wybCmax is 0 and
// wagaCmax 25, wybYVOC is 24 and wagaYVOC 49. A new indicator needs an entry at the same place in
// both halves, or this pairing shifts.
const TFieldTable<Ustawienia_PlikZDanymi>& Ustawienia_PlikZDanymi::Pola()
{
    static const TFieldTable<Ustawienia_PlikZDanymi> pola = {
        ZORV_POLE(Ustawienia_PlikZDanymi, wybCmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybCsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybFmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybFsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybFsum),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybLmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybLsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybTmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybTsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybTsum),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybEmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybEsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybU),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybTSTD),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybMovOp),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybCrOp),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybmIddle),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybKsum),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybKLat),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybKTar),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybKEar),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybYVLPC),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybYVSumPC),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybYVSrPC),
        ZORV_POLE(Ustawienia_PlikZDanymi, wybYVOC),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaCmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaCsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaFmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaFsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaFsum),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaLmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaLsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaTmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaTsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaTsum),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaEmax),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaEsr),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaU),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaTSTD),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaMovOp),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaCrOp),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagamIddle),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaKsum),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaKLat),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaKTar),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaKEar),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaYVLPC),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaYVSumPC),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaYVSrPC),
        ZORV_POLE(Ustawienia_PlikZDanymi, wagaYVOC),
    };
    return pola;
}

// The position in the list is the code stored in J_C::Podstawowa, so code 2 gives "min (minuta)"
// and code 7 "y (rok)". There are eight names; a caller has to keep its index within 0 to 7.
const QStringList& NazwyJednostekCzasu()
{
    // Reordering or inserting a name would relabel units already stored by their number; a new
    // unit belongs at the end.
    static const QStringList nazwy = {
        QStringLiteral("ms (milisekunda)"), QStringLiteral("s (sekunda)"), QStringLiteral("min (minuta)"),
        QStringLiteral("h (godzina)"),      QStringLiteral("d (dzień)"),   QStringLiteral("tydzień"),
        QStringLiteral("mc (miesiąc)"),     QStringLiteral("y (rok)"),
    };
    return nazwy;
}

// A full specialisation is an ordinary function and not implicitly inline, so its body stands here
// once. In the header it would be defined again in each source file that includes it, and linking
// would fail.
template <>
const TOpisTypu& OpisTypu<J_C>()
{
    // Pola() is called while opis is being initialised, so the table is finished first and, since
    // statics are destroyed in reverse order, also outlives the description.
    static const TOpisTypu opis = OpisRekorduZTabeli("J_C", J_C::Pola());
    return opis;
}

template <>
const TOpisTypu& OpisTypu<Ustawienia_INI_wykresy>()
{
    // The record name is typed by hand here, while the names inside the table come from the
    // macro's argument. Renaming the struct means changing this text too, and the compiler does
    // not notice when it is forgotten.
    static const TOpisTypu opis = OpisRekorduZTabeli("Ustawienia_INI_wykresy", Ustawienia_INI_wykresy::Pola());
    return opis;
}

template <>
const TOpisTypu& OpisTypu<Ustawienia_INI>()
{
    // The template argument, the text and the table must all mean the same record; take care of
    // all three when copying this block for a new one.
    static const TOpisTypu opis = OpisRekorduZTabeli("Ustawienia_INI", Ustawienia_INI::Pola());
    return opis;
}

template <>
const TOpisTypu& OpisTypu<Ustawienia_INI_YV>()
{
    static const TOpisTypu opis = OpisRekorduZTabeli("Ustawienia_INI_YV", Ustawienia_INI_YV::Pola());
    return opis;
}

template <>
const TOpisTypu& OpisTypu<Ustawienia_INI_Mrowki>()
{
    static const TOpisTypu opis = OpisRekorduZTabeli("Ustawienia_INI_Mrowki", Ustawienia_INI_Mrowki::Pola());
    return opis;
}

template <>
const TOpisTypu& OpisTypu<Ustawienia_Generator>()
{
    static const TOpisTypu opis = OpisRekorduZTabeli("Ustawienia_Generator", Ustawienia_Generator::Pola());
    return opis;
}

template <>
const TOpisTypu& OpisTypu<Ustawienia_PlikZDanymi>()
{
    // The first call builds two statics in turn, the 50-entry table and then its description;
    // later calls only return the reference.
    static const TOpisTypu opis = OpisRekorduZTabeli("Ustawienia_PlikZDanymi", Ustawienia_PlikZDanymi::Pola());
    return opis;
}
