/*
 * Carries one generation run from the command to the saved log. GenerujHarmonogramy checks that a
 * run may start, then prepares the timers and windows, calls RPX_Harmonogramowanie for the work
 * itself, shows the result and writes the log. The work is a fixed table of stages which Wykonaj
 * takes in order, and O_S->Stop is the shared flag that makes the remaining stages skip their
 * work. Windows, traces and the lower layers are reached through hooks that may be empty;
 * ZainstalujGeneracje fills its share of them and UsunGeneracje empties the same ones.
 */
#include "app/przebieggeneracji.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>

#include "app/listyharmonogramow.h"
#include "app/obslugaT.h"
#include "app/plikraportu.h"
#include "app/postepgeneratora.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stringgridroutines.h"
#include "app/zegaryobliczen.h"
#include "files/sladpracy.h"
#include "generation/tbazaalgorytmow.h"
#include "model/partie.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"
#include "platform/formattext.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/ttablicazdarzen.h"

namespace {

// The end of every run, also of one that failed.
class TKoniecPrzebiegu {
public:
    TKoniecPrzebiegu() = default;
    // A copy would switch the timers off and clear Stop a second time, at the end of its own life.
    TKoniecPrzebiegu(const TKoniecPrzebiegu&) = delete;
    TKoniecPrzebiegu& operator=(const TKoniecPrzebiegu&) = delete;
    ~TKoniecPrzebiegu()
    {
        TZegaryDataModule1& zegary = ZegaryDataModule1();
        zegary.tmr1.SetEnabled(false);
        zegary.Timer_stop_obliczenia.SetEnabled(false);
        // A Stop left set would carry over into the next run, where Wykonaj would skip the work of
        // every stage.
        if (O_S)
            O_S->Stop = false;
    }
};

// One row of the stage table. Plain function pointers are enough because the lambdas in the table
// capture nothing; a null Zawsze means the stage has no unconditional part.
struct TEtap {
    const char* Tekst;
    // Done only while Stop is clear.
    void (*Praca)();
    // Done whether stopped or not.
    void (*Zawsze)();
};

// Stopped or not, every run starts from the generator's rescheduling
// offset and the event time 0.
void ZerujCzasZdarzen()
{
    O_S->ReschedulingOffset = static_cast<uint16_t>(O_S->UstGenDanych.ReschedulingOffset);
    if (TTablicaZdarzen* tablica = TablicaZdarzen())
        tablica->SetCzas(0);
}

// Table order is run order. The entries use the model objects without testing them, so these must
// exist before a run starts.
const TEtap kEtapy[] = {
    {"Sprawdzanie zasobów", [] { ProgramProdukcji()->SprawdzanieZasobow(); }, nullptr},
    {"Wskaźniki oceny", [] { ProgramProdukcji()->WyznMinimalnychWskaznikow(); }, ZerujCzasZdarzen},
    {"Kalendarz", [] { BazaKalendarzy()->TworzenieListyPrzerw(); }, nullptr},
    {"Przerwy syst", [] { SystemProdukcyjny()->TworzenieListyPrzerw(); }, nullptr},
    {"Przyg. algorytmów", [] { BazaAlgorytmow()->TworzenieListyAlgorytmow(); }, nullptr},
    {"Rozpoczęcie harmonogramowania", [] { BazaAlgorytmow()->HarmonogramowanieZCreate(); }, nullptr},
};

// Announces a stage, then does its work. The text is set and logged for a skipped stage too, so
// the log names every stage reached and not only those that worked.
void Wykonaj(const TEtap& etap)
{
    const QString tekst = QString::fromUtf8(etap.Tekst);
    O_S->CoJestTerazWykonywane = tekst;
    // Messages are processed before Stop is tested, so a stop request delivered here already skips
    // this stage's work.
    ProcessMessages();
    O_S->LogAddTime(tekst);
    if (!O_S->Stop)
        etap.Praca();
    if (etap.Zawsze)
        etap.Zawsze();
}

void PokazOkno(TStanOkna& okno)
{
    if (PokazOknoHook())
        PokazOknoHook()(okno);
}

// The schedule window, opened (and shown) when it is not open.
TStanForm_k3& OknoHarmonogramu()
{
    // A window that is already open is returned as it is, without being shown again;
    // RPX_Harmonogramowanie shows it once the stages are done.
    if (TStanForm_k3* okno = Okno<TStanForm_k3>())
        return *okno;
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    PokazOkno(okno);
    return okno;
}

void UruchomLimitCzasu()
{
    // Cleared ahead of the early return, so a run without a limit does not keep the mark of an
    // earlier one.
    O_S->StopPrzedCzasem = false;
    TStanZegara& zegar = ZegaryDataModule1().Timer_stop_obliczenia;
    // Zero or a negative value means no limit: the timer is off and no start moment is recorded.
    if (O_S->MaxCzasTworzeniaRozwiazania <= 0) {
        zegar.SetEnabled(false);
        return;
    }
    zegar.SetEnabled(true);
    O_S->CzasRozpoczeciaObliczen = TerazObliczen();
}

void PrzygotujOkna()
{
    RPX_PanelZaklocenia(false);
    OknoHarmonogramu().ComboBox_Warianty.SetItemIndex(0);
    if (const auto& wyczysc = HakiGeneracji().WyczyscWykresHarmonogramu)
        wyczysc();
    // Only ever turns the display of setup times on; when the setting is off, ShowSetupTimes keeps
    // its value.
    if (O_S->UstawieniaINI.UseSetupTimes)
        O_S->ShowSetupTimes = true;
    if (OnScheduleProblems)
        OnScheduleProblems(nullptr);
}

// Also reached after a failed run, because RPX_Harmonogramowanie handles the exceptions of its
// stages itself and returns normally.
void PokazWynik()
{
    OknoHarmonogramu().Wybranyharmonogram1Visible = true;
    if (const auto& pokaz = HakiGeneracji().PokazOdpowiedniTreeNode)
        pokaz();
    if (OnAfterGeneration)
        OnAfterGeneration();
}

void ZapiszLogPrzebiegu()
{
    if (!O_S->Log_Rejestracja)
        return;
    // The log's name below is relative, so it resolves against this same current folder, where
    // "_Raporty" has just been made sure of.
    O_S->SciezkaDoTemp = QDir::currentPath();
    UtworzKatalogJesliNieMa(O_S->SciezkaDoTemp, QStringLiteral("_Raporty"));
    // The time is written with commas because Windows file names cannot hold colons: 14:07:09
    // becomes 14,07,09.
    ZapiszLinie(QStringLiteral("_Raporty/_zorv_os.log_") +
                    FormatDateTime(QStringLiteral("dd.mm.yyyy_hh,nn,ss"), Now()) + QStringLiteral(".txt"),
                O_S->Log);
}

// Calls a method of the algorithm base that exists at the moment of the call, so an installed slot
// holds no pointer to a base that may since have been replaced. Without a base the result is a
// default value; for a void method Wynik() is simply a void expression.
template <class Metoda, class... Argumenty>
auto WBazie(Metoda metoda, Argumenty&&... argumenty)
{
    TBazaAlgorytmow* baza = BazaAlgorytmow();
    using Wynik = decltype((baza->*metoda)(std::forward<Argumenty>(argumenty)...));
    return baza ? (baza->*metoda)(std::forward<Argumenty>(argumenty)...) : Wynik();
}

// At least one order enters a schedule: its status is not "n" and it makes
// a batch.
bool SaZleceniaDoHarmonogramowania()
{
    const TProgramProdukcji* pp = ProgramProdukcji();
    // No programme and an empty order list both give false; otherwise the search ends at the first
    // order with a batch.
    return pp && std::any_of(pp->ListaZlecenP.begin(), pp->ListaZlecenP.end(),
                             [](const auto& z) { return !PartieZlecenia(*z).empty(); });
}

} // namespace

THakiGeneracji& HakiGeneracji()
{
    static THakiGeneracji haki;
    return haki;
}

void GenerujHarmonogramy()
{
    // A run started again from the messages a run processes would free the
    // schedules the running one works on.
    if (!O_S || !O_S->Uwagi.isEmpty() || !BazaAlgorytmow() || IsBusy())
        return;
    // Every algorithm would build schedules of nothing, and a search would
    // go on until stopped.
    if (!SaZleceniaDoHarmonogramowania()) {
        ShowMessage(ResStr(kBrakZlecenDoHarmonogramowania));
        return;
    }
    // Locals are destroyed in reverse order: koniec switches the timers off and clears Stop first,
    // and zajety goes last, so the clean-up still happens under the busy guard.
    const TBusyGuard zajety;
    const TKoniecPrzebiegu koniec;
    const TDateTime start = Now();
    O_S->LogAddText(QStringLiteral("Start Generatora"));
    if (const auto& slad = HakiGeneracji().TraceOperationStart)
        slad(QStringLiteral("generowanie"));
    UruchomLimitCzasu();
    O_S->LogSetDTNow();
    PrzygotujOkna();
    RPX_Harmonogramowanie();
    PokazWynik();
    O_S->LogAddRoznica(start, QStringLiteral("koniec (całkowity czas trwania"));
    if (const auto& slad = HakiGeneracji().TraceOperationEnd)
        slad();
    ZapiszLogPrzebiegu();
}

void RPX_Harmonogramowanie()
{
    QElapsedTimer stoper;
    stoper.start();
    try {
        GeneratorStart();
        O_S->LogAddTime(QStringLiteral("przyg. struktur"));
        // Emptied without asking Stop, so a run that is stopped in its first stage has still
        // dropped the earlier schedules.
        BazaAlgorytmow()->Czyszczenie();
        HistoriaRS()->Czyszczenie();
        for (const TEtap& etap : kEtapy)
            Wykonaj(etap);
        O_S->CoJestTerazWykonywane = QStringLiteral("Zakończenie harmonogramowania");
        ProcessMessages();
        GeneratorEnd();
        PokazOkno(OknoHarmonogramu());
    } catch (...) {
        // Wykonaj sets this text before the work begins, so it names the stage that threw, for
        // example "Błąd! Etap:  Kalendarz".
        ShowMessage(QStringLiteral("Błąd! Etap:  ") + O_S->CoJestTerazWykonywane);
        O_S->Stop = false;
        // The normal path ends the progress display inside the try block, which an exception
        // leaves early, so it is ended here as well.
        GeneratorEnd();
    }
    // The conversion comes before the division to keep the thousandths: 12345 ms gives 12.345 s,
    // where integer division would give 12.
    const double sekundy = static_cast<double>(stoper.elapsed()) / 1000;
    SetMainStatusText(5, Format(ResStr("Czas obliczeń: %.3f s"), {sekundy}));
}

void ZainstalujGeneracje()
{
    HakiGeneracji().TraceOperationStart = TraceOperationStart;
    // The closing hook takes no argument, so the lambda supplies the same operation name that the
    // run opened.
    HakiGeneracji().TraceOperationEnd = [] { TraceOperationEnd(QStringLiteral("generowanie")); };
    THakiBazyAlgorytmow& haki = HakiBazyAlgorytmow();
    haki.ListaDoOknaHarmonogramu = ListaHarmonogramowDoOknaHarmonogramu;
    haki.TekstStanuOknaHarmonogramu = SetScheduleStatusText;
    haki.ListaDoOknaGlownego = ListaHarmonogramowDoOknaGlownego;
    TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
    sloty.GeneratorStart = [] { GeneratorStart(); };
    sloty.GeneratorEnd = [] { GeneratorEnd(); };
    sloty.TworzenieListyAlgorytmow = [] { WBazie(&TBazaAlgorytmow::TworzenieListyAlgorytmow); };
    sloty.Harmonogramowanie = [](const std::vector<THarm_RS*>& tl, bool useRandom) {
        return WBazie(&TBazaAlgorytmow::Harmonogramowanie, tl, useRandom);
    };
    sloty.ListaHarmonogramowDoCombo = [](TListaHarmonogramow& lista) {
        WBazie(&TBazaAlgorytmow::ListaHarmonogramowDoCombo, lista);
    };
    sloty.ListaHarmonogramowDoTList = [](TListaHarmonogramow& lista) {
        WBazie(&TBazaAlgorytmow::ListaHarmonogramowDoTList, lista);
    };
    sloty.ObslugaListyHarmonogramow = ObslugaListyHarmonogramow;
}

void UsunGeneracje()
{
    // Only the two trace hooks are reset; the chart and tree node hooks are not filled by
    // ZainstalujGeneracje and stay as they are.
    HakiGeneracji().TraceOperationStart = nullptr;
    HakiGeneracji().TraceOperationEnd = nullptr;
    HakiBazyAlgorytmow() = {};
    // Cleared one by one, matching the seven slots filled above; a slot added there needs its line
    // here too.
    TSlotyReharmonogramowania& sloty = SlotyReharmonogramowania();
    sloty.GeneratorStart = nullptr;
    sloty.GeneratorEnd = nullptr;
    sloty.TworzenieListyAlgorytmow = nullptr;
    sloty.Harmonogramowanie = nullptr;
    sloty.ListaHarmonogramowDoCombo = nullptr;
    sloty.ListaHarmonogramowDoTList = nullptr;
    sloty.ObslugaListyHarmonogramow = nullptr;
}
