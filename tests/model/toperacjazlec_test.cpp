#include <gtest/gtest.h>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"

TEST(OperacjaZlec, AnInstanceMadeAfterAReadIsNumberedAboveEveryReadOne)
{
    TOperacjaTech ot;
    const int32_t start = TOperacjaZlec::LiczbaInstancjiOperacjiZ;
    // A read brings numbers from an earlier run, far above this run's count.
    TOperacjaZlec::PodniesLiczbeInstancji(start + 1000);
    TOperacjaZlec::PodniesLiczbeInstancji(start + 40); // a lower one changes nothing
    EXPECT_EQ(TOperacjaZlec::LiczbaInstancjiOperacjiZ, start + 1000);
    const TOperacjaZlec nowa(&ot);
    EXPECT_EQ(nowa.NrInstancji, start + 1001);
}
