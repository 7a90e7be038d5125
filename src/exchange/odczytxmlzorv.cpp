// The program's own XML of a whole model read into the emptied model,
// section by section: a section that fails is named and ends alone.
#include <QHash>
#include <functional>
#include <stdexcept>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "exchange/dokumentxml.h"
#include "exchange/wartoscixmlzorv.h"
#include "files/kodowaniemro.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tekspert.h"
#include "generation/tkryterium_oceny.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/econverterror.h"
#include "platform/opiswyjatku.h"

namespace {

QString Lit(const char* s)
{
    return QString::fromUtf8(s);
}

// The objects read so far, found by the keys the file refers to them by;
// the first of equal keys wins, as a scan of the list would find it.
class TIndeksXmlZorv {
public:
    TKalendarz* Kalendarz(const QString& id) const
    {
        // An unknown id takes the first calendar, without a word.
        TKalendarz* k = kalendarze_.value(id);
        return k ? k : BazaKalendarzy()->KalendarzById(id, true, false);
    }
    // A miss goes on to the model's own look-up, whose answer can still be null, so callers test
    // the result.
    TStanowisko* Stanowisko(const QString& id) const
    {
        TStanowisko* s = stanowiska_.value(id);
        return s ? s : SystemProdukcyjny()->StanowiskoById(id, true);
    }
    // Groups are keyed by Nazwa, not by Id, and have no second look-up: a name not read from this
    // file gives null without a message.
    TGrupaKompetencji* Grupa(const QString& nazwa) const { return grupy_.value(nazwa); }
    TProcesTech* Proces(const QString& id) const
    {
        TProcesTech* p = procesy_.value(id);
        return p ? p : ProgramProdukcji()->ProcesById(id, true);
    }

    // The key is taken from the object at the moment of the call, so Id or Nazwa must be set
    // first. An object added before IdINazwa would be filed under the wrong key and not be found
    // by the references that follow.
    void Dodaj(TKalendarz* k) { DodajPierwszy(kalendarze_, k->Id, k); }
    void Dodaj(TStanowisko* s) { DodajPierwszy(stanowiska_, s->Id, s); }
    void Dodaj(TGrupaKompetencji* g) { DodajPierwszy(grupy_, g->Nazwa, g); }
    void Dodaj(TProcesTech* p) { DodajPierwszy(procesy_, p->Id, p); }

private:
    template <typename T>
    static void DodajPierwszy(QHash<QString, T*>& h, const QString& klucz, T* obiekt)
    {
        // QHash::insert replaces the value of a key already there, so without this test the last
        // of two objects with Id "5" would win instead of the first.
        if (!h.contains(klucz))
            h.insert(klucz, obiekt);
    }

    // The pointers are borrowed: the index lives for one run of Sekcje and deletes nothing, while
    // the objects belong to the model.
    QHash<QString, TKalendarz*> kalendarze_;
    QHash<QString, TStanowisko*> stanowiska_;
    QHash<QString, TGrupaKompetencji*> grupy_;
    QHash<QString, TProcesTech*> procesy_;
};

// Child elements in document order, of one name or of any.
template <typename F>
void Dzieci(const QDomElement& rodzic, const QString& nazwa, F&& f)
{
    // An empty name matches an element of any tag. A null parent has no children, so an optional
    // list that is absent from the file passes as an empty one and f is not called.
    for (QDomElement e = rodzic.firstChildElement(nazwa); !e.isNull(); e = e.nextSiblingElement(nazwa))
        f(e);
}

void IdINazwa(TBazowa& b, const QDomElement& e)
{
    b.Id = TekstAtrybutu(e, Lit("Id"));
    b.Nazwa = TekstAtrybutu(e, Lit("Nazwa"));
}

// For elements the file must have: an absent one throws, and Sekcja turns that into its message,
// for example "brak elementu Stanowiska w SystemProdukcyjny". Where absence is allowed, callers
// use firstChildElement directly.
QDomElement Podelement(const QDomElement& rodzic, const QString& nazwa)
{
    const QDomElement e = rodzic.firstChildElement(nazwa);
    if (e.isNull())
        throw std::runtime_error(QStringLiteral("brak elementu %1 w %2").arg(nazwa, rodzic.tagName()).toStdString());
    return e;
}

// Each end of the period is read twice, as a count and as a date-time. Neither is worked out from
// the other here, so the file has to keep the two in agreement.
void PoczatekIKoniec(TOkres& o, const QDomElement& e)
{
    IdINazwa(o, e);
    o.Pozytywny = BoolAtrybutu(e, Lit("Pozytywny"));
    o.Cykliczny = BoolAtrybutu(e, Lit("Cykliczny"));
    o.SetPoczatekInt(LiczbaAtrybutu(e, Lit("PoczatekInt")));
    o.SetPoczatekDT(DataAtrybutu(e, Lit("PoczatekDT")));
    o.SetKoniecInt(LiczbaAtrybutu(e, Lit("KoniecInt")));
    o.SetKoniecDT(DataAtrybutu(e, Lit("KoniecDT")));
}

void Okresy(TKalendarz& k, const QDomElement& lista, TListaOkresow& okresy)
{
    Dzieci(lista, {}, [&](const QDomElement& e) {
        TOkres& o = *k.KopiujOkres_DodajPozytywny(nullptr, okresy);
        PoczatekIKoniec(o, e);
        // The cast keeps only the low 16 bits: a 7 stays 7, but a -1 in the file would become
        // 65535.
        o.DzienTygodniaPocz = static_cast<uint16_t>(LiczbaAtrybutu(e, Lit("DzienTygodniaPocz")));
        o.DzienTygodniaKon = static_cast<uint16_t>(LiczbaAtrybutu(e, Lit("DzienTygodniaKon")));
        o.Wydajnosc = WydajnoscAtrybutu(e, Lit("Wydajnosc"));
    });
}

void DaneOgolne(const QDomElement& e)
{
    const TDateTime czasZero = DataAtrybutu(e, Lit("CzasZero"));
    J_C jednostka;
    jednostka.Podstawowa = LiczbaAtrybutu(e, Lit("JednostkaCzasuPodstawowa"));
    jednostka.Krotnosc = LiczbaAtrybutu(e, Lit("JednostkaCzasuKrotnosc"));
    // Time in the model is counted in this unit: one that is none, or of no
    // length, would make every date meaningless.
    if (jednostka.Podstawowa < TO_S::kMilisekunda || jednostka.Podstawowa > TO_S::kRok || jednostka.Krotnosc < 1)
        throw EConvertError(QStringLiteral("DaneOgolne: jednostka czasu %1 x %2 nie istnieje")
                                .arg(jednostka.Podstawowa)
                                .arg(jednostka.Krotnosc));
    // The model is changed only after the unit has passed the check. A refused section, such as
    // one with a Krotnosc of 0, therefore leaves the previous zero time and unit in force for the
    // sections that follow.
    O_S->SetCzasZero(czasZero);
    O_S->SetJednostkaCzasu(jednostka);
    O_S->RPX_TworzenieNowejStrukturyObiektowej(0, 0, 0, 0, 0, 0, 0, 0);
}

// Has to run before the workstations and workers are read, because both ask the index for their
// calendar at the moment they are created.
void Kalendarze(const QDomElement& e, TIndeksXmlZorv& indeks)
{
    TBazaKalendarzy& bk = *BazaKalendarzy();
    bk.LiczbaTygodni = LiczbaAtrybutu(e, Lit("LiczbaTygodni"));
    Dzieci(e, Lit("Kalendarz"), [&](const QDomElement& ek) {
        TKalendarz& k = *bk.DodajKalendarz(nullptr);
        IdINazwa(k, ek);
        k.Kod = TekstAtrybutu(ek, Lit("Kod"));
        // Indexed as soon as the Id is known and before the periods are read, so a calendar whose
        // periods fail can still be found by the later sections.
        indeks.Dodaj(&k);
        Okresy(k, ek.firstChildElement(Lit("OkresyCykliczne")), k.ListaOkresowCyklicznych);
        Okresy(k, ek.firstChildElement(Lit("OkresyNiecykliczne")), k.ListaOkresowNiecykl);
    });
}

void Stanowiska(const QDomElement& e, TIndeksXmlZorv& indeks)
{
    // The Stanowiska element is required and its absence ends the section, while a workstation
    // without Przerwy simply has no breaks to add.
    Dzieci(Podelement(e, Lit("Stanowiska")), Lit("Stanowisko"), [&](const QDomElement& es) {
        TStanowisko& s = *SystemProdukcyjny()->DodajStanowisko(nullptr, indeks.Kalendarz(TekstAtrybutu(es, Lit("IdKalendarza"))));
        ProgramProdukcji()->KopiujUsunStanowisko(nullptr, &s, true);
        IdINazwa(s, es);
        s.Kod = TekstAtrybutu(es, Lit("Kod"));
        s.Workcenter = TekstAtrybutu(es, Lit("Workcenter"));
        s.Pojemnosc = LiczbaAtrybutu(es, Lit("Pojemnosc"));
        indeks.Dodaj(&s);
        Dzieci(es.firstChildElement(Lit("Przerwy")), {}, [&](const QDomElement& ep) {
            TOkres& o = *s.DodajOkres(nullptr, s.ListaOkresowN);
            PoczatekIKoniec(o, ep);
            o.KolorNaGancie = KolorAtrybutu(ep, Lit("KolorNaGancie"));
        });
    });
}

// Reads the same SystemProdukcyjny element as the workstations, but as a section of its own.
// Groups come before workers because a worker's competence finds its group by name in the index;
// in the other order each of those look-ups would give null.
void ZasobyDodatkowe(const QDomElement& e, TIndeksXmlZorv& indeks)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    Dzieci(Podelement(e, Lit("GrupyKompetencji")), Lit("GrupaKompetencji"), [&](const QDomElement& eg) {
        TGrupaKompetencji& g = *sp.DodajGrupeKompetencji(nullptr);
        IdINazwa(g, eg);
        g.Kod = TekstAtrybutu(eg, Lit("Kod"));
        indeks.Dodaj(&g);
    });
    Dzieci(Podelement(e, Lit("Pracownicy")), Lit("Pracownik"), [&](const QDomElement& ep) {
        TPracownik& p = *sp.DodajPracownika(nullptr, indeks.Kalendarz(TekstAtrybutu(ep, Lit("IdKalendarza"))), true);
        IdINazwa(p, ep);
        p.Kod = TekstAtrybutu(ep, Lit("Kod"));
        // Each child element of a worker is taken as a competence, whatever its tag is.
        Dzieci(ep, {}, [&](const QDomElement& ek) {
            TKompetencja& k = *p.DodajKompetencje(&p, nullptr, 0);
            IdINazwa(k, ek);
            k.wGrupyKompetencji = indeks.Grupa(TekstAtrybutu(ek, Lit("NazwaGrupyKompetencji")));
            // The link is kept from both sides: the competence points to its group and the group
            // lists the competence. With an unknown group name the competence stays with the
            // worker, but its pointer is null and no group lists it.
            if (k.wGrupyKompetencji)
                k.wGrupyKompetencji->ListaKompetencji.push_back(&k);
            k.LiczbaLubPriorytet = LiczbaAtrybutu(ek, Lit("LiczbaLubPriorytet"));
        });
    });
}

void Wariant(TOperacjaTech& o, const QDomElement& e, const TIndeksXmlZorv& indeks)
{
    // A variant needs its workstation; a missing one is reported by the look-up.
    TStanowisko* s = indeks.Stanowisko(TekstAtrybutu(e, Lit("Id")));
    if (!s)
        return;
    // Reached only with a workstation in hand. When the look-up finds none, this variant is left
    // out, and the operation goes on with its other variants.
    TWariantOperacji& w = *o.DodajUsunWariantDlaStanowiska(nullptr, s, true);
    w.t = LiczbaAtrybutu(e, Lit("t"));
    w.tpz = LiczbaAtrybutu(e, Lit("tpz"));
    w.Koszt = LiczbaAtrybutu(e, Lit("koszt"));
    w.NastepnaPoProcentach = LiczbaAtrybutu(e, Lit("NastepnaPoProcentach"));
}

void Wymaganie(TOperacjaTech& o, const QDomElement& e, const TIndeksXmlZorv& indeks)
{
    TGrupaKompetencji* g = indeks.Grupa(TekstAtrybutu(e, Lit("NazwaGrupyKompetencji")));
    // The group may be null here when its name is unknown, and the requirement is still created.
    // The values from the file are then written over those given at creation.
    TKompetencja& k = *o.DodajKompetencje(nullptr, g, 1, 1, -1, -1, 0);
    IdINazwa(k, e);
    k.LiczbaLubPriorytet = LiczbaAtrybutu(e, Lit("LiczbaLubPriorytet"));
    k.tWlasny = LiczbaAtrybutu(e, Lit("tWlasny"));
    k.korektaRozpoczecia = LiczbaAtrybutu(e, Lit("korektaRozpoczecia"));
}

void Operacja(TProcesTech& p, const QDomElement& e, const TIndeksXmlZorv& indeks)
{
    TOperacjaTech& o = *p.DodajOperacje(false);
    IdINazwa(o, e);
    o.Kod = TekstAtrybutu(e, Lit("Kod"));
    o.NrOperacji = LiczbaAtrybutu(e, Lit("NrOperacji"));
    o.Preemption = BoolAtrybutu(e, Lit("Wywłaszczalna"));
    // Variants and required competences are gathered in two passes by tag, so they may be mixed in
    // the file; within one tag the document order is kept.
    Dzieci(e, Lit("Wariant"), [&](const QDomElement& ew) { Wariant(o, ew, indeks); });
    Dzieci(e, Lit("Kompetencja"), [&](const QDomElement& ek) { Wymaganie(o, ek, indeks); });
}

void Technologia(const QDomElement& e, TIndeksXmlZorv& indeks)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    // All processes are read before the first relation, because a relation may name a process that
    // stands later in the file. Each process is indexed before its operations are read, so
    // relations and orders could still find it if an operation failed.
    Dzieci(e, Lit("Proces"), [&](const QDomElement& ep) {
        TProcesTech& p = *pp.DodajProcesT(nullptr, false, false, true, -1);
        IdINazwa(p, ep);
        p.Symbol = TekstAtrybutu(ep, Lit("Symbol"));
        p.KolorNaGancie = KolorAtrybutu(ep, Lit("KolorNaGancie"));
        indeks.Dodaj(&p);
        Dzieci(ep, Lit("Operacja"), [&](const QDomElement& eo) { Operacja(p, eo, indeks); });
    });
    Dzieci(e, Lit("Relacja"), [&](const QDomElement& er) {
        TProcesTech* poprzednik = indeks.Proces(TekstAtrybutu(er, Lit("Poprzednik_Id")));
        TProcesTech* nastepnik = indeks.Proces(TekstAtrybutu(er, Lit("Nastepnik_Id")));
        // A relation with one unknown end is dropped whole, so the two lists stay mirror images.
        // For a relation from A to B, B gets A as predecessor and A gets B as successor.
        if (!poprzednik || !nastepnik)
            return;
        nastepnik->ListaPoprzednikowProcesu.push_back(poprzednik);
        poprzednik->ListaNastepnikowProcesu.push_back(nastepnik);
    });
}

// A date-time of the file; else the date-time of the units just set.
TDateTime DataZlecenia(const QDomElement& e, const QString& nazwa, int32_t jednostki)
{
    // The format settings are built on the first call and shared by the later ones.
    static const TFormatSettings ustawienia = UstawieniaDatMro();
    // The fallback counts from CzasZero in the model's time unit, so DaneOgolne must have set both
    // before. With a unit of one hour and 48 units it is two days after CzasZero.
    return ParseDateTimeWithFallback(TekstAtrybutu(e, nazwa), ustawienia,
                                     O_S->IncJednostkeCzasu(O_S->CzasZero(), jednostki));
}

void Zlecenia(const QDomElement& e, const TIndeksXmlZorv& indeks)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    // Any child element is read as an order. Processes must already be in the index, since
    // ProcesGl is resolved while the order is created.
    Dzieci(e, {}, [&](const QDomElement& ez) {
        // An order written without process instances names no process.
        const QString procesGl = TekstAtrybutu(ez, Lit("ProcesGl"));
        TZlecenieProd& z = *pp.DodajZlecenieP(procesGl.isEmpty() ? nullptr : indeks.Proces(procesGl), nullptr, false);
        IdINazwa(z, ez);
        z.Priorytet = LiczbaAtrybutu(ez, Lit("Priorytet"));
        z.LiczbaSztuk_wZleceniu = LiczbaAtrybutu(ez, Lit("BatchSize"));
        z.LiczbaSztuk_wPartii = LiczbaAtrybutu(ez, Lit("LotSize"));
        z.SetReleaseDate(LiczbaAtrybutu(ez, Lit("ReleaseDate")));
        z.SetDueDate(LiczbaAtrybutu(ez, Lit("DueDate")));
        // The date-times come after the unit counts because ReleaseDate and DueDate are read back
        // here as the fallback. Set earlier, a missing or unreadable date would be filled from the
        // old counts.
        z.SetReleaseDateDT(DataZlecenia(ez, Lit("ReleaseDateDT"), z.ReleaseDate()));
        z.SetDueDateDT(DataZlecenia(ez, Lit("DueDateDT"), z.DueDate()));
        z.Kara = LiczbaAtrybutu(ez, Lit("Kara"));
        z.KolorNaGancie = KolorAtrybutu(ez, Lit("KolorNaGancie"));
        z.StrategiaHarm = TekstAtrybutu(ez, Lit("StrategiaHarm"));
        z.RodzajPrzeplywu = static_cast<uint16_t>(LiczbaAtrybutu(ez, Lit("RodzajPrzeplywu")));
        const QString status = TekstAtrybutu(ez, Lit("Status"));
        // Only the first character counts, so "ABC" gives A. The test also guards front, which
        // must not be called on an empty string; an empty status leaves the one the new order has.
        if (!status.isEmpty())
            z.Status = status.front();
    });
}

void Ekspert(TEkspert& ekspert, const QDomElement& e)
{
    ekspert.Nazwa = TekstAtrybutu(e, Lit("Nazwa"));
    ekspert.Waga = static_cast<float>(RealAtrybutu(e, Lit("Waga")));
    std::size_t j = 0;
    // The counter moves on with every child element, also with one of another tag, so the position
    // in the file is the position in the expert's list. If the second child is not a Kryterium,
    // entry 1 stays as it was and the third child goes to entry 2.
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement(), ++j) {
        // Tested before the tag, so a surplus child of any name throws. The criteria already
        // filled keep their new values, and the experts after this one are not read.
        if (j >= ekspert.ListaWszystkichKryteriow.size())
            throw std::runtime_error(
                QStringLiteral("ekspert %1: więcej kryteriów niż %2").arg(ekspert.Nazwa).arg(j).toStdString());
        if (k.tagName() != Lit("Kryterium"))
            continue;
        TKryterium_Oceny& kryterium = *ekspert.ListaWszystkichKryteriow[j];
        kryterium.Nazwa = TekstAtrybutu(k, Lit("Nazwa"));
        kryterium.Waga = RealAtrybutu(k, Lit("Waga"));
    }
}

// The file's experts take the places of the experts a new model starts
// with, so a saved and opened model keeps its experts and their ratings.
void Ocena(const QDomElement& e)
{
    TBaza_Kryteriow& bk = *BazaKryteriow();
    std::size_t i = 0;
    Dzieci(e, {}, [&](const QDomElement& ee) {
        // Experts are matched by position, not by name. With two experts in the model and three in
        // the file, the first two are overwritten and a third is added; with only one in the file,
        // the second stays untouched.
        TEkspert& ekspert = i < bk.ListaEkspertow.size() ? *bk.ListaEkspertow[i] : *bk.DodajEksperta();
        ++i;
        Ekspert(ekspert, ee);
    });
}

// The tag chooses the group of settings, and an unknown tag is passed over without a message. A
// group absent from the file leaves its settings as they are.
void Ustawienie(const QDomElement& e)
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    const QString nazwa = e.tagName();
    if (nazwa == Lit("Algorytmy")) {
        // XML names are case-sensitive, so the small first letter of wgListy must match the file
        // exactly, although WgListyOdKonca has a capital one.
        u.Algorithm_List = BoolAtrybutu(e, Lit("wgListy"));
        u.Algorithm_revList = BoolAtrybutu(e, Lit("WgListyOdKonca"));
        u.Algorithm_minPR = BoolAtrybutu(e, Lit("MinPriorytetu"));
        u.Algorithm_maxPR = BoolAtrybutu(e, Lit("MaxPriorytetu"));
        u.Algorithm_EDD = BoolAtrybutu(e, Lit("EDD"));
        u.Algorithm_LDD = BoolAtrybutu(e, Lit("LDD"));
        u.Algorithm_LPT = BoolAtrybutu(e, Lit("LPT"));
        u.Algorithm_SPT = BoolAtrybutu(e, Lit("SPT"));
        u.Algorithm_Gupta = BoolAtrybutu(e, Lit("RegGupty"));
        u.Algorithm_Palmer = BoolAtrybutu(e, Lit("RegPalmera"));
        u.Algorithm_Random = BoolAtrybutu(e, Lit("Random"));
    } else if (nazwa == Lit("AlgorytmRandom")) {
        u.Random_Operacje = BoolAtrybutu(e, Lit("NaPoziomieOperacji"));
        u.RandomLiczbaIteracji = LiczbaAtrybutu(e, Lit("LiczbaIteracji"));
        u.RandomUsunIdentyczneRozwiazania = BoolAtrybutu(e, Lit("UsuwajIdentyczne"));
    } else if (nazwa == Lit("WyborWariantow")) {
        u.WyborWariantu_t = LiczbaAtrybutu(e, Lit("Waga_t"));
        u.WyborWariantu_tpz = LiczbaAtrybutu(e, Lit("Waga_tpz"));
        u.WyborWariantu_koszt = LiczbaAtrybutu(e, Lit("Waga_koszt"));
        // Unlike the three weights, this value lives in O_S itself and not in UstawieniaINI.
        O_S->WyszukiwanieWariantow = static_cast<uint16_t>(LiczbaAtrybutu(e, Lit("SposobPrzeszukiwania")));
    } else if (nazwa == Lit("Opcje")) {
        u.UseHRPlanning = BoolAtrybutu(e, Lit("ZasobyDodatkowe"));
        u.UseSetupTimes = BoolAtrybutu(e, Lit("Tpz"));
        u.UseCalendars = BoolAtrybutu(e, Lit("Kalendarze"));
        O_S->SetForceBackward(BoolAtrybutu(e, Lit("PoprawaTerminow")));
    }
}

// One section: its element among the root's children; a failure shows the
// section's message with what failed, and ends only this section.
bool Sekcja(const QDomElement& korzen, const QString& element, const QString& komunikat,
            const std::function<void(const QDomElement&)>& czytaj)
{
    // There is no rollback: whatever the section built before it threw stays in the model and the
    // index, and later sections work with it.
    try {
        czytaj(Podelement(korzen, element));
        return true;
    } catch (const std::exception& e) {
        ShowMessage(komunikat + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool Sekcje(const QDomElement& korzen)
{
    TIndeksXmlZorv indeks;
    // The order follows the references: the time unit first, then calendars, workstations, groups
    // and workers, processes, and the orders that name them. The results are joined with &=, which
    // evaluates its right side each time; a && chain would skip the sections after the first
    // failure.
    bool wynik = Sekcja(korzen, Lit("DaneOgolne"), Lit("Błąd odczytu w sekcji 1"), DaneOgolne);
    wynik &= Sekcja(korzen, Lit("BazaKalendarzy"), Lit("Błąd odczytu w sekcji 2 - Kalendarze"),
                    [&](const QDomElement& e) { Kalendarze(e, indeks); });
    wynik &= Sekcja(korzen, Lit("SystemProdukcyjny"), Lit("Błąd odczytu w sekcji 3 - Stanowiska"),
                    [&](const QDomElement& e) { Stanowiska(e, indeks); });
    wynik &= Sekcja(korzen, Lit("SystemProdukcyjny"), Lit("Błąd odczytu w sekcji 4 - zasoby dodatkowe"),
                    [&](const QDomElement& e) { ZasobyDodatkowe(e, indeks); });
    wynik &= Sekcja(korzen, Lit("Technologia"), Lit("Błąd odczytu w sekcji 5 - technologia"),
                    [&](const QDomElement& e) { Technologia(e, indeks); });
    wynik &= Sekcja(korzen, Lit("Zlecenia"), Lit("Błąd odczytu w sekcji 6 - Zlecenia"),
                    [&](const QDomElement& e) { Zlecenia(e, indeks); });
    wynik &= Sekcja(korzen, Lit("Ocena"), Lit("Błąd odczytu w sekcji 7 - Ocena"), Ocena);
    wynik &= Sekcja(korzen, Lit("Ustawienia"), Lit("Błąd odczytu w sekcji 8 - Ustawienia"),
                    [](const QDomElement& e) { Dzieci(e, {}, Ustawienie); });
    return wynik;
}

// Called after the sections and whatever their result, so these four switches have fixed values
// after every file that could be parsed, also when a section failed.
void PrzelacznikiPoOdczycie()
{
    O_S->SetAlternativeMachines(true);
    O_S->SetZazebianieOperacji(true);
    O_S->SetFlowShop(false);
    O_S->UstawieniaINI_YV.InterfejsYV = false;
}

} // namespace

bool DANE_XML::PobierzDane_XML_ZORV(const QString& plik)
{
    QDomDocument dokument;
    try {
        // A document that cannot be loaded ends the read here, before any section or switch has
        // touched the model. After a false from Sekcje, by contrast, the model holds what could be
        // read.
        dokument = DokumentXmlZPliku(plik);
    } catch (const std::exception& e) {
        ShowMessage(Lit("Nie udalo sie pobrac wszystkich wymaganych danych z pliku. Przyczyną moga być niekompletne "
                        "lub niespójne dane.")
                    + QStringLiteral("\r\n") + KlasaWyjatku(e) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return false;
    }
    const bool wynik = Sekcje(dokument.documentElement());
    PrzelacznikiPoOdczycie();
    return wynik;
}
