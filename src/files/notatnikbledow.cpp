/*
 * Counts and describes the errors of a file write or read and builds semicolon-separated
 * statistics lines, in which error texts pass through DoStatystyki so that they cannot split a
 * field.
 */
#include "files/notatnikbledow.h"


void TNotatnikBledow::Notuj(const QString& klucz, const QString& opis)
{
    // Counted before the limit applies: after 25 errors Liczba gives 25 and Opisy holds 20 texts.
    ++FBledow;
    if (FOpisyBledow.size() < kOpisow)
        FOpisyBledow.append(klucz + QStringLiteral(": ") + opis);
}

QString TNotatnikBledow::PierwszyBlad() const
{
    return FOpisyBledow.isEmpty() ? QString() : QStringLiteral(";pierwszy_blad=") + DoStatystyki(FOpisyBledow.front());
}

QString NazwaKlasyWyjatku(const std::exception& e)
{
    return KlasaWyjatku(e);
}

QString DoStatystyki(QString tekst)
{
    // CR LF goes before the single characters, or it would become two blanks.
    return tekst.replace(u';', u',')
        .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\n', u' ')
        .replace(u'\r', u' ');
}

QString StatystykaWyjatku(const QString& przedrostek, const QString& rodzaj, const std::exception& e)
{
    return przedrostek + u';' + rodzaj + QStringLiteral(";ok=0;pierwszy_blad=") + DoStatystyki(OpisWyjatku(e));
}

QString LiniaStatystyki(const QString& przedrostek, const QString& rodzaj, bool ok,
                        std::initializer_list<std::pair<const char*, int64_t>> pola)
{
    QString linia = przedrostek + u';' + rodzaj + QStringLiteral(";ok=") + (ok ? u'1' : u'0');
    for (const auto& [nazwa, wartosc] : pola)
        linia += u';' + QLatin1StringView(nazwa) + u'=' + QString::number(wartosc);
    return linia;
}
