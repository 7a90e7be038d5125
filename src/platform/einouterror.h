// The input/output error of the platform: a folder that cannot be made, a
// file that cannot be written. The command that started the work shows it.
#pragma once
#include <QString>
#include <stdexcept>

#include "platform/wyjatekprogramu.h"

class EInOutError : public std::runtime_error, public EWyjatekProgramu {
public:
    ZORV_KOD_WYJATKU explicit EInOutError(const QString& message);
    QString Message() const;
};
