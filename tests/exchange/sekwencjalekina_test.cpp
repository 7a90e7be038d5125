/*
 * Saves a schedule as a LEKIN .seq file, reads it back, and checks the bytes, the messages and the
 * lists filled. File names reach the code through scripted dialogs, so an answer must be queued
 * before each call that opens one. Further tests cover a write that fails, a cancelled dialog and
 * a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "exchange/sekwencjalekina.h"
#include "exchange/tdane_wejsciowe.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "platform/random.h"
#include "schedule/opisyharmonogramu.h"
#include "support/filesizelimit.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/modelmrofixture.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

const QString kWzor = QStringLiteral(ZORV_TEST_DATA "/lekin_harmonogram.seq");

// Two workstations, the first with a break between its fields.
class SekwencjaLekina : public HarmonogramRecznyTest {
protected:
    // The base SetUp has to run first, since it prepares the objects changed here. The codes,
    // instance numbers and break show up in the saved text or shape it, so changing them calls for
    // a new golden file.
    void SetUp() override
    {
        HarmonogramRecznyTest::SetUp();
        // The blank and the Polish letter check that a name survives both the line format and the
        // encoding.
        ws_[0]->Kod = QStringLiteral("Frezarka ł1");
        ws_[1]->Kod = QStringLiteral("RM2");
        zA_->NrInstancji = 7;
        zB_->NrInstancji = 12;
        Przerwa(*whs1_, 12, 20);
        RandSeed = 2024u;
    }
    void Zapisz(const QString& plik, TFileDialogRequest& dialog) const
    {
        TDialogAnswer odp;
        odp.Files = {plik};
        ScriptedDialogs().Answer(odp);
        ZapiszDaneSEQ_FormatLekina(wh_, dialog);
    }
    TDane_Wejsciowe& Dane() const { return *Dane_Wejsciowe(); }
};

TEST_F(SekwencjaLekina, WritesTheGoldenFile)
{
    const QString plik = FolderPath(QStringLiteral("h.seq"));
    TFileDialogRequest dialog;
    Zapisz(plik, dialog);
    EXPECT_EQ(dialog.FilterIndex, 6);
    // The file dialog itself leaves one text, as the cancelled case below also shows, so a count
    // of one means that no message followed.
    EXPECT_TRUE(ScriptedDialogs().Texts().size() == 1) << ScriptedDialogs().Texts().join(u'\n').toStdString();
    const QByteArray tekst = ZawartoscPliku(plik);
    const QList<QByteArray> linie = tekst.split('\n');
    ASSERT_GE(linie.size(), 3);
    // The caption is the schedule's own, whatever its fixture makes it.
    EXPECT_EQ(linie[0], "Schedule:             " + EncodeCp1250(OpisShort(wh_, 30)) + "\r");
    const QByteArray wzor = ZawartoscPliku(kWzor);
    // Both texts are cut after their first line feed, and the rest must match byte for byte.
    EXPECT_EQ(tekst.mid(linie[0].size() + 1), wzor.mid(wzor.indexOf('\n') + 1));
    // 3 heading lines, 2 workstations, 7 fields that are no break.
    EXPECT_EQ(tekst.count("\r\n"), 3 + 2 + 7);
    // Equal counts mean that each line feed is part of a CR LF pair.
    EXPECT_EQ(tekst.count('\n'), tekst.count("\r\n"));
}

TEST_F(SekwencjaLekina, AFailedWriteKeepsTheOldFile)
{
    const QString plik = FolderPath(QStringLiteral("h.seq"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary\r\n");
    }
    TFileDialogRequest dialog;
    {
        // The limit holds only inside this block, so the checks after it run without it. The
        // schedule needs more than 16 bytes, so saving fails partway, and the old content must
        // still be there.
        const FileSizeLimit limit(16);
        Zapisz(plik, dialog);
    }
    EXPECT_EQ(ZawartoscPliku(plik), QByteArray("stary\r\n"));
    EXPECT_EQ(ScriptedDialogs().Texts().last(), QStringLiteral("saving *.seq failed"));
}

TEST_F(SekwencjaLekina, ACancelledDialogWritesNothing)
{
    TFileDialogRequest dialog;
    ScriptedDialogs().AnswerCancel();
    ZapiszDaneSEQ_FormatLekina(wh_, dialog);
    EXPECT_EQ(ScriptedDialogs().Texts().size(), 1);
}

TEST_F(SekwencjaLekina, WrittenThenReadBack)
{
    const QString plik = FolderPath(QStringLiteral("h.seq"));
    TFileDialogRequest dialog;
    Zapisz(plik, dialog);
    // A machine before any schedule is skipped.
    QByteArray tekst = "   Machine:          X\r\n" + ZawartoscPliku(plik);
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst);
    }
    TDialogAnswer odp;
    odp.Files = {plik};
    // The first answer was used up by the save, so the open dialog needs its own.
    ScriptedDialogs().Answer(odp);
    TFileDialogRequest otwarcie;
    PobierzDaneSEQ_FormatLekina(Dane(), otwarcie);
    EXPECT_EQ(otwarcie.FilterIndex, 6);
    ASSERT_NE(Dane().DaneLekina, nullptr);
    const auto& lista = Dane().DaneLekina->ListaS;
    ASSERT_EQ(lista.size(), 1U);
    // The reader drops outer blanks from the name, so the caption is trimmed before the
    // comparison.
    EXPECT_EQ(lista[0].Nazwa, OpisShort(wh_, 30).trimmed());
    ASSERT_EQ(lista[0].ListaRegul.size(), 2U);
    EXPECT_EQ(lista[0].ListaRegul[0].Nazwa, QStringLiteral("Frezarka ł1"));
    EXPECT_EQ(lista[0].ListaRegul[1].Nazwa, QStringLiteral("RM2"));
    // RM2 has no operations but still gets its Machine line, so it comes back as an entry with an
    // empty list.
    EXPECT_TRUE(lista[0].ListaRegul[1].ListaOperacji.isEmpty());
    EXPECT_EQ(Dane().Kontrolki.ComboBox1, QStringList{lista[0].Nazwa});
    EXPECT_EQ(Dane().SequenceSource, QStringLiteral("Lekina"));

    // A second file appends its schedules; the combo lists them all.
    ScriptedDialogs().Answer(odp);
    PobierzDaneSEQ_FormatLekina(Dane(), otwarcie);
    // The same file is read twice and still gives two entries, so equal names are not merged.
    EXPECT_EQ(Dane().Kontrolki.ComboBox1.size(), 2);
}

TEST_F(SekwencjaLekina, AFileThatCannotBeReadAddsNothing)
{
    // Unlike the .mch and .job readers, this one shows a message even when the file is missing.
    EXPECT_FALSE(CzytajSEQ_FormatLekina(Dane(), FolderPath(QStringLiteral("brak.seq"))));
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("error in reading *.seq file")});
    EXPECT_TRUE(Dane().SequenceSource.isEmpty());
    // Cancelled, nothing is read and nothing said.
    ScriptedDialogs().Clear();
    ScriptedDialogs().AnswerCancel();
    TFileDialogRequest otwarcie;
    PobierzDaneSEQ_FormatLekina(Dane(), otwarcie);
    // The list was cleared above, so the one text is that of the cancelled dialog.
    EXPECT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(Dane().Lekina().ListaS.empty());
}

} // namespace
