// An evaluation criterion of one expert: a weighted indicator of how good a
// schedule is by one measure, and its ratings of the last rated set of
// schedules. The sixteen criteria are in generation/kryteriaoceny.h.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/opisklas.h"
#include "schedule/thistoriars.h"

// A schedule's rating: plain, and times the weight.
struct OCENA_H {
    float Czastkowa = 0;
    float CzastkowaWazona = 0;
};

// Parameters of a transformation function; carried with each criterion,
// used by no rating.
struct FT_PARAM {
    float a = 0;
    float b = 0;
    float g1 = 0;
    float g2 = 0;
};

template <>
const TOpisTypu& OpisTypu<FT_PARAM>();

class TKryterium_Oceny : private TObiektRejestrowany<TKryterium_Oceny> {
public:
    static TOpisKlasy OpisKlasy();

    FT_PARAM ParametryFT;
    // Importance against the other criteria of the expert, by position.
    std::vector<float> StopnieWaznosci;
    // 0: not used.
    double Waga = 0;
    // The ratings of the last rated set, by position in that list.
    std::vector<OCENA_H> OcenaH;
    QString Nazwa;
    QString Symbol;

    // Sixteen importance degrees of 0.5.
    TKryterium_Oceny(const QString& nazwa, float waga, const QString& symbol);
    virtual ~TKryterium_Oceny() = default;
    TKryterium_Oceny(const TKryterium_Oceny&) = delete;
    TKryterium_Oceny& operator=(const TKryterium_Oceny&) = delete;

    // The indicator of wh: with flag against the best schedule of the
    // current list, without it against the last accepted schedule. The base
    // has none (0).
    virtual float WskaznikOceny(THarm_RS& wh, bool flag);
    // The partial rating (the indicator, limited to [0, 1] where the
    // criterion says so). The base has none (0).
    virtual float WyznaczanieOcenyCzastkowej(THarm_RS& wh, bool flag);

    // OcenaH := per schedule of the list its indicator with the flag set and
    // that times the weight. A failure is shown; the schedules rated before
    // it keep their ratings.
    void WyznaczanieOcenCzastkowychHarmonogramow(const TListaHarmonogramow& lista);

    // The class's name, for messages.
    virtual QString NazwaKlasy() const;

protected:
    // The rating with the flag set, made ready once per rated set (what
    // every schedule is compared with is found then).
    virtual std::function<float(THarm_RS&)> OcenianieWzgledemNajlepszego();
};
