/*
 * Keeps the lists of workstations, workers, competence groups and set-up matrices consistent while
 * they are edited, searched, recoloured and filled with test data. The objects sit in unique_ptr
 * lists, so a raw pointer handed out survives growth or reordering of its list and ends when the
 * object is erased. Removals share one path: check the position, announce the change, detach the
 * object from the model and, through the Program slots, from the programme, then erase it and
 * refresh the view. A slot may be empty, so each is tested before its call. Removal and copying
 * take zero-based positions, the move methods one-based grid rows.
 */
#include "model/tsystemprodukcyjny.h"

#include <algorithm>
#include <utility>

#include "app/obslugaT.h"
#include "model/paletytonow.h"
#include "model/odswiezaniewidokow.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "model/tkalendarz.h"
#include "model/usuwanieobiektow.h"
#include "platform/dialogservice.h"
#include "platform/indeksid.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/resourcestrings.h"

namespace {

// Accepts 0 to size - 1, so -1 from a failed search or from a heading row is refused, and an empty
// list refuses everything.
template <class Lista>
bool PozycjaNaLiscie(const Lista& lista, int32_t poz)
{
    return poz >= 0 && poz < static_cast<int32_t>(lista.size());
}

// Compares addresses, not contents: a copy with the same Id is a different object. Gives -1 when
// the object is not in the list.
template <class Lista, class T>
int32_t PozycjaObiektu(const Lista& lista, const T* obiekt)
{
    const auto it = std::find_if(lista.begin(), lista.end(), [obiekt](const auto& p) { return p.get() == obiekt; });
    return it == lista.end() ? -1 : static_cast<int32_t>(it - lista.begin());
}

// Appends the new object; with a template found in the list, moves the new
// object right after it.
template <class Lista, class T>
T* Dolacz(Lista& lista, std::unique_ptr<T> nowy, const T* wzor, bool zaWzorem)
{
    // Taken before the move, because nowy is empty afterwards.
    T* wynik = nowy.get();
    lista.push_back(std::move(nowy));
    // Searched after push_back as an index, since growth of the list may invalidate iterators. The
    // new object is already last, so it cannot shift the template.
    const int32_t pozWzoru = zaWzorem && wzor ? PozycjaObiektu(lista, wzor) : -1;
    // The rotation brings the last element to the place after the template and shifts the rest by
    // one: A B C with a copy of A is first A B C A', then A A' B C. When the template was last,
    // the range holds just the new object and nothing moves.
    if (pozWzoru >= 0)
        std::rotate(lista.begin() + pozWzoru + 1, lista.end() - 1, lista.end());
    return wynik;
}

// Wiersz is a grid row counted from 1, the list helper works from 0: row 3 goes in as position 2,
// and a returned position 1 becomes row 2.
template <class Lista>
void PrzesunWierszListy(bool wGore, Lista& lista, int32_t& Wiersz)
{
    Wiersz = PrzesunGoraDolNaLiscie(wGore, lista, Wiersz - 1) + 1;
}

// Walks from the end, so among several matches the latest in the list wins. The three fields are
// tested object by object: a later object matching by Symbol beats an earlier one matching by Kod.
template <class Lista>
auto OstatniWgKoduNazwySymbolu(const Lista& lista, const QString& s) -> decltype(lista.front().get())
{
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if ((*it)->Kod == s || (*it)->Nazwa == s || (*it)->Symbol == s)
            return it->get();
    return nullptr;
}

} // namespace

TSystemProdukcyjny::TSystemProdukcyjny() = default;

TSystemProdukcyjny::~TSystemProdukcyjny()
{
    // Run in the body, while all members are still alive, so the lists empty in the order set
    // there and not in the reverse order of declaration.
    Czyszczenie();
}

void TSystemProdukcyjny::Czyszczenie()
{
    // Announced before anything is freed, and just when a resource or group is about to go; break
    // fields and matrices alone do not cause it.
    if (!ListaPracownikow.empty() || !ListaGrupKompetencji.empty() || !ListaStanowisk.empty())
        PrzedUsunieciemObiektuModelu();
    ListaHPolPZbiorcza.clear();
    // Goes before the workstations, because the hook set in DodajMacierzTpz walks ListaStanowisk
    // and must find live objects there.
    ListaMacierzyTpz.clear();
    ListaPracownikow.clear();
    ListaGrupKompetencji.clear();
    ListaStanowisk.clear();
}

TStanowisko* TSystemProdukcyjny::DodajStanowisko(const TStanowisko* ws0, TKalendarz* wk)
{
    auto ws = std::make_unique<TStanowisko>(ListaStanowisk);
    if (wk)
        ws->wKalendarza = wk;
    // Has to follow the assignment of wk, otherwise wk would overwrite the calendar taken from the
    // template.
    if (ws0)
        ws->KopiujZ(*ws0);
    return Dolacz(ListaStanowisk, std::move(ws), ws0, true);
}

TPracownik* TSystemProdukcyjny::DodajPracownika(const TPracownik* wp0, TKalendarz* wk, bool NaKoniecListy)
{
    auto wp = std::make_unique<TPracownik>(ListaPracownikow);
    if (wk)
        wp->wKalendarza = wk;
    if (wp0)
        wp->KopiujZ(*wp0);
    // Without a template the flag has no effect: Dolacz then leaves the worker at the end anyway.
    return Dolacz(ListaPracownikow, std::move(wp), wp0, !NaKoniecListy);
}

TGrupaKompetencji* TSystemProdukcyjny::DodajGrupeKompetencji(const TGrupaKompetencji* wgp0)
{
    auto wgp = std::make_unique<TGrupaKompetencji>(ListaGrupKompetencji);
    if (wgp0)
        wgp->KopiujZ(*wgp0);
    return Dolacz(ListaGrupKompetencji, std::move(wgp), wgp0, true);
}

TMacierzTpz* TSystemProdukcyjny::DodajMacierzTpz(const QString& n, int32_t rozmiar)
{
    ListaMacierzyTpz.push_back(std::make_unique<TMacierzTpz>(n));
    TMacierzTpz* m = ListaMacierzyTpz.back().get();
    // The hook is set before the groups are created, so no group exists without it. It captures
    // this, so the matrix must not be used after the system is gone; the system owns the matrix,
    // which keeps that true.
    m->PrzedUsunieciemGrupy = [this](const TGrupaTpz* g) {
        for (const auto& ws : ListaStanowisk)
            if (ws->wGrupyPoczatkowejTpz == g)
                ws->wGrupyPoczatkowejTpz = nullptr;
    };
    m->UtworzGrupy(rozmiar);
    return m;
}

// The index is ignored, so the answer is false for a valid position too.
bool TSystemProdukcyjny::UsunMacierzTpz(int32_t)
{
    return false;
}

void TSystemProdukcyjny::KopiujZaznaczoneStanowisko(int32_t IndexStanowiska)
{
    if (!PozycjaNaLiscie(ListaStanowisk, IndexStanowiska))
        return;
    // Pending events run once below; no command may change the model then.
    const TBusyGuard zajety;
    // Stays valid while the copy is inserted: the list moves its unique_ptrs, not the workstations
    // they own.
    TStanowisko* ws0 = ListaStanowisk[static_cast<std::size_t>(IndexStanowiska)].get();
    TStanowisko* kopia = DodajStanowisko(ws0, ws0->wKalendarza);
    ProcessMessages();
    // Called after the copy is in the list, so the programme receives two finished workstations.
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (Program.KopiujUsunStanowisko)
        Program.KopiujUsunStanowisko(ws0, kopia, true);
    OdswiezWidok(TWidokModelu::Stanowiska);
}

void TSystemProdukcyjny::UsunZaznaczoneStanowisko(int32_t IndexStanowiska)
{
    // The last workstation cannot be removed: with one on the list the method returns before
    // announcing or changing anything.
    if (ListaStanowisk.size() < 2 || !PozycjaNaLiscie(ListaStanowisk, IndexStanowiska))
        return;
    TStanowisko* ws = ListaStanowisk[static_cast<std::size_t>(IndexStanowiska)].get();
    PrzedUsunieciemObiektuModelu();
    // The programme goes first, while ws is still alive and linked; after the erase below the
    // pointer would dangle.
    if (Program.KopiujUsunStanowisko)
        Program.KopiujUsunStanowisko(ws, nullptr, false);
    OdlaczZasob(ws);
    // The system is passed in because the break fields belong to its ListaHPolPZbiorcza, not to
    // the workstation; they must go while the workstation still exists.
    ws->UsunPrzerwy(*this);
    ListaStanowisk.erase(ListaStanowisk.begin() + IndexStanowiska);
    OdswiezWidok(TWidokModelu::Stanowiska);
}

// Unlike workstations, workers have no minimum number, so the last one can go and leave the list
// empty.
void TSystemProdukcyjny::UsunZaznaczonegoPracownika(int32_t IndexPracownika)
{
    if (!PozycjaNaLiscie(ListaPracownikow, IndexPracownika))
        return;
    TPracownik* wp = ListaPracownikow[static_cast<std::size_t>(IndexPracownika)].get();
    PrzedUsunieciemObiektuModelu();
    // Groups list the workers' competences too, so these are taken away while the worker and the
    // groups are both alive.
    wp->UsunWszystkieKompetencje();
    OdlaczZasob(wp);
    wp->UsunPrzerwy(*this);
    ListaPracownikow.erase(ListaPracownikow.begin() + IndexPracownika);
    OdswiezWidok(TWidokModelu::Pracownicy);
}

void TSystemProdukcyjny::UsunGrupeKompetencji(int32_t IndeksGrupy)
{
    if (!PozycjaNaLiscie(ListaGrupKompetencji, IndeksGrupy))
        return;
    const TGrupaKompetencji* g = ListaGrupKompetencji[static_cast<std::size_t>(IndeksGrupy)].get();
    PrzedUsunieciemObiektuModelu();
    // Workers and programme give up the group before the erase destroys it, as both are handed its
    // pointer.
    for (const auto& wp : ListaPracownikow)
        wp->UsunKompetencjeDoGrupy(g);
    if (Program.UsunKompetencjeGrupy)
        Program.UsunKompetencjeGrupy(g);
    ListaGrupKompetencji.erase(ListaGrupKompetencji.begin() + IndeksGrupy);
    OdswiezWidok(TWidokModelu::GrupyKompetencji);
}

void TSystemProdukcyjny::OdlaczZasob(const ZASOB* z)
{
    // Takes the common base, so one lambda serves workstations and workers. Here z is just
    // compared by address, never read.
    const auto odlacz = [z](ZASOB& inny) {
        if (inny.wZasoboPowiazanego == z)
            inny.wZasoboPowiazanego = nullptr;
    };
    for (const auto& ws : ListaStanowisk)
        odlacz(*ws);
    for (const auto& wp : ListaPracownikow) {
        odlacz(*wp);
        // std::erase takes out every occurrence, so a resource entered twice in a competence
        // leaves no second pointer behind.
        for (const auto& k : wp->ListaKompetencji)
            std::erase(k->ListaZasobowZaleznych, z);
    }
    for (const auto& g : ListaGrupKompetencji)
        if (g->ZasobNadrzedny == z)
            g->ZasobNadrzedny = nullptr;
    if (Program.OdlaczZasob)
        Program.OdlaczZasob(z);
}

TStanowisko* TSystemProdukcyjny::StanowiskoById(const QString& IDentyfikator, bool InfoOBraku) const
{
    // Placement asks this several times per field.
    if (TStanowisko* ws = TIndeksId<TStanowisko>::Znajdz(ListaStanowisk, IDentyfikator,
                                                         [](const TStanowisko& s) { return &s.Id.Tekst(); }))
        return ws;
    // Reached after a failed search alone, since a hit has already returned. Callers that expect a
    // missing Id pass false and test for nullptr.
    if (InfoOBraku)
        ShowMessage(QStringLiteral("TSystemProdukcyjny.StanowiskoById - Resource ID: ") + IDentyfikator
                    + QStringLiteral(" = nil"));
    return nullptr;
}

TPracownik* TSystemProdukcyjny::PracownikById(const QString& IDentyfikator, bool InfoOBraku) const
{
    // The getter returns the address of the text inside the worker, so no string is copied for the
    // comparison; it must therefore take the worker by reference.
    if (TPracownik* wp = TIndeksId<TPracownik>::Znajdz(ListaPracownikow, IDentyfikator,
                                                       [](const TPracownik& p) { return &p.Id.Tekst(); }))
        return wp;
    if (InfoOBraku)
        ShowMessage(QStringLiteral("TSystemProdukcyjny.PracownikById -  ID: ") + IDentyfikator
                    + QStringLiteral(" does not exist"));
    return nullptr;
}

// Kod need not be unique, so all matches are returned in list order. No match gives an empty
// vector; the pointers remain owned by the list.
std::vector<TStanowisko*> TSystemProdukcyjny::StanowiskaByKod(const QString& IDentyfikator, bool InfoOBraku) const
{
    std::vector<TStanowisko*> wynik;
    for (const auto& ws : ListaStanowisk)
        if (ws->Kod == IDentyfikator)
            wynik.push_back(ws.get());
    if (wynik.empty() && InfoOBraku)
        ShowMessage(QStringLiteral("TSystemProdukcyjny.StanowiskoByKod - kod:'") + IDentyfikator
                    + QStringLiteral("' nie został odnaleziony"));
    return wynik;
}

TGrupaKompetencji* TSystemProdukcyjny::GrupaKompetencjiByNameOrId(const QString& nazwa, const QString& Id,
                                                                  const QString& Symbol, bool InfoOBraku) const
{
    // The pointer to member selects the field to compare, so one loop serves all three keys. It
    // stops at the first match, while ZnajdzGrupeKompetencji takes the last.
    const auto szukaj = [this](TNapis TBazowa::*pole, const QString& klucz) -> TGrupaKompetencji* {
        for (const auto& g : ListaGrupKompetencji)
            if ((*g).*pole == klucz)
                return g.get();
        return nullptr;
    };
    TGrupaKompetencji* wynik = nullptr;
    // There is no falling back to the next key: with a nazwa that matches nothing and a correct Id
    // the result is still nullptr. Three empty keys also give nullptr.
    if (!nazwa.isEmpty())
        wynik = szukaj(&TBazowa::Nazwa, nazwa);
    else if (!Id.isEmpty())
        wynik = szukaj(&TBazowa::Id, Id);
    else if (!Symbol.isEmpty())
        wynik = szukaj(&TBazowa::Symbol, Symbol);
    if (!wynik && InfoOBraku)
        ShowMessage(QStringLiteral(" TSystemProdukcyjny.GrupaKompetencjiByName - nie znaleziono grupy: Id:") + Id
                    + QStringLiteral(", Nazwa:") + nazwa + QStringLiteral(", Symbol:") + Symbol + u';');
    return wynik;
}

TPracownik* TSystemProdukcyjny::ZnajdzPracownika(const QString& s) const
{
    return OstatniWgKoduNazwySymbolu(ListaPracownikow, s);
}

TGrupaKompetencji* TSystemProdukcyjny::ZnajdzGrupeKompetencji(const QString& s) const
{
    return OstatniWgKoduNazwySymbolu(ListaGrupKompetencji, s);
}

QString TSystemProdukcyjny::WybranaNazwaStanowiska(int32_t iWybranejNazwy, int32_t iStanowiska) const
{
    // at() throws std::out_of_range for a position outside the list; a negative one becomes a huge
    // unsigned number and is caught the same way.
    const TStanowisko& ws = *ListaStanowisk.at(static_cast<std::size_t>(iStanowiska));
    switch (iWybranejNazwy) {
    case 1: return ws.Nazwa;
    case 2: return ws.Kod;
    case 3: return ws.Workcenter;
    default: return ws.Id;
    }
}

QString TSystemProdukcyjny::WybranaNazwaPracownika(int32_t iPrac) const
{
    const TPracownik& wp = *ListaPracownikow.at(static_cast<std::size_t>(iPrac));
    // Without the settings object the choice is 0, which ends in the default branch and gives the
    // Id; so does 3. Choice 4 gives an empty string for a worker with no calendar.
    switch (O_S ? O_S->UstawieniaINI.iWybranejNazwyPracownika : 0) {
    case 1: return wp.Nazwa;
    case 2: return wp.Kod;
    case 4: return wp.wKalendarza ? wp.wKalendarza->Id : QString();
    default: return wp.Id;
    }
}

void TSystemProdukcyjny::PrzesunStanowiskoNaLiscie(bool przesuniecieWGore, int32_t& Wiersz)
{
    const int32_t przed = Wiersz;
    PrzesunWierszListy(przesuniecieWGore, ListaStanowisk, Wiersz);
    // Variants are reordered just when the row really changed; the view is refreshed in either
    // case.
    if (Wiersz != przed && Program.PorzadkowanieWariantowWgListyStanowisk)
        Program.PorzadkowanieWariantowWgListyStanowisk();
    OdswiezWidok(TWidokModelu::Stanowiska, Wiersz);
}

// The result is true even if the worker could not move, so a caller detects a move by comparing
// Wiersz before and after.
bool TSystemProdukcyjny::PrzesunPracownikaNaLiscie(bool wGore, int32_t& Wiersz)
{
    PrzesunWierszListy(wGore, ListaPracownikow, Wiersz);
    OdswiezWidok(TWidokModelu::Pracownicy, Wiersz);
    return true;
}

bool TSystemProdukcyjny::PrzesunGrupeKompetencjiNaLiscie(bool wGore, int32_t& Wiersz)
{
    PrzesunWierszListy(wGore, ListaGrupKompetencji, Wiersz);
    OdswiezWidok(TWidokModelu::GrupyKompetencji, Wiersz);
    return true;
}

TColor TSystemProdukcyjny::KolorGrupyKompBypozycjaNaLiscie(int32_t Indeks, int32_t WybranyWiersz) const
{
    if (WybranyWiersz <= 0 || !PozycjaNaLiscie(ListaGrupKompetencji, Indeks))
        return clWhite;
    return ListaGrupKompetencji[static_cast<std::size_t>(Indeks)]->KolorNaGancie;
}

TColor TSystemProdukcyjny::KolorPrzerwyByPozycjaNaLiscie(int32_t Indeks, bool bStanowiska,
                                                         int32_t WybranyWiersz) const
{
    // Row 0 becomes position -1, which both range checks refuse, so zasob stays null and the
    // colour is white. Row 3 with Indeks 0 reads the first period of the third resource.
    const int32_t poz = WybranyWiersz - 1;
    const ZASOB* zasob = nullptr;
    if (bStanowiska && PozycjaNaLiscie(ListaStanowisk, poz))
        zasob = ListaStanowisk[static_cast<std::size_t>(poz)].get();
    else if (!bStanowiska && PozycjaNaLiscie(ListaPracownikow, poz))
        zasob = ListaPracownikow[static_cast<std::size_t>(poz)].get();
    if (!zasob || !PozycjaNaLiscie(zasob->ListaOkresowN, Indeks))
        return clWhite;
    return zasob->ListaOkresowN[static_cast<std::size_t>(Indeks)]->KolorNaGancie;
}

TColor TSystemProdukcyjny::KolorCzcionkiStanowiskaByStatus(int32_t) const
{
    return clBlack;
}

// Tonacja 0 draws a separate random colour for each group; any other value takes one palette
// colour per group in list order, so moving groups and generating again assigns the colours
// differently.
void TSystemProdukcyjny::GenerujNoweKoloryGrup(int32_t Tonacja, TColor KolorBazowy)
{
    const auto liczba = static_cast<int32_t>(ListaGrupKompetencji.size());
    const std::vector<TColor> paleta =
        Tonacja != 0 ? GenerateTonePalette(Tonacja, liczba, KolorBazowy) : std::vector<TColor>();
    for (std::size_t i = 0; i < ListaGrupKompetencji.size(); ++i)
        ListaGrupKompetencji[i]->KolorNaGancie =
            Tonacja != 0 ? paleta[i] : ColorFromRgbText(RandomColourText());
    OdswiezWidok(TWidokModelu::SystemProdukcyjny);
}

void TSystemProdukcyjny::GenerujNoweKoloryGrupSkalaSzarosci()
{
    GenerujNoweKoloryGrup(6, 0);
}

bool TSystemProdukcyjny::ZasobyDodatkoweZeStanowisk()
{
    // The loop adds to the groups and workers but not to the workstations, so the count and the
    // reference ws hold. Three workstations give three more groups and three more workers, and a
    // second call adds as many again.
    const std::size_t liczba = ListaStanowisk.size();
    for (std::size_t i = 0; i < liczba; ++i) {
        const TStanowisko& ws = *ListaStanowisk[i];
        DodajGrupeKompetencji(nullptr)->Nazwa = ws.Nazwa;
        DodajPracownika(nullptr, ws.wKalendarza, true)->Nazwa = ws.Nazwa;
    }
    return false;
}

void TSystemProdukcyjny::WypiszStanowiska()
{
    for (std::size_t i = 0; i < ListaStanowisk.size(); ++i)
        ListaStanowisk[i]->WypiszLosowo(static_cast<int32_t>(i));
}

// Numbers by list position from 1, so a moved group gets another name next time. Workers are
// numbered by NrInstancji, which does not depend on their place.
void TSystemProdukcyjny::WypiszGrupyKompetencji()
{
    for (std::size_t i = 0; i < ListaGrupKompetencji.size(); ++i)
        ListaGrupKompetencji[i]->Nazwa = ResStr("Grupa ") + QString::number(i + 1);
}

void TSystemProdukcyjny::WypiszPracownikow()
{
    for (const auto& wp : ListaPracownikow) {
        wp->Nazwa = ResStr("Pracownik ") + QString::number(wp->NrInstancji);
        wp->Kod = QStringLiteral("Pr") + QString::number(wp->NrInstancji);
    }
}

void TSystemProdukcyjny::DodajIWypiszKompetencje(TPracownik* wp)
{
    // Old competences go first, so repeated calls do not pile them up.
    wp->UsunWszystkieKompetencje();
    const auto liczbaGrup = static_cast<int32_t>(ListaGrupKompetencji.size());
    if (liczbaGrup > 0) {
        // Enters the competence on both sides, worker and group. Random(n) is used below as a list
        // index, so it must give 0 to n - 1, which makes the value here 1 to 10.
        const auto dodaj = [wp](TGrupaKompetencji* g) {
            g->ListaKompetencji.push_back(wp->DodajKompetencje(wp, g, 1 + Random(10)));
        };
        const int32_t pozycja = PozycjaObiektu(ListaPracownikow, wp);
        // With three groups, the workers at positions 0 to 2 get groups 0 to 2, so each group has
        // someone; the worker at position 3, or one not on the list, gets a random group.
        const int32_t nrGrupy = PozycjaNaLiscie(ListaGrupKompetencji, pozycja) ? pozycja : Random(liczbaGrup);
        dodaj(ListaGrupKompetencji[static_cast<std::size_t>(nrGrupy)].get());
        if (Random(2) == 1) {
            TGrupaKompetencji* inna = ListaGrupKompetencji[static_cast<std::size_t>(Random(liczbaGrup))].get();
            // A negative result means the worker lacks this group. The draw may repeat the first
            // group, and then no second competence is added.
            if (wp->MaKompetencje(inna) < 0)
                dodaj(inna);
        }
    }
    SortujListe(wp->ListaKompetencji, CompareCompetencesByValueDesc);
}

// Creates no workers or groups, just renames and links those already listed.
void TSystemProdukcyjny::WypiszPracownikowIGrupy()
{
    WypiszGrupyKompetencji();
    WypiszPracownikow();
    for (const auto& wp : ListaPracownikow)
        DodajIWypiszKompetencje(wp.get());
}

const TFieldTable<TSystemProdukcyjny>& TSystemProdukcyjny::Pola()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const TFieldTable<TSystemProdukcyjny> pola = TabelaPolModelu<TSystemProdukcyjny>({
        ZORV_POLE_MODELU(TSystemProdukcyjny, TSystemProdukcyjny, DaneZ),
    });
    return pola;
}

bool TSystemProdukcyjny::TworzenieListyPrzerw()
{
    for (const auto& ws : ListaStanowisk)
        ws->SumowanieKalendarzaZPrzerwami(*this);
    for (const auto& wp : ListaPracownikow)
        wp->SumowanieKalendarzaZPrzerwami(*this);
    return true;
}

void TSystemProdukcyjny::UaktualnienieKolorowPrzerw(const TKalendarz* wskK)
{
    // Calendars are matched by address, so another calendar with an equal Id does not count.
    for (const auto& ws : ListaStanowisk)
        if (ws->wKalendarza == wskK)
            for (const auto& przerwa : ws->ListaPrzerw)
                przerwa->KolorNaGancie = wskK->KolorNaGancie;
}

TOpisKlasy TSystemProdukcyjny::OpisKlasy()
{
    return TBudowaOpisuKlasy<TSystemProdukcyjny, TBazowa>("TSystemProdukcyjny", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TSystemProdukcyjny, DaneZ))
        .Pole(ZORV_POLE_KLASY(TSystemProdukcyjny, ListaStanowisk))
        .Pole(ZORV_POLE_KLASY(TSystemProdukcyjny, ListaPracownikow))
        .Pole(ZORV_POLE_KLASY(TSystemProdukcyjny, ListaGrupKompetencji))
        .Pole(ZORV_POLE_KLASY(TSystemProdukcyjny, ListaHPolPZbiorcza))
        .Pole(ZORV_POLE_KLASY(TSystemProdukcyjny, ListaMacierzyTpz))
        .Pomocnicze(ZORV_POLE_KLASY(TSystemProdukcyjny, Program))
        .Create(0)
        .Opis();
}
