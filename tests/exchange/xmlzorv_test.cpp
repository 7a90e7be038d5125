/*
 * Checks the native XML format of DANE_XML in both directions: writing the whole model, and
 * reading it back into an emptied one. Zapisz saves the current model and returns the bytes,
 * Czytaj closes the model and reads a file, and CzytajZmienione joins the two with a text
 * replacement between them, which is how most faulty inputs are made. Reading replaces the global
 * model, so a test that saves again for its next case first rebuilds it with ZbudujModelMro.
 * Results are judged by the return value, the model and the texts caught by the scripted dialogs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "files/otwieraniedanych.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tekspert.h"
#include "model/tbazakalendarzy.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "platform/regionalsettings.h"
#include "support/modelmrofixture.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Midnight is the special case of the date format: it is written as the date alone, while other
// times carry the clock, as in 2026-03-02 06:30:00. The reader has to accept both forms.
const TDateTime kPolnoc = EncodeDateTime(2026, 3, 9, 0, 0, 0, 0);

// The model of every section of the native pair, with a period at midnight
// and a process name the escapes must carry.
class XmlZorv : public ModelMroTest {
protected:
    void SetUp() override
    {
        ModelMroTest::SetUp();
        TKalendarz& k = *BazaKalendarzy()->ListaKalendarzy.front();
        TOkres& o = *k.KopiujOkres_DodajPozytywny(nullptr, k.ListaOkresowNiecykl);
        o.Nazwa = QStringLiteral("Od północy");
        o.SetPoczatekDT(kPolnoc);
        // Half a day after midnight, so the period ends at noon.
        o.SetKoniecDT(kPolnoc + 0.5);
        ProgramProdukcji()->ListaProcesowT.front()->Nazwa = QStringLiteral("A\"B&C<D>");
        // These settings are given definite values so that the tests can look for them after a
        // read.
        O_S->UstawieniaINI.Algorithm_EDD = true;
        O_S->UstawieniaINI.WyborWariantu_tpz = 3;
        O_S->SetForceBackward(true);
        ScriptedDialogs().Clear();
    }

    // A new DANE_XML for each call keeps state from one save from reaching the next. The check is
    // an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    QByteArray Zapisz(const QString& nazwa)
    {
        DANE_XML dane;
        EXPECT_TRUE(dane.ZapiszDaneWe_XML_ZORV(Plik(nazwa)));
        return ZawartoscPliku(Plik(nazwa));
    }
    // Into the emptied model.
    bool Czytaj(const QString& plik)
    {
        // The model is closed before the messages are cleared, so whatever closing reports is not
        // counted among the messages of the read.
        O_S->RPX_Zamknij();
        ScriptedDialogs().Clear();
        DANE_XML dane;
        return dane.PobierzDane_XML_ZORV(plik);
    }
    // The bytes go to disk unchanged, so a case can hold text in a broken encoding or no XML at
    // all.
    bool CzytajBajty(const QByteArray& bajty)
    {
        const QString plik = Plik(QStringLiteral("we.xml"));
        EXPECT_TRUE(ZapiszPlikTestu(plik, bajty));
        return Czytaj(plik);
    }
    // The model's file with one text replaced (as Windows-1250 text).
    bool CzytajZmienione(const QString& co, const QString& naCo)
    {
        QString tekst = DecodeCp1250(Zapisz(QStringLiteral("wzor.xml")));
        // Without this check a misspelt search text would replace nothing, and the case would
        // quietly test the unchanged file.
        EXPECT_TRUE(tekst.contains(co)) << co.toStdString();
        // Every occurrence is replaced, not just the first. A search text that is too short
        // changes other attributes too.
        tekst.replace(co, naCo);
        return CzytajBajty(EncodeCp1250(tekst));
    }
    static QString Komunikaty() { return ScriptedDialogs().Texts().join(u'\n'); }
};

TEST_F(XmlZorv, AWrittenModelReadsBackAndWritesTheSameBytes)
{
    const QByteArray pierwszy = Zapisz(QStringLiteral("a.xml"));
    ASSERT_TRUE(Czytaj(Plik(QStringLiteral("a.xml")))) << Komunikaty().toStdString();
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << Komunikaty().toStdString();
    // Equal bytes cover everything the file carries. A value lost in both writing and reading
    // would not show here, hence the checks on the model below.
    EXPECT_EQ(Zapisz(QStringLiteral("b.xml")), pierwszy);

    // The experts of the file take the default expert's place.
    ASSERT_EQ(BazaKryteriow()->ListaEkspertow.size(), 2U);
    // The weight has a fraction on purpose, so it also depends on the decimal separator.
    EXPECT_FLOAT_EQ(BazaKryteriow()->ListaEkspertow[1]->Waga, 2.5F);
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.front()->Nazwa, QStringLiteral("A\"B&C<D>"));
    const TOkres& polnoc = *BazaKalendarzy()->ListaKalendarzy.front()->ListaOkresowNiecykl.back();
    // The date without a clock comes back as exactly midnight.
    EXPECT_EQ(polnoc.PoczatekDT(), kPolnoc);
    EXPECT_EQ(polnoc.Nazwa, QStringLiteral("Od północy"));
    // What the file does not carry takes the adding operations' defaults.
    const TKompetencja& k = *SystemProdukcyjny()->ListaPracownikow.front()->ListaKompetencji.front();
    // The 3 comes from the file; the two limits are not written and fall back to 0.
    EXPECT_EQ(k.LiczbaLubPriorytet, 3);
    EXPECT_EQ(k.LiczbaLubPriorytetMin, 0);
    EXPECT_EQ(k.LiczbaLubPriorytetMax, 0);
    EXPECT_EQ(k.wGrupyKompetencji->Nazwa, QStringLiteral("Spawacze"));
    EXPECT_TRUE(O_S->ForceBackward());
    EXPECT_EQ(O_S->UstawieniaINI.WyborWariantu_tpz, 3);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 5);
    const TProcesTech& wyrob = *ProgramProdukcji()->ListaProcesowT[1];
    ASSERT_EQ(wyrob.ListaPoprzednikowProcesu.size(), 1U);
    // Pointers are compared, not ids: the reader must link the predecessor to the process object
    // of the newly read model.
    EXPECT_EQ(wyrob.ListaPoprzednikowProcesu.front(), ProgramProdukcji()->ListaProcesowT[0].get());
    // Written without process instances, read without them.
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP[1]->wProcesuZ, nullptr);
}

TEST_F(XmlZorv, TheFileIsWindows1250WithCrLfAndEscapedTexts)
{
    const QByteArray bajty = Zapisz(QStringLiteral("a.xml"));
    // An element without children is written with a single space between its tags, as DaneOgolne
    // shows.
    EXPECT_TRUE(bajty.startsWith("<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n<ZORV_XML_dane_we>\r\n"
                                 "<Wersja>1</Wersja>\r\n<DaneOgolne Wersja=\"21\" JednostkaCzasuPodstawowa=\"2\" "
                                 "JednostkaCzasuKrotnosc=\"5\" CzasZero=\"2026-03-02 06:30:00\"> </DaneOgolne>\r\n"));
    EXPECT_TRUE(bajty.endsWith("</Ustawienia>\r\n</ZORV_XML_dane_we>\r\n"));
    // The literal is split after \xB3 because a hex escape takes in every hex digit that follows,
    // and the next letter, a, is one.
    EXPECT_TRUE(bajty.contains(" Wyw\xB3" "aszczalna=\"-1\"")) << "the attribute name in Windows-1250";
    EXPECT_TRUE(bajty.contains("Nazwa=\"A&quot;B&amp;C&lt;D&gt;\""));
    EXPECT_TRUE(bajty.contains("PoczatekDT=\"2026-03-09\""));
    EXPECT_TRUE(bajty.contains("<OkresyCykliczne>\r\n<OkresCykliczny Id="));
    // No line starts with a space, so the file has no indentation.
    EXPECT_FALSE(bajty.contains("\n "));
    // Equal counts mean that each line feed belongs to a CR LF pair.
    EXPECT_EQ(bajty.count("\n"), bajty.count("\r\n"));
}

TEST_F(XmlZorv, ASmallModelMatchesItsGoldenFile)
{
    const TFormatSettings poprzednie = FormatSettings();
    // The format settings are global and decide how 0.5 is written. The point is set for the save,
    // and the old settings return right after it, before anything is compared.
    TFormatSettings kropka = poprzednie;
    kropka.DecimalSeparator = u'.';
    SetFormatSettings(kropka);
    O_S->RPX_Zamknij();
    O_S->SetCzasZero(EncodeDateTime(2026, 1, 5, 0, 0, 0, 0));
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
    // The new structure leaves one calendar and one workstation; the lists of groups, workers,
    // processes and orders stay empty and show how empty sections are written.
    O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 1, 0, 0, 0, 0, 0, 0);
    BazaKalendarzy()->LiczbaTygodni = 5;
    TKalendarz& k = *BazaKalendarzy()->ListaKalendarzy.front();
    // Periods that came with the new structure are removed, so the expected text need not list
    // them.
    k.ListaOkresowCyklicznych.clear();
    k.ListaOkresowNiecykl.clear();
    k.Id = QStringLiteral("K1");
    k.Kod = QStringLiteral("KK");
    k.Nazwa = QStringLiteral("Żółty");
    TStanowisko& s = *SystemProdukcyjny()->ListaStanowisk.front();
    s.ListaOkresowN.clear();
    // Ids and names are fixed by hand, since the expected text has to match to the byte.
    s.Id = QStringLiteral("M1");
    s.Nazwa = QStringLiteral("Piła \"&<");
    s.Kod = QStringLiteral("P");
    s.Workcenter = QStringLiteral("W");
    s.Pojemnosc = 1;
    TEkspert& e = *BazaKryteriow()->ListaEkspertow.front();
    e.Nazwa = QStringLiteral("Ekspert 1");
    e.Waga = 1;
    // Cutting the list to one criterion leaves a single Kryterium line under the expert.
    e.ListaWszystkichKryteriow.resize(1);
    e.ListaWszystkichKryteriow.front()->Nazwa = QStringLiteral("Cmax");
    e.ListaWszystkichKryteriow.front()->Waga = 0.5;
    // A value-initialised structure gives the zeros in the Ustawienia section.
    // WyszukiwanieWariantow lies outside it and is set separately; it appears as
    // SposobPrzeszukiwania="2".
    O_S->UstawieniaINI = Ustawienia_INI{};
    O_S->WyszukiwanieWariantow = 2;
    O_S->SetForceBackward(false);
    const QByteArray bajty = Zapisz(QStringLiteral("maly.xml"));
    SetFormatSettings(poprzednie);
    // The source text is UTF-8 and is converted to Windows-1250 before the comparison.
    const QByteArray wzor = EncodeCp1250(QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n"
        "<ZORV_XML_dane_we>\r\n"
        "<Wersja>1</Wersja>\r\n"
        "<DaneOgolne Wersja=\"21\" JednostkaCzasuPodstawowa=\"2\" JednostkaCzasuKrotnosc=\"1\" CzasZero=\"2026-01-05\"> </DaneOgolne>\r\n"
        "<BazaKalendarzy LiczbaTygodni=\"5\">\r\n"
        "<Kalendarz Id=\"K1\" Nazwa=\"Żółty\" Kod=\"KK\" DniWOkresie=\"7\">\r\n"
        "<OkresyCykliczne> </OkresyCykliczne>\r\n"
        "<OkresyNiecykliczne> </OkresyNiecykliczne>\r\n"
        "</Kalendarz>\r\n"
        "</BazaKalendarzy>\r\n"
        "<SystemProdukcyjny>\r\n"
        "<Stanowiska>\r\n"
        "<Stanowisko Id=\"M1\" Nazwa=\"Piła &quot;&amp;&lt;\" Kod=\"P\" Workcenter=\"W\" IdKalendarza=\"K1\" Pojemnosc=\"1\"> </Stanowisko>\r\n"
        "</Stanowiska>\r\n"
        "<GrupyKompetencji> </GrupyKompetencji>\r\n"
        "<Pracownicy> </Pracownicy>\r\n"
        "</SystemProdukcyjny>\r\n"
        "<Technologia> </Technologia>\r\n"
        "<Zlecenia> </Zlecenia>\r\n"
        "<Ocena>\r\n"
        "<Ekspert Nazwa=\"Ekspert 1\" Waga=\"1\">\r\n"
        "<Kryterium Nazwa=\"Cmax\" Waga=\"0.5\"> </Kryterium>\r\n"
        "</Ekspert>\r\n"
        "</Ocena>\r\n"
        "<Ustawienia>\r\n"
        "<Algorytmy wgListy=\"0\" WgListyOdKonca=\"0\" MinPriorytetu=\"0\" MaxPriorytetu=\"0\" EDD=\"0\" LDD=\"0\" LPT=\"0\" SPT=\"0\" RegGupty=\"0\" RegPalmera=\"0\" Random=\"0\"> </Algorytmy>\r\n"
        "<AlgorytmRandom NaPoziomieOperacji=\"0\" LiczbaIteracji=\"0\" UsuwajIdentyczne=\"0\"> </AlgorytmRandom>\r\n"
        "<WyborWariantow Waga_t=\"0\" Waga_tpz=\"0\" Waga_koszt=\"0\" SposobPrzeszukiwania=\"2\"> </WyborWariantow>\r\n"
        "<Opcje ZasobyDodatkowe=\"0\" Tpz=\"0\" Kalendarze=\"0\" PoprawaTerminow=\"0\"> </Opcje>\r\n"
        "</Ustawienia>\r\n"
        "</ZORV_XML_dane_we>\r\n"));
    EXPECT_EQ(bajty, wzor);
    // The three bytes are spelled out because the expected text passes through EncodeCp1250, and
    // an error in that table could otherwise hide on both sides.
    EXPECT_TRUE(bajty.contains("Nazwa=\"\xAF\xF3\xB3ty\""));
    ASSERT_TRUE(Czytaj(Plik(QStringLiteral("maly.xml")))) << Komunikaty().toStdString();
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.front()->Nazwa, QStringLiteral("Piła \"&<"));
}

TEST_F(XmlZorv, AFileWithoutOcenaReadsTheSettingsAndFails)
{
    QString tekst = DecodeCp1250(Zapisz(QStringLiteral("wzor.xml")));
    // The dot has to match line ends too, or the pattern would never span the section, which runs
    // over several lines.
    tekst.remove(QRegularExpression(QStringLiteral("<Ocena>.*</Ocena>\r\n"),
                                    QRegularExpression::DotMatchesEverythingOption));
    EXPECT_FALSE(CzytajBajty(EncodeCp1250(tekst)));
    // One message means that only the missing section complained.
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1) << Komunikaty().toStdString();
    EXPECT_TRUE(ScriptedDialogs().Texts().front().startsWith(QStringLiteral("Błąd odczytu w sekcji 7 - Ocena")));
    // The settings are section 8, after the failed section 7. They hold the saved values although
    // the read as a whole returns false.
    EXPECT_EQ(O_S->UstawieniaINI.RandomLiczbaIteracji, 250);
    EXPECT_TRUE(O_S->ForceBackward());
}

TEST_F(XmlZorv, ChildrenOfOtherNamesAreSkippedOrTakenAsTheListsSay)
{
    using Licznik = size_t (*)();
    // Each case names the text after which a foreign element is inserted, a way to count the list
    // concerned, and how many entries that element should add. The counters are lambdas without
    // captures, so they convert to plain function pointers.
    struct Przypadek {
        const char* po;
        Licznik licznik;
        size_t dodane;
    };
    // A 0 marks lists that pick children by element name and skip the stranger; a 1 marks lists
    // that take a child whatever its name. Under Stanowiska the count stays the same, under
    // Zlecenia it grows by one.
    const Przypadek przypadki[] = {
        {"<BazaKalendarzy LiczbaTygodni=\"7\">", [] { return BazaKalendarzy()->ListaKalendarzy.size(); }, 0},
        {"<Stanowiska>", [] { return SystemProdukcyjny()->ListaStanowisk.size(); }, 0},
        {"<GrupyKompetencji>", [] { return SystemProdukcyjny()->ListaGrupKompetencji.size(); }, 0},
        {"<Pracownicy>", [] { return SystemProdukcyjny()->ListaPracownikow.size(); }, 0},
        {"<Technologia>", [] { return ProgramProdukcji()->ListaProcesowT.size(); }, 0},
        {"Wyw\xC5\x82" "aszczalna=\"-1\">",
         [] { return ProgramProdukcji()->ListaProcesowT.front()->ListaOperacjiTechnol.front()->ListaWariantow.size(); }, 0},
        {"<OkresyCykliczne>", [] { return BazaKalendarzy()->ListaKalendarzy.front()->ListaOkresowCyklicznych.size(); }, 1},
        {"<Przerwy>", [] { return SystemProdukcyjny()->ListaStanowisk[1]->ListaOkresowN.size(); }, 1},
        {"IdKalendarza=\"K1\">",
         [] { return SystemProdukcyjny()->ListaPracownikow.front()->ListaKompetencji.size(); }, 1},
        {"<Zlecenia>", [] { return ProgramProdukcji()->ListaZlecenP.size(); }, 1},
        {"<Ocena>", [] { return BazaKryteriow()->ListaEkspertow.size(); }, 1},
    };
    // The element carries the attributes of all the lists that would take it, with values that can
    // be read. Missing ones could fail the section and hide what the case is about.
    const QString obcy = QStringLiteral(
        "<Obcy Id=\"x\" Nazwa=\"x\" Pozytywny=\"0\" Cykliczny=\"0\" PoczatekInt=\"0\" PoczatekDT=\"2026-03-02\" "
        "KoniecInt=\"0\" KoniecDT=\"2026-03-02\" DzienTygodniaPocz=\"1\" DzienTygodniaKon=\"1\" Wydajnosc=\"100\" "
        "KolorNaGancie=\"clRed\" NazwaGrupyKompetencji=\"Spawacze\" LiczbaLubPriorytet=\"1\" ProcesGl=\"\" "
        "Priorytet=\"1\" BatchSize=\"1\" LotSize=\"1\" ReleaseDate=\"0\" DueDate=\"0\" Kara=\"0\" "
        "RodzajPrzeplywu=\"1\" Waga=\"1\"> </Obcy>\r\n");
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.po);
        ZbudujModelMro();
        // The text is replaced by itself plus the foreign element, which therefore becomes the
        // first child.
        ASSERT_TRUE(CzytajZmienione(QString::fromUtf8(p.po), QString::fromUtf8(p.po).append(QStringLiteral("\r\n")) + obcy))
            << Komunikaty().toStdString();
        const size_t zObcym = p.licznik();
        ZbudujModelMro();
        // The second read replaces the text by itself, giving the count without the stranger by
        // the same route through save and read.
        ASSERT_TRUE(CzytajZmienione(QString::fromUtf8(p.po), QString::fromUtf8(p.po)));
        EXPECT_EQ(zObcym, p.licznik() + p.dodane);
    }
}

TEST_F(XmlZorv, LookUpsThatFindNothing)
{
    // An unknown main process is reported but does not fail the read: the order stays, with its
    // name and without processes.
    EXPECT_TRUE(CzytajZmienione(QStringLiteral("ProcesGl=\"P2\""), QStringLiteral("ProcesGl=\"Nope\"")));
    EXPECT_EQ(Komunikaty(), QStringLiteral("ProgramProdukcji.ProcesById(Nope) = nil"));
    const TZlecenieProd& z = *ProgramProdukcji()->ListaZlecenP.front();
    EXPECT_TRUE(z.ListaProcesowZ.empty());
    EXPECT_EQ(z.Nazwa, QStringLiteral("Zlecenie ąę"));

    ZbudujModelMro();
    // An unknown calendar is not even reported; the workstation gets the first calendar of the
    // base.
    EXPECT_TRUE(CzytajZmienione(QStringLiteral("IdKalendarza=\"K2\""), QStringLiteral("IdKalendarza=\"K9\"")));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << Komunikaty().toStdString();
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[1]->wKalendarza, BazaKalendarzy()->ListaKalendarzy.front().get());

    // A competence of a group the file does not hold: the model opens, and
    // saves again (with no group) and reads back the same.
    ZbudujModelMro();
    EXPECT_TRUE(CzytajZmienione(QStringLiteral("NazwaGrupyKompetencji=\"Spawacze\""),
                                QStringLiteral("NazwaGrupyKompetencji=\"Nikt\"")));
    // The competence itself is kept, only its group is null, so the writer has to cope with a null
    // group. It writes an empty name, and reading that gives null again.
    EXPECT_EQ(SystemProdukcyjny()->ListaPracownikow.front()->ListaKompetencji.front()->wGrupyKompetencji, nullptr);
    const QByteArray bezGrupy = Zapisz(QStringLiteral("bezgrupy.xml"));
    EXPECT_TRUE(bezGrupy.contains("NazwaGrupyKompetencji=\"\""));
    ASSERT_TRUE(Czytaj(Plik(QStringLiteral("bezgrupy.xml")))) << Komunikaty().toStdString();
    EXPECT_EQ(Zapisz(QStringLiteral("znowu.xml")), bezGrupy);

    ZbudujModelMro();
    // The status is a single character, so only the first letter of a longer text counts.
    EXPECT_TRUE(CzytajZmienione(QStringLiteral("Status=\"b\""), QStringLiteral("Status=\"xyz\"")));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->Status, QLatin1Char('x'));
}

TEST_F(XmlZorv, BooleansReadAsThePartsOfTheFileSay)
{
    // Zero and False give false; TRUE and numbers other than zero, such as -1 and 7, give true.
    // The word tak is neither and fails the section.
    const struct {
        const char* tekst;
        bool czytany;
        bool wartosc;
    } przypadki[] = {{"0", true, false}, {"False", true, false}, {"TRUE", true, true},
                     {"-1", true, true}, {"7", true, true},      {"tak", false, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        ZbudujModelMro();
        // The writer puts true as -1, so that is the text to look for.
        const bool wynik = CzytajZmienione(QString::fromUtf8("Wywłaszczalna=\"-1\""),
                                           QString::fromUtf8("Wywłaszczalna=\"%1\"").arg(QString::fromUtf8(p.tekst)));
        EXPECT_EQ(wynik, p.czytany);
        if (p.czytany) {
            EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.front()->ListaOperacjiTechnol.front()->Preemption, p.wartosc);
        } else {
            // The orders of the processes not read name them.
            ASSERT_FALSE(ScriptedDialogs().Texts().isEmpty());
            // Only the first message is checked, because the sections after the failed one may add
            // their own.
            EXPECT_TRUE(ScriptedDialogs().Texts().front().startsWith(QStringLiteral("Błąd odczytu w sekcji 5 - technologia")));
        }
    }
}

TEST_F(XmlZorv, ARealWrittenUnderADecimalCommaReadsUnderAPoint)
{
    const TFormatSettings poprzednie = FormatSettings();
    TFormatSettings przecinek = poprzednie;
    przecinek.DecimalSeparator = u',';
    SetFormatSettings(przecinek);
    const QByteArray bajty = Zapisz(QStringLiteral("a.xml"));
    // The checks up to the restoring call are EXPECTs: a fatal ASSERT would leave the test early
    // with the global separator still changed.
    EXPECT_TRUE(bajty.contains("Waga=\"2,5\""));
    TFormatSettings kropka = poprzednie;
    kropka.DecimalSeparator = u'.';
    SetFormatSettings(kropka);
    // The file says 2,5 while the point is in force, and the reader must still get 2.5. The result
    // is kept in a variable so the settings can be restored before it is judged.
    const bool wynik = Czytaj(Plik(QStringLiteral("a.xml")));
    SetFormatSettings(poprzednie);
    EXPECT_TRUE(wynik) << Komunikaty().toStdString();
    EXPECT_FLOAT_EQ(BazaKryteriow()->ListaEkspertow[1]->Waga, 2.5F);
}

TEST_F(XmlZorv, TheFourSwitchesAreSetAfterTheSections)
{
    // The starting values are the opposite of those expected after the read; otherwise the checks
    // below would prove nothing.
    ASSERT_FALSE(O_S->AlternativeMachines());
    ASSERT_TRUE(O_S->FlowShop());
    ASSERT_TRUE(O_S->UstawieniaINI_YV.InterfejsYV);
    Zapisz(QStringLiteral("a.xml"));
    // Switched off only after the save, so the true found later must have been set by the read.
    O_S->SetZazebianieOperacji(false);
    EXPECT_TRUE(Czytaj(Plik(QStringLiteral("a.xml"))));
    EXPECT_TRUE(O_S->AlternativeMachines());
    EXPECT_TRUE(O_S->ZazebianieOperacji());
    EXPECT_FALSE(O_S->FlowShop());
    EXPECT_FALSE(O_S->UstawieniaINI_YV.InterfejsYV);
}

// Files that are no such model: a message, false, no crash and no hang.
TEST_F(XmlZorv, MalformedFilesAreNamedAndRefused)
{
    // This is the start of the message for a file that cannot be parsed. The details after it
    // differ from case to case, so only the beginning is compared.
    const QString naglowek = QStringLiteral("Nie udalo sie pobrac wszystkich wymaganych danych z pliku. Przyczyną moga "
                                            "być niekompletne lub niespójne dane.\r\nEBladDokumentuXml: ");
    const QByteArray dekl = "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n";
    // The nesting is well formed but 100000 levels deep. Code that recursed once per level could
    // run out of stack, so the file has to be refused with a message.
    const QByteArray gleboki = QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000);
    // The first four cases fail as documents and get the general heading. The others are parsed
    // and then fail in section 1: the data is absent, has bytes undefined in Windows-1250, has a
    // multiple too large for 32 bits, or names unit 9, which is refused.
    const struct {
        const char* nazwa;
        QByteArray bajty;
        QString komunikat;
    } przypadki[] = {
        {"no XML", "to nie jest XML", naglowek},
        {"empty", "", naglowek},
        {"unclosed", dekl + "<ZORV_XML_dane_we><DaneOgolne>", naglowek},
        {"nesting", gleboki, naglowek},
        {"root only", dekl + "<ZORV_XML_dane_we/>", QStringLiteral("Błąd odczytu w sekcji 1")},
        {"undefined bytes", dekl + "<ZORV_XML_dane_we><DaneOgolne Wersja=\"\x81\x98\" JednostkaCzasuPodstawowa=\"\x90\"/></ZORV_XML_dane_we>",
         QStringLiteral("Błąd odczytu w sekcji 1")},
        {"huge unit", dekl + "<ZORV_XML_dane_we><DaneOgolne JednostkaCzasuPodstawowa=\"2\" JednostkaCzasuKrotnosc=\"99999999999\" CzasZero=\"2026-01-05\"/></ZORV_XML_dane_we>",
         QStringLiteral("Błąd odczytu w sekcji 1")},
        {"no unit", dekl + "<ZORV_XML_dane_we><DaneOgolne JednostkaCzasuPodstawowa=\"9\" JednostkaCzasuKrotnosc=\"1\" CzasZero=\"2026-01-05\"/></ZORV_XML_dane_we>",
         QStringLiteral("Błąd odczytu w sekcji 1")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // No rebuilding is needed between these cases, since the bytes come from the table and not
        // from a saved model.
        EXPECT_FALSE(CzytajBajty(p.bajty));
        ASSERT_FALSE(ScriptedDialogs().Texts().isEmpty());
        EXPECT_TRUE(ScriptedDialogs().Texts().front().startsWith(p.komunikat)) << Komunikaty().toStdString();
    }
    // A missing file too.
    EXPECT_FALSE(Czytaj(Plik(QStringLiteral("brak.xml"))));
    // A file that does not exist is reported under the same heading as one that cannot be parsed.
    EXPECT_TRUE(Komunikaty().startsWith(naglowek));
}

TEST_F(XmlZorv, BadValuesEndTheirSections)
{
    // Each case spoils one value and names the section that must report it. Where the search text
    // stops at the opening quote, the addition lands in front of the existing value: a number 10
    // in NrOperacji would become 1e310. An empty BatchSize counts as bad too, not as zero.
    const struct {
        const char* co;
        const char* naCo;
        const char* sekcja;
    } przypadki[] = {
        {"PoczatekInt=\"", "PoczatekInt=\"x", "Błąd odczytu w sekcji 2 - Kalendarze"},
        {"Pojemnosc=\"2\"", "Pojemnosc=\"99999999999999\"", "Błąd odczytu w sekcji 3 - Stanowiska"},
        {"KolorNaGancie=\"clRed\"", "KolorNaGancie=\"czerwony\"", "Błąd odczytu w sekcji 3 - Stanowiska"},
        {"LiczbaLubPriorytet=\"3\"", "LiczbaLubPriorytet=\"3x\"", "Błąd odczytu w sekcji 4 - zasoby dodatkowe"},
        {"NrOperacji=\"", "NrOperacji=\"1e3", "Błąd odczytu w sekcji 5 - technologia"},
        {"BatchSize=\"5\"", "BatchSize=\"\"", "Błąd odczytu w sekcji 6 - Zlecenia"},
        {"Waga=\"2", "Waga=\"x2", "Błąd odczytu w sekcji 7 - Ocena"},
        {"LiczbaIteracji=\"250\"", "LiczbaIteracji=\"-\"", "Błąd odczytu w sekcji 8 - Ustawienia"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.co);
        // The previous case left a partly read model, so the one to be saved is built anew.
        ZbudujModelMro();
        EXPECT_FALSE(CzytajZmienione(QString::fromUtf8(p.co), QString::fromUtf8(p.naCo)));
        // Later sections may name what the failed one left out.
        ASSERT_FALSE(ScriptedDialogs().Texts().isEmpty());
        EXPECT_TRUE(ScriptedDialogs().Texts().front().startsWith(QString::fromUtf8(p.sekcja)))
            << Komunikaty().toStdString();
    }
}

// Through the open dispatcher: a file that fails keeps the open model.
TEST_F(XmlZorv, AFailedOpenKeepsTheOpenModel)
{
    // The dispatcher calls its readers through a global table. The entry is cleared again after
    // the call, so that other tests do not find it set.
    CzytnikiDanych().ZorvXml = CzytajDaneXmlZorv;
    const QString plik = Plik(QStringLiteral("zly.xml"));
    // The root element is not closed, so the file already fails as a document.
    ASSERT_TRUE(ZapiszPlikTestu(plik, "<ZORV_XML_dane_we><DaneOgolne/>"));
    const size_t stanowisk = SystemProdukcyjny()->ListaStanowisk.size();
    TDialogAnswer odpowiedz;
    odpowiedz.Files = {plik};
    // The scripted answer supplies both the file and the chosen filter, as a user would in the
    // dialog.
    odpowiedz.FilterIndex = 13;
    ScriptedDialogs().Answer(odpowiedz);
    TFileDialogRequest dialog;
    dialog.Filter = FiltrOpenDialog2();
    EXPECT_FALSE(OpenDataFile(dialog));
    CzytnikiDanych().ZorvXml = nullptr;
    // The Czytaj helper closes the model before it reads. Here the model must still be in place
    // after the failure, with its workstations and its order.
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), stanowisk);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.front()->Nazwa, QStringLiteral("Zlecenie ąę"));
}

} // namespace
