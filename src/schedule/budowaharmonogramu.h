// Building a schedule: from the production programme (one scheduled order
// per batch of every order, by the one batch rule of the orders for
// scheduling) or as a copy of another schedule, with the break fields of
// the production system on every scheduled resource; and the schedule's
// adding operations, the check whether an order has started and the
// removal of an order's batches from a schedule.
//
// Every object made here is owned inside the schedule it joins: orders by
// the schedule, processes by their order, fields by their process, break
// fields and complements by their scheduled resource.
#pragma once
#include <cstdint>
#include <memory>

class THarm_RS;
class THZlecenie;
class THGrupaKompetencji;
class THPracownik;
class TZlecenieProd;
class TGrupaKompetencji;
class TPracownik;
class TOperacjaTech;
class TWariantOperacji;

// A new schedule of the programme's orders and the production system's
// resources, with its break fields; counted in the history.
std::unique_ptr<THarm_RS> UtworzHarmonogramZProgramu();
// A copy of S: its resources, orders, processes and fields (every field on
// its variant's workstation, each workstation's fields by start), the
// bookings of its placed operation fields (each slot on the paired
// workstation or worker, through the paired competence group), comments,
// problems and validity, its own fingerprint (unless zOdciskiem is false,
// for a copy that is placed anew and fingerprinted once complete) and break
// fields of its own; counted.
std::unique_ptr<THarm_RS> UtworzKopieHarmonogramu(const THarm_RS& S, bool zOdciskiem = true);

// One scheduled order per batch of wz; with numerowane the batches keep
// their numbers, else each is numbered 1.
void DodajHZleceniaPartii(THarm_RS& wh, TZlecenieProd* wz, bool numerowane);

// A new scheduled order of LiczbaSztuk pieces of wz at the end of wh's
// list: a copy of whz's processes and fields (each listed on its variant's
// workstation), or without whz one process per order process with one
// unplaced field per operation that has variants.
THZlecenie* DodajHZlecenie(THarm_RS& wh, TZlecenieProd* wz, const THZlecenie* whz, int32_t LiczbaSztuk);
// A new scheduled group of wgk, or of whgk0's model group without wgk, at
// the end of the list; the caller sets its wh.
THGrupaKompetencji* DodajHGrupeKompetencji(THarm_RS& wh, TGrupaKompetencji* wgk, const THGrupaKompetencji* whgk0);
// A new scheduled worker of wpr, or of whpr0's model worker without wpr,
// made a member (listed and chosen) of every scheduled group of its
// competences; the groups must exist. The caller sets its wh.
THPracownik* DodajHPracownika(THarm_RS& wh, TPracownik* wpr, const THPracownik* whpr0);

// The variant a field of wot is made on: the first, replaced by every later
// one of positive unit time with a smaller rating, or while the chosen one
// has no unit time. nullptr without variants.
TWariantOperacji* WybierzWariant(const TOperacjaTech& wot);

// Whether a field of wz's scheduled orders starts before the event table's
// time (an unplaced field starts at 0). With UsunNiewykonane every field of
// every batch of wz that does not is taken off its resources and freed.
bool SprawdzanieRozpoczeciaZlecenia(THarm_RS& wh, const TZlecenieProd* wz, bool UsunNiewykonane);

// Takes every scheduled order of wz out of wh and frees it, with its fields
// off every resource.
void UsunHZleceniaZlecenia(THarm_RS& wh, const TZlecenieProd* wz);
