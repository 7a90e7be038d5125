// A technological operation of a process: its workstation variants, the
// competence groups it needs and its data from the ERP exchange.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/tkompetencja.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "platform/fielddescriptor.h"
#include "platform/shortstring.h"
#include "platform/tdatetime.h"

class ZASOB;
class TPracownik;
class TGrupaKompetencji;
class TProcesTech;
class TRelacjaOperacji;

using TListaWariantow = std::vector<std::unique_ptr<TWariantOperacji>>;

class TOperacjaTech : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    // Requirements of competence groups, one link per group.
    std::vector<std::unique_ptr<TKompetencja>> ListaKompetencji;
    TListaWariantow ListaWariantow;
    // The relations belong to the programme.
    std::vector<TRelacjaOperacji*> ListaRelacji_Poprzedniki;
    std::vector<TRelacjaOperacji*> ListaRelacji_Nastepniki;
    TProcesTech* wProcesuT = nullptr;
    int32_t Id_GrupyOperacjiZlecenieWrtL = 0;
    int32_t KodStanowiska = 0;
    int32_t NrOperacji = 0;
    int32_t LiczbaZasobowMin = 1;
    int32_t LiczbaZasobowMax = 1;
    int32_t Priorytet = 1;
    QString Kod;
    QString IdentyfikatorKompetencjiGlownej;
    bool Preemption = false;
    bool Resumability = false;
    bool ZamianaZasobow = false;
    bool ZamianaZasobowWGrupieOperacjiZlecenia = true;
    bool WydajnoscAuto = false;
    bool WirtaLonKrytyczna = false;
    bool WirtaLonZaplanowana = false;
    int32_t Relacja_z_Nastepna = 0;
    int32_t WirtaLonDataStart = 0;
    int32_t WirtaLonDataStop = 0;
    int32_t WirtaLonDataStartMin = 0;
    int32_t WirtaLonDataStartMax = 2147483647;
    int32_t WirtaLonDataStopMax = 2147483647;
    int32_t WirtaLonPunktKontrolny = -1;
    int32_t WirtaLonId_GrupaWiodaca = -1;
    // 0: the setting decides.
    int32_t OpcjaTpzBWD = 0;
    TDateTime DataStart;
    TDateTime DataStop;
    TShortString<20> WirtaLonZlecenie;

    // Divisibility and resumability follow the data-generation settings of
    // the moment.
    TOperacjaTech();
    ~TOperacjaTech() override;

    // A requirement of the group (of the worker wPr, or any worker of the
    // group when nullptr), "Kp" numbered against this operation's links.
    TKompetencja* DodajKompetencje(TPracownik* wPr, TGrupaKompetencji* wgk, int32_t LiczbaLubPriorytetMin,
                                   int32_t LiczbaLubPriorytetMax, int32_t czasWlasny, int32_t czasTpzWlasny,
                                   int32_t KorektaCzasuRozpoczecia);
    TKompetencja* KompetencjaByWGrupyKompetencji(const TGrupaKompetencji* wGrKomp) const;
    // Destroys every requirement of the group.
    void UsunKompetencjeGrupy(const TGrupaKompetencji* wgk);

    // dodaj: a new variant on the workstation (nullptr without one).
    // Otherwise the workstation's variant, when there is one, is freed.
    TWariantOperacji* DodajUsunWariant(TStanowisko* wStanowiska, bool dodaj);
    // dodaj: a new variant on wStanowiska0 (or on wStanowiska without it),
    // filled from the variant of wStanowiska0 when there is one. Otherwise
    // frees the variant of wStanowiska0.
    TWariantOperacji* DodajUsunWariantDlaStanowiska(TStanowisko* wStanowiska0, TStanowisko* wStanowiska, bool dodaj);
    bool UsunWszystkieWarianty();
    // Workers join operations only through competence groups: no effect.
    TPracownik* DodajUsunPracownika(TPracownik* wPracownika0, TPracownik* wPracownika, bool dodaj);
    TWariantOperacji* WariantByWStanowiska(const TStanowisko* wStanowiska) const;
    // Shows a message when no variant is on that workstation.
    TWariantOperacji* WariantByIdStanowiska(const QString& Id_Stanowiska) const;
    // Variants in the order of their workstations in ListaStanowisk; those
    // of other workstations after them, in their order.
    void PorzadkowanieWariantowWgListyStanowisk(const TListaStanowisk& ListaStanowisk);

    // Time of LSztuk pieces on the resource: a workstation by its variant, a
    // worker by its own times in the group wGrupyKompetencji (else the first
    // variant's); 0 for anything else.
    int32_t CzasOperacjiNaZasobie(const ZASOB* wzas, const TGrupaKompetencji* wGrupyKompetencji, bool zTpz,
                                  int32_t LSztuk) const;
    int32_t EfektywnaOpcjaTpzBWD() const;
    // Smallest t of the variants; 2147483647 without variants.
    int32_t NajkrotszyMozliwyCzasOperacji() const;
    // Largest t of the variants; 0 without variants.
    int32_t NajdluzszyMozliwyCzasOperacji() const;
    // The sorted counts of variants and of each group's members read as the
    // digits of a decimal number: the smaller, the scarcer the resources.
    double WskaznikRyzykaUtratyWolnychZaosbow() const;

    QString Opis() const;
    QString Opis_zasoby() const;
    // Copies the data (Id included), the variants and the requirements of
    // ot0 into this freshly added operation; the process, NrInstancji, the
    // ERP latest stop and the relations stay.
    void KopiujZ(const TOperacjaTech& ot0);

    static const TFieldTable<TOperacjaTech>& Pola();

private:
    void ZwolnijWariant(std::size_t i);
};
