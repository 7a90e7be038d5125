#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/obslugaT.h"
#include "generation/przesuwaniewstecz.h"
#include "generation/wstawianieprocesow.h"
#include "model/toperacjatech.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/trelacjaoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/tharm_rs.h"
#include "support/ukladaniefixture.h"

namespace {

using zorv::test::BezNakladania;
using zorv::test::WKolejnosciProcesow;
using zorv::test::WszystkoUstawione;
using zorv::test::ZnakiPol;

// An order Y of one operation on ws1 (t 10) is placed first, so that the
// part of the order Z (ws0 t 2, ws1 t 3, then the assembly ws2 t 4) placed
// forward waits for ws1: its first operation runs 0-2, its second 10-13,
// the assembly 13-17. There is room to push the first operation towards
// the second.
class PrzesuwanieWstecz : public zorv::test::UkladanieTest {
protected:
    void SetUp() override
    {
        UkladanieTest::SetUp();
        y_ = Zlecenie({{{{ws_[1], 10}}}});
        z_ = CzescIMontaz(QStringLiteral("Forward"), 100);
    }

    // Without Y the part runs 0-2, 2-5 and the assembly 5-9.
    void UlozWprzod(bool zY = true)
    {
        THarm_RS& wh = Harmonogram();
        if (zY)
            WstawHZlecenieForward(wh, HZlecenie(y_), true);
        HZlecenie(z_.z).MetodaHarm = u'f';
        WstawHZlecenieForward(wh, HZlecenie(z_.z), true);
        ASSERT_EQ(C(z_, 0).tRozp(), 0);
        ASSERT_EQ(C(z_, 1).tRozp(), zY ? 10 : 2);
        ASSERT_EQ(M(z_).tRozp(), zY ? 13 : 5);
    }

    bool Przesun()
    {
        THZlecenie& hz = HZlecenie(z_.z);
        UstawKoniecDrugiegoPrzebiegu(hz);
        return PrzesunHPolaNaBackward_WgCzasowZak(Harmonogram(), hz);
    }

    TOperacjaTech* OpCzesci(int32_t i) const { return z_.czesc->ListaOperacjiTechnol.at(static_cast<size_t>(i)).get(); }

    // A relation of Typ typ from the part's first operation to its second,
    // with the next one starting after the whole batch.
    void Relacja(int32_t typ)
    {
        TRelacja r;
        r.Typ = typ;
        r.Procent = 100;
        TRelacjaOperacji* ro = Program().DodajRelacjeOperacji(r, OpCzesci(0), OpCzesci(1));
        OpCzesci(0)->ListaRelacji_Nastepniki.push_back(ro);
        OpCzesci(1)->ListaRelacji_Poprzedniki.push_back(ro);
    }

    // Build-record lines of the pass with the text.
    int32_t LinieZapisu(const QString& tekst)
    {
        int32_t n = 0;
        for (const QString& linia : Harmonogram().ZapisUkladaniaHarmonogramu)
            n += linia.contains(tekst) ? 1 : 0;
        return n;
    }

    TZlecenieProd* y_ = nullptr;
    TCzescIMontaz z_;
};

struct TPrzypadekWyboru {
    const char* nazwa;
    std::function<void()> ustaw;
    int32_t start0;
    const char* znaki;
};

// Which fields a forward order pushes, and where they go: the first part
// operation moves later, up to its successor, and keeps its new place.
TEST_F(PrzesuwanieWstecz, AForwardOrderPushesOnlyTiedFieldsAndKeepsAFieldMovedLater)
{
    const std::vector<TPrzypadekWyboru> przypadki = {
        {"no tie", [] {}, 0, "f|ff"},
        {"Relacja_z_Nastepna 1", [this] { OpCzesci(0)->Relacja_z_Nastepna = 1; }, 8, "f|gf"},
        {"relation of Typ 1", [this] { Relacja(1); }, 8, "f|gf"},
        {"relation of Typ 2", [this] { Relacja(2); }, 0, "f|ff"},
        {"tied but finished",
         [this] {
             OpCzesci(0)->Relacja_z_Nastepna = 1;
             C(z_, 0).Zakonczone = true;
         },
         0, "f|ff"},
    };
    for (const TPrzypadekWyboru& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TearDown();
        SetUp();
        p.ustaw();
        UlozWprzod();

        EXPECT_TRUE(Przesun());

        EXPECT_EQ(C(z_, 0).tRozp(), p.start0);
        EXPECT_EQ(ZnakiPol(HZlecenie(z_.z)), QString::fromLatin1(p.znaki));
        EXPECT_TRUE(WszystkoUstawione(Harmonogram()));
        EXPECT_TRUE(BezNakladania(Harmonogram()));
        EXPECT_TRUE(WKolejnosciProcesow(Harmonogram()));
    }
}

TEST_F(PrzesuwanieWstecz, ABackwardOrderPushesEveryFieldWithAFollower)
{
    z_.z->StrategiaHarm = QStringLiteral("Backward");
    UlozWprzod();

    EXPECT_TRUE(Przesun());

    EXPECT_EQ(C(z_, 0).tRozp(), 8);
    EXPECT_EQ(C(z_, 1).tRozp(), 10);
    EXPECT_EQ(ZnakiPol(HZlecenie(z_.z)), QStringLiteral("f|dd"));
    EXPECT_EQ(C(z_, 0).wWariantuWymuszonego, C(z_, 0).wWariantu) << "bound to its variant";
    EXPECT_FALSE(HZlecenie(z_.z).wHProcesuGlownego->HwPrzod);
}

// The part's order process must end by 4: placed backward, its second
// operation would start at 1 instead of 2, so it goes back to 2 from there;
// the first one, placed backward before it, stays where it was.
TEST_F(PrzesuwanieWstecz, AFieldThatWouldMoveEarlierGoesBackForwardFromItsFormerStart)
{
    OpCzesci(0)->Relacja_z_Nastepna = 1;
    OpCzesci(1)->Relacja_z_Nastepna = 1;
    UlozWprzod(false);
    HProces(z_.z, z_.czesc).wProcesuZ->SetDueDate(4);

    EXPECT_TRUE(Przesun());

    EXPECT_EQ(C(z_, 1).tRozp(), 2);
    EXPECT_EQ(C(z_, 0).tRozp(), 0);
    EXPECT_EQ(ZnakiPol(HZlecenie(z_.z)), QStringLiteral("f|gh"));
    EXPECT_EQ(LinieZapisu(QStringLiteral(">> OK FWD_2")), 1);
    EXPECT_TRUE(WKolejnosciProcesow(Harmonogram()));
}

// The part's order process must end by 1, which no backward placement of
// its second operation can meet: that field goes back forward from its
// former start. That placed it, so the first operation is tried backward
// in its turn, fails the same way and goes back too.
TEST_F(PrzesuwanieWstecz, AFieldThatCannotBePlacedBackwardGoesBackForward)
{
    OpCzesci(0)->Relacja_z_Nastepna = 1;
    OpCzesci(1)->Relacja_z_Nastepna = 1;
    UlozWprzod();
    HProces(z_.z, z_.czesc).wProcesuZ->SetDueDate(1);
    const int32_t zapisyPrzed = Harmonogram().ZapisUkladaniaHarmonogramu.size();

    EXPECT_TRUE(Przesun()) << "the last forward re-placement succeeded";

    EXPECT_EQ(C(z_, 0).tRozp(), 0);
    EXPECT_EQ(C(z_, 1).tRozp(), 10);
    EXPECT_EQ(ZnakiPol(HZlecenie(z_.z)), QStringLiteral("f|hh"));
    const QStringList przebieg = Harmonogram().ZapisUkladaniaHarmonogramu.mid(zapisyPrzed);
    EXPECT_EQ(przebieg.filter(QStringLiteral("NOK BWD")).size(), 2) << przebieg.join(u'\n').toStdString();
    EXPECT_EQ(przebieg.filter(QStringLiteral(">> OK FWD_2")).size(), 2);
    EXPECT_TRUE(BezNakladania(Harmonogram()));
}

} // namespace
