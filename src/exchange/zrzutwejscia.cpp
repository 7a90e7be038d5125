/*
 * Describes an ERP input tree as text lines and writes them to a file. WriteApsInputDump passes
 * the lines from OpisDanychWejsciowych to ZapiszZrzutAPS, which encodes and saves them. The
 * section functions append to one shared list, so the order of their calls is the order of the
 * dump. A missing list is shown as "= nil", while an empty one leaves only its heading. A failed
 * write ends as a log entry and false, not as an exception.
 */
#include "exchange/zrzutwejscia.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "app/obslugaT.h"
#include "exchange/ustrukturaaps.h"
#include "platform/cp1250codec.h"
#include "platform/currency.h"
#include "platform/safewrite.h"

namespace {

QString TakNie(bool b)
{
    return b ? QStringLiteral("Tak") : QStringLiteral("Nie");
}

// A template because the input lists hold different element types. An existing but empty list
// reads "OK, Count = 0", which keeps it apart from a missing one.
template <class T>
QString LiniaListy(const QString& nazwa, const TObjectListPtr<T>& lista)
{
    if (!lista)
        return nazwa + QStringLiteral(" = nil");
    return nazwa + QStringLiteral(" = OK, Count = ") + QString::number(lista->size());
}

void OpiszZlecenia(const TDaneWejsciowe& d, QStringList& l)
{
    l << QStringLiteral("ZleceniaDoPlanowania - opis szczegółowy");
    if (!d.ZleceniaDoPlan) {
        l << QStringLiteral("ZleceniaDoPlan = nil");
        return;
    }
    for (const auto& z : *d.ZleceniaDoPlan) {
        // The empty string adds a blank line after the order, and another follows each operation,
        // so the blocks stay apart.
        l << QStringLiteral("wZlecenie Id=%1, Strategia:%2, Priorytet=%3, DataStopMax=%4")
                 .arg(z->Id)
                 .arg(z->Strategia)
                 .arg(z->Priorytet)
                 .arg(z->DataStopMax)
          << QString();
        if (!z->OperacjeDoPlanowania) {
            l << QStringLiteral("wZlecenie.OperacjeDoPlanowania = nil");
            // Only this order is cut short, and the ones after it are still described.
            continue;
        }
        for (const auto& o : *z->OperacjeDoPlanowania) {
            QString s = QStringLiteral(" wOperacja Id=%1, IdZlec=%2, DataStartMin=%3, DataStartMax=%4, Priorytet=%5, "
                                       "Id_GrupaWiodaca=%6, Podzielność=")
                            .arg(o->Id)
                            .arg(o->Id_Zlecenie)
                            .arg(o->DataStartMin)
                            .arg(o->DataStartMax)
                            .arg(o->Priorytet)
                            .arg(o->Id_GrupaWiodaca)
                        + TakNie(o->Podzielnosc);
            // The suffix appears for critical operations only, so the checkpoint value is not
            // shown for the others.
            if (o->Krytyczna)
                s += QStringLiteral(", Krytyczna=") + TakNie(true) + QStringLiteral(", Pkt kontrolny=")
                     + QString::number(o->PunktKontrolny);
            l << s;
            for (const auto& g : Elementy(o->GrupyZasobow))
                DescribeInputGroup(*g, l, QStringLiteral("wGrupa"), QStringLiteral("   "));
            l << QString();
        }
    }
}

void OpiszZaplanowane(const TDaneWejsciowe& d, QStringList& l)
{
    // The leading empty string separates this section from the one before, as in the two sections
    // that follow.
    l << QString() << QStringLiteral("OperacjeZaplanowane - opis szczegółowy");
    if (!d.OperacjeZaplanowane) {
        l << QStringLiteral("OperacjeZaplanowane = nil");
        return;
    }
    for (const auto& o : *d.OperacjeZaplanowane) {
        l << QStringLiteral("wOperacjaZaplanowana Id = ") + QString::number(o->Id);
        for (const auto& z : Elementy(o->ZasobyZaplanowane))
            l << QStringLiteral("   wZasobZaplanowany Id = %1, DataStart = %2, DataStop = %3")
                     .arg(z->Id)
                     .arg(z->DataStart)
                     .arg(z->DataStop);
    }
}

void OpiszRelacje(const TDaneWejsciowe& d, QStringList& l)
{
    l << QString() << QStringLiteral("Relacje - opis szczegółowy");
    if (!d.Relacje) {
        l << QStringLiteral("Relacje = nil");
        return;
    }
    for (const auto& r : *d.Relacje)
        l << QStringLiteral("OperacjaPod (poprzednik) = %1, OperacjaNad (następnik) = %2, Procent = %3, "
                            "Opoznienie = %4, Typ = %5")
                 .arg(r->OperacjaPod)
                 .arg(r->OperacjaNad)
                 .arg(CurrToStr(r->Procent))
                 .arg(r->Opoznienie)
                 .arg(r->Typ);
}

void OpiszKalendarze(const TDaneWejsciowe& d, QStringList& l)
{
    l << QString() << QStringLiteral("Kalendarz - opis szczegółowy");
    if (!d.Kalendarz) {
        l << QStringLiteral("Kalendarz = nil");
        return;
    }
    for (const auto& k : *d.Kalendarz) {
        l << QStringLiteral("wZasobKal Id = %1,  Pojemnosc = %2").arg(k->Id).arg(k->Pojemnosc);
        for (const auto& w : Elementy(k->ZasobCzasyWolne))
            l << QStringLiteral("   Wydajnosc = %1, CzasOd = %2, CzasDo = %3")
                     .arg(CurrToStr(w->Wydajnosc))
                     .arg(w->CzasOd)
                     .arg(w->CzasDo);
    }
}

// Makes the target's folder when it is missing; throws when it cannot.
void UtworzFolderPliku(const QString& nazwaPliku)
{
    const QFileInfo plik(nazwaPliku);
    // A relative name is resolved against the current folder, so a bare file name needs no folder
    // made.
    const QDir folder = plik.absoluteDir();
    if (folder.exists())
        return;
    QString rodzic = folder.absolutePath();
    const QString nazwa = folder.dirName();
    // Cutting the last name off leaves the parent with its trailing separator, so "/a/b/c" is
    // split into "/a/b/" and "c", the two parts the call below takes.
    rodzic.chop(nazwa.size());
    TO_S::UtworzKatalogJesliNieMa(rodzic, nazwa);
}

} // namespace

// Calls itself for dependent groups and stops at resources that have none, so the groups must not
// form a cycle. The indent grows threefold at each level: with 3 spaces the group is at 3, its
// resources at 6, a dependent group at 9 and the resources of that one at 18.
void DescribeInputGroup(const TGrupa& grupa, QStringList& linie, const QString& etykieta, const QString& wciecie)
{
    linie << wciecie + etykieta
                 + QStringLiteral(" Id=%1, IKomp=%2, Min:%3, Max:%4, ")
                       .arg(grupa.Id)
                       .arg(grupa.IdentyfikatorKompetencji)
                       .arg(grupa.Min)
                       .arg(grupa.Max)
                 + QStringLiteral("Zamienne:") + TakNie(grupa.Zamienne) + QStringLiteral(", ZamienneWZlec:")
                 + TakNie(grupa.ZamienneWZleceniu) + QStringLiteral(", WydajnoscAuto:") + TakNie(grupa.WydajnoscAuto);
    for (const auto& z : Elementy(grupa.Zasoby)) {
        linie << wciecie + wciecie
                     + QStringLiteral("wZasob Id=%1, Czas=%2, tpz=%3").arg(z->Id).arg(z->Czas).arg(z->CzasTpz);
        if (z->GrupaZalezna)
            DescribeInputGroup(*z->GrupaZalezna, linie, QStringLiteral("wGrupa zależna "),
                               wciecie + wciecie + wciecie);
    }
}

QStringList OpisDanychWejsciowych(const TDaneWejsciowe* dane)
{
    QStringList l;
    // A missing tree gives no lines, and WriteApsInputDump then writes a file holding a single
    // line end.
    if (!dane)
        return l;
    const TDaneWejsciowe& d = *dane;
    // The summary of all four lists comes before the details, so missing or empty input shows at
    // the top.
    l << QStringLiteral("wDaneWejsciowe") << QStringLiteral("DataStop = ") + QString::number(d.DataStop)
      << LiniaListy(QStringLiteral("ZleceniaDoPlan"), d.ZleceniaDoPlan)
      << LiniaListy(QStringLiteral("OperacjeZaplanowane"), d.OperacjeZaplanowane)
      << LiniaListy(QStringLiteral("Relacje"), d.Relacje) << LiniaListy(QStringLiteral("Kalendarz"), d.Kalendarz)
      << QString();
    OpiszZlecenia(d, l);
    OpiszZaplanowane(d, l);
    OpiszRelacje(d, l);
    OpiszKalendarze(d, l);
    return l;
}

bool ZapiszZrzutAPS(const QStringList& linie, const QString& nazwaPliku, const QString& opis)
{
    // Declared outside the try so that both kinds of failure reach the log entry below: a write
    // that returns false with its reason, and an exception with its text.
    QString blad;
    try {
        // The folder has to exist before the write, and a failure to make it arrives as an
        // exception.
        UtworzFolderPliku(nazwaPliku);
        QString tekst = linie.join(QStringLiteral("\r\n"));
        // join puts line ends only between lines, so the last line gets its own here.
        tekst += QStringLiteral("\r\n");
        if (WriteFileSafely(nazwaPliku, EncodeCp1250(tekst), &blad))
            return true;
    } catch (const std::exception& e) {
        blad = QString::fromUtf8(e.what());
    }
    // Without O_S there is no log to write to, and the return value is the only sign of the
    // failure.
    if (O_S)
        O_S->LogAddText(QStringLiteral("nie zapisano zrzutu ") + opis + QLatin1Char(' ') + nazwaPliku + QStringLiteral(": ") + blad);
    return false;
}

bool WriteApsInputDump(const TDaneWejsciowe* dane, const QString& nazwaPliku)
{
    return ZapiszZrzutAPS(OpisDanychWejsciowych(dane), nazwaPliku, QStringLiteral("danych wejściowych"));
}
