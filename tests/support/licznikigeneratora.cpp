/*
 * Copies the counts to the central object; a count the caller leaves out is written as 0 and
 * replaces the earlier setting.
 */
#include "support/licznikigeneratora.h"

#include "app/obslugaT.h"

namespace zorv::test {

void UstawLicznikiGeneratora(const LicznikiGeneratora& l)
{
    O_S->NumberOfResources = l.zasoby;
    O_S->NumberOfOrders = l.zlecenia;
    O_S->NumberOfProcesses = l.procesy;
    O_S->NumberOfOperationsMin = l.operacjeMin;
    O_S->NumberOfOperationsMax = l.operacjeMax;
    O_S->NumberOfGrupPracownikow = l.grupyPracownikow;
    O_S->NumberOfPracownikow = l.pracownicy;
}

}  // namespace zorv::test
