// The production programme: the single container of the technological
// processes, the production orders and the relations between operations,
// with the counters that number processes and orders and the lower bounds
// of the performance measures. One instance lives with the central object
// (ProgramProdukcji()); it is emptied, never recreated, with the model.
//
// The operations are split by topic: life cycle and orders in
// tprogramprodukcji.cpp, processes, operations and the cascades of the
// production system in tprogramprodukcjiprocesy.cpp.
//
// Orders and processes that an operation takes out of their lists are kept
// alive until the model is emptied: schedules, order instances and windows
// may still refer to them. The window operations (copies, removals, moves,
// colours, bulk changes, dates recomputed) ask the windows to show the
// programme again (odswiezaniewidokow.h).
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/rzbiorwskaznikow.h"
#include "model/tbazowa.h"
#include "model/tprocestech.h"
#include "model/trelacjaoperacji.h"
#include "model/tstanowisko.h"
#include "model/tzleceniedoharm.h"
#include "model/tzlecenieprod.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"
#include "platform/tdatetime.h"

class ZASOB;
class TGrupaKompetencji;
class TPracownik;
class TSystemProdukcyjny;
class TWariantOperacji;

using TListaZlecenP = std::vector<std::unique_ptr<TZlecenieProd>>;

// What the programme needs of the schedule side. The schedule history and
// the event table fill these while they exist; an empty slot stands for no
// accepted schedule and no event time.
struct TPowiazaniaZHarmonogramami {
    // The current time of the disturbance event table, in time units.
    std::function<int32_t()> CzasTablicyZdarzen;
    // The order is being removed while the history holds an accepted
    // schedule. True: it had not started and its scheduled order was taken
    // out of that schedule, so it leaves the programme. False: it had
    // started (the user was told, and only its planned operations were
    // taken out), so it stays.
    std::function<bool(TZlecenieProd*)> UsunZlecenieZHarmonogramu;
};

class TProgramProdukcji : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    TListaZlecenP ListaZlecenP;
    // The orders chosen for scheduling: the batches of the orders.
    std::vector<std::unique_ptr<TZlecenieDoHarm>> ListaZlecenDoHarmonogramowania;
    TListaProcesowT ListaProcesowT;
    std::vector<std::unique_ptr<TRelacjaOperacji>> ListaRelacjiMiedzyOperacjami;
    int32_t LiczbaInstancjiPrzerw = 0;
    int32_t LiczbaInstancjiZlecen = 0;
    int32_t IndexOstatniegoProcesu = 0;
    int32_t LiczbaInstancjiOkresow = 0;
    bool WywlaszczanieProcesow = false;
    RZbiorWskaznikow WskMinMozliwe;
    QString Opis;

    TPowiazaniaZHarmonogramami Harmonogramy;

    TProgramProdukcji();
    ~TProgramProdukcji() override;

    // Carries the production system's workstation copies and removals,
    // workstation moves, group removals and resource removals into the
    // programme until the programme goes.
    void PolaczZSystemem(TSystemProdukcyjny& sp);

    // --- Life cycle and orders ---

    // Frees orders, processes and relations; the order and process
    // counters keep their values.
    void Czyszczenie();
    // A new order at the end: "Z" + the next number (the counter restarts
    // when there is no order) with NadajCechy; with a process, its
    // instances; else, with an order given, a copy of it.
    TZlecenieProd* DodajZlecenieP(TProcesTech* wProcesuT, const TZlecenieProd* wZleceniaDoSkopiowania,
                                  bool NadajCechy);
    // A copy of the order at the index (of the first process when there is
    // no order), right after it unless nakoniecListy; nullptr without
    // processes.
    TZlecenieProd* KopiujZaznaczoneZlecenie(int32_t IndexZlecenia, bool nakoniecListy);
    void UsunZlecenieP(int32_t indeksNaLiscie);
    void UsunWszystkieZleceniaP();
    // Takes the order at the index out of the programme (and out of the
    // accepted schedule); the last order is never removed.
    void UsunZaznaczoneZlecenie(int32_t IndeksZlecenia);
    // Rebuilds each order's instances when needed; orders without a main
    // instance are skipped.
    void AktualizacjaStrukturProcesowWZleceniach(bool wymuszona);
    // The same for the orders that hold an instance of wpt; false when none.
    bool AktualizacjaStrukturProcesowWZleceniachZProcesemT(TProcesTech* wpt, bool wymuszona);
    // Date-times again from the time units, and the reverse.
    void PrzeliczDaty();
    void PrzeliczDatyInt_bezZmianyDT();
    TZlecenieProd* ZlecenieById(const QString& Id) const;
    // The first order whose main instance is of wpt.
    TZlecenieProd* ZlecenieByProcesT(const TProcesTech* wpt) const;
    TProcesTech* ProcesById(const QString& Id, bool infoONil) const;

    // --- Processes and operations ---

    // A new process "P" + the next counter value (with NadajCechy); without
    // a template a generated one, with a template a copy of its operations
    // (NowaStruktura) or a parallel copy. See the placing rules inside.
    TProcesTech* DodajProcesT(TProcesTech* wProcesuTdoSkopiowania, bool NadajCechy, bool NowaStruktura,
                              bool NaKoniecListy, int32_t indeksPozycji);
    // The process at the index with a copy of the structure below it, each
    // shared predecessor copied once; nullptr without processes.
    TProcesTech* KopiujProcesTZProcesamiPodrzednymi(int32_t IndexProcesuT);
    // Frees the orders whose main instance is of wpt.
    void UsunZleceniaDlaProcesu(const TProcesTech* wpt);
    // Takes wpt0 out of every process's structure links.
    void UsunSladProcesuTZeSrukturProcesow(const TProcesTech* wpt0);
    TRelacjaOperacji* DodajRelacjeOperacji(const TRelacja& wr, TOperacjaTech* opp, TOperacjaTech* opn);
    // An instance of wot in every instance of its process, at wot's index.
    void DodajOperacjeZOdOperacjiTech(TOperacjaTech* wot);
    // Frees every instance of wot.
    void UsunOperacjeZOdOperacjiTech(const TOperacjaTech* wot);
    // dodaj: every variant on wStanowiska0 (when given) gets a twin on
    // wStanowiska, then every process without operations goes, with its
    // orders. Otherwise the variants on wStanowiska0 go, with the operations
    // left without variant by that, and the processes this leaves without
    // operations, with their orders; empty processes from before stay.
    void KopiujUsunStanowisko(TStanowisko* wStanowiska0, TStanowisko* wStanowiska, bool dodaj);

    // --- Adding, copying, splitting and removing processes ---
    // (tprogramprodukcjidodawanie.cpp)

    // Splits the process in two: the operations from Operacja on (OdOperacji)
    // or after it move, in order, to a new numbered process at the end.
    // nullptr, and nothing changes, when either part would be empty or
    // Operacja is not in the process.
    TProcesTech* PodzielProcesT(TProcesTech* wProcesuTdoPodzielenia, TOperacjaTech* Operacja, bool OdOperacji);
    // Id := "P" + the 1-based list position; the counter stays.
    void NadajNoweNumeryProcesomT();
    // A parallel copy of the process at the index (right after it unless
    // NaKoniecListy); a new numbered process when there is none; nullptr
    // for an index outside a non-empty list.
    TProcesTech* KopiujProcesT(int32_t IndexProcesuT, bool NaKoniecListy);
    // KopiujProcesT (KopiujProcesTZProcesamiPodrzednymi), then the windows
    // show the processes again and the copy in the operation grids.
    TProcesTech* KopiujZaznaczonyProcesT(int32_t IndexProcesuT, bool NaKoniecListy);
    TProcesTech* KopiujZaznaczonyProcesTZProcesamiPodrzednymi(int32_t IndexProcesuT);
    // After the user's OK: the process's orders and structure links go and
    // the process leaves the list. The counter restarts when no process is
    // left, confirmed or not.
    void UsunZaznaczonyProcesT(int32_t iProcesuT);
    // Kept for its callers: the predecessor lists need no correction.
    void KorektaListPoprzednichProcesow(int32_t PozycjaRuszona);
    // Workers join operations only through competence groups: no effect.
    void KopiujUsunPracownika(TPracownik* wPracownika0, TPracownik* wPracownika, bool dodaj);

    // --- Look-ups, display names, ordering, colours and bulk changes ---
    // (tprogramprodukcjiuslugi.cpp)

    // First match in list order, case-sensitive; a message with infoONil
    // when the programme has processes but none matches.
    TProcesTech* ProcesByName(const QString& Nazwa, bool infoONil) const;
    TProcesTech* ProcesBySymbol(const QString& Symbol, bool infoONil) const;
    TOperacjaTech* OpTechById(const QString& Id, bool infoONil) const;
    // 1 Nazwa, else Id, by the order-name setting.
    QString WybranaNazwaZleceniaP(int32_t iZleceniaP) const;
    // 1 Nazwa, 2 Symbol, else Id.
    QString WybranaNazwaProcesuT(int32_t iWybranejNazwy, int32_t iProcesuT) const;
    // The batch at the index: 1 Nazwa, 2 Symbol, else Id, by the
    // process-name setting.
    QString WybranaNazwaZleceniaDoHarm(int32_t iZleceniaDH) const;
    // Moves the order (process) of the selected grid row Wiersz one place;
    // Wiersz follows it. Processes move only when there are two or more.
    void PrzesunZlecenieNaLiscie(bool wGore, int32_t& Wiersz);
    void PrzesunProcesNaLiscie(bool wGore, int32_t& Wiersz);
    // Sorts the orders stably by the grid heading's key (see
    // sortowaniezlecen.h); an unknown key changes nothing. Returns not AdoZ,
    // the direction of the next click on the same heading.
    bool SortowanieBabelkoweZlecenProdukcyjnych(const QString& kryterium, bool AdoZ);
    // White for an index outside the list.
    TColor KolorZleceniaByPozycjaNaLiscie(int32_t Indeks) const;
    // 'b' red, 'n' silver, else black.
    TColor KolorCzcionkiZleceniaByStatus(int32_t Indeks) const;
    TColor KolorProcesuByPozycjaNaLiscie(int32_t Indeks) const;
    // Colours from the tone's palette by position; random ones for tone 0.
    void GenerateOrdersColors(int32_t Tonacja, TColor KolorBazowy);
    void GenerateProcessesColors(int32_t Tonacja, TColor KolorBazowy);
    void GenerateOrdersGrayColors();
    void GenerateProcessesGrayColors();
    void ZmianaStrategiiZlecen(bool naForward);
    void ZmianaPrzeplywuZlecen(int32_t NrPrzeplywu);
    void ZmianaGrupKryteriowOceny(int32_t naNrGrupy);
    // Only a value above 0 is taken.
    void ZmianaTerminowDyrektywnychWszystkichZlecen(int32_t naWartosc);
    void ZmianaRelacjiProcesowTech(int32_t NrRelacji);
    void ZmianaProcesowTech_OperacjePrzerywalne(bool Przerywalne);
    // False for an index outside the list (nothing changes then).
    bool ZmienParametryWszystkichOperacjiWProcesie(int32_t indeksProcesu, bool bPreempt, bool bResum,
                                                   bool bMinZasobow, bool bMaxZasobow, bool bZamiennoscZ,
                                                   bool bCzasProporcj, bool bRelacjaZNast, bool NowaWartoscB,
                                                   int32_t NowaWartoscI);
    bool ZmienParametryWszystkichOperacjiWeWszystkichProcesach(bool bPreempt, bool bResum, bool bMinZasobow,
                                                               bool bMaxZasobow, bool bZamiennoscZ,
                                                               bool bCzasProporcj, bool bRelacjaZNast,
                                                               bool NowaWartoscB, int32_t NowaWartoscI);
    // The earlier of now and the earliest release of an order not inactive.
    TDateTime ProponowanaDataRozpoczecia() const;
    // Most operations of the process of any order's instance; 0 without.
    int32_t maxLiczbaOperacji() const;

    // --- Orders for scheduling ---
    // (defined in zleceniadoharmonogramowania.cpp)

    // Frees the batches. Schedules never refer to them, so the schedule
    // history stays.
    void CzyszczenieListyZlecenDoHarmonogramowania();
    // The batches of every order by the batch rule (partie.h), rebuilt.
    void UtworzListeZlecenDoHarmonogramowania();
    // A new batch at the end: "Zh" + the order's Id, the order's dates and
    // an entry per process instance; left empty without an order.
    TZlecenieDoHarm* UtworzZlecenieDoHarmonogramowania(TZlecenieProd* wzp);
    // The batches of an order that is about to be freed go first.
    void UsunZleceniaDoHarmZlecenia(const TZlecenieProd* wzp);
    // Lowers every requirement of more workers than its group has to the
    // group's size, with a message for each; always true.
    bool SprawdzanieZasobow();
    // Lower bounds of the measures into WskMinMozliwe from the orders'
    // minimal work contents; nothing but Cmax changes without orders.
    void WyznMinimalnychWskaznikow();

    // --- References into the programme of objects about to go ---

    // The variant instances made from ww.
    void UsunInstancjeWariantu(const TWariantOperacji* ww);
    // Relations stop referring to wot.
    void OdlaczOperacje(const TOperacjaTech* wot);
    // Variants, requirements and orders stop referring to the resource.
    void OdlaczZasob(const ZASOB* z);
    void UsunKompetencjeGrupy(const TGrupaKompetencji* wgk);
    void PorzadkowanieWariantowWgListyStanowisk(const TListaStanowisk& ListaStanowisk);

    static const TFieldTable<TProgramProdukcji>& Pola();

private:
    template <class F>
    void ZaKazdymZleceniem(F f);
    template <class F>
    void ZaKazdaOperacja(F f);
    // The copy (dodaj) or removal of wStanowiska0 in the operations of p;
    // true when this took p's last operation.
    bool PrzeniesStanowiskoDoOperacji(TProcesTech& p, TStanowisko* wStanowiska0, TStanowisko* wStanowiska,
                                      bool dodaj);
    void OdlaczProces(std::size_t indeks);
    void OdlaczZlecenie(std::size_t indeks);

    TSystemProdukcyjny* wSystemu_ = nullptr;
    TListaZlecenP odlaczoneZlecenia_;
    TListaProcesowT odlaczoneProcesy_;
};

template <class F>
void TProgramProdukcji::ZaKazdymZleceniem(F f)
{
    for (auto* lista : {&ListaZlecenP, &odlaczoneZlecenia_})
        for (const auto& z : *lista)
            f(*z);
}

template <class F>
void TProgramProdukcji::ZaKazdaOperacja(F f)
{
    for (auto* lista : {&ListaProcesowT, &odlaczoneProcesy_})
        for (const auto& p : *lista)
            for (const auto& op : p->ListaOperacjiTechnol)
                f(*op);
}
