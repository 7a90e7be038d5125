// The sixteen evaluation criteria, in the order every expert holds them.
// Each reads one measure of a schedule (generation/miaryoceny.h) and
// compares it with the best of the current list of schedules, or with the
// last accepted schedule:
// - against the best b: b / M when M may be divided by (above 0, or not 0
//   for the criteria of lateness, tardiness, earliness and late orders);
// - against the reference R: 2 - M / M(R) when M(R) may be divided by.
// A schedule whose measure is 0 like the best (or the reference) scores 1:
// no lateness where the best has none is as good as the best. Otherwise a
// measure that may not be divided by scores 0.
#pragma once
#include <memory>
#include <vector>

#include "generation/miaryoceny.h"
#include "generation/tkryterium_oceny.h"

// What a criterion is: its class, symbol, Polish name (shown translated),
// initial weight, measure, whether the measure must be above 0 (else only
// not 0) to be divided by, and whether its partial rating is limited to
// [0, 1].
struct TOpisKryterium {
    const char* Klasa;
    const char* Symbol;
    const char* Nazwa;
    float Waga;
    TMiaraOceny Miara;
    bool TylkoDodatnia;
    bool Ograniczona;
};

class TKryteriumMiary : public TKryterium_Oceny {
public:
    // The description of criterion class K: its parent is TKryterium_Oceny
    // (this class only shares the code) and the measure it reads is not model data.
    template <class K>
    static TOpisKlasy OpisKryterium(const char* nazwa);

    explicit TKryteriumMiary(const TOpisKryterium& opis);

    float WskaznikOceny(THarm_RS& wh, bool flag) override;
    float WyznaczanieOcenyCzastkowej(THarm_RS& wh, bool flag) override;
    QString NazwaKlasy() const override;

protected:
    std::function<float(THarm_RS&)> OcenianieWzgledemNajlepszego() override;

private:
    bool MoznaDzielic(long double m) const;
    float WzgledemNajlepszego(long double m, long double najlepsza) const;
    float WzgledemOdniesienia(long double m, long double odniesienie) const;
    long double NajlepszaWBiezacejLiscie() const;

    const TOpisKryterium* opis_;
};

#define ZORV_KRYTERIUM(Klasa)                                                                                         \
    class Klasa final : public TKryteriumMiary {                                                                      \
    public:                                                                                                           \
        Klasa();                                                                                                      \
        static TOpisKlasy OpisKlasy();                                                                                \
    }

ZORV_KRYTERIUM(TK_C_MAX);
ZORV_KRYTERIUM(TK_C_SR);
ZORV_KRYTERIUM(TK_F_MAX);
ZORV_KRYTERIUM(TK_F_SR);
ZORV_KRYTERIUM(TK_L_MAX);
ZORV_KRYTERIUM(TK_L_SR);
ZORV_KRYTERIUM(TK_T_MAX);
ZORV_KRYTERIUM(TK_T_SR);
ZORV_KRYTERIUM(TK_E_MAX);
ZORV_KRYTERIUM(TK_E_SR);
ZORV_KRYTERIUM(TK_U);
ZORV_KRYTERIUM(TK_K_SUM);
ZORV_KRYTERIUM(TK_K_LAT);
ZORV_KRYTERIUM(TK_K_TAR);
ZORV_KRYTERIUM(TK_K_EAR);
ZORV_KRYTERIUM(TK_YV_LPC);

#undef ZORV_KRYTERIUM

// The sixteen criteria, new, in their order.
std::vector<std::unique_ptr<TKryterium_Oceny>> UtworzKryteriaOceny();
