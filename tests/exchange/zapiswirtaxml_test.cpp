/*
 * Checks the export of bookings to the APS document, in which each booking names an operation, a
 * resource and its start and stop. The fixture places one field on a workstation and lists the
 * same field under a worker, so one operation yields two bookings. The exporter takes the schedule
 * from the global displayed pointer, which the tests set and TearDown resets.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "support/filesizelimit.h"
#include "support/harmonogramfixture.h"
#include "support/modelmrofixture.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Kept as raw bytes, because the files are compared without decoding.
const QByteArray kNaglowek = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<APS>\r\n<NumerWersjiXML>1</NumerWersjiXML>\r\n";

// One operation placed 10-25 on a workstation and served by a worker, and
// one operation planned before, which the ERP knows already.
class ZapisWirtaXML : public HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        TStanowisko* ws = DodajStanowiska(System(), 1).front();
        // The letter Ł shows whether the file is really UTF-8, and the ampersand and quote must be
        // escaped inside the attribute.
        ws->Id = QStringLiteral("Ł&\"1");
        TZlecenieProd* z = ZlecenieP({3}, ws);
        z->wProcesuZ->wProcesuT->ListaOperacjiTechnol[0]->Id = QStringLiteral("A<&>\"B");
        TZlecenieProd* zb = ZlecenieP({2}, ws);
        zb->wProcesuZ->wProcesuT->ListaOperacjiTechnol[0]->WirtaLonZaplanowana = true;
        h_ = HarmonogramJednejOperacji({ws}, z, 1, 10, 25);
        DodajHZlecenie(*h_.wh, zb, 1);
        TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
        wp->Id = QStringLiteral("P1");
        h_.wh->ListaHPracownikow.push_back(std::make_unique<THPracownik>(wp));
        // The worker's list gets the pointer of the field already on the workstation, not a copy.
        h_.wh->ListaHPracownikow.back()->ListaHPol.push_back(h_.pole);
    }
    void TearDown() override
    {
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
        // The worker's list is emptied first, so the schedule is not torn down with one field in
        // two lists.
        h_.wh->ListaHPracownikow.back()->ListaHPol.clear();
        HarmonogramTest::TearDown();
    }

    // The resource must be passed already escaped. The start is that of the setup,
    // tRozpoczeciaTpz, so a booking covers the setup time too.
    QByteArray Rezerwacja(const QByteArray& zasob) const
    {
        return "<Operacja ID=\"A&lt;&amp;&gt;&quot;B\">\r\n<Zasob ID=\"" + zasob + "\">\r\n<DataStart>"
               + QByteArray::number(h_.pole->tRozpoczeciaTpz()) + "</DataStart>\r\n<DataStop>"
               + QByteArray::number(h_.pole->tZakonczenia()) + "</DataStop>\r\n</Zasob>\r\n</Operacja>\r\n";
    }

    TJednaOperacja h_;
    DANE_XML dane_;
};

TEST_F(ZapisWirtaXML, WithoutADisplayedScheduleWritesFourLines)
{
    const QString plik = FolderPath(QStringLiteral("wy.xml"));
    // Having nothing to show is no failure here: the call returns true and writes an empty
    // document.
    ASSERT_TRUE(dane_.ZapisDanychDoPliku_WirtaXML(plik));
    EXPECT_EQ(ZawartoscPliku(plik), kNaglowek + "</APS>\r\n");
}

TEST_F(ZapisWirtaXML, WritesTheBookingsOfTheDisplayedSchedule)
{
    HistoriaRS()->WyswietlanyHarmonogram = h_.wh.get();
    const QString plik = FolderPath(QStringLiteral("wy.xml"));
    ASSERT_TRUE(dane_.ZapisDanychDoPliku_WirtaXML(plik));
    const QByteArray bajty = ZawartoscPliku(plik);
    // The workstation's booking comes before the worker's, and the operation marked
    // WirtaLonZaplanowana gives none.
    EXPECT_EQ(bajty, kNaglowek + Rezerwacja("\xC5\x81&amp;&quot;1") + Rezerwacja("P1") + "</APS>\r\n");
    // The expected text takes its times from the field itself, so the stop is pinned once to a
    // plain number.
    EXPECT_EQ(h_.pole->tZakonczenia(), 25);

    QDomDocument doc;
    // A real XML parser has to turn the escapes back into the original ids.
    ASSERT_TRUE(doc.setContent(bajty));
    const QDomElement op = doc.documentElement().firstChildElement(QStringLiteral("Operacja"));
    EXPECT_EQ(op.attribute(QStringLiteral("ID")), QStringLiteral("A<&>\"B"));
    EXPECT_EQ(op.firstChildElement(QStringLiteral("Zasob")).attribute(QStringLiteral("ID")), QStringLiteral("Ł&\"1"));
}

TEST_F(ZapisWirtaXML, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    HistoriaRS()->WyswietlanyHarmonogram = h_.wh.get();
    const QString plik = FolderPath(QStringLiteral("wy.xml"));
    {
        // The inner scope closes the file, so the old content is on disk before the save begins.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    TFileDialogRequest dialog;
    TDialogAnswer odp;
    odp.Files = {plik};
    ScriptedDialogs().Answer(odp);
    {
        // Sixteen bytes are fewer than the header needs, so the write must fail. The limit ends
        // with the scope and does not affect the second save.
        const FileSizeLimit limit(16);
        dane_.ZapiszDane_WirtaXML(dialog);
    }
    EXPECT_EQ(dialog.FilterIndex, 8);
    EXPECT_EQ(ZawartoscPliku(plik), QByteArray("stary"));
    EXPECT_EQ(ScriptedDialogs().Texts().last(),
              QStringLiteral("Nie udalo sie zapisac danych do pliku. Przed zapisem sprawdź poprawność danych i "
                             "wygeneruj przynajmniej jeden harmonogram"));

    // The same answer is queued again for the second dialog; without the limit the save replaces
    // the old file.
    ScriptedDialogs().Answer(odp);
    dane_.ZapiszDane_WirtaXML(dialog);
    EXPECT_TRUE(ZawartoscPliku(plik).startsWith(kNaglowek));
}

} // namespace
