// The change of the field chosen in the main window's details grid (its
// workstation, fixed start or reduced time), followed by rescheduling
// through the slots of schedule/reharmonogramowanie.h.
#pragma once
#include <QString>
#include <cstdint>

class THarm_RS;

// The change of wh's chosen field (HPoleZmieniane): when it is an operation
// field still waiting at the event time, a new workstation forces the
// variant there (no automatic change after), a new fixed start (0 clears
// it) is kept within the earliest start (not below it forward, not above it
// backward), a new reduced time is taken; then its order is unplaced from
// it, the later orders from the event time, and wh rescheduled. Nothing
// changes when all three equal the field's. In every case the placement is
// checked ("sprawdzPoprawnosc RozstawieniaHPol - błąd" when wrong) and wh
// redrawn; returns whether it is correct. ZmianaWariantu changes nothing.
bool ZmienCechyWyswietlanegoHPola(THarm_RS& wh, const QString& IdNowegoStanowiska, const QString& ZmianaWariantu,
                                  int32_t czasTRozp, int32_t tjRed);
