#include "app/runschedulegeneration.h"

#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "app/stanform_k1.h"
#include "files/zmianymodelu.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"

void RunScheduleGeneration()
{
    if (!O_S || IsBusy())
        return;
    if (!O_S->Uwagi.isEmpty()) {
        ShowMessage(O_S->Uwagi);
        return;
    }
    // What the run derives (rebuilt structures, schedules) is no work of the
    // planner's: a model that had nothing to save still has nothing after it.
    const bool bezZmian = !ModelMaNiezapisaneZmiany();
    const TStanForm_k1* k1 = Okno<TStanForm_k1>();
    if (k1 && k1->CheckBox1.Checked()) {
        // The orders' structures are brought up to date in the model itself:
        // no grid holds edits to apply, so no navigation node is marked
        // changed; the ratings are computed again all the same.
        if (TBaza_Kryteriow* baza = BazaKryteriow())
            baza->OcenyWyznaczone = false;
        if (TProgramProdukcji* program = ProgramProdukcji())
            program->AktualizacjaStrukturProcesowWZleceniach(true);
    }
    GenerujHarmonogramy();
    if (bezZmian)
        ZapamietajModelJakoZapisany();
}
