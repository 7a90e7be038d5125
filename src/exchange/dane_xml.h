// The exchange object of the XML formats: the ERP's XML input, read into a
// new model, and the ERP's XML of bookings of the displayed schedule; the
// program's own XML of a whole model, written and read; the
// production-system document and the own schedule document; the PDM
// document read as a model and the planned dates written back into it.
#pragma once
#include <QDomDocument>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dialogservice.h"

// A relation of the ERP XML input.
struct TRelacjaWirtalon {
    int32_t OperacjaNad = 0; // successor
    int32_t OperacjaPod = 0; // predecessor
    int32_t Procent = 0;
};

class DANE_XML {
public:
    QString Nazwa;
    std::vector<TRelacjaWirtalon> RelacjeWirtalon;
    // The document of the last read.
    QDomDocument Dokument;

    // Reads the ERP XML input into the model singletons, which the caller
    // has emptied. A file that is no such input, a missing mandatory element
    // or a text that is not a number is named in a message; the model is
    // emptied and the result is false.
    bool PobierzDane_WirtaXML(const QString& plik);
    // The relations of the loaded document.
    void PobierzRelacjeOperacjiWirtalon();

    // Asks for a file name (the dialog on its "*.xml" entry, 8) and writes
    // the bookings there; a failure is shown.
    void ZapiszDane_WirtaXML(TFileDialogRequest& dialog) const;
    // The bookings of the displayed schedule, UTF-8, CR LF; the target is
    // replaced only once the whole file is written. False on failure.
    bool ZapisDanychDoPliku_WirtaXML(const QString& plik, QString* blad = nullptr) const;

    // The open model as the own XML (Windows-1250, CR LF); a failure is
    // shown and the previous file stays.
    bool ZapiszDaneWe_XML_ZORV(const QString& plik);
    // Reads the own XML into the model singletons, which the caller has
    // emptied. True when every section was read; a failed section is named
    // in a message and ends alone; a file that is no XML reads nothing.
    bool PobierzDane_XML_ZORV(const QString& plik);

    // Asks for a file name (the dialog on its "*.xml" entry, 8) and writes
    // the production-system document of the displayed schedule; a failure
    // is shown and the previous file stays.
    void ZapiszDane_XML(TFileDialogRequest& dialog) const;
    // The same to a named file; false with the reason on failure.
    bool ZapiszDane_XML(const QString& plik, QString* blad = nullptr) const;
    // The own schedule document of the generated schedules; throws
    // EInOutError when the file cannot be written, which then stays.
    void ZapisDaneWyDoPliku_ZorvXML(const QString& plik) const;

    // Reads the PDM document into the model singletons, which the caller
    // has emptied, and keeps it for the write-back. A document that cannot
    // be read is named in a message; the model is emptied and the result
    // is false.
    bool PobierzDane_KalVeXML(const QString& plik);
    // The displayed schedule's planned dates written into the kept document,
    // saved to the file; false with a message when there is nothing to
    // write or the file cannot be written, which then stays.
    bool ZapiszDane_KalVeXML(const QString& plik);
};

// The open command's reader of the PDM document: a new global exchange
// object reads it.
bool CzytajDaneKalVeXML(const QString& plik);
// The kept PDM document's name with "_out" before its last four characters.
QString NazwaPlikuKalVeXMLOut();
// The write-back command: the global exchange object writes the displayed
// schedule into the kept document under the name above, and says so.
void ZapiszDaneKalVeXML();
// The open command's reader of the own XML: a temporary exchange object.
bool CzytajDaneXmlZorv(const QString& plik);
// The save command of the own XML: asks for the file (the dialog on its
// "*.xml" entry, 8, named "zorv_XML_DaneWe.xml"), asks before replacing one,
// and writes the open model.
void ZapiszDaneXmlZorv(TFileDialogRequest& dialog);
// The save command of the production-system document.
void ZapiszDaneSystemuXml(TFileDialogRequest& dialog);

// The text of the own XML of the open model, as written.
QString TekstXmlZorv();
// The production-system document of the displayed schedule; throws when
// there is none or an order has no main process.
QString TekstSystemuProdukcyjnegoXml();
// The own schedule document of the generated schedules.
QString TekstZorvXml();

// A save command's dialog (on its "*.xml" entry, 8) and the write of the
// chosen file; a failed write is shown.
void ZapiszXmlZDialogu(TFileDialogRequest& dialog, const std::function<bool(const QString&)>& zapisz);

// The one exchange object the ERP and PDM reads replace.
std::unique_ptr<DANE_XML>& GlobalnyDANE_XML();

// The open command's reader: a new global exchange object reads the file.
bool CzytajDaneWirtaXML(const QString& plik);
// The save commands: the global exchange object (a new one when there is
// none) writes through the dialog.
void ZapiszDaneWirtaXML(TFileDialogRequest& dialog);

// The text of the bookings, as written.
QString TekstWirtaXML();
