// What the duplicates of a candidate stand for leaves the schedule's
// choices for the field being placed.
#pragma once

class THarm_RS;
class TOperacjaTech;
class TPTZasobu;

// For each duplicate of wptz: the resource leaves the choices of the
// duplicate's group (the chosen workers of a competence group, the chosen
// variants of wOp for the workstation group), so that a resource taken by
// one group is no longer offered by the others. Callers use it before they
// remove the duplicates themselves.
void UsunZListWybranychZasobowWgDuplikatowPTzasobu(THarm_RS& wh, const TPTZasobu& wptz, const TOperacjaTech* wOp);
