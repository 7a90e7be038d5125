// The stack records of the program's exceptions: the capture when an
// exception is raised, the ring of the eight records freed most recently
// (also of exceptions handled quietly) and their texts. The ring is guarded
// by the report lock, which exists from start-up to shut-down.
#pragma once
#include <QString>
#include <vector>

#include "platform/wyjatekprogramu.h"

// Start-up and shut-down of the report lock and the ring. Shut-down takes the
// providers out and frees the kept records.
void UtworzBlokadeRaportu();
void ZwolnijBlokadeRaportu();

// Finds the program's code sections and, when there are any, installs the
// capture into the exception base; true when exceptions now carry stacks.
bool ZainstalujStosWyjatkow();
// Takes the capture out again (exceptions raised later carry no record).
void UsunStosWyjatkow();

// A record of the stack that raises an exception of the named class, or
// null: at most 48 addresses starting where the exception was raised, the
// class name cut to 63 characters. A capture entered while one runs gives
// null. Never raises.
ZORV_KOD_WYJATKU TRekordStosu* CaptureExceptionStack(const char* klasa);
// Takes a freed record into the ring, freeing the one it pushes out; frees
// it at once while a report is being written or without a ring.
void KeepFreedStackInfo(TRekordStosu* rekord);
// Set while a report is written and during shut-down.
void UstawZapisRaportu(bool wlaczony);

// One line per address: "  [nn] " + AddressText, each ended by CR LF.
QString StackInfoText(const TRekordStosu& rekord);
// The capture time "hh:nn:ss.zzz", two blanks and the class name, or
// "kod $..." with the failure code for a fault.
QString StackInfoSummary(const TRekordStosu& rekord);
// The class name, or "kod $..." with the failure code when it is empty.
QString KlasaRekordu(const TRekordStosu& rekord);
// Copies of the kept records, newest first, taken under the report lock.
std::vector<TRekordStosu> ZwolnioneStosy();
