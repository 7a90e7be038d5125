/*
 * Keeps the text as UTF-8 behind what(), which Message() decodes again.
 */
#include "platform/einouterror.h"

EInOutError::EInOutError(const QString& message)
    : std::runtime_error(message.toStdString())
    , EWyjatekProgramu("EInOutError")
{
}

QString EInOutError::Message() const
{
    return QString::fromUtf8(what());
}
