// XML documents of the exchange formats as the readers take them and the
// writers give them: a file becomes a document tree (decoded from
// Windows-1250 when its declaration says so, whitespace-only text left out,
// absurd nesting refused before any tree is built), and model texts become
// escaped attribute and element texts.
#pragma once
#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <stdexcept>

#include "platform/wyjatekprogramu.h"

// A file that is no XML document of the kind read.
class EBladDokumentuXml : public std::runtime_error, public EWyjatekProgramu {
public:
    ZORV_KOD_WYJATKU explicit EBladDokumentuXml(const QString& tekst);
    QString Message() const { return QString::fromUtf8(what()); }
};

// True when the document's declaration names the Windows-1250 code page.
bool DeklaracjaCp1250(const QByteArray& bajty);

// The document of the bytes; throws EBladDokumentuXml for anything that is
// no well-formed document or nests deeper than any exchange file does.
QDomDocument DokumentXml(const QByteArray& bajty);
// The same of a file; a file that cannot be read throws too.
QDomDocument DokumentXmlZPliku(const QString& plik);

// The document as text, in the code page its declaration names.
QByteArray BajtyDokumentuXml(const QDomDocument& dokument);

// A model text as element or attribute text: "&", "<", ">" and '"' escaped,
// and the line breaks and tabs a parser would fold into blanks as
// character references, so the text reads back unchanged.
QString TekstXml(const QString& tekst);
