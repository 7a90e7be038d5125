// Sort keys of the candidate resources of one group of a coverage map, by
// the setting SposobWyboruWariantuOperacji (how a resource is chosen among
// parallel ones), and the removal of a dropped candidate from the
// schedule's chosen lists.
//
// The group's sort (SortowanieBabelkowePTZasobow) then orders the
// candidates by Kr1, Kr2, Kr3 ascending. A group of fewer than two
// candidates keeps its keys: there is nothing to order.
#pragma once

class THarm_RS;
class TOperacjaTech;
class TPTGrupy;
class TPTZasobu;

// The workstation group, forward (earliest end) and backward (latest start).
void ObliczWskaznikiDoSortowania_StanowiskaFWD(THarm_RS& wh, TPTGrupy& wptg);
void ObliczWskaznikiDoSortowania_StanowiskaBWD(THarm_RS& wh, TPTGrupy& wptg);
// A competence group, forward and backward.
void ObliczWskaznikiDoSortowania_PracownicyFWD(THarm_RS& wh, TPTGrupy& wptg);
void ObliczWskaznikiDoSortowania_PracownicyBWD(THarm_RS& wh, TPTGrupy& wptg);

// When either flag is set: takes the candidate's worker out of the group's
// chosen workers, or for the workstation group the operation's variant on
// the candidate's workstation out of the schedule's chosen variants; only
// the first occurrence, and nothing when it is not listed.
void UsunZListWybranychPoPrzydziale(THarm_RS& wh, const TOperacjaTech* wo, TPTGrupy& wptg, const TPTZasobu& wptz,
                                    bool PoPrzydziale, bool KorygujListeWybranychWariantow);
