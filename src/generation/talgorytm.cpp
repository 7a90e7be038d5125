/*
 * Gives the scheduling algorithms the steps they share: default keys for ordering candidate
 * fields, the opening and closing of a schedule, and the sort of a predecessor tree. The base
 * itself builds no schedule; a derived algorithm overrides Harmonogramowanie and uses these steps
 * around its own work. The closing step puts the resources' fields in order before it rates the
 * schedule and takes its makespan, so it belongs after the last placement.
 */
#include "generation/talgorytm.h"

#include "app/obslugaT.h"
#include "generation/miaryharmonogramu.h"
#include "generation/tbaza_kryteriow.h"
#include "model/procedury.h"
#include "platform/zbioradresow.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/pamieczakonczenzlecen.h"
#include "schedule/sortowania.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"

namespace {

const QString kListaProc = QStringLiteral("ListaProc");

QString MetodaSortowaniaPoprzednikow()
{
    return O_S ? O_S->UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow : QString();
}

template <class Lista>
void UporzadkujPolaZasobow(const Lista& zasoby)
{
    for (const auto& zasob : zasoby) {
        // The sort comes first so that slots which touch in time are neighbours when the joining
        // runs.
        SortowanieHPolWgTRozp(*zasob);
        ZlaczTerminyStykajaceSie(*zasob);
    }
}

void SortujPoprzednikowDwaPoziomy(THProces& whp0, const QString& metoda)
{
    SortowanieBabelkoweProcesowPoprzedzajacych(whp0, metoda);
    for (THProces* p : whp0.ListaPoprzednikowHProcesu)
        SortowanieBabelkoweProcesowPoprzedzajacych(*p, metoda);
}

using TOdwiedzone = TZbiorAdresow<THProces>;

// Process links come from the model, where a loop is an input error: the
// walk must end all the same.
void SortujDrzewo(TPorownanieHProcesow AComparer, THProces& whp, const QString& opcja, TOdwiedzone& odwiedzone)
{
    // A process is marked before its predecessors are walked, so a loop from P to Q and back to P
    // stops at the second visit to P.
    if (!odwiedzone.Wstaw(&whp))
        return;
    const QString metoda = MetodaSortowaniaPoprzednikow();
    if (opcja != kListaProc) {
        SortujPoprzednikowDwaPoziomy(whp, metoda);
        return;
    }
    auto& poprzednicy = whp.ListaPoprzednikowHProcesu;
    if (poprzednicy.size() > 1)
        SortujListe(poprzednicy, AComparer);
    // The setting, not opcja, goes down as the option: unless it is itself "ListaProc", each
    // predecessor takes the two-level branch and the walk ends there.
    for (THProces* p : poprzednicy)
        SortujDrzewo(AComparer, *p, metoda, odwiedzone);
}

bool LosowePrzeszukiwanie(const TAlgorytm& a)
{
    const QString klasa = a.NazwaKlasy();
    return klasa == QLatin1String("A_12") || klasa == QLatin1String("A_OP");
}

} // namespace

TAlgorytm::TAlgorytm(const QString& KodA, const QString& NazwaA, const QString& OpisA)
    : Code(KodA)
    , Name(NazwaA)
    , Description(OpisA)
{
}

bool TAlgorytm::Harmonogramowanie(std::unique_ptr<THarm_RS>&, TListaHarmonogramow&)
{
    return false;
}

TKluczePorownania TAlgorytm::PorownanieOperacji(const THPole& whpo1, const THPole& whpo2, bool wprzod) const
{
    if (wprzod)
        return {whpo1.tRozp(), whpo2.tRozp()};
    // With ends 20 for whpo1 and 30 for whpo2 the keys are 30 and 20; w1 is greater, so whpo2,
    // which ends later, goes in front.
    return {whpo2.tZak, whpo1.tZak};
}

QString TAlgorytm::NazwaKlasy() const
{
    return QStringLiteral("TAlgorytm");
}

void TAlgorytm::ProceduryInicjujace(THarm_RS& wh) const
{
    if (O_S)
        O_S->CoJestTerazWykonywane += QStringLiteral("Algorytm ") + NazwaKlasy();
    wh.NazwaAlgorytmu = Name;
}

void TAlgorytm::WspolnaProcedura(THarm_RS& wh, bool odcisk) const
{
    wh.NazwaAlgorytmu = Name;
    UporzadkujPolaZasobow(wh.ListaHStanowisk);
    UporzadkujPolaZasobow(wh.ListaHPracownikow);
    // The rating and the makespan below read the same completions.
    const TPamiecZakonczenZlecen zakonczenia;
    if (TBaza_Kryteriow* baza = BazaKryteriow())
        wh.OcenaPorownawcza = baza->OcenianieJednegoHarmonogramu(wh);
    if (odcisk)
        SetMD5(wh);
    // The history gets only the address, so a schedule freed later must first be forgotten there.
    if (THistoriaRS* historia = HistoriaRS(); historia && !LosowePrzeszukiwanie(*this))
        historia->ListaHarmonogramowTymczasowa2.push_back(&wh);
    wh.ObowiazujeDo = Cmax(wh, wh.ListaHZlecen, false, false);
}

bool TAlgorytm::SortowanieDrzewaHProcesow(TPorownanieHProcesow AComparer, THProces& whp0, const QString& opcja) const
{
    // The rules sort the tree of every order of every schedule they build:
    // the list of entered processes keeps its storage from call to call.
    thread_local TOdwiedzone odwiedzone;
    // The marks are shared by all calls on a thread, so AComparer must not call this method: a
    // nested call would empty the marks of the outer walk.
    odwiedzone.clear();
    SortujDrzewo(AComparer, whp0, opcja, odwiedzone);
    return true;
}
