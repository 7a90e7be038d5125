/*
 * Holds the central object TO_S behind the global O_S: it creates, empties, exchanges and frees
 * the model's singletons, and free functions lend them out, giving null while there is no O_S.
 * UtworzO_S first installs the hooks through which the lower layers reach the windows, then
 * constructs TO_S; the singletons come afterwards, from KonstruktoryRPX or ZamienModel. ZwolnijO_S
 * clears the hooks and deletes the object. The same object keeps the log, copies settings to and
 * from window states that may be closed, runs the database steps, and describes its stored fields
 * in PolaModelu.
 */
#include "app/obslugaT.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/f_k.h"
#include "app/interfejs.h"
#include "app/listyharmonogramow.h"
#include "app/nazwajednostkiczasu.h"
#include "app/oknopostepu.h"
#include "app/plikini.h"
#include "app/plikraportu.h"
#include "app/przebieggeneracji.h"
#include "app/stanform4.h"
#include "app/stanform9.h"
#include "app/stanform_db.h"
#include "app/stanform_k1.h"
#include "app/stanform_k3.h"
#include "app/stanform_opcje.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "app/stringgridroutines.h"
#include "app/ustawieniaoperacje.h"
#include "app/zegaryobliczen.h"
#include "exchange/jsonserializer.h"
#include "exchange/tdane_wejsciowe.h"
#include "files/pobierzdane2.h"
#include "files/zmianymodelu.h"
#include "generation/bufor.h"
#include "generation/limitczasuobliczen.h"
#include "generation/tbazaalgorytmow.h"
#include "generation/tbazareakcji.h"
#include "generation/tbaza_kryteriow.h"
#include "model/czaszero.h"
#include "model/tbazakalendarzy.h"
#include "model/procedury.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/bazadanych.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"
#include "platform/formatfloat.h"
#include "platform/resourcestrings.h"
#include "platform/rounding.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/wyszukiwanie.h"
#include "views/rysunekgrafu.h"

// Set by UtworzO_S only after the constructor has returned, so code that runs during construction
// still finds null here. During the destructor it still points to the object being destroyed.
TO_S* O_S = nullptr;

// Callers must expect null from this and the accessors below. Inside TO_S the member of the same
// name hides the free function, so code there has to write :: to reach it.
TBazaKalendarzy* BazaKalendarzy()
{
    return O_S ? O_S->BazaKalendarzy() : nullptr;
}

TSystemProdukcyjny* SystemProdukcyjny()
{
    return O_S ? O_S->SystemProdukcyjny() : nullptr;
}

TProgramProdukcji* ProgramProdukcji()
{
    return O_S ? O_S->ProgramProdukcji() : nullptr;
}

THistoriaRS* HistoriaRS()
{
    return O_S ? O_S->HistoriaRS() : nullptr;
}

TBazaAlgorytmow* BazaAlgorytmow()
{
    return O_S ? O_S->BazaAlgorytmow() : nullptr;
}

TTablicaZdarzen* TablicaZdarzen()
{
    return O_S ? O_S->TablicaZdarzen() : nullptr;
}

TF_K* F_K()
{
    return O_S ? O_S->F_K() : nullptr;
}

TBaza_Kryteriow* BazaKryteriow()
{
    return O_S ? O_S->BazaKryteriow() : nullptr;
}

BUFOR* Bufor()
{
    return O_S ? O_S->Bufor() : nullptr;
}

TBazaReakcji* BazaReakcji()
{
    return O_S ? O_S->BazaReakcji() : nullptr;
}

// Both hooks are empty until something fills them, and calling an empty std::function throws, so
// test before the call as RPX_LikwidacjaStrukturObiektowych does.
std::function<void(THarm_RS*)> OnScheduleProblems;
std::function<void()> OnAfterGeneration;

TO_S::TO_S()
{
    // Gives the first LogAddTime a moment to measure from.
    LogDT = Now();
    UtworzDane_Wejsciowe();
    rysunekGrafu_ = std::make_unique<TRysunekGrafu>();
    // A second, plain pointer to the drawing that rysunekGrafu_ owns; the destructor sets it to
    // null before it frees the owner.
    wRysunekGrafu = rysunekGrafu_.get();
    UstawienieParametrowGeneratoraDanych(true);
    AlgMrowkowySetDefalutValues();
    PodlaczHakiDanychNawigacji();
    // A new central object has no model whose saved state anything recalls.
    ZapomnijZapisanyModel();
}

// Frees the singletons in the order F_K, event table, buffer, reaction base,
// GUI, criteria base, algorithm base, schedule history, programme,
// production system, calendar base; then the logs, the LEKIN data holder,
// the graph drawing, the ERP input, the label lists and last the
// assembly-line handler. Each singleton joins here when it is built.
TO_S::~TO_S()
{
    // The recalculation hooks set in KonstruktoryRPX dereference the production system and the
    // programme, so they are emptied before either of these is freed.
    PrzeliczanieCzasow() = TPrzeliczanieCzasow();
    fk_.reset();
    tablicaZdarzen_.reset();
    bufor_.reset();
    bazaReakcji_.reset();
    UsunGUI();
    bazaKryteriow_.reset();
    bazaAlgorytmow_.reset();
    historiaRS_.reset();
    programProdukcji_.reset();
    systemProdukcyjny_.reset();
    bazaKalendarzy_.reset();
    UsunDane_Wejsciowe();
    FreeObjectTree(wDaneWejsciowe);
    wRysunekGrafu = nullptr;
    rysunekGrafu_.reset();
    ObslugaMM.reset();
}

// Defaulted in this file, where the included headers complete the singleton types; deleting
// through a unique_ptr needs the complete type.
TSingletonyModelu::TSingletonyModelu() = default;
TSingletonyModelu::TSingletonyModelu(TSingletonyModelu&&) noexcept = default;
TSingletonyModelu& TSingletonyModelu::operator=(TSingletonyModelu&&) noexcept = default;

// Emptied first in the order of RPX_LikwidacjaStrukturObiektowych, so that
// schedules go before the objects they refer to; then freed as the central
// object frees its own.
TSingletonyModelu::~TSingletonyModelu()
{
    // A bundle that was moved from or never filled holds null members, so each one is tested on
    // its own before it is emptied.
    if (BazaAlgorytmow)
        BazaAlgorytmow->Czyszczenie();
    if (Bufor)
        Bufor->Czyszczenie();
    if (BazaReakcji)
        BazaReakcji->Czyszczenie();
    if (BazaKryteriow)
        BazaKryteriow->Czyszczenie();
    if (TablicaZdarzen)
        TablicaZdarzen->Czyszczenie();
    if (HistoriaRS)
        HistoriaRS->Czyszczenie();
    if (ProgramProdukcji)
        ProgramProdukcji->Czyszczenie();
    if (SystemProdukcyjny)
        SystemProdukcyjny->Czyszczenie();
    if (BazaKalendarzy)
        BazaKalendarzy->Czyszczenie();
    // Freeing starts only after every member present has been emptied, so no Czyszczenie above can
    // meet a singleton that is already gone. A reset of a null member does nothing.
    FK.reset();
    TablicaZdarzen.reset();
    Bufor.reset();
    BazaReakcji.reset();
    BazaKryteriow.reset();
    BazaAlgorytmow.reset();
    HistoriaRS.reset();
    ProgramProdukcji.reset();
    SystemProdukcyjny.reset();
    BazaKalendarzy.reset();
}

// Takes the singletons out of inne and hands the previous ones back. The caller then owns the old
// model: keeping the result allows a second call to put it back, while dropping it empties and
// frees that model in ~TSingletonyModelu. An empty bundle passed in leaves this object without
// singletons. ObslugaMM and the GUI are not part of the exchange.
TSingletonyModelu TO_S::ZamienModel(TSingletonyModelu&& inne)
{
    TSingletonyModelu w;
    w.BazaKalendarzy = std::exchange(bazaKalendarzy_, std::move(inne.BazaKalendarzy));
    w.SystemProdukcyjny = std::exchange(systemProdukcyjny_, std::move(inne.SystemProdukcyjny));
    w.ProgramProdukcji = std::exchange(programProdukcji_, std::move(inne.ProgramProdukcji));
    w.HistoriaRS = std::exchange(historiaRS_, std::move(inne.HistoriaRS));
    w.BazaAlgorytmow = std::exchange(bazaAlgorytmow_, std::move(inne.BazaAlgorytmow));
    w.Bufor = std::exchange(bufor_, std::move(inne.Bufor));
    w.BazaReakcji = std::exchange(bazaReakcji_, std::move(inne.BazaReakcji));
    w.BazaKryteriow = std::exchange(bazaKryteriow_, std::move(inne.BazaKryteriow));
    w.TablicaZdarzen = std::exchange(tablicaZdarzen_, std::move(inne.TablicaZdarzen));
    w.FK = std::exchange(fk_, std::move(inne.FK));
    // Runs after all the exchanges, when the incoming singletons are in place together; a bundle
    // without a history skips it.
    if (historiaRS_)
        historiaRS_->Podlacz();
    return w;
}

void TO_S::UsunGUI()
{
    // The pointer moves into a local owner and GUI is set to null first, so the navigation object
    // is destroyed at the closing brace, when GUI no longer points to it. A repeated call finds
    // null and deletes nothing.
    const std::unique_ptr<INTERFEJS> stary(GUI);
    GUI = nullptr;
}

// Creates the singletons in the order calendar base, production system,
// programme, schedule history, algorithm base, buffer, reaction base,
// criteria base, event table, F_K, assembly-line handler. Each singleton
// joins here when it is built.
void TO_S::KonstruktoryRPX()
{
    // The calendar base stands for the whole set: while it exists a second call changes nothing,
    // and when it is absent all the singletons are created anew.
    if (bazaKalendarzy_)
        return;
    bazaKalendarzy_ = std::make_unique<TBazaKalendarzy>();
    systemProdukcyjny_ = std::make_unique<TSystemProdukcyjny>();
    programProdukcji_ = std::make_unique<TProgramProdukcji>();
    // The programme is linked to this very production system, so the system has to exist first.
    // ZamienModel exchanges the two in one call, which keeps a linked pair together.
    programProdukcji_->PolaczZSystemem(*systemProdukcyjny_);
    historiaRS_ = std::make_unique<THistoriaRS>();
    bazaAlgorytmow_ = std::make_unique<TBazaAlgorytmow>();
    bufor_ = std::make_unique<BUFOR>();
    bazaReakcji_ = std::make_unique<TBazaReakcji>();
    bazaKryteriow_ = std::make_unique<TBaza_Kryteriow>();
    tablicaZdarzen_ = std::make_unique<TTablicaZdarzen>();
    fk_ = std::make_unique<TF_K>();
    // A move of time zero re-anchors the own breaks and the programme's
    // dates from their date-times.
    PrzeliczanieCzasow().SystemProdukcyjny = [] { PrzeliczCzasyZasobow(*::SystemProdukcyjny()); };
    // Like the hook above, this looks its singleton up at the moment of the call instead of
    // holding the pointer created here. The result is dereferenced without a test, so the
    // singleton must exist whenever time zero is moved.
    PrzeliczanieCzasow().ProgramProdukcji = [] { ::ProgramProdukcji()->PrzeliczDatyInt_bezZmianyDT(); };
}

// Empties the model: the problems window first, then the algorithm base,
// buffer, reaction base, criteria base, event table, schedule history,
// programme, production system and calendar base, in this order. F_K and
// the assembly-line handler keep their state. Each singleton joins here.
bool TO_S::RPX_LikwidacjaStrukturObiektowych()
{
    if (OnScheduleProblems)
        OnScheduleProblems(nullptr);
    if (bazaAlgorytmow_)
        bazaAlgorytmow_->Czyszczenie();
    if (bufor_)
        bufor_->Czyszczenie();
    if (bazaReakcji_)
        bazaReakcji_->Czyszczenie();
    if (bazaKryteriow_)
        bazaKryteriow_->Czyszczenie();
    if (tablicaZdarzen_)
        tablicaZdarzen_->Czyszczenie();
    if (historiaRS_)
        historiaRS_->Czyszczenie();
    if (programProdukcji_)
        programProdukcji_->Czyszczenie();
    if (systemProdukcyjny_)
        systemProdukcyjny_->Czyszczenie();
    if (bazaKalendarzy_)
        bazaKalendarzy_->Czyszczenie();
    // No step above reports failure, so the result is always true. Members not yet created are
    // skipped, which allows a call before KonstruktoryRPX.
    return true;
}

void TO_S::OpenINI_0()
{
    CzytajINI_Start(*this);
}

void TO_S::INI_Open()
{
    CzytajINI_Pelny(*this);
}

bool TO_S::INI_Save()
{
    return ZapiszINI(*this);
}

bool TO_S::SaveLangINI()
{
    return ZapiszPlikPodpisow();
}

void TO_S::UstawienieParametrowGeneratoraDanych(bool losowo)
{
    ::UstawienieParametrowGeneratoraDanych(UstGenDanych, losowo);
}

void TO_S::AlgMrowkowySetDefalutValues()
{
    ::AlgMrowkowySetDefalutValues(UstawieniaINI_Mrowki);
}

namespace {

// "<stamp of now> (+ <days>,<hh.nn.ss.zzz>" for the time from od to now; a
// clock set back shows the time with a minus sign.
QString NaglowekLogu(TDateTime od, TDateTime teraz)
{
    int64_t ms = RoundHalfEven((teraz - od) * MSecsPerDay);
    const QString znak = ms < 0 ? QStringLiteral("-") : QString();
    // The sign is taken off before the divisions; otherwise every remainder of a negative span
    // would be negative as well.
    ms = std::abs(ms);
    const int64_t dni = ms / MSecsPerDay;
    ms %= MSecsPerDay;
    const auto dwie = [](int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return FormatDateTime(QStringLiteral("yyyy.mm.dd_hh.nn.ss.zzz "), teraz) + QStringLiteral(" (+ ") + znak
           + QString::number(dni) + QLatin1Char(',') + dwie(ms / MSecsPerHour) + QLatin1Char('.')
           + dwie(ms / MSecsPerMinute % 60) + QLatin1Char('.') + dwie(ms / MSecsPerSecond % 60)
           + QLatin1Char('.') + QStringLiteral("%1").arg(ms % MSecsPerSecond, 3, 10, QLatin1Char('0'));
}

} // namespace

void TO_S::LogAddTime(const QString& s)
{
    // While logging is off LogDT stays where it was, so the first entry after it is switched on
    // again measures from the last timed entry or from the last LogSetDTNow.
    if (!Log_Rejestracja)
        return;
    // One reading of the clock serves both as the stamp and as the next starting point, so the
    // spans of consecutive entries join without gaps.
    const TDateTime teraz = Now();
    Log << NaglowekLogu(LogDT, teraz) + QStringLiteral(")   ") + s;
    LogDT = teraz;
}

void TO_S::LogAddTime(const QStringList& tsl)
{
    if (!Log_Rejestracja)
        return;
    const TDateTime teraz = Now();
    // Only this header line is stamped; the lines of tsl follow it unchanged.
    Log << NaglowekLogu(LogDT, teraz) + QStringLiteral("):");
    Log << tsl;
    LogDT = teraz;
}

void TO_S::LogAddRoznica(TDateTime dt0, const QString& s)
{
    // Measures from the caller's own moment and leaves LogDT alone, so it can be used in the
    // middle of a series of LogAddTime entries without disturbing their spans.
    if (Log_Rejestracja)
        Log << NaglowekLogu(dt0, Now()) + QStringLiteral(") - ") + s;
}

void TO_S::LogAddText(const QString& s)
{
    if (Log_Rejestracja)
        Log << s;
}

void TO_S::LogSetDTNow()
{
    LogDT = Now();
}

double TO_S::KorektaCzasuZero() const
{
    // The class name is needed because this member without parameters hides the inherited one. The
    // result is 0 unless the charts show calendar dates.
    return TModelCzasu::KorektaCzasuZero(UstawieniaINI_wykresy.DateTimeFormat);
}

void TO_S::PrzypisanieCzasu(bool now)
{
    const TStanForm_Opcje* opcje = Okno<TStanForm_Opcje>();
    // With now the clock wins even if the options window is open. Without now and without that
    // window, time zero keeps its value.
    if (now)
        SetCzasZero(Now());
    else if (opcje)
        SetCzasZero(ComposeDateTime(DateOf(opcje->DateTimePicker_Data.Value()),
                                    TimeOf(opcje->DateTimePicker_Czas.Value())));
    // The unit comes from the window in both cases, also when time zero was taken from the clock.
    if (opcje)
        SetJednostkaCzasu(opcje->JednostkaCzasuZOkna());
    // Comes last because the dates must be worked out from the new time zero and the new unit
    // together.
    if (programProdukcji_)
        programProdukcji_->PrzeliczDaty();
}

double TO_S::BC_wspUtratyWartosciOkresu(int32_t TEnd) const
{
    // An empty or reversed range gives 0, and this also keeps the divisor below from being zero.
    if (BC_RangeT1 >= BC_RangeT2)
        return 0;
    return BC_Range_vT1 + TEnd * (BC_Range_vT2 - BC_Range_vT1) / (double(BC_RangeT2) - double(BC_RangeT1));
}

void TO_S::DaneDoFormOpcje()
{
    TStanForm_Opcje* opcje = Okno<TStanForm_Opcje>();
    if (!opcje)
        return;
    opcje->PageControl1_ActivePageIndex = UstawieniaINI.Results_ActivePageIndex;
    TStanListy& jednostki = opcje->ComboBox_JednostkaCzasuPodstawowa;
    jednostki.Clear();
    // Names are added in ascending code order, so the item index equals the unit code and the
    // stored code can select its item directly: code 3 is the fourth item.
    for (int32_t kod = 0; kod < NazwyJednostekCzasu().size(); ++kod)
        jednostki.Add(NazwaJednostkiCzasu(kod));
    jednostki.SetItemIndex(JednostkaCzasu().Podstawowa);
    opcje->PokazOznaczenia();
}

bool TO_S::JestForma(const QString& className) const
{
    // The :: reaches the free function; without it this member would call itself endlessly.
    return ::JestForma(className);
}

QString TO_S::ZapiszTStringsDoPliku(const QStringList& ts) const
{
    const QString sciezka = ZapiszRaport(ts, Komentarz_krotki, Now());
    ShowMessage(QStringLiteral("Raport został zapisany w pliku: ") + sciezka);
    return sciezka;
}

void TO_S::ZrzutDoMemo(const QStringList& tsl)
{
    AppendToReportWindow(QStringList{QStringLiteral("Raport:")} + tsl + QStringList{QStringLiteral("/Raport.")});
}

void TO_S::StanDoMemo() const
{
    // Null before KonstruktoryRPX has run; the preemption line then reports the value for false.
    const TProgramProdukcji* pp = programProdukcji_.get();
    ZrzutDoMemo({QStringLiteral("# OS"), QStringLiteral("CzasZero = ") + DateTimeToStr(CzasZero()),
                 QStringLiteral("# Program Produkcji"),
                 QStringLiteral("ProgramProdukcji.WywlaszczanieProcesow = ")
                     + YesNoText(pp && pp->WywlaszczanieProcesow)});
}

QString TO_S::BiezacyDataCzasToString()
{
    return ::BiezacyDataCzasToString();
}

void TO_S::UtworzKatalogJesliNieMa(const QString& Sciezka, const QString& katalog)
{
    ::UtworzKatalogJesliNieMa(Sciezka, katalog);
}

bool TO_S::ZapisDoADO(QSqlDatabase& db)
{
    const TKrokiZapisuDoADO& kroki = KrokiZapisuDoADO();
    const std::pair<const TKrokiZapisuDoADO::TKrok*, const char*> lista[] = {
        {&kroki.SystemProdukcyjnyDaneDoADO, "ERR: SystemProdukcyjny.DaneDoADO"},
        {&kroki.ProgramProdukcjiProcesyDoADO, "ERR: ProgramProdukcji.ProcesyDoADO"},
        {&kroki.ProgramProdukcjiZleceniaDoADO, "ERR: ProgramProdukcji.ZleceniaDoADO"},
        {&kroki.ProgramProdukcjiProcesyZDoADO, "ERR: ProgramProdukcji.ProcesyZDoADO"},
        {&kroki.BazaKryteriowEksperciKryteriaDoADO, "ERR: BazaKryteriow.EksperciKryteriaDoADO"},
    };
    try {
        // The steps run in list order and the first failure ends the run: its label is shown and
        // false is returned, so later steps are not started. A step nobody has filled counts as a
        // failure too.
        return WJednejTransakcjiKroki(db, [&] {
            for (const auto& [krok, blad] : lista) {
                if (!*krok || !(*krok)(db)) {
                    ShowMessage(QString::fromLatin1(blad));
                    return false;
                }
            }
            return true;
        });
    } catch (const EBazaDanych& e) {
        // Only database errors are turned into a message and a false result; any other exception
        // passes on to the caller.
        ShowMessage(e.Message());
        return false;
    }
}

void TO_S::BC_AktualizacjaFromularza() const
{
    TStanForm_db* okno = Okno<TStanForm_db>();
    if (!okno)
        return;
    // The copy goes one way: whatever was typed into these fields is overwritten, not read.
    okno->Edit_BC_Owner.SetText(BC_Owner);
    okno->Label_BC_LiczbaBlokow.SetText(QString::number(BC_IndeksOstatniegoBloku));
    okno->Label_BC_T1min.SetText(QString::number(BC_RangeT1));
    okno->Edit_BC_T1.SetText(QString::number(BC_RangeT1));
    okno->Label_BC_T2max.SetText(QString::number(BC_RangeT2));
    okno->Edit_BC_T2.SetText(QString::number(BC_RangeT2));
    okno->Edit_BC_vT1.SetText(FloatToStr(BC_Range_vT1));
    okno->Edit_BC_vT2.SetText(FloatToStr(BC_Range_vT2));
}

int32_t TO_S::SG_ZmianaNazwyKolumn(int32_t idNazwy, const TStringGrid* BSG)
{
    const TStanForm_k1* k1 = Okno<TStanForm_k1>();
    if (!k1 || !BSG)
        return idNazwy;
    // Grids are recognised by address, so only those of the open TStanForm_k1 window store the
    // choice. The three process description grids share one setting; for any other grid the number
    // is returned and nothing is stored.
    if (BSG == &k1->SG_ProcessesStructure)
        UstawieniaINI.iWybranejNazwyProcesow_StrukturyProcesow = idNazwy;
    else if (BSG == &k1->SG_OpisProcesow_t || BSG == &k1->SG_OpisProcesow_tpz || BSG == &k1->SG_OpisProcesow_koszt)
        UstawieniaINI.iWybranejNazwyStanowiska_Operacje_TjTpzKoszt = idNazwy;
    return idNazwy;
}

void TO_S::SetShowForm9_Wersja(const QString& value)
{
    // The layout is set before the window is opened below, so the window is shown with the new
    // one.
    UstawUkladForm9(value);
    pWersjaForm9 = value;
    // Without a hook to show windows, the form's state is not opened either; only the layout and
    // the version are stored.
    if (PokazOknoHook())
        PokazOknoHook()(OtworzOkno<TStanForm9>());
}

void TO_S::SetNazwaBazy(const QString& value)
{
    pNazwaBazy = value;
    SetMainCaption(value + QStringLiteral(" - ") + ResStr("ZoRV"));
}

// The owner modes: "Zuqa" shows its hidden menu item and names the model
// "Lopravi"; any other owner becomes the model name, caption unchanged.
void TO_S::SetLogin(const QString& value)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    // Hidden before the owner is tested, so changing from the special owner to another one also
    // removes the item.
    okno.ZuqaADO1Visible = false;
    if (value != QLatin1String("Zuqa")) {
        pNazwaBazy = value;
        okno.Changed();
        return;
    }
    pNazwaBazy = QStringLiteral("Lopravi");
    okno.ZuqaADO1Visible = true;
    SetMainCaption(pNazwaBazy + QStringLiteral(" - ") + ResStr("ZoRV"));
}

namespace {

// The current time in the status bar and the disturbance panel.
void PokazCzasTablicyZdarzen(const TTablicaZdarzen& tablica)
{
    const QString czas = tablica.OpisCzasu();
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.Label5.SetText(QStringLiteral("Teraz: ") + czas);
    okno.Edit_DateTimeInt.SetText(QString::number(tablica.Czas()));
    okno.Edit_DateTime.SetText(DateTimeToStr(tablica.CzasDT()));
    // Before any model sets time zero there is no moment to show.
    const bool czasZeroUstawiony = O_S && O_S->CzasZero().Value() != 0.0;
    // A stored value of exactly 0 counts as not set. The hook for HakStatusuOdczytuMro writes to
    // panel 3 as well, so the later of the two texts is the one that stays.
    SetMainStatusText(3, czasZeroUstawiony ? ResStr("Bieżący czas") + QStringLiteral(": ") + czas : QStringLiteral("-"));
}

// What the model and the schedules show or make through the application:
// filled before the singletons exist, since they use them from the start.
void InstallLowerLayerHooks()
{
    // O_S is tested on each call because the hook is installed before the object exists and can be
    // asked for the language during its construction.
    InterfaceLanguageHook() = [] { return O_S ? O_S->Language : QString(); };
    ReportWindowHook() = [](const QString& text) { AppendToReportWindow(text); };
    PowiazaniaTablicyZdarzen().PokazCzas = PokazCzasTablicyZdarzen;
    PowiazaniaTablicyZdarzen().WprowadzZdarzenieEnabled = [](bool wlaczone) {
        // The window is looked up at each call instead of being captured, so the hook outlives any
        // one window and does nothing while it is closed.
        if (TStanForm_k3* okno = Okno<TStanForm_k3>())
            okno->WprowadzZdarzenieEnabled = wlaczone;
    };
    HakUtworzHPolePrzerwy() = UtworzHPolePrzerwy;
    HakPokazListyHarmonogramow() = PokazListeHarmonogramow;
    OpisHZleceniaWKomunikatach() = [](const THZlecenie& whz) { return Opis(whz); };
    HakWagiPrzezPorownanie() = [](bool wlaczone) {
        if (TStanForm4* okno = Okno<TStanForm4>())
            okno->UstawPorownanieKryteriow(wlaczone);
    };
    HakLimituCzasuObliczen() = SprawdzLimitCzasuObliczen;
    HakStatusuOdczytuMro() = [](const QString& tekst) { SetMainStatusText(3, tekst); };
    ZainstalujGeneracje();
    // The rescheduling at the event time unplaces its copy through these.
    TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
    sloty.HPolaNieUstawione = [](THarm_RS& wh, int32_t OdChwili) { HPolaNieUstawione(wh, OdChwili); };
    sloty.HPolaNieUstawionePremp = HPolaNieUstawionePremp;
    sloty.HPolaNieUstawioneOd = [](THarm_RS& wh, THPole& whpo) { HPolaNieUstawioneOd(wh, whpo); };
}

// Mirrors InstallLowerLayerHooks: a hook added there needs its line here, or it would remain set
// after the central object is gone.
void ClearLowerLayerHooks()
{
    InterfaceLanguageHook() = nullptr;
    ReportWindowHook() = nullptr;
    PowiazaniaTablicyZdarzen().PokazCzas = nullptr;
    PowiazaniaTablicyZdarzen().WprowadzZdarzenieEnabled = nullptr;
    HakUtworzHPolePrzerwy() = nullptr;
    HakPokazListyHarmonogramow() = nullptr;
    OpisHZleceniaWKomunikatach() = nullptr;
    HakWagiPrzezPorownanie() = nullptr;
    HakLimituCzasuObliczen() = nullptr;
    HakStatusuOdczytuMro() = nullptr;
    UsunGeneracje();
    TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
    sloty.HPolaNieUstawione = nullptr;
    sloty.HPolaNieUstawionePremp = nullptr;
    sloty.HPolaNieUstawioneOd = nullptr;
}

} // namespace

void UtworzO_S()
{
    // Must come before the installation, because it clears the hooks as well as deleting a
    // previous object; the other way round the new object would start without hooks.
    ZwolnijO_S();
    InstallLowerLayerHooks();
    O_S = new TO_S();
}

void ZwolnijO_S()
{
    // Cleared before the delete, so that nothing run by the destructor reaches the windows through
    // these hooks. With no object the delete has no effect, and the function can be called again.
    ClearLowerLayerHooks();
    delete O_S;
    O_S = nullptr;
}

TKrokiZapisuDoADO& KrokiZapisuDoADO()
{
    // Created at first use and kept until the program ends, so steps filled in once survive the
    // replacement of O_S.
    static TKrokiZapisuDoADO kroki;
    return kroki;
}

QString BoolToTrueFalse(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

QString ReplaceLineBreaks(const QString& s)
{
    QString wynik = s;
    // The pair has to go first: replacing the line feed alone would leave the carriage return in
    // front of the space. "a\r\nb" becomes "a b", while a carriage return on its own is kept.
    wynik.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    wynik.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return wynik;
}

// A stable sort gives what exchanging neighbours out of order gives,
// without its quadratic cost.
bool SortFiveIntRecords(std::span<TFiveIntRecord> records, int32_t last)
{
    // last is an inclusive index and is held within the span: with 10 records, 4 sorts the first
    // five, 20 sorts all ten and -1 sorts none. Records after that point stay in place.
    const std::size_t n = last < 0 ? 0 : std::min(records.size(), static_cast<std::size_t>(last) + 1);
    std::stable_sort(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const TFiveIntRecord& a, const TFiveIntRecord& b) {
                         // Element 2 decides in descending order, then element 3 ascending, then
                         // element 4 descending; elements 0 and 1 are not compared. So (7, 7, 5,
                         // 2, 1) goes before (0, 0, 5, 3, 9), and records equal in all three keep
                         // their order.
                         if (a[2] != b[2])
                             return a[2] > b[2];
                         if (a[3] != b[3])
                             return a[3] < b[3];
                         return a[4] > b[4];
                     });
    return true;
}

const std::vector<TOpisPola>& TO_S::PolaModelu()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later use.
    static const std::vector<TOpisPola> pola = [] {
        std::vector<TOpisPola> p = {
            PoleRekordu("UstawieniaINI_wykresy", "TO_S", &TO_S::UstawieniaINI_wykresy),
            PoleRekordu("UstawieniaINI", "TO_S", &TO_S::UstawieniaINI),
            PoleRekordu("UstawieniaINI_YV", "TO_S", &TO_S::UstawieniaINI_YV),
            PoleRekordu("UstawieniaINI_Mrowki", "TO_S", &TO_S::UstawieniaINI_Mrowki),
            PoleRekordu("UstGenDanych", "TO_S", &TO_S::UstGenDanych),
            PoleRekordu("UstawieniaPlikZDanymi", "TO_S", &TO_S::UstawieniaPlikZDanymi),
        };
        for (TOpisPola pole : TModelCzasu::PolaStanu()) {
            const auto adres = pole.Adres;
            // The inherited accessor expects the address of the TModelCzasu part, which need not
            // equal that of the whole object. The untyped pointer is therefore turned into TO_S
            // first and only then into the base; a direct cast could address the wrong bytes.
            pole.Adres = [adres](void* os) { return adres(static_cast<TModelCzasu*>(static_cast<TO_S*>(os))); };
            p.push_back(std::move(pole));
        }
        for (TOpisPola pole : {
                 PoleRekordu("AltMach", "TO_S", &TO_S::AltMach),
                 PoleRekordu("Zaz_Operacji", "TO_S", &TO_S::Zaz_Operacji),
                 PoleRekordu("FlSh", "TO_S", &TO_S::FlSh),
                 PoleRekordu("Force_backward", "TO_S", &TO_S::Force_backward),
                 PoleRekordu("WyszukiwanieWariantow", "TO_S", &TO_S::WyszukiwanieWariantow),
                 PoleRekordu("WirtaLonDataStop", "TO_S", &TO_S::WirtaLonDataStop),
                 PoleRekordu("UstawieniaNadpisaneZDanychWejsciowych", "TO_S", &TO_S::UstawieniaNadpisaneZDanychWejsciowych),
                 PoleRekordu("JsonWy_TylkoSkonczoneZlecenia", "TO_S", &TO_S::JsonWy_TylkoSkonczoneZlecenia),
                 PoleRekordu("TrybJSON", "TO_S", &TO_S::TrybJSON),
                 PoleRekordu("SchedulingStrategy", "TO_S", &TO_S::SchedulingStrategy),
                 PoleRekordu("ReschedulingOffset", "TO_S", &TO_S::ReschedulingOffset),
             })
            p.push_back(std::move(pole));
        // Sets one declaring class on all entries, including the two that come from TModelCzasu.
        for (TOpisPola& pole : p)
            pole.KlasaDeklarujaca = QStringLiteral("TO_S");
        return p;
    }();
    return pola;
}
