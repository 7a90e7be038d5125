/*
 * Checks the problems that a schedule reports: own times of zero that leave workers without
 * operations, orders of no positive quantity, and results that end after a due date, the calendar
 * or the planned end. Each check appends records to ListaProblemow of the schedule, and the tests
 * compare their codes, weights and Polish texts. The order of the records is part of what is
 * expected. The checks of the result read field times, the calendar and the global settings object
 * O_S, so a test sets all of these before the call.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/kontroleharmonogramu.h"
#include "support/harmonogramfixture.h"
#include "support/walidacjafixture.h"

namespace {

using zorv::test::DodajHZlecenie;

// A competence group with three workers and one field to report on. The scheduled group and
// workers belong to the fixture, not to wh_; the group holds plain pointers to the workers, which
// stay valid while hp_ grows because each worker is allocated separately.
class CzasWlasnyZero : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        grupa_ = zorv::test::DodajGrupe(System(), 3);
        grupa_->Nazwa = QStringLiteral("Spawacze");
        hg_ = std::make_unique<THGrupaKompetencji>(grupa_);
        for (const auto& wp : System().ListaPracownikow) {
            hp_.push_back(std::make_unique<THPracownik>(wp.get()));
            hg_->ListaHPracownikow.push_back(hp_.back().get());
        }
        pole_ = DodajHZlecenie(wh_, ZlecenieP({5}, ws_), 1)->ListaHProcesow.front()->ListaHPol.front().get();
    }

    TPracownik* Pracownik(std::size_t i) const { return System().ListaPracownikow[i].get(); }

    TStanowisko* ws_ = nullptr;
    TGrupaKompetencji* grupa_ = nullptr;
    std::unique_ptr<THGrupaKompetencji> hg_;
    std::vector<std::unique_ptr<THPracownik>> hp_;
    THarm_RS wh_;
    THPole* pole_ = nullptr;
    TKompetencja wymaganie_;
};

TEST_F(CzasWlasnyZero, ARequirementWithoutOwnTimeWarnsOfTheOperation)
{
    // Only the requirement has a zero here and no worker does, so exactly one record is expected,
    // tied to the order's operation.
    wymaganie_.tWlasny = 0;
    ProblemCzasuWlasnegoZero(wh_, pole_, &wymaganie_, hg_.get());

    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    const TProblemHarm& p = *wh_.ListaProblemow.front();
    EXPECT_EQ(p.Kod, "CZAS0_OP");
    EXPECT_EQ(p.Waga, 2);
    EXPECT_EQ(p.wOperacjiZ, pole_->wOperacjiZ);
    EXPECT_EQ(p.Opis, "Pracownicy bez czasu pracy w operacji");
    EXPECT_EQ(p.Przyczyna, "kompetencja operacji (grupa Spawacze) ma \"Inny czas trwania\" = 0 - pracownicy tej "
                           "grupy bez własnego czasu są zajęci 0 min i nie dostają tej operacji.");
}

TEST_F(CzasWlasnyZero, WorkersWithoutOwnTimeAreNamedInTheGroupsOrder)
{
    // The zeros are set for the last worker first, yet the text names worker 0 before worker 2:
    // the names follow the group's list. Worker 1 has no zero and is left out.
    Pracownik(2)->KompetencjaByWGrupyKompetencji(grupa_)->tWlasny = 0;
    Pracownik(0)->KompetencjaByWGrupyKompetencji(grupa_)->tWlasny = 0;
    ProblemCzasuWlasnegoZero(wh_, pole_, &wymaganie_, hg_.get());

    ASSERT_EQ(wh_.ListaProblemow.size(), 1u) << "the requirement has its own time (-1)";
    const TProblemHarm& p = *wh_.ListaProblemow.front();
    EXPECT_EQ(p.Kod, "CZAS0_PR");
    EXPECT_EQ(p.Przyczyna, QStringLiteral("kompetencja pracownika (grupa Spawacze) ma czas własny 0 - pracownicy: ")
                               + Pracownik(0)->Id + QLatin1Char(' ') + Pracownik(2)->Id
                               + QStringLiteral(" są zajęci 0 min i nie dostają operacji tej grupy."));
}

TEST_F(CzasWlasnyZero, NothingWithoutRequirementOrModelGroup)
{
    // Both causes are present, the requirement's zero and a worker's. Each call below lacks one
    // object that the check needs, and must then report nothing instead of reading through a null
    // pointer.
    wymaganie_.tWlasny = 0;
    Pracownik(1)->KompetencjaByWGrupyKompetencji(grupa_)->tWlasny = 0;
    ProblemCzasuWlasnegoZero(wh_, pole_, nullptr, hg_.get());
    ProblemCzasuWlasnegoZero(wh_, pole_, &wymaganie_, nullptr);
    // This changes the shared group, so it comes after the calls that pass it whole or leave it
    // out.
    hg_->wGrupyKompetencji = nullptr;
    ProblemCzasuWlasnegoZero(wh_, pole_, &wymaganie_, hg_.get());
    EXPECT_TRUE(wh_.ListaProblemow.empty());
}

class ProblemyZWyniku : public zorv::test::WalidacjaTest {
protected:
    // A scheduled order of z ending at koniec.
    THZlecenie* Konczace(TZlecenieProd* z, int32_t koniec)
    {
        THZlecenie* hz = DodajHZlecenie(wh_, z, 1);
        THPole& pole = *hz->ListaHProcesow.front()->ListaHPol.front();
        // The times are written straight into the field, which is one minute long; no placing
        // algorithm runs, so a test chooses the end freely.
        pole.SettRozp(koniec - 1);
        pole.tZak = koniec;
        whs_->DodajUzupelnienie(&pole, nullptr);
        return hz;
    }
    // A termin of 0 stands for an order without a due date.
    TZlecenieProd* Zlecenie(QChar status, int32_t termin)
    {
        TZlecenieProd* z = ZlecenieP({1}, ws_);
        z->Status = status;
        z->SetDueDate(termin);
        return z;
    }
};

TEST_F(ProblemyZWyniku, LateOrdersByStatusCalendarEndAndPlannedEnd)
{
    // Times are minutes from 07:00, so an end of 150 reads 09:30 and a due date of 100 reads
    // 08:40. Order p ends after its due date and after the calendar's 120. Order b ends at 60,
    // past 50 but within the calendar, and gets the code for its own status.
    TZlecenieProd* p = Zlecenie(QLatin1Char('p'), 100);
    TZlecenieProd* b = Zlecenie(QLatin1Char('b'), 50);
    TZlecenieProd* n = Zlecenie(QLatin1Char('n'), 10);
    Konczace(p, 150);
    Konczace(p, 140);
    Konczace(b, 60);
    Konczace(n, 70);
    // Ends at 90, before the calendar's 120, and has no due date, so it must add no record.
    Konczace(Zlecenie(QLatin1Char('p'), 0), 90);
    BazaKalendarzy()->koniec = 120;
    // The schedule's end is its latest batch, 150, which is past 140. This problem belongs to the
    // whole schedule, so its order id is empty, and it comes after the problems of the orders.
    O_S->WirtaLonDataStop = 140;

    ProblemyZWynikuHarmonogramu(wh_);

    std::vector<std::pair<QString, QString>> problemy;
    for (const auto& pr : wh_.ListaProblemow)
        problemy.emplace_back(pr->Kod, pr->IdZlecenia);
    EXPECT_EQ(problemy, (std::vector<std::pair<QString, QString>>{
                            {"TERMIN", p->Id}, {"KALENDARZ", p->Id}, {"TERMIN_B", b->Id}, {"DATASTOP", ""}}))
        << "a second batch repeats its order's problems; status n and no due date raise nothing";
    const TProblemHarm& termin = *wh_.ListaProblemow[0];
    EXPECT_EQ(termin.Waga, 3);
    EXPECT_EQ(termin.Czas, -1);
    EXPECT_EQ(termin.Przyczyna, "zlecenie kończy się 05.03.2024 09:30, termin dyrektywny to 05.03.2024 08:40.");
    EXPECT_EQ(wh_.ListaProblemow[1]->Przyczyna,
              "zlecenie kończy się 05.03.2024 09:30, a terminy kalendarza kończą się 05.03.2024 09:00.");
    EXPECT_EQ(wh_.ListaProblemow[2]->Waga, 2);
    EXPECT_EQ(wh_.ListaProblemow[3]->Przyczyna,
              "harmonogram kończy się 05.03.2024 09:30, przewidziana data zakończenia to 05.03.2024 09:20.");
}

// An order of no positive quantity is an error of the data, reported once
// for all its batches with the quantity; one piece or more raises nothing.
TEST_F(ProblemyZWyniku, AnOrderOfNoPositiveQuantityIsADataError)
{
    TZlecenieProd* ujemne = Zlecenie(QLatin1Char('p'), 0);
    TZlecenieProd* zerowe = Zlecenie(QLatin1Char('p'), 0);
    // Two batches of one order check that it is reported once. The good order stands between the
    // bad ones, so the check has to go on after it, and the last order shows that zero counts as
    // not positive too.
    DodajHZlecenie(wh_, ujemne, -5);
    DodajHZlecenie(wh_, ujemne, -5);
    DodajHZlecenie(wh_, Zlecenie(QLatin1Char('p'), 0), 1);
    DodajHZlecenie(wh_, zerowe, 0);

    ProblemyIlosciZlecen(wh_);

    std::vector<std::pair<QString, QString>> problemy;
    for (const auto& pr : wh_.ListaProblemow)
        problemy.emplace_back(pr->Kod, pr->IdZlecenia);
    EXPECT_EQ(problemy,
              (std::vector<std::pair<QString, QString>>{{"ILOSC", ujemne->Id}, {"ILOSC", zerowe->Id}}));
    const TProblemHarm& ilosc = *wh_.ListaProblemow.front();
    EXPECT_EQ(ilosc.Waga, 1);
    EXPECT_EQ(ilosc.Opis, "Niedodatnia liczba sztuk zlecenia");
    EXPECT_EQ(ilosc.Przyczyna, "zlecenie ma liczbę sztuk -5 - jego operacje nie mają czasu pracy.");
}

TEST_F(ProblemyZWyniku, NothingWithoutDeadlines)
{
    Konczace(Zlecenie(QLatin1Char('p'), 0), 500);
    // A calendar end or planned end of 0 means that there is no such limit. Compared as a time, 0
    // would make the end at 500 late.
    BazaKalendarzy()->koniec = 0;
    O_S->WirtaLonDataStop = 0;
    ProblemyZWynikuHarmonogramu(wh_);
    EXPECT_TRUE(wh_.ListaProblemow.empty());
}

} // namespace
