// The template transport processes of the hanger loops and the AGV loops.
#include "lines/UnitModeleZewnetrzne.h"
#include "lines/wzorcemm.h"

namespace {

using R = TRegulaWariantowMM;

// Each number is a grid row added once, without table shift: TMM({6, 10, 11}) is the sum of loop
// times 6, 10 and 11.
TCzasMM TMM(std::initializer_list<int32_t> wiersze)
{
    TCzasMM czas;
    for (int32_t r : wiersze)
        czas.push_back({r});
    return czas;
}

// Approach to table k, from the point where the loop splits.
const std::vector<TCzasMM>& CzasDojazduMM()
{
    // Static because operations keep a pointer to this list in CzasStolu and read it after the
    // family function has returned. Index k - 1 is table k, so table 4 takes rows 6, 10 and 11.
    static const std::vector<TCzasMM> a = {TMM({2}),          TMM({3}),          TMM({4}),
                                           TMM({6, 10, 11}), TMM({6, 10, 12}), TMM({6, 10, 13})};
    return a;
}

// Departure from table k to the buffer; the modules' line leaves out t19.
const std::vector<TCzasMM>& CzasOdjazduMM(bool bezT19)
{
    // Table 1 adds rows 10, 17, 7, 18 and 19, table 4 rows 18, 19 and 14; the second list is the
    // same without row 19. Both must be static, like the approach times.
    static const std::vector<TCzasMM> d = {TMM({10, 17, 7, 18, 19}), TMM({10, 17, 8, 18, 19}),
                                           TMM({10, 17, 9, 18, 19}), TMM({18, 19, 14}),
                                           TMM({18, 19, 15}),        TMM({18, 19, 16})};
    static const std::vector<TCzasMM> dz = {TMM({10, 17, 7, 18}), TMM({10, 17, 8, 18}), TMM({10, 17, 9, 18}),
                                            TMM({18, 14}),        TMM({18, 15}),        TMM({18, 16})};
    return bezT19 ? dz : d;
}

// Leaves Nr at 0, the carrier required and no crane group, as TOperacjaWzoruMM has them by
// default.
TOperacjaWzoruMM OpMM(const char* nazwa, const char* kod, R regula, const char* W, TCzasMM czas)
{
    TOperacjaWzoruMM o;
    o.Nazwa = QString::fromUtf8(nazwa);
    o.Kod = QString::fromUtf8(kod);
    o.Regula = regula;
    o.W = QString::fromUtf8(W);
    o.Czas = std::move(czas);
    return o;
}

// Stores the address of czasy, not a copy, so the list must live until UtworzRodzineWzorowMM has
// finished; a temporary would leave a dangling pointer. The empty sum given to OpMM goes unused,
// since CzasStolu takes precedence.
TOperacjaWzoruMM OpStolowMM(const char* nazwa, const char* kod, R regula, const char* W,
                            const std::vector<TCzasMM>& czasy)
{
    TOperacjaWzoruMM o = OpMM(nazwa, kod, regula, W, {});
    o.CzasStolu = &czasy;
    return o;
}

const char* const kMocowanieMM = "Mocowanie wiązki na zawieszce(Down-Assembly-Up)";

// One unlinked pair of processes serves all six tables, so the table is chosen through the
// variant: approach and departure offer up to six workstations of sysT, the j-th with the times of
// table j. KtyW would not do here, because k is 0 and that rule indexes by k - 1.
TRodzinaWzorowMM ZwrotniceMM()
{
    return {0,
            false,
            {{QString::fromUtf8("Przejazd pustej zawieszki od 0 do Stołu 1-6"),
              "WP0-S",
              {OpMM("Przejazd pustej zawieszki do bufora B1", "0-B1", R::WszystkieW, "sysT", TMM({1})),
               OpStolowMM("Dojazd z B1 do stolu 1-6", "B1-Stół", R::KazdyJakoKtyW, "sysT", CzasDojazduMM())}},
             {QString::fromUtf8("Montaż i przejazd zestawu ze stołu 1-6 na linię"),
              "WP_S-L",
              {OpMM(kMocowanieMM, "MocowanieWiazki", R::WszystkieW, "Stol", TMM({5})),
               OpStolowMM("Przejazd ze stołu 1-6 do bufora", "Stol-B2", R::KazdyJakoKtyW, "sysT",
                          CzasOdjazduMM(false)),
               OpMM("Przejazd Bufor B2-Linia-T16", "B2-T16", R::WszystkieW, "T16", TMM({20})),
               OpMM("Przejazd T17-End(0)", "T17-0", R::WszystkieW, "T17", TMM({21}))}}}};
}

// The gap loop, one linked pair per table; the modules' line (Zozezovu)
// differs in the first section, the codes and the line times.
TRodzinaWzorowMM LukiV3MM(bool zozezovu)
{
    // For k = 4 the pair is WP0-S4 and WPS4-L, with approach and departure on the fourth
    // workstation of sysT. The mounting is not tied to k: it gets a variant for every workstation
    // of Stol. With zozezovu the departure omits row 19, because that row then times P0->ST_08 and
    // row 20 times ST_09->P1; the flag has to switch these together.
    return {6,
            true,
            {{QString::fromUtf8("Przejazd pustej zawieszki od P1 do Stołu #"),
              "WP0-S#",
              {OpMM("Przejazd pustej zawieszki P1-P2", "P1->P2", R::WszystkieW, zozezovu ? "sysTP1" : "sysT1",
                    TMM({1})),
               OpStolowMM("Dojazd z P2 do stołu S1-S6", zozezovu ? "P2->M1-M6" : "P2->S1-S6", R::KtyW, "sysT",
                          CzasDojazduMM())}},
             {QString::fromUtf8("Montaż i przejazd zestawu ze stołu # na linię"),
              "WPS#-L",
              {OpMM(kMocowanieMM, zozezovu ? "Mocowanie modułu (M1-M6)" : "M(S1-6)", R::WszystkieW, "Stol",
                    TMM({5})),
               OpStolowMM("Przejazd ze stołu 1-6 do bufora", zozezovu ? "(M1-M6)->P0" : "(S1-6)->P0", R::KtyW,
                          "sysT", CzasOdjazduMM(zozezovu)),
               OpMM("Przejazd z Bufora P0 + Takt 16", zozezovu ? "P0->ST_08" : "P0->T16k", R::WszystkieW, "T16",
                    TMM({zozezovu ? 19 : 20})),
               OpMM("Przejazd T17-P1", zozezovu ? "ST_09->P1" : "T17->P1", R::WszystkieW, "T17",
                    TMM({zozezovu ? 20 : 21}))}}}};
}

TOperacjaWzoruMM BezNosnikaMM(TOperacjaWzoruMM o)
{
    o.Nosnik = false;
    return o;
}

TRodzinaWzorowMM ZIR2025MM()
{
    // ZaStol = 1 shifts the row by the table number, so no list per table is needed: M3 is reached
    // in loop time 4, and tables 1 to 10 use rows 2 to 11.
    TOperacjaWzoruMM dojazd = OpMM("Empty AGV travel from P2 to machine M#", "P2->M#", R::KtyW, "T.M", {{1, 1}});
    // For M3 this adds rows 15, 23 and 24; over the ten tables the shifted part covers rows 13 to
    // 22.
    TOperacjaWzoruMM odjazd =
        OpMM("Transfer from M# to buffer P0", "(M#)->P0", R::KtyW, "T.M", {{12, 1}, {23}, {24}});
    return {10,
            true,
            {{"Empty AGV travel from P1 to machine M#",
              "wP1-M#",
              {OpMM("Empty AGV travel from P2 to machine M", "T.P1-P2", R::WszystkieW, "T.P1P2", TMM({1})), dojazd}},
             {"AGV loading and transfer from M# to the Line",
              "wPM#-L",
              {OpMM("AGV loading (M#)", "AGV loading", R::WszystkieW, "Stol", TMM({12})), odjazd,
               OpMM("Transfer from Buffer P0 to the Line", "P0->Line", R::WszystkieW, "T.P0P1", TMM({25, 26})),
               BezNosnikaMM(OpMM("Tact of the production line", "Line->P1", R::WszystkieW, "Line", TMM({27})))}}}};
}

// Machines are not told apart: there is a single linked pair, and all workstations of a workcenter
// share one time. The approach reads row 11 and the departure starts with row 22, the rows that
// table 10 has in ZIR2025MM.
TRodzinaWzorowMM ZIR2025v2MM()
{
    return {0,
            true,
            {{"Empty AGV travel from P1 to machine Mx",
              "wP1-M",
              {OpMM("Empty AGV travel from P1 to P2", "T.P1-P2", R::WszystkieW, "T.P1P2", TMM({1})),
               OpMM("Empty AGV travel from P2 to machine Mx", "P2->Mx", R::WszystkieW, "T.P2Mx", TMM({11}))}},
             {"AGV loading and transfer from Mx to the Line",
              "wPM-L",
              {OpMM("AGV loading from Mx", "AGV loading", R::WszystkieW, "Stol", TMM({12})),
               OpMM("Transfer from Mx to buffer P0", "(Mx)->P0", R::WszystkieW, "T.MxP0", TMM({22, 23, 24})),
               OpMM("Transfer from Buffer P0 to the Line", "P0->Line", R::WszystkieW, "T.P0P1", TMM({25, 26})),
               BezNosnikaMM(OpMM("Tact of production line", "Line->P1", R::WszystkieW, "Line", TMM({27})))}}}};
}

} // namespace

void TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Zwrotnice(const TStringGrid& SG)
{
    UtworzRodzineWzorowMM(ZwrotniceMM(), SG);
}

void TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3(const TStringGrid& SG)
{
    UtworzRodzineWzorowMM(LukiV3MM(false), SG);
}

void TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_Zozezovu(const TStringGrid& SG)
{
    UtworzRodzineWzorowMM(LukiV3MM(true), SG);
}

void TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025(const TStringGrid& SG)
{
    UtworzRodzineWzorowMM(ZIR2025MM(), SG);
}

// Adds two processes in all, where the ZIR2025 family adds twenty.
void TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025v2(const TStringGrid& SG)
{
    UtworzRodzineWzorowMM(ZIR2025v2MM(), SG);
}
