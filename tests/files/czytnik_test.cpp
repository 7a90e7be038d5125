/*
 * Writes and reads small trees of the fixture classes as JSON and checks what ReadModelJson
 * accepts, skips and reports. Plik wraps a root object's text into a whole model file, Czytaj
 * reads it into a root that the test owns, and TOdczyt carries the result, the statistics line and
 * the report. Writing and reading share the scope made by Zakres, which ties the class table, the
 * map and the root together. Most faults in the content are tolerated, so a test often expects Ok
 * together with a count and a report line.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "files/czytnik.h"
#include "files/pisarz.h"
#include "fiksturaklas.h"

namespace {

using zorv::test::TFxA;
using zorv::test::TFxB;
using zorv::test::TFxRodzaj;

// One map shared by all tests; a test that needs another one changes a copy.
const TMapaModelu& Mapa()
{
    static const TMapaModelu mapa = zorv::test::MapaFikstury();
    return mapa;
}

// The scope stores the address of the map and a pointer to the root, so both must outlive the read
// or write that uses it.
TZakresPlikowJ Zakres(TFxA* korzen, const TMapaModelu& mapa = Mapa())
{
    TZakresPlikowJ z;
    z.Typy = &zorv::test::TypyFikstury();
    z.Mapa = &mapa;
    z.Korzenie = [korzen] { return std::vector<void*>{korzen}; };
    return z;
}

QString Zapisz(TFxA& korzen)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    EXPECT_TRUE(WriteModelJson(bufor, statystyka, Zakres(&korzen))) << statystyka.toStdString();
    return QString::fromUtf8(bufor.data());
}

// Ma looks for a piece of the one statistics line, so counts are sought with both semicolons:
// ";bledy=1;" does not match ";bledy=10;". WRaporcie needs a whole report line, leading spaces
// included.
struct TOdczyt {
    bool Ok = false;
    QString Statystyka;
    QStringList Raport;

    bool Ma(const QString& fragment) const { return Statystyka.contains(fragment); }
    bool WRaporcie(const QString& linia) const { return Raport.contains(linia); }
};

TOdczyt Czytaj(const QByteArray& tekst, TFxA& korzen, const TMapaModelu& mapa = Mapa())
{
    QBuffer bufor;
    // The data go in before open(), since QBuffer ignores setData() on an open buffer.
    bufor.setData(tekst);
    bufor.open(QIODevice::ReadOnly);
    TOdczyt o;
    o.Ok = ReadModelJson(bufor, &o.Raport, o.Statystyka, Zakres(&korzen, mapa));
    return o;
}

// A model file whose root is `korzen` (a JSON object text).
QByteArray Plik(const QString& korzen, const QString& naglowek = QStringLiteral("\"wersjaFormatu\":1"))
{
    // The header text is put in as it stands, so a test can name another format version or add a
    // map version.
    return ("{\"format\":\"zorv-model\"," + naglowek + ",\"korzenie\":{\"Korzen\":" + korzen + "}}").toUtf8();
}

TEST(Czytnik, AFixtureWithForwardAndBackwardReferencesReadsBackToTheSameBytes)
{
    TFxA a;
    auto* b = new TFxB;
    auto* c = new TFxA;
    auto* d = new TFxA;
    // The tree is a with b, c and an empty place, and d under c. The lists own the objects; the
    // raw pointers are used only to link them while a lives.
    a.Lista.emplace_back(b);
    a.Lista.emplace_back(c);
    a.Lista.emplace_back(nullptr);
    c->Lista.emplace_back(d);
    a.wInny = d;  // before its target
    b->wInny = c; // before its target
    d->wInny = b; // after it
    b->Odwolania = {d, nullptr, &a, c};
    b->Liczba = QStringLiteral("tekst \"w\" cudzyslowie\t\u017c\u00f3\u0142w");
    // Written as a difference because 2147483648 does not fit an int, so the minimum cannot be
    // written as a single literal.
    c->Liczba = -2147483647 - 1;
    c->Rekord = {7, 0.1};
    c->Dni = 0b110;
    c->Rodzaj = TFxRodzaj::Awaria;
    // One third has no exact decimal form, so equal bytes at the end depend on enough digits being
    // written.
    d->Rekord.Waga = 1.0 / 3.0;
    a.Id = QStringLiteral("K");
    const QString tekst = Zapisz(a);
    ASSERT_TRUE(tekst.contains("{\"$ref\":")) << tekst.toStdString();

    TFxA nowy;
    const TOdczyt o = Czytaj(tekst.toUtf8(), nowy);
    EXPECT_TRUE(o.Ok);
    // The four objects are all referred to, so all four have an id. The six references are the
    // three wInny and the three non-null entries of Odwolania; the null entry is not counted.
    EXPECT_TRUE(o.Ma(";obiekty=4;obiekty_w_pliku=4;z_id=4;odwolania=6;nierozwiazane=0;poza=0;pominiete=0;bledy=0;"))
        << o.Statystyka.toStdString();
    EXPECT_TRUE(o.Raport.isEmpty()) << o.Raport.join('\n').toStdString();
    EXPECT_EQ(Zapisz(nowy), tekst);
    // The empty place in the list is kept, so there are three elements and not two.
    ASSERT_EQ(nowy.Lista.size(), 3U);
    auto* nb = dynamic_cast<TFxB*>(nowy.Lista[0].get());
    ASSERT_NE(nb, nullptr);
    // The references must lead into the newly read tree, here back to its root, and not to the
    // objects that were written.
    EXPECT_EQ(nb->Odwolania[2], &nowy);
    EXPECT_EQ(nowy.wInny, nowy.Lista[1]->Lista[0].get());
}

TEST(Czytnik, TheCasesOfATolerantRead)
{
    const QString a1 = "{\"$id\":1,\"Liczba\":1}";
    const QString a2 = "{\"$id\":1,\"Liczba\":2}";
    TFxA k;
    // Two objects under one id: the first is the target, the second noted.
    TOdczyt o = Czytaj(Plik("{\"Lista\":[" + a1 + "," + a2 + "],\"wInny\":{\"$ref\":1}}"), k);
    EXPECT_TRUE(o.Ok);
    ASSERT_EQ(k.Lista.size(), 2U);
    EXPECT_EQ(k.wInny, k.Lista[0].get());
    EXPECT_TRUE(o.WRaporcie("  Korzen.Lista[1]: powtorzony $id 1")) << o.Raport.join('\n').toStdString();

    // Seven references to nothing: all counted, the first five described.
    QString refy;
    for (int i = 0; i < 7; ++i)
        refy += QStringLiteral("%1{\"$ref\":%2}").arg(i > 0 ? "," : "").arg(100 + i);
    TFxB kb;
    o = Czytaj(Plik("{\"Odwolania\":[" + refy + "]}"), kb);
    // The ids run from 100 to 106. Those up to 104 get a line of their own and count in bledy; 105
    // and 106 show only in the total of 7.
    EXPECT_TRUE(o.Ma(";nierozwiazane=7;") && o.Ma(";bledy=5;")) << o.Statystyka.toStdString();
    EXPECT_TRUE(o.WRaporcie("  $ref: brak obiektu o $id 104 - odwolanie zostaje puste"));
    EXPECT_FALSE(o.Raport.join('\n').contains("105"));
    EXPECT_TRUE(o.WRaporcie("Odwolania bez obiektu docelowego (zostaja puste): 7"));

    // An unknown class is skipped and named; the list is one shorter.
    o = Czytaj(Plik("{\"Lista\":[{\"Liczba\":1},{\"$klasa\":\"TFxZ\"},{\"Liczba\":3}]}"), k);
    // k still holds the two elements of the first read, so the size of 2 also shows that a read
    // replaces the list and does not add to it.
    ASSERT_EQ(k.Lista.size(), 2U);
    EXPECT_EQ(k.Lista[1]->Liczba, 3);
    EXPECT_TRUE(o.Ma(";pominiete=1;") && o.Ma(";nieznane_klasy=1;"));
    EXPECT_TRUE(o.WRaporcie("Klasy nieznane tej wersji programu - obiekty pominiete (1):"));
    EXPECT_TRUE(o.WRaporcie("  TFxZ"));

    // A class the reader cannot make: the element is noted and left out.
    o = Czytaj(Plik("{\"Lista\":[{\"$klasa\":\"TFxC\",\"Poczatek\":3},{}]}"), k);
    // Only the plain {} after the refused element is left; one bad element does not end the list.
    EXPECT_EQ(k.Lista.size(), 1U);
    EXPECT_TRUE(o.WRaporcie("  Korzen.Lista[0]: EOdczytJSON: klasa TFxC: konstruktor z parametrami, brak w fabryce "
                            "odczytu"))
        << o.Raport.join('\n').toStdString();

    // A reference marked outside the model takes no position.
    o = Czytaj(Plik("{\"$id\":1,\"Lista\":[{\"$id\":2,\"$klasa\":\"TFxB\",\"Odwolania\":[{\"$poza\":\"TFxA\"},"
                    "{\"$ref\":1},null]}]}"),
               k);
    auto* b = dynamic_cast<TFxB*>(k.Lista.at(0).get());
    ASSERT_NE(b, nullptr);
    // Three entries give two: the one marked $poza vanishes, while the null keeps its place.
    EXPECT_EQ(b->Odwolania, (std::vector<TFxA*>{&k, nullptr}));
    EXPECT_TRUE(o.Ma(";poza=1;"));

    // A foreign member is named, a member the map leaves out is not.
    TMapaModelu bezOdwolan = Mapa();
    // Entry 1 of the map describes Odwolania; marked lPomijana, it is passed over without being
    // called unknown.
    bezOdwolan.Wpisy[1].Rodzaj = lPomijana;
    o = Czytaj(Plik("{\"Obce\":1,\"Odwolania\":[{\"$ref\":5}]}"), kb, bezOdwolan);
    EXPECT_TRUE(o.Ma(";nieznane_pola=1;") && o.Ma(";pierwsze_nieznane=TFxB.Obce"));
    // The reference to the absent object 5 is inside the field left out, so it is neither counted
    // nor reported as unresolved.
    EXPECT_TRUE(o.Ma(";odwolania=0;") && o.Ma(";bledy=0;")) << o.Statystyka.toStdString();

    // A newer format is read as far as it goes.
    o = Czytaj(Plik("{\"Liczba\":12}", "\"wersjaFormatu\":2,\"wersjaMapy\":9"), k);
    EXPECT_TRUE(o.Ok);
    EXPECT_EQ(k.Liczba, 12);
    EXPECT_TRUE(o.Ma(";nowszy=1;"));
    EXPECT_TRUE(o.WRaporcie("UWAGA: plik z nowszej wersji programu (wersjaFormatu 2, ta wersja czyta 1) - wczytano, "
                            "co sie dalo"));
    EXPECT_TRUE(o.WRaporcie("UWAGA: mapa modelu w pliku: 9, w tej wersji: 4"));
}

// Values that do not fit their field leave it as it was and are noted.
TEST(Czytnik, PlainValuesOutOfRangeLeaveTheFieldAlone)
{
    struct TPrzypadek {
        const char* pole;
        const char* wartosc;
        const char* blad; // empty: read
    };
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits. The number of twenty nines
    // exceeds 64 bits as well, so it is refused as no integer at all and gets the other message.
    // Enumerations and sets accept names and numbers, even mixed in one array; a single bad
    // element refuses the whole set.
    const TPrzypadek przypadki[] = {
        {"Liczba", "2147483647", ""},
        {"Liczba", "-2147483648", ""},
        {"Liczba", "4294967297", "liczba 4294967297 poza zakresem typu Integer"},
        {"Liczba", "-2147483649", "liczba -2147483649 poza zakresem typu Integer"},
        {"Liczba", "99999999999999999999", "oczekiwano liczby calkowitej: 99999999999999999999"},
        {"Liczba", "1.5", "oczekiwano liczby calkowitej: 1.5"},
        {"Liczba", "\"7\"", "oczekiwano liczby calkowitej"},
        {"Rodzaj", "2", ""},
        {"Rodzaj", "\"Przerwa\"", ""},
        {"Rodzaj", "99", "wartosc 99 poza zakresem typu TFxRodzaj"},
        {"Rodzaj", "-1", "wartosc -1 poza zakresem typu TFxRodzaj"},
        {"Rodzaj", "\"Urlop\"", "nieznana wartosc Urlop typu TFxRodzaj"},
        {"Dni", "[\"Awaria\",0]", ""},
        {"Dni", "[\"Zmiana\",3]", "element zbioru poza zakresem: TFxDni"},
        {"Dni", "{}", "oczekiwano tablicy (zbior)"},
        {"Rekord", "{\"od\":4,\"Waga\":\"NaN\"}", ""},
        {"Rekord", "{\"Waga\":1e99999}", "oczekiwano liczby: 1e99999"},
        {"Rekord", "[]", "oczekiwano obiektu (rekord TFxRekord)"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.pole) + " = " + p.wartosc);
        TFxA k;
        // Known start values, against which the fields are compared after a refused value.
        k.Liczba = 5;
        k.Rodzaj = TFxRodzaj::Zmiana;
        k.Dni = 0b10;
        k.Rekord = {1, 2.5};
        const TOdczyt o = Czytaj(Plik(QStringLiteral("{\"%1\":%2}").arg(p.pole, p.wartosc)), k);
        EXPECT_TRUE(o.Ok);
        // A row without an error has changed its field, so the comparisons with the start values
        // do not apply to it.
        if (*p.blad == 0) {
            EXPECT_TRUE(o.Ma(";bledy=0;")) << o.Statystyka.toStdString();
            continue;
        }
        // The error names the path from the root and the field, then the error class, then the
        // reason; it may be followed by more statistics or end the line.
        EXPECT_TRUE(o.Ma(QStringLiteral(";bledy=1;pierwszy_blad=Korzen.%1: EOdczytJSON: %2").arg(p.pole, p.blad)) ||
                    o.Statystyka.endsWith(QStringLiteral(";pierwszy_blad=Korzen.%1: EOdczytJSON: %2").arg(p.pole, p.blad)))
            << o.Statystyka.toStdString();
        EXPECT_EQ(k.Liczba, 5);
        EXPECT_EQ(k.Rodzaj, TFxRodzaj::Zmiana);
        EXPECT_EQ(k.Dni, 0b10U);
        EXPECT_EQ(k.Rekord.Od, 1);
        EXPECT_EQ(k.Rekord.Waga, 2.5);
    }
}

// An object written twice as owned would be freed twice: the second place
// stays empty and the first keeps it.
TEST(Czytnik, ASecondOwnershipIsDropped)
{
    TFxA k;
    const TOdczyt o = Czytaj(Plik("{\"Lista\":[{\"$id\":1,\"Liczba\":1},{\"Lista\":[{\"$ref\":1,\"$podwojna\":true}]},"
                                  "{\"$ref\":1}],\"wInny\":{\"$ref\":1}}"),
                             k);
    EXPECT_TRUE(o.Ok);
    // Of the three elements written, the last is a reference to object 1, which Lista[0] already
    // owns, so it is dropped and two remain.
    ASSERT_EQ(k.Lista.size(), 2U);
    EXPECT_TRUE(k.Lista[1]->Lista.empty());
    // An ordinary reference to the same object is still resolved, as it claims no ownership.
    EXPECT_EQ(k.wInny, k.Lista[0].get());
    EXPECT_TRUE(o.WRaporcie("  Korzen.Lista[2]: $ref w liscie wlasnej - obiekt ma juz wlasciciela, element pominiety"))
        << o.Raport.join('\n').toStdString();
    EXPECT_TRUE(o.WRaporcie("  Korzen.Lista[1].Lista[0]: $ref w liscie wlasnej - obiekt ma juz wlasciciela, element "
                            "pominiety"));
}

// A reference resolves only to an object of the class the field admits.
TEST(Czytnik, AReferenceToAnObjectOfTheWrongClassStaysEmpty)
{
    TMapaModelu tylkoB = Mapa();
    // Narrows the class that Odwolania admits to TFxB, in a copy of the map that must live until
    // the read is over.
    tylkoB.Wpisy[1].Elementy = QStringLiteral("TFxB");
    TFxB k;
    const TOdczyt o = Czytaj(Plik("{\"Lista\":[{\"$id\":1},{\"$id\":2,\"$klasa\":\"TFxB\"}],"
                                  "\"Odwolania\":[{\"$ref\":1},{\"$ref\":2}]}"),
                             k, tylkoB);
    EXPECT_TRUE(o.Ok);
    ASSERT_EQ(k.Lista.size(), 2U);
    // Object 1 is a TFxA, so its entry becomes null but keeps its position, unlike an entry marked
    // $poza, which is dropped.
    EXPECT_EQ(k.Odwolania, (std::vector<TFxA*>{nullptr, k.Lista[1].get()}));
    EXPECT_TRUE(o.Ma(";nierozwiazane=1;")) << o.Statystyka.toStdString();
    EXPECT_TRUE(o.WRaporcie("  $ref 1: obiekt klasy TFxA nie pasuje do pola TFxB.Odwolania - odwolanie zostaje puste"))
        << o.Raport.join('\n').toStdString();
}

// Nesting as deep as the parser lets through is read; one level more stops
// the read before anything is made.
TEST(Czytnik, NestingUpToTheParsersLimitIsRead)
{
    // Wraps an empty object in the given number of levels, from the inside out, so the root has
    // the highest Liczba. Each level nests an object and an array: with 99 levels, the innermost
    // object and the two outer objects of Plik, the text is 2 + 198 + 1 = 201 deep.
    const auto lancuch = [](int poziomow) {
        QString tekst = "{}";
        for (int i = 1; i <= poziomow; ++i)
            tekst = QStringLiteral("{\"Liczba\":%1,\"Lista\":[").arg(i) + tekst + "]}";
        return tekst;
    };
    TFxA k;
    TOdczyt o = Czytaj(Plik(lancuch(99)), k);
    EXPECT_TRUE(o.Ok) << o.Statystyka.toStdString();
    // 99 levels and the empty object inside them make 100 objects, the root included.
    EXPECT_TRUE(o.Ma(";obiekty=100;")) << o.Statystyka.toStdString();
    int glebokosc = 0;
    for (const TFxA* e = &k; !e->Lista.empty(); e = e->Lista.front().get())
        ++glebokosc;
    EXPECT_EQ(glebokosc, 99);

    TFxA pusty;
    o = Czytaj(Plik(lancuch(100)), pusty);
    // Unlike the faults above, this one fails the whole read: no object is counted and the root's
    // list stays empty.
    EXPECT_FALSE(o.Ok);
    EXPECT_TRUE(o.Ma("zbyt gleboko zagniezdzone") && o.Ma(";obiekty=0;"));
    EXPECT_TRUE(pusty.Lista.empty());
}

} // namespace
