#include "schedule/ttablicazdarzen.h"

#include <algorithm>
#include <limits>

#include "app/obslugaT.h"
#include "model/tprogramprodukcji.h"
#include "platform/formatdatetime.h"

std::function<void(const QString&)>& HakPokazCzasuTablicyZdarzen()
{
    static std::function<void(const QString&)> hak;
    return hak;
}

TTablicaZdarzen::TTablicaZdarzen()
{
    SetCzas(0);
    if (TProgramProdukcji* pp = ProgramProdukcji())
        pp->Harmonogramy.CzasTablicyZdarzen = [this] { return czas_; };
}

TTablicaZdarzen::~TTablicaZdarzen()
{
    Czyszczenie();
    if (TProgramProdukcji* pp = ProgramProdukcji())
        pp->Harmonogramy.CzasTablicyZdarzen = nullptr;
}

void TTablicaZdarzen::Czyszczenie()
{
    // Nothing is held yet beyond the time and the count, which stay.
}

void TTablicaZdarzen::SetCzas(int32_t v)
{
    czas_ = v;
    czas_dt = O_S ? O_S->IncJednostkeCzasu(O_S->CzasZero(), v) : TDateTime();
    PokazCzas();
}

void TTablicaZdarzen::SetCzasDT(TDateTime d)
{
    czas_dt = d;
    // A date far from time zero would not fit: it stops at the largest time.
    const double jednostek = O_S ? O_S->JednostekCzasuBetween(O_S->CzasZero(), d) : 0.0;
    czas_ = static_cast<int32_t>(std::min(jednostek, static_cast<double>(std::numeric_limits<int32_t>::max())));
    PokazCzas();
}

void TTablicaZdarzen::PokazCzas() const
{
    if (const auto& pokaz = HakPokazCzasuTablicyZdarzen())
        pokaz(QStringLiteral("(") + QString::number(czas_) + QStringLiteral(") ") + DateTimeToStr(czas_dt));
}
