// The reader of the JSON model file ("zorv-model") and settings file
// ("zorv-ustawienia") that TPisarz writes. It reads into the existing
// singletons and the central object, tolerantly: fields and classes this
// version does not know are skipped and listed, references to missing
// objects stay empty, a failing field is noted and reading goes on. Only a
// broken document or header, or a missing roots section, stops a read.
#pragma once
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "files/czytnikfabryka.h"
#include "files/opisklasyj.h"
#include "files/parserj.h"
#include "files/raportodczytu.h"
#include "files/sciezkaj.h"

class TCzytnik {
public:
    explicit TCzytnik(TZakresPlikowJ zakres);
    ~TCzytnik();
    TCzytnik(const TCzytnik&) = delete;
    TCzytnik& operator=(const TCzytnik&) = delete;

    // EOdczytJSON when the root is no document of `format`.
    void SprawdzNaglowek(const TWezel& korzen, const QString& format);
    // The five roots into the existing singletons, then the deferred
    // references; EOdczytJSON without a roots section.
    void CzytajModel(const TWezel& korzen);
    // The program state, and with `zRekordami` the settings records too,
    // into the central object; EOdczytJSON without one.
    void CzytajUstawienia(const TWezel& korzen, bool zRekordami);
    // One plain value into `adres`; EOdczytJSON (the value unchanged) when
    // the node does not fit the type.
    void CzytajWartosc(void* adres, const TOpisTypu& typ, const TWezel& w);

    void NotujBlad(const QString& klucz, const QString& opis) { FR.NotujBlad(klucz, opis); }
    QString Statystyka(const QString& rodzaj, bool ok, int64_t czasMs) const;
    void DoRaportu(QStringList* raport) const { FR.DoRaportu(raport); }
    const TRaportOdczytu& Raport() const { return FR; }

private:
    // An object read by this reader, with the class it was made as.
    struct TObiektO {
        void* Obiekt = nullptr;
        const TOpisKlasy* Klasa = nullptr;
    };
    // A reference to fill once every id is known: a field of Wlasciciel, or
    // position Indeks of its list field.
    struct TOdlozone {
        TObiektO Wlasciciel;
        const TPoleJ* Pole = nullptr;
        int Indeks = -1;
        int64_t Id = 0;
    };

    void CzytajObiekt(const TWezel& w, const TObiektO& o, int glebokosc);
    void CzytajPole(const TWezel& w, const TObiektO& o, const TPoleJ& pole, int glebokosc);
    void CzytajOdwolanie(const TWezel& w, void* adres, const TObiektO& o, const TPoleJ& pole);
    void CzytajListeWlasna(const TWezel& w, void* lista, const TPoleJ& pole, int glebokosc);
    void CzytajElement(const TWezel& w, const TPoleJ& pole, int glebokosc, std::vector<void*>& nowe);
    void CzytajListeOdwolan(const TWezel& w, void* lista, const TObiektO& o, const TPoleJ& pole);
    void CzytajObiektWlasny(const TWezel& w, void* adres, const TPoleJ& pole, int glebokosc);
    // A new instance of the element class of w for the field (as the field's
    // declared class), read; nullptr when the class is unknown.
    void* NowyElement(const TWezel& w, const TPoleJ& pole, int glebokosc);
    const TOpisKlasy* KlasaElementu(const TWezel& w, const TPoleJ& pole);
    const TOpisKlasy* KlasaModelu(const QString& nazwa);
    // The class a field's value or elements are declared with.
    const TOpisKlasy* KlasaPola(const TPoleJ& pole) const;
    // Whether an object of klasa may stand in the field.
    bool Pasuje(const TOpisKlasy& klasa, const TPoleJ& pole) const;
    void ZwolnijElementy(void* lista, const TOpisListy& ops);
    // Drops the ids and pending references of objects just freed, before a
    // new object can take a freed address and answer for them.
    void ZapomnijZwolnione();
    // The "$ref" of an object node as an id; EOdczytJSON when malformed.
    static int64_t IdOdwolania(const TWezel& ref);
    void RejestrujId(const TWezel& w, const TObiektO& o);
    void RozwiazOdlozone();
    void Rozwiaz(const TOdlozone& o);
    bool Zywy(const TObiektO& o) const;
    void CzytajSekcjeOS(void* os, const TWezel& korzen, const QString& nazwa, const QStringList& pola);
    void CzytajPoleOS(void* os, const QString& nazwa, const TWezel& w);
    void CzytajZbior(void* adres, const TOpisTypu& typ, const TWezel& w);
    void CzytajRekord(void* adres, const TOpisTypu& typ, const TWezel& w);

    TZakresPlikowJ FZakres;
    const TTypyModelu& FTypy;
    TOpisyKlasJ FOpisy;
    std::unique_ptr<TFabrykaOdczytu> FFabryka;
    QHash<QString, const TOpisKlasy*> FKlasy;
    std::unordered_map<int64_t, TObiektO> FIdy;
    std::vector<TOdlozone> FOdlozone;
    TSciezkaJ FSciezka;
    TRaportOdczytu FR;
};

// The entry functions: true when the document was read (foreign fields,
// missing targets and failing fields are noted, not failures). `statystyka`
// gets "ODCZYT;model;ok=1;..."; the read report is appended to `raport`
// when there is one. The caller empties the model before a model read.
bool ReadModelJson(QIODevice& wejscie, QStringList* raport, QString& statystyka);
// Without `zRekordami` the settings records stay as they are; the program
// state is read either way.
bool ReadSettingsJson(QIODevice& wejscie, bool zRekordami, QStringList* raport, QString& statystyka);
// The same, on a given scope (tests, other models).
bool ReadModelJson(QIODevice& wejscie, QStringList* raport, QString& statystyka, const TZakresPlikowJ& zakres);
bool ReadSettingsJson(QIODevice& wejscie, bool zRekordami, QStringList* raport, QString& statystyka,
                      const TZakresPlikowJ& zakres);
