/*
 * Describes disturbances as the texts of a form and writes them into a grid column. Awaria and
 * ZaklocenieOperacji fill the structure, and Wpisz puts it in the grid.
 */
#include "support/zaklocenia.h"

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "platform/resourcestrings.h"
#include "platform/tstringgrid.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/wyszukiwanie.h"

namespace zorv::test {

TZaklocenieSG Awaria(const QString& stanowisko, int32_t poczatek, int32_t trwanie)
{
    // Order, process, operation and description stay empty, as a breakdown concerns the
    // workstation alone.
    return {.typ = ResStr("Machine Breakdown"),
            .stanowisko = stanowisko,
            .poczatek = QString::number(poczatek),
            .trwanie = QString::number(trwanie)};
}

TZaklocenieSG ZaklocenieOperacji(const THPole& pole, int32_t poczatek, int32_t trwanie)
{
    // The field must be linked to its process, order and technology, because the texts are read
    // through those links.
    return {.typ = ResStr("Operation dist."),
            .stanowisko = StanowiskoHPola(pole)->Id,
            .zlecenie = ZleceniePHPola(pole)->Id,
            .proces = pole.wHProcesu->wProcesuZ->wProcesuT->Id,
            .operacja = OperacjaTechHPola(pole)->Kod,
            .poczatek = QString::number(poczatek),
            .trwanie = QString::number(trwanie)};
}

void Wpisz(TStringGrid& sg, const TZaklocenieSG& z)
{
    sg.SetColCount(2);
    sg.SetRowCount(9);
    // The list order is the row order: type in row 0, start in 5, length in 6, row 7 left blank
    // and the description in 8.
    sg.SetCols(1, {z.typ, z.stanowisko, z.zlecenie, z.proces, z.operacja, z.poczatek, z.trwanie, QString(), z.opis});
}

} // namespace zorv::test
