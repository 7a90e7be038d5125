// The check of the ERP output against its input before it is written: every
// operation of every input order must be planned in every output schedule,
// with set-up and run times its resource groups allow.
#pragma once
#include <QString>

class TDaneWejsciowe;
class TDaneWyjsciowe;

// True when every output schedule agrees with the input. A schedule that
// misses operations gets "<br>Nie zostały zaplanowane następujące
// operacje:<br>" and " Operacja <op><number><br>" for each in its Uwagi; a
// planned operation whose group totals fall outside the group's bounds gets
// "<br>Niezgodność zaplanowanych czasów operacji <op><number> ". Both mark
// the schedule (and the operation) not correct.
//
// A group's set-up total must lie between the least and the greatest
// CzasTpz of its resources, its run total (for the leading group, or every
// group when there is none) between the least and the greatest Czas; the
// least is multiplied by Min unless WydajnoscAuto, the greatest by Max. A
// group without resources never agrees. A missing tree holds nothing:
// without an output nothing is checked, without an input nothing is
// missing. r2dm and nazwapliku change nothing.
bool KontrolaUstawieniaOperacji(const TDaneWejsciowe* wdaneWejsciowe, TDaneWyjsciowe* wdaneWyjsciowe, bool r2dm,
                                const QString& nazwapliku);
