#include "platform/napis.h"

TNapis::TDane* TNapis::PustyNieNull() noexcept
{
    // Never freed: texts in objects alive at exit still point at it.
    static TDane* pusty = new TDane{-1, QString::fromLatin1("")};
    return pusty;
}

void TNapis::Ustaw(const QString& tekst)
{
    if (tekst.isNull())
        d_ = nullptr;
    else if (tekst.isEmpty())
        d_ = PustyNieNull();
    else
        d_ = new TDane{1, tekst};
}
