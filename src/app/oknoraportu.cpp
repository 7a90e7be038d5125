#include "app/oknoraportu.h"

std::function<void(const QString&)>& HakOknaRaportu()
{
    static std::function<void(const QString&)> hak;
    return hak;
}

void AppendToReportWindow(const QString& tekst)
{
    if (HakOknaRaportu())
        HakOknaRaportu()(tekst);
}
