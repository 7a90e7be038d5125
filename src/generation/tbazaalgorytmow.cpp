/*
 * Builds the list of chosen algorithms and runs them, on fresh schedules for a generation or on
 * copies of given ones for a rescheduling. The generation moves each algorithm's results to the
 * end of the history's current list, numbers them and hands the list to the windows; the
 * rescheduling returns its results to the caller. TworzenieListyAlgorytmow must come before either
 * run, as both use the list it fills. Schedules refer to algorithms, and the history to schedules,
 * by plain address, so the order in which things are detached and freed matters.
 */
#include "generation/tbazaalgorytmow.h"

#include <algorithm>
#include <iterator>

#include "app/obslugaT.h"
#include "generation/a_op_mr.h"
#include "generation/a_yv.h"
#include "generation/algorytmylosowe.h"
#include "generation/limitczasuobliczen.h"
#include "generation/regulypriorytetowe.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "schedule/reharmonogramowanie.h"

namespace {

// One signature for every algorithm class, which lets the table hold these as plain function
// pointers; A needs a default constructor.
template <class A>
std::unique_ptr<TAlgorytm> Utworz()
{
    return std::make_unique<A>();
}

using U = Ustawienia_INI;

// The priority rules by their switches, in the table's order.
const struct {
    // A pointer to a member names the switch without any settings object; the value is read only
    // when it is applied to O_S->UstawieniaINI.
    bool Ustawienia_INI::*Przelacznik;
    std::unique_ptr<TAlgorytm> (*Utworz)();
} kReguly[] = {
    {&U::Algorithm_List, Utworz<A_1>},
    {&U::Algorithm_List_OP, Utworz<A_1_OP>},
    {&U::Algorithm_revList, Utworz<A_2>},
    {&U::Algorithm_minPR, Utworz<A_3>},
    {&U::Algorithm_maxPR, Utworz<A_4>},
    {&U::Algorithm_EDD, Utworz<A_5>},
    {&U::Algorithm_LDD, Utworz<A_6>},
    {&U::Algorithm_ERD, Utworz<A_5a>},
    {&U::Algorithm_LRD, Utworz<A_6a>},
    {&U::Algorithm_LPT, Utworz<A_7>},
    {&U::Algorithm_SPT, Utworz<A_8>},
    {&U::Algorithm_Gupta, Utworz<A_9>},
    {&U::Algorithm_Palmer, Utworz<A_10>},
};

// The searches by their switches, after the rules: one random search (over
// operations with Random_Operacje, else over orders), the ant colony, the
// buffer lanes.
void DodajPrzeszukiwania(const TO_S& os, std::vector<std::unique_ptr<TAlgorytm>>& lista)
{
    if (os.UstawieniaINI.Algorithm_Random) {
        if (os.UstawieniaINI.Random_Operacje)
            lista.push_back(Utworz<A_OP>());
        else
            lista.push_back(Utworz<A_12>());
    }
    if (os.UstawieniaINI.Algorithm_Mrowkowy)
        lista.push_back(Utworz<A_OP_MR>());
    if (os.UstawieniaINI_YV.Algorithm_YV)
        lista.push_back(Utworz<A_YV>());
}

// Compared with an algorithm's Code, not with its class name, which is spelt "A_12".
const QString kLosowy = QStringLiteral("A12");

// What an algorithm left of the schedule it was given (nothing when it
// kept it) is freed, once the history no longer refers to it: the common
// final procedure may have listed it before the algorithm failed.
void ZwolnijResztke(std::unique_ptr<THarm_RS>& wh)
{
    if (!wh)
        return;
    if (THistoriaRS* historia = HistoriaRS())
        historia->ZapomnijHarmonogram(wh.get());
    wh.reset();
}

// wh comes by value, so this function owns it during the run, while the algorithm gets a reference
// and may move it away. Without the catch the unique_ptr would still free it on a failure, but the
// history could keep its address.
void Uruchom(TAlgorytm& a, std::unique_ptr<THarm_RS> wh, TListaHarmonogramow& tl)
{
    try {
        a.Harmonogramowanie(wh, tl);
    } catch (...) {
        ZwolnijResztke(wh);
        throw;
    }
    ZwolnijResztke(wh);
}

void UstawEtap(const QString& tekst)
{
    // O_S is not checked here, so callers must have done it. Pumping messages lets the window show
    // the text before long work begins.
    O_S->CoJestTerazWykonywane = tekst;
    ProcessMessages();
}

// One algorithm of the generation run on a fresh schedule of the
// programme; a failure is told by the stage reached.
void UruchomNaNowymHarmonogramie(TAlgorytm& a, THistoriaRS& historia, TListaHarmonogramow& wyniki)
{
    try {
        UstawEtap(QStringLiteral("Tworzenie rozwiązania bazowego - alg.") + a.NazwaKlasy());
        std::unique_ptr<THarm_RS> wh = historia.UtworzHarmonogramRS(nullptr);
        UstawEtap(QStringLiteral("Harmonogramowanie - start"));
        ProcessMessages();
        Uruchom(a, std::move(wh), wyniki);
    } catch (...) {
        // The exception ends here: the run goes on to the next algorithm, and schedules already in
        // wyniki are kept.
        ShowMessage(O_S->CoJestTerazWykonywane);
    }
}

// One algorithm of the rescheduling run on a copy of wh. The history's
// deterministic results then refer to the new schedules, each once; the
// result list alone owns them.
void UruchomNaKopii(TAlgorytm& a, THistoriaRS& historia, const THarm_RS& wh, TListaHarmonogramow& wyniki)
{
    Uruchom(a, historia.UtworzHarmonogramRS(&wh), wyniki);
    // wyniki gathers the results of the whole run, so refilling the list from it loses none of
    // them and replaces the entries made by WspolnaProcedura.
    historia.ListaHarmonogramowTymczasowa2.clear();
    for (const auto& w : wyniki)
        historia.ListaHarmonogramowTymczasowa2.push_back(w.get());
}

void DopiszNaKoniec(TListaHarmonogramow& wyniki, TListaHarmonogramow& lista)
{
    // Only the owning pointers move; the schedules keep their addresses, so the history's
    // references to them stay valid. The clear removes the null pointers left behind.
    std::move(wyniki.begin(), wyniki.end(), std::back_inserter(lista));
    wyniki.clear();
}

std::size_t LiczbaPoprawnych(const TListaHarmonogramow& tl)
{
    // A null entry counts as not correct: of 5 entries, one null and one with Poprawny false leave
    // 3.
    return static_cast<std::size_t>(
        std::count_if(tl.begin(), tl.end(), [](const auto& wh) { return wh && wh->Poprawny; }));
}

} // namespace

std::vector<bool Ustawienia_INI::*> PrzelacznikiRegul()
{
    std::vector<bool Ustawienia_INI::*> przelaczniki;
    for (const auto& r : kReguly)
        przelaczniki.push_back(r.Przelacznik);
    return przelaczniki;
}

THakiBazyAlgorytmow& HakiBazyAlgorytmow()
{
    static THakiBazyAlgorytmow haki;
    return haki;
}

QString OpisRozmiaruListy(const TListaHarmonogramow& tl)
{
    const std::size_t poprawnych = LiczbaPoprawnych(tl);
    QString tekst = QStringLiteral("Rozmiar listy wyników: ") + QString::number(tl.size()) +
                    QStringLiteral(", poprawnych: ") + QString::number(poprawnych);
    if (poprawnych != tl.size())
        tekst += QStringLiteral(", błędnych: ") + QString::number(tl.size() - poprawnych);
    return tekst;
}

TBazaAlgorytmow::~TBazaAlgorytmow()
{
    Czyszczenie();
}

void TBazaAlgorytmow::Czyszczenie()
{
    if (THistoriaRS* historia = HistoriaRS()) {
        // Limits the detaching to algorithms of this list; a schedule that refers to another
        // algorithm keeps its pointer.
        const auto nasz = [this](const TAlgorytm* a) {
            return std::any_of(ListaAlgorytmow.begin(), ListaAlgorytmow.end(),
                               [a](const auto& e) { return e.get() == a; });
        };
        for (TListaHarmonogramow* lista : {&historia->BiezacaListaHarmonogramow(), &historia->HistoriaZmianHarmonogramu,
                                           &historia->ListaHarmonogramowTymczasowaRandom})
            for (const auto& wh : *lista)
                if (wh && wh->Algorytm && nasz(wh->Algorytm))
                    wh->Algorytm = nullptr;
    }
    while (!ListaAlgorytmow.empty())
        ListaAlgorytmow.pop_back();
}

void TBazaAlgorytmow::TworzenieListyAlgorytmow()
{
    Czyszczenie();
    if (!O_S)
        return;
    for (const auto& r : kReguly)
        if (O_S->UstawieniaINI.*r.Przelacznik)
            ListaAlgorytmow.push_back(r.Utworz());
    DodajPrzeszukiwania(*O_S, ListaAlgorytmow);
    if (!ListaAlgorytmow.empty())
        return;
    // HarmonogramowanieZCreate gives up on an empty list, so A_1 is put in when no switch is on.
    ShowMessage(QStringLiteral("Nie wybrano algorytmów harmononogramowania - przyjęto A1."));
    ListaAlgorytmow.push_back(std::make_unique<A_1>());
}

void TBazaAlgorytmow::HarmonogramowanieZCreate()
{
    THistoriaRS* historia = HistoriaRS();
    if (!O_S || !historia)
        return;
    O_S->Next = true;
    if (ListaAlgorytmow.empty()) {
        ShowMessage(QStringLiteral("Nie wybrano algorytmów harmononogramowania - ."));
        return;
    }
    O_S->Zamykamy = false;
    for (std::size_t i = 0; i < ListaAlgorytmow.size(); ++i) {
        // Done before the last algorithm starts: with 3 algorithms Next is cleared ahead of the
        // third, with a single one ahead of the first.
        if (i + 1 == ListaAlgorytmow.size())
            O_S->Next = false;
        TListaHarmonogramow wyniki;
        UruchomNaNowymHarmonogramie(*ListaAlgorytmow[i], *historia, wyniki);
        // Appended before the test of Stop, so an interrupted run keeps what is finished.
        DopiszNaKoniec(wyniki, historia->BiezacaListaHarmonogramow());
        SprawdzLimitCzasu();
        if (O_S->Stop)
            break;
    }
    ProcessMessages();
    try {
        O_S->LogAddTime(QStringLiteral("procedury końcowe"));
        Numerowanie();
        ProcessMessages();
        TListaHarmonogramow& lista = historia->BiezacaListaHarmonogramow();
        // Reset before the loop, so true here means it was set during the run; the schedules are
        // then numbered but not handed to the windows.
        if (O_S->Zamykamy) {
            historia->WyswietlanyHarmonogram = lista.empty() ? nullptr : lista.front().get();
            return;
        }
        ListaHarmonogramowDoCombo(lista);
        ListaHarmonogramowDoTList(lista);
        WywolajSlot(SlotyReharmonogramowania().WskaznikiHarmDoSG, lista);
    } catch (...) {
        ShowMessage(QStringLiteral(" BAZA_ALGORYTMOW. Harmonogramowanie ZCreate - pojawił się problem"));
    }
}

TListaHarmonogramow TBazaAlgorytmow::Harmonogramowanie(const std::vector<THarm_RS*>& tl, bool useRandom)
{
    TListaHarmonogramow wyniki;
    THistoriaRS* historia = HistoriaRS();
    if (!O_S || !historia)
        return wyniki;
    try {
        for (THarm_RS* wh : tl) {
            for (const auto& a : ListaAlgorytmow)
                if (useRandom || a->Code != kLosowy)
                    UruchomNaKopii(*a, *historia, *wh, wyniki);
            ProcessMessages();
            // Tested between the given schedules only: once one is begun, each selected algorithm
            // runs on its own copy of it.
            if (O_S->Stop)
                break;
        }
    } catch (...) {
        // The history may hold these addresses, and leaving this method by the exception frees the
        // schedules together with wyniki.
        for (const auto& w : wyniki)
            historia->ZapomnijHarmonogram(w.get());
        throw;
    }
    // This numbers the history's current list; the schedules returned here are numbered only once
    // they stand in that list and Numerowanie runs again.
    Numerowanie();
    return wyniki;
}

bool TBazaAlgorytmow::Numerowanie()
{
    if (THistoriaRS* historia = HistoriaRS()) {
        int32_t nr = 0;
        for (const auto& wh : historia->BiezacaListaHarmonogramow()) {
            // Null entries are counted too, so Nr is the position plus one: with a null second
            // entry of three, the others get 1 and 3.
            ++nr;
            if (wh)
                wh->Nr = nr;
        }
    }
    return true;
}

void TBazaAlgorytmow::ListaHarmonogramowDoCombo(const TListaHarmonogramow& tl)
{
    Numerowanie();
    const THakiBazyAlgorytmow& haki = HakiBazyAlgorytmow();
    WywolajSlot(haki.ListaDoOknaHarmonogramu, tl);
    const QString tekst = OpisRozmiaruListy(tl);
    WywolajSlot(haki.TekstStanuOknaHarmonogramu, tekst);
    // tslG gets the text only when some schedule is not correct and it already holds lines;
    // otherwise it is left as it was.
    if (O_S && LiczbaPoprawnych(tl) != tl.size() && !O_S->tslG.isEmpty())
        O_S->tslG << tekst << QString(63, QLatin1Char('_'));
}

void TBazaAlgorytmow::ListaHarmonogramowDoTList(const TListaHarmonogramow& tl)
{
    Numerowanie();
    WywolajSlot(HakiBazyAlgorytmow().ListaDoOknaGlownego, tl);
}

TAlgorytm* TBazaAlgorytmow::Algorytm(const QString& Code) const
{
    // The list keeps ownership, so the pointer found is good only until the next Czyszczenie or
    // TworzenieListyAlgorytmow. If codes repeat, the first wins.
    const auto it = std::find_if(ListaAlgorytmow.begin(), ListaAlgorytmow.end(),
                                 [&Code](const auto& a) { return a->Code == Code; });
    return it == ListaAlgorytmow.end() ? nullptr : it->get();
}
