// The production system: the resource side of the model. It owns the
// workstations, workers, competence groups and set-up matrices; readers and
// windows build and change it only through the operations below.
//
// List positions passed in are those of the window grids' selected rows:
// row r is position r - 1. An operation that moves, copies, removes or
// recolours what the windows' grids show asks them to show it again
// (odswiezaniewidokow.h); a moved object keeps its row selected.
//
// ListaHPolPZbiorcza owns the model's break fields of every resource (the
// resources list theirs in ListaHPolP); see ZASOB for who holds the break
// records.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/tgrupakompetencji.h"
#include "model/tmacierztpz.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"

class TKalendarz;

// What the production system needs of the production programme. The
// programme fills these while it exists; an empty slot does nothing.
struct TPowiazaniaZProgramem {
    // Carries a workstation copy (source, copy, true) or removal
    // (workstation, nullptr, false) into the operations' variants.
    std::function<void(TStanowisko* wStanowiska0, TStanowisko* wStanowiska, bool dodaj)> KopiujUsunStanowisko;
    // Orders every operation's variants by the workstation list.
    std::function<void()> PorzadkowanieWariantowWgListyStanowisk;
    // Takes out and destroys every requirement of the group in every
    // operation.
    std::function<void(const TGrupaKompetencji* wgk)> UsunKompetencjeGrupy;
    // Clears the programme's references to a resource that is about to go.
    std::function<void(const ZASOB* z)> OdlaczZasob;
};

class TSystemProdukcyjny : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    QString DaneZ;
    TListaStanowisk ListaStanowisk;
    TListaPracownikow ListaPracownikow;
    TListaGrupKompetencji ListaGrupKompetencji;
    std::vector<THPolePrzerwy> ListaHPolPZbiorcza;
    std::vector<std::unique_ptr<TMacierzTpz>> ListaMacierzyTpz;

    TPowiazaniaZProgramem Program;

    TSystemProdukcyjny();
    ~TSystemProdukcyjny() override;

    // Frees everything: break fields, set-up matrices, workers, groups,
    // workstations.
    void Czyszczenie();

    // Adders: a new object numbered by its prefix, appended. With a
    // template the new object copies it and stands right after it (a worker
    // stays at the end when NaKoniecListy); the template's calendar wins
    // over wk.
    TStanowisko* DodajStanowisko(const TStanowisko* ws0, TKalendarz* wk);
    TPracownik* DodajPracownika(const TPracownik* wp0, TKalendarz* wk, bool NaKoniecListy);
    TGrupaKompetencji* DodajGrupeKompetencji(const TGrupaKompetencji* wgp0);
    // A removed group of the new matrix leaves no workstation naming it as
    // its initial set-up group.
    TMacierzTpz* DodajMacierzTpz(const QString& n, int32_t rozmiar);
    // Matrices go only with Czyszczenie: does nothing.
    bool UsunMacierzTpz(int32_t indeks);

    // Copy of the workstation at the position, right after it, with a twin
    // of each of its operation variants.
    void KopiujZaznaczoneStanowisko(int32_t IndexStanowiska);
    // Nothing when fewer than two workstations are left.
    void UsunZaznaczoneStanowisko(int32_t IndexStanowiska);
    void UsunZaznaczonegoPracownika(int32_t IndexPracownika);
    void UsunGrupeKompetencji(int32_t IndeksGrupy);

    // Rebuilds the merged non-working periods with their break records and
    // fields of every workstation, then of every worker; always True.
    // Schedules kept in the history stay whole (see ZASOB), so the history
    // is not emptied first.
    bool TworzenieListyPrzerw();
    // The break records of every workstation whose calendar is wskK take
    // its colour (workers' breaks keep theirs).
    void UaktualnienieKolorowPrzerw(const TKalendarz* wskK);

    // Look-ups compare exactly; a failure shows its message only when
    // InfoOBraku is set.
    TStanowisko* StanowiskoById(const QString& IDentyfikator, bool InfoOBraku) const;
    TPracownik* PracownikById(const QString& IDentyfikator, bool InfoOBraku) const;
    std::vector<TStanowisko*> StanowiskaByKod(const QString& IDentyfikator, bool InfoOBraku) const;
    // The first non-empty of nazwa, Id, Symbol is the only key searched.
    TGrupaKompetencji* GrupaKompetencjiByNameOrId(const QString& nazwa, const QString& Id, const QString& Symbol,
                                                  bool InfoOBraku) const;
    // The last object whose Kod, Nazwa or Symbol is s.
    TPracownik* ZnajdzPracownika(const QString& s) const;
    TGrupaKompetencji* ZnajdzGrupeKompetencji(const QString& s) const;

    // 1 Nazwa, 2 Kod, 3 Workcenter, else Id.
    QString WybranaNazwaStanowiska(int32_t iWybranejNazwy, int32_t iStanowiska) const;
    // By the setting iWybranejNazwyPracownika: 1 Nazwa, 2 Kod, 4 the
    // calendar's Id, else Id.
    QString WybranaNazwaPracownika(int32_t iPrac) const;

    // Move the object of the selected grid row Wiersz one place; Wiersz
    // follows it.
    void PrzesunStanowiskoNaLiscie(bool przesuniecieWGore, int32_t& Wiersz);
    bool PrzesunPracownikaNaLiscie(bool wGore, int32_t& Wiersz);
    bool PrzesunGrupeKompetencjiNaLiscie(bool wGore, int32_t& Wiersz);

    // White unless a data row of the groups grid is selected (WybranyWiersz
    // > 0) and Indeks is a group.
    TColor KolorGrupyKompBypozycjaNaLiscie(int32_t Indeks, int32_t WybranyWiersz) const;
    TColor KolorCzcionkiStanowiskaByStatus(int32_t Indeks) const;
    // The colour of own period Indeks of the resource in the selected row
    // WybranyWiersz of the stations grid (bStanowiska) or the workers grid;
    // white when no data row is selected, the row names no resource or the
    // resource has no such period.
    TColor KolorPrzerwyByPozycjaNaLiscie(int32_t Indeks, bool bStanowiska, int32_t WybranyWiersz) const;
    void GenerujNoweKoloryGrup(int32_t Tonacja, TColor KolorBazowy);
    void GenerujNoweKoloryGrupSkalaSzarosci();

    // Test data.
    bool ZasobyDodatkoweZeStanowisk();
    void WypiszStanowiska();
    void WypiszGrupyKompetencji();
    void WypiszPracownikow();
    void DodajIWypiszKompetencje(TPracownik* wp);
    void WypiszPracownikowIGrupy();

    static const TFieldTable<TSystemProdukcyjny>& Pola();

private:
    // Clears every reference of the system's objects to a resource that is
    // about to go.
    void OdlaczZasob(const ZASOB* z);
};
