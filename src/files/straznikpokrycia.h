// The coverage guard: proves that the model map and the model classes
// agree, so the model files carry every piece of model data (type check),
// and that a live model keeps the ownership the map declares: every object
// owned once, every reference into the model, every element of a class the
// map allows (instance walk). It changes nothing; each run ends in a report
// of ";"-separated lines.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "files/mapamodelu.h"
#include "files/typymodelu.h"
#include "platform/rejestradresow.h"

enum TRodzajPola { rpProste, rpOdwolanie, rpListaWlasna, rpListaOdwolan, rpPomijane, rpObiektWlasny, rpNieobslugiwane };

struct TOpisPolaStraznika {
    QString Nazwa;
    QString Klucz;
    std::size_t Offset = 0;
    TRodzajPola Rodzaj = rpProste;
    bool Lista = false;
    bool Pewny = true;
    std::vector<const TOpisKlasy*> Elementy;
    TPoleKlasy Pole;
};

struct TOpisKlasyStraznika {
    std::vector<TOpisPolaStraznika> Pola;
};

// What the guard checks: the classes, the map, the central object's
// settings and state fields (nullptr without a central object) and the
// model's roots in the map's root order (a root may be nullptr).
struct TZakresStraznika {
    const TTypyModelu* Typy = nullptr;
    const TMapaModelu* Mapa = nullptr;
    const std::vector<TOpisPola>* PolaOS = nullptr;
    std::function<std::vector<void*>()> Korzenie;

    // The program's classes and map, the central object and its singletons.
    static TZakresStraznika Program();
};

class TStraznik {
public:
    explicit TStraznik(TZakresStraznika zakres);

    void KontrolaTypow();
    void KontrolaInstancji();
    QString Raport(const QString& ATryb) const;

private:
    enum class TWaga { C, Z, I };

    const TOpisKlasyStraznika& Opis(const TOpisKlasy& klasa);
    void OpiszPole(const TPoleKlasy& pole, TOpisKlasyStraznika& opis);
    void Problem(TWaga waga, const QString& klucz, const QString& opis, const QString& przyklad = QString());
    void Statystyka(const QString& opis);

    void DodajKlaseModelu(const TOpisKlasy* klasa);
    bool JestKlasaModelu(const TOpisKlasy* klasa) const;
    void SprawdzOdwolaniaPozaModel();
    void SprawdzUklad(const TOpisKlasy& klasa);
    void SprawdzPolaOS();
    void SprawdzKorzeniePominiete();

    bool Pasuje(const TOpisKlasy* klasa, const TOpisPolaStraznika& pole) const;
    QString NazwyElementow(const TOpisPolaStraznika& pole) const;
    void Odwiedz(void* obiekt, const QString& sciezka, const QString& klucz, int przebieg);
    void PrzejdzPola(void* obiekt, const TOpisKlasy& klasa, const QString& sciezka, int przebieg);
    void PrzejdzPole(void* obiekt, const TOpisKlasy& klasa, const TOpisPolaStraznika& pole,
                     const QString& sciezka, int przebieg);
    void PrzejdzListeWlasna(void* lista, const TOpisPolaStraznika& pole, const QString& sciezka, int przebieg);
    void PrzejdzListeOdwolan(void* lista, const TOpisPolaStraznika& pole, const QString& sciezka, int przebieg);
    void Obserwuj(const TOpisPolaStraznika& pole, const TOpisKlasy* klasa);
    std::map<QString, int64_t> Obserwacje() const;

    TZakresStraznika zakres_;
    const TTypyModelu& typy_;
    const TMapaModelu& mapa_;

    std::unordered_map<const TOpisKlasy*, std::unique_ptr<TOpisKlasyStraznika>> FOpisy;
    std::vector<bool> FUzyteWpisy;
    bool FZglaszaj = false;
    std::set<QString> FPolaWidziane;
    std::map<QString, int64_t> FProblemy;
    std::map<QString, QString> FPrzyklady;
    int32_t FPolProstych = 0;
    int32_t FPolW = 0;
    int32_t FPolZMapy = 0;
    int32_t FPolBledne = 0;
    // Sets of addresses whose cost per step does not grow with the model.
    TRejestrAdresow FWlasne;
    TRejestrAdresow FOdwiedzone2;
    // Elements seen, by field and class (nullptr: no known class); the
    // report names them by field key and class name.
    std::unordered_map<const TOpisPolaStraznika*, std::unordered_map<const TOpisKlasy*, int64_t>> FObserwacje;
    std::map<QString, int64_t> FListy;
    std::map<QString, int64_t> FLicznikKlas;

    std::vector<const TOpisKlasy*> FKlasyModelu;
    std::unordered_set<const TOpisKlasy*> FZbiorKlasModelu;
    std::vector<std::pair<QString, std::vector<const TOpisKlasy*>>> FCeleOdwolan;
};

// Runs the type check ("typy") or the instance walk ("instancje") of a new
// guard over the scope and returns the report; an exception anywhere gives
// a three-line report of it.
QString RunCoverageGuard(bool instancje, const std::function<TZakresStraznika()>& zakres);
QString RunCoverageGuard(bool instancje);
