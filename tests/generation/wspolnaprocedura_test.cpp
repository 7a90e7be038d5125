/*
 * Checks the common steps run on a schedule after an algorithm has built it: sorting each
 * workstation's fields, joining slots, rating, fingerprinting, listing and setting the validity. A
 * small algorithm class with a freely chosen class name drives them, because the name decides
 * whether the schedule is listed. The rating needs bounds and an expert, which SetUp provides.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "generation/talgorytm.h"
#include "generation/tbaza_kryteriow.h"
#include "model/ttermin.h"
#include "schedule/thistoriars.h"
#include "support/ocenafixture.h"

namespace {

using zorv::test::DodajUzupelnienie;

class AlgorytmKlasy : public TAlgorytm {
public:
    explicit AlgorytmKlasy(const QString& klasa)
        : TAlgorytm(QStringLiteral("X"), QStringLiteral("Nazwa ") + klasa, QString())
        , klasa_(klasa)
    {
    }
    // The name under test is returned unchanged, so one class can stand for any algorithm.
    QString NazwaKlasy() const override { return klasa_; }

private:
    QString klasa_;
};

// Keeps the slots in list order, so a comparison also shows whether they were sorted.
QList<std::pair<int32_t, int32_t>> Terminy(const TUzupelnienieHPola& u)
{
    QList<std::pair<int32_t, int32_t>> terminy;
    for (const auto& t : u.ListaZajmowanychTerminow)
        terminy.append({t->Trozp, t->Tzak});
    return terminy;
}

class WspolnaProcedura : public zorv::test::OcenaTest {
protected:
    void SetUp() override
    {
        OcenaTest::SetUp();
        // The bounds that make an expert of the makespan alone rate a
        // makespan of 200 with 0.5.
        Program().WskMinMozliwe.Cmax = 100;
        Program().WskMinMozliwe.CSr = 100;
        Program().WskMinMozliwe.Fmax = 100;
        Program().WskMinMozliwe.FSr = 100;
        BazaKryteriow()->DodajEksperta();
    }

    void TearDown() override
    {
        // The temporary list holds plain pointers to wh_, so it is emptied before the fixture
        // destroys that schedule.
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        OcenaTest::TearDown();
    }

    THarm_RS wh_;
};

TEST_F(WspolnaProcedura, OrdersResourcesRatesFingerprintsListsAndSetsTheValidity)
{
    // The orders are added with starts 120, 0 and 250, so the first two have to change places.
    Zlecenie(wh_, {.koniec = 200, .start = 120});
    Zlecenie(wh_, {.koniec = 90});
    Zlecenie(wh_, {.koniec = 300, .status = QLatin1Char('b'), .start = 250});
    const AlgorytmKlasy a(QStringLiteral("A_1"));
    a.WspolnaProcedura(wh_);

    EXPECT_EQ(wh_.NazwaAlgorytmu, "Nazwa A_1");
    QList<int32_t> starty;
    for (const THPole* pole : wh_.ListaHStanowisk.front()->ListaHPol)
        starty.append(pole->tRozp());
    EXPECT_EQ(starty, (QList<int32_t>{0, 120, 250}));
    // The order of status 'b' ends at 300 but is left out, so the makespan is 200 and the rating
    // 100 / 200.
    EXPECT_FLOAT_EQ(wh_.OcenaPorownawcza, 0.5f);
    // An MD5 digest of 16 bytes written as hexadecimal digits.
    EXPECT_EQ(wh_.MD5str.size(), 32);
    EXPECT_EQ(HistoriaRS()->ListaHarmonogramowTymczasowa2, std::vector<THarm_RS*>{&wh_});
    EXPECT_EQ(wh_.ObowiazujeDo, 200) << "the makespan leaves out the order of status 'b'";
}

TEST_F(WspolnaProcedura, JoinsTouchingSlotsOfWorkstationsAndWorkersOnly)
{
    THPole& pole = *Zlecenie(wh_, {.koniec = 10}).ListaHProcesow.front()->ListaHPol.front();
    const TSystemProdukcyjny& sp = System();
    zorv::test::DodajGrupe(System(), 1);
    wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(sp.ListaPracownikow.front().get()));
    wh_.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(sp.ListaGrupKompetencji.front().get()));
    // The later slot is given first, so the two can be joined to 0-10 only if their order in the
    // list does not matter.
    const TUzupelnienieHPola* naStanowisku = DodajUzupelnienie(*wh_.ListaHStanowisk.front(), pole, {{5, 10}, {0, 5}});
    const TUzupelnienieHPola* uPracownika = DodajUzupelnienie(*wh_.ListaHPracownikow.front(), pole, {{0, 4}, {4, 10}});
    const TUzupelnienieHPola* wGrupie = DodajUzupelnienie(*wh_.ListaHGrupKompetencji.front(), pole, {{0, 4}, {4, 10}});

    AlgorytmKlasy(QStringLiteral("A_3")).WspolnaProcedura(wh_);

    using Lista = QList<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Terminy(*naStanowisku), (Lista{{0, 10}}));
    EXPECT_EQ(Terminy(*uPracownika), (Lista{{0, 10}}));
    EXPECT_EQ(Terminy(*wGrupie), (Lista{{0, 4}, {4, 10}})) << "competence groups stay as they are";
}

TEST_F(WspolnaProcedura, TheRandomSearchesRateButDoNotListTheirSchedules)
{
    const struct {
        // The last three names resemble A_OP or contain parts of it but are listed all the same,
        // so a test by prefix or suffix would be wrong.
        const char* klasa;
        bool wymieniony;
    } przypadki[] = {{"A_12", false}, {"A_OP", false}, {"A_OP_MR", true}, {"A_YV", true}, {"A_1_OP", true}};
    Zlecenie(wh_, {.koniec = 200});
    for (const auto& p : przypadki) {
        // The list, the rating and the fingerprint are cleared each round; otherwise results of
        // the previous name could satisfy the checks.
        HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
        wh_.OcenaPorownawcza = 0;
        wh_.MD5str.clear();
        AlgorytmKlasy(QString::fromLatin1(p.klasa)).WspolnaProcedura(wh_);
        EXPECT_FLOAT_EQ(wh_.OcenaPorownawcza, 0.5f) << p.klasa;
        EXPECT_FALSE(wh_.MD5str.isEmpty()) << p.klasa;
        EXPECT_EQ(HistoriaRS()->ListaHarmonogramowTymczasowa2.size(), p.wymieniony ? 1u : 0u) << p.klasa;
    }
}

} // namespace
