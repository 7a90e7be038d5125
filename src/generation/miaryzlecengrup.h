// The measures of a scheduled order that its criteria group switches: the
// group of the order and its costs. The group is the criteria base's
// GrupaKryteriowOceny of the production order's IdGrupyKryteriowOceny;
// where none can be found the order counts as in a group with every switch
// off.
#pragma once
#include <cstdint>

class THZlecenie;
class TGrupaKryteriowOceny;

// The order's criteria group, or nullptr (every switch off).
const TGrupaKryteriowOceny* GrupaKryteriowZlecenia(const THZlecenie& whz);
// Whether the switch is on in the order's group.
bool PrzelacznikGrupy(const THZlecenie& whz, bool TGrupaKryteriowOceny::*przelacznik);

// With bKsum: the largest cost Kj of the order's processes (not their sum,
// and 0 without processes); else 0.
int32_t Kj(const THZlecenie& whz);
// With bKlat, bKtar, bKear: Lj, Tj, Ej times the order's penalty Kara,
// saturated at the 32-bit range; else 0.
int32_t KLj(const THZlecenie& whz);
int32_t KTj(const THZlecenie& whz);
int32_t KEj(const THZlecenie& whz);
