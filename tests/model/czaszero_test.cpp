#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/czaszero.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "support/modelbuilder.h"

namespace {

using CzasZero = zorv::test::ModelTest;
using zorv::test::DodajProces;

// With the singletons of the central object, one move of time zero
// re-anchors calendar periods, own breaks and the programme's dates: every
// date-time stays, every count grows by the distance moved.
TEST_F(CzasZero, MovingTimeZeroReanchorsEveryDatedTimeOfTheModel)
{
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    O_S->SetCzasZero(EncodeDate(2024, 1, 2));
    TKalendarz* kal = BazaKalendarzy()->DodajKalendarz(nullptr);
    TOkres* okres = kal->DodajNowyOkres(QString(), false, 60, 120, kal->ListaOkresowNiecykl);
    TStanowisko* ws = System().DodajStanowisko(nullptr, kal);
    TOkres* przerwa = ws->DodajOkres(nullptr, ws->ListaOkresowN);
    przerwa->SetPoczatekInt(300);
    TZlecenieProd* z = Program().DodajZlecenieP(DodajProces(Program(), {5}, ws), nullptr, true);
    z->SetReleaseDate(600);
    const TDateTime okresDT = okres->PoczatekDT();
    const TDateTime przerwaDT = przerwa->PoczatekDT();
    const TDateTime zlecenieDT = z->ReleaseDateDT();

    PrzesunCzasZero(EncodeDate(2024, 1, 1));

    EXPECT_EQ(okres->PoczatekInt(), 60 + 1440);
    EXPECT_EQ(przerwa->PoczatekInt(), 300 + 1440);
    EXPECT_EQ(z->ReleaseDate(), 600 + 1440);
    EXPECT_EQ(okres->PoczatekDT(), okresDT);
    EXPECT_EQ(przerwa->PoczatekDT(), przerwaDT);
    EXPECT_EQ(z->ReleaseDateDT(), zlecenieDT);
}

} // namespace
