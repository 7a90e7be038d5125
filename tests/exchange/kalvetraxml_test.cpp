/*
 * Exercises the reading of an XML document into the production model and the writing of planned
 * dates back to a second file. DokumentPdm composes the input as text, Czytaj saves it and has it
 * loaded, and the tests then compare the model's lists, time zero and the texts of the scripted
 * dialogs. A write-back needs a loaded document first, then a displayed schedule from Harmonogram,
 * and only then the call that writes. The model, the open document and the displayed schedule are
 * reached through global accessors, so TearDown detaches and closes what a test has left there.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "exchange/xmldocument1.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/formatdatetime.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "support/filesizelimit.h"
#include "support/harmonogramfixture.h"
#include "support/modelmrofixture.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Input dates and expected output dates both go through DateToStr, so the tests follow the
// program's current date format instead of a fixed pattern. Godz does the same for times.
QString Data(TDateTime d)
{
    return DateToStr(d);
}

QString Godz(int h, int m)
{
    return TimeToStr(EncodeTime(h, m, 0, 0));
}

// A weekly period from 6:00 to 14:00. The first arg call takes the number for %1, and the second
// fills the remaining four places in one pass, so text put in for one place is not searched for
// the next.
QString OkresCykliczny(int dzien, const QString& typ, const QString& id)
{
    return QStringLiteral("<kalendarz><dzien_tygodnia>%1</dzien_tygodnia><typ>%2</typ><id>%3</id>"
                          "<godzina_rozpoczecia>%4</godzina_rozpoczecia><godzina_zakonczenia>%5</godzina_zakonczenia>"
                          "</kalendarz>\n")
        .arg(dzien)
        .arg(typ, id, Godz(6, 0), Godz(14, 0));
}

// The marker %1 stands twice, and one arg call replaces both, so operation O30 is also named "Op
// O30". The planned dates and times start as empty elements, which the write-back test later finds
// filled. tj and tpz are passed as text so that a test can choose the decimal separator.
QString Operacja(const QString& id, int klucz, const QString& zasob, const QString& tj, const QString& tpz)
{
    return QStringLiteral("<operacja><id>%1</id><nazwa_operacji>Op %1</nazwa_operacji><klucz>%2</klucz>"
                          "<id_zasobu>%3</id_zasobu><tj>%4</tj><tpz>%5</tpz>"
                          "<planowana_data_rozpoczecia/><planowana_godz_rozpoczecia/>"
                          "<planowana_data_zakonczenia/><planowana_godz_zakonczenia/></operacja>\n")
        .arg(id)
        .arg(klucz)
        .arg(zasob, tj, tpz);
}

// Takes the finished operation elements as text and wraps them in an order of priority 2 and lot
// size 10. The start is not compared with the end here, so a caller can build an order that starts
// after it ends.
QString Zlecenie(const QString& id, TDateTime start, TDateTime koniec, const QString& operacje)
{
    return QStringLiteral("<zlecenie><id>%1</id><priorytet>2</priorytet><wielkosc_partii>10</wielkosc_partii>"
                          "<planowana_data_rozpoczecia>%2</planowana_data_rozpoczecia>"
                          "<planowana_data_zakonczenia>%3</planowana_data_zakonczenia>"
                          "<operacje>\n%4</operacje></zlecenie>\n")
        .arg(id, Data(start), Data(koniec), operacje);
}

// Paired by index with kNazwyTypow: the colour code at i must be read as the kind named at i. The
// last code, #123456, is expected to give "nieokreślony". A new pair also needs the count of 8
// changed in DokumentPdm and in the reading test.
const char* const kTypy[] = {"#00CC33", "#00CCCC", "#CC0033", "#CC9933", "#FFCC33", "#FFE4E1", "#FFFF00", "#123456"};
const char* const kNazwyTypow[] = {"zmiana", "przegląd", "awaria", "nadgodziny", "urlop", "chorobowe", "dzień wolny",
                                   "nieokreślony"};

// A PDM document written from its element table: two workstations (M1
// with a Sunday and a Monday shift and a one-off overtime, M2 with a break
// of every period kind), two orders to plan (Z1 of operations keyed 30,
// 10, 20; Z2 starting after its end) and one in production.
QByteArray DokumentPdm(TDateTime startZ1)
{
    const TDateTime dzis = Date();
    QString negatywne;
    // The day is i % 7 + 1, so N0 to N6 fall on days 1 to 7 and N7 is on day 1 again.
    for (int i = 0; i < 8; ++i)
        negatywne += OkresCykliczny(i % 7 + 1, QString::fromUtf8(kTypy[i]), QStringLiteral("N%1").arg(i));
    // An arg call binds more tightly than +, so the one below fills only the literal that holds
    // the one-off period J1. That period begins on one day at 13:00 and ends on the next at 15:30.
    // O30 has its two times as "1.5" and "1,5", so one operation covers both decimal separators.
    const QString tekst =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kalvetra>\n<zasoby>\n"
                       "<zasob><id>M1</id><koszt_jednostkowy>12,5</koszt_jednostkowy><waluta>PLN</waluta>"
                       "<kalendarze><pozytywne><cykliczne>\n")
        + OkresCykliczny(1, QStringLiteral("#00CC33"), QStringLiteral("C1"))
        + OkresCykliczny(2, QStringLiteral("#00CC33"), QStringLiteral("C2"))
        + QStringLiteral("</cykliczne><jednorazowe><kalendarz><id>J1</id><typ>#CC9933</typ>"
                         "<data_rozpoczecia>%1</data_rozpoczecia><data_zakonczenia>%2</data_zakonczenia>"
                         "<godzina_rozpoczecia>%3</godzina_rozpoczecia><godzina_zakonczenia>%4</godzina_zakonczenia>"
                         "</kalendarz></jednorazowe></pozytywne><negatywne><cykliczne/><jednorazowe/></negatywne>"
                         "</kalendarze></zasob>\n")
              .arg(Data(dzis + 8.0), Data(dzis + 9.0), Godz(13, 0), Godz(15, 30))
        + QStringLiteral("<zasob><id>M2</id><koszt_jednostkowy>7</koszt_jednostkowy><waluta>EUR</waluta><kalendarze>"
                         "<pozytywne/><negatywne><cykliczne>\n")
        + negatywne + QStringLiteral("</cykliczne></negatywne></kalendarze></zasob>\n</zasoby>\n<planowanie>\n")
        + Zlecenie(QStringLiteral("Z1"), startZ1, dzis + 20.0,
                   Operacja(QStringLiteral("O30"), 30, QStringLiteral("M1"), QStringLiteral("1.5"), QStringLiteral("1,5"))
                       + Operacja(QStringLiteral("O10"), 10, QStringLiteral("M2"), QStringLiteral("0.0125"), QStringLiteral("0"))
                       + Operacja(QStringLiteral("O20"), 20, QStringLiteral("M1"), QStringLiteral("2"), QStringLiteral("0.5")))
        + Zlecenie(QStringLiteral("Z2"), dzis + 12.0, dzis + 10.0,
                   Operacja(QStringLiteral("P1"), 1, QStringLiteral("M2"), QStringLiteral("1"), QStringLiteral("0")))
        + QStringLiteral("</planowanie>\n<produkcja>\n")
        + Zlecenie(QStringLiteral("Z3"), dzis + 7.0, dzis + 9.0,
                   Operacja(QStringLiteral("R1"), 1, QStringLiteral("M1"), QStringLiteral("1"), QStringLiteral("0")))
        + QStringLiteral("</produkcja>\n<uwagi>bez zmian &amp; tak</uwagi>\n</kalvetra>\n");
    // The bytes have to be UTF-8, because the XML declaration at the head of the text names that
    // encoding.
    return tekst.toUtf8();
}

// Gives each test its own input path, a way to load a document, and short look-ups into the model.
// The look-ups return raw pointers into the model, so a pointer must be fetched again after
// another Czytaj.
class KalvetraXml : public CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        plik_ = FolderPath(QStringLiteral("pdm.xml"));
    }
    void TearDown() override
    {
        // The history holds a plain pointer to the schedule owned by wh_. It is cleared first,
        // since it would dangle once wh_ is reset. The schedule in turn was built from pointers to
        // the model's workstations, so it goes before the base class tears down.
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        wh_.reset();
        XMLDocument1().Zamknij();
        CentralObjectTest::TearDown();
    }
    bool Czytaj(const QByteArray& bajty)
    {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns bool.
        EXPECT_TRUE(ZapiszPlikTestu(plik_, bajty));
        O_S->RPX_Zamknij();
        // Cleared just before the read, so whatever Komunikaty shows afterwards comes from this
        // read alone.
        ScriptedDialogs().Clear();
        return CzytajDaneKalVeXML(plik_);
    }
    static TStanowisko* Stanowisko(const char* id) { return SystemProdukcyjny()->StanowiskoById(QString::fromUtf8(id), false); }
    static TProcesTech* Proces(const char* id) { return ProgramProdukcji()->ProcesById(QString::fromUtf8(id), false); }
    // Inside the fixture and its tests this member hides the free function Zlecenie that builds
    // XML text, so Zlecenie("Z1") there looks up the loaded order.
    static TZlecenieProd* Zlecenie(const char* id) { return ProgramProdukcji()->ZlecenieById(QString::fromUtf8(id)); }
    // Whole minutes from the current time zero, 1440 to a day: a moment 7.25 days after it gives
    // 10440. Rounding is needed because a date held as a fraction of a day can land just under the
    // minute, and truncating would lose one.
    static int32_t Minuty(TDateTime dt) { return static_cast<int32_t>(std::llround((dt - O_S->CzasZero()) * 1440.0)); }
    static QString Komunikaty() { return ScriptedDialogs().Texts().join(u'\n'); }

    // A schedule of the orders to plan, their fields one after another from
    // minute 60 on, 30 minutes each.
    void Harmonogram()
    {
        wh_ = std::make_unique<THarm_RS>();
        // The workstations must be in the list before the loop below, which takes the first one
        // for each field.
        for (const auto& ws : SystemProdukcyjny()->ListaStanowisk)
            wh_->ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws.get()));
        int32_t t = 60;
        for (const char* id : {"Z1", "Z2"}) {
            THZlecenie* hz = DodajHZlecenie(*wh_, Zlecenie(id), 1);
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& pole : hp->ListaHPol) {
                    Umiesc(*wh_->ListaHStanowisk.front(), *pole, t, t + 30);
                    t += 30;
                }
        }
        // The write-back takes no schedule argument. It works from the one displayed here, and wh_
        // remains the owner.
        HistoriaRS()->WyswietlanyHarmonogram = wh_.get();
    }

    QString plik_;
    std::unique_ptr<THarm_RS> wh_;
};

// Follows one good document through the whole model: workstations with their calendars, then
// technological processes, then orders. The expected numbers are worked out from the text that
// DokumentPdm builds.
TEST_F(KalvetraXml, ReadsWorkstationsCalendarsProcessesAndOrders)
{
    const TDateTime dzis = Date();
    ASSERT_TRUE(Czytaj(DokumentPdm(dzis + 7.0))) << Komunikaty().toStdString();
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << Komunikaty().toStdString();
    // All starts in the future: time zero stays on this week's Monday.
    EXPECT_EQ(O_S->CzasZero(), StartOfTheWeek(Now()));
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TModelCzasu::kMinuta);
    EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));

    const TStanowisko& m1 = *Stanowisko("M1");
    EXPECT_EQ(m1.Nazwa, QStringLiteral("M1"));
    EXPECT_EQ(m1.Kod, QStringLiteral("12,5"));
    EXPECT_EQ(m1.Workcenter, QStringLiteral("PLN"));
    const TKalendarz& k = *m1.wKalendarza;
    EXPECT_EQ(k.Id, QStringLiteral("M1"));
    EXPECT_EQ(k.Komentarz, QStringLiteral("kalendarz dla stanowiska M1"));
    ASSERT_EQ(k.ListaOkresowCyklicznych.size(), 2U);
    // Day 1 is the Sunday six days after time zero, day 2 its Monday.
    EXPECT_EQ(k.ListaOkresowCyklicznych[0]->PoczatekDT(), O_S->CzasZero() + 6.25);
    EXPECT_EQ(k.ListaOkresowCyklicznych[0]->DzienTygodniaPocz, 1);
    EXPECT_EQ(k.ListaOkresowCyklicznych[1]->PoczatekDT(), O_S->CzasZero() + 0.25);
    // 14:00 on the Monday of time zero, so 14 * 60 = 840 minutes.
    EXPECT_EQ(k.ListaOkresowCyklicznych[1]->KoniecInt(), 14 * 60);
    EXPECT_TRUE(k.ListaOkresowCyklicznych[1]->Pozytywny);
    ASSERT_EQ(k.ListaOkresowNiecykl.size(), 1U);
    // The date and the time of day stand in separate elements and must be added up, at the start
    // as well as at the end.
    EXPECT_EQ(k.ListaOkresowNiecykl[0]->PoczatekDT(), dzis + 8.0 + EncodeTime(13, 0, 0, 0).Value());
    EXPECT_EQ(k.ListaOkresowNiecykl[0]->KoniecDT(), dzis + 9.0 + EncodeTime(15, 30, 0, 0).Value());
    EXPECT_FALSE(k.ListaOkresowNiecykl[0]->Cykliczny);

    const TKalendarz& k2 = *Stanowisko("M2")->wKalendarza;
    ASSERT_EQ(k2.ListaOkresowCyklicznych.size(), 8U);
    // The periods keep their document order, so index i here is the same i that DokumentPdm used
    // to pick the colour code.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(k2.ListaOkresowCyklicznych[i]->TypOkresu(), QString::fromUtf8(kNazwyTypow[i])) << kTypy[i];
        EXPECT_FALSE(k2.ListaOkresowCyklicznych[i]->Pozytywny);
    }

    // Operations sorted by key; hours to minutes, halves to even.
    const TProcesTech& p1 = *Proces("Z1");
    ASSERT_EQ(p1.ListaOperacjiTechnol.size(), 3U);
    EXPECT_EQ(p1.ListaOperacjiTechnol[0]->NrOperacji, 10);
    EXPECT_EQ(p1.ListaOperacjiTechnol[1]->NrOperacji, 20);
    EXPECT_EQ(p1.ListaOperacjiTechnol[2]->NrOperacji, 30);
    const TWariantOperacji& w30 = *p1.ListaOperacjiTechnol[2]->ListaWariantow.front();
    // 1.5 hours times 60 is 90 minutes. The set-up written as "1,5" must give the same 90.
    EXPECT_EQ(w30.t, 90);
    EXPECT_EQ(w30.tpz, 90);
    EXPECT_EQ(w30.wStanowiska, &m1);
    // 0.0125 hours is 0.75 of a minute, which rounds to 1; cutting off the fraction would give 0.
    EXPECT_EQ(p1.ListaOperacjiTechnol[0]->ListaWariantow.front()->t, 1);
    EXPECT_EQ(p1.ListaOperacjiTechnol[1]->ListaWariantow.front()->tpz, 30);
    EXPECT_EQ(p1.ListaOperacjiTechnol[2]->Kod, QStringLiteral("O30"));
    EXPECT_TRUE(p1.ListaOperacjiTechnol[2]->Preemption);

    EXPECT_EQ(Zlecenie("Z1")->Status, QLatin1Char('p'));
    EXPECT_EQ(Zlecenie("Z1")->LiczbaSztuk_wZleceniu, 10);
    EXPECT_EQ(Zlecenie("Z1")->ReleaseDateDT(), dzis + 7.0);
    // The same moment is held twice, as a date and as minutes from time zero, and the two must
    // agree.
    EXPECT_EQ(Zlecenie("Z1")->ReleaseDate(), Minuty(dzis + 7.0));
    EXPECT_EQ(Zlecenie("Z3")->Status, QLatin1Char('b'));
    // A start after the end gives the end as release.
    EXPECT_EQ(Zlecenie("Z2")->ReleaseDateDT(), dzis + 10.0);
    EXPECT_EQ(Zlecenie("Z2")->DueDateDT(), dzis + 10.0);
}

// With a start 21 days back, time zero must drop to the Monday of that week, and the integers
// counted from it must be worked out again. One left over from this week's Monday would be off by
// 21 * 1440 = 30240 minutes.
TEST_F(KalvetraXml, AnEarlyStartMovesTimeZeroAndEveryIntegerFollows)
{
    const TDateTime dawno = Date() - 21.0;
    ASSERT_TRUE(Czytaj(DokumentPdm(dawno))) << Komunikaty().toStdString();
    EXPECT_EQ(O_S->CzasZero(), StartOfTheWeek(dawno));
    // Minuty uses the moved time zero, so an integer worked out before the move fails here.
    for (const auto& z : ProgramProdukcji()->ListaZlecenP) {
        EXPECT_EQ(z->ReleaseDate(), Minuty(z->ReleaseDateDT())) << z->Id.toStdString();
        EXPECT_EQ(z->DueDate(), Minuty(z->DueDateDT())) << z->Id.toStdString();
    }
    EXPECT_EQ(Zlecenie("Z1")->ReleaseDateDT(), dawno);
    for (const auto& k : BazaKalendarzy()->ListaKalendarzy)
        for (const auto* lista : {&k->ListaOkresowCyklicznych, &k->ListaOkresowNiecykl})
            for (const auto& o : *lista) {
                EXPECT_EQ(o->PoczatekInt(), Minuty(o->PoczatekDT())) << o->Id.toStdString();
                EXPECT_EQ(o->KoniecInt(), Minuty(o->KoniecDT())) << o->Id.toStdString();
            }
    // Cyclic periods stay in the week of time zero; one-off ones at their moments.
    const TKalendarz& k = *Stanowisko("M1")->wKalendarza;
    EXPECT_EQ(k.ListaOkresowCyklicznych[1]->PoczatekInt(), 6 * 60);
    EXPECT_EQ(k.ListaOkresowNiecykl[0]->PoczatekDT(), Date() + 8.0 + EncodeTime(13, 0, 0, 0).Value());
}

// A date or time that cannot be read is not fatal: the document loads, and one message for each
// bad value quotes its text. What happens to the data differs, as the bad period is dropped while
// the order stays with a substitute date.
TEST_F(KalvetraXml, BadDatesAndTimesAreNamed)
{
    QString tekst = QString::fromUtf8(DokumentPdm(Date() + 7.0));
    tekst.replace(QStringLiteral("<id>C2</id><godzina_rozpoczecia>") + Godz(6, 0),
                  QStringLiteral("<id>C2</id><godzina_rozpoczecia>25:99"));
    // Puts an XML comment node among the children of Z3, so the read must also cope with a child
    // that is not an element.
    tekst.replace(QStringLiteral("<id>Z3</id>"), QStringLiteral("<id>Z3</id><!-- -->"));
    const int i = tekst.indexOf(QStringLiteral("<id>Z3</id>"));
    // The search starts at Z3 because Z1 and Z2 have the same element earlier in the text. The 28
    // is the length of the opening tag, so od is the first character of the date, and the
    // replacement below runs up to the next "<".
    const int od = tekst.indexOf(QStringLiteral("<planowana_data_rozpoczecia>"), i) + 28;
    tekst.replace(od, tekst.indexOf(u'<', od) - od, QStringLiteral("jutro"));
    ASSERT_TRUE(Czytaj(tekst.toUtf8())) << Komunikaty().toStdString();
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 2) << Komunikaty().toStdString();
    // The order of the messages follows the document: the workstation's period comes before the
    // order in production.
    EXPECT_TRUE(ScriptedDialogs().Texts()[0].contains(QStringLiteral("25:99")));
    EXPECT_TRUE(ScriptedDialogs().Texts()[1].contains(QStringLiteral("jutro")));
    EXPECT_EQ(Stanowisko("M1")->wKalendarza->ListaOkresowCyklicznych.size(), 1U) << "the period is skipped";
    EXPECT_EQ(Zlecenie("Z3")->ReleaseDateDT(), Date()) << "today, as the reader's fallback";
}

// A document with a fatal fault must make the read return false, name the fault in the last
// message, and leave behind neither a partly filled model nor an open document.
TEST_F(KalvetraXml, MalformedDocumentsEmptyTheModel)
{
    const QString wzor = QString::fromUtf8(DokumentPdm(Date() + 7.0));
    // Replacing "zasoby>" or "kalendarze>" without the leading "<" changes the opening and the
    // closing tag alike, so the text stays well-formed and only the missing element is at fault.
    // The nested case is balanced too and is refused for its depth. In the windows-1250 case the
    // two undefined bytes do not end the read; it gets as far as missing 'zasoby'.
    const struct {
        const char* nazwa;
        QByteArray bajty;
        const char* komunikat;
    } przypadki[] = {
        {"no XML", "to nie jest XML", "to nie jest dokument XML"},
        {"nesting", QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000), "zagnieżdżenie"},
        {"no zasoby", wzor.toUtf8().replace("zasoby>", "zasobyX>"), "'zasoby'"},
        {"no planowanie", wzor.toUtf8().replace("planowanie>", "plan>"), "'planowanie'"},
        {"no klucz", wzor.toUtf8().replace("<klucz>30</klucz>", ""), "'klucz'"},
        {"klucz no number", wzor.toUtf8().replace("<klucz>30</klucz>", "<klucz>trzy</klucz>"), "trzy"},
        {"huge tj", wzor.toUtf8().replace("<tj>2</tj>", "<tj>1e300</tj>"), "'tj'"},
        {"tj no number", wzor.toUtf8().replace("<tj>2</tj>", "<tj>dwa</tj>"), "'tj'"},
        {"huge priority", wzor.toUtf8().replace("<priorytet>2</priorytet>", "<priorytet>99999999999</priorytet>"),
         "priorytet"},
        {"no kalendarze", wzor.toUtf8().replace("kalendarze>", "kal>"), "'kalendarze'"},
        {"cp1250 undefined bytes", "<?xml version=\"1.0\" encoding=\"windows-1250\"?><kalvetra>\x81\x98</kalvetra>",
         "'zasoby'"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_FALSE(Czytaj(p.bajty));
        // Fatal, because back() below must not be called on an empty list.
        ASSERT_FALSE(ScriptedDialogs().Texts().isEmpty());
        EXPECT_TRUE(ScriptedDialogs().Texts().back().contains(QString::fromUtf8(p.komunikat))) << Komunikaty().toStdString();
        // The lists must be empty even where the fault lies in an order, as with a missing klucz,
        // although the workstations in the same text are good.
        EXPECT_TRUE(SystemProdukcyjny()->ListaStanowisk.empty());
        EXPECT_TRUE(ProgramProdukcji()->ListaProcesowT.empty());
        EXPECT_TRUE(BazaKalendarzy()->ListaKalendarzy.empty());
        EXPECT_FALSE(XMLDocument1().Active);
    }
    // Wrongly named children are skipped with their messages.
    QByteArray inne = wzor.toUtf8();
    // Two stray elements, one among the workstations and one among the operations. The comparison
    // below is exact, so each gives one message and nothing else is reported.
    inne.replace("<zasob><id>M2", "<maszyna/><zasob><id>M2").replace("<operacja><id>O20", "<krok/><operacja><id>O20");
    EXPECT_TRUE(Czytaj(inne));
    EXPECT_EQ(ScriptedDialogs().Texts(), (QStringList{QStringLiteral("Nzasob.LocalName <> zasob"),
                                                       QStringLiteral("NOper.LocalName <> operacja")}));
}

// Loads, schedules and writes, then compares input and output as documents. Only date and time
// texts inside operations may differ.
TEST_F(KalvetraXml, TheWriteBackChangesOnlyThePlannedDates)
{
    const TDateTime dzis = Date();
    ASSERT_TRUE(Czytaj(DokumentPdm(dzis + 7.0)));
    Harmonogram();
    ScriptedDialogs().Clear();
    ZapiszDaneKalVeXML();
    const QString wynik = FolderPath(QStringLiteral("pdm_out.xml"));
    EXPECT_EQ(NazwaPlikuKalVeXMLOut(), wynik);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("Zapisano: ") + wynik});
    const QByteArray pierwszy = ZawartoscPliku(wynik);
    // The second call finds the output file already there and must replace it with equal bytes.
    ZapiszDaneKalVeXML();
    EXPECT_EQ(ZawartoscPliku(wynik), pierwszy) << "the same schedule gives the same file";

    QDomDocument przed, po;
    ASSERT_TRUE(przed.setContent(ZawartoscPliku(plik_)));
    ASSERT_TRUE(po.setContent(pierwszy));
    // Z1's operations come in document order O30, O10, O20; the fields in
    // key order from minute 60 on.
    const QDomElement z1 = po.documentElement().firstChildElement(QStringLiteral("planowanie")).firstChildElement();
    // The first operation in the document is O30, so its next sibling is O10, which has the lowest
    // key and therefore the first field, minutes 60 to 90.
    const QDomElement o10 = z1.firstChildElement(QStringLiteral("operacje")).firstChildElement().nextSiblingElement();
    ASSERT_EQ(o10.firstChildElement(QStringLiteral("id")).text(), QStringLiteral("O10"));
    // Minute 60 is 01:00 on the Monday of time zero, so the end checked below is 01:30.
    const TDateTime start = O_S->CzasZero() + 60.0 / 1440.0;
    EXPECT_EQ(o10.firstChildElement(QStringLiteral("planowana_data_rozpoczecia")).text(), DateToStr(start));
    EXPECT_EQ(o10.firstChildElement(QStringLiteral("planowana_godz_rozpoczecia")).text(), TimeToStr(start));
    EXPECT_EQ(o10.firstChildElement(QStringLiteral("planowana_godz_zakonczenia")).text(),
              TimeToStr(start + 30.0 / 1440.0));
    // Emptied of the four planned-date texts, the documents are the same.
    for (QDomDocument* d : {&przed, &po})
        for (const char* nazwa : {"planowana_data_rozpoczecia", "planowana_godz_rozpoczecia",
                                  "planowana_data_zakonczenia", "planowana_godz_zakonczenia"}) {
            const QDomNodeList l = d->elementsByTagName(QString::fromUtf8(nazwa));
            for (int i = 0; i < l.size(); ++i) {
                QDomElement e = l.at(i).toElement();
                // Orders have planned start and end dates under the same element names. Only those
                // inside an operation are emptied, so a changed date of an order would still show
                // up in the comparison.
                if (e.parentNode().nodeName() == QStringLiteral("operacja"))
                    while (e.hasChildNodes())
                        e.removeChild(e.firstChild());
            }
        }
    EXPECT_EQ(przed.toString(), po.toString());
    // Orders in production are not written.
    const QDomElement r1 = po.documentElement().firstChildElement(QStringLiteral("produkcja")).firstChildElement();
    EXPECT_TRUE(r1.firstChildElement(QStringLiteral("operacje")).firstChildElement()
                    .firstChildElement(QStringLiteral("planowana_data_rozpoczecia")).text().isEmpty());
}

// Three ways for a write to fail: no displayed schedule, a file that cannot be completed, and no
// loaded document. None may report success, create a file or damage an existing one.
TEST_F(KalvetraXml, AWriteBackThatCannotBeWrittenKeepsTheOldFile)
{
    ASSERT_TRUE(Czytaj(DokumentPdm(Date() + 7.0)));
    ScriptedDialogs().Clear();
    // Without a displayed schedule nothing is written.
    ZapiszDaneKalVeXML();
    EXPECT_FALSE(QFile::exists(NazwaPlikuKalVeXMLOut()));
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_FALSE(ScriptedDialogs().Texts().front().startsWith(QStringLiteral("Zapisano: ")));

    Harmonogram();
    ASSERT_TRUE(ZapiszPlikTestu(NazwaPlikuKalVeXMLOut(), "stary"));
    ScriptedDialogs().Clear();
    {
        // The limit of 64 is far below the size of the document, so the write breaks off. The
        // inner block ends the limit before the old file is read back.
        FileSizeLimit limit(64);
        ZapiszDaneKalVeXML();
    }
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts().front().startsWith(QStringLiteral("Nie zapisano pliku ") + NazwaPlikuKalVeXMLOut()));
    // The earlier content must survive whole, so a failed write may not have cut or overwritten
    // the file.
    EXPECT_EQ(ZawartoscPliku(NazwaPlikuKalVeXMLOut()), QByteArray("stary"));

    // Without a loaded document neither.
    XMLDocument1().Zamknij();
    // Calls the writer directly with a path of its own, so the result comes from the return value
    // instead of a dialog.
    DANE_XML dane;
    EXPECT_FALSE(dane.ZapiszDane_KalVeXML(FolderPath(QStringLiteral("x.xml"))));
    EXPECT_FALSE(QFile::exists(FolderPath(QStringLiteral("x.xml"))));
}

} // namespace
