/*
 * Holds the schedules of a run, hands out new ones and drops references before what they point to
 * is freed. One history at a time is attached to the open model through a shared pointer; Podlacz
 * moves that role and the model's hooks to the calling history, and a detached history empties
 * itself without touching the hooks or the application flag. When the current list is replaced or
 * emptied, listeners are told and references dropped before its schedules go. Charts and listeners
 * are reached through function slots that may be empty.
 */
#include "schedule/thistoriars.h"

#include <algorithm>
#include <utility>

#include "app/obslugaT.h"
#include "model/tprogramprodukcji.h"
#include "model/usuwanieobiektow.h"
#include "platform/dialogservice.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/opisyharmonogramu.h"

namespace {

void UstawRPXZamkniety(bool wartosc)
{
    if (O_S)
        O_S->RPXZamkniety = wartosc;
}

// The history of the open model: the one the model's removal hooks call
// and the only one that speaks for the open model. A model read aside (to
// be swapped in, or dropped when its read fails) has a history of its own.
const THistoriaRS*& Podlaczona()
{
    static const THistoriaRS* historia = nullptr;
    return historia;
}

// Frees the items from the last to the first.
template <class Lista>
void ZwolnijOdKonca(Lista& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

bool MaHZlecenie(const THarm_RS& wh, const TZlecenieProd* wz)
{
    return std::any_of(wh.ListaHZlecen.begin(), wh.ListaHZlecen.end(),
                       [wz](const auto& hz) { return hz->wZleceniaP == wz; });
}

} // namespace

std::function<void(THarm_RS& wh, bool WidokCalosci)>& HakRysujGantta()
{
    static std::function<void(THarm_RS&, bool)> hak;
    return hak;
}

std::function<void(THarm_RS& wh)>& HakRysujGanttaPrac()
{
    static std::function<void(THarm_RS&)> hak;
    return hak;
}

std::function<void(const QStringList& opisy)>& HakPokazListyHarmonogramow()
{
    static std::function<void(const QStringList&)> hak;
    return hak;
}

std::function<void(bool Czyszczenie)>& HakPuszczenieBiezacejListy()
{
    static std::function<void(bool)> hak;
    return hak;
}

THistoriaRS::THistoriaRS()
{
    Podlacz();
}

THistoriaRS::~THistoriaRS()
{
    // The hooks capture this, so an attached history takes them back before it goes; a detached
    // one leaves them, as they may serve another history. Podlaczona() is reset only after
    // Czyszczenie, which compares against it to decide whether to tell the listeners.
    const bool podlaczona = Podlaczona() == this;
    if (podlaczona) {
        HakPrzedUsunieciemObiektuModelu() = nullptr;
        if (TProgramProdukcji* pp = ProgramProdukcji())
            pp->Harmonogramy.UsunZlecenieZHarmonogramu = nullptr;
    }
    Czyszczenie();
    if (podlaczona) {
        UstawRPXZamkniety(true);
        Podlaczona() = nullptr;
    }
}

void THistoriaRS::Podlacz()
{
    // Overwriting this pointer is what detaches the earlier history: its destructor then finds
    // another address here and leaves the hooks alone.
    Podlaczona() = this;
    UstawRPXZamkniety(false);
    HakPrzedUsunieciemObiektuModelu() = [this] { Czyszczenie(); };
    if (TProgramProdukcji* pp = ProgramProdukcji())
        pp->Harmonogramy.UsunZlecenieZHarmonogramu = [this](TZlecenieProd* w) { return UsunZlecenieZHarmonogramu(w); };
}

void THistoriaRS::Czyszczenie()
{
    WyswietlanyHarmonogram = nullptr;
    UsunietyWyswietlany.reset();
    ZwolnijOdKonca(ListaHarmonogramowTymczasowaRandom);
    ListaHarmonogramowTymczasowa2.clear();
    ZwolnijOdKonca(MapaZajetosciDlaHPola);
    ZwolnijOdKonca(HistoriaZmianHarmonogramu);
    const bool podlaczona = Podlaczona() == this;
    // The call comes before BLH is emptied, so listeners can let go while its schedules still
    // exist.
    if (const auto& hak = HakPuszczenieBiezacejListy(); hak && podlaczona)
        hak(true);
    ZwolnijOdKonca(BLH);
    if (podlaczona)
        UstawRPXZamkniety(true);
}

void THistoriaRS::SetBiezacaListaHarmonogramow(TListaHarmonogramow L)
{
    if (const auto& hak = HakPuszczenieBiezacejListy())
        hak(false);
    // The new list is in place before the old schedules are freed, so BLH does not expose a
    // schedule that is going. One kept in UsunietyWyswietlany is not in dawna and stays displayed.
    TListaHarmonogramow dawna = std::exchange(BLH, std::move(L));
    for (const auto& wh : dawna)
        ZapomnijHarmonogram(wh.get());
    ZwolnijOdKonca(dawna);
    PokazBiezacaListe();
}

void THistoriaRS::PokazBiezacaListe() const
{
    if (const auto& pokaz = HakPokazListyHarmonogramow()) {
        QStringList opisy;
        // An empty entry gets a blank caption, so caption n still matches entry n of the list.
        for (const auto& wh : BLH)
            opisy << (wh ? OpisShort(*wh, 30) : QString());
        pokaz(opisy);
    }
}

THarm_RS* THistoriaRS::HarmonogramOdniesienia() const
{
    return HistoriaZmianHarmonogramu.empty() ? nullptr : HistoriaZmianHarmonogramu.back().get();
}

void THistoriaRS::ZapomnijHarmonogram(const THarm_RS* wh)
{
    if (!wh)
        return;
    if (WyswietlanyHarmonogram == wh)
        WyswietlanyHarmonogram = nullptr;
    std::erase(ListaHarmonogramowTymczasowa2, wh);
}

void THistoriaRS::UstawWyswietlany(THarm_RS* wh)
{
    WyswietlanyHarmonogram = wh;
    // Displaying the kept schedule again leaves it alive; another schedule or null frees it, after
    // its entries in the temporary list are erased so that none dangles.
    if (UsunietyWyswietlany && UsunietyWyswietlany.get() != wh) {
        std::erase(ListaHarmonogramowTymczasowa2, UsunietyWyswietlany.get());
        UsunietyWyswietlany.reset();
    }
}

bool THistoriaRS::IdentyczneHarmonogramy(const THarm_RS& wh1, const THarm_RS& wh2)
{
    return TeSameOdciski(wh1, wh2);
}

std::unique_ptr<THarm_RS> THistoriaRS::UtworzHarmonogramRS(const THarm_RS* wh)
{
    return wh ? UtworzKopieHarmonogramu(*wh) : UtworzHarmonogramZProgramu();
}

bool THistoriaRS::KorektaListyHZlecen(THarm_RS& wh)
{
    // An order counts as present once wh holds one scheduled order for it, so a partly missing set
    // of batches is not completed. Without a programme wh stays unchanged.
    if (const TProgramProdukcji* pp = ProgramProdukcji())
        for (const auto& z : pp->ListaZlecenP)
            if (!MaHZlecenie(wh, z.get()))
                DodajHZleceniaPartii(wh, z.get(), false);
    return true;
}

bool THistoriaRS::OdswiezGantta()
{
    if (WyswietlanyHarmonogram && HakRysujGantta())
        HakRysujGantta()(*WyswietlanyHarmonogram, true);
    return true;
}

bool THistoriaRS::OdswiezGanttaPrac()
{
    if (WyswietlanyHarmonogram && HakRysujGanttaPrac())
        HakRysujGanttaPrac()(*WyswietlanyHarmonogram);
    return true;
}

bool THistoriaRS::UsunZlecenieZHarmonogramu(TZlecenieProd* w)
{
    if (HistoriaZmianHarmonogramu.empty())
        return true;
    THarm_RS& H = *HistoriaZmianHarmonogramu.back();
    // With false the call only asks whether w has started; the same call with true, further down,
    // takes out the planned fields. Only the last accepted schedule is changed, not earlier ones
    // or the current list.
    if (!SprawdzanieRozpoczeciaZlecenia(H, w, false)) {
        UsunHZleceniaZlecenia(H, w);
        return true;
    }
    // Yes is the only button offered; any other result leaves the schedule as it is. Both ways end
    // in false, so consent does not let the order leave the programme.
    if (MessageDlg(QStringLiteral("Zlecenie zostało już rozpoczęte\r- zostaną usunięte tylko zaplanowane operacje"),
                   TMsgDlgType::mtInformation, mbYes)
        == TModalResult::mrYes)
        SprawdzanieRozpoczeciaZlecenia(H, w, true);
    return false;
}
