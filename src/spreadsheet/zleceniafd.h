// The production orders of a model built from the staging tables of the
// import template, after its processes: Liczba_Zlecen orders per record on
// the process of its last operation, then an inactive order for each final
// process that no order uses.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class TProgramProdukcji;
class TTabelaPamieci;

// The most orders one record makes, and one import in all; a larger count
// is cut with a line in ts, so that a few cells cannot exhaust the memory.
inline constexpr int32_t kMaksZlecenZRekorduFD = 1000;
inline constexpr int32_t kMaksZlecenFD = 20000;

// The scheduling strategy a Strategia cell asks for: "Backward" for
// "backward" in any letter case, else "Forward".
QString StrategiaFD(const QString& strategia);
// The flow kind of a Przeplyw cell: the lower-case names of the kinds give
// 1, 2 and 3; anything else 1.
uint16_t PrzeplywFD(const QString& przeplyw);

void Zlecenia_FD(TProgramProdukcji& pp, const TTabelaPamieci& mtZlecenia, QStringList& ts);
