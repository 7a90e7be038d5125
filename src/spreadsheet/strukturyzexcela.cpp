/*
 * Builds a planning model from grids already read from client workbooks, and holds the progress,
 * refresh and criteria steps that the order import shares. The full build opens an empty model,
 * makes workstations with their calendars, sets the criteria groups, and then adds one operation
 * per process row, creating the process and its order when an id first appears. Machines must come
 * before processes, because operations look their workstation up by id. Dates, views and the
 * settings profile follow once all rows are through. Unreadable hours raise EConvertError, which
 * the row loop turns into a message and an early end.
 */
#include "spreadsheet/strukturyzexcela.h"

#include <QHash>
#include <exception>

#include "app/obslugaT.h"
#include "files/plikzorv.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tgrupakryteriowoceny.h"
#include "model/odswiezaniewidokow.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tokres.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "platform/textparsing.h"
#include "spreadsheet/arkuszeklienta.h"

bool OtwarcieModeluZArkusza(const QString& wpisLogu, bool zerujStop)
{
    TO_S& os = *O_S;
    os.TrybJSON = true;
    // A caller that keeps Stop must be ready for a false result, since a Stop still set can keep
    // the skeleton from being built.
    if (zerujStop)
        os.Stop = false;
    os.LogAddTime(wpisLogu);
    os.SetCzasZero(Now());
    os.SetJednostkaCzasu(J_C{TO_S::kMinuta, 1});
    // The old structures go before the new skeleton is made; in the other order the clearing would
    // take the new one too.
    os.RPX_LikwidacjaStrukturObiektowych();
    return os.RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0);
}

void UstawProfilModeluZArkusza(const QString& metodaSortowania, bool forceBackward, int32_t liczbaTygodni,
                               bool uzywajZasobow)
{
    TO_S& os = *O_S;
    os.ZmianaLiczbyMaszyn = true;
    os.SymbolPakietu = QStringLiteral("RPX");
    Ustawienia_INI& u = os.UstawieniaINI;
    u.UseHRPlanning = uzywajZasobow;
    u.UseCalendars = uzywajZasobow;
    u.UseSetupTimes = uzywajZasobow;
    u.OkresPozytywnyZaKalendarzem = false;
    u.MetodaSortowaniaProcesowPoprzednikow = metodaSortowania;
    os.RozmiarListyH = 100;
    os.SetForceBackward(forceBackward);
    BazaKalendarzy()->LiczbaTygodni = liczbaTygodni;
}

void ZamkniecieModeluZArkusza(const QString& nazwaModelu, bool uzywajZasobow)
{
    TO_S& os = *O_S;
    os.LogAddTime(QStringLiteral("/Przetwarzanie struktur modelu"));
    UstawProfilModeluZArkusza(QStringLiteral("MaxTOstOp"), true, 55, uzywajZasobow);
    os.SetNazwaBazy(nazwaModelu);
    os.RPX_ObslugaGui(true);
    // The hook may be unset, so it is tested before it is called.
    if (HakKontrolaWszystkichDanych())
        HakKontrolaWszystkichDanych()(false);
}

// The row total leaves out grid row 0, but the gauge divides by the full row count. Row 5 of a
// grid with 11 rows gives 45.45 and shows 45; a half goes to the even neighbour, so row 1 of 8
// gives 12.5 and shows 12. Passing the row count itself as wiersz gives 100.
void PostepBudowyZArkusza(TStanArkuszyKlienta& stan, const TStringGrid& SG, int32_t wiersz)
{
    const QString tekst = QStringLiteral("Odczytano dane z wiersza: %1 / Liczba wierszy z danymi w arkuszu: %2, "
                                         "liczba utworzonych zleceń: %3")
                              .arg(wiersz)
                              .arg(SG.RowCount() - 1)
                              .arg(ProgramProdukcji()->ListaZlecenP.size());
    stan.UstawPostep(tekst, static_cast<int32_t>(RoundHalfEven(wiersz * 100.0 / SG.RowCount())));
}

void OdswiezenieZlecenZArkusza(TStanArkuszyKlienta& stan, const QString& komunikat)
{
    // Label10 is handed back to itself, so the last progress text stays while the gauge moves to
    // 100.
    stan.UstawPostep(stan.Label10, 100);
    ProcessMessages();
    ProgramProdukcji()->AktualizacjaStrukturProcesowWZleceniach(true);
    OdswiezWidok(TWidokModelu::Zlecenia);
    ShowMessage(komunikat);
}

// The dates are recalculated before the refresh so that the grid is filled with the new ones. The
// order import calls OdswiezenieZlecenZArkusza directly instead, because it recalculates its dates
// in another way.
void ZakonczenieBudowyZArkusza(TStanArkuszyKlienta& stan, const QString& komunikat)
{
    ProgramProdukcji()->PrzeliczDaty();
    OdswiezenieZlecenZArkusza(stan, komunikat);
}

// The ids 5, 6 and 7 are those that the order import's kind table writes into its orders; a change
// here must be made there as well.
void GrupyKryteriowRodzajowZlecen()
{
    TBaza_Kryteriow& bk = *BazaKryteriow();
    bk.PrzywrocDomyslneGrupyKryteriow();
    TGrupaKryteriowOceny::TPrzelaczniki wszystkie{};
    wszystkie.fill(true);
    // The last switch is bYvLpc.
    wszystkie.back() = false;
    bk.DodajGrupeKryteriowOceny(QStringLiteral("Grupa MTS "), 5, wszystkie);
    bk.DodajGrupeKryteriowOceny(QStringLiteral("Grupa MTO "), 6, wszystkie);
    bk.DodajGrupeKryteriowOceny(QStringLiteral("Grupa ETO "), 7, wszystkie);
}

namespace {

// Grid rows 0 and 1 hold no data. Grid row r is sheet row r + 1, so reading starts at sheet row 3.
constexpr int kPierwszyWierszDanychSE = 2;

// Adds five positive periods to the cyclic list, one at the start of each of the first five days,
// in minutes from the start of the cycle. With 480 minutes they are 0 to 480, 1440 to 1920, and so
// on up to 5760 to 6240. The sixth and seventh days get no period. The numbers rely on the time
// unit of one minute set when the model was opened.
void DodajOkresyTygodniaSE(TKalendarz& k, int32_t minuty)
{
    for (int32_t i = 0; i < 5; ++i) {
        TOkres& o = *k.KopiujOkres_DodajPozytywny(nullptr, k.ListaOkresowCyklicznych);
        o.Id = QStringLiteral("OPN") + QString::number(o.NrInstancji);
        o.Nazwa = QStringLiteral("OkresPCc_") + QString::number(o.NrInstancji);
        o.Pozytywny = true;
        o.Cykliczny = true;
        o.SetPoczatekInt(i * 1440);
        o.SetKoniecInt(i * 1440 + minuty);
        o.Wydajnosc = 100;
    }
}

void MaszynaZWierszaSE(const TStringGrid& SG, int32_t r)
{
    const QString id = SG.Cells(1, r);
    TKalendarz& k = *BazaKalendarzy()->DodajKalendarz(nullptr);
    k.Id = id;
    k.Nazwa = QStringLiteral("Kalendarz zasobu ") + id;
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    // A repeated id reuses its workstation instead of adding a second one. The calendar is still
    // made anew for each row, so the workstation ends with the calendar of the last row that names
    // it.
    TStanowisko* ws = sp.StanowiskoById(id, false);
    if (!ws) {
        ws = sp.DodajStanowisko(nullptr, nullptr);
        ws->Id = id;
        ws->Nazwa = QStringLiteral("Gniazdo ") + id;
        ws->Kod = QStringLiteral("G") + id;
        ws->Workcenter = id;
    }
    ws->Pojemnosc = 1;
    ws->wKalendarza = &k;
    DodajOkresyTygodniaSE(k, StrToIntDef(SG.Cells(3, r), 60));
}

// The processes made so far by id: the build starts from a model without
// processes, and a look-up through the programme's list for every row would
// make a long sheet quadratic.
using TProcesyWgIdSE = QHash<QString, TProcesTech*>;

// Finds the process of an id or makes it together with its single order, so further rows with that
// id add operations and no more orders. The hash holds plain pointers to processes that the
// programme keeps, so none may be deleted while the build runs.
TProcesTech& ProcesZleceniaSE(const QString& id, TProcesyWgIdSE& procesy)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    if (TProcesTech* p = procesy.value(id))
        return *p;
    TProcesTech& p = *pp.DodajProcesT(nullptr, false, false, false, -1);
    procesy.insert(id, &p);
    p.Id = id;
    p.Symbol = QStringLiteral("P_") + id;
    p.Nazwa = QStringLiteral("Proces ") + id;
    TZlecenieProd& z = *pp.DodajZlecenieP(&p, nullptr, true);
    z.Nazwa = QStringLiteral("Zlecenie ") + id;
    z.LiczbaSztuk_wZleceniu = 1;
    z.LiczbaSztuk_wPartii = 1;
    z.RodzajPrzeplywu = 1;
    z.StrategiaHarm = QStringLiteral("Forward");
    z.IdGrupyKryteriowOceny = 1;
    return p;
}

// The operation of one processes-grid row; EConvertError, naming the row
// and the cell, for hours that are no decimal number.
void OperacjaZWierszaSE(const TStringGrid& SG, int32_t r, TProcesyWgIdSE& procesy)
{
    TProcesTech& p = ProcesZleceniaSE(SG.Cells(1, r), procesy);
    TOperacjaTech& op = *p.DodajOperacje(true);
    // The count is read after the operation was added. A count of 3 gives the Id and Kod "Op3" and
    // a name starting with "Operacja_4".
    const auto n = static_cast<int32_t>(p.ListaOperacjiTechnol.size());
    op.Id = QStringLiteral("Op") + QString::number(n);
    op.Nazwa = QStringLiteral("Operacja_") + QString::number(n + 1) + QStringLiteral(" ") + SG.Cells(9, r);
    op.Kod = op.Id;
    op.Resumability = true;
    op.Preemption = false;
    // With an unknown workstation the operation stays in the process without a variant. Its hours
    // are then not read, so a bad hours cell in such a row does not stop the build.
    TStanowisko* ws = SystemProdukcyjny()->StanowiskoById(SG.Cells(4, r), true);
    if (!ws)
        return;
    double godziny = 0;
    if (!TryStrToFloat(SG.Cells(2, r), godziny))
        throw EConvertError(QStringLiteral("Wiersz %1, komórka B%1: '%2' nie jest poprawną liczbą godzin")
                                .arg(r + 1)
                                .arg(SG.Cells(2, r)));
    // Hours become whole minutes with the fraction cut off: 1.33 h is 79.8 and gives 79. The clamp
    // keeps a huge value within int32_t.
    op.DodajUsunWariant(ws, true)->t = ClampToInt32(Trunc(godziny * 60));
}

} // namespace

bool TworzenieStrukturZExcela(TStanArkuszyKlienta& stan)
{
    const TBusyGuard zajety;
    OtwarcieModeluZArkusza(QStringLiteral("Start Wczytaj"), true);
    const TStringGrid& maszyny = stan.StringGrid_XLS_Maszyny;
    for (int32_t r = kPierwszyWierszDanychSE; r < maszyny.RowCount(); ++r)
        if (!maszyny.Cells(1, r).isEmpty())
            MaszynaZWierszaSE(maszyny, r);
    GrupyKryteriowRodzajowZlecen();
    const TStringGrid& procesy = stan.StringGrid_XLS_Procesy;
    TProcesyWgIdSE wgId;
    for (int32_t r = kPierwszyWierszDanychSE; r < procesy.RowCount(); ++r) {
        if (procesy.Cells(1, r).isEmpty())
            continue;
        // The exception comes after the row's process, order and operation were made, so these
        // stay as well. Returning here skips the date recalculation, the refresh and the settings
        // profile.
        try {
            OperacjaZWierszaSE(procesy, r, wgId);
        } catch (const EConvertError& e) {
            ShowMessage(e.Message());
            return false;
        }
        PostepBudowyZArkusza(stan, procesy, r);
        ProcessMessages();
    }
    // The row count in place of a row number brings the gauge to 100.
    PostepBudowyZArkusza(stan, procesy, procesy.RowCount());
    ZakonczenieBudowyZArkusza(stan, QStringLiteral("zakończono wprowadzanie zleceń"));
    ZamkniecieModeluZArkusza(QStringLiteral("TPX_test"));
    return true;
}

// A false result and an exception both end in the same message, differing only in the reason. Stop
// is deliberately left as it was, so an earlier stop shows up here as "przerwano (Stop)".
bool WczytajDaneZeStrukturyLekina()
{
    QString powod;
    try {
        if (OtwarcieModeluZArkusza(QStringLiteral("Start Wczytywanie Struktury Lekina"), false))
            return true;
        powod = QStringLiteral("przerwano (Stop)");
    } catch (const std::exception& e) {
        powod = QString::fromStdString(e.what());
    }
    ShowMessage(QStringLiteral("Nie utworzono modelu dla danych LEKIN: ") + powod);
    return false;
}
