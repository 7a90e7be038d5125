/*
 * Builds a model with workers: workstations, five worker groups, processes from the assembly
 * table, and numbered copies of orders for them. A table row becomes one operation, or two when it
 * needs the crane, with workers required from the groups by their position in a shared array.
 * Workstations and groups must exist before the assembly table is read, because its rows refer to
 * both. Merging of neighbouring operations is optional and runs after all rows are in and before
 * the orders are made. The panel's options decide which processes are read, how many copies are
 * ordered and how far apart they lie.
 */
#include "spreadsheet/dane_db_wendaxproj2.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/textparsing.h"
#include "spreadsheet/ramkawendax.h"

namespace {

constexpr int32_t kTerminDomyslnyWj = 500000;
// Each of the five groups gets this many workers, so 100 are created whatever the tables hold.
constexpr int32_t kPracownikowWGrupieWj = 20;

struct TGrupaWj {
    const char* Id;
    const char* IdPracownika;
    const char* NazwaPracownika;
};
// The worker groups: group id (also its name), worker ids and names + n.
constexpr TGrupaWj kGrupyWj[] = {{"monterzy-sl", "Monter", "Monter"},
                                 {"spawacze_MAG", "SpMAG", "SpawaczMAG"},
                                 {"spawacze_SAW", "SpSAW", "SpawaczSAW"},
                                 {"hakowi", "Hak", "Hakowy"},
                                 {"Dział jakości", "KJ", "Pracownik DJ"}};
// Positions in kGrupyWj, and so in the TGrupyWj array that PracownicyWj returns; a group added or
// moved there needs the same change here.
enum { kMonterzyWj, kSpawaczeMagWj, kSpawaczeSawWj, kHakowiWj, kDzialJakosciWj };

using TGrupyWj = std::array<TGrupaKompetencji*, std::size(kGrupyWj)>;

void StanowiskaWj(TSesjaBazy& baza)
{
    enum { kOznacz, kOpis, kPojemnosc };
    const TTabelaWendax t(baza, QStringLiteral("Stanowiska"), {"Oznacz", "Opis", "Pojemność"});
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    PoczatekPetliWendax(t.Wierszy());
    for (int32_t w = 0; w < t.Wierszy(); ++w) {
        if (WierszWendax(w + 1))
            throw TPrzerwanieWendax{};
        // A capacity of 3 gives three workstations of capacity 1, named X, X_2 and X_3 for the
        // code X. They share Kod, by which WariantyWj collects them as alternatives. A capacity of
        // 0 gives no workstation.
        const int32_t kopii = t.Calkowita(w, kPojemnosc);
        for (int32_t n = 1; n <= kopii; ++n) {
            TStanowisko& ws = *sp.DodajStanowisko(nullptr, KalendarzWendax());
            ws.Id = t.Tekst(w, kOznacz) + (n > 1 ? QStringLiteral("_") + QString::number(n) : QString());
            ws.Kod = t.Tekst(w, kOznacz);
            ws.Nazwa = t.Tekst(w, kOpis);
            ws.Workcenter.clear();
            ws.Pojemnosc = 1;
            ++O_S->_poz2;
        }
    }
}

TGrupyWj PracownicyWj()
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TGrupyWj grupy{};
    for (std::size_t g = 0; g < std::size(kGrupyWj); ++g) {
        TGrupaKompetencji& grupa = *sp.DodajGrupeKompetencji(nullptr);
        grupa.Id = QString::fromUtf8(kGrupyWj[g].Id);
        grupa.Nazwa = grupa.Id;
        for (int32_t n = 1; n <= kPracownikowWGrupieWj; ++n) {
            TPracownik& p = *sp.DodajPracownika(nullptr, KalendarzWendax(), true);
            p.Id = QString::fromUtf8(kGrupyWj[g].IdPracownika) + QString::number(n);
            p.Nazwa = QString::fromUtf8(kGrupyWj[g].NazwaPracownika) + QString::number(n);
            // A worker is given a competence in its own group only, and the same competence is
            // entered in the group's list.
            grupa.ListaKompetencji.push_back(p.DodajKompetencje(&p, &grupa, 1));
        }
        grupy[g] = &grupa;
    }
    return grupy;
}

// The comparison is exact, so a process whose text differs by a space or by letter case is not
// read, whichever boxes are ticked.
bool ProcesWybranyWj(const TOpcjeWendax& o, const QString& proces)
{
    const auto jest = [&proces](std::initializer_list<const char*> nazwy) {
        return std::any_of(nazwy.begin(), nazwy.end(), [&proces](const char* n) { return proces == QLatin1String(n); });
    };
    return (o.CheckBox4 && proces == QLatin1String("110"))
           || (o.CheckBox5 && jest({"przyg110 v1", "przyg110 v2", "przyg110 v3", "przyg110 v4"}))
           || (o.CheckBox6 && proces == QLatin1String("121"))
           || (o.CheckBox7 && jest({"przyg121 v1", "przyg121 v2", "przyg121 v3"}));
}

// Column positions in the assembly table, in the same order as the names listed in MontazWj.
enum KolumnyMontazuWj {
    kProcesWj, kSuwnicaWj, kLpWj, kOperacjaWj, kTrescWj, kTranspWj, kHakowyWj, kLSlusWj, kLHakWj, kStanowWj,
    kCzasStanowiskaWj, kLSpawMagWj, kLSpawSawWj, kLDjWj
};

void WymaganieWj(TOperacjaTech& op, TGrupaKompetencji* grupa, int32_t liczba)
{
    // An empty or zero head count adds no requirement at all, instead of one for nobody.
    if (liczba > 0)
        op.DodajKompetencje(nullptr, grupa, liczba, liczba, -1, -1, 0);
}

// A variant on each workstation of the code, all with the time t; a code
// no workstation has fails the row, as its operation could never be
// scheduled.
void WariantyWj(TOperacjaTech& op, const QString& kod, int32_t t)
{
    // The search is by Kod, so a workstation split into several copies gives one variant for each.
    const std::vector<TStanowisko*> stanowiska = SystemProdukcyjny()->StanowiskaByKod(kod, false);
    if (stanowiska.empty())
        throw std::invalid_argument(QStringLiteral("brak stanowiska o kodzie \"%1\"").arg(kod).toStdString());
    for (TStanowisko* ws : stanowiska)
        op.DodajUsunWariant(ws, true)->t = t;
}

// The crane move before the row's operation; its time.
int32_t TransportWj(const TTabelaWendax& t, int32_t w, TProcesTech& p, const TGrupyWj& grupy)
{
    // The move lasts as long as the longer of the fitters' and the hook workers' times: 0.25 and
    // 0.5 give 0.5, or 30 minutes.
    const double obsluga = std::max(t.Liczba(w, kTranspWj), t.Liczba(w, kHakowyWj));
    TOperacjaTech& op = *p.DodajOperacje(true);
    // The move has the same number as the operation it precedes; the "T " before the code tells
    // the two apart.
    op.NrOperacji = t.Calkowita(w, kLpWj);
    op.Kod = QStringLiteral("T ") + t.Tekst(w, kOperacjaWj);
    op.Nazwa = QStringLiteral("(Transport do) ") + t.Tekst(w, kTrescWj);
    // The panel's choice of divisible operations does not apply to a crane move.
    op.Preemption = false;
    const int32_t czas = CalkowiteMinutyWendax(60.0 * obsluga, 1);
    WariantyWj(op, QStringLiteral("suw"), czas);
    // This only informs the user: the move has already been added with its variants and stays in
    // the process.
    if (obsluga == 0)
        ShowMessage(QStringLiteral("Czas zajęcia suwnicy nie ma pokrycia w obsłudze przez monterów lub hakowych. "
                                   "Operacja: ")
                    + op.Opis());
    WymaganieWj(op, grupy[kMonterzyWj], t.Calkowita(w, kLSlusWj));
    WymaganieWj(op, grupy[kHakowiWj], t.Calkowita(w, kLHakWj));
    return czas;
}

void OperacjaWj(const TTabelaWendax& t, int32_t w, TProcesTech& p, const TGrupyWj& grupy, const TOpcjeWendax& o)
{
    // The crane column decides only whether there is a move; its length comes from the workers'
    // times. The move is added first, which puts it ahead of the row's own operation.
    const int32_t transport = t.Liczba(w, kSuwnicaWj) > 0 ? TransportWj(t, w, p, grupy) : 0;
    TOperacjaTech& op = *p.DodajOperacje(true);
    op.NrOperacji = t.Calkowita(w, kLpWj);
    op.Kod = t.Tekst(w, kOperacjaWj);
    op.Nazwa = t.Tekst(w, kTrescWj);
    op.Preemption = o.CheckBox_WEndax2_operacjePodzielne;
    // The workstation time in the table includes the move, so the move is taken off: 2 gives 120
    // minutes, less a move of 30 leaves 90.
    const int32_t czas = CalkowiteMinutyWendax(60.0 * t.Liczba(w, kCzasStanowiskaWj), 0) - transport;
    // A move as long as the workstation time or longer would leave zero or a negative time; 20
    // less 30 is raised from -10 to 1.
    WariantyWj(op, t.Tekst(w, kStanowWj), std::max(1, czas));
    WymaganieWj(op, grupy[kMonterzyWj], t.Calkowita(w, kLSlusWj));
    WymaganieWj(op, grupy[kSpawaczeMagWj], t.Calkowita(w, kLSpawMagWj));
    WymaganieWj(op, grupy[kSpawaczeSawWj], t.Calkowita(w, kLSpawSawWj));
    WymaganieWj(op, grupy[kDzialJakosciWj], t.Calkowita(w, kLDjWj));
}

void MontazWj(TSesjaBazy& baza, const TOpcjeWendax& o, const TGrupyWj& grupy)
{
    const TTabelaWendax t(baza, QStringLiteral("Montaż"),
                          {"proces", "suwnica -czas zajęcia", "LP", "Opera-cja", "TREŚĆ OPERACJI",
                           "transp - czas monterów", "Pracownik-hakowy", "L ślus", "L hak", "Stanow",
                           "Czas zajęcia stanowiska", "L spaw MAG", "L spaw SAW", "L DJ"});
    QHash<QString, TProcesTech*> procesy;
    PoczatekPetliWendax(t.Wierszy());
    for (int32_t w = 0; w < t.Wierszy(); ++w) {
        if (WierszWendax(w + 1))
            throw TPrzerwanieWendax{};
        const QString id = t.Tekst(w, kProcesWj);
        // Tested before the map is touched, as operator[] below would otherwise add a null entry
        // for a process that was not chosen.
        if (!ProcesWybranyWj(o, id))
            continue;
        // The reference points into the map, so creating the process on its first row also records
        // it for the later ones.
        TProcesTech*& p = procesy[id];
        if (!p) {
            p = ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
            p->Id = id;
            p->Nazwa = id;
            p->Symbol = id;
        }
        OperacjaWj(t, w, *p, grupy, o);
        ++O_S->_poz2;
    }
}

const TStanowisko* PierwszeStanowiskoWj(const TOperacjaTech& op)
{
    return op.ListaWariantow.empty() ? nullptr : op.ListaWariantow.front()->wStanowiska;
}

// From the last operation back to the second: one on the first variant's
// workstation of the operation before it goes into that one.
void LaczenieOperacjiWj()
{
    for (const auto& p : ProgramProdukcji()->ListaProcesowT) {
        auto& ops = p->ListaOperacjiTechnol;
        // The index is tested and then lowered, so the body sees size - 1 down to 1, and lists of
        // no or one operation are skipped. Going backward keeps the remaining indexes valid after
        // a removal and lets times add up: 10, 20 and 30 on one workstation become 10 and 50, then
        // 60.
        for (std::size_t i = ops.size(); i-- > 1;) {
            TOperacjaTech& wczesniejsza = *ops[i - 1];
            const TOperacjaTech& op = *ops[i];
            if (PierwszeStanowiskoWj(op) != PierwszeStanowiskoWj(wczesniejsza))
                continue;
            // Variants are paired by position, and the shorter list sets the limit.
            for (std::size_t v = 0; v < op.ListaWariantow.size() && v < wczesniejsza.ListaWariantow.size(); ++v) {
                wczesniejsza.ListaWariantow[v]->t += op.ListaWariantow[v]->t;
                wczesniejsza.ListaWariantow[v]->tpz += op.ListaWariantow[v]->tpz;
            }
            // Must come after the times are added, since op refers to the operation being removed.
            p->UsunOperacje(i);
        }
    }
}

int32_t LiczbaWj(const QString& tekst, int32_t domyslna)
{
    return StrToIntDef(tekst.trimmed(), domyslna);
}

void ZleceniaWj(const TOpcjeWendax& o)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    // Text that is no number means one copy; 0 or less makes no orders, as none of the loops below
    // then runs.
    const int32_t kopii = LiczbaWj(o.Edit2, 1);
    // Each order to make: its process (none for a preparation the table
    // did not have) and its copy number.
    std::vector<std::pair<TProcesTech*, int32_t>> kolejne;
    // The main processes are queued first, with all copies of one before the next. One that was
    // not read is not in the list, so its check box needs no second test here.
    for (const auto& p : pp.ListaProcesowT)
        if ((p->Id == QLatin1String("110") || p->Id == QLatin1String("121")) && p->ListaNastepnikowProcesu.empty()
            && !p->ListaOperacjiTechnol.empty())
            for (int32_t j = 1; j <= kopii; ++j)
                kolejne.emplace_back(p.get(), j);
    const auto przygotowania = [&](bool zaznaczone, std::initializer_list<const char*> ids) {
        // Here the copy is the outer loop: with two copies and five names the queue gets the five
        // for copy 1, then the five for copy 2.
        for (int32_t j = 1; zaznaczone && j <= kopii; ++j)
            for (const char* id : ids)
                kolejne.emplace_back(pp.ProcesById(QString::fromLatin1(id), false), j);
    };
    // A name given twice asks for two orders per copy. Both get the same Id, which is made of the
    // process and the copy number alone.
    przygotowania(o.CheckBox5, {"przyg110 v1", "przyg110 v2", "przyg110 v3", "przyg110 v2", "przyg110 v4"});
    przygotowania(o.CheckBox7, {"przyg121 v1", "przyg121 v2", "przyg121 v2", "przyg121 v2", "przyg121 v2",
                                "przyg121 v3"});
    // The loop runs over the whole queue, and entries without a process are passed over without
    // counting in _poz2.
    PetlaZlecenWendax(static_cast<int32_t>(kolejne.size()), true, [&o, &kolejne](int32_t i) {
        const auto& [proces, j] = kolejne[static_cast<std::size_t>(i)];
        if (proces) {
            Wendax_proj2_dodajZlecenie(o, proces, j);
            ++O_S->_poz2;
        }
    });
}

} // namespace

// Makes the order for copy j of a process, with j counted from 1. Only the exact Id "121" takes
// its spacing from Edit7 and Edit8; any other process uses Edit3 and Edit4. The caller must not
// pass a null process, as its Id is read at once.
TZlecenieProd* Wendax_proj2_dodajZlecenie(const TOpcjeWendax& o, TProcesTech* proces, int32_t j)
{
    const bool p121 = proces->Id == QLatin1String("121");
    const int32_t wydanie = LiczbaWj(p121 ? o.Edit7 : o.Edit3, 0);
    const int32_t termin = LiczbaWj(p121 ? o.Edit8 : o.Edit4, 0);
    TZlecenieProd& z = *ProgramProdukcji()->DodajZlecenieP(proces, nullptr, true);
    z.StrategiaHarm = o.CheckBox3 ? QStringLiteral("Backward") : QStringLiteral("Forward");
    z.Id = proces->Id + QStringLiteral("_") + QString::number(j);
    z.Nazwa = proces->Nazwa + QStringLiteral("_") + QString::number(j);
    z.RodzajPrzeplywu = 2;
    // The first copy is released at 0 and each later one a step further: a step of 100 gives 0,
    // 100 and 200.
    z.SetReleaseDate(wydanie * (j - 1));
    // Due dates are spaced in the same way from a common base: with the default of 500000 and a
    // step of 100, copy 3 is due at 500200. An unreadable step counts as 0, so all copies then
    // share one date.
    z.SetDueDate(LiczbaWj(o.LabeledEdit_wendax_duedate, kTerminDomyslnyWj) + termin * (j - 1));
    return &z;
}

bool PobierzDane_DB_Wendax_proj2(TSesjaBazy& baza, const TOpcjeWendax& o, const QString& plik)
{
    const TBusyGuard zajety;
    // Time zero is the moment of the import, and the model is described by the file's path and
    // name instead of the panel's choices.
    OtwarcieWendax(plik, QFileInfo(plik).fileName(), Now());
    TGrupyWj grupy{};
    const bool zbudowany =
        EtapWendax(QStringLiteral("Pobieranie listy stanowisk "), QStringLiteral("błąd przy pobieraniu stanowisk"),
                   [&] { StanowiskaWj(baza); })
        && EtapWendax(QStringLiteral("Pobieranie procesów "), QStringLiteral("Błąd przy pobieraniu marszrut"),
                      [&] {
                          // The groups are filled in before MontazWj, which passes their pointers
                          // on to the operations' requirements.
                          grupy = PracownicyWj();
                          MontazWj(baza, o, grupy);
                          if (o.CheckBox_laczenieOperacji)
                              LaczenieOperacjiWj();
                      })
        && EtapWendax(QStringLiteral("Tworzenie zleceń "), QString(), [&] { ZleceniaWj(o); });
    return KoniecWendax(zbudowany, false, plik);
}
