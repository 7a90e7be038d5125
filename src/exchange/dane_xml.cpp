/*
 * Reads the ERP's XML into a new model and writes the bookings of the displayed schedule as XML. A
 * read sets the time zero and the unit, creates an empty structure and lets the builders of
 * budowaxml.cpp fill it in a fixed order; an exception on the way empties the model again. The
 * global exchange object keeps the document and its relations between these steps. A write takes
 * nothing from that object: the text comes from the displayed schedule and is complete before the
 * file is touched.
 */
#include "exchange/dane_xml.h"

#include <exception>

#include "app/obslugaT.h"
#include "exchange/budowaxml.h"
#include "exchange/dokumentxml.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tpracownik.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/twariantoperacji.h"
#include "platform/safewrite.h"
#include "platform/textparsing.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

namespace {

// This is the "DataStart" directly under the root, a date with time, unlike the integer of the
// same name inside a "Zasob".
TDateTime CzasStartu(const QDomElement& dokument)
{
    const QString tekst = TekstElementu(dokument, QStringLiteral("DataStart")).trimmed();
    TDateTime dt;
    if (!TryStrToDateTime(tekst, dt))
        throw EBladWirtaXML(QStringLiteral("'DataStart' nie jest datą i godziną: '%1'").arg(tekst));
    return dt;
}

// Called only after a successful read, so a failed one leaves these settings as they were.
void UstawieniaModelu()
{
    O_S->ZmianaLiczbyMaszyn = true;
    O_S->SymbolPakietu = QStringLiteral("RPX");
    O_S->UstawieniaINI.UseHRPlanning = true;
    O_S->UstawieniaINI.UseCalendars = true;
    O_S->UstawieniaINI.UseSetupTimes = true;
    O_S->SetNazwaBazy(O_S->NazwaPlikuBazy);
    BazaKalendarzy()->LiczbaTygodni = 5;
}

void Rezerwacja(QStringList& l, const QString& operacja, const QString& zasob, const THPole& pole)
{
    // The IDs pass through TekstXml because a raw ampersand or "<" would break the attribute. The
    // start written is that of the set-up, so the booking covers set-up and run together.
    l << QStringLiteral("<Operacja ID=\"") + TekstXml(operacja) + QStringLiteral("\">")
      << QStringLiteral("<Zasob ID=\"") + TekstXml(zasob) + QStringLiteral("\">")
      << QStringLiteral("<DataStart>") + QString::number(pole.tRozpoczeciaTpz()) + QStringLiteral("</DataStart>")
      << QStringLiteral("<DataStop>") + QString::number(pole.tZakonczenia()) + QStringLiteral("</DataStop>")
      << QStringLiteral("</Zasob>") << QStringLiteral("</Operacja>");
}

// The field's technological operation unless it was planned before.
const TOperacjaTech* OperacjaDoZapisu(const THPole& pole)
{
    // A field without an order operation gives null too, so callers need a single test.
    const TOperacjaTech* o = pole.wOperacjiZ ? pole.wOperacjiZ->wOperacjiTech : nullptr;
    return o && !o->WirtaLonZaplanowana ? o : nullptr;
}

// Workstation bookings come first, in the order of orders, processes and fields, then those of the
// workers. An operation with one workstation and one worker thus yields two "Operacja" elements
// with the same ID.
void Rezerwacje(const THarm_RS& h, QStringList& l)
{
    for (const auto& z : h.ListaHZlecen)
        for (const auto& p : z->ListaHProcesow)
            for (const auto& pole : p->ListaHPol) {
                const TOperacjaTech* o = OperacjaDoZapisu(*pole);
                if (o && pole->wWariantu && pole->wWariantu->wStanowiska)
                    Rezerwacja(l, o->Id, pole->wWariantu->wStanowiska->Id, *pole);
            }
    for (const auto& hp : h.ListaHPracownikow) {
        // A row without a model worker is written under its own Id.
        const QString id = hp->wPracownika ? hp->wPracownika->Id : hp->Id;
        for (const THPole* pole : hp->ListaHPol) {
            if (pole->JestPrzerwa())
                continue;
            if (const TOperacjaTech* o = OperacjaDoZapisu(*pole))
                Rezerwacja(l, o->Id, id, *pole);
        }
    }
}

} // namespace

std::unique_ptr<DANE_XML>& GlobalnyDANE_XML()
{
    static std::unique_ptr<DANE_XML> dane;
    return dane;
}

bool CzytajDaneWirtaXML(const QString& plik)
{
    GlobalnyDANE_XML() = std::make_unique<DANE_XML>();
    return GlobalnyDANE_XML()->PobierzDane_WirtaXML(plik);
}

void ZapiszDaneWirtaXML(TFileDialogRequest& dialog)
{
    // Saving may come before any read; an empty object is enough, as the bookings come from the
    // schedule history.
    if (!GlobalnyDANE_XML())
        GlobalnyDANE_XML() = std::make_unique<DANE_XML>();
    GlobalnyDANE_XML()->ZapiszDane_WirtaXML(dialog);
}

bool DANE_XML::PobierzDane_WirtaXML(const QString& plik)
{
    RelacjeWirtalon.clear();
    try {
        Dokument = DokumentXmlZPliku(plik);
        const QDomElement dokument = Dokument.documentElement();
        // The time zero and the minute unit are set before any builder runs. A missing or
        // unreadable start date throws here, before the new structure is made.
        O_S->SetCzasZero(CzasStartu(dokument));
        J_C minuta;
        minuta.Podstawowa = TO_S::kMinuta;
        minuta.Krotnosc = 1;
        O_S->SetJednostkaCzasu(minuta);
        O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0);
        // The order matters: calendars set the efficiencies that scale the operation times,
        // relations can only cut operations that exist, and orders are given to the final
        // processes the cut leaves. Dates are recalculated last, over the finished orders.
        DaneZ_XML_Wirtalon(dokument);
        DaneZ_XML_WirtaLon(dokument);
        PobierzRelacjeOperacjiWirtalon();
        ProcesyT_XML_Wirtalon(RelacjeWirtalon);
        ZleceniaP_XML_Wirtalon(dokument);
        ProgramProdukcji()->PrzeliczDaty();
    } catch (const std::exception& e) {
        // The reader's own exception carries its message as a QString; for any other the text of
        // what() is taken as UTF-8.
        const auto* blad = dynamic_cast<const EBladWirtaXML*>(&e);
        ShowMessage(QStringLiteral("Nie udało się odczytać danych Wirtalon XML z pliku ") + plik + QStringLiteral(": ")
                    + (blad ? blad->Tekst() : QString::fromUtf8(e.what())));
        // Builders may have stopped half way, so the partial model is dropped as a whole.
        O_S->RPX_LikwidacjaStrukturObiektowych();
        return false;
    }
    UstawieniaModelu();
    return true;
}

void DANE_XML::PobierzRelacjeOperacjiWirtalon()
{
    RelacjeWirtalon.clear();
    // Dokument must be loaded first. Without the section the list stays empty, and a "Relacja"
    // with content that lacks one of its three numbers throws.
    const QDomElement relacje = Dokument.documentElement().firstChildElement(QStringLiteral("Relacje"));
    for (QDomElement r = relacje.firstChildElement(QStringLiteral("Relacja")); !r.isNull();
         r = r.nextSiblingElement(QStringLiteral("Relacja")))
        if (r.hasChildNodes())
            RelacjeWirtalon.push_back({LiczbaElementu(r, QStringLiteral("OperacjaNad")),
                                       LiczbaElementu(r, QStringLiteral("OperacjaPod")),
                                       LiczbaElementu(r, QStringLiteral("Procent"))});
}

QString TekstWirtaXML()
{
    QStringList l{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<APS>"),
                  QStringLiteral("<NumerWersjiXML>1</NumerWersjiXML>")};
    // Without a displayed schedule the result is still a well-formed document, only with no
    // bookings in it.
    if (HistoriaRS() && HistoriaRS()->WyswietlanyHarmonogram)
        Rezerwacje(*HistoriaRS()->WyswietlanyHarmonogram, l);
    l << QStringLiteral("</APS>");
    // The join puts CR LF only between lines, so the last line gets its own.
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool DANE_XML::ZapisDanychDoPliku_WirtaXML(const QString& plik, QString* blad) const
{
    // The bytes must be UTF-8 to agree with the encoding declared in the first line of the text.
    return WriteFileSafely(plik, TekstWirtaXML().toUtf8(), blad);
}

void ZapiszXmlZDialogu(TFileDialogRequest& dialog, const std::function<bool(const QString&)>& zapisz)
{
    dialog.FilterIndex = 8;
    const TFileDialogResult wybor = Dialogs().SaveFile(dialog);
    // Cancelling the dialog ends the command without a message.
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    // The chosen name goes back into the caller's request even if the write then fails.
    dialog.FileName = wybor.FileName();
    if (!zapisz(wybor.FileName()))
        ShowMessage(QStringLiteral("Nie udalo sie zapisac danych do pliku. Przed zapisem sprawdź poprawność danych i "
                                   "wygeneruj przynajmniej jeden harmonogram"));
}

void DANE_XML::ZapiszDane_WirtaXML(TFileDialogRequest& dialog) const
{
    ZapiszXmlZDialogu(dialog, [this](const QString& plik) { return ZapisDanychDoPliku_WirtaXML(plik); });
}
