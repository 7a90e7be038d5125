/*
 * Builds small part-and-assembly orders for the placing tests and checks the schedules that
 * result. SetUp adds the workstations and installs the rescheduling driver, and CzescIMontaz makes
 * the processes, their links and the order. The free functions then read a schedule without
 * changing it: three return an assertion result that describes what is wrong, the others give a
 * count or a text to compare.
 */
#include "support/ukladaniefixture.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "app/obslugaT.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyhpol.h"
#include "schedule/tharm_rs.h"
#include "schedule/tproblemharm.h"

namespace zorv::test {

void UkladanieTest::SetUp()
{
    GniazdoTest::SetUp();
    ws_ = DodajStanowiska(System(), 3);
    ZainstalujReHarmonogramowanie();
}

void UkladanieTest::TearDown()
{
    // The driver and the flags on O_S outlive a single test body, so they are put back before the
    // base fixture is torn down.
    UsunReHarmonogramowanie();
    O_S->SetForceBackward(false);
    O_S->StopPrzedCzasem = false;
    GniazdoTest::TearDown();
}

UkladanieTest::TCzescIMontaz UkladanieTest::CzescIMontaz(const QString& strategia, int32_t termin,
                                                         bool bezPracownikow, bool cykl)
{
    std::vector<TWymaganieModelu> wymagania;
    // The group is created with no workers, and the requirement for it goes to the assembly alone;
    // the part can still be placed.
    if (bezPracownikow)
        wymagania.push_back({DodajGrupe(System(), 0)});
    TCzescIMontaz o;
    o.czesc = DodajProcesOperacji(Program(), {{{{ws_[0], 2}}}, {{{ws_[1], 3}}}});
    o.montaz = DodajProcesOperacji(Program(), {{{{ws_[2], 4}}, wymagania}});
    Polacz(o.czesc, o.montaz);
    // The second link closes a loop, so neither process can come first by precedence.
    if (cykl)
        Polacz(o.montaz, o.czesc);
    // The order is made after the links, on the assembly as its main process.
    o.z = Zlecenie(o.montaz);
    o.z->StrategiaHarm = strategia;
    o.z->SetDueDate(termin);
    return o;
}

// Throws when the order has no instance of the process, and at() throws for a position out of
// range; a negative i becomes a huge index and throws too.
TOperacjaZlec& UkladanieTest::OperacjaZ(const TZlecenieProd* z, const TProcesTech* p, int32_t i)
{
    for (const auto& pz : z->ListaProcesowZ)
        if (pz->wProcesuT == p)
            return *pz->ListaOperacjiZ.at(static_cast<size_t>(i));
    throw std::logic_error("no order process of " + p->Id.toStdString());
}

void UkladanieTest::UstawKrytyczna(TZlecenieProd* z, const TProcesTech* p, int32_t i)
{
    TOperacjaZlec& oz = OperacjaZ(z, p, i);
    // The mark on the operation and the order's pointer must agree, so both are set. An operation
    // marked by an earlier call keeps its mark.
    oz.Krytyczna = true;
    z->wOperacjiZ_Krytycznej = &oz;
}

namespace {

// Visits fields order by order, then process by process, in list order.
template <class Odwiedz>
void DlaPol(const THarm_RS& wh, Odwiedz&& odwiedz)
{
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol)
                odwiedz(*hp, *pole);
}

} // namespace

testing::AssertionResult WszystkoUstawione(const THarm_RS& wh)
{
    // Used just to gather text: all unplaced fields are listed in one message, and ok decides the
    // outcome.
    testing::AssertionResult wynik = testing::AssertionSuccess();
    bool ok = true;
    DlaPol(wh, [&](const THProces&, const THPole& pole) {
        if (!pole.Ustawione) {
            ok = false;
            wynik << "not placed: " << OpisFull(pole).toStdString() << "\n";
        }
    });
    return ok ? testing::AssertionSuccess() : testing::AssertionFailure() << wynik.message();
}

// Groups the placed fields by workstation and sorts them by start, so comparing neighbours is
// enough to find an overlap. Fields at 0-5 and 5-8 may touch; 0-5 and 4-8 fail. Unplaced fields
// are left out, as their times mean nothing here.
testing::AssertionResult BezNakladania(const THarm_RS& wh)
{
    std::map<const THStanowisko*, std::vector<const THPole*>> naStanowiskach;
    DlaPol(wh, [&](const THProces&, const THPole& pole) {
        if (pole.Ustawione)
            naStanowiskach[pole.wHStanowiska].push_back(&pole);
    });
    for (auto& [hs, pola] : naStanowiskach) {
        std::stable_sort(pola.begin(), pola.end(), [](const THPole* a, const THPole* b) { return a->tRozp() < b->tRozp(); });
        for (size_t i = 1; i < pola.size(); ++i)
            if (pola[i]->tRozp() < pola[i - 1]->tZak)
                return testing::AssertionFailure() << "overlap: " << OpisFull(*pola[i - 1]).toStdString() << " and "
                                                   << OpisFull(*pola[i]).toStdString();
    }
    return testing::AssertionSuccess();
}

// Fields are compared in list order, whether placed or not, so a schedule should pass
// WszystkoUstawione first. Equal times are allowed: a field may start at 6 when the one before it
// ends at 6.
testing::AssertionResult WKolejnosciProcesow(const THarm_RS& wh)
{
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow) {
            const auto& pola = hp->ListaHPol;
            for (size_t i = 1; i < pola.size(); ++i)
                if (pola[i]->tRozp() < pola[i - 1]->tZak)
                    return testing::AssertionFailure() << "before the field ahead: " << OpisFull(*pola[i]).toStdString();
            // Without fields there is no first start to hold against the predecessors; a
            // predecessor without fields is passed over likewise.
            if (pola.empty())
                continue;
            for (const THProces* q : hp->ListaPoprzednikowHProcesu)
                if (!q->ListaHPol.empty() && pola.front()->tRozp() < q->ListaHPol.back()->tZak)
                    return testing::AssertionFailure()
                           << "before its predecessor process: " << OpisFull(*pola.front()).toStdString();
        }
    return testing::AssertionSuccess();
}

int32_t LiczbaProblemow(const THarm_RS& wh, const QString& kod)
{
    return static_cast<int32_t>(
        std::count_if(wh.ListaProblemow.begin(), wh.ListaProblemow.end(), [&kod](const auto& p) { return p->Kod == kod; }));
}

// A process with the marks f, none and b reads "f.b". One without fields adds an empty part, so
// the separators still show each process's position.
QString ZnakiPol(const THZlecenie& whz)
{
    QStringList procesy;
    for (const auto& hp : whz.ListaHProcesow) {
        QString znaki;
        for (const auto& pole : hp->ListaHPol)
            znaki += pole->MetodaHarm.isNull() ? QChar(u'.') : pole->MetodaHarm;
        procesy << znaki;
    }
    return procesy.join(u'|');
}

} // namespace zorv::test
