/*
 * Checks who owns what in a schedule: which objects go with it, which stay with the model, and how
 * the break records shared by the two are kept. The fixture gives a workstation and a worker one
 * period each, from which the model builds breaks, and can assemble a schedule with placed fields,
 * complements and copies of those breaks. The ownership tests destroy the schedule or rebuild the
 * model's breaks and see through weak pointers and LiveAs what is left. The last test fixes names
 * and order in the field descriptor tables.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/tkalendarz.h"
#include "model/tsystemprodukcyjny.h"
#include "support/harmonogramfixture.h"
#include "support/nazwypol.h"

namespace {

using zorv::test::DodajHZlecenie;
using zorv::test::DodajUzupelnienie;

class Harmonogram : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        wp_ = System().DodajPracownika(nullptr, nullptr, true);
        wgk_ = System().DodajGrupeKompetencji(nullptr);
        TOkres* okres = ws_->DodajOkres(nullptr, ws_->ListaOkresowN);
        okres->SetPoczatekInt(100);
        okres->SetKoniecInt(200);
        TOkres* okresPracownika = wp_->DodajOkres(nullptr, wp_->ListaOkresowN);
        okresPracownika->SetPoczatekInt(300);
        okresPracownika->SetKoniecInt(400);
        // Breaks are built from the periods, so this runs after both are set. The workstation's
        // period 100 to 200 gives a break with t = 200 - 100 = 100 that ends at 200.
        System().TworzenieListyPrzerw();
        z_ = ZlecenieP({5, 7}, ws_);
    }

    // A schedule with every kind of object the structures hold: resources
    // with busy intervals, an order with placed fields and their
    // complements, and copies of the model's break fields.
    std::unique_ptr<THarm_RS> PelnyHarmonogram()
    {
        auto wh = std::make_unique<THarm_RS>();
        wh->ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        wh->ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(wgk_));
        wh->ListaHPracownikow.push_back(std::make_unique<THPracownik>(wp_));
        THStanowisko* whs = wh->ListaHStanowisk.back().get();
        THPracownik* whp = wh->ListaHPracownikow.back().get();
        wh->ListaHGrupKompetencji.back()->ListaHPracownikow.push_back(whp);
        for (auto* z : {static_cast<THZasob*>(whs), static_cast<THZasob*>(whp)})
            z->wh = wh.get();
        THZlecenie* hz = DodajHZlecenie(*wh, z_, 2);
        // Fields follow one another in steps of 10: the first takes 0 to 10, the next 10 to 20.
        // The workstation and the worker are busy over the same intervals.
        int32_t start = 0;
        for (const auto& pole : hz->ListaHProcesow.front()->ListaHPol) {
            pole->SettRozp(start);
            pole->tZak = start + 10;
            pole->Ustawione = true;
            pole->wHStanowiska = whs;
            // Plain pointers: the process owns the field, while the workstation and the
            // insertion-order list only point to it.
            whs->ListaHPol.push_back(pole.get());
            DodajUzupelnienie(*whs, *pole, {{start, start + 10}});
            DodajUzupelnienie(*whp, *pole, {{start, start + 10}});
            wh->ListaHPolwgKolejnosciWstawiania.push_back(pole.get());
            start += 10;
        }
        wh->ListaHProcesowWgKolejnosciWstawiania.push_back(hz->ListaHProcesow.front().get());
        KopiujPrzerwy(*whs, ws_->ListaHPolP);
        KopiujPrzerwy(*whp, wp_->ListaHPolP);
        whs->ListaZajetosci.push_back(std::make_unique<THPole_B>(0, 20, 1, 1, 0, false, false));
        wh->ListaZajetosciGrupyHStanowisk.push_back(std::make_unique<THPole_B>(0, 20, 1, 1, 0, false, false));
        wh->ListaZaznaczonychNaGancie_Whut.push_back(std::make_unique<TWhpoWuzTermin>());
        wh->ListaProblemow.push_back(std::make_unique<TProblemHarm>());
        return wh;
    }

    // Copies of the model's break fields, owned by the scheduled resource.
    static void KopiujPrzerwy(THZasob& z, const std::vector<THPole*>& polaModelu)
    {
        for (const THPole* f : polaModelu) {
            // The copy shares the model's break record instead of duplicating it, so the record
            // gains a holder for as long as the schedule lives.
            std::unique_ptr<THPole> pole = THPole::CreateP(f->wPrzerwy);
            pole->KopiujCechy(*f);
            pole->Ustawione = true;
            // The move leaves pole empty, so the code goes on with the returned pointer.
            THPole* p = z.DodajPolePrzerwy(std::move(pole));
            DodajUzupelnienie(z, *p, {{p->tRozp(), p->tZak}});
        }
    }

    TStanowisko* ws_ = nullptr;
    TPracownik* wp_ = nullptr;
    TGrupaKompetencji* wgk_ = nullptr;
    TZlecenieProd* z_ = nullptr;
};

TEST_F(Harmonogram, ANewScheduleIsCorrectAndTakesTheResourceSetting)
{
    // Set before the schedule is constructed, because a new schedule takes its value from the
    // global settings.
    O_S->UstawieniaINI.PrzydzialOsobnychZasobow = true;
    THarm_RS wh;
    EXPECT_TRUE(wh.Poprawny);
    EXPECT_FALSE(wh.CzesciowoUlozony);
    EXPECT_TRUE(wh.PrzydzialOsobnychZasobow);
    EXPECT_TRUE(wh.Komentarz.isEmpty());
    EXPECT_TRUE(wh.ListaHZlecen.empty());
    EXPECT_EQ(wh.MapaTerminow, nullptr);
}

TEST_F(Harmonogram, AFullScheduleGoesWithEverythingItOwnsAndNothingElse)
{
    std::unique_ptr<THarm_RS> wh = PelnyHarmonogram();
    // These addresses are taken while the schedule lives; after the reset they dangle, so they are
    // only passed to LiveAs, never followed.
    THPole* pole = wh->ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol.front().get();
    THPole* przerwa = wh->ListaHStanowisk.front()->PolaPrzerw().front().get();
    TUzupelnienieHPola* wuz = wh->ListaHPracownikow.front()->ListaUzupelnienHPol.front().get();
    THPole_B* zajetosc = wh->ListaZajetosciGrupyHStanowisk.front().get();
    ASSERT_EQ(pole->tZakonczenia(), 10);
    ASSERT_EQ(przerwa->tZakonczenia(), 200);
    const std::weak_ptr<TPrzerwa> rekord = przerwa->wPrzerwy;

    wh.reset();
    EXPECT_EQ(LiveAs<THPole>(pole), nullptr);
    EXPECT_EQ(LiveAs<THPole>(przerwa), nullptr);
    EXPECT_EQ(LiveAs<TUzupelnienieHPola>(wuz), nullptr);
    EXPECT_EQ(LiveAs<THPole_B>(zajetosc), nullptr);
    ASSERT_FALSE(rekord.expired()) << "the model still holds its break record";
    // The record's back pointer names the model's own field, not the schedule's copy, so deleting
    // the copy must leave it untouched.
    EXPECT_EQ(rekord.lock()->wHPola, ws_->ListaHPolP.front());
    EXPECT_EQ(LiveAs<TStanowisko>(ws_), ws_);
}

TEST_F(Harmonogram, ThousandsOfSchedulesLeaveNoBreakRecordHeld)
{
    const std::weak_ptr<TPrzerwa> rekord = ws_->ListaPrzerw.front();
    // The baseline counts shared holders only; the weak pointer above adds none.
    const long uzycia = rekord.use_count();
    for (int i = 0; i < 2000; ++i) {
        std::unique_ptr<THarm_RS> wh = PelnyHarmonogram();
        // Each schedule copies this break once, hence one holder more. It is destroyed at the end
        // of the pass, so the count is back at the baseline before the next one is built.
        ASSERT_EQ(rekord.use_count(), uzycia + 1);
    }
    EXPECT_EQ(rekord.use_count(), uzycia);
}

TEST_F(Harmonogram, AScheduleKeptOverARebuildStillReadsItsBreaks)
{
    std::unique_ptr<THarm_RS> wh = PelnyHarmonogram();
    THPole* przerwa = wh->ListaHStanowisk.front()->PolaPrzerw().front().get();
    THPole* przerwaPracownika = wh->ListaHPracownikow.front()->PolaPrzerw().front().get();
    THPole* poleModelu = ws_->ListaHPolP.front();

    // Only the workstation loses its periods, so the rebuild leaves it without breaks while the
    // schedule's copy still holds the old record.
    ws_->ListaOkresowN.clear();
    System().TworzenieListyPrzerw();
    EXPECT_TRUE(ws_->ListaPrzerw.empty());
    EXPECT_EQ(LiveAs<THPole>(poleModelu), nullptr);
    ASSERT_TRUE(przerwa->JestPrzerwa());
    EXPECT_EQ(przerwa->wPrzerwy->t, 100);
    EXPECT_EQ(przerwa->wPrzerwy->wHPola, nullptr) << "the model's field is gone, and the record knows it";
    EXPECT_EQ(przerwa->tZakonczenia(), 200);
    EXPECT_EQ(przerwaPracownika->wPrzerwy->t, 100);
    EXPECT_EQ(przerwaPracownika->wPrzerwy->wStanowiska, wp_);

    const std::weak_ptr<TPrzerwa> rekord = przerwa->wPrzerwy;
    wh.reset();
    EXPECT_TRUE(rekord.expired()) << "the last schedule frees the record";
}

TEST_F(Harmonogram, DescriptorTablesListTheFieldsInDeclarationOrder)
{
    const QStringList bazowe = {"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji"};
    EXPECT_EQ(zorv::test::NazwyPol<THPole>().mid(0, 6), bazowe);
    // The six base fields come first, so the class's own start at index 6. For THPole only the
    // first three of these and the last are pinned; the ones between are not compared.
    EXPECT_EQ(zorv::test::NazwyPol<THPole>().mid(6, 3),
              (QStringList{"tjRed", "tpzRed", "skorygowanyTRozp"}));
    EXPECT_EQ(zorv::test::NazwyPol<THPole>().last(), "ustalonyTRozp");
    EXPECT_EQ(zorv::test::NazwyPol<THStanowisko>().mid(6),
              (QStringList{"Obciazony", "Wstrzymane", "WstrzymaneDo", "cecha1", "cecha2", "cecha3"}));
    EXPECT_EQ(zorv::test::NazwyPol<THGrupaKompetencji>().mid(6),
              (QStringList{"Obciazony", "koniecOp", "indeksKolejnosciGrupy"}));
    EXPECT_EQ(zorv::test::NazwyPol<THPole_B>().mid(6),
              (QStringList{"tRozp", "tZak", "PojemnoscCalkowita", "LiczbaZajPrzezOp", "LiczbaZajPrzezKal",
                           "IloscWsaduLacznie", "ResumPossible", "OdKalendarza"}));
    // This table and the next list no base fields, so they are compared whole, from index 0.
    EXPECT_EQ(zorv::test::NazwyPol<THZlecenie>(),
              (QStringList{"Priorytet", "NrPartiiTr", "LiczbaSztuk", "MetodaHarm", "HwPrzod", "PokazNaGancie",
                           "Blokada"}));
    EXPECT_EQ(zorv::test::NazwyPol<TPrzerwa>(),
              (QStringList{"Id", "Opis", "t", "Okres", "LiczbaOkresow", "KolorNaGancie"}));

    // The schedule's own comment is a second field of that name.
    const auto& polaHarmonogramu = THarm_RS::Pola();
    THarm_RS wh;
    wh.Komentarz = QStringLiteral("schedule");
    QStringList komentarze;
    // Two descriptors share this name. Tagging each value with its declaring class shows that the
    // assignment reached the schedule's own field and left the base one empty.
    for (const auto& d : polaHarmonogramu)
        if (d.Name == "Komentarz")
            komentarze << std::get<QString>(d.Get(wh)) + "@" + d.DeclaringClass;
    EXPECT_EQ(komentarze, (QStringList{"@TBazowa", "schedule@THarm_RS"}));
}

} // namespace
