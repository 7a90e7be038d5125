/*
 * Holds the slots for which one field takes one resource and keeps two outside views in step with
 * them: the Gantt marks of the field's schedule, which point into the slot block by address, and
 * the resource's list, which Oznacz tells of a change. The methods here that move or drop slots
 * hand PrzepnijZnaczniki a map from old positions to new ones. They do so before slots are removed
 * in place, but after the block itself has moved. The sums and descriptions only read the slots
 * and the links to field, resource and group.
 */
#include "schedule/tuzupelnieniehpola.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/polamodelu.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/twariantoperacji.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/tlistauzupelnien.h"

// Kept schedules hold complements by the hundred thousand: what only the
// resource's look-up indexes need lives in the list's nodes, not here.
static_assert(sizeof(void*) != 8 || sizeof(TUzupelnienieHPola) <= 88);

namespace {

// Slot i of a list that only moved to another block is slot i there.
std::ptrdiff_t TamSamo(std::size_t i)
{
    return static_cast<std::ptrdiff_t>(i);
}

} // namespace

TUzupelnienieHPola::TUzupelnienieHPola(THPole* whpo, THGrupaKompetencji* whgk)
    : whPole(whpo)
    , whGrupyKompetencji(whgk)
{
    // The counter holds the number given last: at 41 this complement becomes 42. Without O_S no
    // number is taken.
    if (O_S)
        idw = ++O_S->IndeksOstatniegoUzupelnieniaHPola;
}

TUzupelnienieHPola::~TUzupelnienieHPola()
{
    // A schedule going whole has unlinked its fields first.
    if (!whPole)
        return;
    if (THPole* pole = LiveAs<THPole>(whPole))
        pole->ListaUzupelnien.Usun(this);
}

// Reads the list's block at the moment of the call, so a caller whose block has moved calls this
// after the move, passing the old address and the old slot count.
template <class Gdzie>
void TUzupelnienieHPola::PrzepnijZnaczniki(const TTermin* stare, std::size_t ile, Gdzie gdzie)
{
    if (ile == 0 || !whPole || !whPole->wh || whPole->wh->ListaZaznaczonychNaGancie_Whut.empty())
        return;
    const TTermin* nowe = ListaZajmowanychTerminow.terminy_.data();
    // The predicate does two jobs: true drops the mark, while a kept mark is re-pointed in
    // passing.
    std::erase_if(whPole->wh->ListaZaznaczonychNaGancie_Whut, [stare, ile, nowe, &gdzie](const auto& m) {
        // Compared as addresses: the old block may be gone.
        const auto a = reinterpret_cast<std::uintptr_t>(m->wt);
        // The schedule's marks may belong to other complements too; an address outside the old
        // block leaves the mark untouched.
        const auto od = reinterpret_cast<std::uintptr_t>(stare);
        if (a < od || a >= od + ile * sizeof(TTermin))
            return false;
        const std::ptrdiff_t k = gdzie((a - od) / sizeof(TTermin));
        if (k < 0)
            return true;
        m->wt = nowe + k;
        return false;
    });
}

const TTermin* TUzupelnienieHPola::DodajTermin(int32_t tr, int32_t tz)
{
    TTermin termin;
    termin.Trozp = tr;
    termin.Tzak = tz;
    return DodajKopieTerminu(termin);
}

const TTermin* TUzupelnienieHPola::DodajKopieTerminu(const TTermin& wzor)
{
    auto& terminy = ListaZajmowanychTerminow.terminy_;
    const TTermin* stare = terminy.data();
    // Counted before the addition, since only these slots existed in the old block. For a first
    // slot it is 0 and there are no marks to move.
    const std::size_t ile = terminy.size();
    terminy.push_back(wzor);
    if (terminy.data() != stare)
        PrzepnijZnaczniki(stare, ile, TamSamo);
    Oznacz();
    return ListaZajmowanychTerminow.back();
}

bool TUzupelnienieHPola::UsunTermin(int32_t indeks)
{
    auto& terminy = ListaZajmowanychTerminow.terminy_;
    if (indeks < 0 || indeks >= static_cast<int32_t>(terminy.size()))
        return false;
    // Marks go first, while positions still match the block. Removing slot 1 of 4 maps 0, 1, 2, 3
    // to 0, -1, 1, 2.
    PrzepnijZnaczniki(terminy.data(), terminy.size(), [indeks](std::size_t i) {
        const auto k = static_cast<std::ptrdiff_t>(i);
        return k < indeks ? k : k == indeks ? -1 : k - 1;
    });
    terminy.erase(terminy.begin() + indeks);
    Oznacz();
    return true;
}

void TUzupelnienieHPola::UsunTerminy()
{
    auto& terminy = ListaZajmowanychTerminow.terminy_;
    PrzepnijZnaczniki(terminy.data(), terminy.size(), [](std::size_t) { return std::ptrdiff_t{-1}; });
    terminy.clear();
    Oznacz();
}

// The resource's list is not told, because the slots keep their values and order; only their
// addresses may change.
void TUzupelnienieHPola::ZwolnijZapasTerminow()
{
    auto& terminy = ListaZajmowanychTerminow.terminy_;
    if (terminy.capacity() == terminy.size())
        return;
    const TTermin* stare = terminy.data();
    terminy.shrink_to_fit();
    PrzepnijZnaczniki(stare, terminy.size(), TamSamo);
}

void TUzupelnienieHPola::UsunTerminyGdy(const std::function<bool(const TTermin&)>& usun)
{
    auto& terminy = ListaZajmowanychTerminow.terminy_;
    // The new position of each slot, or -1 for one that goes. With slots 1 and 3 of five removed
    // it reads 0, -1, 1, -1, 2 and zostaje ends at 3. usun is asked once per slot before anything
    // changes, so if it throws, the slots and marks are as they were.
    std::vector<std::ptrdiff_t> gdzie(terminy.size());
    std::ptrdiff_t zostaje = 0;
    for (std::size_t i = 0; i < terminy.size(); ++i)
        gdzie[i] = usun(terminy[i]) ? -1 : zostaje++;
    PrzepnijZnaczniki(terminy.data(), terminy.size(), [&gdzie](std::size_t i) { return gdzie[i]; });
    // A slot's new position is never above its old one, so copying upwards from the start
    // overwrites no slot still to be read.
    for (std::size_t i = 0; i < terminy.size(); ++i)
        if (gdzie[i] >= 0)
            terminy[static_cast<std::size_t>(gdzie[i])] = terminy[i];
    terminy.resize(static_cast<std::size_t>(zostaje));
    Oznacz();
}

void TUzupelnienieHPola::Oznacz()
{
    if (TListaUzupelnien* lista = TListaUzupelnien::Trzymajaca(*this))
        lista->Oznacz();
}

int32_t TUzupelnienieHPola::TjSum() const
{
    int32_t suma = 0;
    for (const auto& t : ListaZajmowanychTerminow)
        suma += t->tjZuzyty;
    return suma;
}

double TUzupelnienieHPola::TjRSum() const
{
    double suma = 0.0;
    for (const auto& t : ListaZajmowanychTerminow)
        suma += t->tjZuzytyR;
    return suma;
}

// The resource's actual class decides which link is followed. A workstation with a broken link
// gives an empty text and does not fall back on the group; so does a complement with no resource.
QString TUzupelnienieHPola::IdentyfikatorKompetencji() const
{
    if (dynamic_cast<const THStanowisko*>(wHZasob)) {
        if (whPole && whPole->wOperacjiZ && whPole->wOperacjiZ->wOperacjiTech)
            return whPole->wOperacjiZ->wOperacjiTech->IdentyfikatorKompetencjiGlownej;
    } else if (dynamic_cast<const THPracownik*>(wHZasob)) {
        if (whGrupyKompetencji && whGrupyKompetencji->wGrupyKompetencji)
            return whGrupyKompetencji->wGrupyKompetencji->IdentyfikatorKompetencji;
    }
    return QString();
}

// Copies the values out, so the text can be built from them later without following the links
// again. Number 0 with maOperacje false means no operation.
TFaktyOpisuUzupelnienia TUzupelnienieHPola::FaktyOpisu() const
{
    TFaktyOpisuUzupelnienia f;
    f.idw = idw;
    const TWariantOperacji* ww = whPole ? whPole->wWariantu : nullptr;
    f.maOperacje = ww && ww->wOpTech;
    f.NrOperacji = f.maOperacje ? ww->wOpTech->NrOperacji : 0;
    const THProces* proces = whPole ? whPole->wHProcesu : nullptr;
    f.maProces = proces && proces->wProcesuZ && proces->wProcesuZ->wProcesuT;
    if (f.maProces)
        f.proces = proces->wProcesuZ->wProcesuT->Id;
    f.maGrupe = whGrupyKompetencji && whGrupyKompetencji->wGrupyKompetencji;
    if (f.maGrupe)
        f.grupa = whGrupyKompetencji->wGrupyKompetencji->Id;
    return f;
}

// With idw 7, operation 3, process P1, no group and no slots the text is " <wuz.idw:7>,O3, P1,
// wgk=nil, terminy: brak".
QString TUzupelnienieHPola::Opis(const TFaktyOpisuUzupelnienia& f, const QString& terminy)
{
    QString s = f.maOperacje ? QStringLiteral("O") + QString::number(f.NrOperacji) : QStringLiteral("wWariantu=nil");
    s += f.maProces ? QStringLiteral(", ") + f.proces : QStringLiteral(", wHProcesu=nil");
    s += f.maGrupe ? QStringLiteral(", wgk: ") + f.grupa : QStringLiteral(", wgk=nil");
    return QStringLiteral(" <wuz.idw:") + QString::number(f.idw) + QStringLiteral(">,") + s
        + QStringLiteral(", terminy: ") + (terminy.isEmpty() ? QStringLiteral("brak") : terminy);
}

QString TUzupelnienieHPola::Opis() const
{
    QString terminy;
    for (const auto& t : ListaZajmowanychTerminow)
        terminy += t->OpisFull();
    return Opis(FaktyOpisu(), terminy);
}

#define POLE(field) ZORV_POLE_MODELU(TUzupelnienieHPola, TUzupelnienieHPola, field)

const TFieldTable<TUzupelnienieHPola>& TUzupelnienieHPola::Pola()
{
    // Built on the first call and shared by reference afterwards.
    static const TFieldTable<TUzupelnienieHPola> pola =
        TabelaPolModelu<TUzupelnienieHPola>({POLE(IdGrupyZasobowWirtaLon)});
    return pola;
}
#undef POLE
