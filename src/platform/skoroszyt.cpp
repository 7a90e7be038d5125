/*
 * Keeps a workbook's sheets in order and finds them by number or by name. Adding a sheet first
 * puts the name through BladNazwy, and a refusal is thrown before the list changes. Lookups that
 * find nothing return null or an empty name.
 */
#include "platform/skoroszyt.h"

ENazwaArkusza::ENazwaArkusza(const QString& message) : std::runtime_error(message.toStdString())
{
}

QString ENazwaArkusza::Message() const
{
    return QString::fromStdString(what());
}

TArkuszPamieci* TSkoroszyt::Arkusz(int numer) const
{
    // Sheet 1 is index 0. The check comes before the cast, which would turn number 0 into a huge
    // index.
    if (numer < 1 || numer > LiczbaArkuszy())
        return nullptr;
    return FArkusze[static_cast<size_t>(numer - 1)].Arkusz.get();
}

TArkuszPamieci* TSkoroszyt::Arkusz(const QString& nazwa) const
{
    for (const TPozycja& p : FArkusze)
        if (p.Nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return p.Arkusz.get();
    return nullptr;
}

QString TSkoroszyt::NazwaArkusza(int numer) const
{
    if (numer < 1 || numer > LiczbaArkuszy())
        return {};
    return FArkusze[static_cast<size_t>(numer - 1)].Nazwa;
}

QString TSkoroszyt::BladNazwy(const QString& nazwa) const
{
    const QString cytat = QStringLiteral("Nazwa arkusza \"") + nazwa + QStringLiteral("\" ");
    if (nazwa.isEmpty())
        return QStringLiteral("Nazwa arkusza jest pusta.");
    // size() counts UTF-16 units, so a character outside the basic plane takes two of the 31.
    if (nazwa.size() > 31)
        return cytat + QStringLiteral("ma więcej niż 31 znaków.");
    for (const QChar z : QStringLiteral("[]:*?/\\"))
        if (nazwa.contains(z))
            return cytat + QStringLiteral("zawiera niedozwolony znak ") + z + QStringLiteral(".");
    if (nazwa.startsWith(u'\'') || nazwa.endsWith(u'\''))
        return cytat + QStringLiteral("zaczyna się lub kończy apostrofem.");
    // The lookup ignores case, so "Dane" is refused when "dane" exists.
    if (Arkusz(nazwa))
        return cytat + QStringLiteral("już jest w skoroszycie.");
    return {};
}

TArkuszPamieci& TSkoroszyt::DodajArkusz(const QString& nazwa)
{
    const QString blad = BladNazwy(nazwa);
    if (!blad.isEmpty())
        throw ENazwaArkusza(blad);
    FArkusze.push_back({nazwa, std::make_unique<TArkuszPamieci>()});
    // The sheet itself lives on the heap, so the reference stays good when later additions move
    // the entries.
    return *FArkusze.back().Arkusz;
}
