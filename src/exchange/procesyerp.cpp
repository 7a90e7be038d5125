/*
 * Turns the operations of one basic process into processes that follow the ERP relations. Buduj
 * moves the operations into a pool, draws chains from it by first relations, makes each chain a
 * process, splits processes where relations meet or branch, and links them by the remaining
 * relations. Operations are found by Id through hashes of positions in relacje_ and pula_, so
 * neither vector may be reordered while those are in use. Ownership passes from the basic process
 * to the pool, the chain and the new process, while raw pointers to the operations stay valid.
 */
#include "exchange/procesyerp.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "exchange/ustrukturaaps.h"
#include "exchange/zasobyerp.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/rounding.h"

TLancuchyERP::TLancuchyERP(TProcesTech& podstawowy, std::vector<TRelacjaERP> relacje, TOpcjeProcesowERP opcje)
    : podstawowy_(podstawowy), relacje_(std::move(relacje)), opcje_(opcje)
{
    // Chains follow only the first relation of an operation, while splits and links need all of
    // them. For A->B and A->C the first relation of A is 0, but its full list is [0, 1]. A pair
    // listed twice counts twice.
    for (std::size_t i = 0; i < relacje_.size(); ++i) {
        const TRelacjaERP& r = relacje_[i];
        if (!pierwszaPoPoprzedniku_.contains(r.Pod))
            pierwszaPoPoprzedniku_.insert(r.Pod, i);
        if (!pierwszaPoNastepniku_.contains(r.Nad))
            pierwszaPoNastepniku_.insert(r.Nad, i);
        wszystkiePoPoprzedniku_[r.Pod].push_back(i);
        ++liczbaJakoNastepnik_[r.Nad];
    }
}

// Asked of the operation a chain starts from, of split points and of the last operation of a
// process, not of the neighbours a chain takes in.
bool TLancuchyERP::Pomijana(const TOperacjaTech& o) const
{
    return o.WirtaLonZaplanowana && !opcje_.ZaplanowaneWLancuchach;
}

// Moves the first operation with this Id not yet taken from the pool to the chain, leaving a null
// slot behind. Returns nullptr when the Id is unknown or all its operations are taken, which also
// ends a walk round a loop of relations.
TOperacjaTech* TLancuchyERP::WezZPodstawowego(const QString& id, bool naPoczatek)
{
    const auto it = wPuli_.constFind(id);
    if (it == wPuli_.constEnd())
        return nullptr;
    for (const std::size_t i : *it) {
        if (!pula_[i])
            continue;
        if (naPoczatek) {
            lancuch_.push_front(std::move(pula_[i]));
            return lancuch_.front().get();
        }
        lancuch_.push_back(std::move(pula_[i]));
        return lancuch_.back().get();
    }
    return nullptr;
}

// The data of a relation is kept on its predecessor: percentage and delay on every variant, the
// type on the operation itself.
void TLancuchyERP::UstawRelacjeZNastepna(TOperacjaTech& o, const TRelacjaERP& r)
{
    for (const auto& w : o.ListaWariantow) {
        w->NastepnaPoProcentach = r.Procent;
        w->NastepnaOpoznienie = r.Opoznienie;
    }
    o.Relacja_z_Nastepna = r.Typ;
}

void TLancuchyERP::DodajOperacjeNad_z_JSON_Wirta(TOperacjaTech* o)
{
    while (o) {
        const auto r = pierwszaPoPoprzedniku_.constFind(o->Id);
        if (r == pierwszaPoPoprzedniku_.constEnd())
            return;
        // If the successor is already in a chain, the walk ends without trying other relations of
        // o, and o keeps its relation fields as they were.
        TOperacjaTech* nastepna = WezZPodstawowego(relacje_[*r].Nad, false);
        if (nastepna)
            UstawRelacjeZNastepna(*o, relacje_[*r]);
        o = nastepna;
    }
}

void TLancuchyERP::DodajOperacjePod_z_JSON_Wirta(TOperacjaTech* o)
{
    while (o) {
        const auto r = pierwszaPoNastepniku_.constFind(o->Id);
        if (r == pierwszaPoNastepniku_.constEnd())
            return;
        TOperacjaTech* poprzednia = WezZPodstawowego(relacje_[*r].Pod, true);
        if (!poprzednia)
            return;
        // Walking backwards, the operation just fetched is the predecessor, so it receives the
        // relation's data.
        UstawRelacjeZNastepna(*poprzednia, relacje_[*r]);
        o = poprzednia;
    }
}

void TLancuchyERP::DodajRelacjeOperacji()
{
    // Reads the basic process's own list, so it has to run before BudujLancuchy empties that list.
    // Where an Id repeats, the first operation stands for it.
    QHash<QString, TOperacjaTech*> wPodstawowym;
    for (const auto& o : podstawowy_.ListaOperacjiTechnol)
        if (!wPodstawowym.contains(o->Id))
            wPodstawowym.insert(o->Id, o.get());
    for (const TRelacjaERP& r : relacje_) {
        TOperacjaTech* pod = wPodstawowym.value(r.Pod);
        TOperacjaTech* nad = wPodstawowym.value(r.Nad);
        // A relation is skipped when either end is not in the basic process or there is no input
        // record to build it from.
        if (!pod || !nad || !r.Zrodlo)
            continue;
        TRelacjaOperacji* ro = ProgramProdukcji()->DodajRelacjeOperacji(*r.Zrodlo, pod, nad);
        pod->ListaRelacji_Nastepniki.push_back(ro);
        nad->ListaRelacji_Poprzedniki.push_back(ro);
    }
}

void TLancuchyERP::BudujLancuchy()
{
    auto& operacje = podstawowy_.ListaOperacjiTechnol;
    // Chains are drawn from the pool in input order; a slot already null was taken by an earlier
    // chain.
    pula_ = std::move(operacje);
    operacje.clear();
    for (std::size_t i = 0; i < pula_.size(); ++i)
        wPuli_[pula_[i]->Id].push_back(i);
    TProgramProdukcji& pp = *ProgramProdukcji();
    for (std::size_t i = 0; i < pula_.size(); ++i) {
        if (!pula_[i])
            continue;
        lancuch_.push_back(std::move(pula_[i]));
        TOperacjaTech* pierwsza = lancuch_.back().get();
        // A skipped operation is not extended and becomes a process of its own. Otherwise the
        // successors are appended first and the predecessors then put in front.
        if (!Pomijana(*pierwsza)) {
            DodajOperacjeNad_z_JSON_Wirta(pierwsza);
            DodajOperacjePod_z_JSON_Wirta(pierwsza);
        }
        TProcesTech* p = pp.DodajProcesT(nullptr, true, false, true, -1);
        for (auto& o : lancuch_) {
            o->wProcesuT = p;
            p->ListaOperacjiTechnol.push_back(std::move(o));
        }
        // The deque holds only moved-out pointers by now and must be empty before the next chain
        // starts.
        lancuch_.clear();
    }
    pula_.clear();
    // The basic process is found by address. After this line podstawowy_ no longer refers to a
    // live object, so no later step may use it.
    std::erase_if(pp.ListaProcesowT, [this](const auto& p) { return p.get() == &podstawowy_; });
}

// Before every operation with several predecessors, or after every one with
// several successors; a process made by a split is visited in its turn.
void TLancuchyERP::Podziel(bool przedNastepnikiem)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    // Indexes instead of iterators, and a size read afresh on each pass, because a split adds to
    // the list being walked.
    for (std::size_t ip = 0; ip < pp.ListaProcesowT.size(); ++ip) {
        TProcesTech* p = pp.ListaProcesowT[ip].get();
        const auto& ops = p->ListaOperacjiTechnol;
        for (std::size_t k = 0; k < ops.size(); ++k) {
            TOperacjaTech* o = ops[k].get();
            if (Pomijana(*o))
                continue;
            const bool dziel = przedNastepnikiem ? liczbaJakoNastepnik_.value(o->Id) > 1
                                                 : wszystkiePoPoprzedniku_.value(o->Id).size() > 1;
            // After a successful split ops has changed under the loop, so this process is left at
            // once; when no split was made, the search goes on with the next operation.
            if (dziel && pp.PodzielProcesT(p, o, przedNastepnikiem))
                break;
        }
    }
}

void TLancuchyERP::PolaczProcesy()
{
    // Only relations leaving the last operation of a process make links, which is why the splits
    // come first. The target is found through wProcesuT, which must be up to date after the
    // splits.
    TProgramProdukcji& pp = *ProgramProdukcji();
    QHash<QString, TOperacjaTech*> wszystkie;
    for (const auto& p : pp.ListaProcesowT)
        for (const auto& o : p->ListaOperacjiTechnol)
            if (!wszystkie.contains(o->Id))
                wszystkie.insert(o->Id, o.get());
    for (const auto& p : pp.ListaProcesowT) {
        if (p->ListaOperacjiTechnol.empty() || Pomijana(*p->ListaOperacjiTechnol.back()))
            continue;
        for (const std::size_t i : wszystkiePoPoprzedniku_.value(p->ListaOperacjiTechnol.back()->Id)) {
            const TOperacjaTech* nastepna = wszystkie.value(relacje_[i].Nad);
            TProcesTech* q = nastepna ? nastepna->wProcesuT : nullptr;
            // A relation inside one process, or one already linked, adds no
            // link: a process never waits for itself.
            if (!q || q == p.get() || std::find(q->ListaPoprzednikowProcesu.begin(), q->ListaPoprzednikowProcesu.end(), p.get())
                                          != q->ListaPoprzednikowProcesu.end())
                continue;
            q->ListaPoprzednikowProcesu.push_back(p.get());
            p->ListaNastepnikowProcesu.push_back(q);
        }
    }
}

// Operations are numbered in steps of ten within each process, so the third one gets 30.
void TLancuchyERP::Numeruj() const
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    pp.NadajNoweNumeryProcesomT();
    for (const auto& p : pp.ListaProcesowT)
        for (std::size_t i = 0; i < p->ListaOperacjiTechnol.size(); ++i)
            p->ListaOperacjiTechnol[i]->NrOperacji = static_cast<int32_t>(10 * (i + 1));
}

void TLancuchyERP::SprawdzZaplanowane() const
{
    for (const auto& p : ProgramProdukcji()->ListaProcesowT) {
        // suma is the least time the operations ahead in the same process need. With 40 and 30
        // ahead, a planned start of 60 is below 70 and is reported. This only warns and changes
        // nothing.
        int32_t suma = 0;
        for (const auto& o : p->ListaOperacjiTechnol) {
            if (o->WirtaLonZaplanowana && o->WirtaLonDataStart < suma)
                ShowMessage(QStringLiteral("Uwaga dot. operacji zaplanowanej: ") + o->Opis()
                            + QStringLiteral(". Termin operacji jest nieosiągalny ze względu na sumę czasów trwania "
                                             "operacji poprzedzających. ")
                            + QStringLiteral("\r") + QStringLiteral(" MinSumaCzasowOperacji: ") + QString::number(suma)
                            + QStringLiteral("\r") + QStringLiteral(" Data Start: ")
                            + QString::number(o->WirtaLonDataStart));
            // Added after the check, so an operation's own time does not count against its start.
            // Saturation keeps a huge sum at the int32 limit; a wrapped negative one would silence
            // the warning.
            suma = SaturatingAddInt32(suma, o->NajkrotszyMozliwyCzasOperacji());
        }
    }
}

// The order matters, and one object builds once. For A->B, A->C, B->D, C->D the chains are A-B-D
// and C; splitting before D and after A leaves four processes, with A linked to B and C, and both
// of those to D.
void TLancuchyERP::Buduj()
{
    if (opcje_.RelacjeOperacji)
        DodajRelacjeOperacji();
    BudujLancuchy();
    Podziel(true);
    if (opcje_.DzielPoRozgalezieniu)
        Podziel(false);
    PolaczProcesy();
    Numeruj();
    SprawdzZaplanowane();
}

bool ProcesyT_JSON_Wirtalon(const TDaneWejsciowe& dane)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    // With no process there is nothing to cut up, and that counts as success.
    if (pp.ListaProcesowT.empty())
        return true;
    std::vector<TRelacjaERP> relacje;
    // The fields are filled by position, successor before predecessor. The percentage is rounded
    // half to even, so 12.5 becomes 12. Each entry points back at its record in dane, which
    // DodajRelacjeOperacji reads.
    for (const auto& r : Elementy(dane.Relacje))
        relacje.push_back({TekstN(r->OperacjaNad), TekstN(r->OperacjaPod),
                           static_cast<int32_t>(RoundHalfEven(r->Procent.ToDouble())), r->Opoznienie, r->Typ, r.get()});
    TLancuchyERP(*pp.ListaProcesowT.front(), std::move(relacje), TOpcjeProcesowERP{}).Buduj();
    return true;
}
