/*
 * Builds the technological processes from flat tables of operations and relations. ProcesyT_FD
 * puts the operations into one temporary basic process, TnijLancuchyFD takes them out through
 * TPulaOperacjiFD into chains that follow the relations held by TRelacjeFD, PodzielFD cuts the
 * chains at junctions, and NazwijIPolaczFD names and links the results. For operations A, B, D
 * with relations A to D and B to D, the chains are A, D and B; the cut before D leaves three
 * processes, with A and B both preceding D. The order of the steps matters, because each works on
 * the processes left by the one before.
 */
#include "spreadsheet/procesyfd.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "exchange/postepimportu.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/tabelapamieci.h"
#include "spreadsheet/indeksyfd.h"

TRelacjeFD::TRelacjeFD(const TTabelaPamieci& mtRelacje)
{
    const QString poprzednia = QStringLiteral("ID_Poprzednia");
    const QString nastepna = QStringLiteral("ID_Nastepna");
    const QString opoznienie = QStringLiteral("Opoznienie");
    rekordy_.reserve(static_cast<std::size_t>(mtRelacje.LiczbaRekordow()));
    for (int r = 0; r < mtRelacje.LiczbaRekordow(); ++r) {
        rekordy_.push_back({mtRelacje.Tekst(r, poprzednia), mtRelacje.Tekst(r, nastepna),
                            mtRelacje.Liczba(r, opoznienie).value_or(0)});
        // Records are referred to by index. Only the first one per next operation is kept for
        // walking back, but each is counted: with A to B, A to C and D to C, zPoprzednia_[A] is
        // {0, 1}, pierwszaZNastepna_[C] is 1 and poprzednikow_[C] is 2.
        const TRelacja& rel = rekordy_.back();
        zPoprzednia_[rel.Poprzednia].push_back(rekordy_.size() - 1);
        if (!pierwszaZNastepna_.contains(rel.Nastepna))
            pierwszaZNastepna_.insert(rel.Nastepna, rekordy_.size() - 1);
        ++poprzednikow_[rel.Nastepna];
    }
}

const TRelacjeFD::TRelacja* TRelacjeFD::PierwszaZPoprzednia(const QString& id) const
{
    const auto it = zPoprzednia_.constFind(id);
    return it == zPoprzednia_.constEnd() ? nullptr : &rekordy_[it->front()];
}

const TRelacjeFD::TRelacja* TRelacjeFD::PierwszaZNastepna(const QString& id) const
{
    const auto it = pierwszaZNastepna_.constFind(id);
    return it == pierwszaZNastepna_.constEnd() ? nullptr : &rekordy_[*it];
}

std::vector<const TRelacjeFD::TRelacja*> TRelacjeFD::ZPoprzednia(const QString& id) const
{
    std::vector<const TRelacja*> wynik;
    for (const std::size_t i : zPoprzednia_.value(id))
        wynik.push_back(&rekordy_[i]);
    return wynik;
}

TPulaOperacjiFD::TPulaOperacjiFD(TProcesTech& podstawowy)
    : podstawowy_(podstawowy), wziete_(podstawowy.ListaOperacjiTechnol.size(), false),
      zostalo_(podstawowy.ListaOperacjiTechnol.size())
{
    // Positions in the basic process stand for its operations, so nothing may be added to or
    // erased from its list while the pool is in use; a taken operation leaves an empty pointer in
    // its slot.
    for (std::size_t i = 0; i < podstawowy.ListaOperacjiTechnol.size(); ++i)
        wgId_[podstawowy.ListaOperacjiTechnol[i]->Id].push_back(i);
}

TOperacjaTech* TPulaOperacjiFD::Pierwsza() const
{
    std::size_t i = pierwsza_;
    while (i < wziete_.size() && wziete_[i])
        ++i;
    return i < wziete_.size() ? podstawowy_.ListaOperacjiTechnol[i].get() : nullptr;
}

namespace {

void PrzeniesFD(std::unique_ptr<TOperacjaTech>& op, TProcesTech& wp1, bool naPoczatek)
{
    // The owner must be set first, since op is empty after the move.
    op->wProcesuT = &wp1;
    auto& lista = wp1.ListaOperacjiTechnol;
    lista.insert(naPoczatek ? lista.begin() : lista.end(), std::move(op));
}

} // namespace

// An unknown id, or one whose operations are all taken, gives nullptr. This also ends a walk along
// circular relations: with A to B and B to A, the second request for a single A finds it taken.
TOperacjaTech* TPulaOperacjiFD::Wez(const QString& id, TProcesTech& wp1, bool naPoczatek)
{
    const auto it = wgId_.constFind(id);
    if (it == wgId_.constEnd())
        return nullptr;
    // The cursor of an id only moves forward over taken operations, so those sharing an Id are
    // given out in list order without rescanning.
    std::size_t& k = kursor_[id];
    while (k < it->size() && wziete_[(*it)[k]])
        ++k;
    if (k == it->size())
        return nullptr;
    auto& op = podstawowy_.ListaOperacjiTechnol[(*it)[k]];
    TOperacjaTech* o = op.get();
    wziete_[(*it)[k]] = true;
    --zostalo_;
    PrzeniesFD(op, wp1, naPoczatek);
    return o;
}

void TPulaOperacjiFD::Wez(TOperacjaTech* o, TProcesTech& wp1, bool naPoczatek)
{
    auto& lista = podstawowy_.ListaOperacjiTechnol;
    // i is pierwsza_ itself, so the search moves the start of the pool for good. o must therefore
    // be what Pierwsza just returned; a later operation would leave free ones behind the cursor,
    // where Pierwsza no longer looks.
    for (std::size_t& i = pierwsza_; i < lista.size(); ++i) {
        if (wziete_[i] || lista[i].get() != o)
            continue;
        wziete_[i] = true;
        --zostalo_;
        PrzeniesFD(lista[i], wp1, naPoczatek);
        return;
    }
}

namespace {

void UstawOpoznienieFD(TOperacjaTech& o, int32_t opoznienie)
{
    for (const auto& w : o.ListaWariantow) {
        w->NastepnaPoProcentach = 100;
        w->NastepnaOpoznienie = opoznienie;
    }
    o.Relacja_z_Nastepna = 0;
}

} // namespace

// Walked step by step, so a chain of any length fits the stack.
int32_t DodajOperacjeNad_z_FD(TPulaOperacjiFD& wp0, TProcesTech& wp1, TOperacjaTech* wot, const TRelacjeFD& relacje)
{
    while (wot) {
        // Only the first relation from an operation is followed: with A to B and A to C, B joins
        // the chain and C is left for another. A next operation already taken ends the chain, and
        // that relation sets no delay.
        const TRelacjeFD::TRelacja* r = relacje.PierwszaZPoprzednia(wot->Id);
        TOperacjaTech* nastepna = r ? wp0.Wez(r->Nastepna, wp1, false) : nullptr;
        if (nastepna)
            UstawOpoznienieFD(*wot, r->Opoznienie);
        wot = nastepna;
    }
    return 1;
}

// Walks back from the same start, putting each operation at the front. If B is first in the pool,
// with A to B and B to C, the forward walk gives B, C and this one makes it A, B, C. The delay
// goes on the operation fetched, as it is the earlier of the two.
int32_t DodajOperacjePod_z_FD(TPulaOperacjiFD& wp0, TProcesTech& wp1, TOperacjaTech* wot, const TRelacjeFD& relacje)
{
    while (wot) {
        const TRelacjeFD::TRelacja* r = relacje.PierwszaZNastepna(wot->Id);
        TOperacjaTech* poprzednia = r ? wp0.Wez(r->Poprzednia, wp1, true) : nullptr;
        if (poprzednia)
            UstawOpoznienieFD(*poprzednia, r->Opoznienie);
        wot = poprzednia;
    }
    return 1;
}

namespace {

// The operations of the basic process, a record at a time: consecutive
// records of one Id are the resource lines of one operation.
void DodajOperacjeFD(TProcesTech& podstawowy, const TSystemProdukcyjny& sp, const TTabelaPamieci& t, QStringList& ts)
{
    const QHash<QString, TStanowisko*> stanowiska = PierwszeWgIdFD<TStanowisko>(sp.ListaStanowisk);
    const QHash<QString, TGrupaKompetencji*> grupy = PierwszeWgIdFD<TGrupaKompetencji>(sp.ListaGrupKompetencji);
    TStanowisko* domyslne = sp.ListaStanowisk.empty() ? nullptr : sp.ListaStanowisk.front().get();
    QString poprzednie;
    TOperacjaTech* ot = nullptr;
    for (int r = 0; r < t.LiczbaRekordow(); ++r) {
        const QString id = t.Tekst(r, QStringLiteral("Id"));
        // Ids 10, 10, 20, 10 make three operations, two of them with Id 10; an empty id adds its
        // resource to the current operation.
        if ((id != poprzednie && !id.isEmpty()) || !ot) {
            ot = podstawowy.DodajOperacje(false);
            ot->Id = id;
            ot->Kod = t.Tekst(r, QStringLiteral("Kod_Operacji"));
            ot->Nazwa = t.Tekst(r, QStringLiteral("Nazwa_Operacji"));
        }
        const QString zasob = t.Tekst(r, QStringLiteral("Zasob_Id"));
        const std::optional<int32_t> tj = t.Liczba(r, QStringLiteral("Tj"));
        const int32_t lprac = t.Liczba(r, QStringLiteral("LPrac")).value_or(0);
        TStanowisko* ws = stanowiska.value(zasob);
        TGrupaKompetencji* g = zasob.isEmpty() ? nullptr : grupy.value(zasob);
        if (ws) {
            ot->DodajUsunWariant(ws, true)->t = std::max(tj.value_or(0), 0);
        } else if (g) {
            // A group line without a positive LPrac adds nothing, and a missing time is passed as
            // -1 where a workstation gets 0.
            if (lprac > 0)
                ot->DodajKompetencje(nullptr, g, lprac, lprac, tj.value_or(-1), -1, 0);
        } else {
            // An unknown resource: a time below 0 (the sheet's default for
            // an empty cell) would run the operation backwards.
            ts << QStringLiteral("XLS zakładka Operacje, wiersz ")
                      + QString::number(t.Liczba(r, QStringLiteral("Wiersz_Excel")).value_or(0))
                      + QStringLiteral(" - nie znaleziono zasobu Zasob_Id: '") + zasob
                      + QStringLiteral("' - przyjęto Zasob_Id = ") + (domyslne ? domyslne->Id : QString());
            if (domyslne)
                ot->DodajUsunWariant(domyslne, true)->t = std::max(tj.value_or(0), 0);
        }
        ot->Preemption = false;
        ot->Resumability = false;
        poprzednie = id;
    }
}

void TnijLancuchyFD(TProgramProdukcji& pp, TProcesTech& podstawowy, const TRelacjeFD& relacje)
{
    TPulaOperacjiFD pula(podstawowy);
    while (!pula.Pusta()) {
        TOperacjaTech* o = pula.Pierwsza();
        TProcesTech& p = *pp.DodajProcesT(nullptr, true, false, true, -1);
        // o leaves the pool before the walks, so they cannot take it again; each turn thus removes
        // at least one operation, which ends the loop.
        pula.Wez(o, p, false);
        if (!pula.Pusta())
            DodajOperacjeNad_z_FD(pula, p, o, relacje);
        if (!pula.Pusta())
            DodajOperacjePod_z_FD(pula, p, o, relacje);
    }
    podstawowy.ListaOperacjiTechnol.clear();
    // The basic process goes here, so neither podstawowy nor pula may be used after this line.
    std::erase_if(pp.ListaProcesowT, [&podstawowy](const auto& p) { return p.get() == &podstawowy; });
}

// A new process before each assembly operation and after each dismantling
// one, the lists made before any split.
void PodzielFD(TProgramProdukcji& pp, const TRelacjeFD& relacje)
{
    // Splitting adds processes to ListaProcesowT, which must not happen while the loops below walk
    // it.
    std::vector<TOperacjaTech*> montaz;
    std::vector<TOperacjaTech*> demontaz;
    for (const auto& p : pp.ListaProcesowT)
        for (const auto& o : p->ListaOperacjiTechnol) {
            if (relacje.LiczbaPoprzednikow(o->Id) > 1)
                montaz.push_back(o.get());
            if (relacje.LiczbaNastepnikow(o->Id) > 1)
                demontaz.push_back(o.get());
        }
    // wProcesuT is read at each split, as an earlier one may have moved the operation to another
    // process.
    for (TOperacjaTech* o : montaz)
        pp.PodzielProcesT(o->wProcesuT, o, true);
    for (TOperacjaTech* o : demontaz)
        pp.PodzielProcesT(o->wProcesuT, o, false);
}

void NazwijIPolaczFD(TProgramProdukcji& pp, const TRelacjeFD& relacje)
{
    QHash<QString, TOperacjaTech*> operacje;
    for (const auto& p : pp.ListaProcesowT)
        for (const auto& o : p->ListaOperacjiTechnol)
            if (!operacje.contains(o->Id))
                operacje.insert(o->Id, o.get());
    for (const auto& p : pp.ListaProcesowT) {
        if (p->ListaOperacjiTechnol.empty())
            continue;
        // PodzielFD has cut after each operation with several successors, so the links out of a
        // process are looked for at its last operation only.
        const QString ostatnia = p->ListaOperacjiTechnol.back()->Id;
        p->Nazwa = QStringLiteral("Proces ") + ostatnia;
        p->Symbol = QStringLiteral("Pr") + ostatnia;
        for (const TRelacjeFD::TRelacja* r : relacje.ZPoprzednia(ostatnia)) {
            const TOperacjaTech* o = operacje.value(r->Nastepna);
            TProcesTech* q = o ? o->wProcesuT : nullptr;
            // A process never waits for itself.
            if (!q || q == p.get())
                continue;
            q->ListaPoprzednikowProcesu.push_back(p.get());
            p->ListaNastepnikowProcesu.push_back(q);
        }
    }
}

} // namespace

void ProcesyT_FD(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, const TTabelaPamieci& mtOperacje,
                 const TTabelaPamieci& mtRelacje, QStringList& ts)
{
    if (mtOperacje.Pusta()) {
        ts << QStringLiteral("XLS zakładka Operacje: brak operacji do wczytania - nie utworzono procesów");
        return;
    }
    TProcesTech& podstawowy = *pp.DodajProcesT(nullptr, false, false, true, -1);
    O_S->LogAddTime(QStringLiteral("dodany proces podstawowy. operacje do przetworzenia: ")
                    + QString::number(mtOperacje.LiczbaRekordow()));
    PokazStatusImportu(QStringLiteral("odczyt operacji"));
    DodajOperacjeFD(podstawowy, sp, mtOperacje, ts);
    const TRelacjeFD relacje(mtRelacje);
    TnijLancuchyFD(pp, podstawowy, relacje);
    PodzielFD(pp, relacje);
    NazwijIPolaczFD(pp, relacje);
    O_S->LogAddTime(QStringLiteral("utworzone procesy: ") + QString::number(pp.ListaProcesowT.size()));
}
