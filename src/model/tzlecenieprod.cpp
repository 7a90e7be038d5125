/*
 * Builds, compares, links and copies the process instances of a production order. A change of main
 * process runs through one path: the old instances are freed, the main instance is made, its
 * predecessors follow, the whole list is linked, and the critical path is computed last.
 * ListaProcesowZ owns the instances, while wProcesuZ and the links between instances are plain
 * pointers into it. Whatever empties the list must therefore drop those pointers too, which
 * WyczyscListeProcesowZ does.
 */
#include "model/tzlecenieprod.h"

#include <unordered_map>

#include "app/obslugaT.h"
#include "model/blizniakidat.h"
#include "model/numeracjaseryjna.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "model/sciezkakrytyczna.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/usuwanieobiektow.h"
#include "platform/dialogservice.h"

TZlecenieProd::TZlecenieProd()
{
    // Going through the setters gives RelDateDT and DDateDT the date that matches unit 0, instead
    // of leaving them as default-constructed.
    SetReleaseDate(0);
    SetDueDate(0);
}

TZlecenieProd::~TZlecenieProd()
{
    // Instances go last to first, so the main one, normally at the front, is destroyed last.
    while (!ListaProcesowZ.empty())
        ListaProcesowZ.pop_back();
}

void TZlecenieProd::SetReleaseDate(int32_t value)
{
    UstawJednostki(RelDate, RelDateDT, value);
}

void TZlecenieProd::SetReleaseDateDT(TDateTime value)
{
    UstawDate(RelDate, RelDateDT, value);
}

void TZlecenieProd::SetDueDate(int32_t value)
{
    UstawJednostki(DDate, DDateDT, value);
}

void TZlecenieProd::SetDueDateDT(TDateTime value)
{
    UstawDate(DDate, DDateDT, value);
}

void TZlecenieProd::UaktualnienieProcesuGlownego(TProcesTech* wpt, bool wymuszona)
{
    // A null process leaves the present instances as they are, even when forced.
    if (!wpt)
        return;
    // The structure check stands last because it also reports to the user: it runs only when the
    // rebuild is not forced and the main process is the same. A first build or a switch to another
    // process thus gives no report.
    if (!wymuszona && wProcesuZ && wProcesuZ->wProcesuT == wpt && !ZmienionaStruktura(wpt))
        return;
    WyczyscListeProcesowZ();
    // The main instance must exist before its predecessors are added: this puts it first in the
    // list and gives the next call its starting point.
    wProcesuZ = UtworzProcesZ(wpt);
    UtworzListeProcesowZ(wProcesuZ);
    // Comes after linking, since the instances have no predecessor or successor links before that.
    ObliczSciezkeKrytyczna_i_Luzy();
}

bool TZlecenieProd::ZmienionaStruktura(TProcesTech* wpt)
{
    // Unchanged means one instance of wpt and of each of its predecessors,
    // each counted once however many paths lead to it, and nothing else.
    std::vector<TProcesTech*> procesy{wpt};
    // The list already holds wpt, so the count below covers the main process as well.
    wpt->DodajPoprzednikiDoListy(procesy);
    std::unordered_map<const TProcesTech*, int32_t> brakujace;
    for (const TProcesTech* p : procesy)
        ++brakujace[p];
    bool zmieniona = false;
    // Each instance uses up one expected process. With P1, P2 and P3 expected, a second instance
    // of P1 brings its count to -1; an instance of a process outside the set is entered at 0 and
    // also drops to -1.
    for (const auto& pz : ListaProcesowZ)
        if (--brakujace[pz->wProcesuT] < 0)
            zmieniona = true;
    // Finds the missing ones: with P1, P2 and P3 expected but only P1 and P2 present, P3 is left
    // at 1. Only the set of processes is compared, so changed operations, or new links among the
    // same processes, do not count.
    for (const auto& [proces, liczba] : brakujace)
        if (liczba != 0)
            zmieniona = true;
    if (zmieniona)
        ToReportWindow(QStringLiteral("Uwaga! została uaktualniona struktura procesów w zleceniu ") + Id
                       + QStringLiteral("(") + Nazwa
                       + QStringLiteral("). Daty w podprocesach zlecenia zostały zastąpione domyślnymi."));
    return zmieniona;
}

TProcesZlec* TZlecenieProd::UtworzProcesZ(TProcesTech* wpt)
{
    // Ownership goes to the list first; the raw pointer stays good when the list grows, as only
    // the owning pointers move.
    ListaProcesowZ.push_back(std::make_unique<TProcesZlec>(wpt));
    TProcesZlec* pz = ListaProcesowZ.back().get();
    pz->wZleceniaP = this;
    // The number is sought with the new instance already in the list. Nazwa is built from Id, so
    // it has to come after this.
    NadajIdentyfikator(*pz, QString(), NowyNrInstancji(ListaProcesowZ));
    pz->Nazwa = QStringLiteral("PZ") + pz->Id;
    pz->SetReleaseDate(ReleaseDate());
    for (const auto& ot : wpt->ListaOperacjiTechnol)
        pz->DodajOperacjeZ(ot.get());
    // The instance is due when its last operation ends at the latest, so this waits until all
    // operations are added. Without operations the due date stays as constructed.
    if (!pz->ListaOperacjiZ.empty())
        pz->SetDueDate(pz->ListaOperacjiZ.back()->DataStopMax);
    return pz;
}

void TZlecenieProd::WyczyscListeProcesowZ()
{
    // Schedules may still refer to these instances, so the hook runs while they are alive. With
    // nothing to delete it is not called, and the schedule history is kept.
    if (!ListaProcesowZ.empty())
        PrzedUsunieciemObiektuModelu();
    // Both pointers lead into the instances about to be freed, so they are cleared first.
    wProcesuZ = nullptr;
    wOperacjiZ_Krytycznej = nullptr;
    while (!ListaProcesowZ.empty())
        ListaProcesowZ.pop_back();
}

void TZlecenieProd::UtworzListeProcesowZ(TProcesZlec* wpZ)
{
    // Old links are dropped before the early return below, so a process without predecessors ends
    // with none.
    wpZ->ListaPoprzednikowProcesuZ.clear();
    wpZ->ListaNastepnikowProcesuZ.clear();
    std::vector<TProcesTech*> poprzednicy;
    wpZ->wProcesuT->DodajPoprzednikiDoListy(poprzednicy);
    if (poprzednicy.empty())
        return;
    // wpZ itself is not created again; it is expected to be in the list already, put there by
    // UtworzProcesZ.
    for (TProcesTech* p : poprzednicy)
        UtworzProcesZ(p);
    // Linking waits until every instance exists, because a predecessor that is not yet in the list
    // would be skipped.
    UstalaniePowiazanProcesowZSkladowych(ListaProcesowZ);
}

void TZlecenieProd::KopiujListeProcesowZ(const TZlecenieProd& wz)
{
    // wz has to be another order, because this list is emptied before the one of wz is read.
    WyczyscListeProcesowZ();
    for (const auto& s : wz.ListaProcesowZ) {
        // The instance is first built from the process, then takes over the values of its source.
        // UtworzProcesZ reads the operations of the process, so every source instance needs one.
        TProcesZlec* c = UtworzProcesZ(s->wProcesuT);
        c->KopiujWartosciZ(*s);
        // The main instance is matched by address and replaced by its copy, so wProcesuZ never
        // points into wz. It stays null when wz has no main instance.
        if (s.get() == wz.wProcesuZ)
            wProcesuZ = c;
    }
    UstalaniePowiazanProcesowZSkladowych(ListaProcesowZ);
}

void TZlecenieProd::UstalaniePowiazanProcesowZSkladowych(const TListaProcesowZ& ListaPZ)
{
    // The first instance of each process, as the look-up by process finds it.
    std::unordered_map<const TProcesTech*, TProcesZlec*> instancje;
    // All links are cleared before any is made: the second loop also writes to the successor lists
    // of other instances, and clearing there would wipe links just added.
    for (const auto& pz : ListaPZ) {
        pz->ListaPoprzednikowProcesuZ.clear();
        pz->ListaNastepnikowProcesuZ.clear();
        // try_emplace keeps the first entry, so with two instances of P2 the links of its
        // successors lead to the earlier one, the same one ProcesZByProcesT would return.
        instancje.try_emplace(pz->wProcesuT, pz.get());
    }
    for (const auto& pz : ListaPZ) {
        if (!pz->wProcesuT)
            continue;
        // Each link is written on both sides: if P3 names P1 as a predecessor, the instance of P3
        // lists that of P1 as predecessor and is listed by it as successor.
        for (const TProcesTech* x : pz->wProcesuT->ListaPoprzednikowProcesu) {
            const auto j = instancje.find(x);
            // A predecessor without an instance in this list is passed over.
            if (j == instancje.end())
                continue;
            pz->ListaPoprzednikowProcesuZ.push_back(j->second);
            j->second->ListaNastepnikowProcesuZ.push_back(pz.get());
        }
    }
}

void TZlecenieProd::KopiowanieZ(const TZlecenieProd& wz)
{
    // Frees the present instances and with them the critical operation, which stays null; the
    // critical path is not computed here.
    KopiujListeProcesowZ(wz);
    Nazwa = wz.Nazwa;
    Priorytet = wz.Priorytet;
    LiczbaSztuk_wZleceniu = wz.LiczbaSztuk_wZleceniu;
    Kara = wz.Kara;
    // The setters derive the date-time twins from the units, so both forms agree in the copy.
    SetReleaseDate(wz.ReleaseDate());
    SetDueDate(wz.DueDate());
    WymuszonaDataZakonczenia = wz.WymuszonaDataZakonczenia;
    KolorNaGancie = wz.KolorNaGancie;
    ZablokowaneDo = wz.ZablokowaneDo;
    StrategiaHarm = wz.StrategiaHarm;
    Usuniete = wz.Usuniete;
    LiczbaSztuk_wPartii = wz.LiczbaSztuk_wPartii;
    RodzajPrzeplywu = wz.RodzajPrzeplywu;
    IdGrupyKryteriowOceny = wz.IdGrupyKryteriowOceny;
    wZasobuKrytycznego = wz.wZasobuKrytycznego;
}

TProcesTech* TZlecenieProd::ProcesTByID(const QString& IdProcesuT) const
{
    // Having no programme ends the same way as an unknown Id: the message and a null result.
    if (const TProgramProdukcji* pp = ProgramProdukcji())
        for (const auto& p : pp->ListaProcesowT)
            if (p->Id == IdProcesuT)
                return p.get();
    ShowMessage(QStringLiteral("function TZlecenieProd.ProcesTByID = nil"));
    return nullptr;
}

TProcesZlec* TZlecenieProd::ProcesZByProcesT(const TListaProcesowZ& ListaPZ, const TProcesTech* wskaznikProcesuT)
{
    for (const auto& pz : ListaPZ)
        if (pz->wProcesuT == wskaznikProcesuT)
            return pz.get();
    return nullptr;
}

QString TZlecenieProd::NazwaPrzeplywu(uint16_t rodzaj)
{
    switch (rodzaj) {
    case 1: return QStringLiteral("Szeregowy");
    case 2: return QStringLiteral("Niezależny");
    case 3: return QStringLiteral("Szer.-Niezal.");
    default: return QString();
    }
}

QString TZlecenieProd::Opis() const
{
    // Without a main instance a message is shown and the text is still built, with the process
    // name and Id empty. An instance without a process gives the same empty texts but no message.
    const TProcesTech* glowny = wProcesuZ ? wProcesuZ->wProcesuT : nullptr;
    if (!wProcesuZ)
        ShowMessage(QStringLiteral("wZleceniaP = nil"));
    return QStringLiteral("Id = ") + Id + QStringLiteral(", ") + Nazwa + QStringLiteral(", Strategia Harm. = ")
        + StrategiaHarm + QStringLiteral(", Bgn Date = ") + QString::number(ReleaseDate())
        + QStringLiteral(", Due Date = ") + QString::number(DueDate()) + QStringLiteral(", Przepływ = ")
        + NazwaPrzeplywu(RodzajPrzeplywu) + QStringLiteral("(") + QString::number(RodzajPrzeplywu)
        + QStringLiteral(")") + QStringLiteral(", Proces Glowny = ") + (glowny ? glowny->Nazwa : QString())
        + QStringLiteral(" (") + (glowny ? glowny->Id : QString()) + QStringLiteral(")");
}

void TZlecenieProd::ObliczSciezkeKrytyczna_i_Luzy()
{
    ::ObliczSciezkeKrytyczna_i_Luzy(*this);
}

#define POLE(field) ZORV_POLE_MODELU(TZlecenieProd, TZlecenieProd, field)

const TFieldTable<TZlecenieProd>& TZlecenieProd::Pola()
{
    static const TFieldTable<TZlecenieProd> pola = [] {
        // The published name is spelt with "ł", unlike the C++ member, so this descriptor is made
        // apart and renamed before it joins the table. OpisKlasy uses the same spelling.
        TFieldDescriptor<TZlecenieProd> przeplyw = POLE(RodzajPrzeplywu);
        przeplyw.Name = QStringLiteral("RodzajPrzepływu");
        return TabelaPolModelu<TZlecenieProd>({
            POLE(StrategiaHarm),
            POLE(Status),
            POLE(Priorytet),
            POLE(LiczbaSztuk_wZleceniu),
            POLE(LiczbaSztuk_wPartii),
            POLE(Kara),
            POLE(ZablokowaneDo),
            POLE(WymuszonaDataZakonczenia),
            POLE(CrPath),
            POLE(IdGrupyKryteriowOceny),
            przeplyw,
            POLE(Usuniete),
            ZORV_POLE_KOLORU(TZlecenieProd, TZlecenieProd, KolorNaGancie),
            POLE(RelDate),
            POLE(DDate),
            POLE(RelDateDT),
            POLE(DDateDT),
        });
    }();
    return pola;
}
#undef POLE

TOpisKlasy TZlecenieProd::OpisKlasy()
{
    // Unlike Pola, this also covers the instance list and the three pointers to the main instance,
    // critical resource and critical operation.
    return TBudowaOpisuKlasy<TZlecenieProd, TBazowa>("TZlecenieProd", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, ListaProcesowZ))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, StrategiaHarm))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, Status))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, wProcesuZ))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, wZasobuKrytycznego))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, wOperacjiZ_Krytycznej))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, Priorytet))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, LiczbaSztuk_wZleceniu))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, LiczbaSztuk_wPartii))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, Kara))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, ZablokowaneDo))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, WymuszonaDataZakonczenia))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, CrPath))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, IdGrupyKryteriowOceny))
        .Pole("RodzajPrzepływu", &TZlecenieProd::RodzajPrzeplywu)
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, Usuniete))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, KolorNaGancie), OpisTypuKoloru())
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, RelDate))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, DDate))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, RelDateDT))
        .Pole(ZORV_POLE_KLASY(TZlecenieProd, DDateDT))
        .Create(0)
        .Opis();
}
