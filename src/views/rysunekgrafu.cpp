/*
 * Builds the graph of one order or one process out of the central object's programme and keeps the
 * nodes and edges it consists of. UtworzGraf empties the old drawing, then one of two builders
 * looks up the chosen index and passes both owning lists to a new TRysZlecenia, which fills them.
 * Without a programme or an entry at that index the drawing stays empty.
 */
#include "views/rysunekgrafu.h"

#include "app/obslugaT.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"

namespace {

// A negative index or one past the end gives nullptr, so with 3 entries only 0 to 2 name one.
template <class Lista>
auto* Element(const Lista& lista, int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < lista.size() ? lista[static_cast<std::size_t>(i)].get() : nullptr;
}

} // namespace

TRysunekGrafu::~TRysunekGrafu()
{
    Clear();
}

void TRysunekGrafu::Clear()
{
    // The boxes refer to nodes and edges by plain pointers, so they go before the lists that own
    // those.
    wRysZlecenia.reset();
    wRysProcesuT.reset();
    while (!ListaKrawedzi.empty())
        ListaKrawedzi.pop_back();
    while (!ListaWezlow.empty())
        ListaWezlow.pop_back();
}

void TRysunekGrafu::UtworzGraf(bool bProces)
{
    Clear();
    if (bProces)
        UtworzGrafProcesu();
    else
        UtworzGrafZlecenia();
}

void TRysunekGrafu::UtworzGrafZlecenia()
{
    TProgramProdukcji* pp = O_S->ProgramProdukcji();
    TZlecenieProd* z = pp ? Element(pp->ListaZlecenP, iZlecenia) : nullptr;
    if (!z)
        return;
    wRysZlecenia = std::make_unique<TRysZlecenia>(*this);
    wRysZlecenia->Nazwa = QStringLiteral("Graf zlecenia: ") + z->Id + QStringLiteral(", ") + z->Nazwa;
    wRysZlecenia->UtworzListeRysProcesowT(z, ListaWezlow, ListaKrawedzi);
}

void TRysunekGrafu::UtworzGrafProcesu()
{
    TProgramProdukcji* pp = O_S->ProgramProdukcji();
    TProcesTech* p = pp ? Element(pp->ListaProcesowT, iProcesuT) : nullptr;
    if (!p)
        return;
    wRysZlecenia = std::make_unique<TRysZlecenia>(*this);
    const QString opis = p->Id + QStringLiteral(", ") + p->Symbol + QStringLiteral(", ") + p->Nazwa;
    if (RodzajGrafu == 2) {
        wRysZlecenia->Nazwa = QStringLiteral("Struktura technologii: ") + opis;
        wRysZlecenia->UtworzListeRysProcesowTechnologii(p, ListaWezlow, ListaKrawedzi);
    } else {
        wRysZlecenia->Nazwa = QStringLiteral("Proces technologiczny: ") + opis;
        wRysZlecenia->UtworzRysProcesuT(p, ListaWezlow, ListaKrawedzi);
    }
}
