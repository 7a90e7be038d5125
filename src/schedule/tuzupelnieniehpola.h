// A complement: one resource taken by one field, with the time slots it is
// taken for. The resource owns the complement (THZasob.ListaUzupelnienHPol);
// fields list it by reference.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/ttermin.h"
#include "platform/fielddescriptor.h"

class THPole;
class THZasob;
class THGrupaKompetencji;
class TKubelkiUzupelnien;
class TListaUzupelnien;

class TUzupelnienieHPola : public TBazowa {
public:
    // Owned, in the order they were added.
    std::vector<std::unique_ptr<TTermin>> ListaZajmowanychTerminow;
    THPole* whPole = nullptr;
    THZasob* wHZasob = nullptr;
    // The group through which a worker is taken; nullptr for a workstation.
    THGrupaKompetencji* whGrupyKompetencji = nullptr;
    int32_t IdGrupyZasobowWirtaLon = 0;

    // Takes the next run-wide complement number as idw. The caller sets
    // wHZasob and lists the complement on the resource and the field.
    TUzupelnienieHPola(THPole* whpo, THGrupaKompetencji* whgk);
    // Takes itself out of its field's complement list, so a field never
    // lists a freed complement.
    ~TUzupelnienieHPola() override;

    // A new slot tr-tz of unknown kind at the end.
    TTermin* DodajTermin(int32_t tr, int32_t tz);
    // Removes and frees the slot at the position (nothing outside the list).
    bool UsunTermin(int32_t indeks);
    int32_t TjSum() const;
    double TjRSum() const;
    // The competence the complement stands for: the field's operation's main
    // competence on a workstation, the group's competence for a worker.
    QString IdentyfikatorKompetencji() const;
    // " <wuz.idw:n>,O<op>, <process>, wgk: <group>, terminy: <slots|brak>".
    QString Opis() const;

    static const TFieldTable<TUzupelnienieHPola>& Pola();

private:
    friend class TKubelkiUzupelnien;
    friend class TListaUzupelnien;
    friend void UstawPoleUzupelnienia(TUzupelnienieHPola& wuz, THPole* pole);

    // The resource's list that holds the complement, its place in that
    // list's order (larger is later) and the keys it filed it under (the
    // field and its process then).
    TListaUzupelnien* listaZasobu_ = nullptr;
    uint64_t porzadek_ = 0;
    const void* kluczPola_ = nullptr;
    const void* kluczProcesu_ = nullptr;
    // The next complement of the same key in each index.
    TUzupelnienieHPola* nastepnyPoPolu_ = nullptr;
    TUzupelnienieHPola* nastepnyPoProcesie_ = nullptr;
};
