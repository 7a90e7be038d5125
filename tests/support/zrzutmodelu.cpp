/*
 * Writes the whole model out as indented text lines, so that two dumps taken around an action show
 * whether it changed anything. ZrzutModelu drives TZrzut through calendars, production system and
 * programme in a fixed order; each object's line holds its address, its described fields and its
 * references to other objects. RoznicaZrzutow then finds the first line that differs. Because
 * addresses are part of the text, dumps can be compared only within one run and over the same
 * objects: an equal model built anew gives different lines.
 */
#include "support/zrzutmodelu.h"

#include <algorithm>
#include <variant>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tprogramprodukcji.h"
#include "model/tprzerwa.h"
#include "model/tsystemprodukcyjny.h"

namespace zorv::test {

namespace {

// Gives a text for whichever type the field value holds, precise enough that a small change in a
// number is not rounded away.
QString Wartosc(const TFieldValue& v)
{
    return std::visit(
        [](const auto& x) -> QString {
            using V = std::decay_t<decltype(x)>;
            // The branches are chosen at compile time, so each one needs to compile just for its
            // own type. Floating-point values get 17 significant digits, enough to tell any two
            // doubles apart; a long double is narrowed to double first. Currency is written as its
            // raw integer, which avoids rounding. The last branch takes the remaining types and
            // needs a Value() from them.
            if constexpr (std::is_same_v<V, bool>)
                return x ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<V, int64_t>)
                return QString::number(x);
            else if constexpr (std::is_same_v<V, long double>)
                return QString::number(static_cast<double>(x), 'g', 17);
            else if constexpr (std::is_same_v<V, QString>)
                return x;
            else if constexpr (std::is_same_v<V, Currency>)
                return QString::number(x.Raw());
            else
                return QString::number(x.Value(), 'g', 17);
        },
        v);
}

// The address stands for identity: an object replaced by an equal copy elsewhere shows up as a
// difference. Null reads "nil".
QString Adres(const void* p)
{
    return p ? QStringLiteral("@") + QString::number(reinterpret_cast<quintptr>(p), 16) : QStringLiteral("nil");
}

// An object named by its Id and identity.
template <class T>
QString Odn(const T* o)
{
    // Types without an Id member fall back to the address alone, so one helper serves every kind
    // of reference. An object with Id 7 reads as "7@" and its address in hexadecimal.
    if constexpr (requires { o->Id; })
        return o ? o->Id + Adres(o) : QStringLiteral("nil");
    else
        return Adres(o);
}

// The fields come from the type's own table T::Pola(), so a field added there appears in the dump
// without a change here. A line reads like "@5f10 Id=3;Nazwa=X". Values are not escaped: the text
// is meant for comparing, not for parsing back.
template <class T>
QString Pola(const T& o)
{
    QStringList pola;
    for (const auto& d : T::Pola())
        pola << d.Name + QLatin1Char('=') + Wartosc(d.Get(o));
    return Adres(&o) + QLatin1Char(' ') + pola.join(QLatin1Char(';'));
}

// Taking &*o turns raw and smart pointers alike into a plain pointer. The list order is kept, so a
// mere reordering counts as a change; an empty list reads "[]".
template <class Lista>
QString Odniesienia(const Lista& lista)
{
    QStringList ids;
    for (const auto& o : lista)
        ids << Odn(&*o);
    return QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Collects the lines in linie as its methods walk the model; they only append, so the order of
// calls is the order of the dump.
class TZrzut {
public:
    QStringList linie;

    void Dodaj(const QString& wciecie, const QString& tekst) { linie << wciecie + tekst; }

    // The heading is written even for an empty list, so a period that moves from one list to
    // another changes the lines under both headings.
    void Okresy(const QString& w, const QString& nazwa, const TListaOkresow& lista)
    {
        Dodaj(w, nazwa + QStringLiteral(":"));
        for (const auto& o : lista)
            Dodaj(w + QStringLiteral("  "), Pola(*o));
    }

    void Kalendarze(const TBazaKalendarzy& baza)
    {
        Dodaj(QString(), QStringLiteral("BazaKalendarzy ") + Pola(baza));
        for (const auto& k : baza.ListaKalendarzy) {
            Dodaj(QStringLiteral(" "), QStringLiteral("Kalendarz ") + Pola(*k));
            Okresy(QStringLiteral("  "), QStringLiteral("Niecykl"), k->ListaOkresowNiecykl);
            Okresy(QStringLiteral("  "), QStringLiteral("Cykl"), k->ListaOkresowCyklicznych);
            Okresy(QStringLiteral("  "), QStringLiteral("Neg"), k->ListaOkresowNegatywnych);
            Okresy(QStringLiteral("  "), QStringLiteral("Poz"), k->ListaOkresowPozytywnych_Wydajnosci);
            Okresy(QStringLiteral("  "), QStringLiteral("Tydzien"), k->TydzienRoboczy);
        }
    }

    // Serves workstations and workers alike, whose members used here carry the same names. The
    // caller writes the resource's own line first, as these lines are indented below it.
    template <class Z>
    void Zasob(const Z& z)
    {
        Dodaj(QStringLiteral("  "), QStringLiteral("powiazany ") + Odn(z.wZasoboPowiazanego) + QStringLiteral(" kal ")
                                        + Odn(z.wKalendarza));
        Okresy(QStringLiteral("  "), QStringLiteral("Wlasne"), z.ListaOkresowN);
        Okresy(QStringLiteral("  "), QStringLiteral("Zbiorcze"), z.ListaOkresowNZbiorcza);
        // The address of the break's field is added because it ties the break to one particular
        // field, or reads "nil" without one.
        for (const auto& p : z.ListaPrzerw)
            Dodaj(QStringLiteral("  "), QStringLiteral("Przerwa ") + Pola(*p) + QStringLiteral(" pole ")
                                            + Adres(p->wHPola));
        for (const auto& b : z.ListaBC_Historia)
            Dodaj(QStringLiteral("  "), QStringLiteral("BC ") + Pola(*b));
    }

    // Used both for what a worker can do and for what an operation requires, hence the indent
    // passed in by the caller.
    void Kompetencja(const QString& w, const TKompetencja& k)
    {
        Dodaj(w, QStringLiteral("Kompetencja ") + Pola(k) + QStringLiteral(" prac ") + Odn(k.wPracownika)
                     + QStringLiteral(" grupa ") + Odn(k.wGrupyKompetencji) + QStringLiteral(" zalezne ")
                     + Odniesienia(k.ListaZasobowZaleznych));
    }

    void System(const TSystemProdukcyjny& sp)
    {
        Dodaj(QString(), QStringLiteral("System ") + Pola(sp));
        for (const auto& s : sp.ListaStanowisk) {
            Dodaj(QStringLiteral(" "), QStringLiteral("Stanowisko ") + Pola(*s) + QStringLiteral(" macierz ")
                                           + Odn(s->wMacierzyTpz) + QStringLiteral(" grupaTpz ")
                                           + Odn(s->wGrupyPoczatkowejTpz));
            Zasob(*s);
        }
        for (const auto& p : sp.ListaPracownikow) {
            Dodaj(QStringLiteral(" "), QStringLiteral("Pracownik ") + Pola(*p));
            Zasob(*p);
            for (const auto& k : p->ListaKompetencji)
                Kompetencja(QStringLiteral("  "), *k);
        }
        // Members are given as references here; the competences in the workers' own lists were
        // written in full above.
        for (const auto& g : sp.ListaGrupKompetencji)
            Dodaj(QStringLiteral(" "), QStringLiteral("Grupa ") + Pola(*g) + QStringLiteral(" nadrzedny ")
                                           + Odn(g->ZasobNadrzedny) + QStringLiteral(" czlonkowie ")
                                           + Odniesienia(g->ListaKompetencji));
        for (const auto& m : sp.ListaMacierzyTpz) {
            Dodaj(QStringLiteral(" "), QStringLiteral("Macierz ") + Pola(*m));
            for (const auto& g : m->ListaGrupTpz) {
                Dodaj(QStringLiteral("  "), QStringLiteral("GrupaTpz ") + Pola(*g));
                // Both end groups are named, so a relation redirected to another group is noticed
                // even if its own fields stay the same.
                for (const auto& r : g->ListaRelacjiTpz)
                    Dodaj(QStringLiteral("   "), QStringLiteral("RelacjaTpz ") + Pola(*r) + QStringLiteral(" z ")
                                                    + Odn(r->wGrupyZ) + QStringLiteral(" do ") + Odn(r->wGrupyDo));
            }
        }
    }

    // Follows ownership from process to operation to variants and requirements, one space deeper
    // at each level.
    void Procesy(const TProgramProdukcji& pp)
    {
        for (const auto& p : pp.ListaProcesowT) {
            Dodaj(QStringLiteral(" "), QStringLiteral("Proces ") + Pola(*p) + QStringLiteral(" poprzednicy ")
                                           + Odniesienia(p->ListaPoprzednikowProcesu) + QStringLiteral(" nastepnicy ")
                                           + Odniesienia(p->ListaNastepnikowProcesu) + QStringLiteral(" odniesienie ")
                                           + Odn(p->wPT_Odniesienia));
            for (const auto& s : p->ListaSkladnikowNieplanowanych)
                Dodaj(QStringLiteral("  "), QStringLiteral("Skladnik ") + Pola(*s));
            for (const auto& op : p->ListaOperacjiTechnol) {
                // The slash parts the relations to predecessors from those to successors, so a
                // relation that changes sides is visible.
                Dodaj(QStringLiteral("  "), QStringLiteral("Operacja ") + Pola(*op) + QStringLiteral(" proces ")
                                                + Odn(op->wProcesuT) + QStringLiteral(" relacje ")
                                                + Odniesienia(op->ListaRelacji_Poprzedniki) + QStringLiteral("/")
                                                + Odniesienia(op->ListaRelacji_Nastepniki));
                for (const auto& w : op->ListaWariantow)
                    Dodaj(QStringLiteral("   "), QStringLiteral("Wariant ") + Pola(*w) + QStringLiteral(" op ")
                                                     + Odn(w->wOpTech) + QStringLiteral(" st ") + Odn(w->wStanowiska)
                                                     + QStringLiteral(" zalezne ")
                                                     + Odniesienia(w->ListaZasobowZaleznych));
                for (const auto& k : op->ListaKompetencji)
                    Kompetencja(QStringLiteral("   "), *k);
            }
        }
        // Relations are listed by the programme, not by a process, so they follow after all
        // processes; "A>B" means A comes before B.
        for (const auto& r : pp.ListaRelacjiMiedzyOperacjami)
            Dodaj(QStringLiteral(" "), QStringLiteral("Relacja ") + Pola(*r) + QStringLiteral(" ")
                                           + Odn(r->Poprzednia) + QStringLiteral(">") + Odn(r->Nastepna));
    }

    // Covers the orders with their processes, operations and variants, then the separate list of
    // orders to be scheduled.
    void Zlecenia(const TProgramProdukcji& pp)
    {
        for (const auto& z : pp.ListaZlecenP) {
            // The main process and the critical operation appear by address alone; the same
            // address opens their own ProcesZ or OperacjaZ line.
            Dodaj(QStringLiteral(" "), QStringLiteral("Zlecenie ") + Pola(*z) + QStringLiteral(" glowny ")
                                           + Adres(z->wProcesuZ) + QStringLiteral(" krytyczny ")
                                           + Odn(z->wZasobuKrytycznego) + QStringLiteral(" opKryt ")
                                           + Adres(z->wOperacjiZ_Krytycznej));
            for (const auto& pz : z->ListaProcesowZ) {
                Dodaj(QStringLiteral("  "), QStringLiteral("ProcesZ ") + Pola(*pz) + QStringLiteral(" T ")
                                                + Odn(pz->wProcesuT) + QStringLiteral(" zl ") + Odn(pz->wZleceniaP)
                                                + QStringLiteral(" poprzednicy ")
                                                + Odniesienia(pz->ListaPoprzednikowProcesuZ)
                                                + QStringLiteral(" nastepnicy ")
                                                + Odniesienia(pz->ListaNastepnikowProcesuZ));
                for (const auto& oz : pz->ListaOperacjiZ) {
                    Dodaj(QStringLiteral("   "), QStringLiteral("OperacjaZ ") + Pola(*oz) + QStringLiteral(" T ")
                                                     + Odn(oz->wOperacjiTech) + QStringLiteral(" pz ")
                                                     + Adres(oz->wProcesZlec));
                    // The address after "w" is the technology variant this one refers to, and can
                    // be looked up in the Wariant lines that Procesy wrote.
                    for (const auto& wz : oz->ListaWariantowOZ)
                        Dodaj(QStringLiteral("    "), QStringLiteral("WariantZ ") + Pola(*wz)
                                                          + QStringLiteral(" w ") + Adres(wz->wWariantuOperacji));
                }
            }
        }
        // These entries point back to an order through wZleceniaP, so the order is named by
        // reference and not written out again.
        for (const auto& zh : pp.ListaZlecenDoHarmonogramowania) {
            Dodaj(QStringLiteral(" "), QStringLiteral("ZlecenieDoHarm ") + Pola(*zh) + QStringLiteral(" zl ")
                                           + Odn(zh->wZleceniaP));
            for (const auto& ph : zh->ListaProcesowDoHarmonogramowania)
                Dodaj(QStringLiteral("  "), QStringLiteral("ProcesDoHarm ") + Pola(*ph));
        }
    }
};

} // namespace

QStringList ZrzutModelu()
{
    // Each part is left out when its root object is null, so a dump can also be taken from a model
    // that is only partly set up.
    TZrzut zrzut;
    if (O_S)
        zrzut.Dodaj(QString(), QStringLiteral("CzasZero ") + QString::number(O_S->CzasZero().Value(), 'g', 17));
    if (const TBazaKalendarzy* baza = BazaKalendarzy())
        zrzut.Kalendarze(*baza);
    if (const TSystemProdukcyjny* sp = SystemProdukcyjny())
        zrzut.System(*sp);
    if (const TProgramProdukcji* pp = ProgramProdukcji()) {
        zrzut.Dodaj(QString(), QStringLiteral("Program ") + Pola(*pp));
        zrzut.Procesy(*pp);
        zrzut.Zlecenia(*pp);
    }
    return zrzut.linie;
}

QString RoznicaZrzutow(const QStringList& przed, const QStringList& po)
{
    // Runs to the longer length; value(i) gives an empty string past the end, so lines added or
    // lost at the end are found too.
    for (qsizetype i = 0; i < std::max(przed.size(), po.size()); ++i)
        if (przed.value(i) != po.value(i))
            return QStringLiteral("line ") + QString::number(i) + QStringLiteral(":\n  ") + przed.value(i)
                   + QStringLiteral("\n  ") + po.value(i);
    return QString();
}

} // namespace zorv::test
