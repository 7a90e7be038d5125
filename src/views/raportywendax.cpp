/*
 * Builds semicolon-separated text reports from a schedule: the load and use of workstations per
 * calendar period, the working parameters of each workstation and the flow of the orders.
 * WEndax_ObciazenieStanowisk returns two tables made from one matrix of work, and its DoR2 wrapper
 * finds the shift length and sends the lines to the report window. The two Projekt2 functions
 * append to the caller's list instead. The order report goes through TPrzeplyw, which carries
 * values from one row to the next, so its result depends on the sequence of calls.
 */
#include "views/raportywendax.h"

#include <QHash>
#include <array>
#include <cstdlib>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "app/stringgridroutines.h"
#include "generation/miaryharmonogramu.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "platform/formatfloat.h"
#include "platform/textparsing.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

constexpr std::size_t kOkresow = 16;
// The first 14 periods are single columns and the last 2 are sums; the two kinds are printed with
// different number patterns, chosen by comparing the index with this count.
constexpr std::size_t kMiesiecy = 14;

struct TOkresRaportu {
    int64_t od = 0;
    int64_t do_ = 0;
    int32_t dniRobocze = 0;
};

QString L(int64_t wartosc)
{
    return QString::number(wartosc);
}

QString F(const char* wzorzec, long double wartosc)
{
    return FormatFloat(QString::fromLatin1(wzorzec), wartosc);
}

// value / dzielnik in "0.##"; 0 when there is nothing to divide by.
QString Iloraz(long double wartosc, long double dzielnik)
{
    return F("0.##", dzielnik <= 0 ? 0 : wartosc / dzielnik);
}

// The first day of the month, in time units from time zero.
int64_t T(int rok, int miesiac)
{
    // Without O_S every boundary is 0, so all the periods shrink to nothing instead of failing.
    return O_S ? static_cast<int64_t>(O_S->JednostekCzasuBetween(O_S->CzasZero(), EncodeDate(rok, miesiac, 1))) : 0;
}

// The time before 2012, its twelve months, January 2013, the whole range
// and the year 2012, with their working days.
std::array<TOkresRaportu, kOkresow> Okresy()
{
    // The entries depend on each other: the twelve months add up to 252, and 295 is that sum plus
    // the 21 days before and the 22 after. A change to one month must be carried into the totals.
    constexpr std::array<int32_t, kOkresow> dni = {21, 21, 21, 22, 20, 21, 20, 22, 22, 20, 23, 21, 19, 22, 295, 252};
    std::array<TOkresRaportu, kOkresow> okresy;
    okresy[0] = {0, T(2012, 1), dni[0]};
    // Each month ends where the next begins. December needs its own case, because there is no
    // month 13 to encode.
    for (int m = 1; m <= 12; ++m)
        okresy[static_cast<std::size_t>(m)] = {T(2012, m), m < 12 ? T(2012, m + 1) : T(2013, 1),
                                               dni[static_cast<std::size_t>(m)]};
    okresy[13] = {T(2013, 1), T(2013, 2), dni[13]};
    okresy[14] = {T(2011, 11), T(2013, 2), dni[14]};
    okresy[15] = {T(2012, 1), T(2013, 1), dni[15]};
    return okresy;
}

// A workstation's name in the chosen naming variant, by the position of
// its model workstation in the production system.
class TNazwyStanowisk {
public:
    TNazwyStanowisk()
    {
        // The positions are recorded once, which saves a search of the list for every row. They
        // hold only while ListaStanowisk keeps its order, so the object should live no longer than
        // one report.
        if (const TSystemProdukcyjny* sp = SystemProdukcyjny())
            for (std::size_t i = 0; i < sp->ListaStanowisk.size(); ++i)
                pozycje_.insert(sp->ListaStanowisk[i].get(), static_cast<int32_t>(i));
    }

    QString Nazwa(const THStanowisko& whs) const
    {
        const TSystemProdukcyjny* sp = SystemProdukcyjny();
        const int32_t wariant = O_S ? O_S->UstawieniaINI.iWybranejNazwyStanowiska : 0;
        // A workstation that is not in the production system is passed on with position -1.
        return sp ? sp->WybranaNazwaStanowiska(wariant, pozycje_.value(whs.wStanowiska, -1)) : QString();
    }

private:
    QHash<const TStanowisko*, int32_t> pozycje_;
};

// The name, the fields with breaks and the two loads, as both tables begin.
QStringList PoczatekWiersza(const THStanowisko& whs, const TNazwyStanowisk& nazwy)
{
    return {nazwy.Nazwa(whs), L(LiczbaPol(whs, true)), L(SumaryczneObciazenie(whs, true)),
            L(SumaryczneObciazenie(whs, false))};
}

QStringList Naglowek(const QString& tytul)
{
    // The last line names 20 columns: the 4 from PoczatekWiersza and then the 16 periods in the
    // order of Okresy. A change to either must be repeated here and in the numbering line above
    // it.
    return {QString(), tytul + (O_S ? O_S->Komentarz_krotki : QString()),
            QStringLiteral(" ; ; ;nr mc;0;1;2;3;4;5;6;7;8;9;10;11;12;13;suma1;suma2"),
            QStringLiteral("Zasób;l.oper.;obc.;bez_tpz;XII;I;II;III;IV;V;VI;VII;VIII;IX;X;XI;XII;I;all;2012")};
}

QString Uzycie(int32_t praca, int64_t dlugoscZmiany, const TOkresRaportu& okres, bool miesiac)
{
    // With a shift of 450 and 20 working days, 9000 units are available, so 4500 units of work
    // give 50. Without available time the cell is empty, but its separator still appears in the
    // joined row.
    const int64_t dostepne = dlugoscZmiany * okres.dniRobocze;
    if (dostepne <= 0)
        return QString();
    return F(miesiac ? "#.##" : "0.##", static_cast<long double>(praca) * 100 / dostepne);
}

// The operation fields of a workstation, in its list's order.
std::vector<const THPole*> PolaOperacji(const THStanowisko& whs)
{
    // The list's order is kept because the caller takes the front and back fields as the first and
    // the last operation.
    std::vector<const THPole*> pola;
    for (const THPole* pole : whs.ListaHPol)
        if (!pole->JestPrzerwa())
            pola.push_back(pole);
    return pola;
}

// The start of the field's order on the workstation (0 when it has none).
int64_t StartZleceniaNaStanowisku(const THPole& pole, const THStanowisko& whs)
{
    const THZlecenie* hz = HZlecenieHPola(pole);
    return hz ? hz->CzasRozpNaStanowisku(whs) : 0;
}

// Needs at least one field in pola, as front and back are read without a check. The divisions by n
// and n - 1 drop the fraction: a load of 100 over 3 orders gives 33, and first and last order
// starts of 100 and 400 with 4 orders give a spacing of 100.
QString WierszParametrowStanowiska(const THStanowisko& whs, const std::vector<const THPole*>& pola, int64_t n)
{
    const int64_t C = SumaryczneObciazenie(whs, false);
    // One operand is widened first, so that the subtraction runs in 64 bits. With a first start of
    // 100, a last end of 700 and a load of 450, the span is 600 and the breaks, rpt - C, are 150.
    const int64_t rpt = int64_t{pola.back()->tZak} - pola.front()->tRozp();
    // The spacing of n orders has n - 1 gaps; with fewer than two there is
    // none.
    const int64_t odstep =
        n > 1 ? (StartZleceniaNaStanowisku(*pola.back(), whs) - StartZleceniaNaStanowisku(*pola.front(), whs)) / (n - 1)
              : 0;
    int64_t przesuniec = 0;
    int64_t wartoscPrzesuniec = 0;
    // Only positive shifts count, both in the number and in the sum.
    for (const THPole* pole : pola)
        if (pole->PrzesunieteNaStanowisku > 0) {
            ++przesuniec;
            wartoscPrzesuniec += pole->PrzesunieteNaStanowisku;
        }
    const QString id = whs.wStanowiska ? whs.wStanowiska->Id : QString();
    // The ten values follow the column line written by WEndax_Projekt2_ObciazenieStanowiskDoR2;
    // keep both in the same order.
    return QStringList{id,
                       L(n > 0 ? C / n : 0),
                       L(LiczbaPol(whs, false)),
                       F("0", C),
                       F("0.##", static_cast<long double>(C) / 60),
                       L(rpt),
                       L(std::max<int64_t>(odstep, 0)),
                       L(rpt - C),
                       L(przesuniec),
                       L(wartoscPrzesuniec)}
        .join(QLatin1Char(';'));
}

// The stay of a process: from its first field's start to its last field's
// end; 0 without fields.
int64_t Pobyt(const THProces& hp)
{
    return hp.ListaHPol.empty() ? 0 : int64_t{hp.ListaHPol.back()->tZak} - hp.ListaHPol.front()->tRozp();
}

// The order flow walked with the previous order's end and real start and
// the running sums.
struct TPrzeplyw {
    int64_t Cprev = 0;
    int64_t Rprev = 0;
    int64_t sumaCykli = 0;
    int64_t sumaPobytow = 0;
    bool pierwsze = true;

    // Call it once per order, in list order: each call both returns a row and moves the running
    // values on, so a repeated call would count the order twice.
    QString Wiersz(const THZlecenie& hz)
    {
        const int64_t B = hz.ProcessingTimeNormatywny();
        const int64_t Cj = hz.Cj();
        const int64_t R = hz.TerminRozpoczeciaReczywisty();
        int64_t opz = 0;
        int64_t przesuniec = 0;
        int64_t wartoscPrzesuniec = 0;
        for (const auto& hp : hz.ListaHProcesow) {
            opz = Pobyt(*hp);
            sumaPobytow += opz;
            // The first order has no predecessor and adds no cycle. Forward orders are measured by
            // their ends, the others by their starts in reverse: ends of 500 and then 620 add 120,
            // and so do starts of 900 and then 780.
            if (!pierwsze)
                sumaCykli += hz.HwPrzod ? Cj - Cprev : Rprev - R;
            for (const auto& pole : hp->ListaHPol)
                if (pole->PrzesunieteNaStanowisku > 0) {
                    ++przesuniec;
                    wartoscPrzesuniec += pole->PrzesunieteNaStanowisku;
                }
        }
        // Absolute values make the distances independent of the scheduling direction. For the
        // first order the previous values are still 0, so its distances are counted from time
        // zero.
        const int64_t odlR = std::abs(Rprev - R);
        const int64_t odlZ = std::abs(Cj - Cprev);
        const QString wiersz = QStringList{hz.wZleceniaP ? hz.wZleceniaP->Id : QString(),
                                           F("0", B),
                                           F("0.##", static_cast<long double>(B) / 60),
                                           L(Cj),
                                           L(hz.Fj()),
                                           L(hz.Opoznienie()),
                                           L(odlR),
                                           F("0.##", static_cast<long double>(odlR) / 60),
                                           L(odlZ),
                                           F("0.##", static_cast<long double>(odlZ) / 60),
                                           L(opz),
                                           L(opz - B),
                                           L(przesuniec),
                                           L(wartoscPrzesuniec)}
                                   .join(QLatin1Char(';'));
        // These are updated only after the row is built; any earlier, and both distances would
        // come out as 0.
        Cprev = Cj;
        Rprev = R;
        pierwsze = false;
        return wiersz;
    }
};

QString Podsumowanie(const char* tytul, long double minuty)
{
    // The title is read as UTF-8 because some titles hold Polish letters. A value of 90 gives "90
    // [min], 1.5 [h]. " after the title.
    return QString::fromUtf8(tytul) + F("0.##", minuty) + QStringLiteral(" [min], ") + F("0.##", minuty / 60) +
           QStringLiteral(" [h]. ");
}

} // namespace

// Both tables read the same matrix, with the workstation as the first index and the period as the
// second. The second table relates each entry to the shift length times the period's working days.
QStringList WEndax_ObciazenieStanowisk(const THarm_RS& wh, int32_t dlugoscZmiany)
{
    const std::array<TOkresRaportu, kOkresow> okresy = Okresy();
    const TNazwyStanowisk nazwy;
    // Every workstation's work in every period, computed first.
    std::vector<std::array<int32_t, kOkresow>> praca(wh.ListaHStanowisk.size());
    for (std::size_t s = 0; s < wh.ListaHStanowisk.size(); ++s)
        for (std::size_t k = 0; k < kOkresow; ++k)
            praca[s][k] = ObciazenieWPrzedziale(*wh.ListaHStanowisk[s], false, okresy[k].od, okresy[k].do_);

    QStringList linie = Naglowek(QStringLiteral("Zestawienie obciążenia zasobów produkcyjnych. Zestaw danych: "));
    for (std::size_t s = 0; s < wh.ListaHStanowisk.size(); ++s) {
        QStringList wiersz = PoczatekWiersza(*wh.ListaHStanowisk[s], nazwy);
        for (std::size_t k = 0; k < kOkresow; ++k)
            wiersz << F(k < kMiesiecy ? "#" : "0", praca[s][k]);
        linie << wiersz.join(QLatin1Char(';'));
    }
    linie << Naglowek(QStringLiteral("Poziom wykorzystania zasobów produkcyjnych w [%]. Zestaw danych: "));
    for (std::size_t s = 0; s < wh.ListaHStanowisk.size(); ++s) {
        QStringList wiersz = PoczatekWiersza(*wh.ListaHStanowisk[s], nazwy);
        // A shift length of 0 or less leaves all these cells empty, while the first table is not
        // affected by it.
        for (std::size_t k = 0; k < kOkresow; ++k)
            wiersz << Uzycie(praca[s][k], dlugoscZmiany, okresy[k], k < kMiesiecy);
        linie << wiersz.join(QLatin1Char(';'));
    }
    return linie;
}

void WEndax_ObciazenieStanowiskDoR2(const THarm_RS& wh)
{
    const TStanForm_db* okno = Okno<TStanForm_db>();
    // With the window open its field decides, and text that is not a number becomes 0, which
    // empties the percentages. The 450 applies only when the window is absent.
    const int32_t dlugoscZmiany = okno ? StrToIntDef(okno->LabeledEdit3.Text(), 0) : 450;
    AppendToReportWindow(WEndax_ObciazenieStanowisk(wh, dlugoscZmiany));
}

void WEndax_Projekt2_ObciazenieStanowiskDoR2(const THarm_RS& wh, QStringList& sl)
{
    sl << QStringLiteral("Obciążenie stanowisk") << QStringLiteral("opis pól:")
       << QStringLiteral("obc.1 - obciążenie jednostkowe (jednym zleceniem)")
       << QStringLiteral("l.op. - liczba operacji") << QStringLiteral("obc.[m] - sumaryczne obciążenie [min]")
       << QStringLiteral("obc.[h] - sumaryczne obciążenie [h]")
       << QStringLiteral("rpt - rozpiętość przepływu zleceń (od czasu rozpoczęcia pierwszej operacji do "
                         "zakończenia ostatniej")
       << QStringLiteral("sr.c - średni odstęp operacji (od czasu zakończenia pierwszej operacji do zakończenia "
                         "ostatniej / (liczbę operacji -1) )")
       << QStringLiteral("dlg.przerw - długość przerw")
       << QStringLiteral("l.przes. - liczba wymuszonych przesunięć operacji przy harmonogramowaniu")
       << QStringLiteral("w.przes[m]. - sumaryczna wartość wymuszonych przesunięć operacji przy harmonogramowaniu")
       << QString() << QStringLiteral("Zestawienie wybranych parametrów pracy stanowisk")
       << QStringLiteral("stanowisko;obc.1;l.op.;obc.[m];obc.[h];rpt;sr.c;dlg.przerw;l.przes;w.przes[m]");
    // This counts the orders of the whole schedule, not those that visit a given workstation.
    const auto n = static_cast<int64_t>(wh.ListaHZlecen.size());
    for (const auto& whs : wh.ListaHStanowisk) {
        const std::vector<const THPole*> pola = PolaOperacji(*whs);
        // Workstations without operations are left out, which also meets the need of
        // WierszParametrowStanowiska for a first and a last field.
        if (!pola.empty())
            sl << WierszParametrowStanowiska(*whs, pola, n);
    }
}

void WEndax_Projekt2_ZleceniaDoR2(THarm_RS& wh, QStringList& sl)
{
    // The last of these lines names 14 columns, in the order in which TPrzeplyw::Wiersz joins its
    // values.
    sl << QStringLiteral("Przepływ zleceń") << QStringLiteral("opis pól:")
       << QStringLiteral("obc.[m] - sumaryczne obciążenie [min]") << QStringLiteral("obc.[h] - sumaryczne obciążenie [h]")
       << QStringLiteral("Cj - czas zakończenia zlecenia") << QStringLiteral("Fj - czas przepływu zlecenia")
       << QStringLiteral("Lj - nieterminowość zlecenia")
       << QStringLiteral("odl.R[m] - czas od rozpoczęcia poprzedniego zlecenia")
       << QStringLiteral("odl.R[h] - czas od rozpoczęcia poprzedniego zlecenia")
       << QStringLiteral("odl.Z[m] - czas od zakończenia poprzedniego zlecenia")
       << QStringLiteral("odl.Z[h] - czas od zakończenia poprzedniego zlecenia")
       << QStringLiteral("opz - okres pobytu zlecenia (od czasu rozpoczęcia pierwszej operacji do zakończenia "
                         "ostatniej")
       << QStringLiteral("dlg.przerw - długość przerw")
       << QStringLiteral("l.przes - liczba wymuszonych przesunięć operacji przy harmonogramowaniu")
       << QStringLiteral("w.przes[m] - sumaryczna wartość wymuszonych przesunięć operacji przy harmonogramowaniu "
                         "[min]")
       << QString() << QStringLiteral("Zestawienie wybranych parametrów zleceń")
       << QStringLiteral("id;obc.[m];obc.[h];Cj;Fj;Lj;odl.R[m];odl.R[h];odl.Z[m];odl.Z[h];opz;dlg.przerw;l.przes;"
                         "w.przes[m]");
    TPrzeplyw przeplyw;
    // The rows must all be made before the means below, since making them fills sumaCykli and
    // sumaPobytow.
    for (const auto& hz : wh.ListaHZlecen)
        sl << przeplyw.Wiersz(*hz);
    // The count is converted to floating point before 1 is taken off: with no orders n - 1 is then
    // -1, which Iloraz turns into 0, where an unsigned size would wrap round. With 3 orders and a
    // cycle sum of 90, the mean is 90 / 2 = 45 minutes, or 90 / 120 = 0.75 hours.
    const auto n = static_cast<long double>(wh.ListaHZlecen.size());
    const TWidokHZlecen l(wh.ListaHZlecen);
    // A cycle lies between two orders, a stay within one: without them the
    // means are 0.
    sl << QStringLiteral("Średni cykl = ") + Iloraz(przeplyw.sumaCykli, n - 1) + QStringLiteral(" [min], ") +
              Iloraz(przeplyw.sumaCykli, 60 * n - 60) + QStringLiteral(" [h]. ")
       << QStringLiteral("Średni czas pobytu = ") + Iloraz(przeplyw.sumaPobytow, n) + QStringLiteral(" [min], ") +
              Iloraz(przeplyw.sumaPobytow, 60 * n) + QStringLiteral(" [h]. ")
       << Podsumowanie("Cmax = ", Cmax(wh, l, false, false)) << Podsumowanie("CŚr = ", CSr(wh, l))
       << Podsumowanie("Fmax = ", Fmax(wh, l)) << Podsumowanie("FŚr = ", FSr(wh, l));
}
