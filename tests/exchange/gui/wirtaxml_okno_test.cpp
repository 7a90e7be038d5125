/*
 * Follows an order file through the whole program: it is imported, scheduled, displayed, and the
 * displayed schedule is exported from two windows. The steps depend on each other, since
 * generation needs the imported model and both exports need a displayed schedule. Dialog answers
 * are queued with Odpowiedz before the action that asks for a file.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>

#include "generation/przebiegreharmonogramowania.h"
#include "model/tprogramprodukcji.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/walidacjaharmonogramu.h"
#include "support/modelmrofixture.h"
#include "support/oknowymianyfixture.h"
#include "ui/tformproblemyharm.h"
#include "views/ganttharmonogramu.h"

using namespace zorv::test;

namespace {

using WirtaXMLOkno = OknoWymianyTest;

// The ERP's input opened from the main window, scheduled by every rule, and
// the displayed schedule sent back from the main window and from the
// schedule window.
TEST_F(WirtaXMLOkno, DrogaPlanistyZWirtalonXML)
{
    OtworzZOknami();
    const QString wejscie = FolderPath(QStringLiteral("zlecenia_erp.xml"));
    // The input is copied into the test's folder under another name, which the check of NazwaBazy
    // then expects.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_TEST_DATA "/wirtalon_we.xml"), wejscie));
    Odpowiedz(wejscie, 12);
    Akcja("WirtaLONXML1")->trigger();
    ASSERT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX")) << dialogi->Texts().join(u'\n').toStdString();
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("zlecenia_erp.xml"));
    EXPECT_TRUE(Akcja("MenuG_Okna")->isVisible());
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2U);

    // A fixed seed makes generation that draws from RandSeed repeatable from run to run.
    RandSeed = 99u;
    Akcja("ToolButton14")->trigger();
    const auto& lista = HistoriaRS()->BiezacaListaHarmonogramow();
    // An empty list would let the loop below pass without checking a single schedule.
    ASSERT_FALSE(lista.empty());
    for (const auto& wh : lista) {
        // The placement check and the remark are tested apart: a schedule fails if either its
        // layout is wrong or its remark holds "ERR".
        EXPECT_TRUE(SprawdzPoprawnoscRozstawieniaHPol(*wh)) << wh->Komentarz.toStdString();
        EXPECT_FALSE(wh->Komentarz.contains(QStringLiteral("ERR"))) << wh->Komentarz.toStdString();
    }
    // The planner picks the first schedule in the list: it is displayed.
    ASSERT_NO_FATAL_FAILURE(WyswietlPierwszyHarmonogram());

    const QString zGlownego = FolderPath(QStringLiteral("wy_glowne.xml"));
    Odpowiedz(zGlownego);
    Akcja("WirtalonXML2")->trigger();
    const QByteArray glowny = ZawartoscPliku(zGlownego);
    // The operations of both orders must be in the output, so an export that stops after the first
    // order is caught.
    for (const char* op : {"11", "12", "13", "21", "22"})
        EXPECT_TRUE(glowny.contains("<Operacja ID=\"" + QByteArray(op) + "\">")) << op;
    EXPECT_TRUE(glowny.contains("<Zasob ID=\"3\">"));

    ASSERT_NE(FormaNr(3), nullptr);
    auto* zapisz = FormaNr(3)->findChild<QAction*>(QStringLiteral("ZapiszwformacieWirtalonXML1"));
    ASSERT_NE(zapisz, nullptr);
    EXPECT_TRUE(zapisz->isEnabled());
    const QString zOkna = FolderPath(QStringLiteral("wy_okno.xml"));
    Odpowiedz(zOkna);
    zapisz->trigger();
    // Both windows export the same displayed schedule, so the two files must agree byte for byte.
    EXPECT_EQ(ZawartoscPliku(zOkna), glowny);
}

} // namespace
