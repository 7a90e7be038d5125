/*
 * Drives one full rebuilding of a schedule: preparation, locked orders, pinned operations, the
 * remaining work, then the closing checks. ReHarmonogramowanie runs the steps through Fazy and
 * then calls Zamkniecie, also after a stop or a caught exception, and returns its verdict. The
 * steps share state through O_S: the stop flag they poll, the two phase flags, and the progress
 * text and position. Installing the driver puts it in a slot through which other code can call it.
 */
#include "generation/przebiegreharmonogramowania.h"

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/najblizszeograniczenie.h"
#include "generation/reharmonogramowanieoperacji.h"
#include "generation/talgorytm.h"
#include "generation/wstawianiezlecen.h"
#include "generation/wyjatkiukladania.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/dopiszliczbe.h"
#include "platform/pump.h"
#include "schedule/kontroleharmonogramu.h"
#include "schedule/korektazaokraglen.h"
#include "schedule/laczeniehpol.h"
#include "schedule/operacjeniepodzielne.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/tekstyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/walidacjaharmonogramu.h"

namespace {

void Log(const QString& s)
{
    O_S->LogAddTime(s);
}

bool Zatrzymano()
{
    return O_S->Stop;
}

// At most one flag is on: locked orders set the second, pinned operations the first, and the
// remaining work clears both.
void UstawFazy(bool przypiete, bool zablokowane)
{
    O_S->PlanowanieOperacjiPrzypietych = przypiete;
    O_S->PlanowanieOperacjiZablokowanych = zablokowane;
}

void Postep(const QString& s)
{
    O_S->CoJestTerazWykonywane = s;
    ProcessMessages();
}

// "<przed>k/liczba<po><order's description>", written into the progress
// text's own room: it is rewritten for every order of every schedule.
void PostepZlecenia(QStringView przed, int32_t k, int32_t liczba, QStringView po, const THZlecenie& whz)
{
    QString& tekst = O_S->CoJestTerazWykonywane;
    tekst.truncate(0);
    tekst.append(przed);
    DopiszLiczbe(tekst, k);
    tekst.append(u'/');
    DopiszLiczbe(tekst, liczba);
    tekst.append(po);
    DopiszOpis(tekst, FaktyOpisu(whz));
    ProcessMessages();
}

// The rule A_1_OP places the remaining orders at operation level.
bool JestA_1_OP(const TAlgorytm* algorytm)
{
    return algorytm && algorytm->NazwaKlasy() == QLatin1String("A_1_OP");
}

// The comparison of candidate fields: the schedule's algorithm's, or the
// base one for a schedule that no algorithm builds (a copy being edited).
const TAlgorytm& AlgorytmListy(const THarm_RS& wh)
{
    // Built once, on first use, and kept for the program's life, so the returned reference stays
    // valid after the call.
    static const TAlgorytm bazowy(QStringLiteral("A0"), QString(), QString());
    return wh.Algorytm ? *wh.Algorytm : bazowy;
}

bool NaPoziomieOperacji(const THarm_RS& wh)
{
    return JestA_1_OP(wh.Algorytm);
}

// The order by the two-sided insertion when it has a critical operation,
// else by its strategy.
void UlozZlecenie(THarm_RS& wh, THZlecenie& whz, bool ZmianaWariantu, bool Zablokowane)
{
    // Only the two-sided insertion is told by argument whether the order is locked; the strategy
    // route takes no such argument.
    if (whz.wZleceniaP && whz.wZleceniaP->wOperacjiZ_Krytycznej)
        ReHarmonogramowanieHZlecenia_Dwustronne_BWD_FWD(wh, whz, AlgorytmListy(wh), ZmianaWariantu, false, Zablokowane);
    else
        ReHarmonogramowanieHZlecenia2(wh, whz, ZmianaWariantu);
}

void ProceduryWstepne(THarm_RS& wh)
{
    Log(QStringLiteral("Harmonogramowanie. procedury wstępne."));
    O_S->_count = ProgramProdukcji() ? static_cast<int32_t>(ProgramProdukcji()->ListaZlecenP.size()) : 0;
    ProcessMessages();
    UsunNieUstawioneHPola(wh);
    for (const auto& whz : wh.ListaHZlecen)
        PolaczHPolaOperacjiTech(*whz);
    UwagiOperacjeNiepodzielnePozaKalendarzem(wh);
    ProblemyIlosciZlecen(wh);
    // The occupancy lists come last, after fields have been removed and joined, so they are built
    // from the fields the phases start with.
    BudujListyZajetosciZasobow_i_Grup(wh);
}

// The number of locked orders handled.
int32_t FazaZablokowanych(THarm_RS& wh, bool ZmianaWariantu)
{
    Log(QStringLiteral("************ zlecenia zablokowane"));
    ZapisywanieWynikowHarmonogramowania(wh, QStringLiteral("Zlecenia zablokowane"));
    UstawFazy(false, true);
    // The count is fixed before the walk, while messages are pumped inside it, so the list must
    // not shrink until the loop ends.
    const int32_t liczba = static_cast<int32_t>(wh.ListaHZlecen.size());
    int32_t n = 0;
    for (int32_t i = 0; i < liczba; ++i) {
        THZlecenie& whz = *wh.ListaHZlecen[static_cast<size_t>(i)];
        if (!HZlecenieZablokowane(whz, wh.Algorytm))
            continue;
        // n counts the locked orders, while _poz is the place in the whole list. With 12 orders, 3
        // of them locked, the progress text ends at 3/12.
        ++n;
        O_S->_poz = i + 1;
        PostepZlecenia(u"rejestrowanie obiektów zablokowanych: (", n, liczba, u")", whz);
        UlozZlecenie(wh, whz, ZmianaWariantu, true);
        // The stop is looked at after the placement, so the order in hand is not skipped and is
        // included in n.
        if (Zatrzymano())
            break;
    }
    return n;
}

void FazaPrzypietych(THarm_RS& wh, bool ZmianaWariantu)
{
    UstawFazy(true, false);
    ZapisywanieWynikowHarmonogramowania(wh, QStringLiteral("Operacje Przypiete"));
    Log(QStringLiteral("************ Operacje Przypiete"));
    ReHarmonogramowanieOperacji_Przypietych_wszystkie_HZlecenia(wh, AlgorytmListy(wh), ZmianaWariantu, true, false);
}

// Every order without its own lock, in list order; an unstopped walk to the
// end leaves the schedule complete.
void PozostaleZlecenia(THarm_RS& wh, bool ZmianaWariantu)
{
    const int32_t liczba = static_cast<int32_t>(wh.ListaHZlecen.size());
    int32_t k = 0;
    for (int32_t i = 0; i < liczba; ++i) {
        THZlecenie& whz = *wh.ListaHZlecen[static_cast<size_t>(i)];
        // Only the order's own lock is tested here. An order that the locked phase took just for
        // its status 'b' is therefore walked again.
        if (whz.Zablokowane())
            continue;
        ++k;
        PostepZlecenia(u"planowanie operacji zlecenia: (", k, liczba, u"), Zlecenie: ", whz);
        O_S->_poz = i + 1;
        if (O_S->Log_Rejestracja) // the line is built once per order: only for a log that is kept
            Log(QStringLiteral("Pozostałe Zlecenia:") + (whz.wZleceniaP ? whz.wZleceniaP->Id : QString()));
        UlozZlecenie(wh, whz, ZmianaWariantu, false);
        if (Zatrzymano())
            return;
    }
    // Reached only without a stop: one raised even during the last order returns above and leaves
    // the flag as it was.
    wh.CzesciowoUlozony = false;
}

void FazaPozostalych(THarm_RS& wh, bool ZmianaWariantu, int32_t n)
{
    O_S->CoJestTerazWykonywane = QStringLiteral("Zakończone rejestrowanie obiektów zablokowanych: (%1)").arg(n);
    Log(QStringLiteral("************ Pozostałe operacje"));
    ZapisywanieWynikowHarmonogramowania(wh, QStringLiteral("Operacje pozostałe"));
    ProcessMessages();
    UstawFazy(false, false);
    // At operation level one call handles all orders together; otherwise they are walked one by
    // one.
    if (NaPoziomieOperacji(wh))
        ReHarmonogramowanieOperacji_FWD_BWD_wszystkie_HZlecenia(wh, AlgorytmListy(wh), ZmianaWariantu, false, false);
    else
        PozostaleZlecenia(wh, ZmianaWariantu);
}

// Only a stop by the time limit of this run: the limit's flag alone stays
// set after a run it cut short, until the next run.
void NotaLimituCzasu(THarm_RS& wh)
{
    if (!O_S->Stop || !O_S->StopPrzedCzasem)
        return;
    wh.UwagiHarmPoprawnego += QStringLiteral(" <br> Przekroczono zadany czas generowania. ");
    DodajProblem(wh, kWagaOstrzezenie, QStringLiteral("CZAS"), nullptr, nullptr, QString(),
                 QStringLiteral("Przekroczono zadany czas generowania"),
                 QStringLiteral("generowanie przerwano po upływie zadanego czasu - harmonogram może być niepełny."),
                 QStringLiteral("Zwiększ dopuszczalny czas generowania w ustawieniach harmonogramowania albo "
                                "zmniejsz liczbę algorytmów."));
}

// Steps 2 to 6; krok names the step reached, for the run log.
void Fazy(THarm_RS& wh, bool ZmianaWariantu, QString& krok)
{
    // krok refers to the caller's string and is set before each step, so the name of the step
    // survives when an exception leaves this function.
    krok = QStringLiteral("procedury wstępne");
    ProceduryWstepne(wh);
    // An empty schedule skips the phases and the time limit note, but the caller still closes it.
    if (wh.ListaHZlecen.empty())
        return;
    int32_t n = 0;
    krok = QStringLiteral("zlecenia zablokowane");
    if (!Zatrzymano())
        n = FazaZablokowanych(wh, ZmianaWariantu);
    krok = QStringLiteral("operacje przypięte");
    if (!Zatrzymano())
        FazaPrzypietych(wh, ZmianaWariantu);
    krok = QStringLiteral("operacje pozostałe");
    if (!Zatrzymano())
        FazaPozostalych(wh, ZmianaWariantu, n);
    krok = QStringLiteral("limit czasu");
    NotaLimituCzasu(wh);
}

bool Zamkniecie(THarm_RS& wh)
{
    Postep(QStringLiteral("zakończono planowanie operacji: "));
    // Orders with status 'b' are left out of the rounding correction. It runs before the check
    // below, so the verdict is on the corrected fields.
    for (const auto& whz : wh.ListaHZlecen)
        if (whz->wZleceniaP && whz->wZleceniaP->Status != QLatin1Char('b'))
            for (const auto& hp : whz->ListaHProcesow)
                KorektaZaokraglenTjZuzytego(*hp);
    const bool ok = SprawdzPoprawnoscRozstawieniaHPol(wh);
    ProblemyZWynikuHarmonogramu(wh);
    Postep(QStringLiteral("zakończono sprawdzanie poprawności planowania operacji. Prawidłowy:")
           + (ok ? QStringLiteral("Tak") : QStringLiteral("Nie")));
    return ok;
}

} // namespace

bool HZlecenieZablokowane(const THZlecenie& whz, const TAlgorytm* algorytm)
{
    // The order's own lock does not count under A_1_OP, which leaves such an order to the
    // operation-level phase; status 'b' counts under every rule.
    return (whz.Zablokowane() && !JestA_1_OP(algorytm))
           || (whz.wZleceniaP && whz.wZleceniaP->Status == QLatin1Char('b'));
}

bool ReHarmonogramowanie(THarm_RS& wh, bool ZmianaWariantu)
{
    // The driver pumps messages: nothing else may change the model meanwhile.
    const TBusyGuard zajety;
    // Like the guard above, this lives until the return, so it covers Zamkniecie as well as the
    // phases.
    const TPamiecPojemnosciGrup pojemnosciGrup;
    ZapisywanieWynikowHarmonogramowania(wh, QStringLiteral("Zapis układania harmonogramu"));
    // Cleared before the phases, because they add problems of their own, such as the time limit
    // warning.
    CzyscProblemy(wh);
    QString krok;
    try {
        Fazy(wh, ZmianaWariantu, krok);
    } catch (const std::exception& e) {
        // The exception is recorded with the step's name and not passed on: what was placed up to
        // then stays and is still checked below.
        ZapiszPominietyWyjatek(QStringLiteral("ReHarmonogramowanie, ") + krok, e);
    }
    return Zamkniecie(wh);
}

void ZainstalujReHarmonogramowanie()
{
    // The lambda captures nothing, so the slot can hold it for as long as it likes;
    // UsunReHarmonogramowanie empties the slot again.
    SlotyReharmonogramowania().ReHarmonogramowanie = [](THarm_RS& wh, bool ZmianaWariantu) {
        return ReHarmonogramowanie(wh, ZmianaWariantu);
    };
}

void UsunReHarmonogramowanie()
{
    SlotyReharmonogramowania().ReHarmonogramowanie = nullptr;
}
