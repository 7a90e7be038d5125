// The JQ test problems: a resource file (".rjq") with the process file
// (".pjq") of the same name beside it, read into a new model whose
// workstations take the resources' names and codes and whose processes and
// orders are generated from the counts read. The records also stage the
// database import.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tdatetime.h"

class TSystemProdukcyjny;
class TStanowisko;
class TProgramProdukcji;

struct WariantJQ {
    QString IdStanowiska;
    int32_t t = 0;    // processing time
    int32_t tpz = 0;  // set-up time
    int32_t cost = 0;
    int32_t zaz = 0;  // overlap
};

struct OperacjaJQ {
    QString ID;
    QString Kod;
    QString Nazwa;
    QString Oper_Process;
    QString Oper_Stanowisko;
    QString Oper_Resource_key;
    int32_t Numer = 0;
    std::vector<WariantJQ> ListaWariantow;
};

struct ResourceJQ {
    QString ID;
    QString Name;
    QString Code;
    QString Comment;
    QString Workcenter;
    int32_t Release = 0;
    std::vector<OperacjaJQ> ListaOperacji;
};

struct ProcesZJQ {
    QString ID;
    QString Code;
    QString Comment;
    QString ZleceniePId; // the order
    QString ProcesTId;   // the technological process
    int32_t Release = 0;
    TDateTime ReleaseDT;
};

struct ProcesJQ {
    QString ID;
    QString Code;
    QString Comment;
    QString RGB;
    QString Color;
    QString Proc_Process_key;
    int32_t Priority = 0;
    int32_t Release = 0;
    int32_t Due = 0;
    int32_t Penalty = 0;
    int32_t Weight = 0;
    int32_t Krotnosc = 0;
    std::vector<OperacjaJQ> ListaOperacji;
    std::vector<ProcesJQ*> ListaPoprzednikow;
    std::vector<ProcesJQ*> ListaNastepnikow;
};

struct ZlecenieJQ {
    QString ID;
    QString Nazwa;
    QString Code;
    QString RGB; // "r;g;b"
    QString Color;
    QString ProcesGlowny; // the main process
    QString Strategia;
    int32_t Priorytet = 0;
    int32_t BatchSize = 0;
    int32_t ReleaseDate = 0;
    int32_t DueDate = 0;
    int32_t Release = 0;
    int32_t Due = 0;
    int32_t Penalty = 0;
    int32_t Weight = 0;
    int32_t Krotnosc = 0;
    TDateTime ReleaseDT;
    TDateTime DueDT;
    std::vector<ProcesZJQ> ListaProcesowZ;
    std::vector<OperacjaJQ> ListaOperacji;
};

class DANE_JQ {
public:
    std::vector<ResourceJQ> ListaSched; // the resources of a schedule file
    std::vector<ResourceJQ> ListaRes;
    std::vector<ZlecenieJQ> ListaProc;
    QString Nazwa; // a schedule file's name

    // Reads the resource file and the process file beside it and builds the
    // model in the emptied singletons. A file missing or out of order is
    // named in a message, the model stays empty and the result is false.
    bool PobierzDane_JQ(const QString& plik);
};

// The one JQ object; every read replaces it.
std::unique_ptr<DANE_JQ>& GlobalnyDANE_JQ();
// The open command's reader: a new global JQ object reads the file.
bool CzytajDane_JQ(const QString& plik);

// The workstations, in order, take the Name and Code of the resource of
// their position.
void DaneZ_JQ(TSystemProdukcyjny& sp, const DANE_JQ& jq);
// The n-th (from 1) resource's Name and Code.
void DaneZ_JQ(TStanowisko& ws, const DANE_JQ& jq, int32_t n);
// The orders take nothing of the JQ data.
void ZleceniaZ_JQ(TProgramProdukcji& pp);
