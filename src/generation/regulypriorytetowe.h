// The thirteen deterministic algorithms, the priority rules: each puts the
// scheduled orders of a schedule into the sequence of its dispatch rule and
// the predecessor processes of every order's main process into an order of
// their own, has the rescheduling driver place the orders in that sequence
// and finishes the schedule, which it keeps. A_1_OP has the driver work at
// operation level over all orders (the driver tells it by its class name);
// among candidate fields of equal times it puts the field of the earlier
// programme order first.
//
// The rules differ only in data (TOpisReguly); each class keeps the sort
// method of its own name.
#pragma once
#include <memory>

#include "generation/talgorytm.h"

// How a rule puts the orders in sequence: as they are (the programme's
// sequence), by a key of the dispatching sorts, or reversed.
enum class TKolejnoscZlecen { Programowa, WgKlucza, Odwrotna };

struct TOpisReguly {
    const char* Klasa;
    const char* Kod;
    const char* Nazwa;
    // A resource text (translated each time a rule is made) when
    // OpisZZasobow, else a literal.
    const char* Opis;
    bool OpisZZasobow;
    TKolejnoscZlecen Kolejnosc;
    // The key given to SortowanieBabelkoweHZlecen under WgKlucza.
    const char* Klucz;
    TPorownanieHProcesow Porownanie;
};

class TRegulaPriorytetowa : public TAlgorytm {
public:
    explicit TRegulaPriorytetowa(const TOpisReguly& opis);

    // ProceduryInicjujace; the rule's sort; Algorytm := the rule; the
    // driver with ZmianaWariantu; WspolnaProcedura; wh moved to the end of
    // tl. While no driver is installed it throws and wh stays with the
    // caller. The result carries nothing (True).
    bool Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl) override;
    QString NazwaKlasy() const override;

protected:
    // The orders in the rule's sequence (A_2: walked from the last to the
    // first, each order's tree sorted and the order moved to the end), and
    // the process tree of every order's main process sorted with the rule's
    // comparer under the setting MetodaSortowaniaProcesowPoprzednikow.
    // Always True.
    bool SortowanieWgReguly(THarm_RS& wh) const;

private:
    void SortowanieDrzewaZlecenia(THZlecenie& whz) const;

    const TOpisReguly& opis_;
};

#define ZORV_REGULA(Klasa, Sortowanie)                                                                                \
    class Klasa final : public TRegulaPriorytetowa {                                                                  \
    public:                                                                                                           \
        Klasa();                                                                                                      \
        bool Sortowanie(THarm_RS& wh) const { return SortowanieWgReguly(wh); }                                        \
    }

ZORV_REGULA(A_1, SortowanieHZlecen);
ZORV_REGULA(A_2, SortowanieHZlecenOdwrotnie);
ZORV_REGULA(A_3, SortowanieHZlecenMinPriorytet);
ZORV_REGULA(A_4, SortowanieHZlecenMaxPriorytet);
ZORV_REGULA(A_5, SortowanieHZlecenMinDueDate);
ZORV_REGULA(A_6, SortowanieHZlecenMaxDueDate);
ZORV_REGULA(A_5a, SortowanieHZlecenMinReleaseDate);
ZORV_REGULA(A_6a, SortowanieHZlecenMaxReleaseDate);
ZORV_REGULA(A_7, SortowanieHZlecenLPT);
ZORV_REGULA(A_8, SortowanieHZlecenSPT);
ZORV_REGULA(A_9, SortowanieHZlecenGupta);
ZORV_REGULA(A_10, SortowanieHZlecenPalmer);

#undef ZORV_REGULA

class A_1_OP final : public TRegulaPriorytetowa {
public:
    A_1_OP();
    bool SortowanieHZlecen(THarm_RS& wh) const { return SortowanieWgReguly(wh); }

    // The keys of the base; when they are equal, the positions of the two
    // fields' production orders in the programme's ListaZlecenP (-1 for a
    // field without one), in both directions.
    TKluczePorownania PorownanieOperacji(const THPole& whpo1, const THPole& whpo2, bool wprzod) const override;
};
