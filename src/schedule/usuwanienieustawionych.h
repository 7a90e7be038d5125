// Taking unplaced fields off the resources: before a field is placed again,
// the workstations and workers that held it let go of it and of its
// complements. Competence groups list no complements and are left alone.
#pragma once
#include <cstdint>

class THarm_RS;
class THPole;
class THZasob;

// Every unplaced field leaves the field list of every scheduled workstation
// and worker, and its complements there are freed (which takes them off the
// field too). Placed fields and their complements stay as they are.
// A field list unchanged since the last sweep is not read while no field
// has been taken off its place since.
void UsunNieUstawioneHPola(THarm_RS& wh);

// The same where whpo is the one field taken off its place since the run's
// last such mark was zdjeciePrzed (TFlagaUstawienia): a field placed after
// the last sweep and taken off again reads only the lists changed since.
void UsunNieUstawioneHPolaPoZdjeciu(THarm_RS& wh, const THPole& whpo, uint64_t zdjeciePrzed);

// The same on one resource.
void UsunNieUstawioneHPolaZZasobu(THZasob& whz);

// An unplaced field leaves the resource's field list and its complements
// there are freed; a placed field is left alone.
void UsunHPoleZlist(THZasob& whz, const THPole& whpo);

// The field leaves the resource's field list and its complements there are
// freed, placed or not.
void OdlaczHPoleOdZasobu(THZasob& whz, const THPole* pole);
