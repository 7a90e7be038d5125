/*
 * Checks the guard that compares the model's classes with a map of how their fields are treated.
 * Called with false it reports on the types, with true on the objects of the live model; both
 * reports are lines of semicolon-separated parts between a POKRYCIE header and a KONIEC line with
 * the totals. Other tests put questions to the type description and the map directly. The last two
 * build a model first, because the guard works on the global one.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "files/straznikpokrycia.h"
#include "files/typymodelu.h"
#include "model/tbc_block.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/random.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"

namespace {

QStringList Linie(const QString& raport)
{
    QStringList linie = raport.split(QStringLiteral("\r\n"));
    // The report ends with CR LF, so the last piece is empty and is taken off; front and back are
    // then real lines.
    EXPECT_EQ(linie.takeLast(), "");
    return linie;
}

QStringList ZNaglowkiem(const QStringList& linie, const QString& poczatek)
{
    QStringList wynik;
    for (const QString& l : linie)
        if (l.startsWith(poczatek))
            wynik << l;
    return wynik;
}

TEST(KlasyProgramu, TheTypeReportOfTheProgramsClassesIsClean)
{
    const QStringList linie = Linie(RunCoverageGuard(false));
    EXPECT_EQ(linie.front(), "POKRYCIE;typy;mapa=4");
    EXPECT_EQ(linie.back(), "KONIEC;C=0;Z=0") << linie.join('\n').toStdString();
    // Exact totals: a class or field added to the model changes them, and the new numbers have to
    // be entered here.
    EXPECT_EQ(ZNaglowkiem(linie, "I;statystyka;"), (QStringList{
                                                       "I;statystyka;klas w modelu: 46;1;",
                                                       "I;statystyka;odwolan w...: 24;1;",
                                                       "I;statystyka;pol bez obslugi: 0;1;",
                                                       "I;statystyka;pol prostych: 226;1;",
                                                       "I;statystyka;pol z mapy: 54;1;",
                                                   }));
    // Collects the second part of each matching line, the class name, as section counts from 0. A
    // new class derived from TBazowa that stays outside the model must be added to the expected
    // list.
    QStringList pozaModelem;
    for (const QString& l : linie)
        if (l.endsWith(";klasa pochodna TBazowa poza modelem;1;"))
            pozaModelem << l.section(';', 1, 1);
    EXPECT_EQ(pozaModelem, (QStringList{"TBazowa", "THarm_RS", "THGrupaKompetencji", "THPole", "THPole_B",
                                        "THPracownik", "THStanowisko", "THZasob", "TUzupelnienieHPola", "ZASOB"}));
}

TEST(KlasyProgramu, ClassesAreFoundByUnitAndFieldsKeepTheirFileOrder)
{
    const TTypyModelu& typy = TTypyModelu::Program();
    ASSERT_NE(typy.KlasaKwalifikowana(QStringLiteral("dziedzina.tstanowisko")), nullptr);
    // The name was given in lower case, so the search ignores case and returns the class with its
    // own spelling.
    EXPECT_EQ(typy.KlasaKwalifikowana(QStringLiteral("dziedzina.tstanowisko"))->Nazwa, "TStanowisko");
    // The right class under the wrong unit must not be found.
    EXPECT_EQ(typy.KlasaKwalifikowana(QStringLiteral("baza_wiedzy.TStanowisko")), nullptr);
    EXPECT_EQ(typy.KlasaKwalifikowana(QStringLiteral("baza_wiedzy.TK_YV_LPC"))->Nazwa, "TK_YV_LPC");

    QStringList pola;
    for (const TPoleKlasy& p : typy.Pola(*typy.Klasa(QStringLiteral("TOkres"))))
        pola << p.Pole->Nazwa;
    // Comparing whole lists checks the order as well as the names.
    EXPECT_EQ(pola, (QStringList{"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji", "Pozytywny",
                                 "Cykliczny", "DzienTygodniaPocz", "DzienTygodniaKon", "Kod", "Wydajnosc",
                                 "KolorNaGancie", "BgnDate", "EndDate", "BgnDateDT", "EndDateDT", "TypOkr"}));
}

TEST(KlasyProgramu, MapEntriesAndTheReferenceRuleOnTheModelsFields)
{
    const TTypyModelu& typy = TTypyModelu::Program();
    const TMapaModelu& mapa = TMapaModelu::Program();
    // Searches only the class's own field list, so a test must name a class that has the field
    // there. The class must exist, since its pointer is used at once.
    const auto rodzaj = [&](const char* klasa, const char* pole) {
        const TOpisKlasy* k = typy.Klasa(QString::fromLatin1(klasa));
        return KlasyfikujPole(typy, mapa, {ZnajdzPole(k->Pola, QString::fromLatin1(pole)), k});
    };
    const TKlasyfikacjaPola okres = rodzaj("TBC_Block", "wOkresu");
    EXPECT_EQ(okres.Rodzaj, TRodzajPolaMapy::ObiektWlasny);
    EXPECT_EQ(KlasaOczekiwana(okres)->Nazwa, "TOkres");
    const TKlasyfikacjaPola powiazany = rodzaj("ZASOB", "wZasoboPowiazanego");
    EXPECT_EQ(powiazany.Rodzaj, TRodzajPolaMapy::Odwolanie);
    // -1 means that no map entry applies: the reference rule alone has decided.
    EXPECT_EQ(powiazany.Wpis, -1);
    EXPECT_EQ(KlasaOczekiwana(powiazany)->Nazwa, "ZASOB");
    // A field can be a reference without the leading w in its name.
    EXPECT_EQ(rodzaj("TGrupaKompetencji", "ZasobNadrzedny").Rodzaj, TRodzajPolaMapy::Odwolanie);
    EXPECT_EQ(rodzaj("TKryterium_Oceny", "StopnieWaznosci").Rodzaj, TRodzajPolaMapy::Proste);
    EXPECT_EQ(rodzaj("TProgramProdukcji", "WskMinMozliwe").Rodzaj, TRodzajPolaMapy::Proste);
}

TEST(KlasyProgramu, TheCentralObjectsSettingsAndStateFieldsAreFoundByName)
{
    const std::vector<TOpisPola>& pola = TO_S::PolaModelu();
    for (const char* nazwa : {"USTAWIENIAINI", "ustgendanych", "Force_backward", "czas_zero", "jedn_czasu"})
        EXPECT_NE(ZnajdzPole(pola, QString::fromLatin1(nazwa)), nullptr) << nazwa;
    // The same name with an underscore counts as a different one.
    EXPECT_EQ(ZnajdzPole(pola, QStringLiteral("Ustawienia_INI")), nullptr);
    const TOpisPola* jednostka = ZnajdzPole(pola, QStringLiteral("jedn_czasu"));
    EXPECT_EQ(jednostka->Typ->Rodzaj, TRodzajTypu::Rekord);
    // The unit of time is a record, so its parts are looked up in the field list of its type.
    EXPECT_NE(ZnajdzPole(jednostka->Typ->PolaRekordu, QStringLiteral("krotnosc")), nullptr);
}

class StraznikModelu : public zorv::test::CentralObjectTest {};

TEST_F(StraznikModelu, TheGeneratedPackageModelKeepsTheMap)
{
    // The counts and the seed must be set before WyborPakietu, which builds the model from them.
    // The fixed seed gives the same model in each run.
    zorv::test::UstawLicznikiGeneratora({.zasoby = 4, .zlecenia = 5, .procesy = 3, .operacjeMin = 2,
                                         .operacjeMax = 3, .grupyPracownikow = 2, .pracownicy = 4});
    RandSeed = 4242u;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    const QStringList linie = Linie(RunCoverageGuard(true));
    EXPECT_EQ(linie.front(), "POKRYCIE;instancje;mapa=4");
    EXPECT_TRUE(ZNaglowkiem(linie, "C;").isEmpty()) << linie.join('\n').toStdString();
    EXPECT_TRUE(ZNaglowkiem(linie, "Z;").isEmpty()) << linie.join('\n').toStdString();
    EXPECT_EQ(linie.back(), "KONIEC;C=0;Z=0");
    // The four resources asked for above come back as four workstations.
    EXPECT_TRUE(linie.contains("K;TStanowisko;4"));
    EXPECT_EQ(ZNaglowkiem(linie, "I;statystyka;obiektow w modelu: ").size(), 1);
}

TEST_F(StraznikModelu, AWorkstationLeftOutOfTheSystemIsAReferenceOutsideTheModel)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TStanowisko* ws = sp.DodajStanowisko(nullptr, nullptr);
    // Moving the pointer out takes the workstation from the list but keeps it alive until the test
    // ends. The guard can therefore still read its class through the reference set below.
    auto odlaczony = std::move(sp.ListaStanowisk.back());
    sp.ListaStanowisk.pop_back();
    // Added after the removal, so this one stands at index 0, the place named in the expected
    // line.
    TStanowisko* drugi = sp.DodajStanowisko(nullptr, nullptr);
    drugi->wZasoboPowiazanego = ws;
    const QStringList linie = Linie(RunCoverageGuard(true));
    // The line names the class that declares the field, ZASOB, then the class of the object
    // referred to, and last the path of the object that holds the reference.
    EXPECT_TRUE(linie.contains("C;ZASOB.wZasoboPowiazanego;odwolanie do obiektu spoza modelu (klasa TStanowisko);1;"
                               "SystemProdukcyjny.ListaStanowisk[0]"))
        << linie.join('\n').toStdString();
}

} // namespace
