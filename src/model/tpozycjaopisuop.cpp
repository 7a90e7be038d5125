/*
 * Formats one label item as text and describes its fields in a table built on the first call and
 * shared afterwards.
 */
#include "model/tpozycjaopisuop.h"

QString TPozycjaOpisuOp::Opis() const
{
    // With symbol "Id", the default separator and NowaLinia set, the result is "<Id> " followed by
    // CR LF, so the separator stays before the line break.
    QString opis = QLatin1Char('<') + symbol.Tekst() + QLatin1Char('>') + Separator.Tekst();
    if (NowaLinia)
        opis += QStringLiteral("\r\n");
    return opis;
}

const TFieldTable<TPozycjaOpisuOp>& TPozycjaOpisuOp::Pola()
{
    static const TFieldTable<TPozycjaOpisuOp> pola = {
        Field<TPozycjaOpisuOp>("Nazwa", "TPozycjaOpisuOp", &TPozycjaOpisuOp::Nazwa),
        Field<TPozycjaOpisuOp>("symbol", "TPozycjaOpisuOp", &TPozycjaOpisuOp::symbol),
        Field<TPozycjaOpisuOp>("NrOpcji", "TPozycjaOpisuOp", &TPozycjaOpisuOp::NrOpcji),
        Field<TPozycjaOpisuOp>("Pozycja", "TPozycjaOpisuOp", &TPozycjaOpisuOp::Pozycja),
        Field<TPozycjaOpisuOp>("Separator", "TPozycjaOpisuOp", &TPozycjaOpisuOp::Separator),
        Field<TPozycjaOpisuOp>("NowaLinia", "TPozycjaOpisuOp", &TPozycjaOpisuOp::NowaLinia),
    };
    return pola;
}
