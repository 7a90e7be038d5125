// The transport-loop readers: the phases of the hanger, crane or AGV loop,
// always read from sheet row 23 over a fixed number of rows, into the
// loop-time grid, from which the template transport processes are built.
#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "lines/odczytskoroszytumm.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/tstringgrid.h"

namespace {

constexpr int32_t kPierwszyWierszPetliMM = 23;

// Which stations are tied to their transport once the grid is filled: none, tables with sections
// through PowiazanieZasobow, or machines through the function below.
enum class TPowiazanieMM { Brak, StolySekcje, MaszynyTransport };

struct TCzytnikPetliMM {
    // Counts the header row too, so 22 means 21 phases, read from sheet rows 23 to 43.
    int32_t WierszySiatki;
    // First of three adjacent columns holding position, phase and time; 9 means columns 9, 10 and
    // 11.
    int32_t PierwszaKolumna;
    const char* NaglowekPozycji;
    const char* NaglowekFazy;
    TPowiazanieMM Powiazanie;
    // True sets the linked-resource option to 1; false leaves it as it is. The machine linking
    // below does not touch the option, so its reader has to ask for it here.
    bool OpcjaPowiazanego;
    void (TTovMM_Obsluga::*Wzorce)(const TStringGrid&);
};

// Machine Mk at position k - 1 with its transport T.Mk at position k + 10.
constexpr std::size_t kMaszynZIR25MM = 10;
// Distance in the station list from a machine to its transport: index 0 pairs with 11 and index 9
// with 20. Index 10 belongs to no pair.
constexpr std::size_t kOdstepTransportuZIR25MM = 11;

void PowiazMaszynyZTransportemMM()
{
    const auto& ws = SystemProdukcyjny()->ListaStanowisk;
    // The highest index used is 9 + 11 = 20, hence at least 21 stations. The test precedes the
    // first link, so either all ten pairs are made or none. The message spells out 21 and must
    // follow the constants.
    if (ws.size() < kMaszynZIR25MM + kOdstepTransportuZIR25MM) {
        ShowMessage(QString::fromUtf8("Powiązanie zasobów: model linii potrzebuje co najmniej 21 stanowisk; "
                                      "nic nie powiązano."));
        return;
    }
    for (std::size_t i = 0; i < kMaszynZIR25MM; ++i) {
        TStanowisko* m = ws[i].get();
        TStanowisko* t = ws[i + kOdstepTransportuZIR25MM].get();
        // Set on both stations, so the partner can be reached from either one.
        m->wZasoboPowiazanego = t;
        t->wZasoboPowiazanego = m;
    }
}

void CzytajPetleMM(TTovMM_Obsluga& mm, const TCzytnikPetliMM& c, TStringGrid& SG, const QString& plik)
{
    CzytajSkoroszytMM(mm.Okno, SG, plik, 1, [&](const TOdczytSkoroszytuMM& x) {
        const int32_t faz = c.WierszySiatki - 1;
        // Asks for the last row needed before the grid is resized or cleared; with 21 phases that
        // is 23 + 21 - 1 = 43.
        x.WymagajWiersza(kPierwszyWierszPetliMM + faz - 1);
        SG.SetRowCount(c.WierszySiatki);
        SG.SetColCount(3);
        WyczyscSiatkeMM(SG);
        SG.SetRows(0, {QString::fromUtf8(c.NaglowekPozycji), QString::fromUtf8(c.NaglowekFazy),
                       QStringLiteral("t [s]")});
        for (int32_t i = 0; i < faz; ++i) {
            const int32_t w = kPierwszyWierszPetliMM + i;
            const int32_t k = c.PierwszaKolumna;
            // Phase i goes from sheet row 23 + i to grid row i + 1, below the headers. The
            // templates are later built from this grid, not from the sheet.
            SG.SetRows(i + 1, {x.Tekst(w, k), x.Tekst(w, k + 1), QString::number(x.CzasWGore(w, k + 2))});
            PostepMM(mm.Okno, i, faz);
        }
        // Linking comes before the template building. Too few stations for the machine pairs only
        // brings the message; the templates are still built.
        if (c.Powiazanie == TPowiazanieMM::StolySekcje)
            mm.PowiazanieZasobow();
        else if (c.Powiazanie == TPowiazanieMM::MaszynyTransport)
            PowiazMaszynyZTransportemMM();
        if (c.OpcjaPowiazanego)
            O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 1;
        (mm.*c.Wzorce)(SG);
    });
}

} // namespace

void TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Zwrotnice(TStringGrid& SG, const QString& plik)
{
    CzytajPetleMM(*this,
                  {22, 9, "poz.", "Dane cyklu", TPowiazanieMM::StolySekcje, false,
                   &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Zwrotnice},
                  SG, plik);
}

void TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Luki(TStringGrid& SG, const QString& plik)
{
    CzytajPetleMM(*this,
                  {22, 9, "Pozycja", "Dane cyklu", TPowiazanieMM::StolySekcje, false,
                   &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3},
                  SG, plik);
}

void TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Suwnice(TStringGrid& SG, const QString& plik)
{
    // 27 phases, sheet rows 23 to 49, with no stations linked.
    CzytajPetleMM(*this,
                  {28, 9, "Pozycja", "Dane cyklu", TPowiazanieMM::Brak, false,
                   &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5},
                  SG, plik);
}

void TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Luki_Zozezovu(TStringGrid& SG, const QString& plik)
{
    // One phase fewer than the other table loops: 20 phases, sheet rows 23 to 42.
    CzytajPetleMM(*this,
                  {21, 9, "Pozycja", "Dane cyklu", TPowiazanieMM::StolySekcje, false,
                   &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_Zozezovu},
                  SG, plik);
}

void TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Luki_ZIR25(TStringGrid& SG, const QString& plik)
{
    // This layout starts one column further right, so the time is in column 12.
    CzytajPetleMM(*this,
                  {28, 10, "Poz.", "Faza cyklu", TPowiazanieMM::MaszynyTransport, true,
                   &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025},
                  SG, plik);
}

void TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Luki_ZIR25v2(TStringGrid& SG, const QString& plik)
{
    // Makes no links itself but still turns the linked-resource option on.
    CzytajPetleMM(*this,
                  {28, 10, "Poz.", "Faza cyklu", TPowiazanieMM::Brak, true,
                   &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025v2},
                  SG, plik);
}
