/*
 * Shows the batches to be scheduled and the processes of one batch in their window, and reads both
 * grids back. Each grid has one column table, used for writing and for reading, in which a column
 * pairs a function giving the cell's text with an optional one taking it back. Columns without the
 * second are for display. Many batch columns take their text from the linked order, wZleceniaP,
 * which may be null.
 */
#include "views/sg_zleceniadoharm.h"

#include "app/stanform_zleceniadoharm.h"
#include "app/stringgridroutines.h"
#include "views/kolumnyzlecen.h"
#include "model/tprogramprodukcji.h"
#include "platform/tcolor.h"

namespace {

using ZH = TWierszSG<TZlecenieDoHarm>;
using PH = TWierszSG<TProcesDoHarm>;

// A text of the batch's order; empty for a batch without one.
template <class F>
TKolumnaSG<ZH> ZZlecenia(const char* naglowek, F pokaz)
{
    // The function is copied into the column, because the column outlives this call. The heading
    // goes through UTF-8 for its Polish letters, as in "Proces Gł.".
    return {QString::fromUtf8(naglowek),
            [pokaz](const ZH& w) {
                const TZlecenieProd* z = w.obiekt->wZleceniaP;
                return z ? pokaz(*z) : QString();
            },
            {}};
}

TKolumnaSG<ZH> Liczba(const char* naglowek, int32_t TZlecenieDoHarm::*pole)
{
    // A text that is no number is read as 1, so an emptied cell sets the field to 1, while "25"
    // gives 25 and "0" stays 0.
    return {QString::fromUtf8(naglowek), [pole](const ZH& w) { return QString::number((*w.obiekt).*pole); },
            [pole](ZH& w, const QString& t) { (*w.obiekt).*pole = StrToIntDef(t, 1); }};
}

// The batch's own count beside its order's date and time.
TDataWKolumnach<TZlecenieDoHarm> DataPartii(int32_t TZlecenieDoHarm::*pole, TDateTime (TZlecenieProd::*dt)() const)
{
    // The number and the date have different sources: the number is the batch's own field, the
    // date comes from a const method of the linked order. A batch without an order yields no date,
    // but its number is still shown and can be written.
    return {[pole](const TZlecenieDoHarm& zh) { return zh.*pole; },
            [dt](const TZlecenieDoHarm& zh) {
                return zh.wZleceniaP ? std::optional<TDateTime>((zh.wZleceniaP->*dt)()) : std::nullopt;
            },
            [pole](TZlecenieDoHarm& zh, int32_t v) { zh.*pole = v; },
            {}};
}

// The order of the entries is the order of the grid's columns, and reading depends on it as much
// as writing. The table is built anew for each call. In "Proces Gł." an order without a main
// process gives an empty text.
TKolumnySG<ZH> KolumnyPartii()
{
    using Z = TZlecenieProd;
    std::vector<TKolumnaSG<ZH>> k{
        {QStringLiteral("Id"), [](const ZH& w) { return w.obiekt->Id; }, {}},
        {QStringLiteral("Nazwa"),
         [](const ZH& w) { return w.obiekt->wZleceniaP ? w.obiekt->wZleceniaP->Nazwa : QString(); },
         [](ZH& w, const QString& t) { CzytajNazwe(w.obiekt->Nazwa, t); }},
        ZZlecenia("Proces Gł.", [](const Z& z) { return ProcesGlowny(z) ? ProcesGlowny(z)->Id : QString(); }),
        ZZlecenia("Strategia", [](const Z& z) { return z.StrategiaHarm; }),
        Liczba("Liczba szt.", &TZlecenieDoHarm::LiczbaSztuk),
        Liczba("Wsad", &TZlecenieDoHarm::Wsad),
        ZZlecenia("Przepływ", [](const Z& z) { return FlowKindName(z.RodzajPrzeplywu); }),
    };
    // Adds the release under three headings, a number and the date and time parts; the due date
    // follows in the same way.
    DodajKolumnyDaty<TZlecenieDoHarm>(k, {QStringLiteral("Rozp.(int.)"), QStringLiteral("/Rozp.(Data)"),
                                          QStringLiteral("/Rozp.(Godz)")},
                                      DataPartii(&TZlecenieDoHarm::ReleaseDateZh, &Z::ReleaseDateDT),
                                      TOdczytLiczby::ChybaZeEdytowanaData);
    DodajKolumnyDaty<TZlecenieDoHarm>(k, {QStringLiteral("Termin (int.)"), QStringLiteral("/Termin (Data)"),
                                          QStringLiteral("/Termin (Godz)")},
                                      DataPartii(&TZlecenieDoHarm::DueDateZh, &Z::DueDateDT),
                                      TOdczytLiczby::ChybaZeEdytowanaData);
    // These last four belong to the order and have no reading function, so typing in them changes
    // neither the batch nor the order.
    k.push_back(ZZlecenia("Priorytet", [](const Z& z) { return QString::number(z.Priorytet); }));
    k.push_back(ZZlecenia("Kara", [](const Z& z) { return QString::number(z.Kara); }));
    k.push_back(ZZlecenia("Kolor", [](const Z& z) { return ColorToString(z.KolorNaGancie); }));
    // Converted explicitly, so that the function yields a QString like the empty text ZZlecenia
    // returns for a missing order.
    k.push_back(ZZlecenia("Status", [](const Z& z) { return QString(z.Status); }));
    return TKolumnySG<ZH>(std::move(k));
}

TKolumnaSG<PH> TekstProcesu(const char* naglowek, TNapis TBazowa::*pole)
{
    // The field is named through the base class TBazowa, so one helper serves Symbol and Nazwa.
    // The cell's text is assigned without a check, an empty one included.
    return {QString::fromUtf8(naglowek), [pole](const PH& w) { return (*w.obiekt).*pole; },
            [pole](PH& w, const QString& t) { (*w.obiekt).*pole = t; }};
}

const TKolumnySG<PH>& KolumnyProcesowDoHarm()
{
    // Gives the last three columns their headings with blank cells. It captures nothing, so the
    // copies kept in the static table do not depend on this call.
    const auto pusta = [](const PH&) { return QString(); };
    static const TKolumnySG<PH> kolumny({
        {QStringLiteral("Id"), [](const PH& w) { return w.obiekt->Id; }, {}},
        TekstProcesu("Symbol", &TBazowa::Symbol),
        TekstProcesu("Nazwa", &TBazowa::Nazwa),
        {QStringLiteral("Kolor"), pusta, {}},
        {QStringLiteral("Poprzednich"), pusta, {}},
        {QStringLiteral("Następnych"), pusta, {}},
    });
    return kolumny;
}

} // namespace

void ZleceniaDoHarmDoSG(TProgramProdukcji& pp)
{
    TStanForm_ZleceniaDoHarm* okno = Okno<TStanForm_ZleceniaDoHarm>();
    if (!okno)
        return;
    const auto& partie = pp.ListaZlecenDoHarmonogramowania;
    TStringGrid& sg = okno->SG_ZleceniaDoHarmonogramowania;
    okno->LabeL_ZleceniaDoHarm.SetText(QStringLiteral("Zlecenia do harmonogramownia (")
                                       + QString::number(partie.size()) + QLatin1Char(')'));
    ListaDoSG(partie, KolumnyPartii(), sg);
    AutoFitGridColumns(sg);
}

void ZleceniaDoHarmZeSG(TProgramProdukcji& pp)
{
    // Rows are matched to batches by position, so the list must not be reordered, extended or cut
    // between filling the grid and reading it.
    if (TStanForm_ZleceniaDoHarm* okno = Okno<TStanForm_ZleceniaDoHarm>())
        ListaZeSG(pp.ListaZlecenDoHarmonogramowania, KolumnyPartii(), okno->SG_ZleceniaDoHarmonogramowania);
}

void ZaladujListeZlecenDoHarm(const TProgramProdukcji& pp)
{
    TStanForm_ZleceniaDoHarm* okno = Okno<TStanForm_ZleceniaDoHarm>();
    if (!okno)
        return;
    okno->ListBox_ZleceniaDoHarm.Clear();
    // The item's index equals the batch's position in the list. No item is selected here.
    for (int32_t i = 0; i < static_cast<int32_t>(pp.ListaZlecenDoHarmonogramowania.size()); ++i)
        okno->ListBox_ZleceniaDoHarm.Add(pp.WybranaNazwaZleceniaDoHarm(i));
}

void ProcesyDoHarmDoSG(TZlecenieDoHarm& zh)
{
    TStanForm_ZleceniaDoHarm* okno = Okno<TStanForm_ZleceniaDoHarm>();
    if (!okno)
        return;
    const auto& procesy = zh.ListaProcesowDoHarmonogramowania;
    okno->Label_ProcesyDoHarm.SetText(QStringLiteral("Procesy do harmonogramowania w ") + zh.Id
                                      + QStringLiteral(" (") + QString::number(procesy.size()) + QLatin1Char(')'));
    // Cleared first, as the batch shown before may have had more processes: going from five to two
    // must not leave three old rows behind.
    ClearGridFrom(okno->SG_ProcesyDoHarm, 0, 0);
    ListaDoSG(procesy, KolumnyProcesowDoHarm(), okno->SG_ProcesyDoHarm);
    AutoFitGridColumns(okno->SG_ProcesyDoHarm);
}

// The caller must pass the batch whose processes the grid is showing. Nothing here compares the
// two, so another batch would take over the symbols and names on display.
void ProcesyDoHarmZeSG(TZlecenieDoHarm& zh)
{
    if (TStanForm_ZleceniaDoHarm* okno = Okno<TStanForm_ZleceniaDoHarm>())
        ListaZeSG(zh.ListaProcesowDoHarmonogramowania, KolumnyProcesowDoHarm(), okno->SG_ProcesyDoHarm);
}
