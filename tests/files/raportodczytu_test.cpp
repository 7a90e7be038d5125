/*
 * Checks how a read report judges a document's header and control section, collects remarks and
 * errors, and renders them. Header faults that stop the read arrive as exceptions, while milder
 * findings become remarks in the report. The counters and lists filled during a read then feed two
 * outputs: a single semicolon-separated statistics line and a longer list of report lines with
 * capped sections.
 */
#include <gtest/gtest.h>

#include "files/parserj.h"
#include "files/raportodczytu.h"

namespace {

// The caller owns the returned tree, which outlives the local parser.
std::unique_ptr<TWezel> Json(const QString& tekst)
{
    TParserJ parser;
    return parser.Parsuj(tekst);
}

// The header check's error, "" when it passes.
QString Naglowek(const QString& tekst, TRaportOdczytu& raport)
{
    try {
        // The temporary tree lives until the end of this full expression, so the reference stays
        // valid throughout the check.
        raport.SprawdzNaglowek(*Json(tekst), QStringLiteral("zorv-model"));
    } catch (const EOdczytJSON& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(RaportOdczytu, TheHeaderStopsABrokenDocumentAndNotesANewerOne)
{
    // An empty blad means the header passes, and a null uwaga means no remark is expected. Format
    // is checked before wersjaFormatu, and key order does not matter. A wersjaMapy that is not a
    // number is passed over without error or remark.
    const struct {
        const char* json;
        const char* blad;
        bool nowszy;
        const char* uwaga;
    } przypadki[] = {
        {"[]", "dokument nie jest obiektem JSON", false, nullptr},
        {R"({"wersjaFormatu":1})", "to nie jest dokument zorv-model", false, nullptr},
        {R"({"format":1,"wersjaFormatu":1})", "to nie jest dokument zorv-model", false, nullptr},
        {R"({"format":"zorv-ustawienia","wersjaFormatu":1})", "to nie jest dokument zorv-model", false, nullptr},
        {R"({"format":"zorv-model"})", "brak wersjaFormatu", false, nullptr},
        {R"({"format":"zorv-model","wersjaFormatu":"1"})", "oczekiwano liczby calkowitej", false, nullptr},
        {R"({"format":"zorv-model","wersjaFormatu":1.5})", "oczekiwano liczby calkowitej: 1.5", false, nullptr},
        {R"({"format":"zorv-model","wersjaFormatu":1,"wersjaMapy":4})", "", false, nullptr},
        {R"({"format":"zorv-model","wersjaFormatu":0,"wersjaMapy":"x"})", "", false, nullptr},
        {R"({"wersjaMapy":3,"format":"zorv-model","wersjaFormatu":1})", "", false, nullptr},
        {R"({"format":"zorv-model","wersjaFormatu":2})", "", true,
         "plik z nowszej wersji programu (wersjaFormatu 2, ta wersja czyta 1) - wczytano, co sie dalo"},
        {R"({"format":"zorv-model","wersjaFormatu":1,"wersjaMapy":7})", "", false,
         "mapa modelu w pliku: 7, w tej wersji: 4"},
    };
    for (const auto& p : przypadki) {
        // A fresh report for each case keeps remarks from one header out of the next.
        TRaportOdczytu raport;
        EXPECT_EQ(Naglowek(p.json, raport), p.blad) << p.json;
        EXPECT_EQ(raport.FNowszy, p.nowszy) << p.json;
        EXPECT_EQ(raport.FUwagi, p.uwaga ? QStringList{p.uwaga} : QStringList()) << p.json;
    }
}

TEST(RaportOdczytu, TheControlSectionIsComparedWithWhatWasRead)
{
    TRaportOdczytu raport;
    raport.FObiektow = 12;
    raport.SprawdzKontrole(nullptr);
    // Without a control section the count stays at -1, which tells "not stated" apart from a
    // stated zero.
    EXPECT_EQ(raport.FWPliku, -1);
    raport.SprawdzKontrole(Json(R"({"obiektow":12,"bledow":0})").get());
    EXPECT_EQ(raport.FWPliku, 12);
    EXPECT_TRUE(raport.FUwagi.isEmpty());
    // The stated 14 replaces the earlier 12 and differs from the 12 objects read, so both the
    // count and the nonzero bledow leave a remark.
    raport.SprawdzKontrole(Json(R"({"obiektow":14,"bledow":3})").get());
    EXPECT_EQ(raport.FWPliku, 14);
    EXPECT_EQ(raport.FUwagi,
              (QStringList{"obiektow w pliku 14, wczytanych 12", "zapis tego pliku mial bledy pol: 3"}));
}

TEST(RaportOdczytu, StatisticsLineAndReportSayWhatTheReadMet)
{
    TRaportOdczytu raport;
    raport.FObiektow = 40;
    raport.FWPliku = 41;
    raport.FOdwolan = 9;
    raport.FPoza = 2;
    raport.FPominietych = 1;
    // All seven count as unresolved, but only the first five become error entries; with the 20
    // added below that makes bledy=25, not 27.
    for (int i = 0; i < 7; ++i)
        raport.NotujNierozwiazane(100 + i);
    // Two-digit padding makes text order match number order, so x00 to x04 come first in the
    // statistics and x49 is the last name listed before the cut.
    for (int i = 0; i < 52; ++i)
        raport.FNieznanePola.insert(QStringLiteral("TStanowisko.x%1").arg(i, 2, 10, QChar(u'0')));
    raport.FNieznanePola.insert("TStanowisko.x00"); // a name met twice counts once
    raport.FNieznaneKlasy.insert("TNowaKlasa");
    raport.FUwagi.append("uwaga");
    for (int i = 0; i < 20; ++i)
        raport.NotujBlad("k;1", "a\r\nb\nc\rd");

    EXPECT_EQ(raport.Statystyka("model", true, 30, 46, 15),
              "ODCZYT;model;ok=1;obiekty=40;obiekty_w_pliku=41;z_id=30;odwolania=9;nierozwiazane=7;poza=2;"
              "pominiete=1;bledy=25;nieznane_pola=52;nieznane_klasy=1;nowszy=0;klas=46;czas_ms=15;"
              "pierwsze_nieznane=TStanowisko.x00,TStanowisko.x01,TStanowisko.x02,TStanowisko.x03,TStanowisko.x04;"
              "pierwszy_blad=$ref: brak obiektu o $id 100 - odwolanie zostaje puste");

    QStringList linie{"przed"};
    raport.DoRaportu(&linie);
    // The terms follow the output: the existing line, the remark, the field heading, 50 of 52
    // names, an ellipsis, the class heading with its name, the unresolved count, the error
    // heading, 20 of 25 errors and an ellipsis, 79 in all.
    ASSERT_EQ(linie.size(), 1 + 1 + 1 + 50 + 1 + 2 + 1 + 1 + 20 + 1);
    EXPECT_EQ(linie[1], "UWAGA: uwaga");
    EXPECT_EQ(linie[2], "Pola nieznane tej wersji programu - pominiete (52):");
    EXPECT_EQ(linie[3], "  TStanowisko.x00");
    EXPECT_EQ(linie[52], "  TStanowisko.x49");
    EXPECT_EQ(linie[53], "  ...");
    EXPECT_EQ(linie[54], "Klasy nieznane tej wersji programu - obiekty pominiete (1):");
    EXPECT_EQ(linie[55], "  TNowaKlasa");
    EXPECT_EQ(linie[56], "Odwolania bez obiektu docelowego (zostaja puste): 7");
    EXPECT_EQ(linie[57], "Bledy odczytu: 25");
    EXPECT_EQ(linie[58], "  $ref: brak obiektu o $id 100 - odwolanie zostaje puste");
    EXPECT_EQ(linie[62], "  $ref: brak obiektu o $id 104 - odwolanie zostaje puste");
    // The report keeps semicolons and line breaks as they were noted; only the statistics line
    // replaces them.
    EXPECT_EQ(linie[63], "  k;1: a\r\nb\nc\rd");
    EXPECT_EQ(linie.back(), "  ...");
    // A null list must be accepted; the check is simply that the call returns.
    raport.DoRaportu(nullptr);
}

TEST(RaportOdczytu, AQuietReadHasTheBareLineAndAnEmptyReport)
{
    TRaportOdczytu raport;
    raport.NotujBlad("O_S.x", "a;b\r\nc");
    // The semicolon becomes a comma and the CR LF pair one space, so the error text cannot split
    // the record. With no unknown fields, pierwsze_nieznane is left out.
    EXPECT_EQ(raport.Statystyka("ustawienia", false, 0, 0, 3),
              "ODCZYT;ustawienia;ok=0;obiekty=0;obiekty_w_pliku=-1;z_id=0;odwolania=0;nierozwiazane=0;poza=0;"
              "pominiete=0;bledy=1;nieznane_pola=0;nieznane_klasy=0;nowszy=0;klas=0;czas_ms=3;"
              "pierwszy_blad=O_S.x: a,b c");
    // A new report is needed because the first one already holds an error.
    TRaportOdczytu cichy;
    QStringList linie;
    cichy.DoRaportu(&linie);
    EXPECT_TRUE(linie.isEmpty());
}
