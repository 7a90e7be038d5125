// One run of the built-in tests on the model open in the program: each test
// writes its evidence into the run's folder and records one verdict line in
// "wyniki.txt", which is rewritten after every test, so it is complete up to
// the last finished test even when a later one ends the process.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "selftest/werdykty.h"

enum class TRodzajTestuStosu;

// What the tests reach of the windows. The windowed program fills it; while
// a slot is empty the tests go without it.
struct THakiTestow {
    // One generation run: the scheduling-settings window's generate button
    // while that window is open, else the central run.
    std::function<void()> Generuj;
    // A problem report without a failure, with the main window's picture.
    std::function<bool(bool anonimowy, const QString& plik, QString& wynik)> ZapiszRaport;
    // The main window's caption; empty slots without a main window.
    std::function<QString()> Tytul;
    std::function<void(const QString&)> UstawTytul;
};
THakiTestow& HakiTestow();

class TTesty {
public:
    // AKat: the result folder, ending in "/".
    explicit TTesty(const QString& AKat);

    // Runs the tests in the order given and writes "wyniki.txt"; a file that
    // cannot be written raises EInOutError.
    void Uruchom(const QList<int>& ANumery);
    // "PODSUMOWANIE;testow=..;ok=..;uwagi=..;bledy=..".
    QString Podsumowanie() const;

private:
    // The listings of a pair of seeded generations and the seed after it.
    struct TPara {
        QString Det;
        QString Pelne;
        uint32_t Seed = 0;
    };
    // What test 11 carries from step to step.
    struct TStanTestu11 {
        QString Opis;
        bool Stop = false;
        bool Losowe = false;
    };

    void RunTest(int nr);
    void RecordResult(int nr, const QString& werdykt, int64_t ms, const QString& opis);
    void ZapiszWyniki() const;
    TWerdykt Test(int nr);
    TWerdykt TestStraznika(bool instancje);
    TWerdykt TestZapisuModelu();
    TWerdykt TestZanonimizowany();
    TWerdykt TestRaportu(bool anonimowy);
    TWerdykt TestStosu(TRodzajTestuStosu rodzaj);
    TWerdykt TestGenerowania(int i);
    void UwagiLimitu(TWerdykt& w) const;
    TWerdykt PackageReopenTest();
    bool OtworzPonownie(const QString& plik, QString& raport, QByteArray* poOtwarciu);
    bool GenerujPare(const QString& baza, TStanTestu11& stan, TPara& para);
    bool GenerateSeeded(const QString& nazwa, bool deterministyczne, TStanTestu11& stan, QString& listing,
                        uint32_t& seed);
    bool GenerateUnderLimit(QString& opis);
    // Writes a JSON file of the model (anonymised when slownik is given) into
    // the folder and returns the writer's statistics line.
    QString ZapiszJson(const QString& nazwa, QStringList* slownik) const;
    // A text file in the folder: UTF-8 with a byte-order mark, CR LF lines.
    void ZapiszTekst(const QString& nazwa, const QStringList& linie) const;
    QString Plik(const QString& nazwa) const { return FKat + nazwa; }

    QString FKat;
    QStringList FWyniki;
    int FOk = 0;
    int FUwagi = 0;
    int FBledy = 0;
    int FObiektyStraznika = -1;
    std::array<int64_t, 3> FWydajnosci = {-1, -1, -1};
    bool FZatrzymaneLimitem = false;
};

// The model JSON of the open model, as the model writer gives it.
QByteArray ModelJsonBytes();
// The open model has a production programme with orders.
bool ModelMaZlecenia();
