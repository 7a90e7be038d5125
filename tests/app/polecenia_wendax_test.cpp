// The tab "Wendax"'s commands headless: the imports refuse without a
// database, and the two reports after a run, on models the client imports
// build from SQLite files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/obslugaT.h"
#include "app/polecenia_wendax.h"
#include "app/stanform_db.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "model/tprogramprodukcji.h"
#include "platform/cp1250codec.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "spreadsheet/dane_db_wendax.h"
#include "spreadsheet/dane_db_wendaxproj2.h"
#include "support/bazywendax.h"
#include "support/sprawdzeniaharmonogramu.h"
#include "support/testenvironment.h"
#include "views/raportywendax.h"

namespace {

namespace t = zorv::test;

// Runs the tests with their own folder as the current one. Models come from a database made by
// Baza; reports are read from the report window's record and from the file named in the last
// message.
class PoleceniaWendax : public t::WendaxTest {
protected:
    void SetUp() override
    {
        WendaxTest::SetUp();
        poprzedni_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(katalog_.path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(poprzedni_);
        WendaxTest::TearDown();
    }
    // Three reports with numbers 300 to 302 and one station. ASSERT_TRUE ends only this method
    // when the import fails, so the caller goes on with whatever model is there.
    void ModelAnalizy()
    {
        std::vector<t::TRaportWendax> raporty(3);
        for (std::size_t i = 0; i < raporty.size(); ++i)
            raporty[i].Produkcyjne = QString::number(300 + i);
        Baza({t::Stanowiska2012({{11, "S1", "Piła", "", "M", 1}}),
              t::RaportyWendax(QStringLiteral("WENDAX_2012_ALL_grupy"), raporty)});
        ASSERT_TRUE(PobierzDane_DB_Wendax(*baza, opcje, Plik()));
    }
    // f with the first schedule of the first rule displayed.
    template <class F>
    void ZHarmonogramem(F f)
    {
        t::TylkoRegulyPriorytetowe();
        O_S->UstawieniaINI.UseHRPlanning = false;
        ProgramProdukcji()->SprawdzanieZasobow();
        // The flag lets f run once, for the first run that gives a schedule; later runs are
        // ignored.
        bool pierwszy = true;
        t::ZKazdymAlgorytmem([&](const QString&, const TListaHarmonogramow& tl) {
            if (!pierwszy || tl.empty())
                return;
            pierwszy = false;
            // A plain pointer into tl, which owns the schedule, so it is taken back as soon as f
            // is done. What f needs from the displayed schedule has to be fetched inside f.
            HistoriaRS()->WyswietlanyHarmonogram = tl.front().get();
            f();
            HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        });
        // Without a single schedule f would not have run, and its checks would be skipped
        // unnoticed.
        EXPECT_FALSE(pierwszy);
    }
    static QStringList Raport() { return OtworzOkno<TStanFormReport>().Memo1.Lines(); }
    // The lines of the text file the last message names.
    static QStringList ZapisanyPlik()
    {
        // The path is the part from the first slash on, so the text before it must not hold one.
        // With no message at all value() gives an empty string, and the check on opening fails.
        const QString komunikat = Komunikaty().value(Komunikaty().size() - 1);
        const QString plik = komunikat.mid(komunikat.indexOf(u'/'));
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << komunikat.toStdString();
        // The file ends in CR LF, so the split leaves an empty last entry; callers compare only
        // the first lines.
        return DecodeCp1250(f.readAll()).split(QStringLiteral("\r\n"));
    }

    QString poprzedni_;
};

// Eight lines, with the name as title, again after the heading and once more in the data set line.
// The tests count on the eight when they cut the report after its heading.
QStringList NaglowekWx(const QString& nazwa, const QString& komentarz)
{
    return {nazwa, QString(), "*********************** Raport Ogólny ***********************", QString(), nazwa, QString(),
            "Harmonogram na zbiorze danych: " + nazwa, komentarz};
}

TEST_F(PoleceniaWendax, AnImportWithoutADatabaseSaysSoAndKeepsTheModel)
{
    TStanForm_db& s = OtworzOkno<TStanForm_db>();
    O_S->NazwaPlikuBazy.clear();
    const std::size_t procesow = ProgramProdukcji()->ListaProcesowT.size();
    for (bool (*polecenie)(TStanForm_db&) : {PobierzDaneWendax, PobierzDaneWendaxPrez}) {
        t::ScriptedDialogs().Clear();
        EXPECT_FALSE(polecenie(s));
        EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Nie połączono z bazą danych!")});
        EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), procesow);
    }
}

TEST_F(PoleceniaWendax, TheProjectImportLetsGoOfTheDatabaseAfterwards)
{
    Baza({t::StanowiskaProjektu({{"ST1", "Stół", 1}}), t::Montaz({t::TMontazWendax{}})});
    // The test's own connection is dropped first, since the command opens the file itself by name.
    baza.reset();
    TStanForm_db& s = OtworzOkno<TStanForm_db>();
    O_S->NazwaPlikuBazy = Plik();
    s.OdczytXLS.OpenDialog1.FileName = Plik();
    s.Wendax.CheckBox4 = true;
    EXPECT_TRUE(PobierzDaneWendaxProj2(s));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 100u) << "100 copies as the tab starts";
    EXPECT_EQ(s.TabeleDB.Baza, nullptr);
    s.OdczytXLS.OpenDialog1.FileName.clear();
    EXPECT_FALSE(PobierzDaneWendaxProj2(s)) << "no file chosen: nothing";
}

TEST_F(PoleceniaWendax, TheGeneralReportWithoutAScheduleHasOnlyItsHeading)
{
    ModelAnalizy();
    t::ScriptedDialogs().Clear();
    const QString krotki = O_S->Komentarz_krotki;
    for (bool tpz : {true, false}) {
        OtworzOkno<TStanFormReport>().Memo1.Clear();
        O_S->UstawieniaINI.UseSetupTimes = tpz;
        RaportOgolnyWendax();
        const QString nazwa = krotki + (tpz ? QString() : QStringLiteral("_bezTpz"));
        EXPECT_EQ(Raport(), NaglowekWx(nazwa, O_S->Komentarz));
        EXPECT_EQ(ZapisanyPlik().mid(0, 8), Raport());
    }
}

TEST_F(PoleceniaWendax, TheGeneralReportListsTheScheduleInItsOrder)
{
    ModelAnalizy();
    O_S->UstawieniaINI.UseSetupTimes = true;
    QStringList obciazenie;
    ZHarmonogramem([&obciazenie] {
        // Computed inside the callback, because the displayed schedule is null again once
        // ZHarmonogramem has finished.
        obciazenie = WEndax_ObciazenieStanowisk(*HistoriaRS()->WyswietlanyHarmonogram, 450);
        RaportOgolnyWendax();
    });
    const QStringList r = Raport();
    const QString nazwa = O_S->Komentarz_krotki;
    ASSERT_GT(r.size(), 8);
    EXPECT_EQ(r.mid(0, 8), NaglowekWx(nazwa, O_S->Komentarz));
    // indexOf gives -1 for a missing title; the assertion below stops the test before r is read at
    // stanowiska - 2 and stanowiska - 3.
    const qsizetype stanowiska =
        r.indexOf("*********************** Raport szczegółowy wg stanowisk ***********************");
    const qsizetype zlecenia = r.indexOf("*********************** Raport szczegółowy wg zleceń ***********************");
    ASSERT_GT(stanowiska, 8);
    EXPECT_GT(zlecenia, stanowiska);
    EXPECT_EQ(r[stanowiska - 2], "Harmonogram na zbiorze danych: " + nazwa);
    EXPECT_TRUE(r[stanowiska - 3].isEmpty());
    EXPECT_EQ(r.mid(8, obciazenie.size()), obciazenie) << "the load tables first";
    EXPECT_GT(r.size(), zlecenia + 1);
}

class RaportProjektuWendaxTest : public PoleceniaWendax {
protected:
    // Two assemblies with 6 copies each give the 12 orders named in the description. The two
    // settings at the end turn up there as well.
    void ModelProjektu()
    {
        t::TMontazWendax przyg;
        przyg.Proces = QStringLiteral("przyg121 v1");
        Baza({t::StanowiskaProjektu({{"ST1", "Stół", 1}}), t::Montaz({t::TMontazWendax{}, przyg})});
        TStanForm_db& s = OtworzOkno<TStanForm_db>();
        s.Wendax.CheckBox4 = true;
        s.Wendax.CheckBox7 = true;
        s.Wendax.CheckBox3 = true;
        s.Wendax.CheckBox_WEndax2_operacjePodzielne = true;
        s.Wendax.Edit2 = QStringLiteral("6");
        ASSERT_TRUE(PobierzDane_DB_Wendax_proj2(*baza, s.Wendax, Plik()));
        O_S->UstawieniaINI.UseCalendars = true;
        O_S->UstawieniaINI.UseHRPlanning = true;
    }
};

TEST_F(RaportProjektuWendaxTest, TheDescriptionNamesProductsOrdersAndSettings)
{
    ModelProjektu();
    t::ScriptedDialogs().Clear();
    ASSERT_TRUE(RaportProjektuWendax(OtworzOkno<TStanForm_db>()));
    // The v1 after the process name is left out. The start interval is shown in hours too, rounded
    // to two places: 10 / 60 = 0,17.
    const QString opis =
        QStringLiteral("klient.sqlite110 przyg121 , l_zleceń 12, wstecz, op podzielne, z Pracow, z kal, ");
    EXPECT_EQ(Raport(),
              (QStringList{"Raport:", "*********************** Raport WENDAX proj2 ***********************", QString(),
                           "Harmonogram na zbiorze danych: " + opis, opis, QString(),
                           "Uruchamianie pakietów zleceń co 10 min. (0,17h)",
                           "Terminy dyrektywne pakietów zleceń co 10 min. (0,17h) od 500000", QString(), "/Raport."}));
    EXPECT_EQ(O_S->Komentarz_krotki, opis);
    EXPECT_EQ(ZapisanyPlik().mid(0, Raport().size()), Raport());
}

TEST_F(RaportProjektuWendaxTest, WithAScheduleTheTablesFollow)
{
    ModelProjektu();
    O_S->UstawieniaINI.UseHRPlanning = false;
    ZHarmonogramem([] { ASSERT_TRUE(RaportProjektuWendax(OtworzOkno<TStanForm_db>())); });
    const QStringList r = Raport();
    // Without a schedule the report has ten lines, as in the test above, so more than twelve means
    // that tables were added.
    EXPECT_GT(r.size(), 12);
    EXPECT_EQ(r.last(), QStringLiteral("/Raport."));
    EXPECT_TRUE(r.contains(QStringLiteral("Obciążenie grupy kompetencji: monterzy-sl")));
}

TEST_F(RaportProjektuWendaxTest, IncrementsThatAreNoIntegersStopTheReportWithAMessage)
{
    ModelProjektu();
    TStanForm_db& s = OtworzOkno<TStanForm_db>();
    for (const char* edycja : {"Edit3", "Edit4"}) {
        t::ScriptedDialogs().Clear();
        // One field is bad per turn and the other holds 10, so the message has to name the right
        // one. 1,5 is a number but no integer, and is refused like the x.
        s.Wendax.Edit3 = QString::fromLatin1(edycja) == QLatin1String("Edit3") ? QStringLiteral("x") : "10";
        s.Wendax.Edit4 = QString::fromLatin1(edycja) == QLatin1String("Edit4") ? QStringLiteral("1,5") : "10";
        // The window may not exist yet; a null pointer counts as an empty report. It is looked up
        // again after the call, as the call could have opened it.
        const TStanFormReport* okno = Okno<TStanFormReport>();
        const QStringList przed = okno ? okno->Memo1.Lines() : QStringList{};
        EXPECT_FALSE(RaportProjektuWendax(s));
        ASSERT_EQ(Komunikaty().size(), 1);
        EXPECT_TRUE(Komunikaty()[0].contains(QString::fromLatin1(edycja))) << Komunikaty()[0].toStdString();
        okno = Okno<TStanFormReport>();
        EXPECT_EQ(okno ? okno->Memo1.Lines() : QStringList{}, przed);
    }
}

} // namespace
