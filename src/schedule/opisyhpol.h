// Texts of one operation field: its one-line description (the unit of the
// schedule fingerprint, so every literal and number format is fixed), its
// full description for traces and hints, and the labels of its bar on the
// Gantt charts. None of them changes the field or its schedule.
//
// A field is described as an operation when it has a variant with an
// operation, as a break when it has a break record; any other field gives
// the texts named below.
#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>

class THPole;
class TUzupelnienieHPola;

// " Operacja: <order>/<batch>,<process>,<operation>,nr<no>, <workstation>
// (<method>), tRozp:..., Stan: <state>" for an operation; "<break>,
// tRozpP:..., t przerwy:..., tZakP:..." for a break. With wuz, the
// complement and its slots stand in front: "<complement>> terminy: <slots>".
// "--- nie przydzielone --- " alone when wuz has no slot or the field is
// neither a break nor an operation.
QString OpisShort(const THPole& whpo, const TUzupelnienieHPola* wuz);
// The same text appended to cel, which keeps its capacity between calls.
void DopiszOpisShort(QString& cel, const THPole& whpo, const TUzupelnienieHPola* wuz);

// The whole record of an operation field, or "<workstation>(start,end) -
// przerwa" for a break; empty for any other field.
QString OpisFull(const THPole& whpo);

// The label by the pattern s: each digit 0-9 stands for a datum of the
// field's order, process or operation, any other character for itself; "#"
// first for a locked field. A break gives "<break>(start-end,length)".
QString OpisVeryShort(const THPole& whpo, QStringView s);
// The earliest start of whpo as forward placement would find it now, with
// nothing changed: computed in test mode, and the control-point note that
// computation leaves in the schedule's remarks taken back (a description is
// no event to remark on). The field's start without a schedule.
int32_t NajwczesniejszyStartBezZmian(THPole& whpo);
// The bound a start is read against: "min." and that earliest start for an
// order scheduled "Forward", else "tZak." and the field's tZak.
QString OpisOgraniczeniaTRozp(THPole& whpo);

// The label by the operation-label items of the central object; with M the
// first two items name the workstation instead of the order. s is not read.
QString OpisVeryShort_V2(const THPole& whpo, const QString& s, bool M);
