// The line's result workbooks on a small scheduled model: the table each
// order starts on, the cycle description of the first order, both read
// back, and a failure that leaves no file.
#include <gtest/gtest.h>

#include <QFile>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "lines/zapissekwencjimm.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/arkuszpamieci.h"
#include "platform/czytnikxlsx.h"
#include "platform/scripteddialogs.h"
#include "platform/skoroszyt.h"
#include "schedule/tharm_rs.h"
#include "spreadsheet/eksportskoroszytu.h"
#include "support/harmonogramskoroszytow.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// Rows and columns count from 1 and the last ones are included. Each row gets the full width of
// the sheet, so a blank cell shows up as an empty string and a whole sheet can be compared in one
// step.
QList<QStringList> WierszeZSMM(const TArkuszPamieci& a)
{
    QList<QStringList> w;
    for (int r = 1; r <= a.OstatniWiersz(); ++r) {
        QStringList k;
        for (int c = 1; c <= a.OstatniaKolumna(); ++c)
            k << a.Komorka(r, c);
        w << k;
    }
    return w;
}

class ZapisSekwencjiMM : public zorv::test::HarmonogramSkoroszytowTest {
protected:
    // The base class provides the three orders, so it has to run before they are renamed; the
    // sheets print these names.
    void SetUp() override
    {
        HarmonogramSkoroszytowTest::SetUp();
        z1_->Nazwa = QStringLiteral("Korpus-1");
        z2_->Nazwa = QStringLiteral("Pokrywa-2");
        z3_->Nazwa = QStringLiteral("Pokrywa-3");
    }
    // The file the save dialog gives, then the workbook read back.
    std::unique_ptr<TSkoroszyt> Zapisany(const QString& nazwa, const std::function<void()>& zapis)
    {
        const QString plik = FolderPath(nazwa);
        TDialogAnswer odp;
        odp.Files = {plik};
        // The answer is queued before zapis runs, because the save dialog takes it while the
        // export is under way.
        ScriptedDialogs().Answer(odp);
        zapis();
        // EXPECT and not ASSERT, since Googletest's fatal assertions only compile in functions
        // that return void. Callers therefore assert on the returned pointer themselves.
        EXPECT_EQ(ScriptedDialogs().Texts().last(), QString::fromUtf8("Zakończono tworzenie kart pracy: ") + plik);
        QString blad;
        auto s = CzytajXlsx(plik, blad);
        EXPECT_TRUE(s) << blad.toStdString();
        return s;
    }
};

TEST_F(ZapisSekwencjiMM, TheOrderTableGivesEachOrderTheListPositionOfItsFirstWorkstation)
{
    THarm_RS& wh = Zaplanuj();
    const auto s = Zapisany(QStringLiteral("perla.xlsx"),
                            [&] { ObslugaMM().SekwencjeZHarmonogramuDoXLS_wgStanowisk(wh, false); });
    ASSERT_TRUE(s);
    ASSERT_EQ(s->LiczbaArkuszy(), 1);
    EXPECT_EQ(s->NazwaArkusza(1), QString::fromUtf8("Obciążenie stanowisk"));
    // The second column holds positions in ListaStanowisk counted from 1, so the 4 of Pokrywa-2 is
    // the workstation at index 3.
    EXPECT_EQ(WierszeZSMM(*s->Arkusz(1)),
              (QList<QStringList>{{"Zlecenie", QString::fromUtf8("Stół")},
                                  {"Korpus-1", "1"},
                                  {"Pokrywa-2", "4"},
                                  {"Pokrywa-3", ""}}));
}

TEST_F(ZapisSekwencjiMM, AWorkstationOutsideTheListCountsZeroAndNoOrdersLeaveTheHeader)
{
    THarm_RS& wh = Zaplanuj();
    auto& lista = SystemProdukcyjny()->ListaStanowisk;
    // This is the workstation behind the 4 of Pokrywa-2. It is moved out before its entry is
    // erased, because erasing the entry alone would destroy an object the schedule still uses, and
    // it returns to the same index once the sheet is written.
    std::unique_ptr<TStanowisko> w1 = std::move(lista[3]);
    lista.erase(lista.begin() + 3);
    TArkuszPamieci a;
    WriteOrderTableSheet(wh, a);
    lista.insert(lista.begin() + 3, std::move(w1));
    // Row 1 is the header, so row 3 is the second order. The zero sets an unlisted workstation
    // apart from the blank cell seen for Pokrywa-3.
    EXPECT_EQ(a.Komorka(3, 2), QStringLiteral("0"));

    THarm_RS pusty;
    TArkuszPamieci b;
    WriteOrderTableSheet(pusty, b);
    EXPECT_EQ(WierszeZSMM(b), (QList<QStringList>{{"Zlecenie", QString::fromUtf8("Stół")}}));
}

TEST_F(ZapisSekwencjiMM, TheCycleDescriptionListsTheFirstOrdersOperations)
{
    int nr = 10;
    // Numbers and codes are set here so that the expected rows can be worked out from i alone: 10
    // * (i + 1), and K10 to K40.
    for (const auto& op : z1_->wProcesuZ->wProcesuT->ListaOperacjiTechnol) {
        op->NrOperacji = nr;
        op->Kod = QStringLiteral("K%1").arg(nr);
        nr += 10;
    }
    TProcesTech* korpus = z1_->wProcesuZ->wProcesuT;
    // The second operation gets a further variant with time 9. Its workstation joins the resource
    // cell, giving "S1,M9,", but the time stays 2: that column shows the first variant's time, not
    // a sum or a maximum.
    korpus->ListaOperacjiTechnol[1]->DodajUsunWariant(SystemProdukcyjny()->ListaStanowisk[5].get(), true)->t = 9;
    const QString proces = z1_->ListaProcesowZ.front()->Nazwa;
    const auto s = Zapisany(QStringLiteral("cykl.xlsx"), [] { ObslugaMM().OpisCykluDoXLS_wgOperacji(); });
    ASSERT_TRUE(s);
    ASSERT_EQ(s->LiczbaArkuszy(), 1);
    EXPECT_EQ(s->NazwaArkusza(1), QStringLiteral("Cykl"));
    QList<QStringList> oczekiwane{{"", "Zlecenie", "Proces", "Operacja kod", "Operacja nazwa", "Zasoby", "Czas"}};
    const char* const zasoby[] = {"A/B,", "S1,M9,", "s1,", "A/B,"};
    const char* const czasy[] = {"3", "2", "4", "1"};
    for (int i = 0; i < 4; ++i)
        oczekiwane << QStringList{QString::number(10 * (i + 1)), "Korpus-1", proces, QStringLiteral("K%1").arg(10 * (i + 1)),
                                  korpus->ListaOperacjiTechnol[i]->Nazwa, zasoby[i], czasy[i]};
    EXPECT_EQ(WierszeZSMM(*s->Arkusz(1)), oczekiwane);
}

TEST_F(ZapisSekwencjiMM, AnOperationWithoutVariantsFailsWithTheFramesMessageAndNoFile)
{
    // The sheet takes an operation's time from its first variant, and here there is none. The
    // export then fails as a whole, with no partial file left behind.
    z1_->wProcesuZ->wProcesuT->ListaOperacjiTechnol[2]->ListaWariantow.clear();
    const QString plik = FolderPath(QStringLiteral("cykl.xlsx"));
    TDialogAnswer odp;
    odp.Files = {plik};
    ScriptedDialogs().Answer(odp);
    ObslugaMM().OpisCykluDoXLS_wgOperacji();
    EXPECT_FALSE(QFile::exists(plik));
    const QString ostatni = ScriptedDialogs().Texts().last();
    EXPECT_TRUE(ostatni.startsWith(QStringLiteral("Nie zapisano pliku: ") + plik)) << ostatni.toStdString();
    // All messages are searched, not only the last, so a success text shown before the error would
    // be caught too.
    EXPECT_FALSE(ScriptedDialogs().Texts().join(u'|').contains(QString::fromUtf8("Zakończono")));
}

TEST_F(ZapisSekwencjiMM, WithoutOrdersTheCycleSheetHasItsHeaderOnly)
{
    // The sheet is filled directly in memory, so neither the save dialog nor a file takes part.
    ProgramProdukcji()->ListaZlecenP.clear();
    TArkuszPamieci a;
    ObslugaMM().OpisCyklu_ko_DoArkuszaXLS(a);
    EXPECT_EQ(WierszeZSMM(a),
              (QList<QStringList>{{"", "Zlecenie", "Proces", "Operacja kod", "Operacja nazwa", "Zasoby", "Czas"}}));
}

} // namespace
