// The writer of the JSON model file ("zorv-model"), the settings file
// ("zorv-ustawienia") and the anonymised model file. It walks the model's
// roots through the class descriptions as the model map directs, writes
// every object once at its place in the ownership tree and references as
// ids. A field that cannot be written becomes an error marker and is
// counted; the text stays valid JSON.
#pragma once
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "files/licznikizapisu.h"
#include "files/opisklasyj.h"
#include "files/pseudonimy.h"
#include "files/sciezkaj.h"
#include "files/tekstzapisu.h"

class TPisarz {
public:
    TPisarz(QIODevice& strumien, TZakresPlikowJ zakres);

    // The anonymised variant: descriptive texts become pseudonyms, each new
    // one added to `slownik`.
    void Anonimizuj(QStringList& slownik);

    void PiszModel();
    void PiszUstawienia();
    // One plain value at `adres`.
    void PiszWartosc(const void* adres, const TOpisTypu& typ);

    QString Statystyka(const QString& rodzaj, bool ok, int64_t czasMs) const;
    TLicznikiZapisu& Liczniki() { return FL; }
    int64_t Bajtow() const { return FSb.Bajtow(); }
    int Zrzutow() const { return FSb.Zrzutow(); }

private:
    void Zbierz(void* obiekt);
    void ZbierzPola(void* obiekt, const TOpisKlasy& klasa);
    void NadajIdy();
    void PiszObiekt(void* obiekt, const TOpisKlasy* oczekiwana);
    void PiszPola(void* obiekt, const TOpisKlasy& klasa, bool zPrzecinkiem);
    void PiszPole(void* obiekt, const TOpisKlasy& klasa, const TPoleJ& pole);
    void PiszOdwolanie(const void* cel);
    void PiszListeWlasna(void* lista, const TPoleJ& pole);
    void PiszBlad(const QString& tekst);
    void PiszSekcjeOS(void* os, const QString& nazwa, const QStringList& pola);
    void PiszKontroleUstawien();

    QString Id(const void* obiekt) const;

    TTekstZapisu FSb;
    TZakresPlikowJ FZakres;
    const TTypyModelu& FTypy;
    TOpisyKlasJ FOpisy;
    TLicznikiZapisu FL;
    TSciezkaJ FSciezka;
    std::unordered_set<const void*> FWlasne;
    std::vector<const void*> FKolejnosc;
    std::unordered_set<const void*> FCele;
    std::unordered_map<const void*, int> FIdy;
    std::unordered_set<const void*> FZapisane;
    std::unique_ptr<TPseudonimy> FAnonim;
    QString FKlasaBiezaca;
};

// The entry functions: true when the whole file was written; `statystyka`
// gets the statistics line ("ZAPIS;model;ok=1;...").
bool WriteModelJson(QIODevice& strumien, QString& statystyka);
bool WriteSettingsJson(QIODevice& strumien, QString& statystyka);
// Without a list nothing is written.
bool WriteAnonymisedModelJson(QIODevice& strumien, QStringList* slownik, QString& statystyka);
// The same, on a given scope (tests, other models).
bool WriteModelJson(QIODevice& strumien, QString& statystyka, const TZakresPlikowJ& zakres);
bool WriteSettingsJson(QIODevice& strumien, QString& statystyka, const TZakresPlikowJ& zakres);
bool WriteAnonymisedModelJson(QIODevice& strumien, QStringList* slownik, QString& statystyka,
                              const TZakresPlikowJ& zakres);

// Writes model.json, ustawienia.json, model_anonim.json and
// slownik_anonim.txt into `folder` (the Documents folder's
// ZoRV/Raporty/zorv_<stamp> when empty); `tekst` gets the three statistics
// lines and "KATALOG;" + folder.
void DumpModelFiles(const QString& folder, QString& tekst);
