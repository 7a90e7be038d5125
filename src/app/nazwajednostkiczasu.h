// The name of a time unit as the interface language shows it.
#pragma once
#include <QString>
#include <cstdint>

// The name of unit `kod` of NazwyJednostekCzasu, translated; empty for a
// code that names no unit.
QString NazwaJednostkiCzasu(int32_t kod);
