// The assembly-time readers: one vehicle type per sheet row from row 2, its
// time in column 5, and per type the assembly process (with, for the
// switch loop, its copies of the transport templates).
#include <algorithm>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "lines/odczytskoroszytumm.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/arkuszpamieci.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"

namespace {

enum class TBudowaMontazuMM {
    // Table preparation and the line operation.
    ZLinia,
    // Table preparation with the copies of "WP0-S" and "WP_S-L".
    ZeZwrotnicami,
    // Only the table operation, with its identifier, code and number.
    TylkoStol,
};

// What distinguishes one reader from another. The public methods fill it by position, so a new or
// moved field has to be followed in each of them.
struct TCzytnikMontazuMM {
    bool UsunProcesy;
    // Factor applied to the sheet time to get the value under "tj [sek]": 2 with factor 60 gives
    // 120.
    double Mnoznik;
    TBudowaMontazuMM Budowa;
    // "%1" stands for the vehicle type.
    const char* NazwaOperacji;
    // Used by TylkoStol alone; the other builds pass an empty text.
    const char* KodOperacji;
};

constexpr int32_t kKolumnaCzasuMM = 5;

// Makes every matching station an alternative for the operation, all with the same time t. When no
// station matches, the operation gets no variant from here.
void WariantyMM(TOperacjaTech& op, bool (*pasuje)(const TStanowisko&), int32_t t)
{
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk)
        if (pasuje(*ws))
            op.DodajUsunWariant(ws.get(), true)->t = t;
}

bool StolMM(const TStanowisko& ws)
{
    return ws.Workcenter == QStringLiteral("Stol");
}

// The line stations of every version carry this code, whatever their
// workcenter.
bool LiniaMM(const TStanowisko& ws)
{
    return ws.Kod == QStringLiteral("Linia");
}

// Both lists are written together, since each process keeps its own side of the link.
void PolaczMM(TProcesTech& poprzednik, TProcesTech& nastepnik)
{
    nastepnik.ListaPoprzednikowProcesu.push_back(&poprzednik);
    poprzednik.ListaNastepnikowProcesu.push_back(&nastepnik);
}

class TBudowaMontazuTypuMM {
public:
    // Keeps a reference to c, not a copy. The public methods pass a temporary, which lives until
    // CzytajMontazMM returns, and the builder must not outlive it.
    TBudowaMontazuTypuMM(const TCzytnikMontazuMM& c, int32_t takt) : c_(c), takt_(takt) {}

    // Builds one process per call without looking for an earlier one of the same name, so a type
    // repeated in the sheet gets a second process with the same symbol.
    void Typ(const QString& T, int32_t sekundy)
    {
        TProcesTech* p = ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
        p->Nazwa = T;
        p->Symbol = T;
        TOperacjaTech* stol = p->DodajOperacje(true);
        stol->Nazwa = QString::fromUtf8(c_.NazwaOperacji).replace(QStringLiteral("%1"), T);
        WariantyMM(*stol, &StolMM, sekundy);
        switch (c_.Budowa) {
        case TBudowaMontazuMM::ZLinia: {
            TOperacjaTech* linia = p->DodajOperacje(true);
            linia->Nazwa = QString::fromUtf8("Montaż wiązki na ramie pojazdu");
            // The line operation takes the takt, the same for every type; the time read from the
            // sheet goes only to the table operation.
            WariantyMM(*linia, &LiniaMM, takt_);
            break;
        }
        case TBudowaMontazuMM::ZeZwrotnicami:
            Zwrotnice(*p, T);
            break;
        case TBudowaMontazuMM::TylkoStol:
            stol->Id = QStringLiteral("Mon.Wi.");
            stol->Kod = QString::fromUtf8(c_.KodOperacji);
            stol->NrOperacji = 1;
            break;
        }
    }

private:
    void Zwrotnice(TProcesTech& montaz, const QString& T)
    {
        // Looked up once per reading, at the first type: each look-up scans
        // the programme, which grows by a few processes per row.
        if (!szukano_) {
            wp0s_ = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("WP0-S"), true);
            wpsl_ = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("WP_S-L"), true);
            szukano_ = true;
        }
        TProcesTech* dojazd = ProgramProdukcji()->DodajProcesT(wp0s_, true, false, true, -1);
        // The copies are told apart by the type: for type A1 the copy of "WP0-S" becomes
        // "WP0-S-A1". The second copy has its symbol replaced outright, giving "Pr-A1", while its
        // name still gets the suffix.
        dojazd->Nazwa += "-" + T;
        dojazd->Symbol += "-" + T;
        TProcesTech* pr = ProgramProdukcji()->DodajProcesT(wpsl_, true, false, true, -1);
        pr->Nazwa += "-" + T;
        pr->Symbol = "Pr-" + T;
        // The transport process thus follows two others, the assembly and the approach copy, which
        // are not linked to each other.
        PolaczMM(montaz, *pr);
        PolaczMM(*dojazd, *pr);
    }

    const TCzytnikMontazuMM& c_;
    int32_t takt_;
    TProcesTech* wp0s_ = nullptr;
    TProcesTech* wpsl_ = nullptr;
    // Records the look-up itself, so a template that came back null is not searched for again on
    // every row.
    bool szukano_ = false;
};

void UsunProcesyMM()
{
    // Counts down so that a removal does not shift the positions still to come: three processes go
    // as 2, 1, 0. One that the user keeps is simply passed over. The cast comes before the
    // subtraction, so an empty list starts at -1 and the loop does not run.
    for (auto i = static_cast<int32_t>(ProgramProdukcji()->ListaProcesowT.size()) - 1; i >= 0; --i)
        ProgramProdukcji()->UsunZaznaczonyProcesT(i);
}

void CzytajMontazMM(const TTovMM_Obsluga& mm, const TCzytnikMontazuMM& c, TStringGrid& SG, const QString& plik)
{
    CzytajSkoroszytMM(mm.Okno, SG, plik, 1, [&](const TOdczytSkoroszytuMM& x) {
        const int32_t R = x.Arkusz().LiczbaWierszy();
        const int32_t C = x.Arkusz().LiczbaKolumn();
        // Row 0 holds the headers, so R rows read need R + 1.
        SG.SetRowCount(R + 1);
        // The grid is first as wide as the sheet, with at least one column, so the clearing covers
        // that width; it is narrowed to its final 4 columns afterwards.
        SG.SetColCount(std::max(C, 1));
        WyczyscSiatkeMM(SG);
        SG.SetColCount(4);
        SG.SetRows(0, {QStringLiteral("FZGTYP"), QStringLiteral("tj [min]"), QStringLiteral("tj [sek]")});
        // Has to come before the builder below, which keeps pointers to template processes once it
        // has found them.
        if (c.UsunProcesy)
            UsunProcesyMM();
        TBudowaMontazuTypuMM budowa(c, mm.Takt);
        // Grid row p shows sheet row p + 1, because sheet row 1 holds the headers. With R = 5 the
        // sheet rows 2 to 6 fill the grid rows 1 to 5.
        for (int32_t p = 1; p <= R; ++p) {
            const int32_t w = p + 1;
            QStringList wartosci{QString(), QString(), QString()};
            if (C > 0)
                wartosci[0] = x.Tekst(w, 1);
            if (C > 1)
                wartosci[1] = x.Tekst(w, kKolumnaCzasuMM);
            // A row without a usable time shows 0 and still gets its process, with time 0 on the
            // table.
            if (C > 2)
                wartosci[2] = QString::number(x.CzasWGoreLubNic(w, kKolumnaCzasuMM, c.Mnoznik).value_or(0));
            SG.SetRows(p, wartosci);
            // A row with an empty type stays in the grid but makes no process. The time is taken
            // back from the grid text, so a sheet too narrow to fill that cell gives 0.
            if (!wartosci[0].isEmpty())
                budowa.Typ(wartosci[0], StrToIntDef(wartosci[2], 0));
            PostepMM(mm.Okno, p, R);
        }
    });
}

} // namespace

void TTovMM_Obsluga::PobierzDane_CzasyMontazu(TStringGrid& SG, const QString& plik)
{
    CzytajMontazMM(*this,
                   {true, 60.0, TBudowaMontazuMM::ZLinia,
                    "Przygotowanie gotowej wiązki na stole montażowym", ""},
                   SG, plik);
}

void TTovMM_Obsluga::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow(TStringGrid& SG, const QString& plik)
{
    // The programme is not emptied here: the templates "WP0-S" and "WP_S-L" are processes of it
    // themselves and would be lost before they are copied.
    CzytajMontazMM(*this,
                   {false, 60.0, TBudowaMontazuMM::ZeZwrotnicami,
                    "Przygotowanie gotowej wiązki %1 na stole montażowym", ""},
                   SG, plik);
}

void TTovMM_Obsluga::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_Suwnice_V3(TStringGrid& SG,
                                                                                    const QString& plik)
{
    CzytajMontazMM(*this,
                   {false, 60.0, TBudowaMontazuMM::TylkoStol, "Przygotowanie wiązki %1 na stole montażowym",
                    "Produkcja modułu"},
                   SG, plik);
}

void TTovMM_Obsluga::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_ZIR25(TStringGrid& SG, const QString& plik)
{
    // Factor 1 takes the sheet time as it stands: 90 stays 90, where the readers with factor 60
    // would make it 5400.
    CzytajMontazMM(*this,
                   {false, 1.0, TBudowaMontazuMM::TylkoStol, "Processing %1 on the machine", "Module production"},
                   SG, plik);
}
