// The conversion error of the platform: a text that is not a number, date or
// time, a date or time that cannot be encoded, a format that does not match
// its arguments. Callers that must not fail use the Try*/*Def forms instead.
#pragma once
#include <QString>
#include <stdexcept>

#include "platform/wyjatekprogramu.h"

class EConvertError : public std::invalid_argument, public EWyjatekProgramu {
public:
    ZORV_KOD_WYJATKU explicit EConvertError(const QString& message);
    QString Message() const;
};
