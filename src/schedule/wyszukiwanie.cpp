/*
 * Finds parts of a schedule by scanning its lists in order and answering the first match, through
 * one generic search that the look-ups share with their own test. Small accessors follow the links
 * from a field or process to its model objects and give null or an empty text where a link is
 * missing. The look-ups therefore test the link before they compare a text, or an empty identifier
 * would match an item that has no model object. Workstations and workers are found by identifier
 * through an index instead of a scan. Compound look-ups build on the simpler ones and so pass on
 * their messages.
 */
#include "schedule/wyszukiwanie.h"

#include <algorithm>

#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/ttermin.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "platform/indeksid.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/tharm_rs.h"

namespace {

// The first item of an owning or referring list that passes the test.
template <class Lista, class Test>
auto Pierwszy(const Lista& lista, Test test) -> decltype(&*lista.front())
{
    // Elements may be owning or plain pointers: dereferencing and taking the address gives a plain
    // pointer for both. Each element is dereferenced before the test sees it, so a list must hold
    // no null entry.
    for (const auto& element : lista)
        if (test(*element))
            return &*element;
    return nullptr;
}

// The first field, over the processes and their fields in list order.
template <class Test>
THPole* PierwszeHPoleZlecenia(const THZlecenie& whz, Test test)
{
    // The process order decides first: a match late in the first process wins over a match at the
    // start of the second.
    for (const auto& proces : whz.ListaHProcesow)
        if (THPole* pole = Pierwszy(proces->ListaHPol, test))
            return pole;
    return nullptr;
}

// Shows the message and answers nil, as the order look-ups do.
template <class T>
T* BrakZKomunikatem(const QString& komunikat)
{
    ShowMessage(komunikat);
    return nullptr;
}

QString IdZleceniaP(const THZlecenie& whz)
{
    return whz.wZleceniaP ? whz.wZleceniaP->Id : QString();
}

const TProcesTech* ProcesTech(const THProces& whp)
{
    return whp.wProcesuZ ? whp.wProcesuZ->wProcesuT : nullptr;
}

QString IdProcesuTech(const THProces& whp)
{
    const TProcesTech* pt = ProcesTech(whp);
    return pt ? pt->Id : QString();
}

QString KodOperacji(const THPole& whpo)
{
    const TOperacjaTech* ot = OperacjaTechHPola(whpo);
    return ot ? ot->Kod : QString();
}

QString IdStanowiskaHPola(const THPole& whpo)
{
    const TStanowisko* ws = StanowiskoHPola(whpo);
    return ws ? ws->Id : QString();
}

bool TrwaWChwili(const THPole& whpo, int32_t t)
{
    // The end is excluded, so of two fields that meet only the later one runs at the shared
    // moment: with fields 10 to 20 and 20 to 30, moment 20 belongs to the second.
    return whpo.tRozp() <= t && t < whpo.tZakonczenia();
}

// The slot kind a series shows on workstation rows: 0 any, -1 none.
int32_t RodzajTerminuSerii(const QString& NazwaSerii)
{
    if (NazwaSerii == QLatin1String("Series2"))
        return 1;
    if (NazwaSerii == QLatin1String("Series4"))
        return 2;
    if (NazwaSerii == QLatin1String("Series5"))
        return 0;
    // Any other series name makes the caller pass over the workstations and search the workers
    // alone.
    return -1;
}

// Fills the mark from the first slot of the resource's complements, field
// by field, with the Gantt number and the kind (0 any); false when none.
bool ZnajdzTerminNaZasobie(const THZasob& zasob, int32_t Id_NaGancie, int32_t rodzaj, TWhpoWuzTermin& znak)
{
    // Fields form the outer loop, so when several slots fit, the order of ListaHPol decides before
    // the order of the complements. A complement whose field is not in ListaHPol is not found.
    for (THPole* pole : zasob.ListaHPol)
        for (const auto& wuz : zasob.ListaUzupelnienHPol) {
            if (wuz->whPole != pole)
                continue;
            for (const auto& termin : wuz->ListaZajmowanychTerminow)
                if (termin->IdNaGancie == Id_NaGancie && (rodzaj == 0 || termin->Typ == rodzaj)) {
                    // The mark is written only on a match, so a failed search leaves it as it was
                    // and the caller can pass the same mark to the next resource.
                    znak.whpo = pole;
                    znak.wuz = wuz.get();
                    znak.wt = termin;
                    return true;
                }
        }
    return false;
}

} // namespace

TOperacjaTech* OperacjaTechHPola(const THPole& whpo)
{
    return whpo.wOperacjiZ ? whpo.wOperacjiZ->wOperacjiTech : nullptr;
}

TStanowisko* StanowiskoHPola(const THPole& whpo)
{
    return whpo.wWariantu ? whpo.wWariantu->wStanowiska : nullptr;
}

THZlecenie* HZlecenieHPola(const THPole& whpo)
{
    return whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
}

TZlecenieProd* ZleceniePHPola(const THPole& whpo)
{
    const THZlecenie* hz = HZlecenieHPola(whpo);
    return hz ? hz->wZleceniaP : nullptr;
}

int32_t LiczbaSztukHPola(const THPole& whpo)
{
    const THZlecenie* hz = HZlecenieHPola(whpo);
    return hz ? hz->LiczbaSztuk : 0;
}

THZlecenie* HZlecenieByIdZlecenia(const THarm_RS& wh, const QString& IdZlecenia)
{
    // The test for a production order comes first because IdZleceniaP gives an empty text without
    // one, which an empty IdZlecenia would match.
    return Pierwszy(wh.ListaHZlecen, [&](const THZlecenie& z) { return z.wZleceniaP && IdZleceniaP(z) == IdZlecenia; });
}

bool ZleceniePCzyJestNaLiscieHZlecen(const THarm_RS& wh, const TZlecenieProd* wz)
{
    // Compares the object itself and not its Id, so another object with the same Id does not
    // count.
    return Pierwszy(wh.ListaHZlecen, [&](const THZlecenie& z) { return z.wZleceniaP == wz; }) != nullptr;
}

THProces* HProcesByIdProcesuIZlecenia(const THarm_RS& wh, const QString& IdZlecenia, const QString& IdProcesu)
{
    // The order look-up is silent, so a missing order and a missing process both end in the single
    // message below.
    THProces* proces = nullptr;
    if (const THZlecenie* zlecenie = HZlecenieByIdZlecenia(wh, IdZlecenia))
        proces = Pierwszy(zlecenie->ListaHProcesow,
                          [&](const THProces& p) { return ProcesTech(p) && IdProcesuTech(p) == IdProcesu; });
    if (!proces)
        ShowMessage(QStringLiteral("THarm_RS.HProcesByIdProcesuIZlecenia = nil"));
    return proces;
}

THStanowisko* HStanowiskoByIDStanowiska(const THarm_RS& wh, const QString& IdStanowiska)
{
    // The key function gives the index the address of the Id text, which avoids copying a string
    // for each workstation, or null where there is no model workstation to name.
    return TIndeksId<THStanowisko>::Znajdz(wh.ListaHStanowisk, IdStanowiska, [](const THStanowisko& s) {
        return s.wStanowiska ? &s.wStanowiska->Id.Tekst() : nullptr;
    });
}

THPracownik* HPracownikByIDPracownika(const THarm_RS& wh, const QString& IdPracownika)
{
    return TIndeksId<THPracownik>::Znajdz(wh.ListaHPracownikow, IdPracownika, [](const THPracownik& p) {
        return p.wPracownika ? &p.wPracownika->Id.Tekst() : nullptr;
    });
}

THStanowisko* HStanowiskoWariantu(const THarm_RS& wh, const TWariantOperacji* ww)
{
    return ww && ww->wStanowiska ? HStanowiskoStanowiska(wh, *ww->wStanowiska) : nullptr;
}

THGrupaKompetencji* HGrupaKompetencji(const THarm_RS& wh, const TGrupaKompetencji* wGrKomp)
{
    // Without this test a null wGrKomp would match a scheduled group that has no competence group
    // of its own.
    if (!wGrKomp)
        return nullptr;
    return Pierwszy(wh.ListaHGrupKompetencji,
                    [&](const THGrupaKompetencji& g) { return g.wGrupyKompetencji == wGrKomp; });
}

THPole* HPole(const THarm_RS& wh, const QString& IdStanowiska, const QString& IdZleceniaP, const QString& IdProcesuT,
              const QString& IdOperacji, int32_t Czas)
{
    // Tested before the process look-up, so an empty text is answered without a message; an
    // unknown order or process does show one.
    if (IdStanowiska.isEmpty() || IdZleceniaP.isEmpty() || IdProcesuT.isEmpty() || IdOperacji.isEmpty())
        return nullptr;
    const THProces* proces = HProcesByIdProcesuIZlecenia(wh, IdZleceniaP, IdProcesuT);
    if (!proces)
        return nullptr;
    for (const auto& pole : proces->ListaHPol) {
        // Both ends count here, unlike in TrwaWChwili. If an operation has fields 10 to 20 and 20
        // to 30 on the same workstation, Czas 20 fits both and the one earlier in the process's
        // list is answered.
        const bool pasuje = StanowiskoHPola(*pole) && IdStanowiskaHPola(*pole) == IdStanowiska &&
                            OperacjaTechHPola(*pole) && KodOperacji(*pole) == IdOperacji && pole->tRozp() <= Czas &&
                            Czas <= pole->tZakonczenia();
        // The held flag is enough by itself: workstation, operation and time are not compared for
        // such a field. A matching field that stands earlier in the list is still answered first.
        if (pasuje || pole->Wstrzymane)
            return pole.get();
    }
    return nullptr;
}

THPole* PrzerwaneHPole(const THarm_RS& wh, const QString& TypZaklocenia, int32_t CzasWystapienia,
                       const QString& IdHStanowiska, const QString& IdHZlecenia, const QString& IdHProcesu)
{
    // The kind is recognised by comparing it with the text that ResStr returns, so callers must
    // pass exactly that text. A kind that fits neither branch gives nil without a message.
    if (TypZaklocenia == ResStr("Operation dist.")) {
        // This look-up shows its message when the order or process is missing, whereas the
        // workstation look-up of the breakdown branch stays silent.
        const THProces* proces = HProcesByIdProcesuIZlecenia(wh, IdHZlecenia, IdHProcesu);
        return proces ? Pierwszy(proces->ListaHPol, [&](const THPole& p) { return TrwaWChwili(p, CzasWystapienia); })
                      : nullptr;
    }
    if (TypZaklocenia == ResStr("Machine Breakdown")) {
        const THStanowisko* stanowisko = HStanowiskoByIDStanowiska(wh, IdHStanowiska);
        return stanowisko ? Pierwszy(stanowisko->ListaHPol,
                                     [&](const THPole& p) {
                                         return !p.JestPrzerwa() && TrwaWChwili(p, CzasWystapienia);
                                     })
                          : nullptr;
    }
    return nullptr;
}

std::unique_ptr<TWhpoWuzTermin> UzupelnienieByIdNaGancie(const THarm_RS& wh, int32_t Id_NaGancie, void* Series,
                                                         const QString& NazwaSerii)
{
    // The mark is created before the search and returned in every case, so callers get an object
    // even when nothing is found. It then still carries the number and the series, and they must
    // check its other members before using them.
    auto znak = std::make_unique<TWhpoWuzTermin>();
    znak->ValueIndex = Id_NaGancie;
    znak->SeriaDanychNaGancie = Series;
    const int32_t rodzaj = RodzajTerminuSerii(NazwaSerii);
    // For "Series2" and number 7, a workstation slot numbered 7 fits only if its Typ is 1; one
    // with Typ 2 is passed over. For "Series5" either would fit.
    if (rodzaj >= 0)
        for (const auto& stanowisko : wh.ListaHStanowisk)
            if (ZnajdzTerminNaZasobie(*stanowisko, Id_NaGancie, rodzaj, *znak)) {
                znak->whs = stanowisko.get();
                return znak;
            }
    // Workers are searched for every series name once the workstations gave nothing, and with kind
    // 0, so here the number alone decides.
    for (const auto& pracownik : wh.ListaHPracownikow)
        if (ZnajdzTerminNaZasobie(*pracownik, Id_NaGancie, 0, *znak)) {
            znak->whp = pracownik.get();
            return znak;
        }
    ShowMessage(QStringLiteral("element nieobsługiwany, id:") + QString::number(Id_NaGancie));
    return znak;
}

THProces* HProcesByIdProcesuT(const THZlecenie& whz, const QString& IdProcesuT)
{
    // A process without a technological process is ruled out first, since its Id reads as an empty
    // text and would match an empty IdProcesuT.
    if (THProces* proces = Pierwszy(whz.ListaHProcesow, [&](const THProces& p) {
            return ProcesTech(p) && IdProcesuTech(p) == IdProcesuT;
        }))
        return proces;
    return BrakZKomunikatem<THProces>(
        QStringLiteral("THZlecenie.HProcesByIdProcesuT; podany IdProcesuT does not exist in THZlecenie"));
}

THProces* HProcesByWProcesuT(const THZlecenie& whz, const TProcesTech* wskaznikProcesuT)
{
    if (THProces* proces =
            Pierwszy(whz.ListaHProcesow, [&](const THProces& p) { return ProcesTech(p) == wskaznikProcesuT; }))
        return proces;
    return BrakZKomunikatem<THProces>(
        QStringLiteral("THZlecenie.HProcesByWProcesuT; podany wProcesuT does not exist in THZlecenie.ListaHProcesow"));
}

THProces* HProcesByWProcesuZ(const THZlecenie& whz, const TProcesZlec* wskaznikProcesuZ)
{
    // Compares the order's process object, so it can tell apart two processes that share one
    // technological process, which HProcesByWProcesuT cannot.
    if (THProces* proces =
            Pierwszy(whz.ListaHProcesow, [&](const THProces& p) { return p.wProcesuZ == wskaznikProcesuZ; }))
        return proces;
    // The description function is tested before the call below because calling an empty
    // std::function throws. While it is unset, the message simply leaves the description out.
    const auto& opis = OpisHZleceniaWKomunikatach();
    const TProcesTech* pt = wskaznikProcesuZ ? wskaznikProcesuZ->wProcesuT : nullptr;
    return BrakZKomunikatem<THProces>(
        QStringLiteral("THZlecenie.HProcesByWProcesuZ; podany wProcesuZ does not exist in THZlecenie.ListaHProcesow") +
        (opis ? opis(whz) : QString()) + QStringLiteral("; poszukiwany proces: ") + (pt ? pt->Nazwa : QString()));
}

THPole* HPoleById(const THZlecenie& whz, const QString& i_d)
{
    // The text is compared with the operation's Kod. When several fields carry the same operation,
    // the first in process and field order is answered.
    if (THPole* pole =
            PierwszeHPoleZlecenia(whz, [&](const THPole& p) { return OperacjaTechHPola(p) && KodOperacji(p) == i_d; }))
        return pole;
    return BrakZKomunikatem<THPole>(QStringLiteral("THZlecenie.HPoleById; nie znaleziono operacji o id = ") + i_d);
}

THPole* HPoleByHStanowisko(const THZlecenie& whz, const THStanowisko* whs)
{
    const TStanowisko* ws = whs ? whs->wStanowiska : nullptr;
    // Searched only with a known workstation: a null ws would match fields whose variant or
    // workstation is missing. Without one, the message is shown with an empty identifier.
    if (ws)
        if (THPole* pole = PierwszeHPoleZlecenia(whz, [&](const THPole& p) { return StanowiskoHPola(p) == ws; }))
            return pole;
    return BrakZKomunikatem<THPole>(QStringLiteral("THZlecenie.HPoleByHStanowisko: nie znaleziono stanowiska = ") +
                                    (ws ? ws->Id : QString()));
}

THPole* HPole_Krytyczna(const THZlecenie& whz)
{
    // Fields without an order operation are passed over. If several operations are critical, the
    // first in process and field order is answered.
    if (THPole* pole =
            PierwszeHPoleZlecenia(whz, [](const THPole& p) { return p.wOperacjiZ && p.wOperacjiZ->Krytyczna; }))
        return pole;
    return BrakZKomunikatem<THPole>(
        QStringLiteral("THZlecenie.HPole_Krytyczna: nie znaleziono hpola od operacji krytycznej "));
}

std::function<QString(const THZlecenie&)>& OpisHZleceniaWKomunikatach()
{
    // Built on the first call and shared by all callers: assigning through the returned reference
    // changes the text of later messages. Being local, it also exists in time for code that sets
    // it while other statics are still being initialised.
    static std::function<QString(const THZlecenie&)> opis;
    return opis;
}
