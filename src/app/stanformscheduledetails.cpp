#include "app/stanformscheduledetails.h"

TStanFormScheduleDetails::TStanFormScheduleDetails() : TStanOkna(QString::fromLatin1(kKlasa))
{
    DodajSiatki({&SG_HZlecenia});
    SG_HZlecenia.SetOptions(SG_HZlecenia.Options() | goEditing);
}
