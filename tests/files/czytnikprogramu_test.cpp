/*
 * Passes the model and settings documents through in-memory buffers: helpers write the state held
 * by O_S to bytes, read bytes back, and hand the result, statistics line and report to the tests.
 * That state is shared, so a test fills it first, then alters or clears it, then reads and
 * compares. Two kinds of bad input are kept apart: a document that cannot be parsed or identified
 * stops the read and leaves the open model alone, while a part that does not fit is noted in the
 * report and the read still succeeds.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "app/obslugaT.h"
#include "files/czytnik.h"
#include "files/pisarz.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "platform/tdatetime.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"

namespace {

// The check is EXPECT because ASSERT needs a function returning void. After a failed write the
// test is marked failed, but the bytes written so far are still returned.
QByteArray ZapiszModel()
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    EXPECT_TRUE(WriteModelJson(bufor, statystyka)) << statystyka.toStdString();
    return bufor.data();
}

QByteArray ZapiszUstawienia()
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    EXPECT_TRUE(WriteSettingsJson(bufor, statystyka)) << statystyka.toStdString();
    return bufor.data();
}

// Gathers the three outputs of one read. Ok alone does not mean that everything was taken: a read
// that skipped parts also ends with true, and only Statystyka and Raport show it.
struct TOdczyt {
    bool Ok = false;
    QString Statystyka;
    QStringList Raport;
};

TOdczyt CzytajModel(const QByteArray& tekst)
{
    QBuffer bufor;
    // The data goes in before the buffer is opened; QBuffer ignores setData on an open device, and
    // the reader would then see an empty document.
    bufor.setData(tekst);
    bufor.open(QIODevice::ReadOnly);
    TOdczyt o;
    o.Ok = ReadModelJson(bufor, &o.Raport, o.Statystyka);
    return o;
}

// With zRekordami false the reader restores the zero time and the time unit but leaves the
// settings records as they are in O_S.
TOdczyt CzytajUstawienia(const QByteArray& tekst, bool zRekordami)
{
    QBuffer bufor;
    bufor.setData(tekst);
    bufor.open(QIODevice::ReadOnly);
    TOdczyt o;
    o.Ok = ReadSettingsJson(bufor, zRekordami, &o.Raport, o.Statystyka);
    return o;
}

class CzytnikProgramu : public zorv::test::CentralObjectTest {
protected:
    // A generated model of the rescheduling package, seeded.
    static void Generuj()
    {
        // The counters and the seed have to be in place before WyborPakietu, which generates the
        // model from them.
        zorv::test::UstawLicznikiGeneratora({.zasoby = 4, .zlecenia = 5, .procesy = 3, .operacjeMin = 2,
                                             .operacjeMax = 4, .grupyPracownikow = 2, .pracownicy = 4});
        // A fixed seed gives the same model on each run, so a failure can be repeated.
        RandSeed = 4711;
        O_S->WyborPakietu(QStringLiteral("RPX"));
    }
};

TEST_F(CzytnikProgramu, TheGeneratedModelReadsBackToTheSameBytes)
{
    Generuj();
    ASSERT_FALSE(ProgramProdukcji()->ListaZlecenP.empty());
    const QByteArray tekst = ZapiszModel();
    // The highest instance number is collected before the model is cleared, as the operations that
    // hold it are gone afterwards.
    int32_t najwyzszy = 0;
    for (const auto& z : ProgramProdukcji()->ListaZlecenP)
        for (const auto& p : z->ListaProcesowZ)
            for (const auto& oz : p->ListaOperacjiZ)
                najwyzszy = std::max(najwyzszy, oz->NrInstancji);
    // Guards the last check of the test: had the model no operations, najwyzszy would stay 0 and
    // nearly any new number would pass.
    ASSERT_GT(najwyzszy, 0);

    // Clearing the model means that the second write can contain only what the read has rebuilt.
    O_S->RPX_LikwidacjaStrukturObiektowych();
    // The generator has already moved this counter up. Without the reset the last check would pass
    // even if the reader never raised the counter.
    TOperacjaZlec::LiczbaInstancjiOperacjiZ = 0;
    const TOdczyt o = CzytajModel(tekst);
    EXPECT_TRUE(o.Ok) << o.Statystyka.toStdString();
    // A read with skipped parts still returns true, so the zero counters and the empty report are
    // what prove that nothing was lost.
    EXPECT_TRUE(o.Statystyka.contains(";nierozwiazane=0;poza=0;pominiete=0;bledy=0;nieznane_pola=0;"))
        << o.Statystyka.toStdString();
    EXPECT_TRUE(o.Raport.isEmpty()) << o.Raport.join('\n').toStdString();
    // Byte equality covers the values, the order of the lists and the numbering of the references
    // together.
    EXPECT_EQ(ZapiszModel(), tekst);

    // A new operation instance takes a number above every one read.
    TOperacjaTech ot;
    // The operation keeps to a technology operation on the stack; ot is declared first and so is
    // destroyed after it.
    const TOperacjaZlec nowa(&ot);
    EXPECT_GT(nowa.NrInstancji, najwyzszy);
}

TEST_F(CzytnikProgramu, SettingsRecordsAreTakenOnlyWhenAskedFor)
{
    O_S->SetCzasZero(EncodeDateTime(2026, 1, 1, 12, 0, 0, 0));
    O_S->SetJednostkaCzasu(J_C{2, 1});
    O_S->UstawieniaINI_wykresy.WysokoscBara = 17;
    const QByteArray tekst = ZapiszUstawienia();

    // Each value now differs from the written one, so a restored field can be told from a skipped
    // one. For the bar height 17 is in the document and 40 in the state: 40 after the read means
    // untouched, 17 means taken.
    O_S->SetCzasZero(EncodeDateTime(2030, 5, 5, 0, 0, 0, 0));
    O_S->SetJednostkaCzasu(J_C{1, 15});
    O_S->UstawieniaINI_wykresy.WysokoscBara = 40;
    TOdczyt o = CzytajUstawienia(tekst, false);
    EXPECT_TRUE(o.Ok) << o.Statystyka.toStdString();
    EXPECT_TRUE(o.Statystyka.startsWith("ODCZYT;ustawienia;ok=1;")) << o.Statystyka.toStdString();
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2026, 1, 1, 12, 0, 0, 0));
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, 2);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 1);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.WysokoscBara, 40);

    // The same bytes are read again, now with the records, and this time 40 gives way to 17.
    o = CzytajUstawienia(tekst, true);
    EXPECT_TRUE(o.Ok);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.WysokoscBara, 17);
    EXPECT_EQ(ZapiszUstawienia(), tekst);
}

// A damaged file that names a period as a workstation's calendar, or owns
// one process twice: the reader keeps to what the fields admit and the
// model closes without a fault.
TEST_F(CzytnikProgramu, ADamagedFileLeavesAModelThatClosesCleanly)
{
    // Object 1 is a calendar and object 2 a period inside it. The first workstation refers to the
    // period, the second to the calendar. Process 3 stands in its owning list and is then named
    // there again by reference, and the order's process 4 refers to it. The operation carries a
    // number too large for its field.
    const QByteArray tekst =
        "{\"format\":\"zorv-model\",\"wersjaFormatu\":1,\"korzenie\":{"
        "\"BazaKalendarzy\":{\"ListaKalendarzy\":[{\"$id\":1,\"ListaOkresowNiecykl\":[{\"$id\":2}]}]},"
        "\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"wKalendarza\":{\"$ref\":2}},{\"wKalendarza\":{\"$ref\":1}}]},"
        "\"ProgramProdukcji\":{\"ListaProcesowT\":[{\"$id\":3},{\"$ref\":3}],"
        "\"ListaZlecenP\":[{\"ListaProcesowZ\":[{\"$id\":4,\"wProcesuT\":{\"$ref\":3},\"ListaOperacjiZ\":[{"
        "\"NrInstancji\":4294967297}]}]}]}}}";
    const TOdczyt o = CzytajModel(tekst);
    EXPECT_TRUE(o.Ok) << o.Statystyka.toStdString();
    const auto& stanowiska = SystemProdukcyjny()->ListaStanowisk;
    ASSERT_EQ(stanowiska.size(), 2U);
    // The reference finds an object, but of the wrong class. The pointer must stay null, since
    // following it as a calendar would read a period's memory.
    EXPECT_EQ(stanowiska[0]->wKalendarza, nullptr);
    EXPECT_EQ(stanowiska[1]->wKalendarza, BazaKalendarzy()->ListaKalendarzy.at(0).get());
    // The repeated entry is dropped. Two owners of one process would delete it twice when the
    // model closes.
    ASSERT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 1U);
    const TProcesZlec& pz = *ProgramProdukcji()->ListaZlecenP.at(0)->ListaProcesowZ.at(0);
    EXPECT_EQ(pz.wProcesuT, ProgramProdukcji()->ListaProcesowT[0].get());
    ASSERT_EQ(pz.ListaOperacjiZ.size(), 1U);
    EXPECT_EQ(pz.ListaOperacjiZ[0]->wOperacjiTech, nullptr);
    // 4294967297 is 2^32 + 1, whose low 32 bits are 1. Finding 1 here would mean that the number
    // was cut down silently instead of refused.
    EXPECT_NE(pz.ListaOperacjiZ[0]->NrInstancji, 1);
    const QString raport = o.Raport.join('\n');
    EXPECT_TRUE(raport.contains("$ref 2: obiekt klasy TOkres nie pasuje do pola TStanowisko.wKalendarza")) << raport.toStdString();
    EXPECT_TRUE(raport.contains("ProgramProdukcji.ListaProcesowT[1]: $ref w liscie wlasnej"));
    EXPECT_TRUE(raport.contains(".NrInstancji: EOdczytJSON: liczba 4294967297 poza zakresem typu Integer"));
    // Closing comes last, because pz and the pointers checked above refer into the model it takes
    // down.
    O_S->RPX_LikwidacjaStrukturObiektowych();
}

// Documents that stop a read: a clear reason, and the open model as it was.
TEST_F(CzytnikProgramu, AMalformedDocumentKeepsTheOpenModel)
{
    zorv::test::UstawLicznikiGeneratora({.zasoby = 2, .zlecenia = 2, .procesy = 1, .operacjeMin = 1,
                                         .operacjeMax = 2, .grupyPracownikow = 1, .pracownicy = 1});
    RandSeed = 99;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    // These bytes are the reference for "unchanged": after each failed read the model is written
    // again and compared with them.
    const QByteArray model = ZapiszModel();
    // The object is left open, so each case decides how it goes on; adding just "}" gives a
    // complete document without the roots section.
    const QByteArray naglowek = "{\"format\":\"zorv-model\",\"wersjaFormatu\":1";
    struct TPrzypadek {
        QByteArray tekst;
        const char* powod;
    };
    // The cases go from broken text, through a wrong or incomplete header, to faults deep inside
    // the roots. In the UTF-8 case C5 82 is a valid two-byte character, while FF can occur nowhere
    // in UTF-8. The final case cuts the real model 18 characters after the start of
    // "ListaStanowisk":[ with its quotes, which is just behind the opening bracket.
    const std::vector<TPrzypadek> przypadki = {
        {"", "JSON, linia 1, kolumna 1: nieoczekiwany koniec tekstu"},
        {"  \r\n[1]", "dokument nie jest obiektem JSON"},
        {"{\"format\":\"zorv-ustawienia\",\"wersjaFormatu\":1}", "to nie jest dokument zorv-model"},
        {"{\"format\":\"zorv-model\"}", "brak wersjaFormatu"},
        {"{\"format\":\"zorv-model\",\"wersjaFormatu\":\"1\"}", "oczekiwano liczby calkowitej"},
        {"{\"format\":\"zorv-model\",\"wersjaFormatu\":1e999}", "oczekiwano liczby calkowitej: 1e999"},
        {naglowek + "}", "brak sekcji \"korzenie\""},
        {naglowek + ",\"korzenie\":[]}", "brak sekcji \"korzenie\""},
        {naglowek + ",\"korzenie\":{\"SystemProdukcyjny\":" + QByteArray(300, '[') + QByteArray(300, ']') + "}}",
         "zbyt gleboko zagniezdzone"},
        {naglowek + ",\"korzenie\":{\"SystemProdukcyjny\":{\"Nazwa\":\"\xC5\x82\xFF\"}}}", "bledny znak UTF-8"},
        {naglowek + ",\"korzenie\":{}} x", "nadmiarowe znaki po koncu dokumentu"},
        {model.left(model.indexOf("\"ListaStanowisk\":[") + 18), "nieoczekiwany koniec tekstu"},
    };
    for (const TPrzypadek& p : przypadki) {
        // Only the first 80 bytes label a failure, since one case carries a long stretch of the
        // model.
        SCOPED_TRACE(p.tekst.left(80).toStdString());
        const TOdczyt o = CzytajModel(p.tekst);
        EXPECT_FALSE(o.Ok);
        // The count of zero objects shows that the fault was found before the reader built
        // anything, even when it lies far into the text.
        EXPECT_TRUE(o.Statystyka.startsWith("ODCZYT;model;ok=0;obiekty=0;"));
        EXPECT_TRUE(o.Statystyka.contains(";pierwszy_blad=odczyt przerwany: EOdczytJSON: ")) << o.Statystyka.toStdString();
        EXPECT_TRUE(o.Statystyka.contains(QString::fromUtf8(p.powod))) << o.Statystyka.toStdString();
        // On a string list contains compares whole lines, so this line must match exactly; the
        // checks on Statystyka look for a part of the text.
        EXPECT_TRUE(o.Raport.contains("Bledy odczytu: 1"));
        EXPECT_EQ(ZapiszModel(), model);
    }
    // Every cut of the file stops before anything is read.
    const qsizetype koniec = model.lastIndexOf('}');
    // The step gives about 150 cuts whatever the size: with koniec at 30000 it is 200, and n runs
    // 0, 200, up to 30000. The lower bound of 1 keeps a text shorter than 150 from looping
    // forever. Even the longest cut lacks the final brace, so no cut is a whole document.
    for (qsizetype n = 0; n <= koniec; n += std::max<qsizetype>(1, koniec / 150)) {
        const TOdczyt o = CzytajModel(model.left(n));
        ASSERT_FALSE(o.Ok) << n;
        ASSERT_TRUE(o.Statystyka.contains(";obiekty=0;")) << n;
    }
    EXPECT_EQ(ZapiszModel(), model);
}

// Documents whose parts do not fit the model: each part noted, the rest
// read, and the model closes and writes afterwards.
TEST_F(CzytnikProgramu, AMalformedPartIsNotedAndTheRestRead)
{
    // Here the roots object is already open; a case supplies its members, and the "}}" added at
    // the read closes the roots and the document.
    const QByteArray naglowek = "{\"format\":\"zorv-model\",\"wersjaFormatu\":1,\"korzenie\":{";
    struct TPrzypadek {
        QByteArray korzenie;
        const char* uwaga;
    };
    // Each remark is a fragment to be found in the report, mostly with the path to the faulty
    // part, where list positions count from 0. One case places a bare 1 before a valid
    // workstation, so the remark must name element [0]. The numbers 1e400 lie beyond the range of
    // a double.
    const std::vector<TPrzypadek> przypadki = {
        {"\"SystemProdukcyjny\":[]", "SystemProdukcyjny: EOdczytJSON: oczekiwano obiektu"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":{}}", "SystemProdukcyjny.ListaStanowisk: EOdczytJSON: oczekiwano tablicy"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[1,{\"Kod\":\"K\"}]}",
         "SystemProdukcyjny.ListaStanowisk[0]: EOdczytJSON: oczekiwano obiektu"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"$klasa\":5}]}", "$klasa: oczekiwano napisu"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"$klasa\":\"TOkres\"}]}",
         "klasa TOkres nie pasuje do pola TSystemProdukcyjny.ListaStanowisk"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"$klasa\":\"THarm_RS\"}]}",
         "klasa THarm_RS nie pasuje do pola TSystemProdukcyjny.ListaStanowisk"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"$id\":\"x\",\"Wydajnosc\":1e400}]}",
         "SystemProdukcyjny.ListaStanowisk[0].$id: oczekiwano liczby calkowitej"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"Wydajnosc\":1e400}]}",
         "SystemProdukcyjny.ListaStanowisk[0].Wydajnosc: EOdczytJSON: oczekiwano liczby calkowitej: 1e400"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"wKalendarza\":{\"$ref\":\"a\"}}]}",
         ".wKalendarza: EOdczytJSON: oczekiwano liczby calkowitej"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"wKalendarza\":5}]}", "oczekiwano odwolania"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"wKalendarza\":{\"id\":1}}]}", "oczekiwano odwolania $ref"},
        {"\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"$blad\":\"podwojna wlasnosc bez $id\"}]}",
         "element zapisany z bledem: podwojna wlasnosc bez $id"},
        // A list given twice: what the first copy held is freed, and
        // references into it find nothing.
        {"\"BazaKalendarzy\":{\"ListaKalendarzy\":[{\"$id\":1}],\"ListaKalendarzy\":[{\"$id\":2}]},"
         "\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"wKalendarza\":{\"$ref\":1}},{\"wKalendarza\":{\"$ref\":2}}]}",
         "$ref: brak obiektu o $id 1 - odwolanie zostaje puste"},
        {"\"Inny\":{},\"SystemProdukcyjny\":null", "korzenie.Inny"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.korzenie.toStdString());
        // Without this, objects left by the previous case could satisfy or disturb the next one.
        O_S->RPX_LikwidacjaStrukturObiektowych();
        const TOdczyt o = CzytajModel(naglowek + p.korzenie + "}}");
        EXPECT_TRUE(o.Ok) << o.Statystyka.toStdString();
        const QString raport = o.Raport.join('\n');
        EXPECT_TRUE(raport.contains(QString::fromUtf8(p.uwaga))) << raport.toStdString();
        // The returned bytes are not needed; the call fails the test by itself if the model left
        // by the read cannot be written.
        ZapiszModel();
    }
    // The list given twice keeps the second copy only.
    ASSERT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 0U);
    // The read needs an empty model again, so that the calendar counted below can only come from
    // the document.
    O_S->RPX_LikwidacjaStrukturObiektowych();
    // Index 12 is the case with the list given twice; a case inserted ahead of it shifts this
    // number.
    CzytajModel(naglowek + przypadki[12].korzenie + "}}");
    ASSERT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 1U);
    // This workstation referred to calendar 1, freed with the first copy, so it must hold null and
    // not a dangling pointer. The next one referred to calendar 2, which survives.
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.at(0)->wKalendarza, nullptr);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.at(1)->wKalendarza, BazaKalendarzy()->ListaKalendarzy[0].get());
}

TEST_F(CzytnikProgramu, SettingsSectionsThatAreMissingOrMarked)
{
    // The records are asked for in the read below, but the document has no section for them, so 23
    // has to stay.
    O_S->UstawieniaINI_wykresy.WysokoscBara = 23;
    // Three faults share one section: an entry marked with an error when it was written, a name
    // the reader does not know, and an array where a record belongs.
    TOdczyt o = CzytajUstawienia("{\"format\":\"zorv-ustawienia\",\"wersjaFormatu\":1,\"stan\":{\"AltMach\":"
                                 "{\"$blad\":\"brak pola w O_S\"},\"Obcy\":1,\"jedn_czasu\":[]}}",
                                 true);
    EXPECT_TRUE(o.Ok);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.WysokoscBara, 23);
    EXPECT_TRUE(o.Raport.contains("UWAGA: brak sekcji \"ustawienia\" - ustawienia bez zmian"));
    EXPECT_TRUE(o.Raport.contains("  O_S.AltMach: zapisane z bledem: brak pola w O_S"));
    EXPECT_TRUE(o.Raport.contains("  O_S.jedn_czasu: EOdczytJSON: oczekiwano obiektu (rekord J_C)"))
        << o.Raport.join('\n').toStdString();
    EXPECT_TRUE(o.Raport.contains("  stan.Obcy"));

    o = CzytajUstawienia("{\"format\":\"zorv-ustawienia\",\"wersjaFormatu\":1}", false);
    EXPECT_TRUE(o.Ok);
    // The whole report is compared, which also shows that a missing records section is not
    // reported when the records were not asked for.
    EXPECT_EQ(o.Raport, QStringList{"UWAGA: brak sekcji \"stan\" - czas zero i jednostka czasu bez zmian"});

    // A changed copy of the program's scope goes to this one read, so ZapiszUstawienia below still
    // finds the real central object.
    TZakresPlikowJ bezOS = TZakresPlikowJ::Program();
    bezOS.OS = [] { return nullptr; };
    QBuffer bufor;
    // The document itself is complete, which leaves the null object as the only reason to fail.
    bufor.setData(ZapiszUstawienia());
    bufor.open(QIODevice::ReadOnly);
    QString statystyka;
    QStringList raport;
    EXPECT_FALSE(ReadSettingsJson(bufor, true, &raport, statystyka, bezOS));
    EXPECT_TRUE(statystyka.endsWith(";pierwszy_blad=odczyt przerwany: EOdczytJSON: obiekt os = nil"))
        << statystyka.toStdString();
}

// Every class the model file may name is made by the read factory as an
// instance of that very class, order-side objects without their owners.
TEST_F(CzytnikProgramu, TheReadFactoryMakesEveryModelClass)
{
    const TTypyModelu& typy = TTypyModelu::Program();
    const TMapaModelu& mapa = TMapaModelu::Program();
    const std::unique_ptr<TFabrykaOdczytu> fabryka = FabrykaOdczytuProgramu(typy);
    // Each name is looked up, made, checked and freed in turn. The ASSERT checks stop the whole
    // test, as a null description or object could not be used by the following steps.
    for (const char* nazwa :
         {"TStanowisko", "TPracownik", "TKompetencja", "TGrupaKompetencji", "TKalendarz", "TOkres", "TBC_Block",
          "TMacierzTpz", "TGrupaTpz", "TRelacjaTpz", "TRelacjaOperacji", "TZlecenieProd", "TZlecenieDoHarm",
          "TProcesDoHarm", "TProcesTech", "TOperacjaTech", "TWariantOperacji", "TSkladnikProcesuNieplanowany",
          "TProcesZlec", "TOperacjaZlec", "TWariantOperacjiZlec", "TZdarzenie", "TEkspert", "TKryterium_Oceny",
          "TK_C_MAX", "TK_YV_LPC", "TGrupaKryteriowOceny"}) {
        SCOPED_TRACE(nazwa);
        const TOpisKlasy* klasa = mapa.KlasaModelu(typy, QString::fromLatin1(nazwa));
        ASSERT_NE(klasa, nullptr);
        void* p = fabryka->Nowy(*klasa);
        ASSERT_NE(p, nullptr);
        // The class is recognised from the object itself and compared by the address of its
        // description, so an instance of a base or derived class would not pass.
        EXPECT_EQ(typy.KlasaWskaznika(p), klasa);
        if (klasa->Nazwa == u"TProcesZlec") {
            EXPECT_EQ(static_cast<TProcesZlec*>(p)->wProcesuT, nullptr);
        }
        if (klasa->Nazwa == u"TOperacjaZlec") {
            EXPECT_EQ(static_cast<TOperacjaZlec*>(p)->wOperacjiTech, nullptr);
        }
        // The test owns the object but has only a void pointer, which delete cannot handle, so the
        // class description frees it as its real type.
        klasa->Zwolnij(p);
    }
}

} // namespace
