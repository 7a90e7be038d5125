/*
 * Turns doubtful input and late completions of a schedule into entries reported through
 * DodajProblem. Each kind of problem is a constant with a code, a severity, a title, a text with
 * placeholders and advice; a check supplies just the values, in the order of the placeholders. One
 * check looks at a single field and its competence requirement, while the other two walk the
 * orders of the schedule. The last of them reads completion times, so it belongs after the fields
 * have been placed.
 */
#include "schedule/kontroleharmonogramu.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/tpracownik.h"
#include "model/tzlecenieprod.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thzlecenie.h"

namespace {

// The text has one placeholder, so a report passes the group name alone.
constexpr TRodzajProblemu kCzas0Op{
    "CZAS0_OP", kWagaOstrzezenie, "Pracownicy bez czasu pracy w operacji",
    "kompetencja operacji (grupa %s) ma \"Inny czas trwania\" = 0 - pracownicy tej grupy bez własnego czasu są "
    "zajęci 0 min i nie dostają tej operacji.",
    "W oknie operacji, w siatce kompetencji, wpisz w kolumnie \"Inny czas trwania\" -1 (czas jak na stanowisku) "
    "albo właściwy czas na sztukę."};
// Two values are expected: the group name, then the worker ids as one string.
constexpr TRodzajProblemu kCzas0Pr{
    "CZAS0_PR", kWagaOstrzezenie, "Pracownik bez czasu pracy w kompetencji",
    "kompetencja pracownika (grupa %s) ma czas własny 0 - pracownicy: %s są zajęci 0 min i nie dostają operacji "
    "tej grupy.",
    "W trybie testowym, w oknie pracownika (siatka kompetencji), wpisz w kolumnie czasu własnego -1 (czas jak w "
    "operacji) albo właściwy czas."};

// The actual end comes first and the deadline second; the three kinds below keep the same order.
constexpr TRodzajProblemu kTerminB{"TERMIN_B", kWagaOstrzezenie, "Zlecenie blokowane zakończone po zaplanowanym terminie",
                                   "zlecenie kończy się %s, a zaplanowany termin zakończenia to %s.",
                                   "Sprawdź terminy zlecenia blokowanego (status b) i kalendarz stanowisk."};
constexpr TRodzajProblemu kTermin{"TERMIN", kWagaInformacja, "Zlecenie po terminie",
                                  "zlecenie kończy się %s, termin dyrektywny to %s.",
                                  "Porównaj harmonogramy innych algorytmów albo zmień priorytet zlecenia."};
constexpr TRodzajProblemu kKalendarz{
    "KALENDARZ", kWagaOstrzezenie, "Zlecenie wychodzi poza kalendarz",
    "zlecenie kończy się %s, a terminy kalendarza kończą się %s.",
    "Wydłuż kalendarz pracy albo sprawdź, czy kalendarze zasobów nie są zbyt ograniczone."};
constexpr TRodzajProblemu kDataStop{"DATASTOP", kWagaOstrzezenie,
                                    "Harmonogram kończy się po przewidzianej dacie zakończenia",
                                    "harmonogram kończy się %s, przewidziana data zakończenia to %s.",
                                    "Możliwy powód to zbyt ograniczony albo niespójny kalendarz czasu pracy zasobów."};

// The placeholder here is %d, so the quantity is passed as a number and not as text.
constexpr TRodzajProblemu kIlosc{"ILOSC", kWagaBlad, "Niedodatnia liczba sztuk zlecenia",
                                 "zlecenie ma liczbę sztuk %d - jego operacje nie mają czasu pracy.",
                                 "W siatce zleceń wpisz dodatnią liczbę sztuk zlecenia."};

// A moment after a positive deadline.
bool PoTerminie(int32_t termin, int32_t chwila)
{
    // A deadline of 0 or less counts as not set and is never passed. Ending exactly on it is in
    // time: for termin 480, chwila 480 gives false and 481 gives true.
    return termin > 0 && termin < chwila;
}

void SprawdzTerminZlecenia(THarm_RS& wh, const TZlecenieProd& z, int32_t C)
{
    if (!PoTerminie(z.DueDate(), C))
        return;
    // A late order with a status other than b or p gets no entry from this check.
    const TRodzajProblemu* rodzaj = z.Status == QLatin1Char('b')   ? &kTerminB
                                    : z.Status == QLatin1Char('p') ? &kTermin
                                                                   : nullptr;
    if (rodzaj)
        DodajProblem(wh, *rodzaj, nullptr, nullptr, z.Id, {TimeUnitsToDateText(C), TimeUnitsToDateText(z.DueDate())});
}

} // namespace

void ProblemCzasuWlasnegoZero(THarm_RS& wh, THPole* whpo, const TKompetencja* wk, const THGrupaKompetencji* whgk)
{
    if (!wk || !whgk || !whgk->wGrupyKompetencji)
        return;
    const TGrupaKompetencji* grupa = whgk->wGrupyKompetencji;
    // The test is for exactly 0, because the advice texts give -1 a meaning of its own (take the
    // time from elsewhere).
    if (wk->tWlasny == 0)
        DodajProblem(wh, kCzas0Op, whpo, nullptr, QString(), {grupa->Nazwa});
    QStringList bezCzasu;
    for (const THPracownik* whp : whgk->ListaHPracownikow) {
        // A missing worker or a worker without this competence gives null and is passed over, not
        // taken as a time of 0.
        const TKompetencja* kompetencja =
            whp->wPracownika ? whp->wPracownika->KompetencjaByWGrupyKompetencji(grupa) : nullptr;
        if (kompetencja && kompetencja->tWlasny == 0)
            bezCzasu << whp->wPracownika->Id;
    }
    // One entry names all the workers found, instead of one entry for each.
    if (!bezCzasu.isEmpty())
        DodajProblem(wh, kCzas0Pr, whpo, nullptr, QString(), {grupa->Nazwa, bezCzasu.join(QLatin1Char(' '))});
}

void ProblemyIlosciZlecen(THarm_RS& wh)
{
    for (const auto& hz : wh.ListaHZlecen)
        if (hz->wZleceniaP && hz->LiczbaSztuk < 1)
            DodajProblem(wh, kIlosc, nullptr, nullptr, hz->wZleceniaP->Id, {hz->LiczbaSztuk});
}

void ProblemyZWynikuHarmonogramu(THarm_RS& wh)
{
    int32_t M = 0;
    // Without the calendar base the end is 0, which PoTerminie treats as no deadline, so KALENDARZ
    // is not reported.
    const int32_t koniecKalendarzy = BazaKalendarzy() ? BazaKalendarzy()->koniec : 0;
    for (const auto& hz : wh.ListaHZlecen) {
        if (!hz->wZleceniaP || hz->ListaHProcesow.empty())
            continue;
        const int32_t C = hz->Cj();
        SprawdzTerminZlecenia(wh, *hz->wZleceniaP, C);
        // Orders in time count too, since the latest completion is compared after the loop. If no
        // order qualified, M stays 0 and cannot exceed a positive dataStop.
        M = std::max(M, C);
        if (PoTerminie(koniecKalendarzy, C))
            DodajProblem(wh, kKalendarz, nullptr, nullptr, hz->wZleceniaP->Id,
                         {TimeUnitsToDateText(C), TimeUnitsToDateText(koniecKalendarzy)});
    }
    const int32_t dataStop = O_S ? O_S->WirtaLonDataStop : 0;
    if (PoTerminie(dataStop, M))
        DodajProblem(wh, kDataStop, nullptr, nullptr, QString(), {TimeUnitsToDateText(M), TimeUnitsToDateText(dataStop)});
}
