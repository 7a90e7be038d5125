// The records of the LEKIN scheduler's files: work centres with their
// machines, jobs with their operations, and the schedules of sequence files.
// Values stay the texts read; only an operation's time is a number.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct TLekin_Operacja {
    QString IdStanowiska; // the work centre
    QString Status;
    int32_t t = 0; // processing time
};

struct TLekin_Machine {
    QString Nazwa;
    QString Workcenter; // the owning work centre's Id
    QString Comment;
    QString RGB;
    QString Release;
    QString Status;
    // Nothing fills it.
    const std::vector<TLekin_Operacja>* ListaOperacji = nullptr;
};

struct TLekin_Workcenter {
    QString Id;
    QString RGB;
    QString Release;
    QString Status;
    std::vector<TLekin_Machine> ListaMaszyn;
};

struct TLekin_Job {
    QString Id;
    QString Comment;
    QString RGB;
    QString Release;
    QString Due;
    QString Weight;
    int32_t Krotnosc = 0;
    std::vector<TLekin_Operacja> ListaOperacji;
};

// A machine of a schedule in a sequence file.
struct TMaszynaHarmL {
    QString Nazwa;
    QStringList ListaOperacji;
};

// One schedule of a sequence file.
struct HarmL {
    std::vector<TMaszynaHarmL> ListaRegul;
    QString Nazwa;
};

class TDane_z_Lekina {
public:
    bool Flexible = false;
    QString Shop;
    int32_t SelectedSchedule = 0;
    std::vector<HarmL> ListaS;
    std::vector<TLekin_Workcenter> ListaWcr;
    std::vector<TLekin_Job> ListaJ;

    // Appends the listing of the machines and jobs to the memo.
    void DaneDoMemo(QStringList& memo) const;
    // Walks the schedules read and changes nothing.
    void NumerowaniePartii() const;
    // Shows nothing.
    void SeqDoSG(bool numeryPartii) const;
    // The save of the data as LEKIN files, which writes nothing.
    static void ZapiszDane_FormatLekina();
};

// An operation line's value "<work centre>;<time>;<status>": the text before
// the first ";", the integer up to the second (0 when it is none) and the
// rest. A value without ";" is all status. Shorter than three characters it
// is no operation.
std::optional<TLekin_Operacja> OperacjaLekina(const QString& wartosc);
