/*
 * Checks two XML exports of DANE_XML: the production system document and the schedule document.
 * The helpers below rebuild the expected text from the same model the exporter reads, so whole
 * files can be compared byte for byte. The production system document takes its schedule from the
 * global displayed-schedule pointer, which a test sets and TearDown clears; the schedule document
 * takes its entries from the current list of schedules. Failure is covered as well: the old file
 * keeps its content, or an exception is thrown.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "model/toperacjatech.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/modelmrofixture.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Order A of three operations on two workstations (its first operation
// with a second variant, a break between A's two fields on the first
// workstation), order B of one operation in its main process, and a third
// workstation without fields.
class SystemXml : public HarmonogramRecznyTest {
protected:
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        // The second variant makes one Operation element carry two groups of Resource_Id,
        // Cycle_Time and Setup_Time.
        TWariantOperacji* drugi = PoleA(0).wOperacjiZ->wOperacjiTech->DodajUsunWariantDlaStanowiska(nullptr, ws_[1], true);
        drugi->t = 4;
        drugi->tpz = 1;
        THPole& przerwa = Przerwa(*whs1_, 12, 20);
        // The break is taken out and put back at index 1, between A's two fields. Its position
        // matters because the sequence ids count it: A's fields on this workstation come out as 0
        // and 2.
        whs1_->ListaHPol.Usun(&przerwa);
        whs1_->ListaHPol.insert(whs1_->ListaHPol.begin() + 1, &przerwa);
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(DodajStanowiska(System(), 1).front()));
        // The ampersand must reach the file as &amp;, so this order's name also tests the
        // escaping.
        zA_->Nazwa = QStringLiteral("A & B");
        // Messages from the set-up are dropped, so that the texts a test looks at come from its
        // own calls.
        ScriptedDialogs().Clear();
    }
    void TearDown() override
    {
        // The global pointer refers to wh_, a member of this fixture, so it must be reset before
        // the schedule goes away.
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        HarmonogramRecznyTest::TearDown();
    }

    static QString Nazwa(const TStanowisko* ws) { return ws->Nazwa; }

    DANE_XML dane_;
};

// One operation is a flat run of three tags per variant, with no element around each variant.
QString Operacja(const TOperacjaTech& o)
{
    QString w = QStringLiteral("                <Operation No=\"%1\">\r\n").arg(o.NrOperacji);
    for (const auto& v : o.ListaWariantow)
        w += QStringLiteral("                   <Resource_Id>%1</Resource_Id>\r\n"
                            "                   <Cycle_Time>%2</Cycle_Time>\r\n"
                            "                   <Setup_Time>%3</Setup_Time>\r\n")
                 .arg(v->wStanowiska->Id)
                 .arg(v->t)
                 .arg(v->tpz);
    return w + QStringLiteral("                </Operation>\r\n");
}

// The name must arrive already escaped, since nothing is escaped here. Id and name go into one arg
// call, so a percent sign in the first is not taken for a placeholder of the second.
QString Proces(const TZlecenieProd& z, const QString& nazwa)
{
    const TProcesTech& p = *z.wProcesuZ->wProcesuT;
    QString w = QStringLiteral("        <Process>\r\n            <Id>%1</Id>\r\n            <Name>%2</Name>\r\n"
                               "            <Batch>%3</Batch>\r\n            <Nr_of_Operatoins>%4</Nr_of_Operatoins>\r\n"
                               "            <Route>\r\n")
                    .arg(z.Id, nazwa)
                    .arg(z.LiczbaSztuk_wZleceniu)
                    .arg(p.ListaOperacjiTechnol.size());
    for (const auto& o : p.ListaOperacjiTechnol)
        w += Operacja(*o);
    return w + QStringLiteral("            </Route>\r\n        </Process>\r\n");
}

QString Sekwencja(int id, const QString& proces)
{
    return QStringLiteral("                <Sequence>\r\n                   <Id>%1</Id>\r\n"
                          "                   <Process_Id>%2</Process_Id>\r\n                </Sequence>\r\n")
        .arg(id)
        .arg(proces);
}

// The id is the workstation's position in the schedule, not its Id from the model. An empty
// sekwencje still leaves the opening and closing Schedule tags.
QString Zasob(int id, const QString& nazwa, const QString& sekwencje)
{
    return QStringLiteral("        <Resource>\r\n            <Id>%1</Id>\r\n            <Name>%2</Name>\r\n"
                          "            <Capacity>1</Capacity>\r\n            <Schedule>\r\n%3"
                          "            </Schedule>\r\n        </Resource>\r\n")
        .arg(id)
        .arg(nazwa, sekwencje);
}

TEST_F(SystemXml, TheProductionSystemDocumentOfTheDisplayedSchedule)
{
    HistoriaRS()->WyswietlanyHarmonogram = &wh_;
    const QString plik = FolderPath(QStringLiteral("ps.xml"));
    ASSERT_TRUE(dane_.ZapiszDane_XML(plik));
    const QString a = zA_->Id;
    const QString b = zB_->Id;
    // There is one Sequence for each field, not for each process: B has a single operation but
    // appears four times on the second workstation, as ids 1 to 4 after A's field 0.
    const QString wzor =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<Production_System Name=\"System produkcyjny z ZoRV\" xsi:noNamespaceSchemaLocation=\"Prod_System.xsd\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n    <Processes>\r\n")
        + Proces(*zA_, QStringLiteral("A &amp; B")) + Proces(*zB_, zB_->Nazwa)
        + QStringLiteral("    </Processes>\r\n    <Resources>\r\n")
        + Zasob(0, Nazwa(ws_[0]), Sekwencja(0, a) + Sekwencja(2, a))
        + Zasob(1, Nazwa(ws_[1]), Sekwencja(0, a) + Sekwencja(1, b) + Sekwencja(2, b) + Sekwencja(3, b) + Sekwencja(4, b))
        + Zasob(2, wh_.ListaHStanowisk[2]->wStanowiska->Nazwa, {})
        + QStringLiteral("    </Resources>\r\n<Buffers>\r\n<Inter-Operational>1</Inter-Operational>\r\n</Buffers>\r\n"
                         "</Production_System>\r\n");
    EXPECT_EQ(ZawartoscPliku(plik), wzor.toUtf8());
    EXPECT_TRUE(wzor.contains(QStringLiteral("<Nr_of_Operatoins>3</Nr_of_Operatoins>")));
    EXPECT_TRUE(wzor.contains(QStringLiteral("<Nr_of_Operatoins>1</Nr_of_Operatoins>")));
    // Three operations of A, one of B and the added second variant make five. These last checks
    // guard the expected text itself, which would otherwise follow the model wherever it went.
    EXPECT_EQ(wzor.count(QStringLiteral("<Resource_Id>")), 5);
}

TEST_F(SystemXml, WithoutADisplayedScheduleTheFileStays)
{
    const QString plik = FolderPath(QStringLiteral("ps.xml"));
    // Known old content shows afterwards whether the refused save touched the file.
    ASSERT_TRUE(ZapiszPlikTestu(plik, "poprzedni"));
    TFileDialogRequest dialog;
    TDialogAnswer odpowiedz;
    odpowiedz.Files = {plik};
    ScriptedDialogs().Answer(odpowiedz);
    dane_.ZapiszDane_XML(dialog);
    // The index is set by the save method itself, as the request started out without one.
    EXPECT_EQ(dialog.FilterIndex, 8);
    EXPECT_EQ(ScriptedDialogs().Texts().back(),
              QStringLiteral("Nie udalo sie zapisac danych do pliku. Przed zapisem sprawdź poprawność danych i "
                             "wygeneruj przynajmniej jeden harmonogram"));
    EXPECT_EQ(ZawartoscPliku(plik), QByteArray("poprzedni"));
}

TEST_F(SystemXml, TheScheduleDocumentListsTheGeneratedSchedules)
{
    const QString plik = FolderPath(QStringLiteral("zorv.xml"));
    // With no generated schedule the file is still written, holding just the version element.
    dane_.ZapisDaneWyDoPliku_ZorvXML(plik);
    EXPECT_EQ(ZawartoscPliku(plik), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<zorv_xml>\r\n"
                                               "<NumerWersjiXML>1</NumerWersjiXML>\r\n</zorv_xml>\r\n"));

    // ERP-planned operations give no entry. The list borrows the schedule.
    PoleA(1).wOperacjiZ->wOperacjiTech->WirtaLonZaplanowana = true;
    auto& lista = HistoriaRS()->BiezacaListaHarmonogramow();
    // The unique_ptr takes the address of a fixture member, so it must be released before the list
    // is cleared. Otherwise the list would delete an object that was never allocated with new.
    lista.push_back(std::unique_ptr<THarm_RS>(&wh_));
    const QString tekst = TekstZorvXml();
    (void)lista.back().release();
    lista.clear();
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<zorv_xml>\r\n"
                                                "<NumerWersjiXML>1</NumerWersjiXML>\r\n<Harmonogram Nazwa=\"")));
    // The workstations hold seven fields with operations, three of A and four of B. The one marked
    // as planned by the ERP drops out, which leaves six; the break gives no entry either.
    EXPECT_EQ(tekst.count(QStringLiteral("<Operacja ID=")), 6);
    const QString pierwszy = QStringLiteral("<Operacja ID=\"%1\">\r\n<Zasob ID=\"%2\">\r\n<Start>0</Start>\r\n"
                                            "<Stop>10</Stop>\r\n</Zasob>\r\n</Operacja>\r\n")
                                 .arg(PoleA(0).wOperacjiZ->wOperacjiTech->Id, ws_[0]->Id);
    EXPECT_TRUE(tekst.contains(pierwszy)) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("<Operacja ID=\"%1\">").arg(PoleA(1).wOperacjiZ->wOperacjiTech->Id)));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("</Harmonogram>\r\n</zorv_xml>\r\n")));
    // A folder that does not exist ends in an exception here, not in a false result.
    EXPECT_THROW(dane_.ZapisDaneWyDoPliku_ZorvXML(FolderPath(QStringLiteral("brak/zorv.xml"))), std::exception);
}

} // namespace
