/*
 * Checks the comparison of a finished schedule with the input it was planned from. Zbuduj makes an
 * input and an output that belong together, Zaplanuj adds used times to the output, and Sprawdz
 * runs the check, which returns a verdict and also writes flags and remarks into the output. Tests
 * change the input or the planned times between those steps, so a table of cases has to call
 * Zbuduj again before each one.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "exchange/kontrolaustawieniaoperacji.h"
#include "exchange/ustrukturaaps.h"

namespace {

// Input: one order whose operation 1 has group 10 of two resources (run
// times 10 and 20, set-up 2 and 4, one to two at once) and group 20 of one
// resource (run 5, set-up 1); output: one correct schedule.
class KontrolaWyjsciaERP : public testing::Test {
protected:
    void SetUp() override { Zbuduj(); }

    // Starts from empty structures, because the check leaves false flags and remarks behind that
    // would spoil the next case. The pointers into the old data are set anew here, so none may be
    // kept across a call.
    void Zbuduj()
    {
        we_ = {};
        wy_ = {};
        TZlecenie& z = DodajElement(we_.ZleceniaDoPlan);
        op_ = &DodajElement(z.OperacjeDoPlanowania);
        op_->Id = 1;
        // g10_ is taken before group 20 is added and used afterwards, so it relies on earlier
        // elements staying where they are.
        g10_ = &Grupa(10, 1, 2, {{10, 2}, {20, 4}});
        Grupa(20, 1, 1, {{5, 1}});
        H_ = &DodajElement(wy_.Harmonogramy);
        H_->Poprawnosc = true;
        P_ = &DodajElement(H_->Operacje);
        P_->Id = 1;
        P_->Poprawnosc = true;
    }

    // Each pair is the run time and then the set-up of one resource, so {20, 4} runs 20 and sets
    // up in 4. The group goes to the operation in op_, which must be set first.
    TGrupa& Grupa(int32_t id, int32_t min, int32_t max, std::initializer_list<std::pair<int32_t, int32_t>> zasoby)
    {
        TGrupa& g = DodajElement(op_->GrupyZasobow);
        g.Id = id;
        g.Min = min;
        g.Max = max;
        for (const auto& [czas, tpz] : zasoby) {
            TZasob& r = DodajElement(g.Zasoby);
            r.Czas = czas;
            r.CzasTpz = tpz;
        }
        return g;
    }

    // One call is one used resource. Several calls for the same group are added up by the check.
    void Zaplanuj(int32_t grupa, int32_t tj, int32_t tpz)
    {
        TZasobWy& r = DodajElement(P_->Zasoby);
        r.IdGrupy = grupa;
        r.TjZuzyty = tj;
        r.TpzZuzyty = tpz;
    }

    bool Sprawdz() { return KontrolaUstawieniaOperacji(&we_, &wy_, true, QStringLiteral("raport.txt")); }

    TDaneWejsciowe we_;
    TDaneWyjsciowe wy_;
    TOperacja* op_ = nullptr;
    TGrupa* g10_ = nullptr;
    THarmonogram* H_ = nullptr;
    TOperacjaWy* P_ = nullptr;
};

// Compared with the whole remark, so the text must appear once and with nothing around it.
const QString kNiezgodnosc = "<br>Niezgodność zaplanowanych czasów operacji <op>1 ";

TEST_F(KontrolaWyjsciaERP, TimesWithinTheGroupsBoundsAgree)
{
    Zaplanuj(10, 15, 2);
    Zaplanuj(10, 25, 5);  // two resources of the group: 40 of at most 2 x 20, 7 of at most 2 x 4
    // The least and the greatest allowed for group 20 are the same, so only 5 and 1 fit; the
    // limits themselves are allowed.
    Zaplanuj(20, 5, 1);
    EXPECT_TRUE(Sprawdz());
    EXPECT_TRUE(H_->Poprawnosc);
    EXPECT_TRUE(P_->Poprawnosc);
    EXPECT_EQ(H_->Uwagi, "");
}

TEST_F(KontrolaWyjsciaERP, TimesOutsideTheBoundsMarkTheOperationAndTheSchedule)
{
    const struct {
        const char* przypadek;
        int32_t tj10, tpz10, tj20, tpz20;
        int32_t wiodaca;
        bool wydajnoscAuto;
        bool zgodne;
    } przypadki[] = {
        {"run time below the least", 9, 2, 5, 1, 0, false, false},
        {"run time above twice the greatest", 41, 2, 5, 1, 0, false, false},
        {"set-up above twice the greatest", 15, 9, 5, 1, 0, false, false},
        {"set-up below the least", 15, 0, 5, 1, 0, false, false},
        {"a group that is not leading may run any time", 15, 2, 99, 1, 10, false, true},
        {"but its set-up still counts", 15, 2, 99, 5, 10, false, false},
        {"the leading group's run time counts", 99, 2, 5, 1, 10, false, false},
        {"automatic efficiency: the least is not multiplied", 10, 2, 5, 1, 0, true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        Zbuduj();
        op_->Id_GrupaWiodaca = p.wiodaca;
        g10_->Min = 2;
        g10_->WydajnoscAuto = p.wydajnoscAuto;
        // With two at least, the least is 2 x 10 and 2 x 2 unless the
        // efficiency is automatic.
        Zaplanuj(10, p.tj10 + (p.wydajnoscAuto ? 0 : 10), p.tpz10 + (p.wydajnoscAuto ? 0 : 2));
        Zaplanuj(20, p.tj20, p.tpz20);
        EXPECT_EQ(Sprawdz(), p.zgodne);
        EXPECT_EQ(H_->Poprawnosc, p.zgodne);
        EXPECT_EQ(P_->Poprawnosc, p.zgodne);
        EXPECT_EQ(H_->Uwagi, p.zgodne ? QString() : kNiezgodnosc);
    }
}

TEST_F(KontrolaWyjsciaERP, AGroupWithoutResourcesNeverAgrees)
{
    // Nothing is planned for group 30 and the times of the others fit, so the empty group alone
    // causes the refusal.
    DodajElement(op_->GrupyZasobow).Id = 30;
    Zaplanuj(10, 15, 2);
    Zaplanuj(20, 5, 1);
    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(H_->Uwagi, kNiezgodnosc);
}

TEST_F(KontrolaWyjsciaERP, AGroupCountOfZeroStandsForOneResource)
{
    // With zero taken as one, the limits are 10 to 20 and 2 to 4, and the planned 20 and 4 lie on
    // the upper ones. A literal zero would allow no time at all.
    g10_->Min = 0;
    g10_->Max = 0;
    Zaplanuj(10, 20, 4);
    Zaplanuj(20, 5, 1);
    EXPECT_TRUE(Sprawdz());
}

// A missing operation spoils the schedule but not the operations that are in it. The second
// schedule has none, so its remark lists operation 1 as well.
TEST_F(KontrolaWyjsciaERP, OperationsMissingFromAScheduleAreListed)
{
    TZlecenie& z = DodajElement(we_.ZleceniaDoPlan);
    DodajElement(z.OperacjeDoPlanowania).Id = 7;
    DodajElement(z.OperacjeDoPlanowania).Id = 8;
    Zaplanuj(10, 15, 2);
    Zaplanuj(20, 5, 1);
    THarmonogram& pusty = DodajElement(wy_.Harmonogramy);
    pusty.Poprawnosc = true;

    EXPECT_FALSE(Sprawdz());
    EXPECT_EQ(H_->Uwagi, "<br>Nie zostały zaplanowane następujące operacje:<br> Operacja <op>7<br> Operacja <op>8<br>");
    EXPECT_FALSE(H_->Poprawnosc);
    EXPECT_TRUE(P_->Poprawnosc) << "the planned operation agrees";
    EXPECT_EQ(pusty.Uwagi, "<br>Nie zostały zaplanowane następujące operacje:<br> Operacja <op>1<br> Operacja "
                           "<op>7<br> Operacja <op>8<br>")
        << "every schedule is checked";
}

// Null or empty data on either side counts as agreement. The check must not create schedules, and
// without input it must leave the flag and the remark as they were.
TEST_F(KontrolaWyjsciaERP, NothingToCheckAgreesAndChangesNothing)
{
    TDaneWyjsciowe bezHarmonogramow;
    EXPECT_TRUE(KontrolaUstawieniaOperacji(&we_, &bezHarmonogramow, false, QString()));
    EXPECT_EQ(bezHarmonogramow.Harmonogramy, nullptr);
    EXPECT_TRUE(KontrolaUstawieniaOperacji(&we_, nullptr, false, QString()));
    EXPECT_TRUE(KontrolaUstawieniaOperacji(nullptr, &wy_, false, QString())) << "no input: nothing is missing";
    EXPECT_TRUE(H_->Poprawnosc);
    EXPECT_EQ(H_->Uwagi, "");
}

} // namespace
