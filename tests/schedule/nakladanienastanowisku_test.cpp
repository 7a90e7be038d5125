/*
 * Runs SprawdzRozstawienieHPol on one workstation and pins down which overlapping slots it reports
 * and which it passes over. Pole() puts the field of a new one-operation order on the shared
 * workstation, so the fields of a test pile up in the order of the calls. The check answers
 * through its return value, the message it fills in and the problem list of wh_.
 */
#include <gtest/gtest.h>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "schedule/nakladanienastanowisku.h"
#include "schedule/problemyharmonogramu.h"
#include "support/walidacjafixture.h"

namespace {

using zorv::test::Termin;

class NakladanieNaStanowisku : public zorv::test::WalidacjaTest {
protected:
    // The field of a new order with one operation coded kod, with one slot
    // [b, e) of kind typ on the workstation.
    THPole* Pole(const char* kod, int32_t b, int32_t e, uint16_t typ = 1)
    {
        THPole* pole = Zlecenie({1})->ListaHProcesow.front()->ListaHPol.front().get();
        pole->wOperacjiZ->wOperacjiTech->Kod = QString::fromLatin1(kod);
        Termin(*Uzupelnienie(*whs_, *pole), b, e, typ);
        return pole;
    }

    bool Sprawdz()
    {
        QString s;
        return SprawdzRozstawienieHPol(*whs_, s);
    }
};

TEST_F(NakladanieNaStanowisku, AnOverlapOfTwoFieldsIsReportedForTheLaterComplement)
{
    // Times are minutes after 07:00, so 90 reads 08:30 in the expected text. The kinds 2 and 1
    // differ, yet the slots collide.
    Pole("A", 0, 90, 2);
    THPole* b = Pole("B", 60, 120);

    QString s;
    EXPECT_FALSE(SprawdzRozstawienieHPol(*whs_, s));
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    const TProblemHarm& p = *wh_.ListaProblemow.front();
    EXPECT_EQ(p.Kod, "ERR4");
    EXPECT_EQ(p.wOperacjiZ, b->wOperacjiZ);
    EXPECT_EQ(p.Opis, "Operacje nakładają się na stanowisku (ERR 4)");
    EXPECT_EQ(p.Przyczyna, QStringLiteral("na stanowisku %1 (pojemność 1) operacja B (05.03.2024 08:00 - 05.03.2024 "
                                          "09:00) nakłada się na operację A (05.03.2024 07:00 - 05.03.2024 08:30).")
                               .arg(ws_->Id));
    EXPECT_EQ(s, p.Przyczyna);
}

TEST_F(NakladanieNaStanowisku, TheFirstPairInListOrderIsReportedNotTheEarliestInTime)
{
    // C meets A in 100-105 and B in 5-10, so the single problem shows which pair was taken.
    Pole("A", 100, 110);
    Pole("B", 0, 10);
    Pole("C", 5, 105);
    EXPECT_FALSE(Sprawdz());
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    EXPECT_TRUE(wh_.ListaProblemow.front()->Przyczyna.contains(QStringLiteral("na operację A"))) << "A before C";
}

TEST_F(NakladanieNaStanowisku, WhatIsNotCheckedPasses)
{
    // Earlier fields stay on the workstation and the problem list is not emptied between cases, so
    // one wrong report also fails the cases after it.
    const auto bezBledu = [&](const char* przypadek) {
        EXPECT_TRUE(Sprawdz()) << przypadek;
        EXPECT_TRUE(wh_.ListaProblemow.empty()) << przypadek;
    };
    Pole("A", 0, 10);
    Pole("B", 10, 20);
    bezBledu("touching slots");
    Pole("C", 5, 15, 0);
    bezBledu("a slot of no kind");
    Pole("D", 12, 12);
    bezBledu("an empty slot");
    THPole* e = Pole("E", 0, 30);
    e->wOperacjiZ->wOperacjiTech->WirtaLonZaplanowana = true;
    bezBledu("an operation planned by the ERP system");
    // Cleared again so that the missing variant alone excuses E, which overlaps A and B.
    e->wOperacjiZ->wOperacjiTech->WirtaLonZaplanowana = false;
    e->wWariantu = nullptr;
    bezBledu("a field without variant");

    THPole* f = Pole("F", 40, 50);
    Termin(*Uzupelnienie(*whs_, *f), 45, 55, 1);
    bezBledu("two complements of one field");

    ws_->Pojemnosc = 2;
    Pole("G", 0, 60);
    bezBledu("capacity 2");
    ws_->Pojemnosc = 1;
    // At capacity 1 G's slot 0-60 collides with A, B and F.
    EXPECT_FALSE(Sprawdz());
}

TEST_F(NakladanieNaStanowisku, AWorkstationOutsideASchedulerReportsNoProblem)
{
    Pole("A", 0, 10);
    Pole("B", 5, 15);
    whs_->wh = nullptr;
    EXPECT_FALSE(Sprawdz());
    EXPECT_TRUE(wh_.ListaProblemow.empty());
}

} // namespace
