// A worker: an additional resource with competence links to groups.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tkompetencja.h"
#include "model/zasob.h"
#include "platform/opisklas.h"

class TKalendarz;
class TSystemProdukcyjny;
class TGrupaKompetencji;
class TPracownik;

using TListaPracownikow = std::vector<std::unique_ptr<TPracownik>>;

class TPracownik : public ZASOB {
public:
    static TOpisKlasy OpisKlasy();

    QString Kod;
    QString Workcenter;
    std::vector<std::unique_ptr<TKompetencja>> ListaKompetencji;
    TKalendarz* wKalendarza = nullptr;

    // "Pr" numbered against the system's workers; not added to the list.
    explicit TPracownik(const TListaPracownikow& ListaPracownikow);

    // Copies the descriptive, calendar, capacity and buffer fields, and
    // gives this worker a link to every group of wp's links, registered in
    // the group.
    void KopiujZ(const TPracownik& wp);
    // A new link "Kp" numbered against this worker's links, appended to
    // them; it is not registered in the group.
    TKompetencja* DodajKompetencje(TPracownik* wPr, TGrupaKompetencji* wgk, int32_t LiczbaLubPrior);
    // The value of the first link to wgk that is 0 or more (else the value
    // of the last link to it); -1 when there is no link to wgk.
    int32_t MaKompetencje(const TGrupaKompetencji* wgk) const;
    TKompetencja* KompetencjaByWGrupyKompetencji(const TGrupaKompetencji* wgk) const;
    // Takes every link out of its group's member list and destroys it.
    void UsunWszystkieKompetencje();
    // Destroys the links to wgk (they must not be registered elsewhere).
    void UsunKompetencjeDoGrupy(const TGrupaKompetencji* wgk);
    // Test data: fills an empty name, code and work centre from the
    // position (from 0).
    void WypiszLosowo(int32_t i);
    QString Opis() const;
    // Rebuilds the merged non-working periods from the calendar and the own
    // periods, and the break records and fields of sp made from them
    // (before a generation run or a rescheduling).
    void SumowanieKalendarzaZPrzerwami(TSystemProdukcyjny& sp);

    // Scalar and text fields; the links and the calendar are not described
    // here.
    static const TFieldTable<TPracownik>& Pola();
};
