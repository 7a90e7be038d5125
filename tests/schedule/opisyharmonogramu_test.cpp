#include <gtest/gtest.h>

#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/opisyharmonogramu.h"
#include "support/harmonogramfixture.h"

using namespace zorv::test;

namespace {

// Two production orders, A ("Alfa") and B ("Beta"), of one process with
// two operations each, and a schedule whose batches the tests choose.
class OpisyHarmonogramu : public HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        A_ = Zlecenie("A", "Alfa");
        B_ = Zlecenie("B", "Beta");
    }

    TZlecenieProd* Zlecenie(const char* id, const char* nazwa)
    {
        TZlecenieProd* z = ZlecenieP({1, 2}, ws_);
        z->Id = QString::fromUtf8(id);
        z->Nazwa = QString::fromUtf8(nazwa);
        return z;
    }

    void Partie(std::initializer_list<TZlecenieProd*> zlecenia)
    {
        for (TZlecenieProd* z : zlecenia)
            DodajHZlecenie(wh_, z, 1);
    }

    TStanowisko* ws_ = nullptr;
    TZlecenieProd* A_ = nullptr;
    TZlecenieProd* B_ = nullptr;
    THarm_RS wh_;
};

TEST_F(OpisyHarmonogramu, TheOrderListNamesEachRunOfBatchesOnce)
{
    struct Przypadek {
        std::initializer_list<TZlecenieProd*> zlecenia;
        const char* oczekiwany;
    };
    const Przypadek przypadki[] = {
        {{}, "Alg[]"},
        {{A_}, "Alg[A]"},
        {{A_, B_, B_}, "Alg[A,B,]"},
        {{A_, B_, A_}, "Alg[A,B,A]"},
        {{A_, A_, B_}, "Alg[A,B]"},
    };
    for (const Przypadek& p : przypadki) {
        wh_.ListaHZlecen.clear();
        wh_.NazwaAlgorytmu = QStringLiteral("Alg");
        Partie(p.zlecenia);
        EXPECT_EQ(OpisListyHProcesow(wh_), QString::fromUtf8(p.oczekiwany));
    }
}

TEST_F(OpisyHarmonogramu, TheNumberedOrderListGivesIdsOrNames)
{
    Partie({A_, B_});
    wh_.NrHist = 1;
    wh_.Nr = 2;
    EXPECT_EQ(OpisListyHZlecen(wh_, 1), QStringLiteral("1.2: A;B;"));
    EXPECT_EQ(OpisListyHZlecen(wh_, 2), QStringLiteral("1.2: Alfa;Beta;"));
    wh_.ListaHZlecen.clear();
    EXPECT_EQ(OpisListyHZlecen(wh_, 2), QStringLiteral("1.2: "));
}

// "H", "kk", "12.3;", "Algorytm_12345[A]", "," and "ABCDEFGH" make 34
// characters; one more character of the comment makes 35.
TEST_F(OpisyHarmonogramu, TheShortCaptionIsCutOnlyPastItsLengthAndFour)
{
    Partie({A_});
    wh_.NrHist = 12;
    wh_.Nr = 3;
    wh_.NazwaAlgorytmu = QStringLiteral("Algorytm_12345");
    wh_.KomentarzKrotki = QStringLiteral("kk");
    wh_.MD5str = QStringLiteral("ABCDEFGH");
    const QString caly = QStringLiteral("Hkk12.3;Algorytm_12345[A],ABCDEFGH");
    ASSERT_EQ(caly.size(), 34);
    EXPECT_EQ(OpisShort(wh_, 30), caly);

    wh_.KomentarzKrotki = QStringLiteral("kkk");
    const QString obciety = OpisShort(wh_, 30);
    EXPECT_EQ(obciety, QStringLiteral("Hkkk12.3;Algorytm_12345[A],ABC...]"));
    EXPECT_EQ(obciety.size(), 34);
    EXPECT_EQ(OpisShort(wh_, 90), QStringLiteral("Hkkk12.3;Algorytm_12345[A],ABCDEFGH"));
}

TEST_F(OpisyHarmonogramu, TheFullCaptionHasNoFingerprint)
{
    Partie({A_, B_});
    wh_.NrHist = 4;
    wh_.Nr = 5;
    wh_.NazwaAlgorytmu = QStringLiteral("SPT");
    wh_.MD5str = QStringLiteral("ABC");
    EXPECT_EQ(OpisFull(wh_), QStringLiteral("H4.5;SPT[A,B]"));
}

TEST_F(OpisyHarmonogramu, ProcessAndFieldListsEndEveryEntryWithASeparator)
{
    Partie({A_});
    const THZlecenie& hz = *wh_.ListaHZlecen.front();
    const THProces& hp = *hz.ListaHProcesow.front();
    EXPECT_EQ(ListaHProcesowToString(hz), A_->wProcesuZ->wProcesuT->Id + QStringLiteral(","));
    EXPECT_EQ(OpisListyHPol(hp), QStringLiteral("Opracje HProcesu: ") + hp.ListaHPol[0]->wWariantu->wOpTech->Id
                                     + QStringLiteral(";") + hp.ListaHPol[1]->wWariantu->wOpTech->Id
                                     + QStringLiteral(";"));
    EXPECT_EQ(OpisListyWybranych(wh_, hp.ListaHPol[0].get()), QString());
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
    EXPECT_EQ(Opis(*wh_.ListaHStanowisk.front()), QString());
}

} // namespace
