/*
 * Feeds XML input to DANE_XML, from a data file or from short texts built here, and checks the
 * model it fills or the message it gives. The large test follows one complete input through
 * calendars, run times, processes, workers and orders. The short texts start from one valid
 * document and change a single spot, so a failure points at that spot. Unusable input leaves the
 * model empty with one message, while a faulty detail is skipped and the rest still loads. Results
 * are looked up by id in the global model.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <limits>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/tdatetime.h"
#include "support/modelmrofixture.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// The end of a break that has no end.
constexpr int32_t kZawsze = std::numeric_limits<int32_t>::max();

class CzytnikWirtaXML : public CentralObjectTest {
protected:
    bool Czytaj(const QString& plik) { return dane_.PobierzDane_WirtaXML(plik); }
    // Writes the text to we.xml in the test's folder first, because the reader takes a path and
    // not a text.
    bool CzytajTekst(const QByteArray& tekst)
    {
        const QString plik = FolderPath(QStringLiteral("we.xml"));
        EXPECT_TRUE(ZapiszPlikTestu(plik, tekst));
        return Czytaj(plik);
    }
    static TStanowisko* Stanowisko(const QString& id) { return SystemProdukcyjny()->StanowiskoById(id, false); }
    // An unknown id gives nullptr, which the test of the skipped planned operation relies on.
    static TOperacjaTech* Operacja(const QString& id) { return ProgramProdukcji()->OpTechById(id, false); }
    // Returns the non-cyclic periods as pairs of start and end, in the order the calendar holds
    // them. The id must exist, as the workstation is used without a check.
    static std::vector<std::pair<int32_t, int32_t>> Przerwy(const QString& id)
    {
        std::vector<std::pair<int32_t, int32_t>> w;
        for (const auto& o : Stanowisko(id)->wKalendarza->ListaOkresowNiecykl)
            w.emplace_back(o->PoczatekInt(), o->KoniecInt());
        return w;
    }
    // Calendars count as well, so a read that fails after building them doesn't pass as empty.
    static bool ModelPusty()
    {
        return ProgramProdukcji()->ListaProcesowT.empty() && ProgramProdukcji()->ListaZlecenP.empty()
               && SystemProdukcyjny()->ListaStanowisk.empty() && BazaKalendarzy()->ListaKalendarzy.empty();
    }

    // A member, so that a test can still look at the relations the reader collected after the read
    // is over.
    DANE_XML dane_;
};

TEST_F(CzytnikWirtaXML, ReadsTheInputIntoAModel)
{
    ASSERT_TRUE(Czytaj(QStringLiteral(ZORV_TEST_DATA "/wirtalon_we.xml")));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << ScriptedDialogs().Texts().join(u'\n').toStdString();
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2026, 3, 2, 6, 0, 0, 0));
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TO_S::kMinuta);

    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3U);
    EXPECT_EQ(SystemProdukcyjny()->ListaPracownikow.size(), 1U);
    EXPECT_EQ(SystemProdukcyjny()->ListaGrupKompetencji.size(), 2U);
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 4U);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2U);

    // Calendars are breaks only, of the default efficiency.
    EXPECT_EQ(Przerwy(QStringLiteral("1")), (std::vector<std::pair<int32_t, int32_t>>{{960, kZawsze}}));
    // The working time is what lies between the breaks: 60 to 480 and 600 to 1440.
    EXPECT_EQ(Przerwy(QStringLiteral("2")),
              (std::vector<std::pair<int32_t, int32_t>>{{0, 60}, {480, 600}, {1440, kZawsze}}));
    EXPECT_TRUE(Stanowisko(QStringLiteral("2"))->wKalendarza->ListaOkresowPozytywnych_Wydajnosci.empty());
    EXPECT_EQ(Stanowisko(QStringLiteral("2"))->wKalendarza->ListaOkresowNiecykl[0]->Wydajnosc, Currency(100));
    EXPECT_EQ(Stanowisko(QStringLiteral("2"))->Pojemnosc, 2);
    EXPECT_EQ(Stanowisko(QStringLiteral("2"))->Workcenter, QStringLiteral("Frezarki"));
    EXPECT_EQ(BazaKalendarzy()->koniec, 0);

    // Run times scale with the workstation's efficiency, halves to even.
    EXPECT_EQ(Operacja(QStringLiteral("11"))->ListaWariantow[0]->t, 12);
    EXPECT_EQ(Operacja(QStringLiteral("12"))->ListaWariantow[0]->t, 38);

    // Split only before 13, which follows two; percentages as they stand.
    const TOperacjaTech* o13 = Operacja(QStringLiteral("13"));
    // Operation 13 opens a process of its own because two processes lead into it. One predecessor
    // alone would not cause a split.
    EXPECT_EQ(o13->wProcesuT->ListaOperacjiTechnol.front().get(), o13);
    EXPECT_EQ(o13->wProcesuT->ListaPoprzednikowProcesu.size(), 2U);
    EXPECT_EQ(Operacja(QStringLiteral("11"))->wProcesuT->ListaOperacjiTechnol.size(), 1U);
    EXPECT_EQ(Operacja(QStringLiteral("11"))->ListaWariantow[0]->NastepnaPoProcentach, 50);
    EXPECT_EQ(Operacja(QStringLiteral("21"))->ListaWariantow[0]->NastepnaPoProcentach, 75);
    const TOperacjaTech* o90 = Operacja(QStringLiteral("90"));
    EXPECT_TRUE(o90->WirtaLonZaplanowana);
    // The planned operation 90 joins the process of operation 21 and doesn't start a new one.
    EXPECT_EQ(o90->wProcesuT, Operacja(QStringLiteral("21"))->wProcesuT);
    EXPECT_EQ(o90->ListaWariantow[0]->t, 30);

    // One worker for the resource two operations need.
    const TPracownik& wp = *SystemProdukcyjny()->ListaPracownikow[0];
    EXPECT_EQ(wp.Id, QStringLiteral("3"));
    // Each operation that needs the resource brings its own competence group, so two groups go
    // with a single worker.
    EXPECT_EQ(wp.ListaKompetencji.size(), 2U);
    // The group's id begins with the number of its operation, here 11.
    EXPECT_EQ(Operacja(QStringLiteral("11"))->ListaKompetencji[0]->wGrupyKompetencji->Id, QStringLiteral("11_2"));

    const TZlecenieProd* z100 = ProgramProdukcji()->ZlecenieById(QStringLiteral("100"));
    const TZlecenieProd* z200 = ProgramProdukcji()->ZlecenieById(QStringLiteral("200"));
    ASSERT_NE(z100, nullptr);
    ASSERT_NE(z200, nullptr);
    EXPECT_EQ(z100->StrategiaHarm, QStringLiteral("Forward"));
    EXPECT_EQ(z100->ReleaseDate(), 30);
    // The order points at the process of operation 13, the one that the other two lead into.
    EXPECT_EQ(z100->wProcesuZ->wProcesuT, o13->wProcesuT);
    EXPECT_EQ(z200->StrategiaHarm, QStringLiteral("Backward"));
    // A backward order is checked by its due date, the forward one above by its release date.
    EXPECT_EQ(z200->DueDate(), 2000);

    EXPECT_TRUE(O_S->UstawieniaINI.UseHRPlanning);
    EXPECT_TRUE(O_S->UstawieniaINI.UseCalendars);
    EXPECT_TRUE(O_S->UstawieniaINI.UseSetupTimes);
    EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
    EXPECT_EQ(BazaKalendarzy()->LiczbaTygodni, 5);
}

// A small input with one spot to vary.
QByteArray Dokument(const QByteArray& data, const QByteArray& czas, const QByteArray& reszta = {})
{
    // The first argument is a whole element and may be left empty, the second is only the text
    // inside Czas, and the third goes into operation 11 after its first group. The rest is fixed:
    // workstation 1, order 5 and operation 11.
    return "<?xml version=\"1.0\"?><WE>" + data + "<Kalendarz><Zasob ID=\"1\"><Pojemnosc>1</Pojemnosc></Zasob>"
           "</Kalendarz><ZleceniaDoPlanowania><Zlecenie ID=\"5\"><Operacja ID=\"11\"><Grupa ID=\"1\"><Zasob "
           "ID=\"1\"><Czas>" + czas + "</Czas></Zasob></Grupa>" + reszta + "</Operacja></Zlecenie>"
           "</ZleceniaDoPlanowania></WE>";
}

// Kept apart from the document so that a case can leave the start date out or put a wrong one in
// its place.
const QByteArray kData = "<DataStart>02.03.2026 06:00</DataStart>";

struct TZleWejscie {
    // Becomes part of the test's name, so it may hold only ASCII letters and digits.
    const char* nazwa;
    QByteArray tekst;
    // A fragment that the message must contain, not the whole text.
    const char* komunikat;
};

class ZleWejscieWirtaXML : public CzytnikWirtaXML, public testing::WithParamInterface<TZleWejscie> {};

TEST_P(ZleWejscieWirtaXML, IsRefusedWithAMessageAndAnEmptyModel)
{
    EXPECT_FALSE(CzytajTekst(GetParam().tekst));
    const QStringList teksty = ScriptedDialogs().Texts();
    // An ASSERT, since the checks below index the first text.
    ASSERT_EQ(teksty.size(), 1);
    EXPECT_TRUE(teksty[0].startsWith(QStringLiteral("Nie udało się odczytać danych Wirtalon XML z pliku ")));
    EXPECT_TRUE(teksty[0].contains(QString::fromUtf8(GetParam().komunikat))) << teksty[0].toStdString();
    EXPECT_TRUE(ModelPusty());
}

// The tags are balanced, so the depth is the only thing wrong with the text.
QByteArray Zagniezdzenie(int n)
{
    return "<WE>" + QByteArray("<a>").repeated(n) + QByteArray("</a>").repeated(n) + "</WE>";
}

// The first two cases are no XML at all. The others are well formed: a start date missing or
// impossible (day 32 of month 13), a run time that is a word or is missing, and 10000 nested
// elements.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, ZleWejscieWirtaXML,
    testing::Values(TZleWejscie{"BezXML", "to nie jest plik XML", "to nie jest dokument XML"},
                    TZleWejscie{"PustyPlik", "", "to nie jest dokument XML"},
                    TZleWejscie{"BezDatyStartu", Dokument({}, "25"), "brak elementu 'DataStart'"},
                    TZleWejscie{"ZlaData", Dokument("<DataStart>32.13.2026</DataStart>", "25"), "'DataStart'"},
                    TZleWejscie{"CzasNieLiczba", Dokument(kData, "dwadzieścia"), "'Czas' nie jest liczbą"},
                    TZleWejscie{"BezCzasu", Dokument(kData, "25").replace("<Czas>25</Czas>", "<X/>"),
                                "brak elementu 'Czas'"},
                    TZleWejscie{"Zagniezdzenie", Zagniezdzenie(10000), "zbyt głębokie zagnieżdżenie"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(CzytnikWirtaXML, AMissingFileIsRefused)
{
    EXPECT_FALSE(Czytaj(FolderPath(QStringLiteral("brak.xml"))));
    EXPECT_TRUE(ModelPusty());
}

TEST_F(CzytnikWirtaXML, AnUnknownAdditionalResourceIsSkippedWithAMessage)
{
    // Resource 77 is not in the calendar section, which lists only 1. The read succeeds, but no
    // worker is made for it.
    ASSERT_TRUE(CzytajTekst(Dokument(kData, "25", "<Grupa ID=\"2\"><Zasob ID=\"77\"><Czas>5</Czas></Zasob></Grupa>")));
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{QStringLiteral(
                  "Odczyt XML: zasób dodatkowy 77 operacji 11 nie jest zasobem z sekcji 'Kalendarz' - pominięty")});
    EXPECT_TRUE(SystemProdukcyjny()->ListaPracownikow.empty());
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1U);
}

TEST_F(CzytnikWirtaXML, APlannedOperationWithoutResourceIsSkippedWithAMessage)
{
    QByteArray tekst = Dokument(kData, "25");
    // The closing tag occurs once in the document, so replacing it by a section and the tag itself
    // appends the section at the end.
    tekst.replace("</WE>", "<OperacjeZaplanowane><Operacja ID=\"90\"><X/></Operacja></OperacjeZaplanowane></WE>");
    ASSERT_TRUE(CzytajTekst(tekst));
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{QStringLiteral("Odczyt XML: operacja zaplanowana 90 nie ma elementu 'Zasob' - pominięta")});
    EXPECT_EQ(Operacja(QStringLiteral("90")), nullptr);
    // Skipping operation 90 must not take the ordinary operation with it.
    EXPECT_NE(Operacja(QStringLiteral("11")), nullptr);
}

TEST_F(CzytnikWirtaXML, ARelationToUnknownOperationsLinksNothing)
{
    QByteArray tekst = Dokument(kData, "25");
    // Each relation has one known end: 99 to 11 has an unknown predecessor and 11 to 98 an unknown
    // successor, so both directions are tried.
    tekst.replace("</WE>", "<Relacje><Relacja><OperacjaNad>99</OperacjaNad><OperacjaPod>11</OperacjaPod>"
                           "<Procent>10</Procent></Relacja><Relacja><OperacjaNad>11</OperacjaNad><OperacjaPod>98"
                           "</OperacjaPod><Procent>10</Procent></Relacja></Relacje></WE>");
    ASSERT_TRUE(CzytajTekst(tekst));
    ASSERT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 1U);
    const TProcesTech& p = *ProgramProdukcji()->ListaProcesowT[0];
    EXPECT_TRUE(p.ListaPoprzednikowProcesu.empty());
    EXPECT_TRUE(p.ListaNastepnikowProcesu.empty());
    // The reader keeps the relations it has read even though neither was linked.
    EXPECT_EQ(dane_.RelacjeWirtalon.size(), 2U);
    // Stays at 100. The 10 percent of a relation that links nothing is not applied.
    EXPECT_EQ(Operacja(QStringLiteral("11"))->ListaWariantow[0]->NastepnaPoProcentach, 100);
}

} // namespace
