// The PDM document read as a new model and the displayed schedule's planned
// dates written back into it.
#include <exception>

#include "app/obslugaT.h"
#include "exchange/budowakalvetra.h"
#include "exchange/budowaxml.h"
#include "exchange/dane_xml.h"
#include "exchange/dokumentxml.h"
#include "exchange/xmldocument1.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "platform/formatdatetime.h"
#include "platform/safewrite.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thzlecenie.h"
#include "schedule/wyszukiwanie.h"

namespace {

// Time zero moved to an earlier week: one-off periods keep their moments
// and take their units anew; cyclic periods keep their place in the week
// of time zero. The calendars are expanded from the units.
void PrzesunOkresy(TDateTime staryCzasZero)
{
    // In days, and positive when time zero moved back. With a shift of 14.0, a cyclic period
    // starting on a Tuesday at 6:00 moves to the Tuesday two weeks earlier at 6:00. Time zero must
    // already be the new one when this runs.
    const double przesuniecie = staryCzasZero - O_S->CzasZero();
    for (const auto& k : BazaKalendarzy()->ListaKalendarzy) {
        for (const auto& o : k->ListaOkresowNiecykl) {
            o->SetPoczatekDT(o->PoczatekDT());
            o->SetKoniecDT(o->KoniecDT());
        }
        for (const auto& o : k->ListaOkresowCyklicznych) {
            o->SetPoczatekDT(TDateTime(o->PoczatekDT() - przesuniecie));
            o->SetKoniecDT(TDateTime(o->KoniecDT() - przesuniecie));
        }
    }
}

// Builds the model in two passes over time. Everything is first read against the start of the
// current week, because the earliest order moment is known only after the orders are read; then
// time zero is settled and the stored units are made to follow it.
void ModelZDokumentu(const QDomElement& dokument)
{
    O_S->RPX_TworzenieNowejStrukturyObiektowej(0, 0, 0, 0, 0, 0, 0, 0);
    // Taken once, so that time zero and the orders rest on the same moment.
    const TDateTime teraz = Now();
    O_S->SetCzasZero(StartOfTheWeek(teraz));
    J_C minuta;
    minuta.Podstawowa = TO_S::kMinuta;
    minuta.Krotnosc = 1;
    O_S->SetJednostkaCzasu(minuta);
    DaneZ_XML_Kalvetra(dokument);
    ProcesyT_XML_Kalvetra(dokument);
    const TDateTime najwczesniej = ZleceniaP_XML_Kalvetra(dokument, teraz);
    // Kept for PrzesunOkresy, which needs the distance between the old and the new time zero.
    const TDateTime staryCzasZero = O_S->CzasZero();
    // The minimum lets time zero move only backwards: orders from an earlier week pull it to the
    // start of that week, while later ones leave it in place.
    O_S->SetCzasZero(StartOfTheWeek(std::min(staryCzasZero, najwczesniej)));
    ProgramProdukcji()->PrzeliczDatyInt_bezZmianyDT();
    PrzesunOkresy(staryCzasZero);
    O_S->ZmianaLiczbyMaszyn = true;
    O_S->SymbolPakietu = QStringLiteral("RPX");
    O_S->SetNazwaBazy(O_S->NazwaPlikuBazy);
    BazaKalendarzy()->LiczbaTygodni = 5;
}

// The text of the child element, which is made when missing.
void UstawTekst(QDomDocument& d, QDomElement rodzic, const QString& nazwa, const QString& tekst)
{
    QDomElement e = rodzic.firstChildElement(nazwa);
    if (e.isNull())
        e = rodzic.appendChild(d.createElement(nazwa)).toElement();
    // Old content goes first, so a repeated export replaces the text instead of adding to it. QDom
    // elements are shared handles, so the by-value parameter still edits the document itself.
    while (e.hasChildNodes())
        e.removeChild(e.firstChild());
    e.appendChild(d.createTextNode(tekst));
}

void ZaplanowanaOperacja(QDomDocument& d, QDomElement operacja, const THPole& pole)
{
    // Schedule times count units from time zero. With the minute set by ModelZDokumentu, 1530 is
    // one day and 90 minutes, thus 01:30 on the second day.
    const TDateTime start = O_S->IncJednostkeCzasu(O_S->CzasZero(), pole.tRozp());
    const TDateTime koniec = O_S->IncJednostkeCzasu(O_S->CzasZero(), pole.tZakonczenia());
    UstawTekst(d, operacja, QStringLiteral("planowana_data_rozpoczecia"), DateToStr(start));
    UstawTekst(d, operacja, QStringLiteral("planowana_godz_rozpoczecia"), TimeToStr(start));
    UstawTekst(d, operacja, QStringLiteral("planowana_data_zakonczenia"), DateToStr(koniec));
    UstawTekst(d, operacja, QStringLiteral("planowana_godz_zakonczenia"), TimeToStr(koniec));
}

void ZaplanowaneZlecenie(QDomDocument& d, const THZlecenie& hz, const QDomElement& zlecenie)
{
    const QDomElement operacje = zlecenie.firstChildElement(QStringLiteral("operacje"));
    // Without an "operacje" element the loop does not run. A child of another name is reported and
    // skipped, and the rest are still processed.
    for (QDomElement e = operacje.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QStringLiteral("operacja")) {
            ShowMessage(e.tagName() + QStringLiteral(" - NOperacja.LocalName <> operacja"));
            continue;
        }
        // An operation with no match in the schedule keeps whatever planned dates the document
        // already held.
        if (const THPole* pole = HPoleById(hz, e.firstChildElement(QStringLiteral("id")).text()))
            ZaplanowanaOperacja(d, e, *pole);
    }
}

} // namespace

bool DANE_XML::PobierzDane_KalVeXML(const QString& plik)
{
    TXMLDocument1& x = XMLDocument1();
    // The previous document is closed before the new file is read, so it is gone even when reading
    // fails.
    x.Zamknij();
    try {
        x.Dokument = DokumentXmlZPliku(plik);
        x.FileName = plik;
        x.Active = true;
        ModelZDokumentu(x.Dokument.documentElement());
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Nie udało się odczytać danych KalVetra XML z pliku ") + plik + QStringLiteral(": ")
                    + QString::fromUtf8(e.what()));
        // A failure may come midway through the build, so both the document and the partly built
        // model are dropped; the export then refuses to run, as the document is no longer active.
        x.Zamknij();
        O_S->RPX_LikwidacjaStrukturObiektowych();
        return false;
    }
    return true;
}

bool DANE_XML::ZapiszDane_KalVeXML(const QString& plik)
{
    TXMLDocument1& x = XMLDocument1();
    const THarm_RS* h = HistoriaRS() ? HistoriaRS()->WyswietlanyHarmonogram : nullptr;
    // Checked before anything is changed, since the dates are written into the document in memory.
    if (!x.Active || !h) {
        ShowMessage(QStringLiteral("Nie zapisano pliku ") + plik + QStringLiteral(": ")
                    + (!x.Active ? QStringLiteral("nie wczytano dokumentu KalVetra XML")
                                 : QStringLiteral("nie wybrano harmonogramu do zapisu")));
        return false;
    }
    const QDomElement planowanie = x.Dokument.documentElement().firstChildElement(QStringLiteral("planowanie"));
    // Orders are matched by their "id" text, and those absent from the displayed schedule stay as
    // they are.
    for (QDomElement z = planowanie.firstChildElement(); !z.isNull(); z = z.nextSiblingElement())
        if (const THZlecenie* hz = HZlecenieByIdZlecenia(*h, z.firstChildElement(QStringLiteral("id")).text()))
            ZaplanowaneZlecenie(x.Dokument, *hz, z);
    QString blad;
    // If the write fails, the document in memory keeps the new dates; a further export overwrites
    // them.
    if (WriteFileSafely(plik, BajtyDokumentuXml(x.Dokument), &blad))
        return true;
    ShowMessage(QStringLiteral("Nie zapisano pliku ") + plik + QStringLiteral(": ") + blad);
    return false;
}

bool CzytajDaneKalVeXML(const QString& plik)
{
    GlobalnyDANE_XML() = std::make_unique<DANE_XML>();
    return GlobalnyDANE_XML()->PobierzDane_KalVeXML(plik);
}

QString NazwaPlikuKalVeXMLOut()
{
    const QString nazwa = XMLDocument1().FileName;
    // Assumes an extension of three letters and a dot: "dane.xml" becomes "dane_out.xml", which
    // leaves the source file untouched.
    return nazwa.left(nazwa.size() - 4) + QStringLiteral("_out") + nazwa.right(4);
}

void ZapiszDaneKalVeXML()
{
    if (!GlobalnyDANE_XML())
        GlobalnyDANE_XML() = std::make_unique<DANE_XML>();
    const QString nazwa = NazwaPlikuKalVeXMLOut();
    // Only success is announced here, because ZapiszDane_KalVeXML shows its own message for each
    // refusal.
    if (GlobalnyDANE_XML()->ZapiszDane_KalVeXML(nazwa))
        ShowMessage(QStringLiteral("Zapisano: ") + nazwa);
}
