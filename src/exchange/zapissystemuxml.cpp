// The production-system document (the routes of the programme's orders and
// the order sequence on each workstation of the displayed schedule) and the
// own schedule document (start and end of every operation of every
// generated schedule): UTF-8 text with CR LF, one element a line.
#include <stdexcept>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "exchange/dokumentxml.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/einouterror.h"
#include "platform/safewrite.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"

namespace {

const QString kWciecie = QStringLiteral("    ");
// The blanks the layout puts inside Operation and Sequence elements.
const QString kWciecieWewnatrz = QStringLiteral("   ");

// poziom counts the levels below the root at four blanks each: Process at level 2 gets 8 blanks,
// its Id at level 3 gets 12.
QString Wciecie(int poziom)
{
    return kWciecie.repeated(poziom);
}

// "<tag>text</tag>" at its indentation.
QString Wartosc(const QString& wciecie, const QString& tag, const QString& tekst)
{
    return wciecie + u'<' + tag + u'>' + TekstXml(tekst) + QStringLiteral("</") + tag + u'>';
}

QString Wartosc(const QString& wciecie, const QString& tag, int32_t liczba)
{
    return Wartosc(wciecie, tag, QString::number(liczba));
}

// The encoding named here must match the toUtf8() calls that turn both documents into bytes.
const QString kDeklaracjaUtf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString Linie(const QStringList& l)
{
    // join() puts CR LF only between lines; the second one ends the last line, so the file closes
    // with a line break.
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

const TProcesTech& ProcesGlowny(const TZlecenieProd& z)
{
    // An order without its main process stops the whole document. toStdString() gives UTF-8, which
    // ZapiszDane_XML turns back with fromUtf8().
    if (!z.wProcesuZ || !z.wProcesuZ->wProcesuT)
        throw std::runtime_error(QStringLiteral("zlecenie %1 nie ma procesu głównego").arg(z.Id).toStdString());
    return *z.wProcesuZ->wProcesuT;
}

// One Operation element of a route: three lines per variant.
void ZapiszOperacje_XML(QStringList& l, const TOperacjaTech& o)
{
    const QString w = Wciecie(4);
    const QString wewnatrz = w + kWciecieWewnatrz;
    l << w + QStringLiteral("<Operation No=\"%1\">").arg(o.NrOperacji);
    for (const auto& wariant : o.ListaWariantow) {
        // Nothing wraps a variant: two variants give six lines in a row, told apart by position
        // only. Writing an empty Resource_Id for a variant without a workstation keeps the lines
        // in threes.
        l << Wartosc(wewnatrz, QStringLiteral("Resource_Id"), wariant->wStanowiska ? wariant->wStanowiska->Id : QString())
          << Wartosc(wewnatrz, QStringLiteral("Cycle_Time"), wariant->t)
          << Wartosc(wewnatrz, QStringLiteral("Setup_Time"), wariant->tpz);
    }
    l << w + QStringLiteral("</Operation>");
}

// The Processes section: one Process per order of the programme.
void ZapiszProcesy_XML(QStringList& l)
{
    l << Wciecie(1) + QStringLiteral("<Processes>");
    for (const auto& z : ProgramProdukcji()->ListaZlecenP) {
        const TProcesTech& p = ProcesGlowny(*z);
        const QString w = Wciecie(3);
        // The count comes from the same list as the loop below, so it equals the number of
        // Operation elements in Route.
        l << Wciecie(2) + QStringLiteral("<Process>") << Wartosc(w, QStringLiteral("Id"), z->Id)
          << Wartosc(w, QStringLiteral("Name"), z->Nazwa) << Wartosc(w, QStringLiteral("Batch"), z->LiczbaSztuk_wZleceniu)
          << Wartosc(w, QStringLiteral("Nr_of_Operatoins"), static_cast<int32_t>(p.ListaOperacjiTechnol.size()))
          << w + QStringLiteral("<Route>");
        for (const auto& o : p.ListaOperacjiTechnol)
            ZapiszOperacje_XML(l, *o);
        l << w + QStringLiteral("</Route>") << Wciecie(2) + QStringLiteral("</Process>");
    }
    l << Wciecie(1) + QStringLiteral("</Processes>");
}

// The Process_Id line of one field: the Id of its production order.
void ZapiszHPole_XML(QStringList& l, const THPole& pole)
{
    // A null anywhere in the chain from field to process, schedule order and production order
    // gives an empty Process_Id instead of an exception, so the Sequence keeps its two lines.
    const THZlecenie* hz = pole.wHProcesu ? pole.wHProcesu->wHZlecenia : nullptr;
    const QString id = hz && hz->wZleceniaP ? hz->wZleceniaP->Id : QString();
    l << Wartosc(Wciecie(4) + kWciecieWewnatrz, QStringLiteral("Process_Id"), id);
}

// The Resources section: the workstations of the displayed schedule with
// their operation fields, numbered by position.
void ZapiszStanowiska_XML(QStringList& l)
{
    // Either no history or no displayed schedule ends the export here; the Processes lines
    // collected before this call are then dropped with the exception.
    const THarm_RS* h = HistoriaRS() ? HistoriaRS()->WyswietlanyHarmonogram : nullptr;
    if (!h)
        throw std::runtime_error("brak wyświetlanego harmonogramu");
    l << Wciecie(1) + QStringLiteral("<Resources>");
    int32_t nr = 0;
    for (const auto& hs : h->ListaHStanowisk) {
        const QString w = Wciecie(3);
        // Resource Ids run from 0 in list order. The name comes from the model's workstation and
        // falls back on the one kept in the schedule when that link is null; Capacity is fixed at
        // 1.
        l << Wciecie(2) + QStringLiteral("<Resource>") << Wartosc(w, QStringLiteral("Id"), nr++)
          << Wartosc(w, QStringLiteral("Name"), hs->wStanowiska ? hs->wStanowiska->Nazwa : hs->Nazwa)
          << Wartosc(w, QStringLiteral("Capacity"), 1) << w + QStringLiteral("<Schedule>");
        int32_t pozycja = 0;
        for (const THPole* pole : hs->ListaHPol) {
            // The position is taken before the break test, so breaks use up a number: operation,
            // break, operation gives Sequence Ids 0 and 2. Moving the increment below the test
            // would renumber the fields.
            const int32_t tu = pozycja++;
            if (pole->JestPrzerwa())
                continue;
            l << Wciecie(4) + QStringLiteral("<Sequence>")
              << Wartosc(Wciecie(4) + kWciecieWewnatrz, QStringLiteral("Id"), tu);
            ZapiszHPole_XML(l, *pole);
            l << Wciecie(4) + QStringLiteral("</Sequence>");
        }
        l << w + QStringLiteral("</Schedule>") << Wciecie(2) + QStringLiteral("</Resource>");
    }
    l << Wciecie(1) + QStringLiteral("</Resources>");
}

} // namespace

QString TekstSystemuProdukcyjnegoXml()
{
    QStringList l{kDeklaracjaUtf8,
                  QStringLiteral("<Production_System Name=\"System produkcyjny z ZoRV\" "
                                 "xsi:noNamespaceSchemaLocation=\"Prod_System.xsd\" "
                                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">")};
    ZapiszProcesy_XML(l);
    ZapiszStanowiska_XML(l);
    l << QStringLiteral("<Buffers>") << QStringLiteral("<Inter-Operational>1</Inter-Operational>")
      << QStringLiteral("</Buffers>") << QStringLiteral("</Production_System>");
    return Linie(l);
}

bool DANE_XML::ZapiszDane_XML(const QString& plik, QString* blad) const
{
    try {
        // The text is built in full before WriteFileSafely is entered, so a missing process or
        // schedule ends in the catch with no write attempted.
        return WriteFileSafely(plik, TekstSystemuProdukcyjnegoXml().toUtf8(), blad);
    } catch (const std::exception& e) {
        if (blad)
            *blad = QString::fromUtf8(e.what());
        return false;
    }
}

void DANE_XML::ZapiszDane_XML(TFileDialogRequest& dialog) const
{
    ZapiszXmlZDialogu(dialog, [this](const QString& plik) { return ZapiszDane_XML(plik); });
}

namespace {

void WpisZorvXml(QStringList& l, const QString& operacja, const QString& zasob, const THPole& pole)
{
    // Each call writes a complete Operacja around a single Zasob, so an operation with one
    // workstation field and two workers' fields appears as three Operacja elements with the same
    // ID.
    l << QStringLiteral("<Operacja ID=\"%1\">").arg(TekstXml(operacja))
      << QStringLiteral("<Zasob ID=\"%1\">").arg(TekstXml(zasob))
      << QStringLiteral("<Start>%1</Start>").arg(pole.tRozpoczeciaTpz())
      << QStringLiteral("<Stop>%1</Stop>").arg(pole.tZakonczenia()) << QStringLiteral("</Zasob>")
      << QStringLiteral("</Operacja>");
}

// The field's technological operation unless the ERP planned it before.
const TOperacjaTech* OperacjaWpisu(const THPole& pole)
{
    // Null tells both passes of HarmonogramZorvXml to skip the field. That covers a field with no
    // order operation or no technological one, as well as one whose operation has
    // WirtaLonZaplanowana set.
    const TOperacjaTech* o = pole.wOperacjiZ ? pole.wOperacjiZ->wOperacjiTech : nullptr;
    return o && !o->WirtaLonZaplanowana ? o : nullptr;
}

void HarmonogramZorvXml(QStringList& l, const THarm_RS& h)
{
    l << QStringLiteral("<Harmonogram Nazwa=\"%1\">").arg(TekstXml(OpisShort(h, 30)));
    // First the workstations: fields are reached through orders and processes, and the resource is
    // the workstation of the field's variant, or empty text without one.
    for (const auto& hz : h.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol)
                if (const TOperacjaTech* o = OperacjaWpisu(*pole))
                    WpisZorvXml(l, o->Id, pole->wWariantu && pole->wWariantu->wStanowiska ? pole->wWariantu->wStanowiska->Id : QString(), *pole);
    // Then the workers, whose break fields are passed over before an operation is looked up. The
    // Id falls back on the one kept in the schedule when the worker link is null.
    for (const auto& hpr : h.ListaHPracownikow) {
        const QString id = hpr->wPracownika ? hpr->wPracownika->Id : hpr->Id;
        for (const THPole* pole : hpr->ListaHPol)
            if (!pole->JestPrzerwa())
                if (const TOperacjaTech* o = OperacjaWpisu(*pole))
                    WpisZorvXml(l, o->Id, id, *pole);
    }
    l << QStringLiteral("</Harmonogram>");
}

} // namespace

QString TekstZorvXml()
{
    QStringList l{kDeklaracjaUtf8, QStringLiteral("<zorv_xml>"), QStringLiteral("<NumerWersjiXML>1</NumerWersjiXML>")};
    // Without a history the document still has its root and version line, just no Harmonogram.
    // With one, every schedule of the current list is written, not only the displayed one.
    if (HistoriaRS())
        for (const auto& h : HistoriaRS()->BiezacaListaHarmonogramow())
            HarmonogramZorvXml(l, *h);
    l << QStringLiteral("</zorv_xml>");
    return Linie(l);
}

void DANE_XML::ZapisDaneWyDoPliku_ZorvXML(const QString& plik) const
{
    QString blad;
    // Failure is thrown here, not returned as in ZapiszDane_XML, so the caller must be ready to
    // catch it.
    if (!WriteFileSafely(plik, TekstZorvXml().toUtf8(), &blad))
        throw EInOutError(blad);
}
