/*
 * Turns the rows of an order grid into production orders, one order per batch of a row's mass. The
 * import looks for the earliest start first; when no row has an order number it ends there, before
 * the programme is touched. Otherwise the old orders may go, time zero and the criteria groups are
 * set, and each numbered row is read into a TWierszSZ, from which its orders are made. Rows that
 * are refused leave a reason in a list that is shown after the order grid has been refreshed.
 */
#include "spreadsheet/skoroszytzlecen.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "app/obslugaT.h"
#include "model/odswiezaniewidokow.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/tdatetime.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/strukturyzexcela.h"

namespace {

constexpr int32_t kMasaPartiiSZ = 3000;
// A mass past 3,000 t is a typing slip, not an order: it would make orders
// by the hundred thousand.
constexpr int64_t kNajwiecejPartiiSZ = 1000;

constexpr int kNumerSZ = 1;
constexpr int kStartSZ = 2;
constexpr int kTerminSZ = 4;
constexpr int kMasaSZ = 6;
constexpr int kLiniaSZ = 8;
constexpr int kRodzajSZ = 9;

// The full-batch process of a product line and its remainder processes for
// the remainder classes 1 to 1000, 1001 to 2000 and 2001 to 3000 kg.
struct TLiniaProdukcyjnaSZ {
    const char* Linia;
    const char* Pelna;
    const char* Reszta[3];
};
// In each line the process for full batches is also the one for the top remainder class, so a last
// batch of exactly 3000 kg runs on the same process as the batches before it.
constexpr TLiniaProdukcyjnaSZ kLinieSZ[] = {
    {"Pr1", "P29", {"P1", "P28", "P29"}},
    {"Pr2", "P11", {"P2", "P10", "P11"}},
    {"Pr3", "P18", {"P3", "P17", "P18"}},
};

struct TRodzajZleceniaSZ {
    const char* Rodzaj;
    const char* Strategia;
    int32_t Grupa;
};
// The group numbers must match the ids that GrupyKryteriowRodzajowZlecen gives its added groups,
// since the orders refer to them by number.
constexpr TRodzajZleceniaSZ kRodzajeSZ[] = {{"MTS", "Forward", 5}, {"MTO", "Backward", 6}, {"ETO", "Forward", 7}};

// The member pointer names the field to compare, so one search serves both tables. The match is
// exact: case counts and the text is not trimmed, so "pr1" or "Pr1 " finds nothing. The result
// points into a constant table and needs no release.
template <class T, std::size_t N>
const T* ZnajdzSZ(const T (&tabela)[N], const char* T::*klucz, const QString& tekst)
{
    for (const T& t : tabela)
        if (tekst == QLatin1String(t.*klucz))
            return &t;
    return nullptr;
}

bool MaNumerSZ(const TStringGrid& SG, int r)
{
    return !SG.Cells(kNumerSZ, r).trimmed().isEmpty();
}

// A date text without its time; today when it is no date.
TDateTime DataSZ(const QString& tekst)
{
    TDateTime d;
    return TryStrToDateTime(tekst.trimmed(), d) ? DateOf(d) : Date();
}

// A numbered row whose start is no date counts as today and can so decide time zero. An empty
// result means that no row has an order number, which the import takes as its sign to stop.
std::optional<TDateTime> NajwczesniejszyStartSZ(const TStringGrid& SG)
{
    std::optional<TDateTime> zero;
    for (int r = 1; r < SG.RowCount(); ++r)
        if (MaNumerSZ(SG, r)) {
            const TDateTime start = DataSZ(SG.Cells(kStartSZ, r));
            zero = zero ? std::min(*zero, start) : start;
        }
    return zero;
}

// Batches of a mass: the ceiling of mass / 3000, the last one holding the
// remainder.
struct TPartieSZ {
    int64_t Partii = 0;
    int32_t Reszta = 0;
};

// For 7500 kg, (7500 + 2999) / 3000 gives 3 batches and 7500 - 2 * 3000 leaves 1500. For 6000 kg
// it is 2 batches with a remainder of 3000, not 0. The sum is made in 64 bits because a mass near
// the int32_t limit would overflow it. A mass of zero or less gives no batches, so the row's loop
// does not run.
TPartieSZ PartieSZ(int32_t masa)
{
    if (masa <= 0)
        return {};
    const int64_t partii = (static_cast<int64_t>(masa) + kMasaPartiiSZ - 1) / kMasaPartiiSZ;
    const int64_t reszta = partii < 2 ? masa : masa - (partii - 1) * kMasaPartiiSZ;
    return {partii, static_cast<int32_t>(reszta)};
}

// The result indexes Reszta, so it must stay within 0 to 2: 1000 gives 0, 1001 gives 1 and 3000
// gives 2.
int KlasaResztySZ(int32_t reszta)
{
    return reszta <= 1000 ? 0 : reszta <= 2000 ? 1 : 2;
}

// One row's data, read before its orders are made.
struct TWierszSZ {
    QString Numer;
    QString Rodzaj;
    TDateTime Start;
    TDateTime Termin;
    TPartieSZ Partie;
    // Null when the grid names no known product line; the caller must test it before use.
    const TLiniaProdukcyjnaSZ* Linia = nullptr;
};

TWierszSZ WierszSZ(const TStringGrid& SG, int r)
{
    TWierszSZ w;
    w.Numer = SG.Cells(kNumerSZ, r);
    w.Rodzaj = SG.Cells(kRodzajSZ, r);
    w.Termin = DataSZ(SG.Cells(kTerminSZ, r));
    // Released after its due date, an order starts the day before it.
    const TDateTime start = DataSZ(SG.Cells(kStartSZ, r));
    w.Start = start > w.Termin ? IncDay(w.Termin, -1) : start;
    int32_t masa = kMasaPartiiSZ;
    // A mass that is no integer counts as one full batch. The value is set again here so that it
    // does not depend on what a failed parse left in it.
    if (!TryStrToInt(SG.Cells(kMasaSZ, r).trimmed(), masa))
        masa = kMasaPartiiSZ;
    w.Partie = PartieSZ(masa);
    w.Linia = ZnajdzSZ(kLinieSZ, &TLiniaProdukcyjnaSZ::Linia, SG.Cells(kLiniaSZ, r));
    return w;
}

// The second batch of MTO order 17 with 1500 kg is named "17/2/MTO/1500kg". The quantity is one
// piece, so the mass shows only in the name and in the choice of process. An unknown order kind
// still makes an order, which keeps the strategy and group it was created with.
void ZlecenieSZ(TProcesTech& proces, const TWierszSZ& w, int64_t i, int32_t masa)
{
    TZlecenieProd& z = *ProgramProdukcji()->DodajZlecenieP(&proces, nullptr, true);
    z.Nazwa = QStringLiteral("%1/%2/%3/%4kg").arg(w.Numer).arg(i).arg(w.Rodzaj).arg(masa);
    z.LiczbaSztuk_wZleceniu = 1;
    z.LiczbaSztuk_wPartii = 1;
    z.SetReleaseDateDT(w.Start);
    z.SetDueDateDT(w.Termin);
    z.RodzajPrzeplywu = 1;
    if (const TRodzajZleceniaSZ* rodzaj = ZnajdzSZ(kRodzajeSZ, &TRodzajZleceniaSZ::Rodzaj, w.Rodzaj)) {
        z.StrategiaHarm = QLatin1String(rodzaj->Strategia);
        z.IdGrupyKryteriowOceny = rodzaj->Grupa;
    }
}

// The row's orders; why it makes none goes to pominiete.
void ZleceniaWierszaSZ(TStanArkuszyKlienta& stan, const TStringGrid& SG, int r, QStringList& pominiete)
{
    const TWierszSZ w = WierszSZ(SG, r);
    if (!w.Linia) {
        pominiete << QString::fromUtf8("wiersz %1: linia produkcyjna \"%2\"").arg(r).arg(SG.Cells(kLiniaSZ, r));
        return;
    }
    if (w.Partie.Partii > kNajwiecejPartiiSZ) {
        pominiete << QString::fromUtf8("wiersz %1: masa %2 kg").arg(r).arg(SG.Cells(kMasaSZ, r).trimmed());
        return;
    }
    TProgramProdukcji& pp = *ProgramProdukcji();
    // Each process is looked up once, so a missing one is told once.
    TProcesTech* pelna = w.Partie.Partii < 2 ? nullptr : pp.ProcesById(QLatin1String(w.Linia->Pelna), true);
    // The last batch uses this process even when it is full. A row with a single batch has no use
    // for the full-batch process, so that one is not looked up or reported missing.
    TProcesTech* reszta =
        w.Partie.Partii < 1 ? nullptr : pp.ProcesById(QLatin1String(w.Linia->Reszta[KlasaResztySZ(w.Partie.Reszta)]), true);
    // For 7500 kg, batches 1 and 2 go to the full process with 3000 kg each and batch 3 to the
    // remainder process with 1500 kg. A missing process skips only its own batches.
    for (int64_t i = 1; i <= w.Partie.Partii; ++i) {
        const bool ostatnia = i == w.Partie.Partii;
        if (TProcesTech* proces = ostatnia ? reszta : pelna)
            ZlecenieSZ(*proces, w, i, ostatnia ? w.Partie.Reszta : kMasaPartiiSZ);
        PostepBudowyZArkusza(stan, SG, r);
        ProcessMessages();
    }
    PostepBudowyZArkusza(stan, SG, r);
}

} // namespace

bool WczytajSkoroszytZlecen(TStanArkuszyKlienta& stan, TFileDialogRequest& OpenDialog1)
{
    const bool wczytany = ArkuszDoSiatki_OpenDialog(stan, stan.StringGrid_Excel, OpenDialog1, 1);
    OdswiezWidok(TWidokModelu::Zlecenia);
    return wczytany;
}

int32_t PobierzZleceniaZSiatki(TStanArkuszyKlienta& stan)
{
    const TBusyGuard zajety;
    const TStringGrid& SG = stan.StringGrid_Excel;
    const std::optional<TDateTime> zero = NajwczesniejszyStartSZ(SG);
    // This test must stay ahead of the deletion below, or an empty grid would cost the user the
    // existing orders.
    if (!zero) {
        ShowMessage(QString::fromUtf8("Żaden wiersz arkusza nie ma numeru zlecenia: nie wprowadzono zleceń, "
                                      "zlecenia i czas zero bez zmian."));
        return 0;
    }
    O_S->SetForceBackward(false);
    TProgramProdukcji& pp = *ProgramProdukcji();
    if (stan.RadioGroup5 == 0)
        pp.UsunWszystkieZleceniaP();
    O_S->SetCzasZero(*zero);
    GrupyKryteriowRodzajowZlecen();
    // Counted after the deletion, so that the difference returned at the end holds just the new
    // orders in both modes.
    const std::size_t przed = pp.ListaZlecenP.size();
    QStringList pominiete;
    for (int r = 1; r < SG.RowCount(); ++r)
        if (MaNumerSZ(SG, r))
            ZleceniaWierszaSZ(stan, SG, r, pominiete);
    // Earlier orders kept by "Dodaj" keep their dates under the new zero.
    pp.PrzeliczDatyInt_bezZmianyDT();
    OdswiezenieZlecenZArkusza(stan, QString::fromUtf8("zakończono wprowadzanie zleceń"));
    if (!pominiete.isEmpty())
        ShowMessage(QString::fromUtf8("Nie utworzono zleceń z wierszy:\n") + pominiete.join(u'\n'));
    return static_cast<int32_t>(pp.ListaZlecenP.size() - przed);
}
