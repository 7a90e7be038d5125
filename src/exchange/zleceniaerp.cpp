/*
 * Turns the processes of the programme into its orders. The first function joins several final
 * processes of one input order under a new process, and the second creates an order for each final
 * process not yet planned and for each planned one. The join has to come first, because a joined
 * process gains a successor and so no longer counts as final. Both match processes to input orders
 * by the Id text held in WirtaLonZlecenie.
 */
#include "exchange/zleceniaerp.h"

#include <QDir>
#include <exception>

#include "app/obslugaT.h"
#include "exchange/budowaerp.h"
#include "exchange/postepimportu.h"
#include "exchange/ustrukturaaps.h"
#include "exchange/zasobyerp.h"
#include "model/procedury.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/formatdatetime.h"
#include "platform/safewrite.h"
#include "platform/tdatetime.h"

namespace {

// The test for operations also lets callers use front() and back() of the list without checking it
// again.
bool Koncowy(const TProcesTech& p)
{
    return p.ListaNastepnikowProcesu.empty() && !p.ListaOperacjiTechnol.empty();
}

// Every call adds another workstation, so the caller makes one and shares it among all the joining
// operations.
TStanowisko* StanowiskoWirtualne()
{
    const auto& kalendarze = BazaKalendarzy()->ListaKalendarzy;
    TStanowisko* ws =
        SystemProdukcyjny()->DodajStanowisko(nullptr, kalendarze.empty() ? nullptr : kalendarze.front().get());
    ws->Pojemnosc = 65535;
    ws->Nazwa = QStringLiteral("wirtualny");
    ws->Symbol = QStringLiteral("w");
    return ws;
}

void DodajZlecenieDoPlanowania(TProgramProdukcji& pp, TProcesTech* p, const QHash<QString, const TZlecenie*>& wgNumeru,
                               const TZlecenie* ostatnie)
{
    const QString numer = p->ListaOperacjiTechnol.front()->WirtaLonZlecenie;
    // A number not in the input falls back to the last input order, and z is null only when the
    // input list is empty. With input orders 5 and 7, a process numbered 9 gets the Id, due date
    // and priority of 7.
    const TZlecenie* z = wgNumeru.value(numer, ostatnie);
    TZlecenieProd* zp = pp.DodajZlecenieP(p, nullptr, false);
    zp->Id = z ? TekstN(z->Id) : numer;
    zp->Nazwa = zp->Id;
    // The strategy is taken only on a real match, not from the fallback. A match also means z is
    // not null.
    zp->StrategiaHarm = wgNumeru.contains(numer) ? z->Strategia : QStringLiteral("Forward");
    zp->SetReleaseDate(0);
    zp->SetDueDate(z ? z->DataStopMax : 0);
    zp->Status = QLatin1Char('p');
    zp->Priorytet = z ? z->Priorytet : 0;
    zp->KolorNaGancie = ColorFromRgbText(RandomColourText());
}

// The order spans exactly the start and stop of the first operation. The process must have at
// least one operation.
void DodajZlecenieZaplanowane(TProgramProdukcji& pp, TProcesTech* p)
{
    const TOperacjaTech& o = *p->ListaOperacjiTechnol.front();
    TZlecenieProd* zp = pp.DodajZlecenieP(p, nullptr, false);
    zp->Id = o.Id;
    zp->StrategiaHarm = QStringLiteral("Forward");
    zp->SetReleaseDate(o.WirtaLonDataStart);
    zp->SetDueDate(o.WirtaLonDataStop);
    zp->Nazwa = p->Id;
    zp->Status = QLatin1Char('b');
}

void ZapiszLog()
{
    const QString nazwa = QStringLiteral("_zorv_ log_") + FormatDateTime(QStringLiteral("dd.mm.yyyy_hh,nn,ss"), Now())
                          + QStringLiteral(".txt");
    WriteFileSafely(QDir::current().filePath(nazwa), O_S->Log.join(QStringLiteral("\r\n")).toUtf8());
}

} // namespace

bool ProcesyT_Wirtalon_UzupelnianieStruktur(const TDaneWejsciowe& dane)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    QHash<QString, std::vector<TProcesTech*>> koncowe;
    // Final processes are grouped by the order number of their last operation.
    for (const auto& p : pp.ListaProcesowT)
        if (Koncowy(*p))
            koncowe[p->ListaOperacjiTechnol.back()->WirtaLonZlecenie].push_back(p.get());
    std::vector<TOperacjaTech*> laczace;
    for (const auto& z : Elementy(dane.ZleceniaDoPlan)) {
        // take removes the group, so an Id repeated in the input finds nothing the second time and
        // is not joined twice.
        const std::vector<TProcesTech*> procesy = koncowe.take(TekstN(z->Id));
        if (procesy.size() < 2)
            continue;
        TProcesTech* lp = pp.DodajProcesT(nullptr, true, false, true, -1);
        lp->Id += QStringLiteral("xP");
        TOperacjaTech* o = lp->DodajOperacje(false);
        o->WirtaLonZlecenie = TekstN(z->Id);
        o->WirtaLonDataStopMax = z->DataStopMax;
        laczace.push_back(o);
        for (TProcesTech* p : procesy) {
            // The link is made from both ends, and the successor entry is what stops p from being
            // final.
            p->ListaNastepnikowProcesu.push_back(lp);
            lp->ListaPoprzednikowProcesu.push_back(p);
        }
    }
    // Leaving here keeps an unused virtual workstation out of the model when nothing was joined.
    if (laczace.empty())
        return true;
    TStanowisko* ws = StanowiskoWirtualne();
    for (TOperacjaTech* o : laczace) {
        TWariantOperacji* w = o->DodajUsunWariant(ws, true);
        w->t = 0;
        w->tpz = 0;
        w->Koszt = 0;
    }
    return true;
}

bool ZleceniaP_JSON_Wirtalon(const TDaneWejsciowe& dane)
{
    PokazStatusImportu(QStringLiteral("przetwarzanie zleceń"));
    try {
        TProgramProdukcji& pp = *ProgramProdukcji();
        // The loops below walk this copy, so adding orders cannot disturb their iteration.
        std::vector<TProcesTech*> procesy;
        for (const auto& p : pp.ListaProcesowT)
            procesy.push_back(p.get());
        if (dane.ZleceniaDoPlan) {
            QHash<QString, const TZlecenie*> wgNumeru;
            // The first input order with an Id wins over later duplicates.
            for (const auto& z : *dane.ZleceniaDoPlan)
                if (!wgNumeru.contains(TekstN(z->Id)))
                    wgNumeru.insert(TekstN(z->Id), z.get());
            const TZlecenie* ostatnie = dane.ZleceniaDoPlan->empty() ? nullptr : dane.ZleceniaDoPlan->back().get();
            // The planned flag of the first operation divides the processes between this loop and
            // the next, so none is picked by both.
            for (TProcesTech* p : procesy)
                if (Koncowy(*p) && !p->ListaOperacjiTechnol.front()->WirtaLonZaplanowana)
                    DodajZlecenieDoPlanowania(pp, p, wgNumeru, ostatnie);
        }
        if (!Elementy(dane.OperacjeZaplanowane).empty())
            for (TProcesTech* p : procesy)
                if (!p->ListaOperacjiTechnol.empty() && p->ListaOperacjiTechnol.front()->WirtaLonZaplanowana)
                    DodajZlecenieZaplanowane(pp, p);
    } catch (const std::exception&) {
        // The failure is reported before the log is saved, so that the saved log contains it.
        // Orders added before the exception are not removed here.
        ZglosBladBudowy(dane, kZrzutSystemu, QStringLiteral("błąd! (TProgramProdukcji.ZleceniaP_JSON_Wirtalon)"));
        ZapiszLog();
        return false;
    }
    PokazStatusImportu(QStringLiteral("ukończono przetwarzanie zleceń"));
    return true;
}
