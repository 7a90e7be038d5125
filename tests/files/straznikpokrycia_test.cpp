#include <gtest/gtest.h>

#include <stdexcept>

#include "fiksturaklas.h"
#include "files/straznikpokrycia.h"

namespace {

using namespace zorv::test;

// The scope keeps a bare pointer to the map, which must outlive it. A null root still yields a
// list with one null entry, not an empty list.
TZakresStraznika ZakresFikstury(const TMapaModelu& mapa, TFxA* korzen)
{
    TZakresStraznika z;
    z.Typy = &TypyFikstury();
    z.Mapa = &mapa;
    z.Korzenie = [korzen] { return std::vector<void*>{korzen}; };
    return z;
}

QStringList Linie(const QString& raport)
{
    // Splitting text that ends in CRLF leaves an empty last part; removing it checks the final
    // line end and leaves the real lines.
    QStringList linie = raport.split(QStringLiteral("\r\n"));
    EXPECT_EQ(linie.takeLast(), "");
    return linie;
}

QString Instancje(TFxA* korzen)
{
    const TMapaModelu mapa = MapaFikstury();
    return RunCoverageGuard(true, [&] { return ZakresFikstury(mapa, korzen); });
}

TEST(StraznikPokrycia, TypeReportOfTheFixtureClasses)
{
    const TMapaModelu mapa = MapaFikstury();
    const QString raport = RunCoverageGuard(false, [&] { return ZakresFikstury(mapa, nullptr); });
    EXPECT_EQ(Linie(raport), (QStringList{
                                 "POKRYCIE;typy;mapa=4",
                                 "I;statystyka;klas w modelu: 3;1;",
                                 "I;statystyka;odwolan w...: 1;1;",
                                 "I;statystyka;pol bez obslugi: 0;1;",
                                 "I;statystyka;pol prostych: 12;1;",
                                 "I;statystyka;pol z mapy: 2;1;",
                                 "I;TBazowa;klasa pochodna TBazowa poza modelem;1;",
                                 "KONIEC;C=0;Z=0",
                             }));
}

TEST(StraznikPokrycia, TypeCheckReportsMapAndClassDisagreements)
{
    TMapaModelu mapa = MapaFikstury();
    // An unknown class is an error for a saved root but a warning for a deliberately skipped one;
    // the known TFxC gives an information line.
    mapa.Korzenie.push_back({QStringLiteral("Brak"), QStringLiteral("TFxBrak")});
    mapa.KorzeniePominiete = {{QStringLiteral("Wyniki"), QStringLiteral("TFxC")},
                              {QStringLiteral("Stare"), QStringLiteral("TFxStare")}};
    // TFxB.Liczba holds a string, so an owning-list entry for it is an error. The note "a; b" is
    // printed as "a, b" because a semicolon separates columns.
    mapa.Wpisy.push_back({QStringLiteral("TFxB.Liczba"), lWlasna, QString(), false, QStringLiteral("a; b")});
    mapa.Wpisy.push_back({QStringLiteral("TFxA.Zniknelo"), lWlasna, QString(), true, QString()});
    mapa.Wpisy[0].Elementy = QStringLiteral("TFxA,TFxQ");
    const QStringList linie = Linie(RunCoverageGuard(false, [&] { return ZakresFikstury(mapa, nullptr); }));
    for (const char* oczekiwana : {
             "C;TFxA.Lista;nieznana klasa elementu w mapie: TFxQ;1;",
             "C;TFxB.Liczba;wpis lWlasna, a pole nie jest TList;1;",
             "C;TFxBrak;nie znaleziono klasy korzenia modelu;1;",
             "Z;TFxA.Zniknelo;wpis mapy nie trafil w zadne pole klas modelu (zmieniona nazwa? klasa poza modelem?);1;",
             "Z;TFxStare;nie znaleziono klasy korzenia pominietego (zmieniona nazwa?);1;",
             "I;TFxB.Liczba;do potwierdzenia: lWlasna  - a, b;1;",
             "I;Wyniki;poza zapisem swiadomie: TFxC;1;",
             "I;statystyka;pol bez obslugi: 2;1;",
             "KONIEC;C=3;Z=2",
         })
        EXPECT_TRUE(linie.contains(QString::fromLatin1(oczekiwana))) << oczekiwana;
    // C lines come before Z lines, Z before I.
    EXPECT_LT(linie.indexOf("C;TFxBrak;nie znaleziono klasy korzenia modelu;1;"),
              linie.indexOf("Z;TFxStare;nie znaleziono klasy korzenia pominietego (zmieniona nazwa?);1;"));
}

TEST(StraznikPokrycia, TheCentralObjectsFieldsMustExistWithSupportedTypes)
{
    TMapaModelu mapa = MapaFikstury();
    // Rekord exists and adds no error, so the three errors are the missing Brak, the class-typed
    // wInny and the missing Zgubione.
    mapa.PolaUstawien = {QStringLiteral("Rekord"), QStringLiteral("Brak")};
    mapa.PolaStanu = {{QStringLiteral("wInny"), false, QStringLiteral("czy potrzebne?")},
                      {QStringLiteral("Zgubione"), true, QString()}};
    // The fields of a TFxA stand for the central object's.
    const std::vector<TOpisPola>& polaOS = TypyFikstury().Klasa(QStringLiteral("TFxA"))->Pola;
    TZakresStraznika zakres = ZakresFikstury(mapa, nullptr);
    zakres.PolaOS = &polaOS;
    const QStringList linie = Linie(RunCoverageGuard(false, [&] { return zakres; }));
    for (const char* oczekiwana : {
             "C;O_S.Brak;brak pola ustawien w O_S;1;",
             "C;O_S.wInny;typ TFxA (class);1;",
             "C;O_S.Zgubione;brak pola stanu sesji w O_S (zmieniona nazwa?);1;",
             "I;O_S.wInny;do potwierdzenia: stan sesji - czy potrzebne?;1;",
             "KONIEC;C=3;Z=0",
         })
        EXPECT_TRUE(linie.contains(QString::fromLatin1(oczekiwana))) << oczekiwana;
}

// A class with a 16-byte member its description leaves out, and the same
// with that member declared as the program's own.
struct TFxLuka : TBazowa {
    int32_t a = 0;
    // A char array needs no alignment padding, so it fills exactly the 16 bytes between the end of
    // a and the start of b.
    char ukryte[16] = {};
    int32_t b = 0;
};

TEST(StraznikPokrycia, AnUndescribedMemberLeavesALayoutGapUnlessDeclaredAsNotModelData)
{
    const auto raport = [](bool pomocnicze) {
        TBudowaOpisuKlasy<TFxLuka, TBazowa> budowa("TFxLuka", "TBazowa", "dziedzina");
        budowa.Pole(ZORV_POLE_KLASY(TFxLuka, a)).Pole(ZORV_POLE_KLASY(TFxLuka, b));
        if (pomocnicze)
            budowa.Pomocnicze(ZORV_POLE_KLASY(TFxLuka, ukryte));
        const TTypyModelu typy({TBazowa::OpisKlasy(), budowa.Opis()});
        TMapaModelu mapa;
        mapa.Jednostki = {QStringLiteral("dziedzina")};
        mapa.Korzenie = {{QStringLiteral("K"), QStringLiteral("TFxLuka")}};
        return RunCoverageGuard(false, [&] {
            // No root callback is set, since the type check runs without objects.
            TZakresStraznika z;
            z.Typy = &typy;
            z.Mapa = &mapa;
            return z;
        });
    };
    EXPECT_TRUE(raport(false).contains("\r\nZ;TFxLuka;luka 16 B przed polem b - pole bez RTTI?;1;\r\n"));
    EXPECT_TRUE(raport(true).contains("KONIEC;C=0;Z=0"));
}

TEST(StraznikPokrycia, AModelThatKeepsTheMapGivesNoErrorsOrWarnings)
{
    TFxA korzen;
    auto* b = new TFxB;
    // Lista owns its elements, while Odwolania and wInny merely point. The null reference adds no
    // line, so Odwolania shows one TFxA and one TFxB, and the three objects include the root.
    korzen.Lista.emplace_back(new TFxA);
    korzen.Lista.emplace_back(b);
    b->Odwolania = {korzen.Lista[0].get(), nullptr, b};
    korzen.wInny = b;
    EXPECT_EQ(Linie(Instancje(&korzen)), (QStringList{
                                              "POKRYCIE;instancje;mapa=4",
                                              "I;statystyka;obiektow w modelu: 3;1;",
                                              "E;TFxA.Lista;TFxA;1",
                                              "E;TFxA.Lista;TFxB;1",
                                              "E;TFxB.Odwolania;TFxA;1",
                                              "E;TFxB.Odwolania;TFxB;1",
                                              "K;TFxA;2",
                                              "K;TFxB;1",
                                              "KONIEC;C=0;Z=0",
                                          }));
}

TEST(StraznikPokrycia, AnObjectInTwoOwningListsIsReportedOnceAndWalkedOnce)
{
    TFxA korzen;
    auto* wspolny = new TFxA;
    wspolny->Lista.emplace_back(new TFxA);
    korzen.Lista.emplace_back(new TFxA);
    korzen.Lista.emplace_back(wspolny);
    // The walk enters the first element's list before moving to the next element, so the shared
    // object is met here first and the repeat is reported at Korzen.Lista[1].
    korzen.Lista[0]->Lista.emplace_back(wspolny);
    const QStringList linie = Linie(Instancje(&korzen));
    // One owner must let go before korzen is destroyed, or the shared object would be deleted
    // twice. The report has to run first, while both owners exist.
    korzen.Lista[0]->Lista[0].release();
    EXPECT_TRUE(linie.contains(
        "C;TFxA.Lista;obiekt jest juz wlasnoscia innej listy lub pola (podwojna wlasnosc);1;Korzen.Lista[1]"))
        << linie.join('\n').toStdString();
    // Four objects, and the shared one's own element observed once: its
    // fields were not walked again.
    EXPECT_TRUE(linie.contains("K;TFxA;4"));
    // Two elements in the root's list, one in the first element's and one in the shared object's
    // make 4; walking the shared object twice would give 5.
    EXPECT_TRUE(linie.contains("E;TFxA.Lista;TFxA;4"));
    EXPECT_TRUE(linie.contains("KONIEC;C=1;Z=0"));
}

TEST(StraznikPokrycia, AReferenceToAnObjectOutsideTheModelIsAnErrorOfTheSecondPass)
{
    TFxA korzen;
    korzen.Lista.emplace_back(new TFxA);
    // The object leaves the model but stays alive in usuniety, so its class can still be named.
    // Clearing the list drops the null left by the move, which would be a warning, and puts b at
    // index 0.
    auto usuniety = std::move(korzen.Lista[0]);
    korzen.Lista.clear();
    korzen.wInny = usuniety.get();
    auto* b = new TFxB;
    korzen.Lista.emplace_back(b);
    {
        // The reference outlives its target, so the guard gets an address with no live object
        // behind it and prints ? for the class.
        TFxA zwolniony;
        b->Odwolania.push_back(&zwolniony);
    }
    const QStringList linie = Linie(Instancje(&korzen));
    EXPECT_TRUE(linie.contains("C;TFxA.wInny;odwolanie do obiektu spoza modelu (klasa TFxA);1;Korzen"));
    EXPECT_TRUE(linie.contains("C;TFxB.Odwolania;odwolanie do obiektu spoza modelu (klasa ?);1;Korzen.Lista[0].Odwolania[0]"));
    EXPECT_TRUE(linie.contains("E;TFxB.Odwolania;?;1"));
    EXPECT_TRUE(linie.contains("KONIEC;C=2;Z=0"));
}

TEST(StraznikPokrycia, NilElementsOfOwningListsAreCountedAsOneWarning)
{
    TFxA korzen;
    // Resizing creates 500 null owners. They share one line with the count and the first position,
    // and KONIEC counts lines, hence Z=1.
    korzen.Lista.resize(500);
    const QStringList linie = Linie(Instancje(&korzen));
    EXPECT_TRUE(linie.contains("Z;TFxA.Lista;nil na liscie wlasnej;500;Korzen.Lista[0]"));
    EXPECT_TRUE(linie.contains("I;statystyka;obiektow w modelu: 1;1;"));
    EXPECT_TRUE(linie.contains("KONIEC;C=0;Z=1"));
}

TEST(StraznikPokrycia, AMissingRootAndAnElementOfAClassTheMapDoesNotAllow)
{
    TMapaModelu mapa = MapaFikstury();
    // The map now names two roots but the callback delivers one, so the second counts as null. The
    // element that the map disallows is an error, yet it still appears in the E count.
    mapa.Korzenie.push_back({QStringLiteral("Drugi"), QStringLiteral("TFxA")});
    mapa.Wpisy[0].Elementy = QStringLiteral("TFxB");
    TFxB korzen;
    korzen.Lista.emplace_back(new TFxA);
    const QStringList linie =
        Linie(RunCoverageGuard(true, [&] { return ZakresFikstury(mapa, &korzen); }));
    EXPECT_TRUE(linie.contains("C;TFxA.Lista;element klasy TFxA, mapa podaje TFxB;1;Korzen.Lista[0]"));
    EXPECT_TRUE(linie.contains("Z;Drugi;korzen modelu = nil;1;"));
    EXPECT_TRUE(linie.contains("E;TFxA.Lista;TFxA;1"));
}

TEST(StraznikPokrycia, AnExceptionGivesTheThreeFixedLines)
{
    // The return type is spelled out because a body that just throws would deduce void. In the
    // message the semicolon becomes a comma and CR and LF a space each, which keeps the columns
    // and lines intact.
    const QString raport = RunCoverageGuard(true, []() -> TZakresStraznika {
        throw std::runtime_error("brak; modelu\r\n");
    });
    EXPECT_EQ(raport, "POKRYCIE;blad;mapa=4\r\nC;-;wyjatek: std::runtime_error: brak, modelu  ;1;\r\nKONIEC;C=1;Z=0\r\n");
}

} // namespace
