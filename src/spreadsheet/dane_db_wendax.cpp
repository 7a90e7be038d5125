/*
 * Turns a workstation table and a table of production reports into the shared model reached
 * through SystemProdukcyjny() and ProgramProdukcji(). The panel's choices are first reduced to one
 * TParametryWx, which both reading stages use to filter their rows. Workstations come first
 * because a report finds its variants by looking them up in the model, and orders come last
 * because they are made from the processes the reports left there. The count of left-out reports
 * is kept outside the stages, so it can be shown whichever of them was the last to run.
 */
#include "spreadsheet/dane_db_wendax.h"

#include <QMap>
#include <algorithm>
#include <iterator>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/textparsing.h"
#include "spreadsheet/ramkawendax.h"

namespace {

// This array and the next run in parallel: one button index picks both the code compared with the
// "grupa" column and the text used in the descriptions. Index 4 gives 11 and "11". Code 0 switches
// the group filter off.
constexpr int32_t kKodyGrupWx[] = {0, 1, 2, 3, 11, 13, 14, 15, 21, 22};
constexpr const char* kTekstyGrupWx[] = {"00", "01", "02", "03", "11", "13", "14", "15", "21", "22"};
constexpr const char* kCzesciZbiorowWx[] = {"ALL", "BECZ", "CYST", "DOD_USL_RiB", "GL_STRZ", "KRIOG", "MAG"};
constexpr const char* kTpzDlugieWx[] = {", bez tpz", ", tpz proporcjonalnie", ", pełny tpz na raport"};
constexpr const char* kTpzKrotkieWx[] = {"_BezTpz", "_TpzProp", "_TpzNaRap"};
// The values index the two text arrays above and are cast straight from the button index, so all
// three must keep the same order.
enum TTrybTpzWx { kBezTpzWx, kTpzProporcjonalnieWx, kPelnyTpzWx };

// An index of a radio group, kept inside its items.
template <std::size_t N, class T>
int32_t PozycjaWx(int32_t indeks, const T (&)[N])
{
    // An index of -1 becomes 0, and 12 in a group of ten becomes 9, so the result can index the
    // array without a further check.
    return std::clamp<int32_t>(indeks, 0, static_cast<int32_t>(N) - 1);
}

int32_t FiltrWx(const QString& tekst)
{
    // Text that is no integer, an empty field included, gives -1, which RaportWybranyWx reads as a
    // filter not set.
    return StrToIntDef(tekst.trimmed(), -1);
}

struct TParametryWx {
    int32_t KodGrupy;
    int32_t Klient;
    int32_t Produkcyjne;
    TTrybTpzWx Tpz;
    bool Liczba; // capacity mode "Liczba"
};

TParametryWx ParametryWx(const TOpcjeWendax& o)
{
    return {kKodyGrupWx[PozycjaWx(o.RadioGroup1, kKodyGrupWx)], FiltrWx(o.LabeledEdit1), FiltrWx(o.LabeledEdit2),
            static_cast<TTrybTpzWx>(PozycjaWx(o.RadioGroup2, kTpzDlugieWx)),
            PozycjaWx(o.RadioGroup4, kTrybyPojemnosciWendax) == 1};
}

// Workstations of the group from "Stanowiska_2012".
void StanowiskaWx(TSesjaBazy& baza, const TParametryWx& p)
{
    // The enumerators are column positions and must follow the order of the names passed to the
    // table below.
    enum { kGrupa, kStanowisko, kRodzaj, kOpis, kMistrz, kPojemnosc };
    const TTabelaWendax t(baza, QStringLiteral("Stanowiska_2012"),
                          {"grupa", "STANOWISKO_ROB", "Rodzaj_stan", "Opis_stan", "Mistrz", "pojemnosc"});
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    PoczatekPetliWendax(t.Wierszy());
    for (int32_t w = 0; w < t.Wierszy(); ++w) {
        WierszWendax(w + 1);
        if (p.KodGrupy != 0 && t.Calkowita(w, kGrupa) != p.KodGrupy)
            continue;
        const int32_t pojemnosc = t.Calkowita(w, kPojemnosc);
        // With a capacity of 3, the "Liczba" mode makes three workstations of capacity 1, and the
        // other mode makes one of capacity 3. In the "Liczba" mode a capacity of 0 makes none.
        const int32_t kopii = p.Liczba ? pojemnosc : 1;
        for (int32_t n = 1; n <= kopii; ++n) {
            TStanowisko& ws = *sp.DodajStanowisko(nullptr, KalendarzWendax());
            // The first copy keeps the bare name and the later ones become name_2, name_3. All
            // copies share Kod, which is how StanowiskaRaportuWx finds them together.
            ws.Id = t.Tekst(w, kStanowisko) + (n > 1 ? QStringLiteral("_") + QString::number(n) : QString());
            ws.Kod = t.Tekst(w, kStanowisko);
            ws.Nazwa = t.Tekst(w, kRodzaj) + QStringLiteral(", ") + t.Tekst(w, kOpis);
            ws.Workcenter = t.Tekst(w, kMistrz);
            ws.Pojemnosc = p.Liczba ? 1 : pojemnosc;
            ++O_S->_poz2;
        }
    }
}

// Column positions in the report table, in the same order as the names listed in RaportyWx; a
// change to one needs the same change to the other.
enum KolumnyRaportuWx {
    kIloscWx, kGrupaWx, kKlientWx, kProdukcyjneWx, kNrOperacjiWx, kCzasRaportuWx, kNazwaOperacjiWx, kStanowiskoWx,
    kTjWx, kTpzWx, kSeriaWx
};

bool RaportWybranyWx(const TTabelaWendax& t, int32_t w, const TParametryWx& p)
{
    if (t.Calkowita(w, kIloscWx) <= 0)
        return false;
    if (p.KodGrupy != 0 && t.Calkowita(w, kGrupaWx) != p.KodGrupy)
        return false;
    // With neither order filter set, each row that got this far is taken. Otherwise one matching
    // number is enough, as the two tests are joined by "or".
    if (p.Klient == -1 && p.Produkcyjne == -1)
        return true;
    // An unreadable cell falls back to -2, not -1, so that it cannot equal a filter that is not
    // set. With the customer filter at 500 and the other at -1, a row with text in NR_ZLEC_PROD
    // compares -2 with -1 and does not slip through.
    return StrToIntDef(t.Tekst(w, kKlientWx).trimmed(), -2) == p.Klient
           || StrToIntDef(t.Tekst(w, kProdukcyjneWx).trimmed(), -2) == p.Produkcyjne;
}

int32_t TpzRaportuWx(const TTabelaWendax& t, int32_t w, const TParametryWx& p, int32_t ilosc)
{
    switch (p.Tpz) {
    case kBezTpzWx:
        return 0;
    case kTpzProporcjonalnieWx: {
        const double seria = t.Liczba(w, kSeriaWx);
        // Floating-point division by zero would yield infinity or NaN instead of stopping, so the
        // zero batch is caught before it can reach the conversion to whole minutes.
        if (seria == 0)
            throw std::domain_error("WLK_SERII = 0: dzielenie przez zero");
        // The set-up is shared out by the reported part of the batch: a table value of 2 with 5
        // pieces out of 20 gives 2 * 60 * 5 / 20 = 30 minutes.
        return CalkowiteMinutyWendax(t.Liczba(w, kTpzWx) * 60.0 * ilosc / seria, 0);
    }
    case kPelnyTpzWx:
        return CalkowiteMinutyWendax(t.Liczba(w, kTpzWx) * 60.0, 0);
    }
    return 0;
}

// The workstations a report's variants go on: by id, or every one of the
// code.
std::vector<TStanowisko*> StanowiskaRaportuWx(const QString& stanowisko, const TParametryWx& p)
{
    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    if (p.Liczba)
        return sp.StanowiskaByKod(stanowisko, false);
    // A missing workstation becomes an empty list, so the caller has one test for both modes.
    TStanowisko* ws = sp.StanowiskoById(stanowisko, false);
    return ws ? std::vector<TStanowisko*>{ws} : std::vector<TStanowisko*>{};
}

void RaportWx(const TTabelaWendax& t, int32_t w, const TParametryWx& p, const std::vector<TStanowisko*>& stanowiska)
{
    // The figures are worked out before the process is added, so a batch size of 0 throws without
    // leaving a half-filled process in the model.
    const int32_t ilosc = t.Calkowita(w, kIloscWx);
    const int32_t czas = CalkowiteMinutyWendax(ilosc * t.Liczba(w, kTjWx) * 60.0, 1);
    const int32_t tpz = TpzRaportuWx(t, w, p, ilosc);
    const TDateTime stop = t.DataCzas(w, kCzasRaportuWx);
    // A process is added for each row without looking for an earlier one, so two reports with the
    // same production order number give two processes with the same Id.
    TProcesTech& proces = *ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
    proces.Id = t.Tekst(w, kProdukcyjneWx);
    proces.Nazwa = t.Tekst(w, kKlientWx);
    TOperacjaTech& op = *proces.DodajOperacje(true);
    op.Kod = t.Tekst(w, kNrOperacjiWx);
    // ZleceniaWx later takes this date as the due date of the order.
    op.DataStop = stop;
    op.Nazwa = t.Tekst(w, kNazwaOperacjiWx);
    // Copies of one workstation become alternatives with the same run time and set-up time; the
    // report still counts once in _poz2.
    for (TStanowisko* ws : stanowiska) {
        TWariantOperacji& wariant = *op.DodajUsunWariant(ws, true);
        wariant.t = czas;
        wariant.tpz = tpz;
    }
    ++O_S->_poz2;
}

// Reports from the data set's table; the reports on workstations the model
// lacks, counted by workstation, go to pominiete.
void RaportyWx(TSesjaBazy& baza, const QString& tabela, const TParametryWx& p, QMap<QString, int32_t>& pominiete)
{
    const TTabelaWendax t(baza, tabela,
                          {"ILOSC_WYKONANA_RAPORT", "grupa", "NR_ZLECENIA_KLIENTA", "NR_ZLEC_PROD", "NR_OPERACJI",
                           "CZAS_RAPORTU", "NAZWA_OPERACJI", "STANOWISKO_ROB", "Tj_MASZYNOWY", "TPZ_MASZYNOWY",
                           "WLK_SERII"});
    PoczatekPetliWendax(t.Wierszy());
    for (int32_t w = 0; w < t.Wierszy(); ++w) {
        // The loop is left by a break and not by an exception, so the reports already added stay
        // in the model.
        if (WierszWendax(w + 1))
            break;
        if (!RaportWybranyWx(t, w, p))
            continue;
        const std::vector<TStanowisko*> stanowiska = StanowiskaRaportuWx(t.Tekst(w, kStanowiskoWx), p);
        // The map's operator[] starts a new workstation at 0, so its first left-out report counts
        // as 1. QMap keeps its keys sorted, which also orders the lines of the message.
        if (stanowiska.empty())
            ++pominiete[t.Tekst(w, kStanowiskoWx)];
        else
            RaportWx(t, w, p, stanowiska);
    }
}

void PominieteWx(const QMap<QString, int32_t>& pominiete)
{
    if (pominiete.isEmpty())
        return;
    QStringList linie{QStringLiteral("Pominięto raporty na stanowiskach spoza modelu (stanowisko: liczba raportów):")};
    for (auto it = pominiete.cbegin(); it != pominiete.cend(); ++it)
        linie << it.key() + QStringLiteral(": ") + QString::number(it.value());
    ShowMessage(linie.join(u'\n'));
}

void ZleceniaWx()
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    PetlaZlecenWendax(static_cast<int32_t>(pp.ListaProcesowT.size()), false, [&pp](int32_t i) {
        TProcesTech* p = pp.ListaProcesowT[static_cast<std::size_t>(i)].get();
        // Calling back() on an empty operation list would be undefined, so such a process gets no
        // order.
        if (p->ListaOperacjiTechnol.empty())
            return;
        TZlecenieProd& z = *pp.DodajZlecenieP(p, nullptr, true);
        z.StrategiaHarm = QStringLiteral("Backward");
        z.Id = p->Id;
        z.Nazwa = p->Nazwa;
        z.SetDueDateDT(p->ListaOperacjiTechnol.back()->DataStop);
        ++O_S->_poz2;
    });
}

} // namespace

TOpisWendax OpisWendax(const TOpcjeWendax& o)
{
    const TParametryWx p = ParametryWx(o);
    const int32_t zbior = PozycjaWx(o.RadioGroup3, kCzesciZbiorowWx);
    const QString czesc = QString::fromLatin1(kCzesciZbiorowWx[zbior]);
    const QString grupa = QString::fromLatin1(kTekstyGrupWx[PozycjaWx(o.RadioGroup1, kTekstyGrupWx)]);
    TOpisWendax opis;
    // The name built here is the table RaportyWx reads, not just a label: the first button gives
    // WENDAX_2012_ALL_grupy and the last WENDAX_2012_MAG_grupy.
    opis.Tabela = QStringLiteral("WENDAX_2012_") + (zbior == 0 ? QStringLiteral("ALL") : czesc) + "_grupy";
    opis.Dlugi = QStringLiteral("Grupa Stanowisk: ") + (p.KodGrupy == 0 ? QStringLiteral("Wszystkie stanowiska") : grupa)
                 + QStringLiteral(", baza:") + opis.Tabela
                 + (p.Klient < 1 ? QStringLiteral(", wszystkie zl. klienta")
                                 : QStringLiteral(", Zl.klienta: ") + QString::number(p.Klient))
                 + (p.Produkcyjne < 1 ? QStringLiteral(", wszystkie zl. produkcyjne")
                                      : QStringLiteral(", Zl.prod: ") + QString::number(p.Produkcyjne))
                 + QString::fromUtf8(kTpzDlugieWx[p.Tpz])
                 + (p.Liczba ? QStringLiteral(", stanowiska wielokrotne") : QStringLiteral(", wg pojemnosci"));
    // With the first button chosen in each group and both order fields empty this gives
    // GrSt.00_Baza.ALL_Zk.all_Zp.all_BezTpz_PojSt.
    opis.Krotki = QStringLiteral("GrSt.") + grupa + QStringLiteral("_Baza.") + czesc
                  + (p.Klient < 1 ? QStringLiteral("_Zk.all") : QStringLiteral("_Zk.") + QString::number(p.Klient))
                  + (p.Produkcyjne < 1 ? QStringLiteral("_Zp.all")
                                       : QStringLiteral("_Zp.") + QString::number(p.Produkcyjne))
                  + QString::fromLatin1(kTpzKrotkieWx[p.Tpz])
                  + (p.Liczba ? QStringLiteral("_WieleSt") : QStringLiteral("_PojSt"));
    return opis;
}

bool PobierzDane_DB_Wendax(TSesjaBazy& baza, const TOpcjeWendax& o, const QString& plik)
{
    const TBusyGuard zajety;
    const TParametryWx p = ParametryWx(o);
    const TOpisWendax opis = OpisWendax(o);
    OtwarcieWendax(opis.Dlugi, opis.Krotki, CzasZeroWendax2012());
    QMap<QString, int32_t> pominiete;
    // The stages are joined by &&, so one that returns false keeps the later ones from running on
    // an incomplete model.
    const bool zbudowany =
        EtapWendax(QStringLiteral("Pobieranie listy stanowisk "), QStringLiteral("błąd przy pobieraniu listy stanowisk"),
                   [&] { StanowiskaWx(baza, p); })
        && EtapWendax(QStringLiteral("Pobieranie operacji/raportów v2 "),
                      QStringLiteral("Błąd przy pobieraniu operacji"), [&] { RaportyWx(baza, opis.Tabela, p, pominiete); })
        && EtapWendax(QStringLiteral("Tworzenie zleceń "), QString(), [] { ZleceniaWx(); });
    // Called whatever the stages returned, so the reports left out before a failure are listed
    // too.
    PominieteWx(pominiete);
    return KoniecWendax(zbudowany, true, plik);
}
