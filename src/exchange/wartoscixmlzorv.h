// The value forms of the program's own XML of a whole model: how a value of
// the model is spelled in an attribute, and how an attribute is read back.
// The readers throw EConvertError naming the element and the attribute.
#pragma once
#include <QDomElement>
#include <QString>
#include <cstdint>

#include "platform/currency.h"
#include "platform/tcolor.h"
#include "platform/tdatetime.h"

// name="value" with the value escaped, preceded by one blank.
QString AtrybutXml(const QString& nazwa, const QString& wartosc);
QString AtrybutXml(const QString& nazwa, int32_t wartosc);
// "-1" or "0".
QString AtrybutXmlBool(const QString& nazwa, bool wartosc);
// "yyyy-mm-dd hh:nn:ss", the date alone at exactly midnight.
QString AtrybutXmlData(const QString& nazwa, TDateTime wartosc);
// 15 significant digits with the regional decimal separator.
QString AtrybutXmlReal(const QString& nazwa, double wartosc);
// The colour's identifier, else "$" and eight hexadecimal digits.
QString AtrybutXmlKolor(const QString& nazwa, TColor wartosc);

// The attribute's text; empty when missing.
QString TekstAtrybutu(const QDomElement& e, const QString& nazwa);
int32_t LiczbaAtrybutu(const QDomElement& e, const QString& nazwa);
// "0" or "False" false, any other number or "True" true, in any letter case.
bool BoolAtrybutu(const QDomElement& e, const QString& nazwa);
// The pattern above, the date alone accepted.
TDateTime DataAtrybutu(const QDomElement& e, const QString& nazwa);
// A decimal number with either separator, whatever the regional one.
double RealAtrybutu(const QDomElement& e, const QString& nazwa);
// A period efficiency: the real times 10000, halves to even.
Currency WydajnoscAtrybutu(const QDomElement& e, const QString& nazwa);
TColor KolorAtrybutu(const QDomElement& e, const QString& nazwa);
