/*
 * Turns the counters gathered during a write into two texts: a JSON section for the file and one
 * line of statistics. Both read the same public fields and change none of them, so they have to be
 * called once counting is over. Sizes, time and the number of classes come from the caller.
 */
#include "files/licznikizapisu.h"

#include <QStringList>

void TLicznikiZapisu::PiszKontrole(TTekstZapisu& sb) const
{
    // The name passed in brings its own punctuation, so only the first entry may lack the leading
    // comma.
    const auto liczba = [&sb](const char* nazwa, int wartosc) {
        sb.Dopisz(QLatin1StringView(nazwa));
        sb.Dopisz(QString::number(wartosc));
    };
    liczba("\"kontrola\":{\"obiektow\":", FObiektow);
    liczba(",\"odwolan\":", FOdwolan);
    liczba(",\"pozaModelem\":", FPoza);
    liczba(",\"podwojnaWlasnosc\":", FPodwojne);
    liczba(",\"bledow\":", FBledy.Liczba());
    sb.Dopisz(QLatin1StringView(",\"polaBezObslugi\":"));
    // The keys come from a set, hence sorted and without repeats.
    PiszListeNapisow(sb, FBezObslugi);
    sb.Dopisz(QLatin1StringView(",\"opisyBledow\":"));
    PiszListeNapisow(sb, FBledy.Opisy());
    sb.Dopisz(u'}');
}

QString TLicznikiZapisu::Statystyka(const QString& rodzaj, bool ok, int64_t bajtow, int idow, int klas,
                                    int64_t czasMs, int pseudonimow) const
{
    QString linia = LiniaStatystyki(QStringLiteral("ZAPIS"), rodzaj, ok,
                                    {{"bajty", bajtow},
                                     {"obiekty", FObiektow},
                                     {"z_id", idow},
                                     {"odwolania", FOdwolan},
                                     {"poza", FPoza},
                                     {"podwojne", FPodwojne},
                                     {"bledy", FBledy.Liczba()},
                                     {"bez_obslugi", static_cast<int64_t>(FBezObslugi.size())},
                                     {"klas", klas},
                                     {"czas_ms", czasMs}});
    // Zero is still printed; only a negative number leaves the entry out.
    if (pseudonimow >= 0)
        linia += QStringLiteral(";pseudonimy=") + QString::number(pseudonimow);
    if (!FBezObslugi.empty())
        linia += QStringLiteral(";pola_bez_obslugi=") +
                 QStringList(FBezObslugi.begin(), FBezObslugi.end()).join(u',');
    return linia + FBledy.PierwszyBlad();
}
