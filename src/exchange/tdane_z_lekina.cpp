/*
 * Lists the machines and jobs read as lines of text, machines first, and takes the value of an
 * operation line apart. The parser cuts the value from the left, field by field, and keeps what
 * remains as the status.
 */
#include "exchange/tdane_z_lekina.h"

#include "platform/textparsing.h"

namespace {

// The text before the first ";" (empty without one); the rest goes on
// after it.
QString DoSrednika(QString& reszta)
{
    // Without a semicolon the rest stays whole, which is how such a value ends up entirely in the
    // status.
    const qsizetype i = reszta.indexOf(u';');
    const QString przed = i < 0 ? QString() : reszta.left(i);
    if (i >= 0)
        reszta.remove(0, i + 1);
    return przed;
}

void MaszynyDoMemo(const TDane_z_Lekina& d, QStringList& memo)
{
    memo << QStringLiteral("*************** Machines *************")
         << (d.Flexible ? QStringLiteral("Flexible:") : QStringLiteral("Ordinary:"));
    for (const TLekin_Workcenter& wc : d.ListaWcr) {
        memo << QStringLiteral("Workcenter:         ") + wc.Id + QStringLiteral(", liczba maszyn:") +
                    QString::number(wc.ListaMaszyn.size());
        for (const TLekin_Machine& m : wc.ListaMaszyn)
            memo << QStringLiteral("Machine:         ") + m.Nazwa;
    }
}

void ZadaniaDoMemo(const TDane_z_Lekina& d, QStringList& memo)
{
    memo << QStringLiteral("*************** Jobs *************") << d.Shop + u':';
    for (const TLekin_Job& j : d.ListaJ) {
        memo << j.Id + QStringLiteral("; ListaOperacji.Count = ") + QString::number(j.ListaOperacji.size());
        for (const TLekin_Operacja& o : j.ListaOperacji)
            memo << QStringLiteral("Oper:               ") + o.IdStanowiska + u';' + QString::number(o.t) + u';' +
                        o.Status;
    }
}

} // namespace

void TDane_z_Lekina::DaneDoMemo(QStringList& memo) const
{
    MaszynyDoMemo(*this, memo);
    ZadaniaDoMemo(*this, memo);
}

void TDane_z_Lekina::NumerowaniePartii() const {}

void TDane_z_Lekina::SeqDoSG(bool /*numeryPartii*/) const {}

void TDane_z_Lekina::ZapiszDane_FormatLekina() {}

std::optional<TLekin_Operacja> OperacjaLekina(const QString& wartosc)
{
    if (wartosc.size() < 3)
        return std::nullopt;
    // A copy, because DoSrednika shortens its argument. The calls must keep this order: "W1;15;A"
    // gives W1, then 15, and leaves A, while "abc" gives an empty work centre, time 0 and status
    // "abc".
    QString reszta = wartosc;
    TLekin_Operacja o;
    o.IdStanowiska = DoSrednika(reszta);
    o.t = StrToIntDef(DoSrednika(reszta), 0);
    o.Status = reszta;
    return o;
}
