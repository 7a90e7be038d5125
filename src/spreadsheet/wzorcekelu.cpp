/*
 * Turns a client's worksheet grid into workstations and processes of the global model. The header
 * row gives the workstations; after that each row with text in column 1 gives a process, whose
 * symbol in column 4 decides whether its times form a serial or an assembled one. The workstations
 * must exist before the rows are read, because each time cell finds its workstation through the
 * column header. Times without a workstation are collected over all rows and reported together at
 * the end.
 */
#include "spreadsheet/wzorcekelu.h"

#include <algorithm>
#include <array>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/textparsing.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/strukturyzexcela.h"

namespace {

// Columns count from 0. Times are read from columns 6 to 31 inclusive, while workstations are made
// from every non-empty header from column 6 on.
constexpr int32_t kPierwszaKolumnaStanowiskWK = 6;
constexpr int32_t kOstatniaKolumnaCzasuWK = 31;

// The cell must equal one of these symbols exactly. A symbol in neither this list nor the next
// makes no operations, and the row ends with the placeholder operation.
const QStringList& SymboleSzeregoweWK()
{
    static const QStringList s = {"P1", "P1.1", "P2", "P7", "P10", "P13", "P16", "P17", "P18"};
    return s;
}

const QStringList& SymboleMontazoweWK()
{
    static const QStringList s = {"P3",   "P3.1", "P4", "P4.1", "P5",  "P5.1",
                                  "P6",   "P8",   "P9", "P11",  "P14", "P15"};
    return s;
}

// The columns whose times make a sub-process of an assembled process.
bool KolumnaPodprocesuWK(int32_t c)
{
    return c == 6 || c == 7 || c == 9 || c == 10 || c == 31;
}

TStanowisko* DodajStanowiskoWK(const QString& id, TKalendarz* k, int32_t pojemnosc, const QString& nazwa,
                               const QString& kod)
{
    TStanowisko* ws = SystemProdukcyjny()->DodajStanowisko(nullptr, k);
    ws->Id = id;
    ws->Nazwa = nazwa;
    ws->Kod = kod;
    ws->Workcenter = kod;
    ws->Pojemnosc = pojemnosc;
    return ws;
}

struct TKomorkaCzasuWK {
    int32_t Kolumna;
    int32_t Minuty;
    TStanowisko* Stanowisko;
};

// The minutes of a time cell; 0 for none (empty, no time, 00:00).
int32_t MinutyKomorkiWK(const QString& tekst)
{
    TDateTime czas;
    if (tekst.isEmpty() || !TryStrToTime(tekst, czas))
        return 0;
    uint16_t h = 0;
    uint16_t m = 0;
    uint16_t s = 0;
    uint16_t ms = 0;
    DecodeTime(czas, h, m, s, ms);
    // Seconds are dropped: 1:30:59 gives 90, and 0:00:45 gives 0 and so counts as no time.
    return h * 60 + m;
}

// The row's time cells in column order, those without a workstation listed
// apart.
std::vector<TKomorkaCzasuWK> KomorkiCzasuWK(const TStringGrid& SG, int32_t r, QStringList& bezStanowiska)
{
    std::vector<TKomorkaCzasuWK> komorki;
    // A narrower grid ends at its own last column: 20 columns give 19. With six columns or fewer
    // the loop does not run.
    const int32_t ostatnia = std::min(kOstatniaKolumnaCzasuWK, SG.ColCount() - 1);
    for (int32_t c = kPierwszaKolumnaStanowiskWK; c <= ostatnia; ++c) {
        const int32_t minuty = MinutyKomorkiWK(SG.Cells(c, r));
        if (minuty <= 0)
            continue;
        // The header is cleaned just as it was when the workstation got its Id; otherwise a header
        // with a line break would not be found.
        TStanowisko* ws = SystemProdukcyjny()->StanowiskoById(ReplaceLineBreaks(SG.Cells(c, 0)), false);
        // Reached only with a positive time, so unused columns are not reported. An empty header
        // is refused whatever the lookup returned.
        if (!ws || SG.Cells(c, 0).isEmpty()) {
            bezStanowiska << QStringLiteral("wiersz %1, kolumna %2, nagłówek \"%3\"").arg(r).arg(c).arg(SG.Cells(c, 0));
            continue;
        }
        komorki.push_back({c, minuty, ws});
    }
    return komorki;
}

TOperacjaTech* DodajOperacjeWK(TProcesTech& p, const QString& id, bool podzielne)
{
    TOperacjaTech* op = p.DodajOperacje(false);
    op->Resumability = podzielne;
    op->Id = id;
    op->Nazwa = QStringLiteral("Operacja_") + id;
    return op;
}

void DodajWariantWK(TOperacjaTech* op, const TKomorkaCzasuWK& k)
{
    if (op)
        op->DodajUsunWariant(k.Stanowisko, true)->t = k.Minuty;
}

TProcesTech& NowyProcesWK()
{
    return *ProgramProdukcji()->DodajProcesT(nullptr, false, false, true, -1);
}

void ProcesSzeregowyWK(TProcesTech& p, const TStringGrid& SG, const std::vector<TKomorkaCzasuWK>& komorki,
                       bool podzielne)
{
    // The first two time cells open an operation each; later ones become further variants of the
    // second. Times in columns 6, 8 and 12 give one operation for column 6 and one for column 8
    // that can also run on the workstation of column 12.
    TOperacjaTech* ostatnia = nullptr;
    for (std::size_t i = 0; i < komorki.size(); ++i) {
        if (i < 2)
            ostatnia = DodajOperacjeWK(p, QStringLiteral("Op") + ReplaceLineBreaks(SG.Cells(komorki[i].Kolumna, 0)),
                                       podzielne);
        DodajWariantWK(ostatnia, komorki[i]);
    }
}

// A sub-process column makes a preceding process of one operation; the
// other columns are workstations of the one main operation.
void ProcesMontazowyWK(TProcesTech& p, const TStringGrid& SG, const std::vector<TKomorkaCzasuWK>& komorki,
                       bool podzielne)
{
    // Times in columns 6, 8 and 12 give a sub-process for column 6 and one main operation, named
    // after column 8, with variants for 8 and 12.
    TOperacjaTech* glowna = nullptr;
    int32_t k = 0;
    for (const TKomorkaCzasuWK& kc : komorki) {
        const QString naglowek = SG.Cells(kc.Kolumna, 0);
        if (KolumnaPodprocesuWK(kc.Kolumna)) {
            ++k;
            // The caller's p stays in use while processes are added, so the program must keep
            // existing processes at fixed addresses.
            TProcesTech& pod = NowyProcesWK();
            // The counter starts at 1 in each row: the second sub-process of "77_P3" gets the Id
            // "---77_P3-2".
            pod.Nazwa = ReplaceLineBreaks(QStringLiteral("---") + p.Nazwa + QStringLiteral("-") + QString::number(k));
            pod.Id = ReplaceLineBreaks(QStringLiteral("---") + p.Id + QStringLiteral("-") + QString::number(k));
            // The link is entered on both sides, so the order can be followed from either process;
            // a change to one list needs the same change to the other.
            p.ListaPoprzednikowProcesu.push_back(&pod);
            pod.ListaNastepnikowProcesu.push_back(&p);
            DodajWariantWK(DodajOperacjeWK(pod, QStringLiteral("Op") + naglowek, podzielne), kc);
            continue;
        }
        // Created at the first column that is not a sub-process, so a row with sub-process times
        // alone leaves p without an operation and the caller adds the placeholder.
        if (!glowna)
            glowna = DodajOperacjeWK(p, QStringLiteral("Op") + naglowek, podzielne);
        DodajWariantWK(glowna, kc);
    }
}

} // namespace

// Builds the process of one row, with its Id joined from columns 3 and 4: "77" and "P3" give
// "77_P3". A process left without operations is announced in a message and gets a placeholder
// operation of one minute, so it still has something to schedule.
void TworzenieProcesuZWiersza_Kelu(const TStringGrid& SG, int32_t kolumnaZa, int32_t wiersz, TStanowisko* wsPlan,
                                   bool podzielne, QStringList& bezStanowiska)
{
    TProcesTech& p = NowyProcesWK();
    p.Nazwa = ReplaceLineBreaks(SG.Cells(2, wiersz));
    p.Id = ReplaceLineBreaks(SG.Cells(3, wiersz) + QStringLiteral("_") + SG.Cells(4, wiersz));
    p.Symbol = ReplaceLineBreaks(SG.Cells(4, wiersz));
    const std::vector<TKomorkaCzasuWK> komorki = KomorkiCzasuWK(SG, wiersz, bezStanowiska);
    const QString symbol = SG.Cells(4, wiersz);
    if (SymboleSzeregoweWK().contains(symbol))
        ProcesSzeregowyWK(p, SG, komorki, podzielne);
    else if (SymboleMontazoweWK().contains(symbol))
        ProcesMontazowyWK(p, SG, komorki, podzielne);
    if (!p.ListaOperacjiTechnol.empty())
        return;
    ShowMessage(QStringLiteral("Brakuje czasów operacji w procesie:\n") + p.Id + QStringLiteral(" - ") + p.Nazwa);
    TOperacjaTech* op = DodajOperacjeWK(p, QStringLiteral("xxxxOp xxx") + SG.Cells(kolumnaZa, 0), podzielne);
    op->Nazwa = QStringLiteral("xxxx Operacja_") + op->Id;
    // Times may exist although none gave this process an operation, as with an unlisted symbol;
    // the last timed workstation is then used, and the planning one only when the row has no
    // usable time.
    TStanowisko* ws = komorki.empty() ? wsPlan : komorki.back().Stanowisko;
    op->DodajUsunWariant(ws, true)->t = 1;
}

bool TworzenieStrukturZExcela_Kelu(TStanArkuszyKlienta& stan, const TStringGrid& SG)
{
    const TBusyGuard zajety;
    OtwarcieModeluZArkusza(QStringLiteral("Start Wczytaj"), true);
    // Without a calendar the workstations are added with a null one.
    TKalendarz* k = BazaKalendarzy()->ListaKalendarzy.empty() ? nullptr : BazaKalendarzy()->ListaKalendarzy.front().get();
    int32_t c = kPierwszaKolumnaStanowiskWK;
    if (SG.ColCount() >= 7) {
        for (; c < SG.ColCount(); ++c) {
            const QString id = ReplaceLineBreaks(SG.Cells(c, 0));
            if (!id.isEmpty())
                DodajStanowiskoWK(id, k, 1, id, id);
        }
    }
    // Added even when the header gives no workstation, so the rows below have a fallback. It comes
    // after the header loop and thus stands behind the header's workstations.
    TStanowisko* wsPlan =
        DodajStanowiskoWK(QStringLiteral("!sP"), k, 65535, QStringLiteral("St. Planistyczne"), QStringLiteral("Plan"));
    QStringList bezStanowiska;
    // Row 0 is the header. One list of skipped times serves all rows, so the report below covers
    // the whole sheet.
    for (int32_t r = 1; r < SG.RowCount(); ++r)
        if (!SG.Cells(1, r).isEmpty())
            TworzenieProcesuZWiersza_Kelu(SG, c, r, wsPlan, stan.CheckBox_Kelu_operacjePodzielne, bezStanowiska);
    PostepBudowyZArkusza(stan, SG, SG.RowCount());
    ProcessMessages();
    PostepBudowyZArkusza(stan, SG, SG.RowCount());
    ZakonczenieBudowyZArkusza(stan, QStringLiteral("zakończono tworzenie wzorców procesów"));
    if (!bezStanowiska.isEmpty()) {
        ToReportWindow(QStringLiteral("Pominięte czasy: nagłówek kolumny nie jest stanowiskiem:"));
        for (const QString& linia : bezStanowiska)
            ToReportWindow(linia);
    }
    ZamkniecieModeluZArkusza(QStringLiteral("KELU_test"));
    return false;
}
