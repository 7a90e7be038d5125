#include "generation/talgorytm.h"

#include "app/obslugaT.h"
#include "schedule/thpole.h"

TAlgorytm::TAlgorytm(const QString& KodA, const QString& NazwaA, const QString& OpisA)
    : Code(KodA)
    , Name(NazwaA)
    , Description(OpisA)
{
}

bool TAlgorytm::Harmonogramowanie(std::unique_ptr<THarm_RS>&, TListaHarmonogramow&)
{
    return false;
}

TKluczePorownania TAlgorytm::PorownanieOperacji(const THPole& whpo1, const THPole& whpo2, bool wprzod) const
{
    if (wprzod)
        return {whpo1.tRozp(), whpo2.tRozp()};
    return {whpo2.tZak, whpo1.tZak};
}

QString TAlgorytm::NazwaKlasy() const
{
    return QStringLiteral("TAlgorytm");
}

void TAlgorytm::ProceduryInicjujace(THarm_RS& wh) const
{
    if (O_S)
        O_S->CoJestTerazWykonywane += QStringLiteral("Algorytm ") + NazwaKlasy();
    wh.NazwaAlgorytmu = Name;
}
