/*
 * Checks how the settings of the central object travel to and from ZoRV.ini: INI_Save writes them,
 * INI_Open reads them in full, and OpenINI_0 is the smaller read at start. UtworzO_S puts a fresh
 * object into O_S between a save and a read, so that a value found afterwards comes from the file
 * or from a default and not from the earlier object. The interface language, the active page of
 * the navigation panel and the number format live outside that object, so tests that depend on
 * them set them on their own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/plikini.h"
#include "app/stanoknaglownego.h"
#include "platform/regionalsettings.h"
#include "support/filesizelimit.h"
#include "support/programfolder.h"

namespace {

using IniFile = zorv::test::CentralObjectTest;

// Reads the expected file without text translation, so that its line ends are compared too. If it
// cannot be opened, the returned text differs from any saved file, and the comparison fails with a
// readable reason.
QByteArray Golden()
{
    QFile file(QStringLiteral(ZORV_TEST_DATA "/ZoRV_zapis.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing fixture");
}

TEST_F(IniFile, SaveOfFreshSettingsWritesTheGoldenFile)
{
    // No read comes first in this test, so the texts that the golden file expects are put in by
    // hand.
    O_S->Language = QStringLiteral("POL");
    O_S->SymbolPakietu = QStringLiteral("RPX");
    O_S->Zakladka = QStringLiteral("Zakładka");
    O_S->BC_Owner = QStringLiteral("Enterprise1");
    O_S->UstawieniaINI_wykresy.Edit_strPrzerwa = QStringLiteral("Przerwa");
    O_S->UtworzDomyslneOznaczenia();
    ASSERT_TRUE(O_S->INI_Save());
    // Both sides are decoded from UTF-8 so that a mismatch prints letters such as the one in
    // "Zakładka" readably.
    EXPECT_EQ(QString::fromUtf8(ReadIni()), QString::fromUtf8(Golden()));
}

// Every key the save writes and the full read reads, set away from its
// default, survives a save and a full read into a fresh central object.
TEST_F(IniFile, SaveThenFullReadGivesTheSameSettings)
{
    // The full read prefers a chosen interface language to the one in the file. It is cleared here
    // so that the stored POL is what comes back.
    CurrentInterfaceLanguage.clear();
    // These references belong to the present object and must not be used after UtworzO_S below,
    // which is why the checks go through O_S again.
    auto& u = O_S->UstawieniaINI;
    auto& w = O_S->UstawieniaINI_wykresy;
    auto& m = O_S->UstawieniaINI_Mrowki;
    O_S->SymbolPakietu = QStringLiteral("QOB");
    O_S->Language = QStringLiteral("POL");
    O_S->Zakladka = QStringLiteral("Firma ąę");
    O_S->BC_Owner = QStringLiteral("Owner 2");
    StanOknaGlownego().PageControl_PN_ActivePageIndex = 2;
    O_S->UstGenDanych.ParallelOpMin = 7;
    O_S->UstGenDanych.ParallelOpMax = 9;
    O_S->UstGenDanych.BrakNawrotow = false;
    O_S->UstGenDanych.JednakoweCzasyNaStanowiskachRownoleglych = false;
    u.Algorithm_List = false;
    u.Algorithm_Palmer = false;
    u.RandomUsunIdentyczneRozwiazania = false;
    u.RandomLiczbaIteracji = 1234;
    u.Random_Operacje = true;
    u.Algorithm_Mrowkowy = true;
    O_S->UstawieniaINI_YV.Algorithm_YV = true;
    u.WyborWariantu_t = 5;
    u.WyborWariantow_Normalizacja = false;
    O_S->SetForceBackward(true);
    u.UseHRPlanning = false;
    u.NiezgodnoscPokryciaTerminowWGrupachZasobow = -3;
    u.MetodaSortowaniaProcesowPoprzednikow = QStringLiteral("Losowo");
    w.Edit_OperationDescription = QStringLiteral("1.2");
    O_S->UstawieniaINI_YV.YVCykl = 12;
    u.PokazOknoPrzeszukiwania = false;
    w.Edit_strPrzerwa = QStringLiteral("Break label");
    w.KoloryTPZ = false;
    w.OdZera = false;
    u.iWybranejNazwyOperacji = 3;
    u.iWybranejNazwyProcesow_StrukturyProcesow = 2;
    m.LCykli = 42;
    m.LMrowek = 7;
    // 0.125 is 1/8 and 2.75 is 11/4. Both are exact in binary and short in decimal, so the way
    // through text loses nothing.
    m.Alfa = 0.125;
    m.DeltaFer = 2.75;
    ASSERT_TRUE(O_S->INI_Save());

    UtworzO_S();
    // The active page is window state that a fresh central object does not reset. Without this
    // line the check would pass even if the read ignored the key.
    StanOknaGlownego().PageControl_PN_ActivePageIndex = 0;
    O_S->INI_Open();
    EXPECT_EQ(O_S->SymbolPakietu, "QOB");
    EXPECT_EQ(O_S->Language, "POL");
    EXPECT_EQ(O_S->Zakladka, "Firma ąę");
    EXPECT_EQ(O_S->BC_Owner, "Owner 2");
    EXPECT_EQ(StanOknaGlownego().PageControl_PN_ActivePageIndex, 2);
    EXPECT_EQ(O_S->UstGenDanych.ParallelOpMin, 7);
    EXPECT_EQ(O_S->UstGenDanych.ParallelOpMax, 9);
    EXPECT_FALSE(O_S->UstGenDanych.BrakNawrotow);
    EXPECT_FALSE(O_S->UstGenDanych.JednakoweCzasyNaStanowiskachRownoleglych);
    EXPECT_FALSE(O_S->UstawieniaINI.Algorithm_List);
    EXPECT_FALSE(O_S->UstawieniaINI.Algorithm_Palmer);
    EXPECT_FALSE(O_S->UstawieniaINI.RandomUsunIdentyczneRozwiazania);
    EXPECT_EQ(O_S->UstawieniaINI.RandomLiczbaIteracji, 1234);
    EXPECT_TRUE(O_S->UstawieniaINI.Random_Operacje);
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_Mrowkowy);
    EXPECT_TRUE(O_S->UstawieniaINI_YV.Algorithm_YV);
    EXPECT_EQ(O_S->UstawieniaINI.WyborWariantu_t, 5);
    EXPECT_FALSE(O_S->UstawieniaINI.WyborWariantow_Normalizacja);
    EXPECT_TRUE(O_S->ForceBackward());
    EXPECT_FALSE(O_S->UstawieniaINI.UseHRPlanning);
    EXPECT_EQ(O_S->UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow, -3);
    EXPECT_EQ(O_S->UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow, "Losowo");
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.Edit_OperationDescription, "1.2");
    EXPECT_EQ(O_S->UstawieniaINI_YV.YVCykl, 12);
    EXPECT_FALSE(O_S->UstawieniaINI.PokazOknoPrzeszukiwania);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.Edit_strPrzerwa, "Break label");
    EXPECT_FALSE(O_S->UstawieniaINI_wykresy.KoloryTPZ);
    EXPECT_FALSE(O_S->UstawieniaINI_wykresy.OdZera);
    EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyOperacji, 3);
    EXPECT_EQ(O_S->UstawieniaINI.iWybranejNazwyProcesow_StrukturyProcesow, 2);
    EXPECT_EQ(O_S->UstawieniaINI_Mrowki.LCykli, 42);
    EXPECT_EQ(O_S->UstawieniaINI_Mrowki.LMrowek, 7);
    EXPECT_DOUBLE_EQ(O_S->UstawieniaINI_Mrowki.Alfa, 0.125);
    EXPECT_DOUBLE_EQ(O_S->UstawieniaINI_Mrowki.DeltaFer, 2.75);
}

// A missing file, and a file of unreadable values, both give the read's
// defaults (which differ from the creation defaults in places).
TEST_F(IniFile, MissingFileOrBadValuesGiveTheDefaults)
{
    // The values fail in different ways: words for flags, a number with a letter after it, an
    // empty value, a fraction for an integer and a lone $. Each gives the whole default and not
    // its readable part: 12x gives 0 rather than 12, and 1.5 gives 100 rather than 1.
    const QByteArray bad = "[Main]\r\nTest=tak\r\n[Algorithms]\r\nAlgorithm_List=yes\r\n"
                           "Algorithm_Random Liczba iteracji=12x\r\nWyborWariantu_t=\r\n"
                           "[Scheduling Options]\r\nNiezgodnoscPokryciaTerminowWGrupachZasobow=1.5\r\n"
                           "[Mrowki]\r\nLiczbaCykli=$\r\nAlfa=abc\r\n[Navigation Panel]\r\nActivePageIndex=x\r\n";
    for (const QByteArray& content : {QByteArray(), bad}) {
        // The first pass leaves the file removed instead of writing an empty one, so it covers a
        // file that does not exist.
        QFile::remove(IniPath());
        if (!content.isEmpty())
            WriteIni(content);
        UtworzO_S();
        O_S->INI_Open();
        const TO_S& os = *O_S;
        EXPECT_EQ(os.SymbolPakietu, "RPX");
        EXPECT_EQ(os.Language, "ENG");
        EXPECT_EQ(os.Zakladka, "def");
        EXPECT_EQ(os.BC_Owner, "Enterprise1");
        EXPECT_EQ(os.NazwaBazy(), "zorv");
        EXPECT_FALSE(os.TrybTestowy);
        // True is the default here and no reading of "yes", since the pass without a file expects
        // the same.
        EXPECT_TRUE(os.UstawieniaINI.Algorithm_List);
        EXPECT_FALSE(os.UstawieniaINI.Algorithm_Mrowkowy);
        EXPECT_EQ(os.UstawieniaINI.RandomLiczbaIteracji, 0);
        EXPECT_EQ(os.UstawieniaINI.WyborWariantu_t, 1);
        EXPECT_EQ(os.UstawieniaINI.WyborWariantu_koszt, 1);
        EXPECT_TRUE(os.UstawieniaINI.UseHRPlanning);
        EXPECT_TRUE(os.UstawieniaINI.UseCalendars);
        EXPECT_TRUE(os.UstawieniaINI.ShedulingStrategyEnabled);
        EXPECT_EQ(os.UstawieniaINI.NiezgodnoscPokryciaTerminowWGrupachZasobow, 100);
        EXPECT_EQ(os.UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow, "LuzCPM");
        EXPECT_TRUE(os.UstawieniaINI_wykresy.Gantt_ShowTitle);
        EXPECT_TRUE(os.UstawieniaINI_wykresy.KoloryTPZ);
        EXPECT_EQ(os.UstawieniaINI_wykresy.Edit_strPrzerwa, "Przerwa");
        EXPECT_EQ(os.UstawieniaINI_Mrowki.LCykli, 10);
        EXPECT_EQ(os.UstawieniaINI_Mrowki.LMrowek, 15);
        EXPECT_DOUBLE_EQ(os.UstawieniaINI_Mrowki.Alfa, 0.5);
        EXPECT_EQ(StanOknaGlownego().PageControl_PN_ActivePageIndex, 0);
    }
}

TEST_F(IniFile, StartUpReadTakesOwnerTestTabAndLanguage)
{
    // The owner decides the database name: the default owner gives "zorv" in the test above, and
    // this one gives another name.
    WriteIni("[Main]\r\nOwner=Zuqa\r\nTest=1\r\n");
    CurrentInterfaceLanguage = QStringLiteral("POL");
    O_S->OpenINI_0();
    EXPECT_EQ(O_S->NazwaBazy(), "Lopravi");
    EXPECT_TRUE(O_S->TrybTestowy);
    // With no key in the file the start-up read falls back to this text, whereas the full read
    // falls back to "def".
    EXPECT_EQ(O_S->Zakladka, "Zakładka");
    EXPECT_EQ(O_S->Language, "POL");
    EXPECT_EQ(O_S->TrescOznaczenia, "<idZl>.<idP>.<nrOp>.<f/b/c/d>");
}

TEST_F(IniFile, FullReadRewritesUserAndTestAndTakesTheInterfaceLanguage)
{
    // The tab name has 45 characters, five more than the full read keeps.
    WriteIni("[Main]\r\nUser=someone\r\nTest=1\r\nDefault Language=ENG\r\nZakladka="
             + QByteArray(45, 'z') + "\r\n");
    CurrentInterfaceLanguage = QStringLiteral("POL");
    O_S->INI_Open();
    EXPECT_EQ(O_S->Language, "POL") << "the language chosen at start wins";
    EXPECT_EQ(O_S->Zakladka, QString(40, QLatin1Char('z')));
    // The file is read back before any save, so the changes found in it were made by INI_Open
    // itself. Test=1 therefore does not outlast the first full read.
    const QByteArray after = ReadIni();
    EXPECT_TRUE(after.contains("User=\r\n")) << after.constData();
    EXPECT_TRUE(after.contains("Test=0\r\n")) << "only the start-up read takes Test";
    // The save stores the language in use, so the ENG of the file gives way to POL.
    ASSERT_TRUE(O_S->INI_Save());
    EXPECT_TRUE(ReadIni().contains("Default Language=POL\r\n"));
}

TEST_F(IniFile, GeneratorCountsAreSavedButNotRestored)
{
    O_S->NumberOfResources = 12;
    O_S->NumberOfOperationsMax = 6;
    ASSERT_TRUE(O_S->INI_Save());
    const QByteArray saved = ReadIni();
    EXPECT_TRUE(saved.contains("NumberOfResources=12\r\n"));
    // The key has no Max in its name, though the value comes from NumberOfOperationsMax.
    EXPECT_TRUE(saved.contains("NumberOfOperations=6\r\n"));
    UtworzO_S();
    O_S->INI_Open();
    // Both keys are in the file, yet the fresh object keeps its zeros, because the full read
    // passes them over.
    EXPECT_EQ(O_S->NumberOfResources, 0);
    EXPECT_EQ(O_S->NumberOfOperationsMax, 0);
}

TEST_F(IniFile, SettingsFromInputDataAreNeverSaved)
{
    WriteIni("[Main]\r\nSymbolPakietu=XYZ\r\n");
    // With this flag set the save returns false and leaves the file byte for byte as it was. A
    // failed write is reported differently, by an exception.
    O_S->UstawieniaNadpisaneZDanychWejsciowych = true;
    EXPECT_FALSE(O_S->INI_Save());
    EXPECT_EQ(ReadIni(), QByteArray("[Main]\r\nSymbolPakietu=XYZ\r\n"));
}

TEST_F(IniFile, AFileThatCannotBeWrittenBreaksNoReadAndFailsTheSave)
{
    WriteIni("[Algorithms]\r\nAlgorithm_List=0\r\n");
    const QByteArray before = ReadIni();
    {
        // A write that cannot grow the file, as on a full or read-only disk.
        zorv::test::FileSizeLimit limit(0);
        // The full read also writes to the file, so it has to get over a failed write and still
        // deliver the stored 0. The save must report the same failure by throwing.
        O_S->INI_Open();
        EXPECT_FALSE(O_S->UstawieniaINI.Algorithm_List);
        EXPECT_THROW(O_S->INI_Save(), EIniWriteError);
    }
    // The failed writes must leave the old content whole, not cut short or emptied.
    EXPECT_EQ(ReadIni(), before);

    // A folder where the file should be: nothing to read, nothing written.
    QFile::remove(IniPath());
    // The file was removed first because a folder cannot be created under a name that is taken.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ZoRV.ini")));
    UtworzO_S();
    O_S->INI_Open();
    // The old object held false, so true on the fresh one is the default: a folder in place of the
    // file reads like a missing file.
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_List);
    EXPECT_THROW(O_S->INI_Save(), EIniWriteError);
}

TEST_F(IniFile, RealsFollowTheRegionalNumberFormat)
{
    O_S->UstawieniaINI_Mrowki.Beta = 0.75;
    ASSERT_TRUE(O_S->INI_Save());
    // The format in force at first has a decimal comma, so 0.75 is written as 0,75.
    EXPECT_TRUE(ReadIni().contains("Beta=0,75\r\n"));
    // Stays in force to the end of the test, so the save and the read that follow share the
    // decimal point.
    TScopedFormatSettings point(EnglishFormatSettings());
    ASSERT_TRUE(O_S->INI_Save());
    EXPECT_TRUE(ReadIni().contains("Beta=0.75\r\n"));
    UtworzO_S();
    O_S->INI_Open();
    EXPECT_DOUBLE_EQ(O_S->UstawieniaINI_Mrowki.Beta, 0.75);
}

TEST_F(IniFile, CaptionFileTakesTheWindowsCaptions)
{
    // The hook stands in for the windows. An empty control name asks for the caption of the window
    // itself; otherwise the control's own name comes back, so the file shows which control feeds
    // each key.
    PodpisOkna() = [](const QString& okno, const QString& kontrolka) {
        return kontrolka.isEmpty() ? okno + QStringLiteral(" caption") : kontrolka;
    };
    EXPECT_TRUE(O_S->SaveLangINI());
    // Cleared before the ASSERT below, which could end the test early and leave the hook set for
    // later tests.
    PodpisOkna() = nullptr;
    QFile file(FolderPath(QStringLiteral("Lang.___")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared as raw bytes: lines end in CR LF, and an empty line stands between sections but not
    // after the last one.
    EXPECT_EQ(file.readAll(), QByteArray("[DataInput]\r\n"
                                         "FormCaption=TForm_k1 caption\r\n"
                                         "TabSh_Resources=TabSheet_Stanowiska\r\n"
                                         "TabSh_Orders=TabSheet_Orders\r\n"
                                         "TabSh_Processes=TabSheet_TechnProcesses\r\n"
                                         "TabSh_ProcessesStructure=TabSheet_ProcessesStructure\r\n"
                                         "TabSh_ProcessesDescription=TabSheet_Operations\r\n"
                                         "\r\n"
                                         "[Results]\r\n"
                                         "FormCaption=TForm_k3 caption\r\n"
                                         "\r\n"
                                         "[Evaluation]\r\n"
                                         "FormCaption=TForm4 caption\r\n"));
}

} // namespace
