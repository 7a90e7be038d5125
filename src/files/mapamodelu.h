// The model map: the declarative ownership schema of the production model.
// For every object field that is not a plain value it says whether the
// field is a list owning its elements, a list of references, a reference,
// an owned object or a part left out of the model files, and which classes
// its elements may have. Beside it stand the model's roots, the fields of
// the central object that travel with a model, the units whose classes form
// the model and the text fields the anonymised writer replaces. The model
// files and the coverage guard follow it.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "files/typymodelu.h"

// Written into every model and settings file and the guard's report.
constexpr int kWersjaMapy = 4;

enum TRodzajWpisu { lWlasna, lOdwolania, lPomijana, lPominietaSwiadomie, oOdwolanie, oWlasny };

struct TWpisMapy {
    QString Pole;       // declaring class, a point, field name
    TRodzajWpisu Rodzaj;
    QString Elementy;   // element class names separated by commas
    bool Pewny;
    QString Uwagi;
};

struct TKorzenModelu {
    QString Nazwa;      // the root's key in the model file
    QString Klasa;
};

struct TPoleStanuOS {
    QString Pole;
    bool Pewny;
    QString Uwagi;
};

// A map with its tables; the program has one (Program), tests build others.
struct TMapaModelu {
    QStringList Jednostki;
    std::vector<TKorzenModelu> Korzenie;
    std::vector<TKorzenModelu> KorzeniePominiete;
    QStringList PolaUstawien;
    std::vector<TPoleStanuOS> PolaStanu;
    std::vector<TWpisMapy> Wpisy;

    static const TMapaModelu& Program();

    // The entry of declaring class and field, case not mattering, or -1.
    int Wpis(const QString& klasa, const QString& pole) const;
    // The model class of that name in the model units, tried in order.
    const TOpisKlasy* KlasaModelu(const TTypyModelu& typy, const QString& nazwa) const;
};

int FindMapEntry(const QString& klasa, const QString& pole);
// The value name of a TRodzajWpisu; "?" for any other value.
QString MapKindName(int rodzaj);
bool IsPseudonymisedField(const QString& klasa, const QString& pole);

// Whether the model files carry values of the type, checked at nesting
// depth glebokosc: empty when they do, else what stops them (the guard asks
// for the kind of an unsupported type too).
QString SprawdzTypWartosci(const TTypyModelu& typy, const TOpisTypu* typ, int glebokosc = 0,
                           bool zRodzajem = false);

// How the model files treat a field (the guard, the writer and the reader
// share it).
enum class TRodzajPolaMapy { Proste, Odwolanie, ListaWlasna, ListaOdwolan, Pomijane, ObiektWlasny, BezObslugi };

struct TKlasyfikacjaPola {
    TRodzajPolaMapy Rodzaj = TRodzajPolaMapy::BezObslugi;
    int Wpis = -1;
    bool Lista = false;
    bool Pewny = true;
    // Element classes found; a name of Elementy that names no model class
    // stops the list and is kept in NieznanaKlasa.
    std::vector<const TOpisKlasy*> Elementy;
    QString NieznanaKlasa;
    // The reason a field without an entry is not handled (empty otherwise).
    QString Problem;
    // Set when the entry's kind does not fit the field.
    bool NiezgodnyWpis = false;
};

TKlasyfikacjaPola KlasyfikujPole(const TTypyModelu& typy, const TMapaModelu& mapa, const TPoleKlasy& pole);

// The single element class, or nullptr when there are none or several.
const TOpisKlasy* KlasaOczekiwana(const TKlasyfikacjaPola& k);
