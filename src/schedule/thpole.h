// An operation field: one part of one operation of one scheduled process on
// one chosen variant, or a break of a resource (a break field, exactly when
// wPrzerwy is set).
//
// Ownership: an operation field belongs to its process (THProces.ListaHPol);
// a break field made for a schedule to the scheduled resource that lists it
// (THZasob::DodajPolePrzerwy); the model's own break fields to the
// production system (ListaHPolPZbiorcza). A field never owns its complements
// (the resources do); it lists the complements that name it as their field
// (a split hands them on renamed), so a freed complement leaves no list
// behind. It shares its break record (TPrzerwa) with the other fields of the
// same break.
//
// The start is written only through SettRozp: on an operation field a
// non-zero corrected start (skorygowanyTRozp) wins over every written value.
#pragma once
#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"
#include "platform/pulablokow.h"
#include "platform/sprawdzanie.h"
#include "platform/tdatetime.h"
#include "schedule/dziennikzmianhpol.h"
#include "schedule/flagaustawienia.h"
#include "schedule/listauzupelnienpola.h"
#include "model/tprzerwa.h"

class TWariantOperacji;
class TWariantOperacjiZlec;
class TOperacjaZlec;
class THProces;
class THStanowisko;
class THarm_RS;
class TUzupelnienieHPola;
class TZdarzenie;
class TKalendarz;
class THPracownik;
struct ResultOf_whpo_tTrwania;

class THPole : public TBazowa {
public:
    // Made and freed by the thousand in a search: their memory is reused.
    static void* operator new(std::size_t n) { return TPulaBlokow<THPole>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<THPole>::Oddaj(p, n); }

    // References to complements owned by the resources.
    TListaUzupelnienPola ListaUzupelnien;
    TWariantOperacji* wWariantu = nullptr;
    TWariantOperacji* wWariantuWymuszonego = nullptr;
    TOperacjaZlec* wOperacjiZ = nullptr;
    TWariantOperacjiZlec* wWariantuOperacjiZ = nullptr;
    THProces* wHProcesu = nullptr;
    THStanowisko* wHStanowiska = nullptr;
    std::shared_ptr<TPrzerwa> wPrzerwy;
    THarm_RS* wh = nullptr;
    TZdarzenie* wZaklocenia = nullptr;
    int32_t tjRed = 0;
    int32_t tpzRed = 0;
    int32_t skorygowanyTRozp = 0;
    int32_t tjZuzyty = 0;
    int32_t tpzZuzyty = 0;
    int32_t tZak = 0;
    int32_t indeksGlobalny = 0;
    int32_t PozWstaw = 0;
    int32_t NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = 0;
    int32_t IdNaGancie = 0;
    int32_t PrzesunieteNaStanowisku = 0;
    int32_t WstrzymaneDo = 0;
    double tjRedR = 0.0;
    double tjZuzytyR = 0.0;
    double Wskaznik_1 = 0.0;
    double Wskaznik_WyboruOP = 0.0;
    // The small members together, so the object carries no padding (a
    // kept schedule holds one per field).
    QChar MetodaHarm;
    bool MozliwaZmianaWariantu = false;
    bool Zakonczone = false;
    bool Wstrzymane = false;
    bool Zablokowane = false;
    bool pierwszaCzescOperacji = false;
    // Set once the field lists complements that name another field (see
    // KopiujCechy): only then may one of them be freed while still listed.
    bool ListujeCudzeUzupelnienia = false;
    TFlagaUstawienia Ustawione;
    TNapis RUW;
    // A short text of at most 255 characters.
    TNapis PozOdniesienia;

    // A new unplaced operation field of variant ww with its instance wwz:
    // the next run-wide field number as idw, counted in the history.
    THPole(TWariantOperacji* ww, TWariantOperacjiZlec* wwz);
    // A copy of whpo's features and order links for another schedule, with
    // no complements and no idw; counted in the history.
    static std::unique_ptr<THPole> CreateK(const THPole& whpo);
    // A new unplaced break field of wp, which is renumbered "B." + the
    // programme's next break number.
    static std::unique_ptr<THPole> CreateP(std::shared_ptr<TPrzerwa> wp);
    ~THPole() override;

    bool JestPrzerwa() const { return wPrzerwy != nullptr; }

    int32_t tRozp() const { return ustalonyTRozp; }
    // Inline: placement writes starts by the hundred per schedule, and a
    // change is seldom more than the comparison.
    void SettRozp(int32_t v)
    {
        if (skorygowanyTRozp != 0 && !JestPrzerwa())
            v = skorygowanyTRozp;
        if (v != ustalonyTRozp)
            TDziennikZmianHPol::Zanotuj(this);
        ustalonyTRozp = v;
    }

    // Copies the features (not the order links, consumed times or the
    // method) of whpo; its complements are listed by reference.
    void KopiujCechy(const THPole& whpo);

    // The latest slot end over the complements; 0 without any. A complement
    // that is no longer alive is skipped and traced.
    int32_t tZakonczenia() const;
    // Complements that name this field take themselves out of its list when
    // freed, so they are read without asking the registry of live objects.
    // While `sprawdzaj` is set the registry is asked all the same.
    static TSprawdzanie& SprawdzanieZywychUzupelnien();
    TDateTime TerminRozpoczecia() const;
    TDateTime TerminZakonczenia() const;

    // -2 waiting, -1 finished, else per cent done at the event table's time.
    int32_t StanRealizacji() const;
    QString StanRealizacjiToSTR() const;

    // --- Durations (schedule/czasytrwania.h, schedule/czasytrwaniawydajnosc.h) ---
    // The nominal duration: the break's length, or the batch quantity times
    // the unit time less the reduction, with the set-up when ZTpz.
    int32_t tTrwania(bool ZTpz) const;
    int32_t tTrwaniaNormatywny(bool ZTpz) const;
    int32_t tTrwaniaRzeczywisty(bool ZTpz) const;
    int32_t tTrwaniaLotSizeNormatywny() const;
    int32_t tTrwaniaZaZ() const;
    int32_t tzGupt() const;
    int32_t tRozpoczeciaTpz() const;
    // The moment after which whpoNastepne may start under the overlap of
    // this field's operation (schedule/zazebienie.h).
    int32_t TZakonczeniaZaz(const THPole& whpoNastepne) const;
    // Over the calendar of the variant's workstation.
    void CzasTrwaniaWydajnosc(bool ZTpz, bool w_przod, int32_t CzasRozp, int32_t CzasZak,
                              int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak,
                              bool RaportWyjatkowy, ResultOf_whpo_tTrwania& wynik) const;
    // Over the calendar of a given workstation or worker.
    void CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(
        const THStanowisko* whs, const THPracownik* whprac, const TKalendarz* wkalWiod, bool ZTpz, bool w_przod,
        int32_t tjDoWykonania, double tjDoWykonaniaR, int32_t CzasRozp, int32_t CzasZak,
        int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak, double tjDoZuzyciaZamiastCzasRozpR,
        double tjDoZuzyciaZamiastCzasZakR, bool RaportWyjatkowy, ResultOf_whpo_tTrwania& wynik) const;

    static const TFieldTable<THPole>& Pola();

private:
    THPole();
    void KopiujCechyBezUzupelnien(const THPole& whpo);

    friend int32_t PozycjaWProcesie(const THPole& whpo);
    friend int32_t PozycjaNaStanowisku(const THPole& whpo);

    int32_t ustalonyTRozp = 0;
    // Where the field was last found in its process's and its workstation's
    // field lists: a hint the position look-ups check before trusting it
    // (schedule/sasiedzihpola.h). Not model data, never copied.
    mutable int32_t wskazowkaWProcesie_ = -1;
    mutable int32_t wskazowkaNaStanowisku_ = -1;
};

// The model's own break field of przerwa, placed from TRozp for TTrwania, as
// the production system keeps it (the hook of the break records).
THPolePrzerwy UtworzHPolePrzerwy(const std::shared_ptr<TPrzerwa>& przerwa, int32_t TRozp, int32_t TTrwania);

// The current time of the disturbance event table as schedules read it
// (0 while no event table is connected).
int32_t CzasTablicyZdarzen();

// The state text: empty or prefix, then the waiting, finished or running
// text (with " (n%)"); nothing for a state of 0.
QString StanRealizacjiTekst(int32_t stan, const QString& prefix, const QString& oczekuje, const QString& realizowana,
                            const QString& zakonczona);
// The same text appended to tekst.
void DopiszStanRealizacji(QString& tekst, int32_t stan, QStringView prefix, QStringView oczekuje,
                          QStringView realizowana, QStringView zakonczona);
