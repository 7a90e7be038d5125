/*
 * Builds the text listings of a schedule: by resource, by worker, by order, by insertion order and
 * by agreement with due dates. Small helpers turn a field, a resource or a missing object into
 * text, and the public functions assemble the lines into a QStringList. Some return that list,
 * others send it to the memo through TO_S::ZrzutDoMemo. Most listings just read the schedule, but
 * the worker listing sorts the workers' fields and the workstation agreement listing stores its
 * totals in the workstations.
 */
#include "schedule/listingiharmonogramu.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/formatdatetime.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/sortowania.h"
#include "schedule/tharm_rs.h"
#include "schedule/uzupelnieniapol.h"
#include "schedule/zapytaniaharmonogramu.h"

namespace {

QString N(int64_t v)
{
    return QString::number(v);
}

// A null object gives an empty id, so a listing can print incomplete data without checking each
// pointer itself.
template <class T>
QString IdLubNic(const T* obiekt)
{
    return obiekt ? obiekt->Id : QString();
}

// Null when any link from the field through its process to the order is missing; callers must
// check it.
const TZlecenieProd* ZleceniePola(const THPole& pole)
{
    return pole.wHProcesu && pole.wHProcesu->wHZlecenia ? pole.wHProcesu->wHZlecenia->wZleceniaP : nullptr;
}

const TProcesTech* ProcesT(const THProces& whp)
{
    return whp.wProcesuZ ? whp.wProcesuZ->wProcesuT : nullptr;
}

const TStanowisko* StanowiskoWariantu(const THPole& pole)
{
    return pole.wWariantu ? pole.wWariantu->wStanowiska : nullptr;
}

const TOperacjaTech* OperacjaZlecenia(const THPole& pole)
{
    return pole.wOperacjiZ ? pole.wOperacjiZ->wOperacjiTech : nullptr;
}

// Sorts the worker's own field list, which is why the worker is not const; the new order remains
// after the listing. Operation lines start with one space and break lines with two.
void PolaPracownika(THPracownik& whp, bool zPrzerwami, QStringList& sl)
{
    SortowanieHPolWgTRozp(whp);
    sl << QStringLiteral("Pracownik: ") + (whp.wPracownika ? whp.wPracownika->Opis() : QString());
    for (const THPole* pole : whp.ListaHPol) {
        // An operation that is not placed is left out, while a break is listed whenever breaks are
        // wanted, placed or not.
        const bool operacja = !pole->JestPrzerwa() && pole->Ustawione;
        const bool przerwa = pole->JestPrzerwa() && zPrzerwami;
        if (!operacja && !przerwa)
            continue;
        // A field gives one line for each of its complements passed on for this worker, so it can
        // appear more than once.
        DlaUzupelnienPola(whp, *pole, [&](const TUzupelnienieHPola* wuz) {
            sl << (operacja ? QStringLiteral(" ") : QStringLiteral("  ")) + OpisShort(*pole, wuz);
        });
    }
}

QString WNawiasach(const THPole& pole, const TUzupelnienieHPola* wuz)
{
    return QStringLiteral("  [") + OpisShort(pole, wuz) + QLatin1Char(']');
}

// The pattern must use %1 to %4 for the id, the item count, the load and the load without tpz. All
// four are replaced in one call, so a percent sign with a digit inside an id is not taken for a
// placeholder.
QString NaglowekZasobu(const QString& wzor, const THZasob& whz, std::size_t liczba)
{
    return wzor.arg(IdZasobu(whz), N(int64_t(liczba)), N(SumaryczneObciazenie(whz, true)),
                    N(SumaryczneObciazenie(whz, false)));
}

// In this format mm is the month and nn the minutes. The text ends with a space, which separates
// it from what follows in the line.
QString DataPola(TDateTime moment)
{
    return FormatDateTime(QStringLiteral("dd.mm.yyyy hh.nn.ss "), moment);
}

QString StanPola(const THPole& pole)
{
    return StanRealizacjiTekst(pole.StanRealizacji(), QString(), QStringLiteral("Oczekuje"),
                               QStringLiteral("Realizowana"), QStringLiteral("Zakończona"));
}

// Works for a field with gaps in its data: a missing operation or workstation prints as an empty
// id, and a missing variant prints t = 0. Both the numeric times and the calendar dates are given,
// so the two can be compared in one line.
QString LiniaPolaWgZlecen(const THPole& pole)
{
    return QString(14, QLatin1Char(' ')) + IdLubNic(OperacjaZlecenia(pole)) + QStringLiteral(", ")
           + IdLubNic(StanowiskoWariantu(pole)) + QStringLiteral(", iG = ") + N(pole.indeksGlobalny)
           + QStringLiteral(", tr = ") + N(pole.tRozp()) + QStringLiteral(", t = ")
           + N(pole.wWariantu ? pole.wWariantu->t : 0) + QStringLiteral(", tjZ = ") + N(pole.tjZuzyty)
           + QStringLiteral(", tZak = ") + N(pole.tZakonczenia()) + QStringLiteral(", Stan: ") + StanPola(pole)
           + (pole.Ustawione ? QStringLiteral(", Ustawione") : QStringLiteral(", NIE ustawione!"))
           + QStringLiteral(", [rozp: ") + DataPola(pole.TerminRozpoczecia()) + QStringLiteral(", zak: ")
           + DataPola(pole.TerminZakonczenia()) + QLatin1Char(']');
}

// Empty when the ERP data object does not exist, so headings can still be built without it.
QString KomentarzDanych()
{
    return O_S ? O_S->Komentarz : QString();
}

QString PodpisZAlgorytmem(const THarm_RS& wh)
{
    return OpisShort(wh, 30) + QStringLiteral(" (, algorytm ") + wh.NazwaAlgorytmu;
}

// The heading of the two insertion-order listings.
QStringList NaglowekWstawiania(const THarm_RS& wh, const QString& czego)
{
    return {QString(), KomentarzDanych(),
            QStringLiteral("--------------------------------------- kolejność wstawiania ") + czego
                + QStringLiteral(" do Harmonogramu ------------------------------------------------------"),
            OpisListyHZlecen(wh, 1), OpisListyHZlecen(wh, 2), PodpisZAlgorytmem(wh)};
}

// The last field of the order's last process, or nullptr when the order
// has no process or that process no field.
const THPole* OstatniePole(const THZlecenie& whz)
{
    // The order of the tests matters, since back() may not be called on an empty list.
    if (whz.ListaHProcesow.empty() || whz.ListaHProcesow.back()->ListaHPol.empty())
        return nullptr;
    return whz.ListaHProcesow.back()->ListaHPol.back().get();
}

void ZgodnoscWgZlecen(const THarm_RS& wh, QStringList& sl)
{
    sl << QStringLiteral("Informuje o terminowym (OK) lub nieterminowym (wcześniejszym lub późniejszym) "
                         "zaplanowanym zakończeniu zlecenia");
    sl << OpisShort(wh, 30) + QStringLiteral(" (harmonogram: ") + wh.NazwaAlgorytmu + QLatin1Char(')');
    for (const auto& whz : wh.ListaHZlecen) {
        // An order with nothing planned cannot end at its due date.
        const THPole* pole = OstatniePole(*whz);
        // Only an end equal to the due date is OK: for a due date of 480, both 470 and 490 get the
        // warning. An order without fields or without its wZleceniaP gets it too.
        const bool wTerminie =
            pole && whz->wZleceniaP && pole->tZakonczenia() == whz->wZleceniaP->DueDate();
        sl << QStringLiteral(" Zlecenie ") + IdLubNic(whz->wZleceniaP) + QStringLiteral(", ostatnie stanowisko: ")
                  + (pole ? IdLubNic(StanowiskoWariantu(*pole)) : QString())
                  + (wTerminie ? QStringLiteral(" - OK")
                               : QStringLiteral("- uwaga! Zakończenie zlecenia w innym terminie!"));
    }
}

// Every operation field of the workstation against its order's due date:
// the count of those that differ and the sum of the differences.
void ZgodnoscStanowiska(THStanowisko& whs, bool ogolnie, QStringList& sl)
{
    int32_t liczba = 0;
    int64_t suma = 0;
    for (const THPole* pole : whs.ListaHPol) {
        // Breaks have no due date to compare with, and neither has a field that leads to no order.
        const TZlecenieProd* z = pole->JestPrzerwa() ? nullptr : ZleceniePola(*pole);
        if (!z)
            continue;
        const int64_t koniec = pole->tZakonczenia();
        // Summed in 64 bits, as many differences could exceed 32. Two fields due at 100 and 200
        // that end at 90 and 200 give a sum of 10 and a count of 1.
        suma += std::llabs(int64_t(z->DueDate()) - koniec);
        if (z->DueDate() == koniec)
            continue;
        ++liczba;
        // Single differences are written out in the detailed listing; the general one shows just
        // the totals.
        if (!ogolnie)
            sl << QStringLiteral(" Stanowisko: ") + IdLubNic(whs.wStanowiska) + QStringLiteral(" Zlecenie: ") + z->Id
                      + QStringLiteral(", DD(raport) <> termin ułożony: ") + N(z->DueDate()) + QStringLiteral(" <> ")
                      + N(koniec);
    }
    // The totals overwrite whatever cecha1 and cecha2 held, in both kinds of listing.
    whs.cecha1 = liczba;
    // The sum is cut to the largest 32-bit value, so it cannot wrap to a negative number.
    whs.cecha2 = static_cast<int32_t>(std::min<int64_t>(suma, std::numeric_limits<int32_t>::max()));
}

// The general form prints semicolon-separated rows under a heading; the detailed form prints one
// line for each differing field.
void ZgodnoscWgStanowisk(THarm_RS& wh, bool ogolnie, QStringList& sl)
{
    if (ogolnie)
        sl << QStringLiteral("Niezgodność terminów w harmonogramie - wg stanowisk")
           << QStringLiteral("Stanowisko;liczba nieterminowych ustawień;sumaryczna wartość przesunięć");
    else
        sl << QStringLiteral("-------- Szczegółowe zestawienie nieterminowości zleceń - wg stanowisk "
                             "------------------------------------------------------");
    // Must run before the loop that prints the rows, because it fills the totals they show.
    for (const auto& whs : wh.ListaHStanowisk)
        ZgodnoscStanowiska(*whs, ogolnie, sl);
    if (!ogolnie)
        return;
    for (const auto& whs : wh.ListaHStanowisk)
        sl << IdLubNic(whs->wStanowiska) + QLatin1Char(';') + N(whs->cecha1) + QLatin1Char(';') + N(whs->cecha2);
}

} // namespace

// Joins the listings of all workstations and then of all workers, each resource with its own
// heading line. An operation done by a worker at a workstation can therefore show up in both
// sections.
QStringList ZawartoscHarmonogramuDoTStringList(const THarm_RS& wh, bool zPrzerwami)
{
    QStringList sl{QString(),
                   QStringLiteral("--------------------------------------- Harmonogram wg Stanowisk i pracowników "
                                  "-----------------------------------------"),
                   QStringLiteral("Harmonogram ") + OpisShort(wh, 30), QStringLiteral("Stanowiska")};
    for (const auto& whs : wh.ListaHStanowisk)
        sl << ZawartoscListyWhpo_DoTStringList(*whs, zPrzerwami);
    sl << QString() << QStringLiteral("Pracownicy");
    for (const auto& whp : wh.ListaHPracownikow)
        sl << ZawartoscListyWhpo_DoTStringList(*whp, zPrzerwami);
    sl << QString();
    return sl;
}

void ZawartoscHarmonogramuDoR2(const THarm_RS& wh, bool zPrzerwami)
{
    TO_S::ZrzutDoMemo(ZawartoscHarmonogramuDoTStringList(wh, zPrzerwami));
}

// The count in the heading is the size of the whole list, breaks included, even when they are not
// listed: 5 fields with 2 breaks still show 5 while the breaks are left out.
QStringList ZawartoscListyWhpo_DoTStringList(const THZasob& whz, bool zPrzerwami)
{
    QStringList sl{NaglowekZasobu(QStringLiteral(" Zasób(%1), ListaHPol.Count: %2, sumaryczne obciążenie: %3, "
                                                 "bez tpz: %4"),
                                  whz, whz.ListaHPol.size())};
    for (const THPole* pole : whz.ListaHPol)
        if (zPrzerwami || !pole->JestPrzerwa())
            DlaUzupelnienPola(whz, *pole, [&](const TUzupelnienieHPola* wuz) { sl << WNawiasach(*pole, wuz); });
    return sl;
}

// Starts from the resource's own complements instead of its fields, so its count can differ from
// that of ZawartoscListyWhpo_DoTStringList. A complement without a field is counted but gets no
// line.
QStringList ZawartoscListyWuz_DoTStringList(const THZasob& whz, bool zPrzerwami)
{
    QStringList sl{NaglowekZasobu(QStringLiteral(" Zasób %1, ListaUzupelnienHPol.Count: %2, sumaryczne obciążenie: "
                                                 "%3, bez tpz: %4"),
                                  whz, whz.ListaUzupelnienHPol.size())};
    for (const auto& wuz : whz.ListaUzupelnienHPol) {
        const THPole* pole = wuz->whPole;
        if (pole && (zPrzerwami || !pole->JestPrzerwa()))
            sl << WNawiasach(*pole, wuz.get());
    }
    return sl;
}

// Needs a schedule it may change, because each worker's fields are sorted by start before they are
// listed.
QStringList ZajetoscPracownikow(THarm_RS& wh, bool zPrzerwami)
{
    QStringList sl{QString(),
                   QStringLiteral("+-------------------------------------- Harmonogram wg Pracowników "
                                  "------------------------------------------------------"),
                   QStringLiteral("Harmonogram ") + OpisShort(wh, 30)};
    for (const auto& whp : wh.ListaHPracownikow)
        PolaPracownika(*whp, zPrzerwami, sl);
    return sl;
}

// Appends to the caller's list and keeps what is already there.
void ObciazenieGrupPracownikowDoStringList(const THarm_RS& wh, QStringList& sl)
{
    // A schedule without groups gets a single message instead of an empty result.
    if (wh.ListaHGrupKompetencji.empty()) {
        sl << QStringLiteral("Brak grup kompetencji");
        return;
    }
    for (const auto& whg : wh.ListaHGrupKompetencji) {
        sl << QStringLiteral("Obciążenie grupy kompetencji: ")
                  + (whg->wGrupyKompetencji ? whg->wGrupyKompetencji->Nazwa : QString());
        sl << QStringLiteral("[tRozp-tZak;Liczba ") + whg->Nazwa + QStringLiteral(",opis]");
        QString przedzialy;
        // The intervals of a group go into one line. One from 0 to 480 with 2 taken by operations
        // and 1 by the calendar, not itself from the calendar, reads [0-480;2Op,1K,O].
        for (const auto& b : whg->ListaZajetosci)
            przedzialy += QStringLiteral("[%1-%2;%3Op,%4K,%5]")
                              .arg(N(b->tRozp), N(b->tZak), N(b->LiczbaZajPrzezOp), N(b->LiczbaZajPrzezKal),
                                   b->OdKalendarza ? QStringLiteral("K") : QStringLiteral("O"));
        sl << przedzialy;
    }
}

// Takes the fields in list order with no filter, so breaks and unplaced fields are included.
QStringList ListaHPolDoTStrings(const THStanowisko& whs)
{
    QStringList sl;
    for (const THPole* pole : whs.ListaHPol)
        sl << OpisFull(*pole);
    return sl;
}

QStringList ListaUzupelnienHPolDoTStrings(const THZasob& whz)
{
    QStringList sl;
    for (const auto& wuz : whz.ListaUzupelnienHPol)
        sl << wuz->Opis();
    return sl;
}

// Nests orders, processes, fields and complements, indented by 2, 5, 14 and 21 spaces. Fields that
// are not placed are listed too, marked as such in their line, which makes this the listing to
// look at when an operation is missing from the resources.
QStringList Harmonogram_ByOrders(const THarm_RS& wh)
{
    QStringList sl{QString(), KomentarzDanych(),
                   QStringLiteral("--------------------------------------- Harmonogram wg Zleceń "
                                  "------------------------------------------------------"),
                   PodpisZAlgorytmem(wh)};
    for (const auto& whz : wh.ListaHZlecen) {
        sl << QStringLiteral("  Zlecenie ") + IdLubNic(whz->wZleceniaP) + QStringLiteral(",  ") + Opis(*whz);
        for (const auto& whp : whz->ListaHProcesow) {
            sl << QStringLiteral("     Proces ") + IdLubNic(ProcesT(*whp)) + QStringLiteral(",  ") + Opis(*whp);
            for (const auto& pole : whp->ListaHPol) {
                sl << LiniaPolaWgZlecen(*pole);
                for (const TUzupelnienieHPola* wuz : pole->ListaUzupelnien)
                    sl << QString(21, QLatin1Char(' ')) + wuz->Opis();
            }
        }
    }
    sl << QString();
    return sl;
}

// The listing is built once, so the memo and the file get the same lines. Without O_S just the
// memo is filled.
void HarmonogramDoMemoByOrders(const THarm_RS& wh)
{
    const QStringList sl = Harmonogram_ByOrders(wh);
    TO_S::ZrzutDoMemo(sl);
    if (O_S)
        O_S->ZapiszTStringsDoPliku(sl);
}

// Follows the recorded insertion order, which need not agree with the start times of the fields.
void HarmonogramDoMemoWgOperacji(const THarm_RS& wh)
{
    QStringList sl = NaglowekWstawiania(wh, QStringLiteral("operacji"));
    for (const THPole* pole : wh.ListaHPolwgKolejnosciWstawiania)
        sl << OpisFull(*pole);
    TO_S::ZrzutDoMemo(sl);
}

void HarmonogramDoMemoWgHProcesow(const THarm_RS& wh)
{
    QStringList sl = NaglowekWstawiania(wh, QStringLiteral("procesów"));
    for (const THProces* whp : wh.ListaHProcesowWgKolejnosciWstawiania)
        sl << Opis(*whp);
    TO_S::ZrzutDoMemo(sl);
}

// ogolnie matters for the workstation listing alone; by orders there is one form. With wgZlecen
// false the call also changes cecha1 and cecha2 of the workstations.
void HarmonogramZgodnoscDat(THarm_RS& wh, bool wgZlecen, bool ogolnie)
{
    QStringList sl{QString()};
    if (wgZlecen)
        ZgodnoscWgZlecen(wh, sl);
    else
        ZgodnoscWgStanowisk(wh, ogolnie, sl);
    TO_S::ZrzutDoMemo(sl);
}

bool HarmonogramDlaPracownikow(const THarm_RS&)
{
    return true;
}
