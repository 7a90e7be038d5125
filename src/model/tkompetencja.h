// A competence link: ties a worker to a competence group with a count or a
// priority. The same class states an operation's requirement of a group.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"

class ZASOB;
class TPracownik;
class TGrupaKompetencji;

using TListaGrupKompetencji = std::vector<std::unique_ptr<TGrupaKompetencji>>;

class TKompetencja : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    QString IdentyfikatorKompetencji;
    TPracownik* wPracownika = nullptr;
    TGrupaKompetencji* wGrupyKompetencji = nullptr;
    // Resources dependent on this link; not owned.
    std::vector<ZASOB*> ListaZasobowZaleznych;
    int32_t LiczbaLubPriorytet = 0;
    int32_t LiczbaLubPriorytetMax = 2;
    int32_t LiczbaLubPriorytetMin = 0;
    // -1: the variant's time is taken.
    int32_t tWlasny = -1;
    int32_t tpzWlasny = -1;
    int32_t korektaRozpoczecia = 0;
    int32_t IdGrupyZasobowOperacji = 0;
    bool ZamianaZasobow = false;
    bool ZamianaZasobowWGrupieOperacjiZlecenia = true;
    bool WydajnoscAuto = false;

    // The number given here is provisional ("Kp" counted against the
    // system's groups); the adding operation numbers the link in its list.
    explicit TKompetencja(const TListaGrupKompetencji* ListaGrupKompetencji = nullptr);

    QString Opis() const;

    // A new link of wPr to wgk with the value as count or priority and as
    // both limits, numbered "Kp" against the list it is appended to.
    static TKompetencja* Dodaj(std::vector<std::unique_ptr<TKompetencja>>& DoListy, TPracownik* wPr,
                               TGrupaKompetencji* wgk, int32_t wartosc);

    // Scalar and text fields in declaration order; the references and the
    // dependent list are not described here.
    static const TFieldTable<TKompetencja>& Pola();
};
