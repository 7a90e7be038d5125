/*
 * Checks the exact JSON text that the model and settings writers put on a device, and the one-line
 * statistics they return. The first tests use the small fixture classes TFxA and TFxB: Zakres
 * describes a root object, Zapisz writes it to memory, and the result is compared as text. A field
 * that cannot be read is noted and the write goes on, while a device that refuses bytes ends it.
 * The tests on PisarzProgramu pass no scope and so write the program's own model and settings, at
 * the end as a whole folder of files.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "app/obslugaT.h"
#include "app/ustawienia.h"
#include "platform/tdatetime.h"
#include "files/pisarz.h"
#include "fiksturaklas.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tokres.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "support/programfolder.h"

namespace {

using zorv::test::TFxA;
using zorv::test::TFxB;

// One static map for all tests, because each scope made by Zakres keeps only its address.
const TMapaModelu& Mapa()
{
    static const TMapaModelu mapa = zorv::test::MapaFikstury();
    return mapa;
}

// The lambda copies the pointer and not the object, so the root must outlive the returned scope. A
// null root is allowed: the list then holds one null element, which is written as "Korzen":null.
TZakresPlikowJ Zakres(TFxA* korzen)
{
    TZakresPlikowJ z;
    z.Typy = &zorv::test::TypyFikstury();
    z.Mapa = &Mapa();
    z.Korzenie = [korzen] { return std::vector<void*>{korzen}; };
    return z;
}

struct TWynik {
    bool Ok = false;
    QString Tekst;
    QString Statystyka;
};

TWynik Zapisz(const TZakresPlikowJ& zakres)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    TWynik w;
    w.Ok = WriteModelJson(bufor, w.Statystyka, zakres);
    // Tekst is decoded from UTF-8, so its length can differ from the number of bytes written; a
    // check of the byte count has to encode it again.
    w.Tekst = QString::fromUtf8(bufor.data());
    return w;
}

// Compared literally, so a change in the order of keys, in the version numbers or in the placing
// of CR LF breaks these tests.
const char* const kNaglowek = "{\"format\":\"zorv-model\",\"wersjaFormatu\":1,\"wersjaMapy\":4,\r\n\"korzenie\":{\r\n";

// The members that an untouched TFxA writes before Lista and wInny, without the braces, so that a
// caller can put $id and $klasa in front of them. The number fills NrInstancji; an enum such as
// Rodzaj is written by name.
QString Pusty(int nr, const QString& dalej = QString())
{
    return QStringLiteral("\"Id\":\"\",\"Nazwa\":\"\",\"Symbol\":\"\",\"Komentarz\":\"\",\"idw\":0,\"NrInstancji\":%1,"
                          "\"Liczba\":0,\"Rekord\":{\"Od\":0,\"Waga\":0},\"Dni\":[],\"Rodzaj\":\"Zmiana\"")
               .arg(nr) +
           dalej;
}

TEST(Pisarz, AnEmptyRootAndAMissingOne)
{
    TFxA a;
    // Set by hand, so that the expected text does not depend on what the constructor gives.
    a.NrInstancji = 3;
    TWynik w = Zapisz(Zakres(&a));
    EXPECT_TRUE(w.Ok);
    // Nothing refers to the root, so it carries no $id, and the statistics below say z_id=0.
    EXPECT_EQ(w.Tekst, QString::fromLatin1(kNaglowek) + "\"Korzen\":{" + Pusty(3) +
                           ",\"Lista\":[],\"wInny\":null}},\r\n\"kontrola\":{\"obiektow\":1,\"odwolan\":0,"
                           "\"pozaModelem\":0,\"podwojnaWlasnosc\":0,\"bledow\":0,\"polaBezObslugi\":[],"
                           "\"opisyBledow\":[]}}\r\n");
    // The byte count covers the whole output, including the closing control section and its line
    // end.
    EXPECT_TRUE(w.Statystyka.startsWith("ZAPIS;model;ok=1;bajty=" + QString::number(w.Tekst.toUtf8().size()) +
                                        ";obiekty=1;z_id=0;odwolania=0;poza=0;podwojne=0;bledy=0;bez_obslugi=0;klas=1;"))
        << w.Statystyka.toStdString();

    w = Zapisz(Zakres(nullptr));
    EXPECT_TRUE(w.Tekst.startsWith(QString::fromLatin1(kNaglowek) + "\"Korzen\":null},\r\n\"kontrola\":{\"obiektow\":0,"));
}

TEST(Pisarz, IdsReferencesOwnershipAndPlainValues)
{
    TFxA a;
    // Not owned by anything under the root, so the two references to it become {"$poza":"TFxA"},
    // with the class in place of a number.
    TFxA poza;
    auto* b = new TFxB;
    auto* c = new TFxA;
    a.Lista.emplace_back(b);
    a.Lista.emplace_back(c);
    a.Lista.emplace_back(nullptr);
    a.Lista.emplace_back(b); // owned twice: written once in full
    // TFxB has a text member of the same name as the number in TFxA. Both are written: the
    // inherited one as "Liczba" and this one as "TFxB.Liczba", so that no key repeats.
    b->Liczba = QStringLiteral("a\"b\\c\td");
    // The reference to c is written before c itself, and b carries its $id although the reference
    // to b comes only later. Both the numbers and the need for them must therefore be known before
    // the text of b is written.
    b->wInny = c;            // before its target
    c->wInny = b;            // after it
    // With the two wInny links between b and c this makes odwolan 3: the null is not counted, and
    // the outside object goes to pozaModelem, which reaches 2 with a.wInny.
    b->Odwolania = {c, nullptr, &poza};
    c->wInny = b;
    // A value that gets no name in the output; it is written as the bare number 9.
    c->Rodzaj = static_cast<zorv::test::TFxRodzaj>(9);
    // JSON has no number for this value, so it appears as the string "NaN".
    c->Rekord.Waga = std::numeric_limits<double>::quiet_NaN();
    c->Rekord.Od = -4;
    // Bits 0 and 2 are set, so the first and third names are listed, "Zmiana" and "Awaria", and
    // the one between them is left out.
    c->Dni = 0b101;
    a.wInny = &poza;
    a.NrInstancji = b->NrInstancji = c->NrInstancji = 0;

    const TWynik w = Zapisz(Zakres(&a));
    // The list holds b in two owning slots. One has to let go before `a` is destroyed, or b would
    // be deleted twice.
    a.Lista.back().release();
    EXPECT_TRUE(w.Ok);
    // $klasa stands only on the TFxB; the TFxA in the same list goes without it.
    const QString bTekst = "{\"$id\":1,\"$klasa\":\"TFxB\"," + Pusty(0) +
                           ",\"Lista\":[],\"wInny\":{\"$ref\":2},\"TFxB.Liczba\":\"a\\\"b\\\\c\\td\","
                           "\"Odwolania\":[{\"$ref\":2},null,{\"$poza\":\"TFxA\"}]}";
    const QString cTekst = "{\"$id\":2,\"Id\":\"\",\"Nazwa\":\"\",\"Symbol\":\"\",\"Komentarz\":\"\",\"idw\":0,"
                           "\"NrInstancji\":0,\"Liczba\":0,\"Rekord\":{\"Od\":-4,\"Waga\":\"NaN\"},"
                           "\"Dni\":[\"Zmiana\",\"Awaria\"],\"Rodzaj\":9,\"Lista\":[],\"wInny\":{\"$ref\":1}}";
    // obiektow is 3, for a, b and c. The second slot with b adds no object and no odwolan, only
    // one podwojnaWlasnosc, and is written as a reference marked $podwojna.
    EXPECT_EQ(w.Tekst, QString::fromLatin1(kNaglowek) + "\"Korzen\":{" + Pusty(0) + ",\"Lista\":[\r\n" + bTekst +
                           ",\r\n" + cTekst + ",\r\nnull,\r\n{\"$ref\":1,\"$podwojna\":true}],\"wInny\":{\"$poza\":\"TFxA\"}}},"
                           "\r\n\"kontrola\":{\"obiektow\":3,\"odwolan\":3,\"pozaModelem\":2,\"podwojnaWlasnosc\":1,"
                           "\"bledow\":0,\"polaBezObslugi\":[],\"opisyBledow\":[]}}\r\n");
}

} // namespace

namespace {

// TFxA with `ile` fields whose reading throws.
TTypyModelu TypyZBledami(int ile)
{
    // Static, because the added fields keep its address and are used after this function has
    // returned.
    static TOpisTypu zly = [] {
        TOpisTypu t;
        t.Nazwa = QStringLiteral("Zly");
        t.Rodzaj = TRodzajTypu::Calkowity;
        t.Rozmiar = 4;
        t.Czytaj = [](const void*) -> TFieldValue { throw std::runtime_error("nie do odczytu"); };
        return t;
    }();
    // Works on a copy of the class description, so the extra fields exist only in the set of types
    // returned here.
    TOpisKlasy a = TFxA::OpisKlasy();
    // Names run from Zly1. The accessor gives the address of a real member; the failure comes from
    // the type's Czytaj, not from reaching the field.
    for (int i = 1; i <= ile; ++i)
        a.Pola.push_back({QStringLiteral("Zly%1").arg(i), QStringLiteral("TFxA"), &zly, 4,
                          [](void* o) -> void* { return &static_cast<TFxA*>(o)->Liczba; }});
    return TTypyModelu({TBazowa::OpisKlasy(), a, TFxB::OpisKlasy()});
}

TEST(Pisarz, FailingFieldsAreCountedAndTheFirstTwentyDescribed)
{
    // Five more than the 20 that are described. The set must stay alive through the write, since
    // the scope points to it.
    const TTypyModelu typy = TypyZBledami(25);
    TFxA a;
    TZakresPlikowJ z = Zakres(&a);
    z.Typy = &typy;
    const TWynik w = Zapisz(z);
    EXPECT_TRUE(w.Ok);
    // The error takes the place of the value, so the JSON stays well formed and the next field
    // follows as usual.
    EXPECT_TRUE(w.Tekst.contains("\"Zly1\":{\"$blad\":\"std::runtime_error: nie do odczytu\"},\"Zly2\":"));
    EXPECT_TRUE(w.Tekst.contains("\"bledow\":25,"));
    // Counted from the opisyBledow key onwards and by full path, since the fields in the model
    // body are also called Zly.
    const qsizetype opisy = w.Tekst.mid(w.Tekst.indexOf("opisyBledow")).count("Korzen.Zly");
    EXPECT_EQ(opisy, 20);
    EXPECT_TRUE(w.Statystyka.contains(";bledy=25;"));
    EXPECT_TRUE(w.Statystyka.endsWith(";pierwszy_blad=Korzen.Zly1: std::runtime_error: nie do odczytu"))
        << w.Statystyka.toStdString();
}

// A failure deep in the tree is noted under its own path, whatever was
// written, and failed, between the root and it.
TEST(Pisarz, AFailingFieldOfAListElementIsNotedUnderTheElementsPath)
{
    // One failing field per object, and the tree below has four objects: the root, its two
    // elements and one element inside the second.
    const TTypyModelu typy = TypyZBledami(1);
    TFxA a;
    a.Lista.emplace_back(new TFxA);
    a.Lista.emplace_back(new TFxA);
    a.Lista.back()->Lista.emplace_back(new TFxA);
    TZakresPlikowJ z = Zakres(&a);
    z.Typy = &typy;
    const TWynik w = Zapisz(z);
    EXPECT_TRUE(w.Ok);
    const QString opisy = w.Tekst.mid(w.Tekst.indexOf("opisyBledow"));
    for (const char* sciezka : {"\"Korzen.Zly1:", "\"Korzen.Lista[0].Zly1:", "\"Korzen.Lista[1].Zly1:",
                                "\"Korzen.Lista[1].Lista[0].Zly1:"})
        EXPECT_TRUE(opisy.contains(QLatin1StringView(sciezka))) << sciezka << " in " << opisy.toStdString();
    // The exact count rules out an extra entry under a wrong or half-built path, which the checks
    // by contains would not notice.
    EXPECT_EQ(opisy.count("Zly1:"), 4);
}

TEST(Pisarz, ALongTextFlushesAndKeepsItsBytes)
{
    TFxA a;
    for (int i = 0; i < 3000; ++i) {
        auto* e = new TFxA;
        // arg replaces all eight copies of %1 at once. Each name takes at least 144 bytes, so 3000
        // of them come to over 430,000 bytes. The two-byte letters make the byte count differ from
        // the character count.
        e->Nazwa = QStringLiteral("stanowisko \u0105\u0119 %1 ").repeated(8).arg(i);
        a.Lista.emplace_back(e);
    }
    QTemporaryDir dir;
    QFile plik(dir.filePath("m.json"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The writer is used directly here, because the test needs its own counts of flushes and
    // bytes.
    TPisarz pisarz(plik, Zakres(&a));
    pisarz.PiszModel();
    // Closing hands over what QFile still buffers; without it the file read back could be short.
    plik.close();
    EXPECT_GE(pisarz.Zrzutow(), 2);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray bajty = plik.readAll();
    EXPECT_EQ(bajty.size(), pisarz.Bajtow());
    // The same model written to memory is the reference, so a byte lost or doubled at a flush
    // shows up.
    EXPECT_EQ(QString::fromUtf8(bajty), Zapisz(Zakres(&a)).Tekst);
}

// A device that takes nothing once it has taken `limit` bytes.
class TUrwany : public QBuffer {
public:
    explicit TUrwany(qint64 limit) : limit_(limit) {}

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        // A block that would cross the limit is refused whole, so nothing of it is stored. One
        // that ends exactly on the limit is still taken.
        if (size() + len > limit_)
            return -1;
        return QBuffer::writeData(data, len);
    }

private:
    qint64 limit_;
};

TEST(Pisarz, AWriteThatTheDeviceRefusesIsInterrupted)
{
    TFxA a;
    // An empty element takes more than 130 characters, so the list comes to over 2.6 million bytes
    // and the limit of 600,000 is met in the middle of the write.
    for (int i = 0; i < 20000; ++i)
        a.Lista.emplace_back(new TFxA);
    TUrwany urwany(600000);
    urwany.open(QIODevice::WriteOnly);
    QString statystyka;
    // The refusal comes back as false with a reason in the statistics, not as an exception to the
    // caller.
    EXPECT_FALSE(WriteModelJson(urwany, statystyka, Zakres(&a)));
    EXPECT_TRUE(statystyka.startsWith("ZAPIS;model;ok=0;")) << statystyka.toStdString();
    EXPECT_TRUE(statystyka.contains(";pierwszy_blad=zapis przerwany: EZapisPrzerwany")) << statystyka.toStdString();
}

TEST(Pisarz, TheAnonymisedVariantNeedsAList)
{
    TFxA a;
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    // Without a list for the dictionary the call fails before a single byte reaches the device, as
    // the empty buffer below shows.
    EXPECT_FALSE(WriteAnonymisedModelJson(bufor, nullptr, statystyka, Zakres(&a)));
    EXPECT_EQ(statystyka, "ZAPIS;model_anonim;ok=0;pierwszy_blad=brak listy na slownik");
    EXPECT_TRUE(bufor.data().isEmpty());
}

class PisarzProgramu : public zorv::test::CentralObjectTest {};

TEST_F(PisarzProgramu, AnEmptyModelWritesItsFiveRoots)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    ASSERT_TRUE(WriteModelJson(bufor, statystyka)) << statystyka.toStdString();
    const QString tekst = QString::fromUtf8(bufor.data());
    EXPECT_TRUE(tekst.contains("\"obiektow\":5,\"odwolan\":0,\"pozaModelem\":0,\"podwojnaWlasnosc\":0,\"bledow\":0,"))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("\r\n\"SystemProdukcyjny\":{") && tekst.contains("\"ListaStanowisk\":[]"));
}

TEST_F(PisarzProgramu, TheSettingsFileCarriesTimeZeroAndTheUnit)
{
    // A TDateTime counts days with the time of day as the fraction, so noon gives the .5 in
    // 46023.5 below.
    O_S->SetCzasZero(EncodeDateTime(2026, 1, 1, 12, 0, 0, 0));
    // Two different numbers, so that swapping Podstawowa and Krotnosc in the output would be seen.
    O_S->SetJednostkaCzasu(J_C{2, 1});
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    ASSERT_TRUE(WriteSettingsJson(bufor, statystyka)) << statystyka.toStdString();
    const QString tekst = QString::fromUtf8(bufor.data());
    EXPECT_TRUE(tekst.startsWith("{\"format\":\"zorv-ustawienia\",\"wersjaFormatu\":1,\"wersjaMapy\":4,\r\n"
                                 "\"ustawienia\":{\r\n\"UstawieniaINI_wykresy\":{"));
    EXPECT_TRUE(tekst.contains(":46023.5,")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(":{\"Podstawowa\":2,\"Krotnosc\":1}"));
    EXPECT_TRUE(tekst.endsWith(",\r\n\"kontrola\":{\"bledow\":0,\"opisyBledow\":[]}}\r\n"));
    EXPECT_TRUE(statystyka.startsWith("ZAPIS;ustawienia;ok=1;"));
}

TEST_F(PisarzProgramu, PseudonymsAndTheFourFilesOfADump)
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    sp.DodajStanowisko(nullptr, nullptr)->Nazwa = QStringLiteral("Tokarka\t1");
    // The same name a second time must get the same pseudonym, so STAN_0001 is expected twice
    // below and no second number is used for it.
    sp.DodajStanowisko(nullptr, nullptr)->Nazwa = QStringLiteral("Tokarka\t1");
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QStringList slownik;
    QString statystyka;
    ASSERT_TRUE(WriteAnonymisedModelJson(bufor, &slownik, statystyka));
    EXPECT_EQ(QString::fromUtf8(bufor.data()).count("\"Nazwa\":\"STAN_0001\""), 2);
    // A dictionary line is the pseudonym, a tab and the original name, so a tab inside the name is
    // written as \t to keep two columns.
    EXPECT_TRUE(slownik.contains("STAN_0001\tTokarka\\t1"));
    EXPECT_TRUE(statystyka.contains(";pseudonimy="));

    QString tekst;
    DumpModelFiles(FolderPath("zrzut"), tekst);
    for (const char* plik : {"model.json", "ustawienia.json", "model_anonim.json", "slownik_anonim.txt"})
        EXPECT_TRUE(QFile::exists(FolderPath(QStringLiteral("zrzut/") + plik))) << plik;
    const QStringList linie = tekst.split("\r\n");
    // One line for each of the three JSON files and one for the folder. There is no line end after
    // the last, which would give a fifth, empty element.
    ASSERT_EQ(linie.size(), 4);
    EXPECT_TRUE(linie[0].startsWith("ZAPIS;model;ok=1;"));
    EXPECT_TRUE(linie[1].startsWith("ZAPIS;ustawienia;ok=1;"));
    EXPECT_TRUE(linie[2].startsWith("ZAPIS;model_anonim;ok=1;"));
    EXPECT_EQ(linie[3], "KATALOG;" + FolderPath("zrzut"));

    // An ordinary file now stands where the parent folder would have to be, so "plik/pod" cannot
    // be created.
    QFile zawada(FolderPath("plik"));
    ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    zawada.close();
    DumpModelFiles(FolderPath("plik/pod"), tekst);
    // The failure is reported in the text instead of being thrown, and the folder line still
    // closes the report.
    EXPECT_EQ(tekst, "ZAPIS;blad;ok=0;pierwszy_blad=std::runtime_error: nie mozna utworzyc katalogu: " +
                         FolderPath("plik/pod") + "\r\nKATALOG;" + FolderPath("plik/pod"));
}

} // namespace
