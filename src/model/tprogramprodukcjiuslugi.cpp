// Look-ups, display names, moves, sorting, colours and bulk changes of the
// programme (declared in tprogramprodukcji.h).
#include <algorithm>

#include "app/obslugaT.h"
#include "model/odswiezaniewidokow.h"
#include "model/paletytonow.h"
#include "model/procedury.h"
#include "model/sortowaniezlecen.h"
#include "model/tkalendarz.h"
#include "model/tprogramprodukcji.h"

#include "model/tzleceniedoharm.h"
#include "platform/dialogservice.h"

namespace {

// Callers use this before casting a signed index. For 3 items, 0 to 2 pass while -1 and 3 do not.
template <class Lista>
bool NaLiscie(const Lista& lista, int32_t poz)
{
    return poz >= 0 && static_cast<std::size_t>(poz) < lista.size();
}

// The first process whose field equals the text; the message only when
// there are processes to search.
TProcesTech* ProcesWgPola(const TListaProcesowT& lista, TNapis TBazowa::*pole, const QString& wartosc,
                          bool infoONil, const QString& komunikat)
{
    // The comparison is exact, and with duplicate values the process earlier in the list wins.
    for (const auto& p : lista)
        if ((*p).*pole == wartosc)
            return p.get();
    if (infoONil && !lista.empty())
        ShowMessage(komunikat);
    return nullptr;
}

// A position outside the list gives white instead of an error, so callers may pass an index
// without checking it.
template <class Lista>
TColor KolorObiektu(const Lista& lista, int32_t Indeks)
{
    return NaLiscie(lista, Indeks) ? lista[static_cast<std::size_t>(Indeks)]->KolorNaGancie : clWhite;
}

// Tone 0 draws each colour at random; any other tone takes the palette's
// colour at the item's position.
template <class Lista>
void NadajKolory(Lista& lista, int32_t Tonacja, TColor KolorBazowy)
{
    // One palette entry is requested per item because the loop reads paleta[i] up to the last one.
    // With tone 0 no palette is built and KolorBazowy has no effect.
    const std::vector<TColor> paleta =
        Tonacja != 0 ? GenerateTonePalette(Tonacja, static_cast<int32_t>(lista.size()), KolorBazowy)
                     : std::vector<TColor>();
    for (std::size_t i = 0; i < lista.size(); ++i)
        lista[i]->KolorNaGancie = Tonacja != 0 ? paleta[i] : ColorFromRgbText(RandomColourText());
}

// Without the application object the setting reads as 0, which makes the name look-ups below fall
// back to the Id.
int32_t UstawienieNazwy(int32_t Ustawienia_INI::*pole)
{
    return O_S ? O_S->UstawieniaINI.*pole : 0;
}

} // namespace

TProcesTech* TProgramProdukcji::ProcesByName(const QString& Nazwa, bool infoONil) const
{
    return ProcesWgPola(ListaProcesowT, &TProcesTech::Nazwa, Nazwa, infoONil,
                        QStringLiteral("ProgramProdukcji.ProcesByName(") + Nazwa + QStringLiteral(") = nil"));
}

TProcesTech* TProgramProdukcji::ProcesBySymbol(const QString& Symbol, bool infoONil) const
{
    return ProcesWgPola(ListaProcesowT, &TProcesTech::Symbol, Symbol, infoONil,
                        QStringLiteral("ProgramProdukcji.ProcesBySymbol('") + Symbol + QStringLiteral("') = nil"));
}

TOperacjaTech* TProgramProdukcji::OpTechById(const QString& Id, bool infoONil) const
{
    // Each process searches its own operations, and the first hit in list order ends the search.
    // As with processes, an empty programme gives nullptr without a message.
    for (const auto& p : ListaProcesowT)
        if (TOperacjaTech* op = p->OpTechWgId(Id))
            return op;
    if (infoONil && !ListaProcesowT.empty())
        ShowMessage(QStringLiteral("TProgramProdukcji.OpTechById(Id:") + Id + QStringLiteral(") = nil"));
    return nullptr;
}

QString TProgramProdukcji::WybranaNazwaZleceniaP(int32_t iZleceniaP) const
{
    // Unlike the colour look-ups, at() throws on a bad index. A negative one throws too, since the
    // cast turns it into a huge number.
    const TZlecenieProd& z = *ListaZlecenP.at(static_cast<std::size_t>(iZleceniaP));
    return UstawienieNazwy(&Ustawienia_INI::iWybranejNazwyZleceniaP) == 1 ? z.Nazwa : z.Id;
}

QString TProgramProdukcji::WybranaNazwaProcesuT(int32_t iWybranejNazwy, int32_t iProcesuT) const
{
    const TProcesTech& p = *ListaProcesowT.at(static_cast<std::size_t>(iProcesuT));
    switch (iWybranejNazwy) {
    case 1: return p.Nazwa;
    case 2: return p.Symbol;
    default: return p.Id;
    }
}

QString TProgramProdukcji::WybranaNazwaZleceniaDoHarm(int32_t iZleceniaDH) const
{
    const TZlecenieDoHarm& z = *ListaZlecenDoHarmonogramowania.at(static_cast<std::size_t>(iZleceniaDH));
    // The display name of a scheduling order follows the setting for processes, not the one for
    // orders: 1 gives the name, 2 the symbol, and other values the Id.
    switch (UstawienieNazwy(&Ustawienia_INI::iWybranejNazwyProcesuT)) {
    case 1: return z.Nazwa;
    case 2: return z.Symbol;
    default: return z.Id;
    }
}

void TProgramProdukcji::PrzesunZlecenieNaLiscie(bool wGore, int32_t& Wiersz)
{
    // Wiersz counts from 1 and the list from 0. Row 3 is passed as index 2, and a result of 1
    // comes back to the caller as row 2, so the selection follows the moved order.
    Wiersz = PrzesunGoraDolNaLiscie(wGore, ListaZlecenP, Wiersz - 1) + 1;
    OdswiezWidok(TWidokModelu::Zlecenia, Wiersz);
}

void TProgramProdukcji::PrzesunProcesNaLiscie(bool wGore, int32_t& Wiersz)
{
    // With fewer than two processes nothing can move, so neither the caller's row nor the view is
    // touched.
    if (ListaProcesowT.size() < 2)
        return;
    Wiersz = PrzesunGoraDolNaLiscie(wGore, ListaProcesowT, Wiersz - 1) + 1;
    OdswiezWidok(TWidokModelu::Procesy, Wiersz);
}

bool TProgramProdukcji::SortowanieBabelkoweZlecenProdukcyjnych(const QString& kryterium, bool AdoZ)
{
    SortujZleceniaWgKryterium(ListaZlecenP, kryterium, AdoZ);
    // The orders grid stands for the orders by position.
    OdswiezWidok(TWidokModelu::Zlecenia);
    // Returns the opposite direction, so a caller that stores it and passes it in next time
    // alternates between the two sort orders.
    return !AdoZ;
}

TColor TProgramProdukcji::KolorZleceniaByPozycjaNaLiscie(int32_t Indeks) const
{
    return KolorObiektu(ListaZlecenP, Indeks);
}

TColor TProgramProdukcji::KolorCzcionkiZleceniaByStatus(int32_t Indeks) const
{
    if (!NaLiscie(ListaZlecenP, Indeks))
        return clWhite;
    // Status is a single character: b shows red, n silver, and a status not listed here black.
    // White is left for positions outside the list.
    switch (ListaZlecenP[static_cast<std::size_t>(Indeks)]->Status.unicode()) {
    case u'b': return clRed;
    case u'n': return clSilver;
    default: return clBlack;
    }
}

TColor TProgramProdukcji::KolorProcesuByPozycjaNaLiscie(int32_t Indeks) const
{
    return KolorObiektu(ListaProcesowT, Indeks);
}

void TProgramProdukcji::GenerateOrdersColors(int32_t Tonacja, TColor KolorBazowy)
{
    NadajKolory(ListaZlecenP, Tonacja, KolorBazowy);
    OdswiezWidok(TWidokModelu::Zlecenia);
}

void TProgramProdukcji::GenerateProcessesColors(int32_t Tonacja, TColor KolorBazowy)
{
    NadajKolory(ListaProcesowT, Tonacja, KolorBazowy);
    OdswiezWidok(TWidokModelu::Procesy);
}

void TProgramProdukcji::GenerateOrdersGrayColors()
{
    // Tone 6 is not 0, so the colours come from the palette by position and not at random.
    GenerateOrdersColors(6, 0);
}

void TProgramProdukcji::GenerateProcessesGrayColors()
{
    GenerateProcessesColors(6, 0);
}

void TProgramProdukcji::ZmianaStrategiiZlecen(bool naForward)
{
    for (const auto& z : ListaZlecenP)
        z->StrategiaHarm = naForward ? QStringLiteral("Forward") : QStringLiteral("Backward");
    OdswiezWidok(TWidokModelu::Zlecenia);
}

void TProgramProdukcji::ZmianaPrzeplywuZlecen(int32_t NrPrzeplywu)
{
    // The cast keeps the low 16 bits: 65535 is stored unchanged, while 65536 becomes 0.
    for (const auto& z : ListaZlecenP)
        z->RodzajPrzeplywu = static_cast<uint16_t>(NrPrzeplywu);
    OdswiezWidok(TWidokModelu::Zlecenia);
}

void TProgramProdukcji::ZmianaGrupKryteriowOceny(int32_t naNrGrupy)
{
    for (const auto& z : ListaZlecenP)
        z->IdGrupyKryteriowOceny = naNrGrupy;
    OdswiezWidok(TWidokModelu::Zlecenia);
}

void TProgramProdukcji::ZmianaTerminowDyrektywnychWszystkichZlecen(int32_t naWartosc)
{
    // Zero or a negative value leaves the due dates as they are; the view is refreshed all the
    // same.
    if (naWartosc > 0)
        for (const auto& z : ListaZlecenP)
            z->SetDueDate(naWartosc);
    OdswiezWidok(TWidokModelu::Zlecenia);
}

void TProgramProdukcji::ZmianaRelacjiProcesowTech(int32_t NrRelacji)
{
    // The relation is set on each operation, including the last one of a process, which has no
    // successor in that list.
    for (const auto& p : ListaProcesowT)
        for (const auto& op : p->ListaOperacjiTechnol)
            op->Relacja_z_Nastepna = NrRelacji;
    OdswiezWidok(TWidokModelu::OperacjeProcesu, 0);
}

void TProgramProdukcji::ZmianaProcesowTech_OperacjePrzerywalne(bool Przerywalne)
{
    for (const auto& p : ListaProcesowT)
        for (const auto& op : p->ListaOperacjiTechnol)
            op->Resumability = Przerywalne;
    OdswiezWidok(TWidokModelu::OperacjeProcesu, 0);
}

bool TProgramProdukcji::ZmienParametryWszystkichOperacjiWProcesie(int32_t indeksProcesu, bool bPreempt, bool bResum,
                                                                  bool bMinZasobow, bool bMaxZasobow,
                                                                  bool bZamiennoscZ, bool bCzasProporcj,
                                                                  bool bRelacjaZNast, bool NowaWartoscB,
                                                                  int32_t NowaWartoscI)
{
    // A bad index returns false before anything is changed or refreshed. Past this point the view
    // is refreshed whatever the process reports.
    if (!NaLiscie(ListaProcesowT, indeksProcesu))
        return false;
    const bool wynik = ListaProcesowT[static_cast<std::size_t>(indeksProcesu)]->ZmienParametryWszystkichOperacji(
        bPreempt, bResum, bMinZasobow, bMaxZasobow, bZamiennoscZ, bCzasProporcj, bRelacjaZNast, NowaWartoscB,
        NowaWartoscI);
    OdswiezWidok(TWidokModelu::OperacjeProcesu, indeksProcesu);
    return wynik;
}

bool TProgramProdukcji::ZmienParametryWszystkichOperacjiWeWszystkichProcesach(
    bool bPreempt, bool bResum, bool bMinZasobow, bool bMaxZasobow, bool bZamiennoscZ, bool bCzasProporcj,
    bool bRelacjaZNast, bool NowaWartoscB, int32_t NowaWartoscI)
{
    bool wszystkie = true;
    // The call stands on the left of &&, so each process is changed even after an earlier one
    // returned false. With wszystkie first, the short circuit would skip the rest. One failure
    // makes the result false; an empty list gives true.
    for (std::size_t i = 0; i < ListaProcesowT.size(); ++i)
        wszystkie = ZmienParametryWszystkichOperacjiWProcesie(static_cast<int32_t>(i), bPreempt, bResum, bMinZasobow,
                                                              bMaxZasobow, bZamiennoscZ, bCzasProporcj,
                                                              bRelacjaZNast, NowaWartoscB, NowaWartoscI)
                    && wszystkie;
    // Each call above refreshed the view for its own process index; this last refresh sets it back
    // to index 0.
    OdswiezWidok(TWidokModelu::OperacjeProcesu, 0);
    return wszystkie;
}

TDateTime TProgramProdukcji::ProponowanaDataRozpoczecia() const
{
    // Starting from the current time means the proposal is not later than now. Release dates in
    // the future change nothing, and the earliest past one wins. Orders with status n are left
    // out.
    TDateTime data = Now();
    for (const auto& z : ListaZlecenP)
        if (z->Status != QLatin1Char('n'))
            data = std::min(data, z->ReleaseDateDT());
    return data;
}

int32_t TProgramProdukcji::maxLiczbaOperacji() const
{
    // Counts the operations of the technological process behind each order process, not the
    // order's own copies. Processes that no order uses do not count, and without orders the result
    // is 0.
    std::size_t najwiecej = 0;
    for (const auto& z : ListaZlecenP)
        for (const auto& pz : z->ListaProcesowZ)
            if (pz->wProcesuT)
                najwiecej = std::max(najwiecej, pz->wProcesuT->ListaOperacjiTechnol.size());
    return static_cast<int32_t>(najwiecej);
}
