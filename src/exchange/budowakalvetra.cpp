/*
 * Builds the production model from an XML document in three passes: workstations with their
 * calendars, then technological processes with their operations, then production orders. The order
 * matters, because operations look up workstations by Id and orders look up processes by Id. The
 * last two passes walk the same 'planowanie' and 'produkcja' lists, so one 'zlecenie' element
 * yields both a process and an order. A missing main list or an unreadable operation time throws
 * EBladWirtaXML, while a foreign list element or a bad date shows a message and the import goes
 * on.
 */
#include "exchange/budowakalvetra.h"

#include <QHash>
#include <cmath>

#include "app/obslugaT.h"
#include "exchange/budowaxml.h"
#include "files/kodowaniemro.h"
#include "model/procedury.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/rounding.h"
#include "platform/textparsing.h"

namespace {

// A list element whose children are walked; missing, it throws.
QDomElement Lista(const QDomElement& rodzic, const QString& nazwa)
{
    const QDomElement e = rodzic.firstChildElement(nazwa);
    if (e.isNull())
        throw EBladWirtaXML(QStringLiteral("brak elementu '%1' w '%2'").arg(nazwa, rodzic.tagName()));
    return e;
}

// Each child element; one of another name is skipped after the message.
template <typename F>
void Elementy(const QDomElement& lista, const QString& nazwa, const QString& komunikat, F&& f)
{
    for (QDomElement e = lista.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == nazwa)
            f(e);
        else
            ShowMessage(komunikat);
    }
}

// A date or a time of day in the regional formats, seconds kept and
// milliseconds dropped; false with a message naming the element when the
// text is none.
bool CzasElementu(const QDomElement& rodzic, const QString& nazwa, bool data, TDateTime& wynik)
{
    const QString tekst = TekstElementu(rodzic, nazwa).trimmed();
    TDateTime t;
    if (data ? TryStrToDate(tekst, t) : TryStrToTime(tekst, t)) {
        // A time of day is a fraction of a day and may come out a hair under a whole second. The
        // 1e-6 s added before the floor keeps 28799.9999999 s at 28800 instead of dropping it to
        // 28799.
        wynik = data ? DateOf(t) : TDateTime(std::floor(TimeOf(t).Value() * 86400.0 + 1e-6) / 86400.0);
        return true;
    }
    ShowMessage(QStringLiteral("%1 '%2' w '%3' %4: '%5'")
                    .arg(data ? QStringLiteral("Data") : QStringLiteral("Godzina"), nazwa, rodzic.tagName(),
                         rodzic.firstChildElement(QStringLiteral("id")).text(),
                         tekst + (data ? QStringLiteral("' nie jest datą") : QStringLiteral("' nie jest godziną"))));
    return false;
}

// A time in hours with "." or "," as minutes, halves to even.
int32_t MinutyElementu(const QDomElement& rodzic, const QString& nazwa)
{
    const QString tekst = TekstElementu(rodzic, nazwa).trimmed();
    double godziny = 0;
    try {
        godziny = ParseRealDotOrComma(tekst);
    } catch (const EConvertError&) {
        throw EBladWirtaXML(QStringLiteral("'%1' nie jest liczbą: '%2'").arg(nazwa, tekst));
    }
    const double minuty = godziny * 60.0;
    // The range is checked before the cast because converting an out-of-range or non-finite double
    // to int32_t is undefined behaviour.
    if (!std::isfinite(minuty) || std::fabs(minuty) > 2147483647.0)
        throw EBladWirtaXML(QStringLiteral("'%1' jest poza zakresem: '%2'").arg(nazwa, tekst));
    // For example, 0.125 h is 7.5 minutes and gives 8, while 0.375 h is 22.5 minutes and gives 22.
    return static_cast<int32_t>(RoundHalfEven(minuty));
}

// A cyclic period on its weekday of the week of time zero (1 Sunday ..
// 7 Saturday); false when a time or the weekday is none.
bool OkresCykliczny(TOkres& o, const QDomElement& e)
{
    const int32_t dzien = LiczbaElementu(e, QStringLiteral("dzien_tygodnia"));
    if (dzien < 1 || dzien > 7) {
        ShowMessage(QStringLiteral("'dzien_tygodnia' okresu %1 poza 1..7: %2").arg(o.Id).arg(dzien));
        return false;
    }
    TDateTime od, doGodziny;
    if (!CzasElementu(e, QStringLiteral("godzina_rozpoczecia"), false, od)
        || !CzasElementu(e, QStringLiteral("godzina_zakonczenia"), false, doGodziny))
        return false;
    o.DzienTygodniaPocz = static_cast<uint16_t>(dzien);
    o.DzienTygodniaKon = static_cast<uint16_t>(dzien);
    // The day of time zero counts as Monday: weekday 2 adds 0 days, 7 adds 5, and Sunday, which is
    // 1, adds 6 and so closes the week. Both ends of the period fall on this one day.
    const TDateTime dzienOkresu = IncDay(O_S->CzasZero(), dzien == 1 ? 6 : dzien - 2);
    o.SetPoczatekDT(dzienOkresu + od);
    o.SetKoniecDT(dzienOkresu + doGodziny);
    return true;
}

// A one-off period needs two dates and two times. The chain stops at the first one that cannot be
// read, so a bad period gives one message and the caller drops it.
bool OkresJednorazowy(TOkres& o, const QDomElement& e)
{
    TDateTime d1, g1, d2, g2;
    if (!CzasElementu(e, QStringLiteral("data_rozpoczecia"), true, d1)
        || !CzasElementu(e, QStringLiteral("godzina_rozpoczecia"), false, g1)
        || !CzasElementu(e, QStringLiteral("data_zakonczenia"), true, d2)
        || !CzasElementu(e, QStringLiteral("godzina_zakonczenia"), false, g2))
        return false;
    // CzasElementu has cut the date to whole days and the time to a fraction of a day, so their
    // sum is a single moment.
    o.SetPoczatekDT(d1 + g1);
    o.SetKoniecDT(d2 + g2);
    return true;
}

void Okresy(TKalendarz& k, const QDomElement& lista, bool pozytywny, bool cykliczny)
{
    TListaOkresow& okresy = cykliczny ? k.ListaOkresowCyklicznych : k.ListaOkresowNiecykl;
    Elementy(lista, QStringLiteral("kalendarz"),
             QStringLiteral("Kalendarz stanowiska %1: pominięto element inny niż 'kalendarz'").arg(k.Id),
             [&](const QDomElement& e) {
                 // The period joins the list first and is filled in place. When its times cannot
                 // be read it is removed again with pop_back, which relies on it still being the
                 // last entry, so nothing else may be added to this list in between.
                 TOkres& o = *k.KopiujOkres_DodajPozytywny(nullptr, okresy);
                 o.Pozytywny = pozytywny;
                 o.Cykliczny = cykliczny;
                 o.Id = TekstElementu(e, QStringLiteral("id"));
                 o.SetTypOkresu(TekstElementu(e, QStringLiteral("typ")));
                 if (!(cykliczny ? OkresCykliczny(o, e) : OkresJednorazowy(o, e)))
                     okresy.pop_back();
             });
}

void Kalendarz(TKalendarz& k, const QDomElement& zasob)
{
    const QDomElement kalendarze = Lista(zasob, QStringLiteral("kalendarze"));
    for (const bool pozytywny : {true, false}) {
        // Only 'kalendarze' itself is required. A missing sign or kind element comes back as a
        // null QDomElement, which has no children to walk, so that part simply adds no periods.
        const QDomElement znak = kalendarze.firstChildElement(pozytywny ? QStringLiteral("pozytywne") : QStringLiteral("negatywne"));
        Okresy(k, znak.firstChildElement(QStringLiteral("cykliczne")), pozytywny, true);
        Okresy(k, znak.firstChildElement(QStringLiteral("jednorazowe")), pozytywny, false);
    }
}

// A date of the order; the fallback, named in a message, when it is none.
TDateTime DataZlecenia(const QDomElement& e, const QString& nazwa, TDateTime zastepcza)
{
    // Absence is tested separately so that its message can name the order; a date that is present
    // but unreadable is reported by CzasElementu. Both cases end in the fallback.
    if (e.firstChildElement(nazwa).isNull()) {
        ShowMessage(QStringLiteral("Zlecenie %1: brak '%2'").arg(e.firstChildElement(QStringLiteral("id")).text(), nazwa));
        return zastepcza;
    }
    TDateTime d;
    return CzasElementu(e, nazwa, true, d) ? d : zastepcza;
}

} // namespace

int32_t DaneZ_XML_Kalvetra(const QDomElement& dokument)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    const QDomElement zasoby = Lista(dokument, QStringLiteral("zasoby"));
    // An empty resource list is reported but does not stop the import, unlike a missing one, which
    // has already thrown.
    if (zasoby.firstChildElement().isNull())
        ShowMessage(QStringLiteral("TSystemProdukcyjny.DaneZ_XML_Kalvetra: 0 Zasobów"));
    sp.DaneZ = QStringLiteral("XML");
    Elementy(zasoby, QStringLiteral("zasob"), QStringLiteral("Nzasob.LocalName <> zasob"), [&](const QDomElement& e) {
        TStanowisko& s = *sp.DodajStanowisko(nullptr, nullptr);
        ProgramProdukcji()->KopiujUsunStanowisko(nullptr, &s, true);
        DaneZ_XML_Kalvetra(s, e);
    });
    // The count covers the whole list of the model, so workstations that were there before the
    // call are included.
    return static_cast<int32_t>(sp.ListaStanowisk.size());
}

void DaneZ_XML_Kalvetra(TStanowisko& s, const QDomElement& zasob)
{
    s.Id = TekstElementu(zasob, QStringLiteral("id"));
    s.Nazwa = s.Id;
    // The unit cost is kept in Kod and the currency in Workcenter, so code that reads those fields
    // for such a workstation gets these texts.
    s.Kod = TekstElementu(zasob, QStringLiteral("koszt_jednostkowy"));
    s.Workcenter = TekstElementu(zasob, QStringLiteral("waluta"));
    TKalendarz& k = *BazaKalendarzy()->DodajKalendarz(nullptr);
    s.wKalendarza = &k;
    // The calendar needs its Id before Kalendarz runs, because the message about a skipped element
    // names the workstation through it.
    k.Id = s.Id;
    k.Komentarz = QStringLiteral("kalendarz dla stanowiska ") + s.Id;
    Kalendarz(k, zasob);
}

void ProcesyT_XML_Kalvetra(const QDomElement& dokument)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    for (const QString& lista : {QStringLiteral("planowanie"), QStringLiteral("produkcja")})
        Elementy(Lista(dokument, lista), QStringLiteral("zlecenie"), QStringLiteral("NZlec.LocalName <> zlecenie"),
                 [&](const QDomElement& e) { DaneZ_XML_Kalvetra(*pp.DodajProcesT(nullptr, false, false, true, -1), e); });
    // Operations arrive in document order, so they are sorted by number once both lists are read.
    // The loop covers the processes of the whole program, including those present before the call.
    for (const auto& p : pp.ListaProcesowT)
        SortujListe(p->ListaOperacjiTechnol, CompareOperationsByNumber);
}

void DaneZ_XML_Kalvetra(TProcesTech& p, const QDomElement& zlecenie)
{
    p.Id = TekstElementu(zlecenie, QStringLiteral("id"));
    p.Nazwa = p.Id;
    p.KolorNaGancie = ColorFromRgbText(RandomColourText());
    // Without an 'operacje' element the process just stays empty, since the walk over a null
    // element does nothing.
    Elementy(zlecenie.firstChildElement(QStringLiteral("operacje")), QStringLiteral("operacja"),
             QStringLiteral("NOper.LocalName <> operacja"),
             [&](const QDomElement& e) { DaneZ_XML_Kalvetra(*p.DodajOperacje(false), e); });
}

void DaneZ_XML_Kalvetra(TOperacjaTech& o, const QDomElement& operacja)
{
    o.Id = TekstElementu(operacja, QStringLiteral("id"));
    o.Kod = o.Id;
    o.Nazwa = TekstElementu(operacja, QStringLiteral("nazwa_operacji"));
    o.NrOperacji = LiczbaElementu(operacja, QStringLiteral("klucz"));
    o.Preemption = true;
    // An operation whose resource is not found stays in the process without a variant, and its
    // times are then not read, so a bad 'tj' or 'tpz' does not throw there.
    TStanowisko* s = SystemProdukcyjny()->StanowiskoById(TekstElementu(operacja, QStringLiteral("id_zasobu")), true);
    if (!s)
        return;
    TWariantOperacji& w = *o.DodajUsunWariant(s, true);
    w.t = MinutyElementu(operacja, QStringLiteral("tj"));
    w.tpz = MinutyElementu(operacja, QStringLiteral("tpz"));
    w.Koszt = 0;
    w.NastepnaPoProcentach = 100;
}

// Returns the earliest release date of the orders read, but no later than teraz, which is also the
// result when there are no orders.
TDateTime ZleceniaP_XML_Kalvetra(const QDomElement& dokument, TDateTime teraz)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    QHash<QString, TProcesTech*> procesy;
    // The index spares a search of the process list for each order. Where two processes share an
    // Id, the later one replaces the earlier, so orders with that Id go to the last.
    for (const auto& p : pp.ListaProcesowT)
        procesy.insert(p->Id, p.get());
    TDateTime najwczesniej = teraz;
    for (const QString& lista : {QStringLiteral("planowanie"), QStringLiteral("produkcja")}) {
        const QChar status = lista == QStringLiteral("planowanie") ? u'p' : u'b';
        Elementy(Lista(dokument, lista), QStringLiteral("zlecenie"), QStringLiteral("NZlec.LocalName <> zlecenie"),
                 [&](const QDomElement& e) {
                     const QString id = TekstElementu(e, QStringLiteral("id"));
                     TProcesTech* p = procesy.value(id);
                     // ProcesById is asked only when the index has no process under this Id.
                     TZlecenieProd& z = *pp.DodajZlecenieP(p ? p : pp.ProcesById(id, true), nullptr, false);
                     z.Status = status;
                     // The fallback date passed on is today at midnight, so an undated order can
                     // pull the result back from, say, 14:30 to 00:00 of the same day.
                     najwczesniej = std::min(najwczesniej, DaneZ_XML_Kalvetra(z, e, DateOf(teraz)));
                 });
    }
    return najwczesniej;
}

TDateTime DaneZ_XML_Kalvetra(TZlecenieProd& z, const QDomElement& zlecenie, TDateTime dzis)
{
    z.Id = TekstElementu(zlecenie, QStringLiteral("id"));
    z.Nazwa = z.Id;
    z.KolorNaGancie = ColorFromRgbText(RandomColourText());
    z.Priorytet = LiczbaElementu(zlecenie, QStringLiteral("priorytet"));
    z.LiczbaSztuk_wZleceniu = LiczbaElementu(zlecenie, QStringLiteral("wielkosc_partii"));
    const TDateTime start = DataZlecenia(zlecenie, QStringLiteral("planowana_data_rozpoczecia"), dzis);
    // The start stands in for a missing or unreadable end, so such an order is released and due on
    // the same date.
    const TDateTime koniec = DataZlecenia(zlecenie, QStringLiteral("planowana_data_zakonczenia"), start);
    // The release date may not lie after the due date: a start on the 10th with an end on the 5th
    // gives the 5th for both.
    z.SetReleaseDateDT(start > koniec ? koniec : start);
    z.SetDueDateDT(koniec);
    return z.ReleaseDateDT();
}
