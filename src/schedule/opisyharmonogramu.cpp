#include "schedule/opisyharmonogramu.h"

#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/tharm_rs.h"

namespace {

QString IdZlecenia(const THZlecenie& whz)
{
    return whz.wZleceniaP ? whz.wZleceniaP->Id : QString();
}

// "H<short comment><NrHist>.<Nr>;<algorithm>[<orders>]".
QString Naglowek(const THarm_RS& wh)
{
    return QStringLiteral("H") + wh.KomentarzKrotki + QString::number(wh.NrHist) + QStringLiteral(".")
        + QString::number(wh.Nr) + QStringLiteral(";") + OpisListyHProcesow(wh);
}

} // namespace

QString OpisShort(const THarm_RS& wh, uint16_t Dlugosc)
{
    const QString opis = Naglowek(wh) + QStringLiteral(",") + wh.MD5str;
    if (opis.size() > Dlugosc + 4)
        return opis.left(Dlugosc) + QStringLiteral("...]");
    return opis;
}

QString OpisFull(const THarm_RS& wh)
{
    // The ending event's Id joins the caption with the disturbance events.
    return Naglowek(wh);
}

QString OpisListyHProcesow(const THarm_RS& wh)
{
    QString wynik = wh.NazwaAlgorytmu + QStringLiteral("[");
    QString poprzedni;
    const std::size_t n = wh.ListaHZlecen.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QString id = IdZlecenia(*wh.ListaHZlecen[i]);
        if (id != poprzedni) {
            wynik += id;
            if (i + 1 < n)
                wynik += QStringLiteral(",");
        }
        poprzedni = id;
    }
    return wynik + QStringLiteral("]");
}

QString OpisListyHZlecen(const THarm_RS& wh, int32_t iWybrNazwy)
{
    QString wynik = QString::number(wh.NrHist) + QStringLiteral(".") + QString::number(wh.Nr) + QStringLiteral(": ");
    for (const auto& hz : wh.ListaHZlecen) {
        if (hz->wZleceniaP)
            wynik += iWybrNazwy == 2 ? hz->wZleceniaP->Nazwa : hz->wZleceniaP->Id;
        wynik += QStringLiteral(";");
    }
    return wynik;
}

QString OpisListyWybranych(const THarm_RS&, const THPole*)
{
    return QString();
}

QString ListaHProcesowToString(const THZlecenie& whz)
{
    QString wynik;
    for (const auto& hp : whz.ListaHProcesow) {
        if (hp->wProcesuZ && hp->wProcesuZ->wProcesuT)
            wynik += hp->wProcesuZ->wProcesuT->Id;
        wynik += QStringLiteral(",");
    }
    return wynik;
}

QString OpisListyHPol(const THProces& whp)
{
    QString wynik = QStringLiteral("Opracje HProcesu: ");
    for (const auto& pole : whp.ListaHPol) {
        if (pole->wWariantu && pole->wWariantu->wOpTech)
            wynik += pole->wWariantu->wOpTech->Id;
        wynik += QStringLiteral(";");
    }
    return wynik;
}

QString Opis(const THStanowisko&)
{
    return QString();
}
