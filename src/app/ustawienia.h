// The settings records held by the central object, and the time unit. Field
// names are keys of the package settings file, so they are spelled exactly
// and listed in declaration order by each record's descriptor table.
#pragma once
#include <QString>
#include <cstdint>

#include "platform/currency.h"
#include "platform/fielddescriptor.h"
#include "platform/opisklas.h"

// The time unit: Krotnosc base units of kind Podstawowa (0 millisecond,
// 1 second, 2 minute, 3 hour, 4 day, 5 week, 6 month, 7 year).
struct J_C {
    // Doubles as the index into NazwyJednostekCzasu(), so only 0 to 7 has a display name.
    int32_t Podstawowa = 0;
    // Podstawowa 2 with Krotnosc 15 means a unit of fifteen minutes. The default 0 describes a
    // unit of no length, so a real multiple has to be set before the unit is used for measuring.
    int32_t Krotnosc = 0;

    // Static because the table describes the type and not one object: it holds member pointers,
    // which are applied to whichever record is at hand.
    static const TFieldTable<J_C>& Pola();
};

// Display names of the base units, in code order.
const QStringList& NazwyJednostekCzasu();

// Gantt chart.
struct Ustawienia_INI_wykresy {
    // The switches of this record start off, except KoloryPol, KoloryOperacjiWgZlecen and
    // DrawTimeLine.
    bool Gantt_ShowTitle = false;
    bool ShowBreaks = false;
    bool WykresGantta_PokazZleceniaTylkoZeStatusemP = false;
    bool WykresGantta_ZleceniaBjakPrzerwy = false;
    bool KoloryPol = true;
    bool KoloryOperacjiWgZlecen = true;
    bool KoloryOperacjiPracWgGrupKompetencji = false;
    bool KoloryTPZ = false;
    bool Gantt_PokazTylkoZajeteStanowiska = false;
    bool DrawTimeLine = true;
    bool FixView = false;
    bool DateTimeFormat = false;
    bool OdZera = false;
    bool OpisPrzerw = false;
    bool OpisTpz = false;
    bool WszystkieZasobyNa1Gancie = false;
    bool ZaznaczajObramowaniePol = false;
    bool ZaznaczajPolaczeniaPol = false;
    bool ZaznaczajPoleElipsa = false;
    int32_t WysokoscBara = 0;
    int32_t WysokoscBaraPrzerwy = 0;
    // Unsigned 16 bits, so the range is 0 to 65535 and an assigned -1 would become 65535.
    uint16_t Edit_SelectionPenWidth = 2;
    // Starts as a null QString, for which isEmpty() is true as well.
    QString Edit_strPrzerwa;
    // Held as text: with two dots it could not be read as a single number.
    QString Edit_OperationDescription = QStringLiteral("0.1.38");
    QString Edit_SetupTimePrefix = QStringLiteral("tpz");

    // Lists every field above; a field added here needs its entry in that table too.
    static const TFieldTable<Ustawienia_INI_wykresy>& Pola();
};

// Algorithms, variant choice, scheduling options, naming.
struct Ustawienia_INI {
    // The integers of this record start at 0, except NiezgodnoscPokryciaTerminowWGrupachZasobow,
    // which starts at 100.
    int32_t Results_ActivePageIndex = 0;
    int32_t SposobWyboruWariantuOperacji = 0;
    int32_t OpcjaPriorytetuZasobuKtoryByl = 0;
    int32_t OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 0;
    int32_t WyborWariantu_t = 0;
    int32_t WyborWariantu_tpz = 0;
    int32_t WyborWariantu_koszt = 0;
    int32_t RandomLiczbaIteracji = 0;
    int32_t NiezgodnoscPokryciaTerminowWGrupachZasobow = 100;
    int32_t OpcjaTpzBWD = 0;
    // Nine separate integers share this prefix and differ only in the ending, so check the full
    // name before using one: setting one leaves the other eight alone.
    int32_t iWybranejNazwyZleceniaP = 0;
    int32_t iWybranejNazwyPracownika = 0;
    int32_t iWybranejNazwyProcesuT = 0;
    int32_t iWybranejNazwyStanowiska = 0;
    int32_t iWybranejNazwyStanowiska_Operacje_TjTpzKoszt = 0;
    int32_t iWybranejNazwyStanowiska_WykresGantta = 0;
    int32_t iWybranejNazwyZleceniaDH = 0;
    int32_t iWybranejNazwyOperacji = 0;
    int32_t iWybranejNazwyProcesow_StrukturyProcesow = 0;
    // All 27 switches of this record start off, so a newly made record has no algorithm selected.
    bool ShedulingStrategyEnabled = false;
    bool UseSetupTimes = false;
    bool UseHRPlanning = false;
    bool UseCalendars = false;
    bool UseWydajnoscWgKalendarza = false;
    bool PrzydzialOsobnychZasobow = false;
    bool PokazOknoPrzeszukiwania = false;
    bool OkresPozytywnyZaKalendarzem = false;
    bool BezWyprzedzania = false;
    bool WyborWariantow_Normalizacja = false;
    // UtworzModelZGeneratora turns on this switch and Algorithm_Random after a model is built, and
    // does not itself assign the other Algorithm_ switches.
    bool Algorithm_List = false;
    bool Algorithm_List_OP = false;
    bool Algorithm_revList = false;
    bool Algorithm_minPR = false;
    bool Algorithm_maxPR = false;
    bool Algorithm_EDD = false;
    bool Algorithm_LDD = false;
    bool Algorithm_ERD = false;
    bool Algorithm_LRD = false;
    bool Algorithm_LPT = false;
    bool Algorithm_SPT = false;
    bool Algorithm_Gupta = false;
    bool Algorithm_Palmer = false;
    bool Algorithm_Random = false;
    bool Random_Operacje = false;
    bool Algorithm_Mrowkowy = false;
    bool RandomUsunIdentyczneRozwiazania = false;
    // The one text of the record, empty until it is set.
    QString MetodaSortowaniaProcesowPoprzednikow;

    static const TFieldTable<Ustawienia_INI>& Pola();
};

// Buffer-lane algorithm.
struct Ustawienia_INI_YV {
    bool UstalonyCyklRozpOperacji = false;
    bool Algorithm_YV = false;
    bool InterfejsYV = false;
    // Starts at 0 while Algorithm_YV starts off.
    int32_t YVCykl = 0;

    static const TFieldTable<Ustawienia_INI_YV>& Pola();
};

// Ant colony; the central object applies its defaults at creation.
struct Ustawienia_INI_Mrowki {
    int32_t LCykli = 0;
    int32_t LMrowek = 0;
    int32_t LNajMrDoFer = 0;
    // From here on the fields are binary floating point, so a value such as 0.1 is held only
    // approximately and should not be compared for exact equality.
    double Alfa = 0.0;
    double Beta = 0.0;
    double DeltaFer = 0.0;
    double RemainingFer = 0.0;
    double Feromon0 = 0.0;

    static const TFieldTable<Ustawienia_INI_Mrowki>& Pola();
};

// Random-model generator; the central object applies its presets at creation.
struct Ustawienia_Generator {
    // Each Min and Max is an independent field, so code that sets one has to keep the pair in
    // order.
    int32_t Tmin = 0;
    int32_t Tmax = 0;
    int32_t TpzMin = 0;
    int32_t TpzMax = 0;
    int32_t KosztOpMin = 0;
    int32_t KosztOpMax = 0;
    int32_t ProcentZasAlternatywnych = 0;
    int32_t MnoznikT = 0;
    int32_t ParallelOpMin = 0;
    int32_t ParallelOpMax = 0;
    int32_t DueDatePercent = 0;
    int32_t ReschedulingOffset = 0;
    bool OperacjePodzielne = false;
    bool OperacjePrzerywalne = false;
    bool BrakNawrotow = false;
    bool JednakoweCzasyNaStanowiskachRownoleglych = false;
    bool KosztyOdwrProporcjonalneDoTj = false;

    static const TFieldTable<Ustawienia_Generator>& Pola();
};

// Indicators evaluated for schedules, and their weights.
struct Ustawienia_PlikZDanymi {
    // These 21 switches start on, so a new record selects every indicator except the four YV ones.
    bool wybCmax = true;
    bool wybCsr = true;
    bool wybFmax = true;
    bool wybFsr = true;
    bool wybFsum = true;
    bool wybLmax = true;
    bool wybLsr = true;
    bool wybTmax = true;
    bool wybTsr = true;
    bool wybTsum = true;
    bool wybEmax = true;
    bool wybEsr = true;
    bool wybU = true;
    bool wybTSTD = true;
    bool wybMovOp = true;
    bool wybCrOp = true;
    bool wybmIddle = true;
    bool wybKsum = true;
    bool wybKLat = true;
    bool wybKTar = true;
    bool wybKEar = true;
    // The four YV indicators start off, as Algorithm_YV does in its own record.
    bool wybYVLPC = false;
    bool wybYVSumPC = false;
    bool wybYVSrPC = false;
    bool wybYVOC = false;
    // The weights have no initialiser here, so their starting value is whatever Currency itself
    // provides. They follow the order of the switches: the first weight belongs to wybCmax, the
    // last to wybYVOC.
    Currency wagaCmax;
    Currency wagaCsr;
    Currency wagaFmax;
    Currency wagaFsr;
    Currency wagaFsum;
    Currency wagaLmax;
    Currency wagaLsr;
    Currency wagaTmax;
    Currency wagaTsr;
    Currency wagaTsum;
    Currency wagaEmax;
    Currency wagaEsr;
    Currency wagaU;
    Currency wagaTSTD;
    Currency wagaMovOp;
    Currency wagaCrOp;
    Currency wagamIddle;
    Currency wagaKsum;
    Currency wagaKLat;
    Currency wagaKTar;
    Currency wagaKEar;
    Currency wagaYVLPC;
    Currency wagaYVSumPC;
    Currency wagaYVSrPC;
    Currency wagaYVOC;

    // The order of the fields matters to this table, so a new indicator goes to the same place
    // among the switches and among the weights.
    static const TFieldTable<Ustawienia_PlikZDanymi>& Pola();
};

// The settings records as values of the settings file.
template <>
const TOpisTypu& OpisTypu<J_C>();
// A specialisation must be declared before its first use in a source file, otherwise the compiler
// may instantiate the general template instead. Code that describes these records therefore has to
// include this header.
template <>
const TOpisTypu& OpisTypu<Ustawienia_INI_wykresy>();
template <>
const TOpisTypu& OpisTypu<Ustawienia_INI>();
template <>
const TOpisTypu& OpisTypu<Ustawienia_INI_YV>();
template <>
const TOpisTypu& OpisTypu<Ustawienia_INI_Mrowki>();
template <>
const TOpisTypu& OpisTypu<Ustawienia_Generator>();
// A new settings record needs the same set: a struct with Pola(), its table, a declaration here
// and a definition in the source file.
template <>
const TOpisTypu& OpisTypu<Ustawienia_PlikZDanymi>();
