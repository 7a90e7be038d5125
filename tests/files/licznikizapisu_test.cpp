/*
 * Checks the counters collected while saving, in their two outputs: the "kontrola" section of the
 * saved file and the one-line statistics. The counters are filled by hand, so no model has to be
 * saved. The section is also parsed and given to TRaportOdczytu, which shows that the writing and
 * reading sides agree on its fields.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "files/licznikizapisu.h"
#include "files/parserj.h"
#include "files/raportodczytu.h"

namespace {

QString Kontrola(const TLicznikiZapisu& liczniki)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    TTekstZapisu sb(bufor);
    liczniki.PiszKontrole(sb);
    // The text has to be flushed into the buffer before bajty is read, or part of it could be
    // missing.
    sb.Zrzuc();
    return QString::fromUtf8(bajty);
}

} // namespace

TEST(LicznikiZapisu, TheControlSectionOfAnEmptyModel)
{
    TLicznikiZapisu liczniki;
    liczniki.FObiektow = 5;
    // The fields and both lists are written even when they are zero or empty.
    EXPECT_EQ(Kontrola(liczniki), R"("kontrola":{"obiektow":5,"odwolan":0,"pozaModelem":0,"podwojnaWlasnosc":0,)"
                                  R"("bledow":0,"polaBezObslugi":[],"opisyBledow":[]})");
}

TEST(LicznikiZapisu, TheControlSectionListsSortedKeysAndTwentyErrorsAndReadsBack)
{
    TLicznikiZapisu liczniki;
    liczniki.FObiektow = 7;
    liczniki.FOdwolan = 3;
    liczniki.FPoza = 1;
    liczniki.FPodwojne = 1;
    // Given out of alphabetical order on purpose, as the output must sort them.
    liczniki.FBezObslugi = {"TStanowisko.Zbior", "TOkres.Tablica"};
    // The count reports all 25 errors, but only the first 20 descriptions are listed, from T.p0 to
    // T.p19.
    for (int i = 0; i < 25; ++i)
        liczniki.FBledy.Notuj(QStringLiteral("T.p%1").arg(i), "\"zle\"");
    const QString tekst = Kontrola(liczniki);
    EXPECT_TRUE(tekst.startsWith(R"("kontrola":{"obiektow":7,"odwolan":3,"pozaModelem":1,"podwojnaWlasnosc":1,)"
                                 R"("bledow":25,"polaBezObslugi":["TOkres.Tablica","TStanowisko.Zbior"],)"
                                 R"("opisyBledow":["T.p0: \"zle\"","T.p1: \"zle\"",)"))
        << tekst.toStdString();

    TParserJ parser;
    // The section is written as a member of a larger object, so it needs braces around it to be
    // parsed alone.
    const auto korzen = parser.Parsuj(u'{' + tekst + u'}');
    const TWezel& kontrola = *korzen->Pole("kontrola");
    ASSERT_EQ(kontrola.Pole("opisyBledow")->Ile(), 20);
    EXPECT_EQ(kontrola.Pole("opisyBledow")->Dzieci[19]->Tekst, "T.p19: \"zle\"");
    // What the reader makes of it.
    TRaportOdczytu raport;
    // Equal to the object count in the section, so the only remark left is the one about field
    // errors.
    raport.FObiektow = 7;
    raport.SprawdzKontrole(&kontrola);
    EXPECT_EQ(raport.FWPliku, 7);
    EXPECT_EQ(raport.FUwagi, QStringList{"zapis tego pliku mial bledy pol: 25"});
}

TEST(LicznikiZapisu, StatisticsLines)
{
    TLicznikiZapisu liczniki;
    liczniki.FObiektow = 5;
    EXPECT_EQ(liczniki.Statystyka("model", true, 1234, 0, 46, 12),
              "ZAPIS;model;ok=1;bajty=1234;obiekty=5;z_id=0;odwolania=0;poza=0;podwojne=0;bledy=0;"
              "bez_obslugi=0;klas=46;czas_ms=12");
    liczniki.FOdwolan = 4;
    liczniki.FPoza = 1;
    liczniki.FPodwojne = 2;
    liczniki.FBezObslugi = {"TB.y", "TA.x"};
    // Semicolons separate the fields of the line, so in the error text they turn into commas and
    // the line break becomes a space: "a;b\r\nc" gives "a,b c".
    liczniki.FBledy.Notuj("zapis przerwany", "EZapisPrzerwany: a;b\r\nc");
    // The last argument, 17, adds the pseudonimy field, which the first call without it does not
    // show. The lists of fields and the first error appear only when there are some.
    EXPECT_EQ(liczniki.Statystyka("model_anonim", false, 99, 3, 10, 0, 17),
              "ZAPIS;model_anonim;ok=0;bajty=99;obiekty=5;z_id=3;odwolania=4;poza=1;podwojne=2;bledy=1;"
              "bez_obslugi=2;klas=10;czas_ms=0;pseudonimy=17;pola_bez_obslugi=TA.x,TB.y;"
              "pierwszy_blad=zapis przerwany: EZapisPrzerwany: a,b c");
    EXPECT_EQ(StatystykaWyjatku("ODCZYT", "ustawienia", EOdczytJSON("x;y")),
              "ODCZYT;ustawienia;ok=0;pierwszy_blad=EOdczytJSON: x,y");
}
