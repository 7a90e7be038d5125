// The technological processes of a model built from the staging tables of
// the import template: the operation records make operations of one basic
// process, which is then cut into chains along the relation records; the
// chains are split before assembly and after dismantling operations, named
// after their last operations and linked by the relations leaving them.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TOperacjaTech;
class TProcesTech;
class TProgramProdukcji;
class TSystemProdukcyjny;
class TTabelaPamieci;

// The relation records, indexed by both ends once for a build.
class TRelacjeFD {
public:
    struct TRelacja {
        QString Poprzednia;
        QString Nastepna;
        int32_t Opoznienie = 0;
    };

    explicit TRelacjeFD(const TTabelaPamieci& mtRelacje);

    const std::vector<TRelacja>& Rekordy() const { return rekordy_; }
    // The first record whose predecessor (successor) is id; nullptr when none.
    const TRelacja* PierwszaZPoprzednia(const QString& id) const;
    const TRelacja* PierwszaZNastepna(const QString& id) const;
    // How many records name id as successor (predecessor).
    int32_t LiczbaPoprzednikow(const QString& id) const { return poprzednikow_.value(id); }
    int32_t LiczbaNastepnikow(const QString& id) const { return static_cast<int32_t>(zPoprzednia_.value(id).size()); }
    // The records whose predecessor is id, in table order.
    std::vector<const TRelacja*> ZPoprzednia(const QString& id) const;

private:
    std::vector<TRelacja> rekordy_;
    QHash<QString, std::vector<std::size_t>> zPoprzednia_;
    QHash<QString, std::size_t> pierwszaZNastepna_;
    QHash<QString, int32_t> poprzednikow_;
};

// The operations still in the basic process, in its order; each can be
// taken out once. Taking by Id takes the first one left with that Id.
class TPulaOperacjiFD {
public:
    explicit TPulaOperacjiFD(TProcesTech& podstawowy);
    bool Pusta() const { return zostalo_ == 0; }
    TOperacjaTech* Pierwsza() const;
    // Moves the operation to the end (or the front) of wp1.
    TOperacjaTech* Wez(const QString& id, TProcesTech& wp1, bool naPoczatek);
    void Wez(TOperacjaTech* o, TProcesTech& wp1, bool naPoczatek);

private:
    TProcesTech& podstawowy_;
    QHash<QString, std::vector<std::size_t>> wgId_;
    QHash<QString, std::size_t> kursor_;
    std::vector<bool> wziete_;
    std::size_t pierwsza_ = 0;
    std::size_t zostalo_ = 0;
};

// wp1 goes on forward (backward) from wot along the first relation that
// leaves (enters) wot, while its other end is still in wp0; the preceding
// operation of each pair gets the relation's delay. Always 1.
int32_t DodajOperacjeNad_z_FD(TPulaOperacjiFD& wp0, TProcesTech& wp1, TOperacjaTech* wot, const TRelacjeFD& relacje);
int32_t DodajOperacjePod_z_FD(TPulaOperacjiFD& wp0, TProcesTech& wp1, TOperacjaTech* wot, const TRelacjeFD& relacje);

// The processes from the operation and relation tables. Without operation
// records no process is made and ts gets a line; an operation record whose
// Zasob_Id names no workstation and no group becomes a variant on the first
// workstation, with a line in ts.
void ProcesyT_FD(TProgramProdukcji& pp, const TSystemProdukcyjny& sp, const TTabelaPamieci& mtOperacje,
                 const TTabelaPamieci& mtRelacje, QStringList& ts);
