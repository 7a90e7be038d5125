/*
 * Builds calendars, workstations, operations, processes and orders in the model singletons from
 * the ERP's XML document. Calendars must be read first, because operation times are scaled by the
 * workstation efficiency set there. All operations are then gathered in one basic process, which
 * the relations cut into chains, and each final chain gets an order whose dates come from the
 * document. The link from an operation back to its order element is the order ID kept in
 * WirtaLonZlecenie. Missing mandatory data throws EBladWirtaXML through every step, while lesser
 * gaps show a message and are skipped.
 */
#include "exchange/budowaxml.h"

#include <QHash>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "exchange/procesyerp.h"
#include "exchange/zasobyerp.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/rounding.h"
#include "platform/textparsing.h"

namespace {

// The child elements of that name that have child nodes of their own.
template <class F>
void ZaKazdym(const QDomElement& rodzic, const QString& nazwa, F f)
{
    // A null parent has no children in QDom, so an absent section simply runs no iteration and
    // callers need not test for it.
    for (QDomElement e = rodzic.firstChildElement(nazwa); !e.isNull(); e = e.nextSiblingElement(nazwa))
        if (e.hasChildNodes())
            f(e);
}

// The name serves only the error message, which quotes the text as it stood before trimming.
int32_t Liczba(const QString& tekst, const QString& nazwa)
{
    int32_t n = 0;
    if (!TryStrToInt(tekst.trimmed(), n))
        throw EBladWirtaXML(QStringLiteral("'%1' nie jest liczbą całkowitą: '%2'").arg(nazwa, tekst));
    return n;
}

// Only a missing attribute throws; one that is present but empty passes as an empty string.
QString Atrybut(const QDomElement& e, const QString& nazwa)
{
    if (!e.hasAttribute(nazwa))
        throw EBladWirtaXML(QStringLiteral("element '%1' nie ma atrybutu '%2'").arg(e.tagName(), nazwa));
    return e.attribute(nazwa);
}

// An optional integer: a missing or empty element gives none.
bool LiczbaOpcjonalna(const QDomElement& rodzic, const QString& nazwa, int32_t& n)
{
    // On false n is left untouched, so the caller's preset value stands. Text that is present but
    // no integer still throws through Liczba.
    const QDomElement e = rodzic.firstChildElement(nazwa);
    if (e.isNull() || e.text().trimmed().isEmpty())
        return false;
    n = Liczba(e.text(), nazwa);
    return true;
}

// The ID, the capacity and the windows are read before the calendar is added, so a bad value in
// them throws before this resource leaves anything in the model.
void DodajKalendarzZasobu(TIndeksyERP& indeksy, const QDomElement& z)
{
    const QString id = Atrybut(z, QStringLiteral("ID"));
    const QString rodzaj = z.firstChildElement(QStringLiteral("Rodzaj")).text();
    const int32_t pojemnosc = LiczbaElementu(z, QStringLiteral("Pojemnosc"));
    // The windows are kept in document order as pairs of Od and Do; nothing here sorts them or
    // compares their ends.
    std::vector<std::pair<int32_t, int32_t>> okna;
    for (QDomElement cw = z.firstChildElement(QStringLiteral("CzasWolny")); !cw.isNull();
         cw = cw.nextSiblingElement(QStringLiteral("CzasWolny")))
        okna.emplace_back(Liczba(Atrybut(cw, QStringLiteral("Od")), QStringLiteral("Od")),
                          Liczba(Atrybut(cw, QStringLiteral("Do")), QStringLiteral("Do")));
    TKalendarz* k = BazaKalendarzy()->DodajKalendarz(nullptr);
    k->Id = id;
    k->Nazwa = QStringLiteral("Kalendarz zasobu ") + id;
    TStanowisko* ws = indeksy.StanowiskoLubNowe(id);
    ws->Workcenter = rodzaj;
    ws->Pojemnosc = pojemnosc;
    int32_t wydajnosc = 0;
    // Without the element the workstation keeps the efficiency it already has. DodajGrupeGlowna
    // later multiplies run times by this value.
    if (LiczbaOpcjonalna(z, QStringLiteral("Wydajnosc"), wydajnosc))
        ws->Wydajnosc = wydajnosc;
    ws->wKalendarza = k;
    // The efficiency passed is that of a default period, not the workstation's, which acts on the
    // run times instead.
    DodajPrzerwyPozaOknami(*k, okna, TOkres().Wydajnosc);
}

// Each "Zasob" of the main group is one alternative: a variant of the operation on that
// workstation with its own time.
void DodajGrupeGlowna(TIndeksyERP& indeksy, TOperacjaTech& ot, const QDomElement& grupa)
{
    for (QDomElement z = grupa.firstChildElement(QStringLiteral("Zasob")); !z.isNull();
         z = z.nextSiblingElement(QStringLiteral("Zasob"))) {
        const QString id = Atrybut(z, QStringLiteral("ID"));
        const int32_t czas = LiczbaElementu(z, QStringLiteral("Czas"));
        TStanowisko* ws = indeksy.StanowiskoNaPierwszymKalendarzu(id, id, true);
        // Wydajnosc is a percentage: a Czas of 50 at 80 gives 40, and 200 at 150 gives 300. Halves
        // go to the even number, so 5 at 50 is 2.5 and becomes 2, while 7 at 50 is 3.5 and becomes
        // 4. Multiplying as doubles keeps the product from overflowing 32 bits.
        ot.DodajUsunWariant(ws, true)->t = static_cast<int32_t>(
            RoundHalfEven(static_cast<double>(czas) * static_cast<double>(ws->Wydajnosc) / 100.0));
    }
}

// One worker per workstation named, found again when another operation
// names it too, so that it never serves two operations at once.
TPracownik* PracownikStanowiska(TIndeksyERP& indeksy, const TStanowisko& ws)
{
    if (TPracownik* wp = indeksy.Pracownik(ws.Nazwa))
        return wp;
    // The worker shares the workstation's calendar object, so the calendar must already be set on
    // the workstation.
    TPracownik* wp = SystemProdukcyjny()->DodajPracownika(nullptr, ws.wKalendarza, true);
    // Dodaj receives nothing but the worker, so the name the lookup above searches for has to be
    // set before that call.
    wp->Id = ws.Nazwa;
    wp->Nazwa = ws.Nazwa;
    indeksy.Dodaj(wp);
    return wp;
}

void DodajGrupeDodatkowa(TIndeksyERP& indeksy, TOperacjaTech& ot, const QDomElement& grupa)
{
    const QString gid = Atrybut(grupa, QStringLiteral("ID"));
    TGrupaKompetencji* gk = nullptr;
    for (QDomElement z = grupa.firstChildElement(QStringLiteral("Zasob")); !z.isNull();
         z = z.nextSiblingElement(QStringLiteral("Zasob"))) {
        const bool pierwszy = gk == nullptr;
        if (pierwszy) {
            // The group is made only when a first "Zasob" turns up, so a group element without one
            // adds nothing.
            gk = SystemProdukcyjny()->DodajGrupeKompetencji(nullptr);
            // Operation 12 with group 3 gives "12_3", which keeps equal group IDs of different
            // operations apart.
            gk->Id = ot.Id + QStringLiteral("_") + gid;
            gk->Nazwa = gk->Id;
        }
        const QString id = Atrybut(z, QStringLiteral("ID"));
        const TStanowisko* ws = indeksy.Stanowisko(id);
        if (!ws) {
            ShowMessage(QStringLiteral("Odczyt XML: zasób dodatkowy %1 operacji %2 nie jest zasobem z sekcji "
                                       "'Kalendarz' - pominięty")
                            .arg(id, ot.Id));
            continue;
        }
        TPracownik* wp = PracownikStanowiska(indeksy, *ws);
        gk->ListaKompetencji.push_back(wp->DodajKompetencje(wp, gk, 1));
        if (pierwszy)
            ot.DodajKompetencje(wp, gk, 1, 1, -1, -1, 0);
    }
}

// Every operation goes into the one basic process. The order ID is stored on it because
// ZleceniaP_XML_Wirtalon needs it to find the order element once the chains are cut.
void DodajOperacje(TIndeksyERP& indeksy, TProcesTech& podstawowy, const QString& zlecenie, const QDomElement& o)
{
    TOperacjaTech& ot = *podstawowy.DodajOperacje(false);
    ot.Id = Atrybut(o, QStringLiteral("ID"));
    ot.Kod = ot.Id;
    ot.Nazwa = QStringLiteral("Operacja") + ot.Id;
    ot.Preemption = true;
    ot.WirtaLonZaplanowana = false;
    ot.WirtaLonZlecenie = zlecenie;
    bool pierwsza = true;
    for (QDomElement g = o.firstChildElement(QStringLiteral("Grupa")); !g.isNull();
         g = g.nextSiblingElement(QStringLiteral("Grupa"))) {
        // Position alone decides the role: the first "Grupa" names the main workstations, and each
        // later one names additional resources served by workers.
        if (pierwsza)
            DodajGrupeGlowna(indeksy, ot, g);
        else
            DodajGrupeDodatkowa(indeksy, ot, g);
        pierwsza = false;
    }
}

// An operation already planned gets exactly one variant, on the workstation it was booked on.
void DodajZaplanowana(TIndeksyERP& indeksy, TProcesTech& podstawowy, const QDomElement& o)
{
    const QString id = Atrybut(o, QStringLiteral("ID"));
    const QDomElement z = o.firstChildElement(QStringLiteral("Zasob"));
    if (z.isNull()) {
        ShowMessage(QStringLiteral("Odczyt XML: operacja zaplanowana %1 nie ma elementu 'Zasob' - pominięta").arg(id));
        return;
    }
    const QString zid = Atrybut(z, QStringLiteral("ID"));
    // Both ends are read before the operation is added, so a bad number cannot leave a half-filled
    // operation behind.
    const int32_t start = LiczbaElementu(z, QStringLiteral("DataStart"));
    const int32_t stop = LiczbaElementu(z, QStringLiteral("DataStop"));
    TOperacjaTech& ot = *podstawowy.DodajOperacje(false);
    ot.Id = id;
    ot.Kod = id;
    ot.Nazwa = QStringLiteral("Operacja") + id;
    ot.Preemption = true;
    // This mark keeps the operation out of the bookings written later, see OperacjaDoZapisu in
    // dane_xml.cpp.
    ot.WirtaLonZaplanowana = true;
    ot.WirtaLonDataStart = start;
    ot.WirtaLonDataStop = stop;
    // The run time is the booked span, so 480 to 600 gives 120. It is not scaled by the
    // efficiency, unlike the times in DodajGrupeGlowna.
    ot.DodajUsunWariant(indeksy.StanowiskoNaPierwszymKalendarzu(zid, zid), true)->t = stop - start;
}

// The process must hold at least one operation, which the caller's filter ensures.
void DodajZlecenie(TProcesTech* p, const QDomElement& z)
{
    TZlecenieProd* zp = ProgramProdukcji()->DodajZlecenieP(p, nullptr, true);
    // The element is null only when the document has no order with content. The order is then
    // named after the first operation and gets no strategy or date here.
    if (z.isNull()) {
        zp->Id = p->ListaOperacjiTechnol.front()->Id;
        return;
    }
    zp->Id = Atrybut(z, QStringLiteral("ID"));
    int32_t data = 0;
    // The text must match exactly, as it is not trimmed. Any other text, or no element at all,
    // means Forward.
    if (z.firstChildElement(QStringLiteral("Strategia")).text() == QLatin1String("Backward")) {
        zp->StrategiaHarm = QStringLiteral("Backward");
        // A Backward order without a latest stop gets no due date here, whereas a Forward order
        // without an earliest start is released at 0.
        if (LiczbaOpcjonalna(z, QStringLiteral("DataStopMax"), data))
            zp->SetDueDate(data);
    } else {
        zp->StrategiaHarm = QStringLiteral("Forward");
        zp->SetReleaseDate(LiczbaOpcjonalna(z, QStringLiteral("DataStartMin"), data) ? data : 0);
    }
}

} // namespace

QString TekstElementu(const QDomElement& rodzic, const QString& nazwa)
{
    const QDomElement e = rodzic.firstChildElement(nazwa);
    if (e.isNull())
        throw EBladWirtaXML(QStringLiteral("brak elementu '%1' w '%2'").arg(nazwa, rodzic.tagName()));
    // An element that exists but is empty gives an empty string; only a missing one throws.
    return e.text();
}

int32_t LiczbaElementu(const QDomElement& rodzic, const QString& nazwa)
{
    return Liczba(TekstElementu(rodzic, nazwa), nazwa);
}

void DaneZ_XML_Wirtalon(const QDomElement& dokument)
{
    const QDomElement kalendarz = dokument.firstChildElement(QStringLiteral("Kalendarz"));
    // A document without the section is accepted silently, while a section that is there but empty
    // is reported. Neither stops the read.
    if (kalendarz.isNull())
        return;
    if (!kalendarz.hasChildNodes()) {
        ShowMessage(QStringLiteral("Odczyt XML: brak danych w sekcji 'Kalendarz'"));
        return;
    }
    TIndeksyERP indeksy;
    ZaKazdym(kalendarz, QStringLiteral("Zasob"), [&](const QDomElement& z) { DodajKalendarzZasobu(indeksy, z); });
}

int32_t DaneZ_XML_WirtaLon(const QDomElement& dokument)
{
    SystemProdukcyjny()->DaneZ = QStringLiteral("XML-Wirtalon ver. ze zleceniami");
    const QDomElement zlecenia = dokument.firstChildElement(QStringLiteral("ZleceniaDoPlanowania"));
    // Only a message: reading goes on, since operations already planned may still follow.
    if (!zlecenia.hasChildNodes())
        ShowMessage(QStringLiteral("Odczyt XML: brak zleceń do planowania!"));
    // This process has to be the first in the list, because ProcesyT_XML_Wirtalon cuts the one at
    // the front.
    TProcesTech& podstawowy = *ProgramProdukcji()->DodajProcesT(nullptr, false, false, true, -1);
    TIndeksyERP indeksy;
    ZaKazdym(zlecenia, QStringLiteral("Zlecenie"), [&](const QDomElement& z) {
        const QString zid = Atrybut(z, QStringLiteral("ID"));
        ZaKazdym(z, QStringLiteral("Operacja"),
                 [&](const QDomElement& o) { DodajOperacje(indeksy, podstawowy, zid, o); });
    });
    ZaKazdym(dokument.firstChildElement(QStringLiteral("OperacjeZaplanowane")), QStringLiteral("Operacja"),
             [&](const QDomElement& o) { DodajZaplanowana(indeksy, podstawowy, o); });
    return static_cast<int32_t>(SystemProdukcyjny()->ListaStanowisk.size());
}

void ProcesyT_XML_Wirtalon(const std::vector<TRelacjaWirtalon>& relacje)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    if (pp.ListaProcesowT.empty())
        return;
    std::vector<TRelacjaERP> r;
    r.reserve(relacje.size());
    // Relations carry numbers while operations are identified by text, hence the conversion of
    // both ends.
    for (const TRelacjaWirtalon& w : relacje)
        r.push_back({TekstN(w.OperacjaNad), TekstN(w.OperacjaPod), w.Procent, 0, 0, nullptr});
    TOpcjeProcesowERP opcje;
    opcje.RelacjeOperacji = false;
    opcje.ZaplanowaneWLancuchach = true;
    opcje.DzielPoRozgalezieniu = false;
    TLancuchyERP(*pp.ListaProcesowT.front(), std::move(r), opcje).Buduj();
}

void ZleceniaP_XML_Wirtalon(const QDomElement& dokument)
{
    QHash<QString, QDomElement> wgId;
    QDomElement ostatnie;
    ZaKazdym(dokument.firstChildElement(QStringLiteral("ZleceniaDoPlanowania")), QStringLiteral("Zlecenie"),
             [&](const QDomElement& z) {
                 const QString id = Atrybut(z, QStringLiteral("ID"));
                 // With a repeated order ID the first element wins, while ostatnie moves on to the
                 // last one read.
                 if (!wgId.contains(id))
                     wgId.insert(id, z);
                 ostatnie = z;
             });
    // Final processes are collected before any order is added, so the program's list is not being
    // walked while DodajZlecenieP works on the program.
    std::vector<TProcesTech*> koncowe;
    // A final process has no successor. The test for operations also makes the calls of front()
    // valid, here and in DodajZlecenie.
    for (const auto& p : ProgramProdukcji()->ListaProcesowT)
        if (p->ListaNastepnikowProcesu.empty() && !p->ListaOperacjiTechnol.empty())
            koncowe.push_back(p.get());
    // The first operation decides for the whole chain: if it came from order A, the ID and dates
    // are A's even when later operations belong to B. An order ID not found falls back to the last
    // order element.
    for (TProcesTech* p : koncowe)
        DodajZlecenie(p, wgId.value(p->ListaOperacjiTechnol.front()->WirtaLonZlecenie, ostatnie));
}
