// The processes of an ERP build: the operations of the basic process are
// cut into chains along their relations, chains are split at branches and
// linked by precedence, and the basic process goes. The JSON input and the
// ERP XML reader differ only in the options.
#pragma once
#include <QHash>
#include <QString>
#include <QVector>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class TDaneWejsciowe;
class TOperacjaTech;
class TProcesTech;
class TRelacja;

// A relation between two operations, by the operations' Ids.
struct TRelacjaERP {
    QString Nad; // successor
    QString Pod; // predecessor
    int32_t Procent = 100;
    int32_t Opoznienie = 0;
    int32_t Typ = 0;
    const TRelacja* Zrodlo = nullptr; // the input record, when there is one
};

struct TOpcjeProcesowERP {
    // Operation relations are added to the model (from the input records).
    bool RelacjeOperacji = true;
    // Operations already planned take part in chains, splits and precedence
    // like any other.
    bool ZaplanowaneWLancuchach = false;
    // Besides before an operation with several predecessors, a process is
    // split after one with several successors.
    bool DzielPoRozgalezieniu = true;
};

// The chains of one basic process. Each look-up by Id is indexed once, and
// a chain is walked step by step, so a chain of any length fits the stack.
class TLancuchyERP {
public:
    TLancuchyERP(TProcesTech& podstawowy, std::vector<TRelacjaERP> relacje, TOpcjeProcesowERP opcje);

    // Builds the processes; the basic process is removed and freed.
    void Buduj();

    // The successors of o (the first relation whose predecessor is o, while
    // its successor is still in the basic process), appended to the chain.
    void DodajOperacjeNad_z_JSON_Wirta(TOperacjaTech* o);
    // The predecessors of o likewise, put in front of the chain.
    void DodajOperacjePod_z_JSON_Wirta(TOperacjaTech* o);

private:
    TOperacjaTech* WezZPodstawowego(const QString& id, bool naPoczatek);
    static void UstawRelacjeZNastepna(TOperacjaTech& o, const TRelacjaERP& r);
    void DodajRelacjeOperacji();
    void BudujLancuchy();
    void Podziel(bool przedNastepnikiem);
    void PolaczProcesy();
    void Numeruj() const;
    void SprawdzZaplanowane() const;
    bool Pomijana(const TOperacjaTech& o) const;

    TProcesTech& podstawowy_;
    std::vector<TRelacjaERP> relacje_;
    TOpcjeProcesowERP opcje_;
    std::vector<std::unique_ptr<TOperacjaTech>> pula_;
    QHash<QString, QVector<std::size_t>> wPuli_;
    QHash<QString, std::size_t> pierwszaPoPoprzedniku_;
    QHash<QString, std::size_t> pierwszaPoNastepniku_;
    QHash<QString, QVector<std::size_t>> wszystkiePoPoprzedniku_;
    QHash<QString, int32_t> liczbaJakoNastepnik_;
    std::deque<std::unique_ptr<TOperacjaTech>> lancuch_;
};

// The processes of the JSON input: its relations over the basic process,
// the first of the programme's processes.
bool ProcesyT_JSON_Wirtalon(const TDaneWejsciowe& dane);
