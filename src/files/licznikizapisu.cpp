#include "files/licznikizapisu.h"

#include <QStringList>

void TLicznikiZapisu::PiszKontrole(TTekstZapisu& sb) const
{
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
    PiszListeNapisow(sb, FBezObslugi);
    sb.Dopisz(QLatin1StringView(",\"opisyBledow\":"));
    PiszListeNapisow(sb, FBledy.Opisy());
    sb.Dopisz(u'}');
}

QString TLicznikiZapisu::Statystyka(const QString& rodzaj, bool ok, int64_t bajtow, int idow, int klas,
                                    int64_t czasMs, int pseudonimow) const
{
    QString linia = QStringLiteral("ZAPIS;") + rodzaj + QStringLiteral(";ok=") + (ok ? u'1' : u'0');
    const auto pole = [&linia](const char* nazwa, int64_t wartosc) {
        linia += u';' + QLatin1StringView(nazwa) + u'=' + QString::number(wartosc);
    };
    pole("bajty", bajtow);
    pole("obiekty", FObiektow);
    pole("z_id", idow);
    pole("odwolania", FOdwolan);
    pole("poza", FPoza);
    pole("podwojne", FPodwojne);
    pole("bledy", FBledy.Liczba());
    pole("bez_obslugi", static_cast<int64_t>(FBezObslugi.size()));
    pole("klas", klas);
    pole("czas_ms", czasMs);
    if (pseudonimow >= 0)
        pole("pseudonimy", pseudonimow);
    if (!FBezObslugi.empty())
        linia += QStringLiteral(";pola_bez_obslugi=") +
                 QStringList(FBezObslugi.begin(), FBezObslugi.end()).join(u',');
    if (!FBledy.Opisy().isEmpty())
        linia += QStringLiteral(";pierwszy_blad=") + DoStatystyki(FBledy.Opisy().front());
    return linia;
}
