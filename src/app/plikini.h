// The settings file "ZoRV.ini": the start-up read, the full read, the save,
// and the caption file "Lang.___". Reading never fails: a missing file,
// section or key, or an unreadable value, gives the default.
#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

#include "platform/wyjatekprogramu.h"

class TO_S;

// The save could not write the file; the message names it.
class EIniWriteError : public std::runtime_error, public EWyjatekProgramu {
public:
    ZORV_KOD_WYJATKU explicit EIniWriteError(const QString& path);
    QString Message() const { return message_; }

private:
    QString message_;
};

void CzytajINI_Start(TO_S& os);
void CzytajINI_Pelny(TO_S& os);
// False (nothing written) while the settings come from the loaded input
// data; throws EIniWriteError when the file cannot be written.
bool ZapiszINI(TO_S& os);

// The caption of a window (control empty) or of one of its controls, as the
// windows show it; empty while the window does not exist. Filled by the
// windows' library.
using TPodpisOkna = std::function<QString(const QString& okno, const QString& kontrolka)>;
TPodpisOkna& PodpisOkna();

// Writes the caption file "Lang.___" in the program folder; False when it
// cannot be written.
bool ZapiszPlikPodpisow();
