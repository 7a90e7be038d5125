/*
 * Turns occupancy lists into report text: one helper joins the intervals, and the public functions
 * add their own wording for an empty list, the resource's Id and count, or the headings of a whole
 * schedule. OdtworzListyZajetosci runs before a resource's or schedule's lists are read.
 */
#include "coverage/opisylistzajetosci.h"

#include "coverage/budowalistzajetosci.h"
#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "schedule/tharm_rs.h"

namespace {

// Gives an empty string for an empty list, so both callers test for that first; the last entry
// also keeps its trailing space.
QString Wpisy(const TListaZajetosci& tl)
{
    QString s;
    for (const auto& b : tl)
        s += u'[' + b->Opis() + QStringLiteral("] ");
    return s;
}

// A null model gives an empty Id, so its line starts with the colon right after the indent.
template <class Model>
QString IdModelu(const Model* m)
{
    return m ? m->Id : QString();
}

} // namespace

QString ListaHPolBDoString(const TListaZajetosci& tl)
{
    return tl.empty() ? QStringLiteral("lista jest pusta") : Wpisy(tl);
}

QString ListaZajetosciOpis(const THZasob& whz)
{
    // A resource with no schedule is described from its list as it stands.
    if (whz.wh)
        OdtworzListyZajetosci(*whz.wh);
    const TListaZajetosci& lista = whz.ListaZajetosci;
    return QStringLiteral("ListaZajetosciOpis whs(") + whz.Id + QStringLiteral(", count:")
        + QString::number(lista.size()) + QStringLiteral("): ")
        + (lista.empty() ? QStringLiteral(" - ListaZajetosci.count = 0") : Wpisy(lista));
}

QStringList ListyZajetosciZasobow_i_GrupDoStringList(const THarm_RS& wh)
{
    OdtworzListyZajetosci(wh);
    const QString wciecie(28, u' ');
    QStringList sl;
    sl << wciecie + QStringLiteral("HStanowiska:");
    for (const auto& z : wh.ListaHStanowisk)
        sl << wciecie + IdModelu(z->wStanowiska) + u':' + ListaZajetosciOpis(*z);
    sl << wciecie + QStringLiteral("GrupaHStanowisk:");
    // An empty group list adds no line, leaving the heading alone, whereas a resource with an
    // empty list still gets its line with count:0.
    if (const TListaZajetosci& grupa = ListaZajetosci_GrupyStanowiskDoOpisu(wh); !grupa.empty())
        sl << wciecie + ListaHPolBDoString(grupa);
    sl << wciecie + QStringLiteral("HPracownicy:");
    for (const auto& z : wh.ListaHPracownikow)
        sl << wciecie + IdModelu(z->wPracownika) + u':' + ListaZajetosciOpis(*z);
    sl << wciecie + QStringLiteral("GrupaHpracowników:");
    for (const auto& z : wh.ListaHGrupKompetencji)
        sl << wciecie + IdModelu(z->wGrupyKompetencji) + u':' + ListaZajetosciOpis(*z);
    return sl;
}
