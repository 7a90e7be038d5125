/*
 * Writes the experts and their criteria's weights to the report window as semicolon-separated
 * lines.
 */
#include "views/raportyekspertow.h"

#include <QStringList>

#include "app/stringgridroutines.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/formatfloat.h"

void EksperciDoMemo(const TBaza_Kryteriow& baza)
{
    if (baza.ListaEkspertow.empty())
        return;
    QString naglowek = QStringLiteral("Ekspert; waga;");
    // The names come from the first expert alone, so the columns fit only while the other experts
    // hold the same criteria in the same order.
    for (const auto& k : baza.ListaEkspertow.front()->ListaWszystkichKryteriow)
        naglowek += k->Nazwa + QLatin1Char(';');
    QStringList linie{naglowek};
    for (const auto& ekspert : baza.ListaEkspertow) {
        QString linia = ekspert->Nazwa + QLatin1Char(';') + FormatFloat(QStringLiteral("0.00"), ekspert->Waga) +
                        QLatin1Char(';');
        for (const auto& k : ekspert->ListaWszystkichKryteriow)
            linia += FloatToStr(k->Waga) + QLatin1Char(';');
        linie << linia;
    }
    AppendToReportWindow(linie);
}

void KryteriaDoMemo(const TBaza_Kryteriow& baza)
{
    EksperciDoMemo(baza);
}
