// The central object: stop flags, the identity of the open package and
// model, the settings records, time zero and the time unit, progress texts
// and the run log; it creates, empties and frees the model singletons.
// One instance for the life of the process, reached through O_S.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "app/modelczasu.h"
#include "app/oznaczeniaoperacji.h"
#include "app/ustawienia.h"
#include "app/ustawieniabuforowyv.h"
#include "platform/tdatetime.h"

class INTERFEJS;
class TDataExchange;
class TDaneWejsciowe;
class TRysunekGrafu;
class THarm_RS;
class TBazaKalendarzy;
class TSystemProdukcyjny;
class TProgramProdukcji;
class THistoriaRS;
class TStringGrid;
class TTablicaZdarzen;
class TBaza_Kryteriow;
class TBazaAlgorytmow;
class TBazaReakcji;
class BUFOR;
class TF_K;
class TTovMM_Obsluga;
class QSqlDatabase;

// The singletons of one model, held aside while another model is read in
// their place. Freed, they go in the order the central object frees its own.
struct TSingletonyModelu {
    std::unique_ptr<TBazaKalendarzy> BazaKalendarzy;
    std::unique_ptr<TSystemProdukcyjny> SystemProdukcyjny;
    std::unique_ptr<TProgramProdukcji> ProgramProdukcji;
    std::unique_ptr<THistoriaRS> HistoriaRS;
    std::unique_ptr<TBazaAlgorytmow> BazaAlgorytmow;
    std::unique_ptr<BUFOR> Bufor;
    std::unique_ptr<TBazaReakcji> BazaReakcji;
    std::unique_ptr<TBaza_Kryteriow> BazaKryteriow;
    std::unique_ptr<TTablicaZdarzen> TablicaZdarzen;
    std::unique_ptr<TF_K> FK;

    TSingletonyModelu();
    ~TSingletonyModelu();
    TSingletonyModelu(TSingletonyModelu&&) noexcept;
    TSingletonyModelu& operator=(TSingletonyModelu&&) noexcept;
};

class TO_S : public TModelCzasu, public TOznaczeniaOperacji {
public:
    INTERFEJS* GUI = nullptr;
    TDataExchange* DataExchange = nullptr;
    int32_t li = 0;
    int32_t oldLi = 0;
    // ListaOznaczenOperacji, ListaOznaczenOperacji_Wszystkie: TOznaczeniaOperacji.
    bool Stop = false;
    bool Next = true;
    bool StopPrzedCzasem = false;
    bool Zamykamy = false;
    bool TrybTestowy = false;
    bool ShowSetupTimes = false;
    bool RPXZamkniety = true;
    bool UstawieniaNadpisaneZDanychWejsciowych = false;
    bool PlanowanieOperacjiPrzypietych = false;
    bool PlanowanieOperacjiZablokowanych = false;
    bool TrybOtwieraniaZParametrem = false;
    bool Log_Rejestracja = false;
    bool JsonWy_TylkoSkonczoneZlecenia = false;
    bool bXLSWczytanyOK = false;
    int32_t IndeksOstatniegoHPola = 20000;
    int32_t IndeksOstatniegoUzupelnieniaHPola = 30000;
    int32_t _count = 0;
    int32_t _poz = 0;
    int32_t _poz2 = 0;
    int32_t WirtaLonDataStop = 0;
    int32_t MaxCzasTworzeniaRozwiazania = 0;
    TDateTime CzasRozpoczeciaObliczen;
    uint16_t WyszukiwanieWariantow = 2;
    uint16_t NumberOfResources = 0;
    uint16_t NumberOfProcesses = 0;
    uint16_t NumberOfOrders = 0;
    uint16_t NumberOfOperationsMin = 0;
    uint16_t NumberOfOperationsMax = 0;
    uint16_t NumberOfGrupPracownikow = 0;
    uint16_t NumberOfPracownikow = 0;
    uint16_t RozmiarListyH = 0;
    uint16_t ReschedulingOffset = 0;
    uint16_t SchedulingStrategy = 0;
    uint16_t indeksWybranejNazwyWWierszu = 0;
    uint16_t i_ZmHStanowiska_SG_Cechy = 0;
    uint16_t i_MozliwosciZmianyWariantu_SG_Cechy = 0;
    uint16_t i_TRozp_SG_Cechy = 0;
    uint16_t i_tRed_SG_Cechy = 0;
    int32_t BC_IndeksOstatniegoBloku = 0;
    int32_t BC_RangeT1 = 0;
    int32_t BC_RangeT2 = 2147483647;
    double BC_Range_vT1 = 0.3;
    double BC_Range_vT2 = 1.0;
    QString BC_Owner;
    QString NazwaPakietu;
    QString SymbolPakietu;
    QString Language;
    QString SciezkaDoTemp;
    QString NazwaPlikuBazy;
    QString NazwaBazyZeSciezka;
    QString CoJestTerazWykonywane;
    QString CoJestTerazWykonywane_szczegoly;
    QString PlikIn;
    QString PlikOut;
    QString Komentarz;
    QString Komentarz_krotki;
    QString Uwagi;
    QString Zakladka; // at most 40 characters
    QStringList Log;
    QStringList tslG;
    TDateTime LogDT;
    TDateTime StartSymulacji;
    Ustawienia_INI_wykresy UstawieniaINI_wykresy;
    Ustawienia_INI UstawieniaINI;
    Ustawienia_INI_YV UstawieniaINI_YV;
    Ustawienia_INI_Mrowki UstawieniaINI_Mrowki;
    Ustawienia_Generator UstGenDanych;
    Ustawienia_PlikZDanymi UstawieniaPlikZDanymi;
    Ustawienia_BuforyYV UstawieniaBuforowYV;
    TDaneWejsciowe* wDaneWejsciowe = nullptr;
    TRysunekGrafu* wRysunekGrafu = nullptr;
    // The model comes from the ERP JSON input, the LEKIN data or a spreadsheet.
    bool TrybJSON = false;
    // A model was built or read: its workstations are new to the windows.
    bool ZmianaLiczbyMaszyn = false;
    // The assembly-line handler: made on first use by its own unit
    // (lines/UnitModeleZewnetrzne.h), which gives the deleter; freed last.
    std::unique_ptr<TTovMM_Obsluga, void (*)(TTovMM_Obsluga*)> ObslugaMM{nullptr, nullptr};

    TO_S();
    ~TO_S();

    // The settings records and program-state fields that travel with a
    // model, by their names in the settings file.
    static const std::vector<TOpisPola>& PolaModelu();
    TO_S(const TO_S&) = delete;
    TO_S& operator=(const TO_S&) = delete;

    // Model singletons: created once, emptied, freed with the central object.
    void KonstruktoryRPX();
    bool RPX_LikwidacjaStrukturObiektowych();
    // The singletons given take the place of those in use, which are
    // returned; a null set leaves none in use until KonstruktoryRPX.
    TSingletonyModelu ZamienModel(TSingletonyModelu&& inne);
    // nullptr until KonstruktoryRPX.
    TBazaKalendarzy* BazaKalendarzy() const { return bazaKalendarzy_.get(); }
    TSystemProdukcyjny* SystemProdukcyjny() const { return systemProdukcyjny_.get(); }
    TProgramProdukcji* ProgramProdukcji() const { return programProdukcji_.get(); }
    THistoriaRS* HistoriaRS() const { return historiaRS_.get(); }
    TBazaAlgorytmow* BazaAlgorytmow() const { return bazaAlgorytmow_.get(); }
    TTablicaZdarzen* TablicaZdarzen() const { return tablicaZdarzen_.get(); }
    TBaza_Kryteriow* BazaKryteriow() const { return bazaKryteriow_.get(); }
    BUFOR* Bufor() const { return bufor_.get(); }
    TBazaReakcji* BazaReakcji() const { return bazaReakcji_.get(); }
    TF_K* F_K() const { return fk_.get(); }

    // --- Model lifecycle (app/obslugaTmodel.cpp) ---
    // A model skeleton from counts: LiczbaKalendarzy calendars with one
    // weekly working period each; LiczbaStanowisk workstations named
    // "Stanowisko  " i (two blanks), coded "RM" i, in "WCR" i, on the first
    // calendar, pumping after each;
    // processes and orders (InicjowanieProcesowIZlecen); one expert and the
    // four criteria groups; competence groups, then workers on the first
    // calendar. The programme's instance counters start again from 0. With
    // Stop set nothing is built (only the counters are reset) and, set or
    // found set at the end, the result is False.
    bool RPX_TworzenieNowejStrukturyObiektowej(int32_t LiczbaKalendarzy, int32_t LiczbaStanowisk, int32_t LiczbaZlecen,
                                               int32_t LiczbaProcesow, int32_t LiczbaOperacjiMin,
                                               int32_t LiczbaOperacjiMax, int32_t LiczbaGrupKomp,
                                               int32_t LiczbaPracownikow);
    // "RPX" starts Pakiet_RPX, "QOB" Pakiet_QOB; any other symbol (compared
    // exactly) nothing.
    void WyborPakietu(const QString& symbol);
    // The rescheduling package with a new generated model: the open model
    // closed, time zero at Monday 00:00 of the current week in minutes,
    // the settings read, a skeleton of the generator's counts filled with
    // random data and the package interface built. Stopped, the model is
    // closed again and the progress window hidden.
    void Pakiet_RPX();
    // The small preset package: the open model closed, a skeleton of 1
    // calendar, 2 workstations, NumberOfOrders orders and NumberOfProcesses
    // processes of 2 operations, then the package interface, whatever the
    // skeleton returned.
    void Pakiet_QOB();
    // The package interface of an open model, the settings read first with
    // ZIni; its windows go through HakiInterfejsuPakietu.
    void RPX_ObslugaGui(bool ZIni);
    void RPX_LikwidacjaGui();
    // Frees the navigation object; the tree sees no object while it goes.
    void UsunGUI();
    // Closes the model: no model name, no package interface, the model
    // singletons emptied.
    void RPX_Zamknij();
    // The five package menus, respectively the control bar and its
    // toolbars, shown exactly for "RPX"; returns that.
    bool RPX_Menu(const QString& symbol);
    bool RPX_PaskiNarzedzi(const QString& symbol);
    // Closes every window but the main, generator and progress windows.
    void RPX_OknaLikwidacja();

    // Settings in ZoRV.ini.
    void OpenINI_0();
    void INI_Open();
    bool INI_Save();
    bool SaveLangINI();

    // Settings presets.
    void UstawienieParametrowGeneratoraDanych(bool losowo);
    void AlgMrowkowySetDefalutValues();

    // The run log. Every line but a plain text starts with the stamp of now
    // ("yyyy.mm.dd_hh.nn.ss.zzz ") and the time since a base, as whole days,
    // "," and "hh.nn.ss.zzz". Nothing is written while Log_Rejestracja is
    // off; LogSetDTNow moves the base all the same.
    // The time since LogDT, then s; LogDT := now.
    void LogAddTime(const QString& s);
    // The time since LogDT and ":" on one line, then the lines of tsl;
    // LogDT := now.
    void LogAddTime(const QStringList& tsl);
    // The time since dt0, then s; LogDT stays.
    void LogAddRoznica(TDateTime dt0, const QString& s);
    void LogAddText(const QString& s);
    void LogSetDTNow();

    double KorektaCzasuZero() const;
    // now: time zero := the current moment, otherwise the date of the
    // options window's date picker with the time of its time picker. The
    // time unit then comes from that window's unit controls. While the
    // window has no core state, only "now" changes anything. Then the
    // programme's date-times are taken again from their time-unit values.
    void PrzypisanieCzasu(bool now);
    // Fills the options window's core state from the settings: the page
    // shown, the time units with the base unit chosen, the operation-label
    // grid and its pattern. Nothing while that window is closed.
    void DaneDoFormOpcje();
    // The weight of a ledger period ending at TEnd: linear from BC_Range_vT1
    // at time 0 with the slope of the range, unclipped; 0 for an empty range.
    double BC_wspUtratyWartosciOkresu(int32_t TEnd) const;

    // Whether a window of this class is open (exact class name).
    bool JestForma(const QString& className) const;

    // Saves the lines as a report file named after Komentarz_krotki in the
    // reports folder, tells the user where and returns the file's full path
    // (app/plikraportu.h); throws EInOutError when it cannot be written.
    QString ZapiszTStringsDoPliku(const QStringList& ts) const;
    // Appends "Raport:", the lines and "/Raport." to the report window's
    // memo as one update, opening the window when needed.
    static void ZrzutDoMemo(const QStringList& tsl);
    // Time zero and the programme's pre-emption flag, as a report.
    void StanDoMemo() const;
    // A stamp for file names: the moment and a high-resolution counter.
    static QString BiezacyDataCzasToString();
    // Makes Sciezka/katalog unless it exists; throws EInOutError.
    static void UtworzKatalogJesliNieMa(const QString& Sciezka, const QString& katalog);
    // The model into the database db, step by step (KrokiZapisuDoADO), all
    // in one transaction of db: the first step that fails shows its message
    // and ends the save, and every table is left as it was. A transaction
    // the database refuses is shown too. True when every step succeeded.
    static bool ZapisDoADO(QSqlDatabase& db);
    // The ledger settings into the external-data window while it is open.
    void BC_AktualizacjaFromularza() const;

    // Stores the naming variant chosen for the column headers of BSG, the
    // grid whose context menu was opened last: the programme window's
    // structure matrix keeps it for the process names, its unit-time,
    // set-up and cost matrices for the workstation names; any other grid
    // (or none) stores nothing. Returns idNazwy.
    int32_t SG_ZmianaNazwyKolumn(int32_t idNazwy, const TStringGrid* BSG);

    QString NazwaBazy() const { return pNazwaBazy; }
    void SetNazwaBazy(const QString& value);
    QString Login() const { return PLogin; }
    void SetLogin(const QString& value);
    bool AlternativeMachines() const { return AltMach; }
    void SetAlternativeMachines(bool value) { AltMach = value; }
    bool FlowShop() const { return FlSh; }
    void SetFlowShop(bool value) { FlSh = value; }
    bool ZazebianieOperacji() const { return Zaz_Operacji; }
    void SetZazebianieOperacji(bool value) { Zaz_Operacji = value; }
    bool ForceBackward() const { return Force_backward; }
    void SetForceBackward(bool value) { Force_backward = value; }
    bool RandomSubProcesses() const { return pRandomSubProcesses; }
    void SetRandomSubProcesses(bool value) { pRandomSubProcesses = value; }
    uint16_t ShowResources() const { return pShowResources; }
    void SetShowResources(uint16_t value) { pShowResources = value; }
    QString ShowForm9_Wersja() const { return pWersjaForm9; }
    // Opens the progress window when needed, applies the layout named
    // (app/oknopostepu.h), remembers it and shows the window.
    void SetShowForm9_Wersja(const QString& value);

private:
    QString pWersjaForm9;
    QString pNazwaBazy;
    QString PLogin;
    bool AltMach = true;
    bool Zaz_Operacji = false;
    bool FlSh = false;
    bool Force_backward = false;
    bool pRandomSubProcesses = false;
    uint16_t pShowResources = 0;
    std::unique_ptr<TBazaKalendarzy> bazaKalendarzy_;
    std::unique_ptr<TSystemProdukcyjny> systemProdukcyjny_;
    std::unique_ptr<TProgramProdukcji> programProdukcji_;
    std::unique_ptr<THistoriaRS> historiaRS_;
    std::unique_ptr<TBazaAlgorytmow> bazaAlgorytmow_;
    std::unique_ptr<BUFOR> bufor_;
    std::unique_ptr<TBazaReakcji> bazaReakcji_;
    std::unique_ptr<TBaza_Kryteriow> bazaKryteriow_;
    std::unique_ptr<TTablicaZdarzen> tablicaZdarzen_;
    std::unique_ptr<TF_K> fk_;
    std::unique_ptr<TRysunekGrafu> rysunekGrafu_;
};

// The central object while the program runs (and while a test holds one).
extern TO_S* O_S;

// The model singletons of the central object, reached from everywhere as
// BazaKalendarzy(), SystemProdukcyjny(), ProgramProdukcji(), HistoriaRS(),
// BazaAlgorytmow(), TablicaZdarzen(), BazaKryteriow(), Bufor(), BazaReakcji()
// and F_K(); nullptr without a central object or before its KonstruktoryRPX.
TBazaKalendarzy* BazaKalendarzy();
TSystemProdukcyjny* SystemProdukcyjny();
TProgramProdukcji* ProgramProdukcji();
THistoriaRS* HistoriaRS();
TBazaAlgorytmow* BazaAlgorytmow();
TTablicaZdarzen* TablicaZdarzen();
TBaza_Kryteriow* BazaKryteriow();
BUFOR* Bufor();
TBazaReakcji* BazaReakcji();
TF_K* F_K();

// Creates the central object (replacing none) and frees it.
void UtworzO_S();
void ZwolnijO_S();

// Hooks the problems window fills: a schedule's problems are to be shown
// (none: clear), and a generation run has ended.
extern std::function<void(THarm_RS*)> OnScheduleProblems;
extern std::function<void()> OnAfterGeneration;

// The window side of the package interface, filled by the windowed
// program; empty headless.
struct THakiInterfejsuPakietu {
    // The windows of a newly open model opened and arranged (cascaded when
    // the generator window asks for it, else the four-window arrangement),
    // the schedule window at its first variant, the pages the package does
    // not use hidden, and the main window shown.
    std::function<void()> UlozOknaModelu;
    // Every window but the main, generator and progress windows closed, the
    // last first; each closes its own record.
    std::function<void()> ZamknijOkna;
};
THakiInterfejsuPakietu& HakiInterfejsuPakietu();

// The steps of the database save, in the order it runs them, each writing
// into the connection it is given, inside the save's transaction. The
// subsystems that write each part fill their step; a step left empty
// fails, since nothing could write that part.
struct TKrokiZapisuDoADO {
    using TKrok = std::function<bool(QSqlDatabase&)>;
    TKrok SystemProdukcyjnyDaneDoADO;
    TKrok ProgramProdukcjiProcesyDoADO;
    TKrok ProgramProdukcjiZleceniaDoADO;
    TKrok ProgramProdukcjiProcesyZDoADO;
    TKrok BazaKryteriowEksperciKryteriaDoADO;
};
TKrokiZapisuDoADO& KrokiZapisuDoADO();

// "true" or "false".
QString BoolToTrueFalse(bool flag);
// Every CR LF pair becomes one blank, then every remaining LF; a lone CR
// stays.
QString ReplaceLineBreaks(const QString& s);
// Sorts records 0 .. last (at most the whole span) by the third field
// descending, the fourth ascending, the fifth descending; records equal in
// these keep their order. Returns True.
using TFiveIntRecord = std::array<int32_t, 5>;
bool SortFiveIntRecords(std::span<TFiveIntRecord> records, int32_t last);
