/*
 * Reads a typed disturbance straight from the main window's grid, tests it in stages and shows a
 * message for the refusal. Text comparisons use the cells as typed, while times go through an
 * integer reading that turns bad text into 0. The second half searches the process grid depth
 * first, giving each process a state: unvisited, on the current path, or proved free of loops.
 * Those states last for one whole search, and the path list and the states must change together.
 */
#include "app/f_k.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanoknaglownego.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "schedule/thistoriars.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/wyszukiwanie.h"

namespace {

// The rows of the disturbance grid's value column.
enum WierszZaklocenia : int32_t { kTyp = 0, kStanowisko, kZlecenie, kProces, kOperacja, kPoczatek, kTrwanie };

QString Wartosc(int32_t wiersz)
{
    return StanOknaGlownego().SG_Disturbance.Cells(1, wiersz);
}

// An integer of the grid; 0 when the text is not one.
int32_t Liczba(int32_t wiersz)
{
    return StrToIntDef(Wartosc(wiersz), 0);
}

bool JestAwaria(const QString& typ)
{
    return typ == ResStr("Machine Breakdown");
}

const THarm_RS* OstatniZaakceptowany()
{
    const THistoriaRS* historia = HistoriaRS();
    if (!historia || historia->HistoriaZmianHarmonogramu.empty())
        return nullptr;
    // The history keeps ownership; the pointer is good only while that entry stays in the list.
    return historia->HistoriaZmianHarmonogramu.back().get();
}

bool JestPoprzednikiem(const TStringGrid& sg, int32_t kolumna, int32_t wiersz)
{
    const QString komorka = sg.Cells(kolumna, wiersz);
    return komorka == QLatin1String("x") || komorka == QLatin1String("X");
}

} // namespace

bool TF_K::KontrolaZaklocenia()
{
    QString tekst;
    bool ok = true;
    const QString typ = Wartosc(kTyp);
    if (typ.isEmpty()) {
        tekst = QStringLiteral("Err: Typ Zaklocenia ");
        ok = false;
    }
    if (ok && Wartosc(kStanowisko).isEmpty()) {
        tekst = QStringLiteral("Err: Id Stanowiska ");
        ok = false;
    }
    // A breakdown stops the workstation itself, so it alone may leave order and process empty.
    if (ok && !JestAwaria(typ) && (Wartosc(kZlecenie).isEmpty() || Wartosc(kProces).isEmpty())) {
        tekst = QStringLiteral("Err: IdHZlecenia, IdHProcesu");
        ok = false;
    }
    // A disturbance lasts: a duration below 1 would stop nothing.
    if (Liczba(kPoczatek) == 0 || Liczba(kTrwanie) <= 0) {
        // This test runs even after an earlier failure, and its text then replaces the earlier
        // one. A cell that is not an integer reads as 0 and is refused here too.
        tekst = QStringLiteral("Err: Begin time, duration");
        ok = false;
    }
    const TTablicaZdarzen* tablica = TablicaZdarzen();
    // Without an event table the current time counts as 0, which still refuses a negative begin
    // time.
    const int32_t teraz = tablica ? tablica->Czas() : 0;
    if (ok && Liczba(kPoczatek) < teraz) {
        tekst += QStringLiteral(" - the disturbance time must be >= ") + QString::number(teraz);
        ok = false;
    }
    if (!ok)
        ShowMessage(QStringLiteral("Correct the data!") + tekst);
    if (ok && ZaklocenieJuzJest()) {
        ShowMessage(QStringLiteral("the disturbance is already in the list!!!"));
        ok = false;
    }
    if (!ok)
        return false;
    if (ZaklocenieWystapi(OstatniZaakceptowany()))
        return true;
    ShowMessage(QStringLiteral("the disturbance must be connected with an operation in selected schedule"));
    return false;
}

bool TF_K::ZaklocenieJuzJest() const
{
    const TTablicaZdarzen* tablica = TablicaZdarzen();
    if (!tablica)
        return false;
    // Duration and description are not compared: the same event typed again with a duration of 8
    // instead of 5 is still a duplicate.
    return std::any_of(tablica->ListaZdarzen.begin(), tablica->ListaZdarzen.end(), [](const auto& E) {
        return E->TypZaklocenia == Wartosc(kTyp) && E->IdHStanowiska == Wartosc(kStanowisko) &&
               E->IdHZlecenia == Wartosc(kZlecenie) && E->IdHProcesu == Wartosc(kProces) &&
               E->IdOperacji == Wartosc(kOperacja) && E->CzasWystapienia == Liczba(kPoczatek);
    });
}

bool TF_K::ZaklocenieWystapi(const THarm_RS* wh) const
{
    if (JestAwaria(Wartosc(kTyp)))
        return true;
    return wh && HPole(*wh, Wartosc(kStanowisko), Wartosc(kZlecenie), Wartosc(kProces), Wartosc(kOperacja),
                       Liczba(kPoczatek));
}

bool TF_K::WystepowaniePetliWStrukturzeProcesow()
{
    const TStanForm_k1* okno = Okno<TStanForm_k1>();
    const TProgramProdukcji* pp = ProgramProdukcji();
    if (!okno || !pp || pp->ListaProcesowT.size() <= 1)
        return false;
    const TStringGrid& sg = okno->SG_ProcessesStructure;
    // A process number serves as both column and row, so the larger dimension sizes the table.
    // Index 0 is the header and is never searched.
    stany_.assign(static_cast<std::size_t>(std::max(sg.RowCount(), sg.ColCount())), TStanProcesu::Nieodwiedzony);
    for (int32_t k = 1; k < sg.ColCount(); ++k) {
        if (Stan(k) == TStanProcesu::BezPetli)
            continue;
        // Each start begins a fresh path, while the states stay, so a process cleared from an
        // earlier start is skipped above.
        ListaK.assign(1, static_cast<uint16_t>(k));
        UstawStan(k, TStanProcesu::NaSciezce);
        if (CzyJestPetla(sg, static_cast<uint16_t>(k))) {
            ShowMessage(QStringLiteral("Pętla - proces ") + sg.Cells(k, 0));
            return true;
        }
    }
    return false;
}

// For example, "x" in column 1, row 2 and in column 2, row 1: the walk marks 1, steps to 2, then
// meets 1 still on the path and returns true. On true the states and ListaK stay as they were at
// that moment.
bool TF_K::CzyJestPetla(const TStringGrid& sg, uint16_t kolumna)
{
    // The walk keeps its own stack: a long chain of processes must not
    // run out of the program's.
    struct TKrok {
        int32_t kolumna;
        int32_t wiersz;
    };
    for (const uint16_t w : ListaK)
        UstawStan(w, TStanProcesu::NaSciezce);
    std::vector<TKrok> stos{{kolumna, 1}};
    while (!stos.empty()) {
        TKrok& krok = stos.back();
        if (krok.wiersz >= sg.RowCount()) {
            // Every row of the column has been tried, so no loop can be reached through this
            // process and later walks may pass it by.
            UstawStan(krok.kolumna, TStanProcesu::BezPetli);
            stos.pop_back();
            // The starting process stays in ListaK; only entries pushed by this walk are taken
            // off.
            if (!stos.empty())
                ListaK.pop_back();
            continue;
        }
        // The row advances before any push, because push_back on stos may move its elements and
        // leave krok dangling. On return to this column the walk goes on with the next row.
        const int32_t r = krok.wiersz++;
        if (!JestPoprzednikiem(sg, krok.kolumna, r) || Stan(r) == TStanProcesu::BezPetli)
            continue;
        if (Stan(r) == TStanProcesu::NaSciezce)
            return true;
        ListaK.push_back(static_cast<uint16_t>(r));
        UstawStan(r, TStanProcesu::NaSciezce);
        stos.push_back({r, 1});
    }
    return false;
}

bool TF_K::CzyJestNaLiscie(uint16_t w) const
{
    return std::find(ListaK.begin(), ListaK.end(), w) != ListaK.end();
}

TF_K::TStanProcesu TF_K::Stan(int32_t w) const
{
    return w >= 0 && w < static_cast<int32_t>(stany_.size()) ? stany_[static_cast<std::size_t>(w)]
                                                             : TStanProcesu::Nieodwiedzony;
}

void TF_K::UstawStan(int32_t w, TStanProcesu stan)
{
    if (w < 0)
        return;
    // Lets CzyJestPetla run on a path set by a caller even when no full search has sized the
    // table.
    if (w >= static_cast<int32_t>(stany_.size()))
        stany_.resize(static_cast<std::size_t>(w) + 1, TStanProcesu::Nieodwiedzony);
    stany_[static_cast<std::size_t>(w)] = stan;
}
