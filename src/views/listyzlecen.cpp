/*
 * Turns the orders of a production programme into text. ZleceniaDoMemo sends a count line to the
 * report window and then the table of orders. ZleceniaZProcesamiDoTStringList appends to the
 * caller's list instead and goes down from order to process to operation; each helper adds its
 * lines as it is reached, so the order of calls is the order of the listing. A null link to a
 * process or operation definition gives empty text or 0.
 */
#include "views/listyzlecen.h"

#include "app/stanformreport.h"
#include "app/stringgridroutines.h"
#include "views/kolumnyzlecen.h"
#include "model/tkompetencja.h"
#include "model/tprogramprodukcji.h"

namespace {

// The fourteen values stand in the order of the heading line in ZleceniaDoMemo, so a value added
// here needs its title at the same place there.
QString WierszZlecenia(const TZlecenieProd& z)
{
    const TProcesTech* proces = ProcesGlowny(z);
    const QStringList pola{z.Id,
                           z.Nazwa,
                           QString::number(z.Priorytet),
                           QString::number(z.LiczbaSztuk_wZleceniu),
                           QString::number(z.LiczbaSztuk_wPartii),
                           QString::number(z.ReleaseDate()),
                           DataICzas(z.ReleaseDateDT()),
                           QString::number(z.DueDate()),
                           DataICzas(z.DueDateDT()),
                           QString::number(z.Kara),
                           proces ? proces->Nazwa : QString(),
                           z.StrategiaHarm,
                           FlowKindName(z.RodzajPrzeplywu),
                           QString(z.Status)};
    QString wiersz;
    for (const QString& pole : pola)
        wiersz += pole + QLatin1Char(';');
    return wiersz;
}

// The variants with a unit time and the required competences of the
// operation, each closed by a line break.
QString ZasobyOperacji(const TOperacjaTech* ot)
{
    const QString koniec = QStringLiteral("\r\n");
    QString tekst;
    if (!ot)
        return tekst;
    // A variant whose t is 0 or less still adds its line break, so it shows as an empty line and
    // the others keep their positions.
    for (const auto& wariant : ot->ListaWariantow)
        tekst += (wariant->t > 0 ? wariant->Opis() : QString()) + koniec;
    for (const auto& k : ot->ListaKompetencji) {
        // Unlike such variants, a competence with 0 or less is left out altogether, without a
        // line.
        if (k->LiczbaLubPriorytet <= 0)
            continue;
        tekst += k->Opis() + koniec;
        if (!k->ListaZasobowZaleznych.empty())
            tekst += QStringLiteral(", LZasZależnych:") + QString::number(k->ListaZasobowZaleznych.size());
        tekst += koniec;
    }
    return tekst;
}

void OperacjaDoListy(const TOperacjaZlec& oz, QStringList& tsl)
{
    const TOperacjaTech* ot = oz.wOperacjiTech;
    // The text from ZasobyOperacji holds line breaks, so this one entry can cover several lines
    // and the number of entries in tsl is not the number of lines.
    tsl << QStringLiteral("   Op ") + QString::number(ot ? ot->NrOperacji : 0) + QStringLiteral(", rel.: ")
            + QString::number(oz.ReleaseDate) + QStringLiteral(", due: ") + QString::number(oz.DueDate)
            + QStringLiteral(", ") + ZasobyOperacji(ot);
    tsl << QStringLiteral("Lista Wariantów Operacji Z. Count = ") + QString::number(oz.ListaWariantowOZ.size());
    for (const auto& wz : oz.ListaWariantowOZ)
        tsl << wz->Opis();
}

void ProcesDoListy(const TProcesZlec& pz, QStringList& tsl)
{
    const TProcesTech* pt = pz.wProcesuT;
    // The number of operations is that of the definition pt, while the operations listed below are
    // the instances held by pz; the two can differ.
    tsl << (pt ? pt->Id : QString()) + QLatin1Char(',') + (pt ? pt->Nazwa : QString())
            + QStringLiteral("; Liczba operacji:") + QString::number(pt ? pt->ListaOperacjiTechnol.size() : 0)
            + QStringLiteral("; Release:") + QString::number(pz.ReleaseDate()) + QStringLiteral(", ")
            + DataICzas(pz.ReleaseDateDT());
    tsl << QStringLiteral("Lista Operacji (Z)");
    if (pz.ListaOperacjiZ.empty()) {
        tsl << QStringLiteral("brak Operacji Z");
        return;
    }
    for (const auto& oz : pz.ListaOperacjiZ)
        OperacjaDoListy(*oz, tsl);
}

} // namespace

void ZleceniaDoMemo(const TProgramProdukcji& pp)
{
    AppendToReportWindow(QStringLiteral("Zlecenia produkcyjne (") + QString::number(pp.ListaZlecenP.size())
                         + QStringLiteral("):"));
    // The rows are gathered first, so the report window gets one append for the whole table
    // instead of one per order.
    QStringList linie{QStringLiteral("Id;Nazwa;Priorytet;Batch Size;Lot Size;ReleaseDate;ReleaseDateDT;DueDate;"
                                     "DueDateDT;Kara;Nazwa Procesu;Strategia;Przepływ;Status;")};
    for (const auto& z : pp.ListaZlecenP)
        linie << WierszZlecenia(*z);
    AppendToReportWindow(linie);
}

int32_t ZleceniaZProcesamiDoTStringList(const TProgramProdukcji& pp, QStringList& tsl)
{
    tsl << QStringLiteral("Lista zleceń produkcyjnych (") + QString::number(pp.ListaZlecenP.size())
            + QStringLiteral("):");
    for (const auto& z : pp.ListaZlecenP) {
        tsl << QStringLiteral("Zlecenie: ") + z->Nazwa;
        for (const auto& pz : z->ListaProcesowZ)
            ProcesDoListy(*pz, tsl);
    }
    return 1;
}
