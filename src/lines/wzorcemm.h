// Template transport processes as data, and the one interpreter that builds
// them through the programme's adders. An operation names its variants by a
// rule over the workstations' workcenters (or by identifiers), its time as
// a sum of loop times read from the loop-time grid, and its requirements:
// the carrier (the first competence group) and a crane group.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

class TStringGrid;

// Loop time Wiersz + ZaStol * k (k the table number), or the constant Stala
// when Wiersz is 0; taken Znak times.
struct TSkladnikCzasuMM {
    int32_t Wiersz = 0;
    int32_t ZaStol = 0;
    int32_t Stala = 0;
    int32_t Znak = 1;
};
using TCzasMM = std::vector<TSkladnikCzasuMM>;

enum class TRegulaWariantowMM {
    // Every workstation of workcenter W, each with the time.
    WszystkieW,
    // Only the k-th of W, which is renamed "SysTransp. " + k.
    KtyW,
    // Every j-th of W timed and renamed as the k-th for k = j (one set for
    // all tables).
    KazdyJakoKtyW,
    // The j-th of W (from 0) timed by loop time SeriaOd + j.
    SeriaW,
    // The workstations named by identifier, each with its own time.
    Nazwane,
};

struct TOperacjaWzoruMM {
    QString Nazwa;
    QString Kod;
    // 0: the number its position gives.
    int32_t Nr = 0;
    TRegulaWariantowMM Regula = TRegulaWariantowMM::WszystkieW;
    QString W;
    TCzasMM Czas;
    // Per table (k - 1), in place of Czas when set.
    const std::vector<TCzasMM>* CzasStolu = nullptr;
    int32_t SeriaOd = 0;
    std::vector<std::pair<QString, TCzasMM>> Nazwane;
    bool Nosnik = true;
    // A crane group by identifier; empty for none.
    QString Suwnica;
};

struct TProcesWzoruMM {
    QString Nazwa;
    QString Symbol;
    std::vector<TOperacjaWzoruMM> Operacje;
};

// "#" in a name, code or symbol stands for the table number.
struct TRodzinaWzorowMM {
    // One set of processes per table 1..LiczbaStolow; 0: one set for all.
    int32_t LiczbaStolow = 0;
    // Each process of a set has the one before it as predecessor.
    bool Polaczone = false;
    std::vector<TProcesWzoruMM> Procesy;
};

// Loop time r: column 2 of row r, 1 when empty or not an integer.
int32_t CzasPetliMM(const TStringGrid& SG, int32_t r);

// Builds the family's processes at the end of the programme. What it could
// not find (workcenters, workstations, groups) is told in one message.
void UtworzRodzineWzorowMM(const TRodzinaWzorowMM& rodzina, const TStringGrid& SG);
