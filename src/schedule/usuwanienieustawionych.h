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
// While no field has been taken off its place since the last sweep, only
// the fields appended to a list since are read (a list otherwise changed is
// read whole).
void UsunNieUstawioneHPola(THarm_RS& wh);

// Taken just before one field may be taken off its place: whether it is
// placed, since when, and the run's last mark of a field taken off its place
// (TFlagaUstawienia).
class TPrzedZdjeciem {
public:
    explicit TPrzedZdjeciem(const THPole& whpo);
    // Whether, in the schedule last swept at stamp przeglad, the field was
    // on no list then and is the only one taken off its place since.
    bool JedynePozaListami(uint64_t przeglad) const;

private:
    uint64_t ostatnieZdjecie_;
    bool ustawione_;
    uint64_t stempelUstawienia_;
};

// UsunNieUstawioneHPola after the one field of przed may have been taken off
// its place: a field unplaced at the last sweep (placed since, or never
// since) went on lists only as an append or another change, which is read.
void UsunNieUstawioneHPolaPoZdjeciu(THarm_RS& wh, const TPrzedZdjeciem& przed);

// The same on one resource.
void UsunNieUstawioneHPolaZZasobu(THZasob& whz);

// An unplaced field leaves the resource's field list and its complements
// there are freed; a placed field is left alone.
void UsunHPoleZlist(THZasob& whz, const THPole& whpo);

// The field leaves the resource's field list and its complements there are
// freed, placed or not.
void OdlaczHPoleOdZasobu(THZasob& whz, const THPole* pole);
