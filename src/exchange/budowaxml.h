// The model built from the ERP's XML input: the twins of the ERP builders
// that read the document instead of the input tree. They differ from the
// tree's builders: calendars are breaks only, run times scale with the
// workstation's efficiency, additional resources are workers named after
// their workstations, operations already planned join the chains, and the
// orders take their dates from the document.
#pragma once
#include <QDomElement>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

struct TRelacjaWirtalon;

// A document that cannot be read: the message names the element.
class EBladWirtaXML : public std::runtime_error {
public:
    explicit EBladWirtaXML(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    const QString& Tekst() const { return tekst_; }

private:
    QString tekst_;
};

// The text of the first child element of that name; throws when missing.
QString TekstElementu(const QDomElement& rodzic, const QString& nazwa);
// The same read as an integer; throws when it is no integer.
int32_t LiczbaElementu(const QDomElement& rodzic, const QString& nazwa);

// One calendar of breaks per resource of "Kalendarz", on the resource's
// workstation (made when missing).
void DaneZ_XML_Wirtalon(const QDomElement& dokument);
// The basic process with the orders' operations, their variants and
// workers, and the operations already planned. The number of workstations.
int32_t DaneZ_XML_WirtaLon(const QDomElement& dokument);
// The processes, cut from the basic process along the relations.
void ProcesyT_XML_Wirtalon(const std::vector<TRelacjaWirtalon>& relacje);
// One programme order per final process.
void ZleceniaP_XML_Wirtalon(const QDomElement& dokument);
