// The production-system step of the ERP build (declared in budowaerp.h).
#include <exception>

#include "app/obslugaT.h"
#include "exchange/budowaerp.h"
#include "exchange/postepimportu.h"
#include "exchange/ustrukturaaps.h"
#include "exchange/zasobyerp.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"

namespace {

// Group limits left at their default 0 become 1, as do negative ones; 4 stays 4.
int32_t CoNajmniej1(int32_t n)
{
    return n > 0 ? n : 1;
}

// Workers first: an Id both a worker and a workstation have is the worker.
ZASOB* ZasobZalezny(const TIndeksyERP& indeksy, int32_t nr)
{
    const QString n = TekstN(nr);
    if (TPracownik* wp = indeksy.Pracownik(n))
        return wp;
    return indeksy.Stanowisko(n);
}

// Looks resources up and makes none: an Id that is neither a worker nor a workstation is left out,
// so the list can be shorter than the group.
void DodajZalezne(const TIndeksyERP& indeksy, const TGrupa& grupa, std::vector<ZASOB*>& lista)
{
    for (const auto& z : Elementy(grupa.Zasoby))
        if (ZASOB* zasob = ZasobZalezny(indeksy, z->Id))
            lista.push_back(zasob);
}

// A missing group, a nil list and an empty list all count as no dependants. Callers rely on this
// test before they dereference GrupaZalezna.
bool MaZasoby(const std::unique_ptr<TGrupa>& g)
{
    return g && !Elementy(g->Zasoby).empty();
}

// The workstation of a resource of an operation's first group; one that is
// never available when the calendars do not name it.
TStanowisko* StanowiskoGrupyGlownej(TIndeksyERP& indeksy, const QString& n)
{
    if (TStanowisko* ws = indeksy.Stanowisko(n))
        return ws;
    TStanowisko* ws = SystemProdukcyjny()->DodajStanowisko(nullptr, KalendarzNiedostepny(n, Currency(0)));
    ws->Pojemnosc = 1;
    ws->Id = n;
    ws->Nazwa = n;
    ProgramProdukcji()->KopiujUsunStanowisko(nullptr, ws, true);
    // Indexed at once, so that a later resource with this Id finds this workstation instead of
    // getting a second one.
    indeksy.Dodaj(ws);
    return ws;
}

// Turns the first group of an operation into its variants, one DodajUsunWariant call per resource,
// and copies the group's limits and switches to the operation itself.
void DodajGrupeGlowna(TIndeksyERP& indeksy, const TOperacja& op, TOperacjaTech& ot, const TGrupa& g)
{
    ot.LiczbaZasobowMin = CoNajmniej1(g.Min);
    ot.LiczbaZasobowMax = CoNajmniej1(g.Max);
    ot.IdentyfikatorKompetencjiGlownej = g.IdentyfikatorKompetencji;
    ot.ZamianaZasobow = g.Zamienne;
    // An empty competence identifier switches this on by itself: flag false with "" gives true,
    // flag false with "K1" gives false.
    ot.ZamianaZasobowWGrupieOperacjiZlecenia = g.ZamienneWZleceniu || g.IdentyfikatorKompetencji.isEmpty();
    ot.WydajnoscAuto = g.WydajnoscAuto;
    for (const auto& z : Elementy(g.Zasoby)) {
        TStanowisko* ws = StanowiskoGrupyGlownej(indeksy, TekstN(z->Id));
        // The code is overwritten on each use, so a workstation that appears in several groups
        // ends with the Id of the last one handled.
        ws->Kod = TekstN(g.Id);
        ws->BuforCzasowyPrzed = z->BuforPrzed;
        ws->BuforCzasowyPo = z->BuforPo;
        TWariantOperacji* w = ot.DodajUsunWariant(ws, true);
        w->t = z->Czas;
        w->tpz = z->CzasTpz;
        w->ID_zewnetrzny = g.Id;
        if (MaZasoby(z->GrupaZalezna)) {
            // Filled before AddErpResourceGroup runs, because that call makes missing workers. In
            // the other order a resource known only as a workstation would be found here as its
            // new worker.
            DodajZalezne(indeksy, *z->GrupaZalezna, w->ListaZasobowZaleznych);
            AddErpResourceGroup(indeksy, op, ot, true, *z->GrupaZalezna, ws);
        }
    }
}

void DodajOperacjeDoPlanowania(TIndeksyERP& indeksy, TProcesTech& podstawowy, const TZlecenie& z,
                               const TOperacja& op)
{
    TOperacjaTech& ot = *podstawowy.DodajOperacje(false);
    ot.Id = TekstN(op.Id);
    ot.Kod = ot.Id;
    ot.Nazwa = QStringLiteral("Operacja") + ot.Id;
    ot.Id_GrupyOperacjiZlecenieWrtL = op.Id_Zlecenie;
    ot.WirtaLonDataStartMin = op.DataStartMin;
    ot.WirtaLonDataStartMax = op.DataStartMax;
    ot.WirtaLonDataStopMax = op.DataStopMax;
    ot.WirtaLonKrytyczna = op.Krytyczna;
    ot.WirtaLonPunktKontrolny = op.PunktKontrolny;
    ot.WirtaLonId_GrupaWiodaca = op.Id_GrupaWiodaca;
    ot.Priorytet = op.Priorytet;
    ot.WirtaLonZaplanowana = false;
    ot.WirtaLonZlecenie = TekstN(z.Id);
    // Preemption and Resumability are set as opposites, so exactly one of them is true.
    ot.Preemption = op.Podzielnosc;
    ot.Resumability = !op.Podzielnosc;
    const auto grupy = Elementy(op.GrupyZasobow);
    for (std::size_t i = 0; i < grupy.size(); ++i) {
        // The position decides the role: group 0 supplies the workstations as variants, later ones
        // become competence groups with no owner given. Reordering the groups would change the
        // meaning of the operation.
        if (i == 0)
            DodajGrupeGlowna(indeksy, op, ot, *grupy[i]);
        else
            AddErpResourceGroup(indeksy, op, ot, false, *grupy[i], nullptr);
    }
}

// Sets the fields that planned operations share. Dates and the variant are left to the caller,
// which has them only when there is a booking.
TOperacjaTech* OperacjaZaplanowana(TProcesTech& p, int32_t nr)
{
    TOperacjaTech* ot = p.DodajOperacje(false);
    ot->Id = TekstN(nr);
    ot->Kod = ot->Id;
    ot->Nazwa = QStringLiteral("Operacja zaplanowana ") + ot->Id;
    ot->Preemption = false;
    ot->WirtaLonZaplanowana = true;
    ot->WirtaLonZlecenie = QStringLiteral("b");
    return ot;
}

TProcesTech* ProcesZ()
{
    TProcesTech* p = ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
    p->Nazwa = QStringLiteral("z");
    return p;
}

// A process "z" per booking. An operation without bookings joins the
// process of the most recent booking, or one of its own when there is none.
void DodajOperacjeZaplanowane(TIndeksyERP& indeksy, const TDaneWejsciowe& dane)
{
    const auto zaplanowane = Elementy(dane.OperacjeZaplanowane);
    if (zaplanowane.empty())
        return;
    PokazStatusImportu(QStringLiteral("odczyt operacji zaplanowanych"));
    // Lives across the outer loop so that an operation without bookings can find the latest
    // process. If the first operation has two bookings and the second none, two processes are made
    // and the second operation joins the later one.
    TProcesTech* ostatni = nullptr;
    for (std::size_t i = 0; i < zaplanowane.size(); ++i) {
        PokazPostepImportu(static_cast<qsizetype>(i), static_cast<qsizetype>(zaplanowane.size()));
        const TOperacjaZaplanowana& oz = *zaplanowane[i];
        for (const auto& r : Elementy(oz.ZasobyZaplanowane)) {
            ostatni = ProcesZ();
            const QString n = TekstN(r->Id);
            TStanowisko* ws = indeksy.StanowiskoNaPierwszymKalendarzu(n, n);
            TOperacjaTech* ot = OperacjaZaplanowana(*ostatni, oz.Id);
            ot->WirtaLonDataStart = r->DataStart;
            ot->WirtaLonDataStop = r->DataStop;
            // The time comes from the booking itself: start 120 and stop 180 give t = 60.
            ot->DodajUsunWariant(ws, true)->t = r->DataStop - r->DataStart;
        }
        if (Elementy(oz.ZasobyZaplanowane).empty()) {
            // The result is not used: the operation added below gets neither a variant nor dates.
            indeksy.StanowiskoNaPierwszymKalendarzu(QStringLiteral("0"), QStringLiteral("0zasób nieznany"));
            if (!ostatni)
                ostatni = ProcesZ();
            OperacjaZaplanowana(*ostatni, oz.Id);
        }
    }
}

// Used on the worker's link and, for the first resource, also on the operation's own competence,
// so both carry the same limits, switches and times.
void UstawKompetencje(TKompetencja& k, const TGrupa& g, const TZasob& z)
{
    k.LiczbaLubPriorytetMin = CoNajmniej1(g.Min);
    k.LiczbaLubPriorytetMax = CoNajmniej1(g.Max);
    k.ZamianaZasobow = g.Zamienne;
    k.ZamianaZasobowWGrupieOperacjiZlecenia = g.ZamienneWZleceniu || g.IdentyfikatorKompetencji.isEmpty();
    k.WydajnoscAuto = g.WydajnoscAuto;
    k.IdentyfikatorKompetencji = g.IdentyfikatorKompetencji;
    k.tWlasny = z.Czas;
    k.tpzWlasny = z.CzasTpz;
}

// The worker of an additional resource and the workstation of its Id. A
// missing worker is made (nowe) from that workstation, itself made, never
// available, when the calendars do not name it.
TPracownik* PracownikZasobu(TIndeksyERP& indeksy, const QString& n, TStanowisko*& biezace, bool& nowe)
{
    // Looked up even when the worker exists, since the caller sets its code and may name the group
    // after it. It stays null when there is a worker but no workstation of that Id.
    biezace = indeksy.Stanowisko(n);
    nowe = false;
    if (TPracownik* wp = indeksy.Pracownik(n))
        return wp;
    if (!biezace) {
        biezace = SystemProdukcyjny()->DodajStanowisko(nullptr, KalendarzNiedostepny(n, Currency(100)));
        biezace->Id = n;
        biezace->Nazwa = n + QStringLiteral(" dodatkowy");
        indeksy.Dodaj(biezace);
    }
    nowe = true;
    // The worker is modelled on the workstation, which is why that had to be made first. Both then
    // share one Id, and ZasobZalezny prefers the worker.
    TPracownik* wp = SystemProdukcyjny()->DodajPracownika(nullptr, biezace->wKalendarza, true);
    wp->Id = biezace->Id;
    wp->Nazwa = biezace->Nazwa;
    wp->Pojemnosc = biezace->Pojemnosc;
    indeksy.Dodaj(wp);
    return wp;
}

} // namespace

// Makes one competence group per resource group and links the worker of each resource to it, while
// the operation gets a single competence, from the first resource. Dependent groups are handled by
// recursion, as deep as the data nest them. An empty group makes nothing.
void AddErpResourceGroup(TIndeksyERP& indeksy, const TOperacja& op, TOperacjaTech& ot, bool zalezna,
                         const TGrupa& grupa, TStanowisko* wlasciciel)
{
    const QString gid = TekstN(grupa.Id);
    TGrupaKompetencji* gk = nullptr;
    const auto zasoby = Elementy(grupa.Zasoby);
    for (std::size_t i = 0; i < zasoby.size(); ++i) {
        const TZasob& z = *zasoby[i];
        TStanowisko* biezace = nullptr;
        bool nowe = false;
        TPracownik* wp = PracownikZasobu(indeksy, TekstN(z.Id), biezace, nowe);
        // In a group that is not dependent, the workstation behind a newly made worker becomes the
        // owner and stays so for the following resources until another new one replaces it. The
        // parameter is a copy, so the caller's pointer does not change.
        if (nowe && !zalezna)
            wlasciciel = biezace;
        if (biezace)
            biezace->Kod = gid;
        // Done in the first pass, so gk is set for all later ones.
        if (i == 0) {
            gk = SystemProdukcyjny()->DodajGrupeKompetencji(nullptr);
            const TStanowisko* nazwany = wlasciciel ? wlasciciel : biezace;
            // With owner 12, group 7 and operation 305 the Id is "12-7" and the name "305_7".
            // Without an owner the resource's own workstation gives the first part, and without
            // that the worker.
            gk->Id = (nazwany ? nazwany->Id : wp->Id) + QStringLiteral("-") + gid;
            gk->Nazwa = TekstN(op.Id) + QStringLiteral("_") + gid;
            gk->Id_zewnetrzny = grupa.Id;
            gk->IdentyfikatorKompetencji = grupa.IdentyfikatorKompetencji;
            if (zalezna) {
                gk->Zalezna = true;
                gk->ZasobNadrzedny = wlasciciel;
            }
        }
        TKompetencja* link = wp->DodajKompetencje(wp, gk, static_cast<int32_t>(i) + 1);
        UstawKompetencje(*link, grupa, z);
        gk->ListaKompetencji.push_back(link);
        // Dependants hang on the operation's competence for the first resource and on the worker's
        // link for later ones.
        TKompetencja* ostatni = link;
        if (i == 0) {
            ostatni = ot.DodajKompetencje(wp, gk, CoNajmniej1(grupa.Min), CoNajmniej1(grupa.Max), z.Czas, z.CzasTpz, 0);
            UstawKompetencje(*ostatni, grupa, z);
        }
        if (MaZasoby(z.GrupaZalezna)) {
            DodajZalezne(indeksy, *z.GrupaZalezna, ostatni->ListaZasobowZaleznych);
            // The owner is handed down; the current workstation stands in when there is none, and
            // may itself be null.
            AddErpResourceGroup(indeksy, op, ot, true, *z.GrupaZalezna, wlasciciel ? wlasciciel : biezace);
        }
    }
}

// Returns the number of workstations in the system after the build, or -1 when an exception
// stopped it. The production program and system must exist before the call.
int32_t DaneZ_JSON_WirtaLon(const TDaneWejsciowe& dane)
{
    try {
        TIndeksyERP indeksy;
        // One process takes the operations of all orders to plan; what tells the orders apart is
        // WirtaLonZlecenie on the operation.
        TProcesTech& podstawowy = *ProgramProdukcji()->DodajProcesT(nullptr, false, false, true, -1);
        PokazStatusImportu(QStringLiteral("odczyt zleceń do planowania"));
        const auto zlecenia = Elementy(dane.ZleceniaDoPlan);
        for (std::size_t i = 0; i < zlecenia.size(); ++i) {
            PokazPostepImportu(static_cast<qsizetype>(i), static_cast<qsizetype>(zlecenia.size()));
            for (const auto& op : Elementy(zlecenia[i]->OperacjeDoPlanowania))
                DodajOperacjeDoPlanowania(indeksy, podstawowy, *zlecenia[i], *op);
        }
        // Runs on the same indexes, so it works with the workstations already made for the
        // operations to plan.
        DodajOperacjeZaplanowane(indeksy, dane);
        return static_cast<int32_t>(SystemProdukcyjny()->ListaStanowisk.size());
    } catch (const std::exception&) {
        ZglosBladBudowy(dane, kZrzutSystemu, QStringLiteral("błąd! (SystemProdukcyjny.DaneZ_JSON_Wirtalon)"));
        return -1;
    }
}
