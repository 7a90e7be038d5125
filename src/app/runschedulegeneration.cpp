#include "app/runschedulegeneration.h"

#include "app/dezaktualizacjadanych.h"
#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "app/stanform_k1.h"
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
    const TStanForm_k1* k1 = Okno<TStanForm_k1>();
    if (k1 && k1->CheckBox1.Checked()) {
        RPX_DezaktualizacjaDanychZeSG();
        if (TProgramProdukcji* program = ProgramProdukcji())
            program->AktualizacjaStrukturProcesowWZleceniach(true);
    }
    GenerujHarmonogramy();
}
