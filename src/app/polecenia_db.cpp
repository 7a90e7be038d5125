/*
 * Finds the client tabs that belong to an owner key, keeps that key in O_S and its INI file, and
 * reports import progress from the counters in O_S. Only the tab lookup works without O_S, which
 * must exist before the other functions are called.
 */
#include "app/polecenia_db.h"

#include "app/obslugaT.h"
#include "platform/cp1250codec.h"
#include "platform/rounding.h"

namespace {
constexpr int kDlugoscZakladki = 40;
} // namespace

TWidokZakladek WidokZakladek(const QString& klucz)
{
    TWidokZakladek widok;
    for (const TZakladkaKlucza& z : kZakladkiKluczy) {
        const bool pasuje = klucz == QLatin1String(z.Klucz);
        if (pasuje && widok.Aktywna.isEmpty())
            widok.Aktywna = QLatin1String(z.Zakladka);
        // For "xls" the tab becomes Aktywna but Widoczne stays empty, as that tab is not one of
        // those hidden by key.
        if (pasuje && QLatin1String(z.Zakladka) != QLatin1String("TabSheet_ObslugaXLS"))
            widok.Widoczne << QLatin1String(z.Zakladka);
    }
    return widok;
}

void ZapiszWlascicielaDanych(const QString& tekst)
{
    O_S->Zakladka = DecodeCp1250(EncodeCp1250(tekst)).left(kDlugoscZakladki);
    O_S->INI_Save();
}

QString PokazanieFormDb()
{
    O_S->OpenINI_0();
    O_S->BC_AktualizacjaFromularza();
    return O_S->Zakladka;
}

int32_t ProcentPostepuDb()
{
    if (O_S->_count == 0)
        return 0;
    // 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
    return static_cast<int32_t>(
        RoundHalfEven(static_cast<double>(O_S->_poz) * 100.0 / static_cast<double>(O_S->_count)));
}

QString TekstPostepuDb()
{
    return O_S->CoJestTerazWykonywane + QStringLiteral(". Przeanalizowano ") + QString::number(O_S->_poz)
           + QStringLiteral(" z ") + QString::number(O_S->_count) + QStringLiteral(" rekordów, utworzono: ")
           + QString::number(O_S->_poz2) + QStringLiteral(" instancji");
}
