/*
 * Writes a schedule as a workbook of five sheets: two matrices of orders against workstations and
 * three sequences. ArkuszMacierzy serves both matrices, with a function that supplies the cell
 * value, and ArkuszSekwencji serves the two sequences that list orders in columns. The data come
 * from the given schedule together with the current programme and production system, so these must
 * belong to the same model, because orders and workstations are matched by pointer.
 */
#include "spreadsheet/skoroszytflexsim.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/arkuszpamieci.h"
#include "platform/skoroszyt.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "spreadsheet/eksportskoroszytu.h"

namespace {

bool PoleRobocze(const THPole& pole)
{
    // A field counts as work when it belongs to a process and is not a break. This test must come
    // before ZleceniePola, which follows wHProcesu without checking it.
    return pole.wHProcesu && !pole.wPrzerwy;
}

const TZlecenieProd* ZleceniePola(const THPole& pole)
{
    // A process without a scheduled order gives nullptr, which IdZlecenia turns into an empty text
    // and ArkuszSekwencji skips.
    const THZlecenie* hz = pole.wHProcesu->wHZlecenia;
    return hz ? hz->wZleceniaP : nullptr;
}

QString IdZlecenia(const TZlecenieProd* z)
{
    return z ? z->Id : QString();
}

// The 1-based places of the production orders in the programme.
QHash<const TZlecenieProd*, int> MiejscaWProgramie()
{
    // The map is built once per sheet, so that finding an order's place does not need a search
    // through the programme for every column.
    QHash<const TZlecenieProd*, int> miejsca;
    if (const TProgramProdukcji* pp = ProgramProdukcji()) {
        int nr = 0;
        for (const auto& z : pp->ListaZlecenP)
            miejsca.insert(z.get(), ++nr);
    }
    return miejsca;
}

// One column per item from B: its number, its place in the programme, its
// Id and name. Entries that are no item (nullptr) take no column.
void ArkuszSekwencji(const std::vector<const TZlecenieProd*>& pozycje, TArkuszPamieci& arkusz)
{
    const QStringList opisy = {QStringLiteral("Sekwencja"), QStringLiteral("Nr zlecenia"), QStringLiteral("Id"),
                               QStringLiteral("Nazwa")};
    for (int w = 0; w < opisy.size(); ++w)
        arkusz.UstawKomorke(w + 1, 1, opisy[w]);
    const QHash<const TZlecenieProd*, int> miejsca = MiejscaWProgramie();
    // q is the last column in use and starts at the label column. The first item therefore goes to
    // column 2 and gets the number q - 1 = 1.
    int q = 1;
    for (const TZlecenieProd* z : pozycje) {
        if (!z)
            continue;
        ++q;
        arkusz.UstawKomorke(1, q, QString::number(q - 1));
        // An order that is not in the programme gets 0, which cannot be mistaken for a place
        // because places start at 1.
        arkusz.UstawKomorke(2, q, QString::number(miejsca.value(z, 0)));
        arkusz.UstawKomorke(3, q, z->Id);
        arkusz.UstawKomorke(4, q, z->Nazwa);
    }
    // The key fill covers the top row up to the last item and then the labels in rows 2 to 4, so
    // the corner cell is not filled twice.
    WypelnijKluczem(arkusz, {1, 1, 1, q});
    WypelnijKluczem(arkusz, {2, 1, 4, 1});
    DopasujIWysrodkuj(arkusz, 1, q);
}

using TWartoscOperacji = std::function<QString(int krok, const TWariantOperacji& wariant)>;

const TWariantOperacji& PierwszyWariant(const TOperacjaTech& op, const TZlecenieProd* z)
{
    // The matrices describe an operation by its first variant, so one without variants stops the
    // export with an error that names the operation and the order. The processing times are
    // written first, so the error comes up before the other sheets are begun.
    if (op.ListaWariantow.empty())
        throw EEksportSkoroszytu(QStringLiteral("operacja %1 zlecenia %2 nie ma wariantu").arg(op.Id, IdZlecenia(z)));
    return *op.ListaWariantow.front();
}

void WierszMacierzy(const THZlecenie& hz, int r, const QHash<const TStanowisko*, int>& kolumny,
                    const TWartoscOperacji& wartosc, TArkuszPamieci& arkusz)
{
    arkusz.UstawKomorke(r, 1, IdZlecenia(hz.wZleceniaP));
    const THProces* glowny = hz.wHProcesuGlownego;
    // The main process leads through its order process to the technological one, and a gap
    // anywhere on that path gives nullptr. Such an order keeps its row with the Id alone, so the
    // rows still match the scheduled orders.
    const TProcesTech* pt = glowny && glowny->wProcesuZ ? glowny->wProcesuZ->wProcesuT : nullptr;
    if (!pt)
        return;
    int krok = 0;
    for (const auto& op : pt->ListaOperacjiTechnol) {
        // The step counts operations and not filled cells: if the second operation has a
        // workstation without a column, the third is still step 3.
        ++krok;
        const TWariantOperacji& wariant = PierwszyWariant(*op, hz.wZleceniaP);
        // The column is looked up by the workstation object and not by its Id, so a variant whose
        // workstation is not in the model's list writes nothing.
        const auto kolumna = kolumny.find(wariant.wStanowiska);
        if (kolumna != kolumny.end())
            arkusz.UstawKomorke(r, *kolumna, wartosc(krok, wariant));
    }
}

// A row per scheduled order, a column per model workstation.
void ArkuszMacierzy(const THarm_RS& wh, const TWartoscOperacji& wartosc, TArkuszPamieci& arkusz)
{
    QHash<const TStanowisko*, int> kolumny;
    int kolumna = 1;
    if (const TSystemProdukcyjny* sp = SystemProdukcyjny()) {
        for (const auto& ws : sp->ListaStanowisk) {
            // The counter moves before it is used, which leaves column 1 to the order Ids and puts
            // the first workstation in column 2.
            arkusz.UstawKomorke(1, ++kolumna, ws->Id);
            kolumny.insert(ws.get(), kolumna);
        }
    }
    int r = 1;
    for (const auto& hz : wh.ListaHZlecen)
        WierszMacierzy(*hz, ++r, kolumny, wartosc, arkusz);
    // kolumna and r now hold the last column and row used, and so mark the ends of the key fill
    // and of the fitting.
    WypelnijKluczem(arkusz, {1, 1, 1, kolumna});
    WypelnijKluczem(arkusz, {2, 1, r, 1});
    DopasujIWysrodkuj(arkusz, 1, kolumna);
}

} // namespace

void WriteOrderSequenceSheet(const THarm_RS& wh, TArkuszPamieci& arkusz)
{
    std::vector<const TZlecenieProd*> pozycje;
    pozycje.reserve(wh.ListaHZlecen.size());
    for (const auto& hz : wh.ListaHZlecen)
        pozycje.push_back(hz->wZleceniaP);
    ArkuszSekwencji(pozycje, arkusz);
}

void WriteOperationPlanningSequenceSheet(const THarm_RS& wh, TArkuszPamieci& arkusz)
{
    // An entry stands for one planned field, so an order appears as often as it has working fields
    // in the list. Breaks and fields without a process go in as nullptr and take no column.
    std::vector<const TZlecenieProd*> pozycje;
    pozycje.reserve(wh.ListaHPolwgKolejnosciWstawiania.size());
    for (const THPole* pole : wh.ListaHPolwgKolejnosciWstawiania)
        pozycje.push_back(PoleRobocze(*pole) ? ZleceniePola(*pole) : nullptr);
    ArkuszSekwencji(pozycje, arkusz);
}

void WriteSequenceOnResourcesSheet(const THarm_RS& wh, TArkuszPamieci& arkusz)
{
    int c = 1;
    int r = 1;
    for (const auto& whs : wh.ListaHStanowisk) {
        ++r;
        arkusz.UstawKomorke(r, 1, whs->wStanowiska ? whs->wStanowiska->Id : QString());
        // q restarts for each workstation, so its orders stand side by side from column 2, in the
        // order of its fields and without gaps where breaks were passed over.
        int q = 1;
        for (const THPole* pole : whs->ListaHPol)
            if (PoleRobocze(*pole))
                arkusz.UstawKomorke(r, ++q, IdZlecenia(ZleceniePola(*pole)));
        // c keeps the last column of the longest row. The numbering needs it and therefore follows
        // the loop: with c = 4, columns 2 to 4 are headed 1, 2 and 3.
        c = std::max(c, q);
    }
    for (int i = 1; i < c; ++i)
        arkusz.UstawKomorke(1, i + 1, QString::number(i));
    WypelnijKluczem(arkusz, {1, 1, 1, c});
    // Without workstations r is still 1, and the lower limit of 2 keeps the range from ending
    // above the row it starts in.
    WypelnijKluczem(arkusz, {2, 1, std::max(r, 2), 1});
    DopasujIWysrodkuj(arkusz, 1, c);
}

void WriteRoutingMatrixSheet(const THarm_RS& wh, TArkuszPamieci& arkusz)
{
    ArkuszMacierzy(wh, [](int krok, const TWariantOperacji&) { return QString::number(krok); }, arkusz);
}

void WriteProcessingTimeMatrixSheet(const THarm_RS& wh, TArkuszPamieci& arkusz)
{
    // The time is the field t of the operation's first variant, written as it is stored, with no
    // conversion of units.
    ArkuszMacierzy(wh, [](int, const TWariantOperacji& wariant) { return QString::number(wariant.t); }, arkusz);
}

void BudujSkoroszytFlexSim(const THarm_RS& wh, TSkoroszyt& skoroszyt)
{
    WriteProcessingTimeMatrixSheet(wh, skoroszyt.DodajArkusz(QStringLiteral("Tj")));
    WriteRoutingMatrixSheet(wh, skoroszyt.DodajArkusz(QStringLiteral("Marszruty")));
    WriteSequenceOnResourcesSheet(wh, skoroszyt.DodajArkusz(QStringLiteral("Kolejność na zasobach")));
    WriteOperationPlanningSequenceSheet(wh, skoroszyt.DodajArkusz(QStringLiteral("Kolejność planowania operacji")));
    WriteOrderSequenceSheet(wh, skoroszyt.DodajArkusz(QStringLiteral("Kolejność Zleceń")));
}

void ExportFlexSimWorkbook(const THarm_RS& wh)
{
    TUstawieniaEksportu ustawienia;
    ustawienia.KomunikatKoncowy = QStringLiteral("Utworzono plik: ");
    // The schedule is captured by reference, so the callback must run before this call returns.
    EksportujSkoroszyt(ustawienia, [&wh](TSkoroszyt& s, QStringList&) { BudujSkoroszytFlexSim(wh, s); });
}

void FlexSimWyswietlanego()
{
    // The export is passed as a function, to be run on the displayed schedule; the text is for the
    // case where none is chosen.
    EksportujWyswietlany(ExportFlexSimWorkbook, QStringLiteral("Nie wybrano harmonogramu do zapisu sekwencji."));
}
