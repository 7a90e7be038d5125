// The exchange object of the XML formats. Here: the ERP's XML input, read
// into a new model, and the ERP's XML of bookings of the displayed schedule.
#pragma once
#include <QDomDocument>
#include <QString>
#include <cstdint>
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
};

// The one exchange object the ERP and PDM reads replace.
std::unique_ptr<DANE_XML>& GlobalnyDANE_XML();

// The open command's reader: a new global exchange object reads the file.
bool CzytajDaneWirtaXML(const QString& plik);
// The save commands: the global exchange object (a new one when there is
// none) writes through the dialog.
void ZapiszDaneWirtaXML(TFileDialogRequest& dialog);

// The text of the bookings, as written.
QString TekstWirtaXML();
