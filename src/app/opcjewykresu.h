// The chart options of the options window: what a changed drawing setting
// asks of the schedule chart, and the look controls that act on the open
// schedule window's chart (nothing while that window is closed). The look
// is not stored: a new schedule window starts from its own defaults.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class TChart;

// What a changed drawing setting asks for: nothing more, a repaint of the
// chart, the displayed schedule drawn again, or drawn again over the whole
// time range, or the schedule window's variant list showing its chosen
// schedule again.
enum class TSkutekUstawienia { Nic, Odmaluj, Przerysuj, PrzerysujCalosc, PokazWybrany };
void PoZmianieUstawieniaWykresu(TSkutekUstawienia skutek);

// Runs the action on the schedule chart when the schedule window is open.
void NaWykresieGantta(const std::function<void(TChart&)>& dzialanie);

// The operation bars' height; set-up bars half of it (at least 1).
void UstawWysokoscBara(int32_t wysokosc);
void UstawWysokoscBaraPrzerwy(int32_t wysokosc);
// "Fix view": automatic scaling off; when ticked, the shown time range
// stored in time units (dates converted from time zero).
void UstawFixView(bool wlaczony);
// "Okno czasowe": the time axis shows that many time units from its
// minimum (100 for a non-number); "Fix view" is cleared.
void UstawOknoCzasowe(const QString& tekst);
// The shown time range moved by the percentage of its length (10 for a
// non-number), later or earlier.
void PrzesunZakresCzasu(const QString& procent, bool pozniej);
// Tells the points per page shown, then sets them (10 for a non-number).
void UstawPunktyNaStronie(const QString& tekst);
// An integer from the text given to the action; other text shows the
// conversion message and changes nothing.
void NaWykresieLiczba(const QString& tekst, const std::function<void(TChart&, int32_t)>& dzialanie);
