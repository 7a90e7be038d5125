/*
 * Moves production orders and their process instances between the programme and two grids, using
 * column tables shared by writing and reading. Filling the orders grid also shows the instances of
 * the current row's order. Reading it also reads the instances grid into that order, and may then
 * move time zero and fill both grids again. The remaining functions fill combo boxes from the
 * programme's lists or with fixed names.
 */
#include "views/sg_zlecenia.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stringgridroutines.h"
#include "model/czaszero.h"
#include "views/bledykomorek.h"
#include "views/kolumnyzlecen.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"

namespace {

// Chooses the column table of the orders grid. Filling and reading must see the same mode, or
// cells would be read under other columns than they were written for.
bool TrybTestowy()
{
    return O_S && O_S->TrybTestowy;
}

// The order released earliest before time zero, found while reading.
class TZleceniePrzedCzasemZero {
public:
    // Hands each release to the correction, but keeps an order only if it lies before time zero
    // and strictly before the one kept so far. With time zero on day 10 and releases on days 12,
    // 8, 5 and 5, it keeps the second order, then the third; the fourth ties and is ignored.
    void Zglos(TZlecenieProd& z)
    {
        korekta_.Zglos(z.ReleaseDateDT());
        if (O_S && z.ReleaseDateDT() < O_S->CzasZero()
            && (!zlecenie_ || z.ReleaseDateDT() < zlecenie_->ReleaseDateDT()))
            zlecenie_ = &z;
    }

    // Moves time zero to that release, with the two messages; True then.
    bool Zastosuj()
    {
        if (!zlecenie_)
            return false;
        // O_S is not null here, since an order is kept only when it exists. The message comes
        // before the correction, so it shows the old time zero.
        ShowMessage(QStringLiteral("os.CzasZero = ") + DataICzas(O_S->CzasZero())
                    + QStringLiteral(", wz.ReleaseDateDT = ") + DataICzas(zlecenie_->ReleaseDateDT()));
        const TZlecenieProd* z = zlecenie_;
        return korekta_.Zastosuj([z] {
            return QStringLiteral("zmiana w wartościach terminów: ") + z->Opis()
                + QStringLiteral(" skorygowano czas '0' na: ");
        });
    }

private:
    TKorektaCzasuZero korekta_;
    TZlecenieProd* zlecenie_ = nullptr;
};

// Gives null for a negative or too large index, which callers take as nothing to do. The list
// keeps ownership of the order.
TZlecenieProd* ZlecenieNaPozycji(const TProgramProdukcji& pp, int32_t i)
{
    const auto& lista = pp.ListaZlecenP;
    return i >= 0 && i < static_cast<int32_t>(lista.size()) ? lista[static_cast<std::size_t>(i)].get() : nullptr;
}

template <class Lista, class F>
void DoCombo(const Lista& lista, TStanListy& cb, F tekst)
{
    cb.Clear();
    for (const auto& obiekt : lista)
        cb.Add(tekst(*obiekt));
}

} // namespace

void ZleceniaDoSG(TProgramProdukcji& pp)
{
    TStanForm_k1* k1 = Okno<TStanForm_k1>();
    if (!k1)
        return;
    TStringGrid& sg = k1->SG_ZleceniaP;
    ClearGridFrom(sg, 0, 0);
    k1->LabeL_ZleceniaProdukcyjne.SetText(ResStr("Zlecenia produkcyjne") + QStringLiteral(" (")
                                          + QString::number(pp.ListaZlecenP.size()) + QLatin1Char(')'));
    ListaDoSG(pp.ListaZlecenP, KolumnyZlecenP(TrybTestowy()), sg);
    AutoFitGridColumns(sg);
    // Row 3 shows the order at index 2; the heading row would give -1 and is raised to the first
    // order.
    if (!pp.ListaZlecenP.empty())
        PokazPodprocesyZlecenia(pp, std::max(sg.Row() - 1, 0));
}

void ZleceniaZeSG(TProgramProdukcji& pp)
{
    TStanForm_k1* k1 = Okno<TStanForm_k1>();
    if (!k1 || pp.ListaZlecenP.empty())
        return;
    const TStringGrid& sg = k1->SG_ZleceniaP;
    TZleceniePrzedCzasemZero przedZerem;
    // The instances grid belongs to the selected row's order, so it is read for that row alone;
    // reading it for another row would give that order foreign instances.
    const auto poWierszu = [&](TZlecenieProd& z, int32_t row, bool odczytany) {
        if (odczytany)
            przedZerem.Zglos(z);
        if (row == sg.Row())
            ProcesyZ_ZeSG(z, k1->SG_ZleceniaPodprocesy);
    };
    // Collects the cell errors of the whole reading, so they are shown together afterwards, not
    // row by row.
    TBledyKomorek bledy;
    ListaZeSG(pp.ListaZlecenP, KolumnyZlecenP(TrybTestowy()), sg, poWierszu, &bledy);
    bledy.Pokaz(ResStr("Zlecenia produkcyjne"));
    // Every row is read under one time zero; the grid then shows the
    // counts from the new one.
    if (przedZerem.Zastosuj())
        ZleceniaDoSG(pp);
}

int32_t PokazPodprocesyZlecenia(TProgramProdukcji& pp, int32_t iZleceniaP)
{
    TStanForm_k1* k1 = Okno<TStanForm_k1>();
    if (!k1)
        return 0;
    if (pp.ListaZlecenP.empty()) {
        ClearGridFrom(k1->SG_ZleceniaPodprocesy, 0, 0);
        return 0;
    }
    // An index outside a non-empty list returns 0 too, but leaves the grid as it was.
    TZlecenieProd* z = ZlecenieNaPozycji(pp, iZleceniaP);
    if (!z)
        return 0;
    ProcesyZ_DoSG(*z, k1->SG_ZleceniaPodprocesy);
    return 1;
}

void PodprocesyZleceniaZeSG(TProgramProdukcji& pp, TStringGrid& sg, int32_t iZleceniaP)
{
    if (!JestForma(QString::fromLatin1(TStanForm_k1::kKlasa)) || sg.Row() <= 0)
        return;
    if (TZlecenieProd* z = ZlecenieNaPozycji(pp, iZleceniaP)) {
        // Read first, then written back, so the cells show what the order now holds instead of the
        // typed text.
        ProcesyZ_ZeSG(*z, sg);
        ProcesyZ_DoSG(*z, sg);
    }
}

int32_t ProcesyZ_DoSG(TZlecenieProd& z, TStringGrid& sg)
{
    // Only the label depends on the programme window; the grid passed in is filled even when that
    // window is closed.
    if (TStanForm_k1* k1 = Okno<TStanForm_k1>())
        k1->Label14.SetText(ResStr("Procesy w zleceniu") + QStringLiteral(" (")
                            + QString::number(z.ListaProcesowZ.size()) + QStringLiteral(") ") + QStringLiteral(": ")
                            + z.Id + QStringLiteral(", ") + z.Nazwa);
    ClearGridFrom(sg, 0, 0);
    ListaDoSG(z.ListaProcesowZ, KolumnyProcesowZ(false), sg);
    AutoFitGridColumns(sg);
    return 1;
}

bool ProcesyZ_ZeSG(TZlecenieProd& z, const TStringGrid& sg)
{
    // Must use the same column table as ProcesyZ_DoSG, hence the same false. No error collector is
    // passed, unlike for the orders.
    ListaZeSG(z.ListaProcesowZ, KolumnyProcesowZ(false), sg);
    return true;
}

void ZaladujListeZlecenP(const TProgramProdukcji& pp, TStanListy& ComboBox)
{
    ComboBox.Clear();
    // Items are added by list position, so the item's index is also the order's index in the
    // programme.
    for (int32_t i = 0; i < static_cast<int32_t>(pp.ListaZlecenP.size()); ++i)
        ComboBox.Add(pp.WybranaNazwaZleceniaP(i));
    ComboBox.SetItemIndex(0);
}

void ProcesyDoCombo(const TProgramProdukcji& pp, TStanListy& cb)
{
    DoCombo(pp.ListaProcesowT, cb, [](const TProcesTech& p) { return p.Id; });
}

void Procesy_NazwyDoCombo(const TProgramProdukcji& pp, TStanListy& cb)
{
    DoCombo(pp.ListaProcesowT, cb, [](const TProcesTech& p) { return p.Nazwa; });
}

void Procesy_SymboleDoCombo(const TProgramProdukcji& pp, TStanListy& cb)
{
    DoCombo(pp.ListaProcesowT, cb, [](const TProcesTech& p) { return p.Symbol; });
}

void StrategieDoCombo(const TProgramProdukcji&, TStanListy& cb)
{
    cb.Clear();
    cb.Add(QStringLiteral("Backward"));
    cb.Add(QStringLiteral("Forward"));
}

void RodzajPrzeplywuDoCombo(const TProgramProdukcji&, TStanListy& cb)
{
    cb.Clear();
    for (const QString& nazwa : NazwyPrzeplywow())
        cb.Add(nazwa);
}
