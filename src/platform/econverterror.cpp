/*
 * Stores the message as UTF-8 in the standard base; Message() decodes it.
 */
#include "platform/econverterror.h"

EConvertError::EConvertError(const QString& message)
    : std::invalid_argument(message.toStdString())
    , EWyjatekProgramu("EConvertError")
{
}

QString EConvertError::Message() const
{
    return QString::fromUtf8(what());
}
