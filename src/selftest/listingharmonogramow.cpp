/*
 * Builds a text picture of the current schedule list by walking each schedule down through its
 * orders and processes to the fields. The order of the lines follows the order of the lists, so
 * two runs compare equal only if that order agrees as well.
 */
#include "selftest/listingharmonogramow.h"

#include <exception>

#include "platform/formatfloat.h"
#include "platform/opiswyjatku.h"
#include "schedule/opisyhpol.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"

namespace {

const QString kKoniecLinii = QStringLiteral("\r\n");

void DopiszPola(QString& tekst, const THarm_RS& wh)
{
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                tekst += QStringLiteral("  ");
                // Caught for each field, so one that cannot be described still takes its own line,
                // with the exception's class, and the listing goes on. The indent is already
                // written by then.
                try {
                    tekst += OpisShort(*pole, nullptr);
                } catch (const std::exception& e) {
                    tekst += QStringLiteral("(OpisShort: ") + KlasaWyjatku(e) + QLatin1Char(')');
                }
                tekst += kKoniecLinii;
            }
}

} // namespace

QString ScheduleListing(const THistoriaRS* historia)
{
    // A missing history gives a single marker without a line end, distinct from an empty list,
    // which gives "harmonogramow=0".
    if (!historia)
        return QStringLiteral("(brak HistoriaRS)");
    const TListaHarmonogramow& lista = historia->BiezacaListaHarmonogramow();
    QString tekst = QStringLiteral("harmonogramow=%1").arg(lista.size()) + kKoniecLinii;
    for (const auto& wh : lista) {
        // Joined piece by piece: an algorithm's name may hold "%" itself.
        tekst += QStringLiteral("H%1.%2;").arg(wh->NrHist).arg(wh->Nr) + wh->NazwaAlgorytmu
                 + QStringLiteral(";poprawny=") + (wh->Poprawny ? QStringLiteral("True") : QStringLiteral("False"))
                 + QStringLiteral(";Cmax=%1;Fmax=%2;ocena=").arg(wh->wskaznikiOceny.Cmax).arg(wh->wskaznikiOceny.Fmax)
                 + FloatToStr(wh->OcenaZagregowana) + kKoniecLinii;
        DopiszPola(tekst, *wh);
    }
    return tekst;
}
