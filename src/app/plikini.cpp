/*
 * Moves the program's settings between the ini file and the central object TO_S. Most keys are
 * rows of static tables, each with its section, kind, default and a pair of accessors, and two
 * short loops read or save them all; the main section and the operation labels are handled by
 * hand. The start read takes a few keys, the full read takes the main section, the tables and the
 * labels. The start read should come first, because it alone loads the test mode, which the full
 * read writes back to the file. A save is one batch that either commits or throws.
 */
#include "app/plikini.h"

#include <QDir>
#include <variant>
#include <vector>

#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "platform/programpaths.h"
#include "platform/tinifile.h"

namespace {

const QString kMain = QStringLiteral("Main");
constexpr int kZakladkaMax = 40;

enum class TRodzajKlucza { Integer, Boolean, Real, Text };

// One key of the tabled sections: where its value lives in the central
// object, its default, and whether the full read and the save use it.
struct TKluczINI {
    QString Sekcja;
    QString Klucz;
    TRodzajKlucza Rodzaj;
    // The accessors hide the field's real type behind TFieldValue, which lets rows for fields of
    // different types and records share one vector.
    std::function<TFieldValue(const TO_S&)> Pobierz;
    std::function<void(TO_S&, const TFieldValue&)> Ustaw;
    TFieldValue Domyslna;
    bool Czytany;
    bool Zapisywany;
};

// Bit flags, split into the two bools of TKluczINI by the row builders: CzytanyIZapisywany is 3,
// and 3 & Zapisywany gives 2, so the key is saved; Czytany is 1, and 1 & Zapisywany gives 0, so it
// is not.
enum TKiedy { Czytany = 1, Zapisywany = 2, CzytanyIZapisywany = 3 };

// The bool test must stay first, because std::is_integral_v<bool> is true and a flag would
// otherwise be treated as an Integer. A type that is neither bool, integral nor floating falls
// through to Text.
template <class M>
constexpr TRodzajKlucza RodzajPola()
{
    if constexpr (std::is_same_v<M, bool>) return TRodzajKlucza::Boolean;
    else if constexpr (std::is_integral_v<M>) return TRodzajKlucza::Integer;
    else if constexpr (std::is_floating_point_v<M>) return TRodzajKlucza::Real;
    else return TRodzajKlucza::Text;
}

// A key stored in a field of one of the settings records.
template <class R, class M>
TKluczINI Pole(const char* sekcja, const char* klucz, R TO_S::*rekord, M R::*pole, TFieldValue domyslna,
               TKiedy kiedy)
{
    // The member pointers are captured by value and no TO_S is held, so a single table serves any
    // object handed to it. The expression os.*rekord.*pole works from the left: first the settings
    // record within os, then the field within that record.
    return {QString::fromLatin1(sekcja), QString::fromLatin1(klucz), RodzajPola<M>(),
            [rekord, pole](const TO_S& os) { return opistypow_detail::ToValue<M>(os.*rekord.*pole); },
            [rekord, pole](TO_S& os, const TFieldValue& v) {
                opistypow_detail::FromValue<M>(os.*rekord.*pole, v);
            },
            std::move(domyslna), (kiedy & Czytany) != 0, (kiedy & Zapisywany) != 0};
}

// A key stored in a field of the central object itself.
template <class M>
TKluczINI Wlasne(const char* sekcja, const char* klucz, M TO_S::*pole, TFieldValue domyslna, TKiedy kiedy)
{
    // Fits only fields declared in TO_S itself: a pointer to a member inherited from a base has
    // the base's type, and template deduction would not accept it here.
    return {QString::fromLatin1(sekcja), QString::fromLatin1(klucz), RodzajPola<M>(),
            [pole](const TO_S& os) { return opistypow_detail::ToValue<M>(os.*pole); },
            [pole](TO_S& os, const TFieldValue& v) { opistypow_detail::FromValue<M>(os.*pole, v); },
            std::move(domyslna), (kiedy & Czytany) != 0, (kiedy & Zapisywany) != 0};
}

// This value is reached through ForceBackward and SetForceBackward, so there is no member pointer
// to give to Pole and the row is built by hand. The closing values are the default false, then
// read and saved. The std::get<bool> in the setter depends on the kind being Boolean.
TKluczINI DrugiePrzejscieBackward()
{
    return {QStringLiteral("Scheduling Options"), QStringLiteral("2_przejscie_backward"), TRodzajKlucza::Boolean,
            [](const TO_S& os) { return TFieldValue(os.ForceBackward()); },
            [](TO_S& os, const TFieldValue& v) { os.SetForceBackward(std::get<bool>(v)); },
            false, true, true};
}

const std::vector<TKluczINI>& KluczeGeneratora()
{
    using G = Ustawienia_Generator;
    // Built once, on the first call; later calls return the same vector. The rows marked
    // Zapisywany alone are skipped by the full read, so their defaults are not used. The key is
    // what counts in the file, and it may differ from the field: NumberOfOperations holds
    // NumberOfOperationsMax.
    static const std::vector<TKluczINI> klucze = {
        Wlasne("Generator", "NumberOfResources", &TO_S::NumberOfResources, int64_t{0}, Zapisywany),
        Wlasne("Generator", "NumberOfProcesses", &TO_S::NumberOfProcesses, int64_t{0}, Zapisywany),
        Wlasne("Generator", "NumberOfOrders", &TO_S::NumberOfOrders, int64_t{0}, Zapisywany),
        Wlasne("Generator", "NumberOfOperationsMin", &TO_S::NumberOfOperationsMin, int64_t{0}, Zapisywany),
        Wlasne("Generator", "NumberOfOperations", &TO_S::NumberOfOperationsMax, int64_t{0}, Zapisywany),
        Wlasne("Generator", "NumberOfWorkersGroups", &TO_S::NumberOfGrupPracownikow, int64_t{0}, Zapisywany),
        Wlasne("Generator", "NumberOfWorkers", &TO_S::NumberOfPracownikow, int64_t{0}, Zapisywany),
        Pole("Generator", "ParallelMin", &TO_S::UstGenDanych, &G::ParallelOpMin, int64_t{100}, CzytanyIZapisywany),
        Pole("Generator", "ParallelMax", &TO_S::UstGenDanych, &G::ParallelOpMax, int64_t{100}, CzytanyIZapisywany),
        Pole("Generator", "BrakNawrotow", &TO_S::UstGenDanych, &G::BrakNawrotow, true, CzytanyIZapisywany),
        Pole("Generator", "JednakoweCzasyNaRownoleglych", &TO_S::UstGenDanych,
             &G::JednakoweCzasyNaStanowiskachRownoleglych, true, CzytanyIZapisywany),
    };
    return klucze;
}

// The key strings are part of the file format, spaces included. Renaming one makes the next read
// miss the stored value and fall back to the default. A section is not tied to one record either:
// Algorithm_YV lives in UstawieniaINI_YV, while the other rows use UstawieniaINI.
const std::vector<TKluczINI>& KluczeAlgorytmow()
{
    using U = Ustawienia_INI;
    constexpr auto u = &TO_S::UstawieniaINI;
    constexpr TKiedy rw = CzytanyIZapisywany;
    static const std::vector<TKluczINI> klucze = {
        Pole("Algorithms", "Algorithm_List", u, &U::Algorithm_List, true, rw),
        Pole("Algorithms", "Algorithm_ListOP", u, &U::Algorithm_List_OP, true, rw),
        Pole("Algorithms", "Algorithm_revList", u, &U::Algorithm_revList, true, rw),
        Pole("Algorithms", "Algorithm_minPR", u, &U::Algorithm_minPR, true, rw),
        Pole("Algorithms", "Algorithm_maxPR", u, &U::Algorithm_maxPR, true, rw),
        Pole("Algorithms", "Algorithm_EDD", u, &U::Algorithm_EDD, true, rw),
        Pole("Algorithms", "Algorithm_LDD", u, &U::Algorithm_LDD, true, rw),
        Pole("Algorithms", "Algorithm_ERD", u, &U::Algorithm_ERD, true, rw),
        Pole("Algorithms", "Algorithm_LRD", u, &U::Algorithm_LRD, true, rw),
        Pole("Algorithms", "Algorithm_LPT", u, &U::Algorithm_LPT, true, rw),
        Pole("Algorithms", "Algorithm_SPT", u, &U::Algorithm_SPT, true, rw),
        Pole("Algorithms", "Algorithm_Gupta", u, &U::Algorithm_Gupta, true, rw),
        Pole("Algorithms", "Algorithm_Palmer", u, &U::Algorithm_Palmer, true, rw),
        Pole("Algorithms", "Algorithm_Random", u, &U::Algorithm_Random, true, rw),
        Pole("Algorithms", "Algorithm_Random_UsunIdentyczneRozwiazania", u, &U::RandomUsunIdentyczneRozwiazania,
             true, rw),
        Pole("Algorithms", "Algorithm_Random Liczba iteracji", u, &U::RandomLiczbaIteracji, int64_t{0}, rw),
        Pole("Algorithms", "Random_Operacje", u, &U::Random_Operacje, false, rw),
        Pole("Algorithms", "Algorithm_MR", u, &U::Algorithm_Mrowkowy, false, rw),
        Pole("Algorithms", "Algorithm_YV", &TO_S::UstawieniaINI_YV, &Ustawienia_INI_YV::Algorithm_YV, false, rw),
        Pole("Algorithms", "SposobWyboruWariantuOperacji", u, &U::SposobWyboruWariantuOperacji, int64_t{0}, rw),
        Pole("Algorithms", "OpcjaPriorytetuZasobuKtoryByl", u, &U::OpcjaPriorytetuZasobuKtoryByl, int64_t{0}, rw),
        Pole("Algorithms", "OpcjaPriorytetuZasobuPowiazanegoKtoryByl", u,
             &U::OpcjaPriorytetuZasobuPowiazanegoKtoryByl, int64_t{0}, rw),
        Pole("Algorithms", "WyborWariantu_t", u, &U::WyborWariantu_t, int64_t{1}, rw),
        Pole("Algorithms", "WyborWariantu_tpz", u, &U::WyborWariantu_tpz, int64_t{0}, rw),
        Pole("Algorithms", "WyborWariantu_koszt", u, &U::WyborWariantu_koszt, int64_t{1}, rw),
        Pole("Algorithms", "WyborWariantow_Normalizacja", u, &U::WyborWariantow_Normalizacja, true, rw),
    };
    return klucze;
}

// The table is a group for walking, not one section: its last row belongs to "Opcje". Each row
// names its own section, so rows can be moved between tables without changing where they are
// stored. The spelling "Sheduling Strategy Enabled" must stay, as it is the key looked up in the
// file.
const std::vector<TKluczINI>& KluczeHarmonogramowania()
{
    using U = Ustawienia_INI;
    using Y = Ustawienia_INI_YV;
    constexpr auto u = &TO_S::UstawieniaINI;
    constexpr auto y = &TO_S::UstawieniaINI_YV;
    constexpr TKiedy rw = CzytanyIZapisywany;
    static const std::vector<TKluczINI> klucze = {
        DrugiePrzejscieBackward(),
        Pole("Scheduling Options", "UseSetupTimes", u, &U::UseSetupTimes, false, rw),
        Pole("Scheduling Options", "UseHRPlanning", u, &U::UseHRPlanning, true, rw),
        Pole("Scheduling Options", "UseCalendars", u, &U::UseCalendars, true, rw),
        Pole("Scheduling Options", "UseWydajnoscWgKalendarza", u, &U::UseWydajnoscWgKalendarza, true, rw),
        Pole("Scheduling Options", "PrzydzialOsobnychZasobow", u, &U::PrzydzialOsobnychZasobow, false, rw),
        Pole("Scheduling Options", "OkresPozytywnyZaKalendarzem", u, &U::OkresPozytywnyZaKalendarzem, true, rw),
        Pole("Scheduling Options", "NiezgodnoscPokryciaTerminowWGrupachZasobow", u,
             &U::NiezgodnoscPokryciaTerminowWGrupachZasobow, int64_t{100}, rw),
        Pole("Scheduling Options", "OpcjaTpzBWD", u, &U::OpcjaTpzBWD, int64_t{0}, rw),
        Pole("Scheduling Options", "MetodaSortowaniaProcesowPoprzednikow", u,
             &U::MetodaSortowaniaProcesowPoprzednikow, QStringLiteral("LuzCPM"), rw),
        Pole("Scheduling Options", "Operation Description", &TO_S::UstawieniaINI_wykresy,
             &Ustawienia_INI_wykresy::Edit_OperationDescription, QStringLiteral("0.1.38"), rw),
        Pole("Scheduling Options", "UstalonyCyklRozpOperacji", y, &Y::UstalonyCyklRozpOperacji, false, rw),
        Pole("Scheduling Options", "YVCyklRozpOperacji", y, &Y::YVCykl, int64_t{0}, rw),
        Pole("Scheduling Options", "Interfejs_YV", y, &Y::InterfejsYV, false, rw),
        Pole("Scheduling Options", "Sheduling Strategy Enabled", u, &U::ShedulingStrategyEnabled, true, Czytany),
        Pole("Opcje", "Okno_Przeszukiwania", u, &U::PokazOknoPrzeszukiwania, true, rw),
    };
    return klucze;
}

// Rows marked Czytany alone can be set through the file but are not saved. A change made to such a
// field while the program runs is lost at the next full read, which brings back the file's value
// or the default.
const std::vector<TKluczINI>& KluczeWykresu()
{
    using W = Ustawienia_INI_wykresy;
    constexpr auto w = &TO_S::UstawieniaINI_wykresy;
    constexpr TKiedy rw = CzytanyIZapisywany;
    static const std::vector<TKluczINI> klucze = {
        Pole("Gantt Options", "Edit_strPrzerwa", w, &W::Edit_strPrzerwa, QStringLiteral("Przerwa"), rw),
        Pole("Gantt Options", "Show_title", w, &W::Gantt_ShowTitle, true, Czytany),
        Pole("Gantt Options", "PokazZleceniaTylkoZeStatusemP", w, &W::WykresGantta_PokazZleceniaTylkoZeStatusemP,
             false, Czytany),
        Pole("Gantt Options", "KoloryOperacjiWGZlecen", w, &W::KoloryOperacjiWgZlecen, true, rw),
        Pole("Gantt Options", "KoloryOperacjiPracWgGrupKompetencji", w, &W::KoloryOperacjiPracWgGrupKompetencji,
             false, rw),
        Pole("Gantt Options", "KoloryTpz", w, &W::KoloryTPZ, true, rw),
        Pole("Gantt Options", "ZleceniaBjakPrzerwy", w, &W::WykresGantta_ZleceniaBjakPrzerwy, false, Czytany),
        Pole("Gantt Options", "ZaznaczajObramowaniePol", w, &W::ZaznaczajObramowaniePol, true, Czytany),
        Pole("Gantt Options", "ZaznaczajPolaczeniaPol", w, &W::ZaznaczajPolaczeniaPol, true, Czytany),
        Pole("Gantt Options", "ZaznaczajPoleElipsa", w, &W::ZaznaczajPoleElipsa, true, Czytany),
        Pole("Gantt Options", "OpisPrzerw", w, &W::OpisPrzerw, true, rw),
        Pole("Gantt Options", "OpisTpz", w, &W::OpisTpz, true, rw),
        Pole("Gantt Options", "WykresOdZera", w, &W::OdZera, true, rw),
    };
    return klucze;
}

const std::vector<TKluczINI>& KluczeWyswietlaniaIMrowek()
{
    using U = Ustawienia_INI;
    using M = Ustawienia_INI_Mrowki;
    constexpr auto u = &TO_S::UstawieniaINI;
    constexpr auto m = &TO_S::UstawieniaINI_Mrowki;
    constexpr TKiedy rw = CzytanyIZapisywany;
    // Typed as int64_t to match the Integer kind. The rows take their own copies when the static
    // vector is first built, so this local may go out of scope.
    const TFieldValue zero = int64_t{0};
    static const std::vector<TKluczINI> klucze = {
        Pole("Wyswietlanie", "iWybranejNazwyZleceniaP", u, &U::iWybranejNazwyZleceniaP, zero, rw),
        Pole("Wyswietlanie", "iWybranejNazwyStanowiska", u, &U::iWybranejNazwyStanowiska, zero, rw),
        Pole("Wyswietlanie", "iWybranejNazwyPracownika", u, &U::iWybranejNazwyPracownika, zero, rw),
        Pole("Wyswietlanie", "iWybranejNazwyProcesuT", u, &U::iWybranejNazwyProcesuT, zero, rw),
        Pole("Wyswietlanie", "iWybranejNazwyZleceniaDH", u, &U::iWybranejNazwyZleceniaDH, zero, rw),
        Pole("Wyswietlanie", "iWybranejNazwyOperacji", u, &U::iWybranejNazwyOperacji, zero, rw),
        Pole("Wyswietlanie", "iWybranejNazwyStanowiska_Operacje_TjTpzKoszt", u,
             &U::iWybranejNazwyStanowiska_Operacje_TjTpzKoszt, zero, rw),
        Pole("Wyswietlanie", "iWybranejNazwyStanowiska_WykresGantta", u, &U::iWybranejNazwyStanowiska_WykresGantta,
             zero, rw),
        Pole("Wyswietlanie", "iWybranejNazwyProcesow_StrukturyProcesow", u,
             &U::iWybranejNazwyProcesow_StrukturyProcesow, zero, rw),
        Pole("Mrowki", "LiczbaCykli", m, &M::LCykli, int64_t{10}, rw),
        Pole("Mrowki", "LiczbaMrowek", m, &M::LMrowek, int64_t{15}, rw),
        Pole("Mrowki", "Alfa", m, &M::Alfa, 0.5L, rw),
        Pole("Mrowki", "Beta", m, &M::Beta, 0.5L, rw),
        Pole("Mrowki", "Feromon0", m, &M::Feromon0, 1.0L, rw),
        Pole("Mrowki", "DeltaFer", m, &M::DeltaFer, 1.0L, rw),
    };
    return klucze;
}

// The tabled sections in the order both the full read and the save walk them.
std::vector<const std::vector<TKluczINI>*> Sekcje()
{
    // The vectors are function statics, so the pointers stay valid after the return. A new table
    // has to be added here, or its keys are neither read nor saved.
    return {&KluczeGeneratora(), &KluczeAlgorytmow(), &KluczeHarmonogramowania(), &KluczeWykresu(),
            &KluczeWyswietlaniaIMrowek()};
}

TFieldValue CzytajKlucz(const TIniFile& ini, const TKluczINI& k)
{
    switch (k.Rodzaj) {
    case TRodzajKlucza::Integer:
        // The file side works with 32-bit integers, so the default is narrowed for the call and
        // the result widened again to the int64_t that the setter expects.
        return int64_t{ini.ReadInteger(k.Sekcja, k.Klucz, static_cast<int32_t>(std::get<int64_t>(k.Domyslna)))};
    case TRodzajKlucza::Boolean:
        return ini.ReadBool(k.Sekcja, k.Klucz, std::get<bool>(k.Domyslna));
    case TRodzajKlucza::Real:
        return static_cast<long double>(
            ini.ReadFloat(k.Sekcja, k.Klucz, static_cast<double>(std::get<long double>(k.Domyslna))));
    case TRodzajKlucza::Text:
        // Text leaves the switch, so that the function ends in a return on every path.
        break;
    }
    return ini.ReadString(k.Sekcja, k.Klucz, std::get<QString>(k.Domyslna));
}

void ZapiszKlucz(TIniFile& ini, const TKluczINI& k, const TFieldValue& v)
{
    switch (k.Rodzaj) {
    case TRodzajKlucza::Integer:
        // The stored number has 32 bits, so a field saved here must stay within -2147483648 to
        // 2147483647.
        ini.WriteInteger(k.Sekcja, k.Klucz, static_cast<int32_t>(std::get<int64_t>(v)));
        return;
    case TRodzajKlucza::Boolean:
        ini.WriteBool(k.Sekcja, k.Klucz, std::get<bool>(v));
        return;
    case TRodzajKlucza::Real:
        ini.WriteFloat(k.Sekcja, k.Klucz, static_cast<double>(std::get<long double>(v)));
        return;
    case TRodzajKlucza::Text:
        ini.WriteString(k.Sekcja, k.Klucz, std::get<QString>(v));
        return;
    }
}

void CzytajSekcjeTabelaryczne(TO_S& os, const TIniFile& ini)
{
    // A key absent from the file yields its default, so each full read overwrites every field
    // marked Czytany, including those changed since the last read.
    for (const std::vector<TKluczINI>* sekcja : Sekcje())
        for (const TKluczINI& k : *sekcja)
            if (k.Czytany)
                k.Ustaw(os, CzytajKlucz(ini, k));
}

void ZapiszSekcjeTabelaryczne(const TO_S& os, TIniFile& ini)
{
    // Values are written even when they equal the default, so later changes to a default in the
    // tables do not affect files that already hold the key.
    for (const std::vector<TKluczINI>* sekcja : Sekcje())
        for (const TKluczINI& k : *sekcja)
            if (k.Zapisywany)
                ZapiszKlucz(ini, k, k.Pobierz(os));
}

QString CzytajZakladke(const TIniFile& ini, const QString& domyslna)
{
    // The limit applies to the default as well as the stored text. A text of 45 characters loses
    // its last 5; one of 40 or fewer is kept whole.
    return ini.ReadString(kMain, QStringLiteral("Zakladka"), domyslna).left(kZakladkaMax);
}

void PrzyjmijJezykInterfejsu(TO_S& os)
{
    // A language already chosen for the interface wins over the one in os. While none is set,
    // os.Language is left alone.
    if (!CurrentInterfaceLanguage.isEmpty())
        os.Language = CurrentInterfaceLanguage;
}

void CzytajSekcjeGlowna(TO_S& os, const TIniFile& ini)
{
    os.SymbolPakietu = ini.ReadString(kMain, QStringLiteral("SymbolPakietu"), QStringLiteral("RPX"));
    os.Language = ini.ReadString(kMain, QStringLiteral("Default Language"), QStringLiteral("ENG"));
    // Has to follow the read of "Default Language", which would otherwise put the file's language
    // back over the current one.
    PrzyjmijJezykInterfejsu(os);
    os.Zakladka = CzytajZakladke(ini, QStringLiteral("def"));
    os.BC_Owner = ini.ReadString(kMain, QStringLiteral("BC_Owner"), QStringLiteral("Enterprise1"));
    os.UstawieniaINI.Results_ActivePageIndex =
        ini.ReadInteger(QStringLiteral("Results"), QStringLiteral("ActivePageIndex"), 0);
    // This value goes to the main window's state and not to os, so a read changes more than the
    // object passed in.
    StanOknaGlownego().PageControl_PN_ActivePageIndex =
        ini.ReadInteger(QStringLiteral("Navigation Panel"), QStringLiteral("ActivePageIndex"), 0);
    os.SetLogin(ini.ReadString(kMain, QStringLiteral("Owner"), QStringLiteral("zorv")));
}

void ZapiszUzytkownikaITest(const TO_S& os, TIniFile& ini)
{
    ini.WriteString(kMain, QStringLiteral("User"), os.Login());
    ini.WriteBool(kMain, QStringLiteral("Test"), os.TrybTestowy);
}

void ZapiszSekcjeGlowna(const TO_S& os, TIniFile& ini)
{
    ini.WriteString(kMain, QStringLiteral("SymbolPakietu"), os.SymbolPakietu);
    ini.WriteString(kMain, QStringLiteral("Default Language"), os.Language);
    ini.WriteString(kMain, QStringLiteral("Zakladka"), os.Zakladka);
    ini.WriteString(kMain, QStringLiteral("BC_Owner"), os.BC_Owner);
    ZapiszUzytkownikaITest(os, ini);
    ini.WriteInteger(QStringLiteral("Navigation Panel"), QStringLiteral("ActivePageIndex"),
                     StanOknaGlownego().PageControl_PN_ActivePageIndex);
}

} // namespace

// The text is kept twice: as a UTF-8 std::string for what(), and as a QString in message_.
EIniWriteError::EIniWriteError(const QString& path)
    : std::runtime_error(("Nie udało się zapisać pliku " + path).toStdString()),
      EWyjatekProgramu("EIniWriteError"),
      message_(QStringLiteral("Nie udało się zapisać pliku ") + path)
{
}

void CzytajINI_Start(TO_S& os)
{
    TIniFile ini(IniFilePath());
    os.SetLogin(ini.ReadString(kMain, QStringLiteral("Owner"), QStringLiteral("zorv")));
    os.TrybTestowy = ini.ReadBool(kMain, QStringLiteral("Test"), false);
    // The fallback here differs from the "def" of the full read, so with no stored key the value
    // of Zakladka depends on which of the two reads ran last.
    os.Zakladka = CzytajZakladke(ini, QStringLiteral("Zakładka"));
    PrzyjmijJezykInterfejsu(os);
    os.INI_Open_OpisOperacjiNaGancie(&ini);
}

// The test mode is not read here, yet ZapiszUzytkownikaITest writes it to the file.
// CzytajINI_Start must therefore have loaded it before, or the stored setting is replaced by
// whatever os holds. The main section comes first, since it sets the login that is written back.
void CzytajINI_Pelny(TO_S& os)
{
    TIniFile ini(IniFilePath());
    CzytajSekcjeGlowna(os, ini);
    // Written back on every full read; a folder without write access must
    // not make the read fail, so the result is not needed here.
    ZapiszUzytkownikaITest(os, ini);
    CzytajSekcjeTabelaryczne(os, ini);
    os.INI_Open_OpisOperacjiNaGancie(&ini);
}

bool ZapiszINI(TO_S& os)
{
    // False means the save was skipped because of this flag, before the file is opened. A failed
    // write is reported by EIniWriteError instead, so callers must handle both outcomes.
    if (os.UstawieniaNadpisaneZDanychWejsciowych)
        return false;
    TIniFile ini(IniFilePath());
    // Covers all three groups of writes below, and the result of Commit decides for the whole
    // save; the label section's own result is not used. Being declared after ini, the batch is
    // destroyed before the file object it works on.
    TIniFile::TBatch batch(ini);
    ZapiszSekcjeGlowna(os, ini);
    ZapiszSekcjeTabelaryczne(os, ini);
    os.INI_Save_OpisOperacjiNaGancie(&ini);
    if (!batch.Commit())
        throw EIniWriteError(ini.FileName());
    return true;
}

// Returned by reference so that the program can assign the function that looks up window captions.
// As a function static it exists from the first call and starts out unset.
TPodpisOkna& PodpisOkna()
{
    static TPodpisOkna podpis;
    return podpis;
}

bool ZapiszPlikPodpisow()
{
    struct TPodpis {
        const char* Sekcja;
        const char* Klucz;
        const char* Okno;
        const char* Kontrolka;
    };
    // Each row pairs a target in the file (section and key) with the form and control whose
    // caption is asked for. One section can draw on several forms: "DataInput" takes its captions
    // from TForm_k1 and TFormZasoby.
    static constexpr TPodpis kPodpisy[] = {
        {"DataInput", "FormCaption", "TForm_k1", ""},
        {"DataInput", "TabSh_Resources", "TFormZasoby", "TabSheet_Stanowiska"},
        {"DataInput", "TabSh_Orders", "TForm_k1", "TabSheet_Orders"},
        {"DataInput", "TabSh_Processes", "TForm_k1", "TabSheet_TechnProcesses"},
        {"DataInput", "TabSh_ProcessesStructure", "TForm_k1", "TabSheet_ProcessesStructure"},
        {"DataInput", "TabSh_ProcessesDescription", "TForm_k1", "TabSheet_Operations"},
        {"Results", "FormCaption", "TForm_k3", ""},
        {"Evaluation", "FormCaption", "TForm4", ""},
    };
    TIniFile ini(QDir(ProgramFolder()).filePath(QStringLiteral("Lang.___")));
    TIniFile::TBatch batch(ini);
    for (const TPodpis& p : kPodpisy) {
        // While no lookup function is set, the caption is an empty string and is still written, so
        // a call made too early blanks all eight keys.
        const QString podpis = PodpisOkna() ? PodpisOkna()(QString::fromLatin1(p.Okno), QString::fromLatin1(p.Kontrolka))
                                            : QString();
        ini.WriteString(QString::fromLatin1(p.Sekcja), QString::fromLatin1(p.Klucz), podpis);
    }
    // A failed write is returned as false here, unlike in ZapiszINI, which throws.
    return batch.Commit();
}
