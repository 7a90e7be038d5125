// The crane templates of the crane line and the six table processes built
// from them.
#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "lines/wzorcemm.h"
#include "model/numeracjaseryjna.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"

namespace {

using R = TRegulaWariantowMM;

// Fills what the crane operations have in common: number, texts, carrier and crane group. An empty
// suwnica means no crane requirement. The workstation rule is still to come: WszystkieMM, SeriaMM
// or NazwaneMM takes the operation by value and returns the completed copy.
TOperacjaWzoruMM SuwMM(int32_t nr, const char* nazwa, const char* kod, bool nosnik, const char* suwnica)
{
    TOperacjaWzoruMM o;
    o.Nr = nr;
    o.Nazwa = QString::fromUtf8(nazwa);
    o.Kod = QString::fromUtf8(kod);
    o.Nosnik = nosnik;
    o.Suwnica = QString::fromUtf8(suwnica);
    return o;
}

TOperacjaWzoruMM WszystkieMM(TOperacjaWzoruMM o, const char* W, TCzasMM czas)
{
    o.Regula = R::WszystkieW;
    o.W = QString::fromUtf8(W);
    o.Czas = std::move(czas);
    return o;
}

// od is the loop time of the first workstation of W and the next ones take the following rows, so
// od = 3 gives rows 3, 4 and 5 to the first three.
TOperacjaWzoruMM SeriaMM(TOperacjaWzoruMM o, const char* W, int32_t od)
{
    o.Regula = R::SeriaW;
    o.W = QString::fromUtf8(W);
    o.SeriaOd = od;
    return o;
}

// Each pair is an identifier and a grid row. {{r}} builds a sum of one component with no table
// shift, so {"sysT2", 10} is timed by row 10 alone.
TOperacjaWzoruMM NazwaneMM(TOperacjaWzoruMM o, std::initializer_list<std::pair<const char*, int32_t>> stanowiska)
{
    o.Regula = R::Nazwane;
    for (const auto& [id, r] : stanowiska)
        o.Nazwane.push_back({QString::fromUtf8(id), {{r}}});
    return o;
}

// Both processes are built once and serve as templates for the six tables.
// TworzenieStrukturProcesow_Suwnice_V5 finds them by the symbols PrP1S and PrSP1, and
// StrukturaStoluMM addresses their operations by position: 7 in the first, 0 to 5 in the second.
// Inserting, removing or reordering operations here needs a matching change there.
TRodzinaWzorowMM SuwniceV5MM()
{
    const TCzasMM t1 = {{1}};
    return {0,
            false,
            {{"Przejazd zawieszki P1->S",
              "PrP1S",
              {WszystkieMM(SuwMM(2, "Przejazd pustej zawieszki P1->C2_0", "P1->C2_0", true, ""), "sysTP1", {{2}}),
               SeriaMM(SuwMM(3, "Przejazd pustej zawieszki C2_0->Bout", "C2:C2_0->Bout", true, "gSuwC2"), "sysTBo", 3),
               WszystkieMM(SuwMM(4, "rozładunek zawieszki C2+Bout", "C2(Bout)", true, "gSuwC2"), "Bout", t1),
               SeriaMM(SuwMM(5, "Przejazd C2 do Bout->C2_0", "C2:Bout->C2_0", false, "gSuwC2"), "sysTBo", 3),
               SeriaMM(SuwMM(6, " C3: Przejazd po zawieszkę P2->Bout", "P2->Bout", false, "gSuwC3"), "sysTBo", 5),
               WszystkieMM(SuwMM(7, "Załadunek zawieszki na C3", "C3(Bout)", true, "gSuwC3"), "Bout", t1),
               SeriaMM(SuwMM(8, "C3: Przejazd z zawieszką przez P2", "C3:Bout->P2>", true, "gSuwC3"), "sysTBo", 7),
               NazwaneMM(SuwMM(9, "C3: Dojazd z P2 do stołu S1-3", ">P2->S13", true, "gSuwC3"),
                         {{"sysT1", 9}, {"sysT2", 10}, {"sysT3", 11}})}},
             {"Mocowanie i przejazd do P1",
              "PrSP1",
              {NazwaneMM(SuwMM(10, "Mocowanie wiązki na zawieszce (Down-Assembly-Up)", "MocWiS13", true, "gSuwC3"),
                         {{"St1", 27}, {"St2", 27}, {"St3", 27}}),
               NazwaneMM(SuwMM(11, "Mocowanie wiązki na zawieszce (Down-Assembly-Up)", "MocWiS46", true, "gSuwC4"),
                         {{"St4", 27}, {"St5", 27}, {"St6", 27}}),
               NazwaneMM(SuwMM(12, "Załadunek do C34", "C3->C34", true, "gSuwC3"),
                         {{"sysT1", 1}, {"sysT2", 1}, {"sysT3", 1}}),
               NazwaneMM(SuwMM(13, "Przejazd po szynie C3-C4", "C34", true, ""), {{"sysTC34", 12}}),
               NazwaneMM(SuwMM(14, "Rozładunek z C34", "C34->C4", true, "gSuwC4"),
                         {{"sysT4", 1}, {"sysT5", 1}, {"sysT6", 1}}),
               NazwaneMM(SuwMM(15, "C4: Przejazd z S przez P3", "S->P3>", true, "gSuwC4"),
                         {{"sysT4", 16}, {"sysT5", 17}, {"sysT6", 18}}),
               SeriaMM(SuwMM(16, "C4:przejazd przez P3 do BIn", "C4:>P3->Bin", true, "gSuwC4"), "sysTBi", 19),
               WszystkieMM(SuwMM(17, "C4: Rozładunek zawieszki do Bin", "C4(Bin)", true, "gSuwC4"), "Bin", t1),
               WszystkieMM(SuwMM(18, "C1: Załadunek zawieszki z Bin", "C1(Bin)", true, "gSuwC1"), "Bin", t1),
               SeriaMM(SuwMM(19, "C1:Przejazd z Bin do P0", "C1:Bin->P0", true, "gSuwC1"), "sysTBi", 21),
               WszystkieMM(SuwMM(20, "C1:Przejazd z P0 na Linię(T16)", "C1:P0->T16", true, "gSuwC1"), "sysTBi",
                           {{23}}),
               WszystkieMM(SuwMM(21, "C1: Rozładunek zawieszki na T16", "C1:>T16a>", true, "gSuwC1"), "T16", {{24}}),
               // 240 is a fixed time, not the line's takt.
               WszystkieMM(SuwMM(22, "Przejazd zawieszki przez T16 c.d.", ">T16b>", true, ""), "T16",
                           {{0, 0, 240}, {24, 0, 0, -1}}),
               WszystkieMM(SuwMM(23, "Przejazd T17-P1", ">T17->P1", true, ""), "T17", {{0, 0, 240}})}}}};
}

// The C3-side and C4-side transport sections of table i (1..6).
const char* const kStronaC3MM[] = {"sysT1", "sysT2", "sysT3", "sysT3", "sysT2", "sysT1"};
// Sections at the same index belong together and their numbers add up to 7: tables 2 and 5 both
// use sysT2 with sysT5.
const char* const kStronaC4MM[] = {"sysT6", "sysT5", "sysT4", "sysT4", "sysT5", "sysT6"};

// Keeps, of the operation at the position, only the variant of the
// workstation named; the others go through the model's variant removal.
void ZostawWariantMM(TProcesTech& p, std::size_t pozycja, const QString& id)
{
    if (pozycja >= p.ListaOperacjiTechnol.size())
        return;
    TOperacjaTech& op = *p.ListaOperacjiTechnol[pozycja];
    // The workstations are collected first, because removing variants while walking ListaWariantow
    // would disturb the loop. If no variant has the identifier, all those with a workstation are
    // up for removal.
    std::vector<TStanowisko*> inne;
    for (const auto& w : op.ListaWariantow)
        if (w->wStanowiska && w->wStanowiska->Id != id)
            inne.push_back(w->wStanowiska);
    for (TStanowisko* ws : inne)
        op.DodajUsunWariant(ws, false);
}

// The operation joins the end of the other process: it belongs to the list
// it is in, and takes a number free there.
void PrzeniesOperacjeMM(TProcesTech& z, std::size_t pozycja, TProcesTech& doProcesu)
{
    if (pozycja >= z.ListaOperacjiTechnol.size())
        return;
    // Taken out of its slot before the erase, which would otherwise destroy the operation.
    std::unique_ptr<TOperacjaTech> op = std::move(z.ListaOperacjiTechnol[pozycja]);
    z.ListaOperacjiTechnol.erase(z.ListaOperacjiTechnol.begin() + static_cast<std::ptrdiff_t>(pozycja));
    op->wProcesuT = &doProcesu;
    // Numbered before it joins the list, so its old number does not count among those taken there.
    NadajIdentyfikator(*op, QStringLiteral("Op"), NowyNrInstancji(doProcesu.ListaOperacjiTechnol));
    doProcesu.ListaOperacjiTechnol.push_back(std::move(op));
}

// The new symbol keeps the copy apart from its template, which is looked up by symbol.
TProcesTech* KopiaRownoleglaMM(TProcesTech* wzor, const QString& nazwa, const QString& symbol)
{
    TProcesTech* p = ProgramProdukcji()->DodajProcesT(wzor, true, false, true, -1);
    p->Nazwa = nazwa;
    p->Symbol = symbol;
    return p;
}

// For table 5 the first copy keeps sysT2 for the approach; the second keeps St5 for mounting,
// sysT2 for loading onto C34, and sysT5 for unloading and departure. The three operations of the
// C34 transfer then move to the end of the first copy, so the hanger reaches crane C4 before the
// mounting. i must be 1 to 6, the length of the section tables.
void StrukturaStoluMM(TProcesTech* dojazd, TProcesTech* mocowanie, int32_t i)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    const QString n = QString::number(i);
    const QString c3 = QString::fromLatin1(kStronaC3MM[i - 1]);
    const QString c4 = QString::fromLatin1(kStronaC4MM[i - 1]);
    TProcesTech* pierwszy = KopiaRownoleglaMM(dojazd, "P1->S" + n, "PrP1S" + n);
    ZostawWariantMM(*pierwszy, 7, c3);
    TProcesTech* drugi = KopiaRownoleglaMM(mocowanie, "S" + n + "->P1", "PrS" + n + "P1");
    // These positions are those of the template, so variants are trimmed before any operation is
    // removed or moved. Mounting sits at 0 for tables 1 to 3 and at 1 for tables 4 to 6.
    ZostawWariantMM(*drugi, i <= 3 ? 0 : 1, "St" + n);
    ZostawWariantMM(*drugi, 2, c3);
    ZostawWariantMM(*drugi, 4, c4);
    ZostawWariantMM(*drugi, 5, c4);
    if (i >= 4) {
        drugi->DodajUsunOperacje(~int16_t{0});
        // Counts on the unused mounting having left position 0. The list then starts with the
        // mounting for tables 4 to 6, and position 1 yields C3->C34, C34 and C34->C4 in turn,
        // because each move closes the gap.
        for (int j = 0; j < 3; ++j)
            PrzeniesOperacjeMM(*drugi, 1, *pierwszy);
    } else {
        drugi->DodajUsunOperacje(~int16_t{1});
    }
    drugi->ListaPoprzednikowProcesu.push_back(pierwszy);
    pierwszy->ListaNastepnikowProcesu.push_back(drugi);
    // The copies were appended: the second is the last process.
    const auto indeks = static_cast<int32_t>(pp.ListaProcesowT.size()) - 1;
    if (TProcesTech* koncowy = pp.KopiujProcesTZProcesamiPodrzednymi(indeks)) {
        koncowy->Nazwa = "Proces stanowiska St" + n;
        koncowy->Symbol = "PrS" + n;
    }
}

} // namespace

void TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(const TStringGrid& SG)
{
    UtworzRodzineWzorowMM(SuwniceV5MM(), SG);
}

// Needs the templates of UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5 in the programme. If
// either is missing, it returns without a message and before adding anything.
void TTovMM_Obsluga::TworzenieStrukturProcesow_Suwnice_V5()
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    TProcesTech* dojazd = pp.ProcesBySymbol(QStringLiteral("PrP1S"), true);
    TProcesTech* mocowanie = pp.ProcesBySymbol(QStringLiteral("PrSP1"), true);
    if (!dojazd || !mocowanie)
        return;
    for (int32_t i = 1; i <= 6; ++i)
        StrukturaStoluMM(dojazd, mocowanie, i);
}
