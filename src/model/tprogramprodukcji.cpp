/*
 * Creates, copies, reorders and removes the production orders of the programme, keeps their dates
 * and process instances up to date, and empties the whole model. The lists own their objects
 * through unique_ptr, so plain pointers handed out stay valid while a list grows or is reordered.
 * Removal takes one of two paths: the order is either freed at once, after a notice to the rest of
 * the model, or moved to a side list that keeps it alive. PolaczZSystem hangs callbacks on the
 * production system that lead back into this object, and the destructor takes them off again.
 */
#include "model/tprogramprodukcji.h"

#include <algorithm>

#include "model/odswiezaniewidokow.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "model/tsystemprodukcyjny.h"
#include "model/usuwanieobiektow.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"

namespace {

// The negative test comes first, so the index can be compared with the size as a signed number.
// With three elements 0 to 2 pass and 3 fails; an empty list rejects every index.
template <class Lista>
bool NaLiscie(const Lista& lista, int32_t poz)
{
    return poz >= 0 && poz < static_cast<int32_t>(lista.size());
}

} // namespace

TProgramProdukcji::TProgramProdukcji() = default;

// The callbacks set by PolaczZSystem hold a plain pointer to this object, so they are replaced by
// empty ones before it goes. The production system must therefore still exist at this point.
TProgramProdukcji::~TProgramProdukcji()
{
    Czyszczenie();
    if (wSystemu_)
        wSystemu_->Program = TPowiazaniaZProgramem();
}

void TProgramProdukcji::PolaczZSystemem(TSystemProdukcyjny& sp)
{
    wSystemu_ = &sp;
    sp.Program.KopiujUsunStanowisko = [this](TStanowisko* ws0, TStanowisko* ws, bool dodaj) {
        KopiujUsunStanowisko(ws0, ws, dodaj);
    };
    sp.Program.PorzadkowanieWariantowWgListyStanowisk = [this, &sp] {
        PorzadkowanieWariantowWgListyStanowisk(sp.ListaStanowisk);
    };
    sp.Program.UsunKompetencjeGrupy = [this](const TGrupaKompetencji* wgk) { UsunKompetencjeGrupy(wgk); };
    sp.Program.OdlaczZasob = [this](const ZASOB* z) { OdlaczZasob(z); };
}

void TProgramProdukcji::Czyszczenie()
{
    LiczbaInstancjiPrzerw = 0;
    // The notice goes out once, before the first object is freed, and only when there is an order
    // or process to free, detached ones included.
    if (!ListaZlecenP.empty() || !ListaProcesowT.empty() || !odlaczoneZlecenia_.empty()
        || !odlaczoneProcesy_.empty())
        PrzedUsunieciemObiektuModelu();
    // Orders go before processes because their instances point to the processes they were made
    // from.
    for (auto* lista : {&ListaZlecenP, &odlaczoneZlecenia_})
        while (!lista->empty())
            lista->pop_back();
    CzyszczenieListyZlecenDoHarmonogramowania();
    for (auto* lista : {&ListaProcesowT, &odlaczoneProcesy_})
        while (!lista->empty())
            lista->pop_back();
    while (!ListaRelacjiMiedzyOperacjami.empty())
        ListaRelacjiMiedzyOperacjami.pop_back();
}

TZlecenieProd* TProgramProdukcji::DodajZlecenieP(TProcesTech* wProcesuT, const TZlecenieProd* wZleceniaDoSkopiowania,
                                                 bool NadajCechy)
{
    auto z = std::make_unique<TZlecenieProd>();
    // Detached orders do not count here: the numbering restarts as soon as the visible list is
    // empty.
    if (ListaZlecenP.empty())
        LiczbaInstancjiZlecen = 0;
    // The counter follows creations, not the list size: with Z1, Z2 and Z3, removing Z2 makes the
    // next order Z4. A number is used up even when NadajCechy is false.
    const int32_t n = ++LiczbaInstancjiZlecen;
    if (NadajCechy) {
        NadajIdentyfikator(*z, QStringLiteral("Z"), n);
        z->Priorytet = n;
        z->Nazwa = ResStr("Zlecenie ") + QStringLiteral(" ") + z->Id;
        z->KolorNaGancie = ColorFromRgbText(RandomColourText());
    }
    // A given process wins; the order to copy is looked at only without one.
    if (wProcesuT) {
        z->wProcesuZ = z->UtworzProcesZ(wProcesuT);
        z->UtworzListeProcesowZ(z->wProcesuZ);
    } else if (wZleceniaDoSkopiowania) {
        z->KopiowanieZ(*wZleceniaDoSkopiowania);
    }
    ListaZlecenP.push_back(std::move(z));
    return ListaZlecenP.back().get();
}

TZlecenieProd* TProgramProdukcji::KopiujZaznaczoneZlecenie(int32_t IndexZlecenia, bool nakoniecListy)
{
    if (ListaProcesowT.empty())
        return nullptr;
    // Must be read before DodajZlecenieP, after which the list is never empty. Without orders the
    // index is ignored.
    const bool saZlecenia = !ListaZlecenP.empty();
    if (saZlecenia && !NaLiscie(ListaZlecenP, IndexZlecenia))
        return nullptr;
    TZlecenieProd* nowe =
        saZlecenia ? DodajZlecenieP(nullptr, ListaZlecenP[static_cast<std::size_t>(IndexZlecenia)].get(), true)
                   : DodajZlecenieP(ListaProcesowT.front().get(), nullptr, true);
    // A copy may not be released before the current event time: at time 120 a release of 80
    // becomes 120, while 150 stays.
    if (Harmonogramy.CzasTablicyZdarzen) {
        const int32_t czas = Harmonogramy.CzasTablicyZdarzen();
        if (nowe->ReleaseDate() < czas)
            nowe->SetReleaseDate(czas);
    }
    if (!nakoniecListy) {
        // The new order is last, and the rotation brings it to cel while the others keep their
        // order. For A B C with index 0, A B C A' becomes A A' B C. The iterators are taken after
        // the insertion, which may have moved the list's storage.
        const auto cel = ListaZlecenP.begin() + (saZlecenia ? IndexZlecenia + 1 : 0);
        std::rotate(cel, ListaZlecenP.end() - 1, ListaZlecenP.end());
    }
    OdswiezWidok(TWidokModelu::SystemProdukcyjny);
    OdswiezWidok(TWidokModelu::Zlecenia);
    return nowe;
}

// Frees the order at once, unlike UsunZaznaczoneZlecenie, which only detaches it. An index outside
// the list is ignored.
void TProgramProdukcji::UsunZlecenieP(int32_t indeksNaLiscie)
{
    if (!NaLiscie(ListaZlecenP, indeksNaLiscie))
        return;
    PrzedUsunieciemObiektuModelu();
    // The batches are found by the order's address, so this has to run before the erase.
    UsunZleceniaDoHarmZlecenia(ListaZlecenP[static_cast<std::size_t>(indeksNaLiscie)].get());
    ListaZlecenP.erase(ListaZlecenP.begin() + indeksNaLiscie);
}

// Frees the listed orders only; those already detached stay alive until Czyszczenie.
void TProgramProdukcji::UsunWszystkieZleceniaP()
{
    if (!ListaZlecenP.empty())
        PrzedUsunieciemObiektuModelu();
    CzyszczenieListyZlecenDoHarmonogramowania();
    while (!ListaZlecenP.empty())
        ListaZlecenP.pop_back();
    LiczbaInstancjiZlecen = 0;
}

// The caller must have checked the index. The move leaves an empty slot, which the erase then
// closes.
void TProgramProdukcji::OdlaczZlecenie(std::size_t indeks)
{
    odlaczoneZlecenia_.push_back(std::move(ListaZlecenP[indeks]));
    ListaZlecenP.erase(ListaZlecenP.begin() + static_cast<std::ptrdiff_t>(indeks));
}

void TProgramProdukcji::UsunZaznaczoneZlecenie(int32_t IndeksZlecenia)
{
    if (ListaZlecenP.size() < 2 || !NaLiscie(ListaZlecenP, IndeksZlecenia))
        return;
    TZlecenieProd* w = ListaZlecenP[static_cast<std::size_t>(IndeksZlecenia)].get();
    // Without a callback there is no accepted schedule to ask, so the order simply leaves. A false
    // answer keeps it in the list, yet the windows are refreshed in both cases.
    if (!Harmonogramy.UsunZlecenieZHarmonogramu || Harmonogramy.UsunZlecenieZHarmonogramu(w))
        OdlaczZlecenie(static_cast<std::size_t>(IndeksZlecenia));
    OdswiezWidok(TWidokModelu::SystemProdukcyjny);
    OdswiezWidok(TWidokModelu::Zlecenia);
}

void TProgramProdukcji::AktualizacjaStrukturProcesowWZleceniach(bool wymuszona)
{
    for (const auto& z : ListaZlecenP)
        if (z->wProcesuZ && z->wProcesuZ->wProcesuT)
            z->UaktualnienieProcesuGlownego(z->wProcesuZ->wProcesuT, wymuszona);
}

// An order qualifies when wpt occurs anywhere among its instances, but the rebuild starts from its
// main process, which may be a different one. The result says that such an order was found, not
// that its structure changed.
bool TProgramProdukcji::AktualizacjaStrukturProcesowWZleceniachZProcesemT(TProcesTech* wpt, bool wymuszona)
{
    if (!wpt)
        return false;
    bool byly = false;
    for (const auto& z : ListaZlecenP) {
        if (!z->wProcesuZ || !z->wProcesuZ->wProcesuT || !TZlecenieProd::ProcesZByProcesT(z->ListaProcesowZ, wpt))
            continue;
        z->UaktualnienieProcesuGlownego(z->wProcesuZ->wProcesuT, wymuszona);
        byly = true;
    }
    return byly;
}

// Writing a value back to itself is deliberate: the setter derives the date-time from the time
// units. PrzeliczDatyInt_bezZmianyDT does the same in the other direction.
void TProgramProdukcji::PrzeliczDaty()
{
    for (const auto& z : ListaZlecenP) {
        z->SetReleaseDate(z->ReleaseDate());
        z->SetDueDate(z->DueDate());
        for (const auto& pz : z->ListaProcesowZ)
            pz->SetReleaseDate(pz->ReleaseDate());
    }
    OdswiezWidok(TWidokModelu::Zlecenia);
}

void TProgramProdukcji::PrzeliczDatyInt_bezZmianyDT()
{
    for (const auto& z : ListaZlecenP) {
        z->SetReleaseDateDT(z->ReleaseDateDT());
        z->SetDueDateDT(z->DueDateDT());
        for (const auto& pz : z->ListaProcesowZ)
            pz->SetReleaseDateDT(pz->ReleaseDateDT());
    }
    OdswiezWidok(TWidokModelu::Zlecenia);
}

TZlecenieProd* TProgramProdukcji::ZlecenieById(const QString& Id) const
{
    for (const auto& z : ListaZlecenP)
        if (z->Id == Id)
            return z.get();
    return nullptr;
}

// Orders that use wpt only in a subordinate instance are not found. A null wpt matches a main
// instance that has no process.
TZlecenieProd* TProgramProdukcji::ZlecenieByProcesT(const TProcesTech* wpt) const
{
    for (const auto& z : ListaZlecenP)
        if (z->wProcesuZ && z->wProcesuZ->wProcesuT == wpt)
            return z.get();
    return nullptr;
}

TProcesTech* TProgramProdukcji::ProcesById(const QString& Id, bool infoONil) const
{
    for (const auto& p : ListaProcesowT)
        if (p->Id == Id)
            return p.get();
    // An empty programme gives nullptr without a message, even with infoONil.
    if (infoONil && !ListaProcesowT.empty())
        ShowMessage(QStringLiteral("ProgramProdukcji.ProcesById(") + Id + QStringLiteral(") = nil"));
    return nullptr;
}

#define POLE(field) ZORV_POLE_MODELU(TProgramProdukcji, TProgramProdukcji, field)

// The table is built on the first call and shared by later ones. It holds plain values only; the
// owned lists are described in OpisKlasy.
const TFieldTable<TProgramProdukcji>& TProgramProdukcji::Pola()
{
    static const TFieldTable<TProgramProdukcji> pola = TabelaPolModelu<TProgramProdukcji>({
        POLE(LiczbaInstancjiPrzerw),
        POLE(LiczbaInstancjiZlecen),
        POLE(IndexOstatniegoProcesu),
        POLE(LiczbaInstancjiOkresow),
        POLE(WywlaszczanieProcesow),
        POLE(Opis),
    });
    return pola;
}
#undef POLE

// Callbacks, the link to the system and the detached lists are entered as auxiliary fields, apart
// from the model's own data. The list is kept by hand, so a new member needs its own entry.
TOpisKlasy TProgramProdukcji::OpisKlasy()
{
    return TBudowaOpisuKlasy<TProgramProdukcji, TBazowa>("TProgramProdukcji", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, ListaZlecenP))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, ListaZlecenDoHarmonogramowania))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, ListaProcesowT))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, ListaRelacjiMiedzyOperacjami))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, LiczbaInstancjiPrzerw))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, LiczbaInstancjiZlecen))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, IndexOstatniegoProcesu))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, LiczbaInstancjiOkresow))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, WywlaszczanieProcesow))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, WskMinMozliwe))
        .Pole(ZORV_POLE_KLASY(TProgramProdukcji, Opis))
        .Pomocnicze(ZORV_POLE_KLASY(TProgramProdukcji, Harmonogramy))
        .Pomocnicze(ZORV_POLE_KLASY(TProgramProdukcji, wSystemu_))
        .Pomocnicze(ZORV_POLE_KLASY(TProgramProdukcji, odlaczoneZlecenia_))
        .Pomocnicze(ZORV_POLE_KLASY(TProgramProdukcji, odlaczoneProcesy_))
        .Create(0)
        .Opis();
}
