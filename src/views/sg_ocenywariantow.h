// The page "Wyniki" of the evaluation window: the ratings of the current
// list of schedules in SG_OcenioneWariantyH.
#pragma once
#include <cstdint>

class TBaza_Kryteriow;
class TStanForm4;

// A row per schedule of the current list (numbered from 1, its short
// caption, the base's and the expert's aggregate) and a column per
// criterion the expert selected (its symbol; empty where its weighted
// rating is 0): weighted ratings with "Uwzgl. wag" ticked, plain ones
// otherwise, with the window's decimal places. A rating not computed yet
// shows empty. Without experts or schedules: "Nie utworzno jeszcze
// harmonogramów! "; an expert position outside the list: "błąd
// TBaza_Kryteriow.OcenyEkspertaDoSG".
void OcenyEkspertaDoSG(const TBaza_Kryteriow& baza, TStanForm4& okno, int32_t pozycja);
