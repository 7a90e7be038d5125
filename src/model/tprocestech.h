// A technological process: its operations in technological order, and its
// place in the assembly structure (the processes whose products it needs
// and those that need its product).
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/toperacjatech.h"
#include "model/tskladnikprocesunieplanowany.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"

class TProcesTech;

using TListaProcesowT = std::vector<std::unique_ptr<TProcesTech>>;
using TListaOperacjiTech = std::vector<std::unique_ptr<TOperacjaTech>>;

class TProcesTech : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    // Structure links, kept symmetric by every operation that makes them.
    std::vector<TProcesTech*> ListaPoprzednikowProcesu;
    std::vector<TProcesTech*> ListaNastepnikowProcesu;
    std::vector<std::unique_ptr<TSkladnikProcesuNieplanowany>> ListaSkladnikowNieplanowanych;
    TListaOperacjiTech ListaOperacjiTechnol;
    // The process this one was copied from.
    TProcesTech* wPT_Odniesienia = nullptr;
    TColor KolorNaGancie = clWhite;
    int32_t IloscWsadu = 1;

    TProcesTech() = default;
    ~TProcesTech() override;

    // A deep copy of wpt with copies of its whole predecessor tree: each
    // predecessor's copy (made the same way, its own predecessors first) is
    // appended to the programme's list ListaProcesowT and linked both ways;
    // then the copy takes "P" + the smallest number free in that list,
    // wpt's symbol, name, colour, batch quantity, operations and unplanned
    // components. A predecessor reached by two paths is copied twice; one
    // that closes a cycle is not copied again. The caller appends the copy.
    static std::unique_ptr<TProcesTech> CreateK(const TProcesTech& wpt, TListaProcesowT& ListaProcesowT);

    // A new operation at the end: "Op" + the smallest free number (or its
    // position when NadajNrInstancji is false), numbered, named and coded
    // by its position.
    TOperacjaTech* DodajOperacje(bool NadajNrInstancji);
    // Liczba > 0 appends that many operations; Liczba < 0 removes the
    // operation at index ~Liczba after withdrawing its instances from the
    // orders.
    void DodajUsunOperacje(int16_t Liczba);
    // Withdraws the instances of the operation at the index from the orders
    // and frees it; nothing for an index outside the list.
    void UsunOperacje(std::size_t indeks);
    TSkladnikProcesuNieplanowany* KopiujSkladnikNieplanowany(const TSkladnikProcesuNieplanowany* wspn0);
    // This new process takes wpt's name, colour, structure links (with the
    // back links) and copies of its operations.
    void KopiowanieRownolegle(TProcesTech& wpt);
    // Copies the structure below wpt under this copy of it; a predecessor
    // shared within the structure is copied once (ListaUtworzonychPT holds
    // the copies made so far).
    bool KopiowaneStruktury(const TProcesTech& wpt, std::vector<TProcesTech*>& ListaUtworzonychPT);

    // Every direct predecessor followed by its own predecessors; a process
    // reachable by several paths may appear more than once.
    std::vector<TProcesTech*> UtworzListeWszystkichPoprzednikow() const;
    // Appends every direct and indirect predecessor not yet in Lista, the
    // deepest first; a process listing itself is skipped.
    void DodajPoprzednikiDoListy(std::vector<TProcesTech*>& Lista) const;
    static bool JestNaLiscieProcesT(const std::vector<TProcesTech*>& Lista, const TProcesTech* wpt);

    // 1 Nazwa, 2 Kod, else Id, by the operation-name setting.
    QString WybranaNazwaOperacji(int32_t iOperacji) const;
    // Moves the operation of the selected grid row Wiersz one place;
    // Wiersz follows it.
    bool PrzesunOperacjeNaLiscie(bool wGore, int32_t& Wiersz);
    // "P1,P3," for P1 and P3.
    static QString ListaIdProcesowToString(const std::vector<TProcesTech*>& ListaPoprzednikow);
    // Sum of the shortest times of the operations up to wot (inclusive when
    // LacznieZPodanaOperacja), held at 2147483647 when it would exceed it.
    int32_t MinSumaCzasowOperacji(const TOperacjaTech* wot, bool LacznieZPodanaOperacja) const;
    TOperacjaTech* WskaznikOpTech(int32_t NrOperacji) const;
    TOperacjaTech* OpTechWgId(const QString& id) const;
    bool ZmienParametryWszystkichOperacji(bool bPreempt, bool bResum, bool bMinZasobow, bool bMaxZasobow,
                                          bool bZamiennoscZ, bool bCzasProporcj, bool bRelacjaZNast,
                                          bool NowaWartoscB, int32_t NowaWartoscI);

    static const TFieldTable<TProcesTech>& Pola();

private:
    // The data of wpt into this copy, numbered against ListaProcesowT.
    void KopiujDaneK(const TProcesTech& wpt, const TListaProcesowT& ListaProcesowT);
};
