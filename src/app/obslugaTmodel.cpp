// The model lifecycle of the central object: the skeleton of a new model,
// the two packages, the package interface and closing a model. What the
// windows do for it goes through HakiInterfejsuPakietu and the window
// records, so all of it runs headless.
#include <QStringList>

#include "app/interfejs.h"
#include "app/listyharmonogramow.h"
#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/stanform9.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "files/zmianymodelu.h"
#include "generation/tbaza_kryteriow.h"
#include "model/danelosowe.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "platform/tdatetime.h"

namespace {

const QString kRPX = QStringLiteral("RPX");
// "Zlecenia produkcyjne": a new model opens on its orders.
constexpr int32_t kWezelZlecen = 15;

TKalendarz* PierwszyKalendarz(const TBazaKalendarzy& baza)
{
    // The first calendar serves as the default for every workstation and worker of the skeleton.
    // With no calendars the result is null, and they are then created with a null calendar. The
    // list keeps ownership.
    return baza.ListaKalendarzy.empty() ? nullptr : baza.ListaKalendarzy.front().get();
}

void DodajKalendarze(TBazaKalendarzy& baza, int32_t liczba)
{
    for (int32_t i = 0; i < liczba; ++i) {
        TKalendarz* k = baza.DodajKalendarz(nullptr);
        // The new period goes into the calendar's own cyclic list, so each calendar made here has
        // its one weekly working period.
        k->KopiujOkres_DodajPozytywny(nullptr, k->ListaOkresowCyklicznych);
    }
}

// The name has two blanks before the number: the resource text ends in one.
void DodajStanowiska(TSystemProdukcyjny& sp, TKalendarz* kalendarz, int32_t liczba)
{
    // Numbering starts at 1, so a count of 2 gives codes RM1 and RM2 in WCR1 and WCR2. A count of
    // 0 adds nothing.
    for (int32_t i = 1; i <= liczba; ++i) {
        TStanowisko* ws = sp.DodajStanowisko(nullptr, kalendarz);
        const QString nr = QString::number(i);
        ws->Nazwa = ResStr("Stanowisko ") + QStringLiteral(" ") + nr;
        ws->Kod = QStringLiteral("RM") + nr;
        ws->Workcenter = QStringLiteral("WCR") + nr;
        // Events handled here can set Stop. The loop does not test it and still adds the remaining
        // workstations; the skeleton reports the stop through its final result.
        ProcessMessages();
    }
}

void DodajZasobyLudzkie(TSystemProdukcyjny& sp, TKalendarz* kalendarz, int32_t grup, int32_t pracownikow)
{
    for (int32_t i = 0; i < grup; ++i)
        sp.DodajGrupeKompetencji(nullptr);
    for (int32_t i = 0; i < pracownikow; ++i)
        sp.DodajPracownika(nullptr, kalendarz, true);
}

void UkryjOknoPostepu()
{
    // Does nothing when the progress window has no record or no hide hook is filled, as in a
    // headless run.
    TStanForm9* okno = Okno<TStanForm9>();
    if (okno && UkryjOknoHook())
        UkryjOknoHook()(*okno);
}

} // namespace

THakiInterfejsuPakietu& HakiInterfejsuPakietu()
{
    // Built on the first call and shared by all callers, so a hook can be filled at any moment,
    // even during static initialisation.
    static THakiInterfejsuPakietu haki;
    return haki;
}

bool TO_S::RPX_TworzenieNowejStrukturyObiektowej(int32_t LiczbaKalendarzy, int32_t LiczbaStanowisk,
                                                  int32_t LiczbaZlecen, int32_t LiczbaProcesow,
                                                  int32_t LiczbaOperacjiMin, int32_t LiczbaOperacjiMax,
                                                  int32_t LiczbaGrupKomp, int32_t LiczbaPracownikow)
{
    // Pending events run after each workstation and process.
    const TBusyGuard zajety;
    // Must come first: the references taken below dereference singletons that may not exist before
    // this call.
    KonstruktoryRPX();
    TProgramProdukcji& pp = *programProdukcji_;
    // The counters are reset ahead of the Stop test, so even a stopped call restarts the
    // numbering.
    pp.LiczbaInstancjiPrzerw = 0;
    pp.LiczbaInstancjiZlecen = 0;
    pp.IndexOstatniegoProcesu = 0;
    pp.LiczbaInstancjiOkresow = 0;
    if (Stop)
        return false;
    TSystemProdukcyjny& sp = *systemProdukcyjny_;
    DodajKalendarze(*bazaKalendarzy_, LiczbaKalendarzy);
    TKalendarz* kalendarz = PierwszyKalendarz(*bazaKalendarzy_);
    DodajStanowiska(sp, kalendarz, LiczbaStanowisk);
    // Runs once all workstations exist and before the processes are created. The programme
    // receives plain pointers; the production system's list remains the owner.
    for (const auto& ws : sp.ListaStanowisk)
        pp.KopiujUsunStanowisko(nullptr, ws.get(), true);
    InicjowanieProcesowIZlecen(pp, LiczbaZlecen, LiczbaProcesow, LiczbaOperacjiMin, LiczbaOperacjiMax);
    bazaKryteriow_->DodajEksperta();
    bazaKryteriow_->DodajDomyslneGrupyKryteriow();
    DodajZasobyLudzkie(sp, kalendarz, LiczbaGrupKomp, LiczbaPracownikow);
    return !Stop;
}

void TO_S::WyborPakietu(const QString& symbol)
{
    if (symbol == kRPX)
        Pakiet_RPX();
    else if (symbol == QLatin1String("QOB"))
        Pakiet_QOB();
}

void TO_S::Pakiet_RPX()
{
    const TBusyGuard zajety;
    // A Stop left set by an earlier interrupted run would make the skeleton return False at once.
    Stop = false;
    RPX_Zamknij();
    SetShowForm9_Wersja(QStringLiteral("OknoGeneratoraDanych"));
    F9ProgressBarPosition(5, QStringLiteral("Generowanie danych"));
    // Started on a Wednesday at 14:30, for example, the model gets Monday 00:00 of that week as
    // time zero, so the current moment lies after zero.
    SetCzasZero(StartOfTheWeek(Now()));
    SetJednostkaCzasu(J_C{kMinuta, 1});
    // Set after RPX_Zamknij, which clears the symbol.
    SymbolPakietu = kRPX;
    NazwaPakietu = QStringLiteral("Reharmonogramowanie produkcji");
    // Comes before the skeleton, whose size is taken from the NumberOf fields of this object.
    INI_Open();
    F9ProgressBarPosition(10, QStringLiteral("Tworzenie Nowej Struktury"));
    if (!RPX_TworzenieNowejStrukturyObiektowej(1, NumberOfResources, NumberOfOrders, NumberOfProcesses,
                                               NumberOfOperationsMin, NumberOfOperationsMax,
                                               NumberOfGrupPracownikow, NumberOfPracownikow)) {
        // Stop may have been set midway, leaving a partly built model, so the model is emptied
        // instead of being filled with random data.
        RPX_Zamknij();
        UkryjOknoPostepu();
        return;
    }
    GenerateRandomModelData(*systemProdukcyjny_, *programProdukcji_);
    RPX_ObslugaGui(true);
}

// The skeleton restarts the programme's numbering, so it is built on an
// empty model: on top of an open one the new orders would take the
// identifiers of the old ones.
void TO_S::Pakiet_QOB()
{
    const TBusyGuard zajety;
    RPX_Zamknij();
    RPX_TworzenieNowejStrukturyObiektowej(1, 2, NumberOfOrders, NumberOfProcesses, 2, 2, 0, 0);
    RPX_ObslugaGui(true);
}

void TO_S::RPX_ObslugaGui(bool ZIni)
{
    if (ZIni)
        INI_Open();
    // Closing the previous model cleared the symbol, and Pakiet_QOB sets none itself. The menu and
    // toolbar calls below show their parts only for this value.
    SymbolPakietu = kRPX;
    ZmianaLiczbyMaszyn = true;
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.Zmaksymalizowane = true;
    SetShowForm9_Wersja(QStringLiteral("ProgressBar"));
    okno.PanelNawigacjiVisible = true;
    okno.Changed();
    F9ProgressBarPosition(35, QStringLiteral("MenuG"));
    RPX_Menu(SymbolPakietu);
    F9ProgressBarPosition(40, QStringLiteral("PaskiNarzedzi"));
    RPX_PaskiNarzedzi(SymbolPakietu);
    F9ProgressBarPosition(45, QStringLiteral("Struktura"));
    // GUI is a raw owning pointer, so the previous navigation object has to be freed before a new
    // one takes its place.
    UsunGUI();
    GUI = new INTERFEJS();
    F9ProgressBarPosition(50, QStringLiteral("Drzewo"));
    GUI->RPX_DrzewoCreate();
    F9ProgressBarPosition(60, QStringLiteral("Okienka"));
    // A model named on the command line is arranged when its open finishes.
    if (!TrybOtwieraniaZParametrem) {
        // An empty std::function throws when called, so the hook is tested first; without it the
        // package opens with no windows arranged.
        if (HakiInterfejsuPakietu().UlozOknaModelu)
            HakiInterfejsuPakietu().UlozOknaModelu();
        UkryjOknoPostepu();
    }
    RPX_PanelZaklocenia(false);
    // GUI is tested again because the window hook may have run since the object was created.
    if (GUI)
        GUI->Zaznacz(kWezelZlecen);
    okno.PageControl_PN_ActivePageIndex = TStanOknaGlownego::kTabSheet1;
    okno.Changed();
}

void TO_S::RPX_LikwidacjaGui()
{
    // Cleared first because the toolbar and menu calls below receive it: an empty symbol differs
    // from "RPX", so both become hidden.
    SymbolPakietu.clear();
    RPX_OknaLikwidacja();
    TStanOknaGlownego& okno = StanOknaGlownego();
    // There may be no navigation object, for instance when no package was open; the panel flag is
    // switched off either way.
    if (GUI)
        GUI->RPX_PanelNawigacjiHide();
    okno.PanelNawigacjiVisible = false;
    RPX_PanelZaklocenia(false);
    UsunGUI();
    RPX_PaskiNarzedzi(SymbolPakietu);
    RPX_Menu(SymbolPakietu);
    for (int panel = 1; panel <= 5; ++panel)
        SetMainStatusText(panel, QString());
    okno.ZuqaADO1Visible = false;
    okno.Changed();
}

void TO_S::RPX_Zamknij()
{
    ZapomnijZapisanyModel();
    SetNazwaBazy(QString());
    // The windows and the navigation object go before the singletons are emptied, so that none of
    // them is left showing objects already removed.
    RPX_LikwidacjaGui();
    RPX_LikwidacjaStrukturObiektowych();
}

bool TO_S::RPX_Menu(const QString& symbol)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    // Any symbol other than "RPX", the empty one included, hides the menus, so the same call
    // serves both opening and closing the package.
    okno.MenuPakietuVisible = symbol == kRPX;
    okno.Changed();
    return okno.MenuPakietuVisible;
}

bool TO_S::RPX_PaskiNarzedzi(const QString& symbol)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.PaskiNarzedziVisible = symbol == kRPX;
    okno.Changed();
    return okno.PaskiNarzedziVisible;
}

void TO_S::RPX_OknaLikwidacja()
{
    // The hook closes the real windows first. Headless there is no hook, and the sweep below does
    // all the work. The progress window is spared because Pakiet_RPX closes the old model and then
    // goes on reporting progress.
    if (HakiInterfejsuPakietu().ZamknijOkna)
        HakiInterfejsuPakietu().ZamknijOkna();
    // What no window closed: the records of windows not shown yet.
    ZamknijOknaOprocz({QStringLiteral("TForm_generator"), QString::fromLatin1(TStanForm9::kKlasa)});
}
