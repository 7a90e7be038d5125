/*
 * Builds a small tree of planner input and checks its text form twice: as the list of lines from
 * OpisDanychWejsciowych and as the file written by WriteApsInputDump. Drzewo supplies the filled
 * tree to both, while a freshly made TDaneWejsciowe stands for input with no lists. The first two
 * tests need only the tree; the last runs on the CentralObjectTest fixture because it works with a
 * folder on disk and with the log held by O_S.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/obslugaT.h"
#include "exchange/zrzutwejscia.h"
#include "platform/cp1250codec.h"
#include "support/drzewoerp.h"
#include "support/programfolder.h"

using namespace zorv::test;

namespace {

// An order of one critical operation with a dependent group, a planned
// operation, a relation and a calendar; no list is missing but the orders'.
TDaneWejsciowe Drzewo()
{
    TDaneWejsciowe d;
    d.DataStop = 80;
    TZlecenie& z = DodajZlecenieERP(d, 1, QStringLiteral("Forward"), 500);
    TOperacja& o = DodajOperacjeERP(z, 11, {{1, 10}});
    o.Krytyczna = true;
    o.PunktKontrolny = 2;
    TZasob& r = *(*(*o.GrupyZasobow)[0]->Zasoby)[0];
    r.CzasTpz = 3;
    // This group is made by hand, so its Min and Max stay 0 in the listing, whereas the group made
    // by DodajOperacjeERP shows 1 and 1.
    r.GrupaZalezna = std::make_unique<TGrupa>();
    r.GrupaZalezna->Id = 5;
    DodajElement(r.GrupaZalezna->Zasoby).Id = 2;
    DodajZaplanowanaERP(d, 90, {{100, 130}});
    // Operation 12 is not in the tree; the listing prints the relation's bare numbers, so it needs
    // no such object.
    DodajRelacjeERP(d, 11, 12, 50);
    DodajKalendarzERP(d, 1, {{0, 480}});
    return d;
}

TEST(ZrzutDanychWejsciowych, ListsEverySectionInItsFormat)
{
    // The whole list is compared, so the order of sections, the indents and the blank lines all
    // count. Each of the four lists appears twice: first as a summary line with its count, later
    // as a heading followed by its elements.
    const QStringList oczekiwane = {
        QStringLiteral("wDaneWejsciowe"),
        QStringLiteral("DataStop = 80"),
        QStringLiteral("ZleceniaDoPlan = OK, Count = 1"),
        QStringLiteral("OperacjeZaplanowane = OK, Count = 1"),
        QStringLiteral("Relacje = OK, Count = 1"),
        QStringLiteral("Kalendarz = OK, Count = 1"),
        QString(),
        QStringLiteral("ZleceniaDoPlanowania - opis szczegółowy"),
        QStringLiteral("wZlecenie Id=1, Strategia:Forward, Priorytet=0, DataStopMax=500"),
        QString(),
        QStringLiteral(" wOperacja Id=11, IdZlec=1, DataStartMin=0, DataStartMax=0, Priorytet=0, Id_GrupaWiodaca=0, "
                       "Podzielność=Nie, Krytyczna=Tak, Pkt kontrolny=2"),
        QStringLiteral("   wGrupa Id=1, IKomp=, Min:1, Max:1, Zamienne:Nie, ZamienneWZlec:Nie, WydajnoscAuto:Nie"),
        QStringLiteral("      wZasob Id=1, Czas=10, tpz=3"),
        QStringLiteral("         wGrupa zależna  Id=5, IKomp=, Min:0, Max:0, Zamienne:Nie, ZamienneWZlec:Nie, "
                       "WydajnoscAuto:Nie"),
        QStringLiteral("                  wZasob Id=2, Czas=0, tpz=0"),
        QString(),
        QString(),
        QStringLiteral("OperacjeZaplanowane - opis szczegółowy"),
        QStringLiteral("wOperacjaZaplanowana Id = 90"),
        QStringLiteral("   wZasobZaplanowany Id = 4, DataStart = 100, DataStop = 130"),
        QString(),
        QStringLiteral("Relacje - opis szczegółowy"),
        QStringLiteral("OperacjaPod (poprzednik) = 11, OperacjaNad (następnik) = 12, Procent = 50, Opoznienie = 0, "
                       "Typ = 0"),
        QString(),
        QStringLiteral("Kalendarz - opis szczegółowy"),
        QStringLiteral("wZasobKal Id = 1,  Pojemnosc = 1"),
        QStringLiteral("   Wydajnosc = 100, CzasOd = 0, CzasDo = 480"),
    };
    const TDaneWejsciowe d = Drzewo();
    EXPECT_EQ(OpisDanychWejsciowych(&d), oczekiwane);
}

TEST(ZrzutDanychWejsciowych, AMissingListGivesItsNilLine)
{
    // The count is 2 because the nil line stands once in the summary and once in place of the
    // section's details.
    const QStringList l = OpisDanychWejsciowych(std::make_unique<TDaneWejsciowe>().get());
    for (const char* linia : {"ZleceniaDoPlan = nil", "OperacjeZaplanowane = nil", "Relacje = nil", "Kalendarz = nil"})
        EXPECT_EQ(l.count(QString::fromLatin1(linia)), 2) << linia;
}

class ZapisZrzutu : public CentralObjectTest {};

// The reports folder is made when missing; one that cannot be written to
// ends nothing, the run log says so.
TEST_F(ZapisZrzutu, MakesTheFolderAndSurvivesAnUnwritableOne)
{
    const TDaneWejsciowe d = Drzewo();
    const QString plik = FolderPath(QStringLiteral("_Raporty/zrzut.txt"));
    ASSERT_TRUE(WriteApsInputDump(&d, plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    // The sought bytes hold the Polish letter in CP1250, one byte instead of the two of UTF-8, and
    // end in CR LF, so another encoding or a bare LF fails here.
    EXPECT_TRUE(bajty.contains(EncodeCp1250(QStringLiteral("opis szczegółowy\r\n"))));

    O_S->Log_Rejestracja = true;
    // A plain file takes the name that the path below needs as a folder. No folder can be made
    // beneath it, whatever rights the user running the test has.
    QFile zajety(FolderPath(QStringLiteral("plik")));
    ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
    zajety.close();
    const QString niemozliwy = FolderPath(QStringLiteral("plik/_Raporty/zrzut.txt"));
    EXPECT_FALSE(WriteApsInputDump(&d, niemozliwy));
    ASSERT_EQ(O_S->Log.size(), 1);
    EXPECT_TRUE(O_S->Log[0].startsWith(QStringLiteral("nie zapisano zrzutu danych wejściowych ")));
}

} // namespace
