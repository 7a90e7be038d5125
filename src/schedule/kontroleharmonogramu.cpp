#include "schedule/kontroleharmonogramu.h"

#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/tpracownik.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/tharm_rs.h"

namespace {

constexpr TRodzajProblemu kCzas0Op{
    "CZAS0_OP", kWagaOstrzezenie, "Pracownicy bez czasu pracy w operacji",
    "kompetencja operacji (grupa %s) ma \"Inny czas trwania\" = 0 - pracownicy tej grupy bez własnego czasu są "
    "zajęci 0 min i nie dostają tej operacji.",
    "W oknie operacji, w siatce kompetencji, wpisz w kolumnie \"Inny czas trwania\" -1 (czas jak na stanowisku) "
    "albo właściwy czas na sztukę."};
constexpr TRodzajProblemu kCzas0Pr{
    "CZAS0_PR", kWagaOstrzezenie, "Pracownik bez czasu pracy w kompetencji",
    "kompetencja pracownika (grupa %s) ma czas własny 0 - pracownicy: %s są zajęci 0 min i nie dostają operacji "
    "tej grupy.",
    "W trybie testowym, w oknie pracownika (siatka kompetencji), wpisz w kolumnie czasu własnego -1 (czas jak w "
    "operacji) albo właściwy czas."};

} // namespace

void ProblemCzasuWlasnegoZero(THarm_RS& wh, THPole* whpo, const TKompetencja* wk, const THGrupaKompetencji* whgk)
{
    if (!wk || !whgk || !whgk->wGrupyKompetencji)
        return;
    const TGrupaKompetencji* grupa = whgk->wGrupyKompetencji;
    if (wk->tWlasny == 0)
        DodajProblem(wh, kCzas0Op, whpo, nullptr, QString(), {grupa->Nazwa});
    QStringList bezCzasu;
    for (const THPracownik* whp : whgk->ListaHPracownikow) {
        const TKompetencja* kompetencja =
            whp->wPracownika ? whp->wPracownika->KompetencjaByWGrupyKompetencji(grupa) : nullptr;
        if (kompetencja && kompetencja->tWlasny == 0)
            bezCzasu << whp->wPracownika->Id;
    }
    if (!bezCzasu.isEmpty())
        DodajProblem(wh, kCzas0Pr, whpo, nullptr, QString(), {grupa->Nazwa, bezCzasu.join(QLatin1Char(' '))});
}
