#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>

#include "generation/przebiegreharmonogramowania.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "support/modelmrofixture.h"
#include "support/oknowymianyfixture.h"
#include "ui/tformproblemyharm.h"
#include "views/ganttharmonogramu.h"

using namespace zorv::test;

namespace {

class XmlZorvOkno : public OknoWymianyTest {
protected:
    QString Komunikaty() const { return dialogi->Texts().join(u'\n'); }
};

// A PDM document opened from the main window and scheduled; the displayed
// schedule written as the production-system document and back into the PDM
// document; the model saved as the own XML and opened again.
TEST_F(XmlZorvOkno, DrogaPlanistyZXml)
{
    OtworzZOknami();
    const QString pdm = FolderPath(QStringLiteral("kalvetra.xml"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_TEST_DATA "/kalvetra_pdm.xml"), pdm));
    Odpowiedz(pdm, 11);
    Akcja("KalVe_XML_Odczyt")->trigger();
    ASSERT_EQ(O_S->NazwaBazy(), QStringLiteral("kalvetra.xml")) << Komunikaty().toStdString();
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3U);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 2U);

    RandSeed = 7u;
    Akcja("ToolButton14")->trigger();
    ASSERT_FALSE(HistoriaRS()->BiezacaListaHarmonogramow().empty());
    ASSERT_NO_FATAL_FAILURE(WyswietlPierwszyHarmonogram());

    // The production-system document of the displayed schedule.
    const QString system = FolderPath(QStringLiteral("system.xml"));
    Odpowiedz(system);
    Akcja("XMLfilexml1")->trigger();
    const QByteArray ps = ZawartoscPliku(system);
    EXPECT_TRUE(ps.contains("<Production_System Name=\"System produkcyjny z ZoRV\"")) << Komunikaty().toStdString();
    EXPECT_TRUE(ps.contains("<Process_Id>ZP-1</Process_Id>"));

    // The planned dates back into the PDM document.
    dialogi->Clear();
    Akcja("KalvetraXMLxml1")->trigger();
    const QString wynik = FolderPath(QStringLiteral("kalvetra_out.xml"));
    EXPECT_EQ(dialogi->Texts(), QStringList{QStringLiteral("Zapisano: ") + wynik});
    const QByteArray out = ZawartoscPliku(wynik);
    EXPECT_FALSE(out.contains("<planowana_godz_rozpoczecia/>\n        <planowana_data_zakonczenia/>"));
    EXPECT_TRUE(out.contains("<planowana_godz_rozpoczecia>"));

    // The own XML: the proposed name, the question before replacing a file.
    const QString wlasny = FolderPath(QStringLiteral("model.xml"));
    ASSERT_TRUE(ZapiszPlikTestu(wlasny, "stary"));
    dialogi->Clear();
    Odpowiedz(wlasny);
    dialogi->AnswerButton(TModalResult::mrNo);
    Akcja("ZoRVXMLxml1")->trigger();
    ASSERT_EQ(dialogi->Records().size(), 2);
    EXPECT_EQ(dialogi->Records()[0].Kind, TDialogKind::SaveFile);
    EXPECT_EQ(dialogi->Records()[0].Text, QStringLiteral("zorv_XML_DaneWe.xml"));
    EXPECT_EQ(dialogi->Records()[1].Text,
              QStringLiteral("Plik o wybranej nazwie już istnieje.\r Czy zastąpić istniejący plik?"));
    EXPECT_EQ(ZawartoscPliku(wlasny), QByteArray("stary"));
    Odpowiedz(wlasny);
    dialogi->AnswerButton(TModalResult::mrYes);
    Akcja("ZoRVXMLxml1")->trigger();
    EXPECT_TRUE(ZawartoscPliku(wlasny).startsWith("<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n"));

    // Opened again through the own XML's filter.
    dialogi->Clear();
    Odpowiedz(wlasny, 13);
    Akcja("ZoRVXML1")->trigger();
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("model.xml")) << Komunikaty().toStdString();
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 2U);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3U);
    EXPECT_EQ(ProgramProdukcji()->ZlecenieById(QStringLiteral("ZW-7"))->Status, QLatin1Char('b'));
}

} // namespace
