#include "spreadsheet/modelzbazy.h"

#include <QHash>
#include <algorithm>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/econverterror.h"
#include "platform/pump.h"
#include "platform/tcolor.h"
#include "platform/textparsing.h"
#include "spreadsheet/dane_db.h"

namespace {

template <class Lista>
int32_t DlugoscADO(const Lista& lista)
{
    return static_cast<int32_t>(lista.size());
}

template <class Rekord>
const Rekord* RekordADO(const std::vector<Rekord>& lista, int32_t i)
{
    return i >= 0 && i < DlugoscADO(lista) ? &lista[static_cast<size_t>(i)] : nullptr;
}

void PostepADO(const QString& co, int32_t poz, int32_t count)
{
    O_S->CoJestTerazWykonywane = co;
    O_S->_poz = poz;
    O_S->_count = count;
    ProcessMessages();
}

// The programme's processes by id, the first of an id winning, as
// ProcesById finds them; a miss is reported as ProcesById reports it.
class TProcesyWgIdADO {
public:
    explicit TProcesyWgIdADO(const TProgramProdukcji& pp) : pp_(pp)
    {
        for (auto it = pp.ListaProcesowT.rbegin(); it != pp.ListaProcesowT.rend(); ++it)
            procesy_.insert((*it)->Id, it->get());
    }
    TProcesTech* Proces(const QString& id) const
    {
        if (TProcesTech* p = procesy_.value(id))
            return p;
        return pp_.ProcesById(id, true);
    }

private:
    const TProgramProdukcji& pp_;
    QHash<QString, TProcesTech*> procesy_;
};

// A colour name or number as the platform reads it; any other text a random
// colour, as an order without a colour gets.
TColor KolorProcesuADO(const QString& tekst)
{
    TColor kolor = clWhite;
    if (IdentToColor(tekst.trimmed(), kolor))
        return kolor;
    int32_t liczba = 0;
    if (TryStrToInt(tekst, liczba))
        return static_cast<TColor>(liczba);
    return ColorFromRgbText(QString());
}

void PolaczProcesyADO(TProgramProdukcji& pp, const DANE_DB& db)
{
    const TProcesyWgIdADO procesy(pp);
    const int32_t n = std::min(DlugoscADO(pp.ListaProcesowT), DlugoscADO(db.ListaProcesowT));
    for (int32_t i = 0; i < n; ++i) {
        TProcesTech* p = pp.ListaProcesowT[static_cast<size_t>(i)].get();
        for (const ProcesJQ* r : db.ListaProcesowT[static_cast<size_t>(i)].ListaPoprzednikow) {
            // The reading linked only processes it found by id, and refused
            // links closing a cycle, so each link here joins two processes.
            TProcesTech* poprzednik = procesy.Proces(r->ID);
            if (!poprzednik)
                continue;
            p->ListaPoprzednikowProcesu.push_back(poprzednik);
            poprzednik->ListaNastepnikowProcesu.push_back(p);
        }
    }
}

// The order-process record of the order that names the main process.
const ProcesZJQ* GlownyProcesZADO(const ZlecenieJQ& r)
{
    for (const ProcesZJQ& pz : r.ListaProcesowZ)
        if (pz.ID == r.ProcesGlowny)
            return &pz;
    for (const ProcesZJQ& pz : r.ListaProcesowZ)
        if (pz.ProcesTId == r.ProcesGlowny)
            return &pz;
    return r.ListaProcesowZ.empty() ? nullptr : &r.ListaProcesowZ.front();
}


// Each instance takes the id and release of the first unused record of its
// process.
void InstancjeZRekordowADO(TZlecenieProd& z, const ZlecenieJQ& r)
{
    std::vector<bool> uzyte(r.ListaProcesowZ.size(), false);
    for (const auto& instancja : z.ListaProcesowZ) {
        for (size_t k = 0; k < r.ListaProcesowZ.size(); ++k) {
            const ProcesZJQ& pz = r.ListaProcesowZ[k];
            if (uzyte[k] || pz.ProcesTId != instancja->wProcesuT->Id)
                continue;
            uzyte[k] = true;
            instancja->Id = pz.ID;
            // In units: a release date-time that is no date reads as now,
            // which means nothing for the instance.
            instancja->SetReleaseDate(pz.Release);
            break;
        }
    }
}

// The order's "r;g;b" text; none, or one that is no colour, a random one.
TColor KolorZleceniaADO(const QString& rgb)
{
    try {
        return ColorFromRgbText(rgb);
    } catch (const EConvertError&) {
        return ColorFromRgbText(QString());
    }
}

// glowny is the process that the order stays on when no order-process
// record names one.
void ZlecenieZADO(TZlecenieProd& z, const TProcesyWgIdADO& procesy, const ZlecenieJQ& r, TProcesTech* glowny)
{
    z.Id = r.ID;
    z.Nazwa = r.Nazwa;
    z.Priorytet = r.Priorytet;
    // An order of no pieces gives its operations no work, and no schedule
    // can place them: an empty or unreadable quantity keeps the default 1.
    z.LiczbaSztuk_wZleceniu = r.BatchSize > 0 ? r.BatchSize : 1;
    // A date-time read wins; without one (its column unmapped) the units
    // stand.
    if (r.ReleaseDT.Value() != 0)
        z.SetReleaseDateDT(r.ReleaseDT);
    else
        z.SetReleaseDate(r.Release);
    if (r.DueDT.Value() != 0)
        z.SetDueDateDT(r.DueDT);
    else
        z.SetDueDate(r.Due);
    z.Kara = r.Penalty;
    z.KolorNaGancie = KolorZleceniaADO(r.RGB);
    z.StrategiaHarm = r.Strategia;
    if (const ProcesZJQ* pz = GlownyProcesZADO(r))
        if (TProcesTech* p = procesy.Proces(pz->ProcesTId))
            glowny = p;
    if (!glowny)
        return;
    z.UaktualnienieProcesuGlownego(glowny, true);
    InstancjeZRekordowADO(z, r);
}

// The process the skeleton gave the order at position i.
TProcesTech* ProcesSzkieletuADO(const TProgramProdukcji& pp, int32_t i)
{
    const int32_t n = DlugoscADO(pp.ListaProcesowT);
    return n > 0 ? pp.ListaProcesowT[static_cast<size_t>(i % n)].get() : nullptr;
}

} // namespace

void DaneZ_ADO(TStanowisko& ws, const DANE_DB& db, int32_t iStanowiska)
{
    const ResourceJQ* r = RekordADO(db.ListaRes, iStanowiska);
    if (!r)
        return;
    ws.Id = r->ID;
    ws.Nazwa = r->Name;
    ws.Kod = r->Code;
    ws.Workcenter = r->Workcenter;
}

void DaneZ_ADO(TSystemProdukcyjny& sp, const DANE_DB& db)
{
    sp.DaneZ = QStringLiteral("ADO");
    const int32_t n = DlugoscADO(sp.ListaStanowisk);
    for (int32_t i = 0; i < n; ++i) {
        PostepADO(QStringLiteral("Stanowiska"), i + 1, n);
        DaneZ_ADO(*sp.ListaStanowisk[static_cast<size_t>(i)], db, i);
    }
}

void DaneZ_ADO(TOperacjaTech& o, const TSystemProdukcyjny& sp, const DANE_DB& db, int32_t iProcesu,
               int32_t iOperacji)
{
    const ProcesJQ* p = RekordADO(db.ListaProcesowT, iProcesu);
    const OperacjaJQ* r = p ? RekordADO(p->ListaOperacji, iOperacji) : nullptr;
    if (!r)
        return;
    o.Nazwa = r->Nazwa;
    o.NrOperacji = r->Numer;
    o.Id = r->ID;
    for (const WariantJQ& w : r->ListaWariantow) {
        TStanowisko* ws = sp.StanowiskoById(w.IdStanowiska, true);
        TWariantOperacji* wariant = ws ? o.DodajUsunWariant(ws, true) : nullptr;
        if (!wariant)
            continue;
        wariant->t = w.t;
        wariant->tpz = w.tpz;
        wariant->Koszt = w.cost;
        wariant->NastepnaPoProcentach = w.zaz;
    }
}

void DaneZ_ADO(TProcesTech& p, const TSystemProdukcyjny& sp, const DANE_DB& db, int32_t iProcesu)
{
    const ProcesJQ* r = RekordADO(db.ListaProcesowT, iProcesu);
    if (!r)
        return;
    p.Nazwa = r->Comment;
    p.Id = r->ID;
    p.KolorNaGancie = KolorProcesuADO(r->RGB);
    while (!p.ListaOperacjiTechnol.empty())
        p.UsunOperacje(p.ListaOperacjiTechnol.size() - 1);
    p.ListaPoprzednikowProcesu.clear();
    p.ListaNastepnikowProcesu.clear();
    const int32_t n = DlugoscADO(r->ListaOperacji);
    for (int32_t k = 0; k < n; ++k) {
        O_S->_poz2 = k + 1;
        const OperacjaJQ& o = r->ListaOperacji[static_cast<size_t>(k)];
        TOperacjaTech* op = p.DodajOperacje(true);
        op->NrOperacji = o.Numer;
        op->Id = o.ID;
        op->Kod = o.Kod;
        op->Nazwa = o.Nazwa;
        DaneZ_ADO(*op, sp, db, iProcesu, k);
    }
}

void ProcesyZ_ADO(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, const DANE_DB& db)
{
    for (const auto& z : pp.ListaZlecenP)
        z->WyczyscListeProcesowZ();
    const int32_t n = DlugoscADO(pp.ListaProcesowT);
    for (int32_t i = 0; i < n; ++i) {
        PostepADO(QStringLiteral("Procesy technologiczne"), i + 1, n);
        DaneZ_ADO(*pp.ListaProcesowT[static_cast<size_t>(i)], sp, db, i);
    }
    PolaczProcesyADO(pp, db);
}

void DaneZ_ADO(TZlecenieProd& z, TProgramProdukcji& pp, const DANE_DB& db, int32_t NrZlecenia)
{
    if (const ZlecenieJQ* r = RekordADO(db.ListaZlecenP, NrZlecenia))
        ZlecenieZADO(z, TProcesyWgIdADO(pp), *r, ProcesSzkieletuADO(pp, NrZlecenia));
}

void ZleceniaZ_ADO(TProgramProdukcji& pp, const DANE_DB& db)
{
    const TProcesyWgIdADO procesy(pp);
    const int32_t n = std::min(DlugoscADO(pp.ListaZlecenP), DlugoscADO(db.ListaZlecenP));
    for (int32_t i = 0; i < n; ++i) {
        PostepADO(QStringLiteral("Zlecenia produkcyjne"), i + 1, n);
        ZlecenieZADO(*pp.ListaZlecenP[static_cast<size_t>(i)], procesy, db.ListaZlecenP[static_cast<size_t>(i)],
                     ProcesSzkieletuADO(pp, i));
    }
}

bool BudujModelZADO(const DANE_DB& db)
{
    // A stopped run leaves Stop set, and the skeleton would then build
    // nothing.
    O_S->Stop = false;
    O_S->CoJestTerazWykonywane = QStringLiteral("Tworzenie modelu");
    if (!O_S->RPX_TworzenieNowejStrukturyObiektowej(1, DlugoscADO(db.ListaRes), DlugoscADO(db.ListaZlecenP),
                                                    DlugoscADO(db.ListaProcesowT), 1, 1, 0, 0))
        return false;
    DaneZ_ADO(*SystemProdukcyjny(), db);
    ProcesyZ_ADO(*ProgramProdukcji(), *SystemProdukcyjny(), db);
    ZleceniaZ_ADO(*ProgramProdukcji(), db);
    O_S->CoJestTerazWykonywane.clear();
    return true;
}
