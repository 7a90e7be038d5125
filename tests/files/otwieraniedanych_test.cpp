#include <gtest/gtest.h>

#include <QByteArrayView>
#include <QFile>
#include <QRegularExpression>
#include <string>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "files/otwieraniedanych.h"
#include "files/pakietzorv.h"
#include "files/plikzorv.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "schedule/thistoriars.h"
#include "pakietfixture.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

// The messages shown, without the file dialogs the open itself asks.
QStringList Komunikaty()
{
    QStringList teksty;
    for (const TDialogRecord& r : ScriptedDialogs().Records())
        if (r.Kind == TDialogKind::Message || r.Kind == TDialogKind::MessageDlg)
            teksty << r.Text;
    return teksty;
}

// The model as its JSON file holds it, less the order operations' instance
// numbers, which run on from one read to the next by design, and the event
// table's clock as a date, which follows its time and the time zero of
// whichever model was open when the table was made.
QByteArray ModelBezNumerowInstancji()
{
    return QString::fromUtf8(JsonModelu())
        .replace(QRegularExpression(QStringLiteral("\"NrInstancji\":\\d+")), QStringLiteral("\"NrInstancji\":0"))
        .replace(QRegularExpression(QStringLiteral("\"czas_dt\":[-0-9.e]+")), QStringLiteral("\"czas_dt\":0"))
        .toUtf8();
}

class OpenDataFileTest : public PakietTest {
protected:
    void SetUp() override
    {
        PakietTest::SetUp();
        CzytnikiDanych() = {};
        OknaPlikuZorv() = {};
        ASSERT_TRUE(ZapiszDane2(Plik(QStringLiteral("m.mro"))));
        QString wynik;
        ASSERT_TRUE(SaveModelPackage(Plik(QStringLiteral("MODEL.ZORV")), wynik));
        for (const char* nazwa : {"model.MRO", "plant.dbConf", "d.xml", "l.mch"})
            ZapiszPlik(Plik(QString::fromLatin1(nazwa)), "dane");
        Otwarty();
    }
    // The model open again under a name of its own.
    void Otwarty()
    {
        O_S->RPX_Zamknij();
        StanOknaGlownego().MenuPakietuVisible = false;
        ASSERT_TRUE(PobierzDane2(Plik(QStringLiteral("m.mro"))));
        O_S->SymbolPakietu = QStringLiteral("RPX");
        O_S->SetNazwaBazy(QStringLiteral("otwarty"));
        O_S->NazwaBazyZeSciezka = QStringLiteral("/x/otwarty.mro");
        CzytnikiDanych() = {};
        ScriptedDialogs().Clear();
    }
    // The open model made different from the files on disk, so that a read
    // shows; with its settings and time zero too.
    static void ModelPodmieniony(bool ustawienia = false)
    {
        ProgramProdukcji()->ListaZlecenP.front()->Nazwa = QStringLiteral("zmienione");
        if (ustawienia) {
            O_S->UstawieniaINI.RandomLiczbaIteracji = 4321;
            O_S->SetCzasZero(O_S->CzasZero() + 7.0);
        }
        ScriptedDialogs().Clear();
    }
    void TearDown() override
    {
        CzytnikiDanych() = {};
        HakKontrolaWszystkichDanych() = {};
        PakietTest::TearDown();
    }
    static void Wybierz(const QString& plik, int filtr)
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        odpowiedz.FilterIndex = filtr;
        ScriptedDialogs().Answer(odpowiedz);
    }
};

const char kNieModel[] = "Ten plik nie jest modelem ZoRV (*.zorv, *.mro + *.mro!) ani plikiem filtru ";
const char kJeszczeNie[] = "Tego rodzaju pliku nie można jeszcze wczytać: ";

// Files of no model format go by their ending; one whose reader is missing,
// or that no reader takes, is refused and the open model stays.
TEST_F(OpenDataFileTest, TheEndingChoosesTheReaderOfOtherFiles)
{
    QStringList czytane;
    const struct {
        const char* Plik;
        int Filtr;
        bool Wynik;
        bool Pusty;          // the model afterwards (the stub reader reads nothing)
        const char* Odmowa;  // the start of the refusal, or none
        bool ZCzytnikiem;    // the ".mch" slot is filled
    } przypadki[] = {
        {"m.mro", 1, true, false, nullptr, false},
        {"MODEL.ZORV", 1, true, false, nullptr, false},
        {"model.MRO", 1, false, false, kNieModel, false},
        {"plant.dbConf", 9, false, false, kNieModel, false},
        {"d.xml", 10, false, false, kNieModel, false},
        {"d.xml", 13, false, false, kJeszczeNie, false},
        {"l.mch", 5, false, false, kJeszczeNie, false},
        {"l.mch", 5, true, true, nullptr, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.Plik) + " " + std::to_string(p.Filtr));
        Otwarty();
        if (p.ZCzytnikiem)
            CzytnikiDanych().LekinMch = [&](const QString& plik) {
                czytane << plik;
                return true;
            };
        int kontrole = 0;
        HakKontrolaWszystkichDanych() = [&](bool) { ++kontrole; };
        const QString plik = Plik(QString::fromLatin1(p.Plik));
        Wybierz(plik, p.Filtr);
        TFileDialogRequest dialog = OpenDialog2();
        EXPECT_EQ(OpenDataFile(dialog), p.Wynik);
        EXPECT_EQ(dialog.FilterIndex, p.Filtr);
        EXPECT_EQ(ModelPusty(), p.Pusty);
        if (p.Wynik) {
            EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
            EXPECT_EQ(O_S->NazwaBazy(), QString::fromLatin1(p.Plik));
            EXPECT_EQ(O_S->NazwaBazyZeSciezka, plik);
            EXPECT_TRUE(StanOknaGlownego().MenuPakietuVisible);
            EXPECT_EQ(kontrole, 1);
        } else {
            EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("otwarty"));
            EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
            EXPECT_EQ(kontrole, 0);
        }
        const QStringList teksty = Komunikaty();
        if (p.Odmowa) {
            ASSERT_EQ(teksty.size(), 1);
            EXPECT_TRUE(teksty[0].startsWith(QString::fromUtf8(p.Odmowa))) << teksty[0].toStdString();
            EXPECT_TRUE(teksty[0].endsWith(QString::fromLatin1(p.Plik))) << teksty[0].toStdString();
        } else {
            for (const QString& t : teksty)
                EXPECT_FALSE(t.startsWith(QString::fromUtf8(kNieModel)) || t.startsWith(QString::fromUtf8(kJeszczeNie)))
                    << t.toStdString();
        }
    }
    EXPECT_EQ(czytane, QStringList{Plik(QStringLiteral("l.mch"))});
}

// A native pair is read whatever filter the dialog shows and whichever of
// its two files, or a copy of it under another ending, was chosen; the
// model takes the text file's name.
TEST_F(OpenDataFileTest, ANativePairOpensUnderEveryFilter)
{
    const QByteArray para = ModelBezNumerowInstancji();
    for (const char* nazwa : {"kopia.job", "kopia.job!"})
        ASSERT_TRUE(QFile::copy(Plik(QStringLiteral("m.mro")) + QLatin1String(QByteArrayView(nazwa).endsWith("!") ? "!" : ""),
                                Plik(QString::fromLatin1(nazwa))));
    const struct {
        const char* Wybrany;
        const char* Czytany;
    } pliki[] = {{"m.mro", "m.mro"}, {"m.mro!", "m.mro"}, {"kopia.job", "kopia.job"}, {"kopia.job!", "kopia.job"}};
    for (int filtr = 1; filtr <= 14; ++filtr) {
        for (const auto& p : pliki) {
            SCOPED_TRACE(std::string(p.Wybrany) + " " + std::to_string(filtr));
            Otwarty();
            ModelPodmieniony();
            Wybierz(Plik(QString::fromLatin1(p.Wybrany)), filtr);
            TFileDialogRequest dialog = OpenDialog2();
            ASSERT_TRUE(OpenDataFile(dialog));
            EXPECT_EQ(ModelBezNumerowInstancji(), para);
            EXPECT_EQ(O_S->NazwaBazy(), QString::fromLatin1(p.Czytany));
            EXPECT_EQ(O_S->NazwaBazyZeSciezka, Plik(QString::fromLatin1(p.Czytany)));
            EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join(u'|').toStdString();
        }
    }
}

// A package is known by its content too: one named like a LEKIN file opens
// as a package under the LEKIN filter.
TEST_F(OpenDataFileTest, APackageUnderAnotherNameOpensAsAPackage)
{
    const QByteArray paczka = Wpis(Plik(QStringLiteral("MODEL.ZORV")), QStringLiteral("model.json"));
    ASSERT_FALSE(paczka.isEmpty());
    ASSERT_TRUE(QFile::copy(Plik(QStringLiteral("MODEL.ZORV")), Plik(QStringLiteral("plan.job"))));
    ModelPodmieniony();
    Wybierz(Plik(QStringLiteral("plan.job")), 14);
    TFileDialogRequest dialog = OpenDialog2();
    ASSERT_TRUE(OpenDataFile(dialog));
    EXPECT_EQ(JsonModelu(), paczka);
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("plan.job"));
}

// A file that fails to open leaves the open model exactly as it was: the
// same objects, the same content and settings, the same name; the user is
// told what went wrong.
TEST_F(OpenDataFileTest, AFailedOpenKeepsTheOpenModel)
{
    const QByteArray paczka = Bajty(Plik(QStringLiteral("MODEL.ZORV")));
    ZapiszPlik(Plik(QStringLiteral("tekst.zorv")), "to jest zwykly tekst\r\n");
    ZapiszPlik(Plik(QStringLiteral("ucieta.zorv")), paczka.left(paczka.size() / 2));
    ZapiszPlik(Plik(QStringLiteral("tekst.mro")), "to nie jest model\r\n");
    ZapiszPlik(Plik(QStringLiteral("tekst.mro!")), QByteArray(16, '\0'));
    ASSERT_TRUE(QFile::copy(Plik(QStringLiteral("m.mro")), Plik(QStringLiteral("sam.mro"))));
    const struct {
        const char* Plik;
        int Filtr;
    } przypadki[] = {{"tekst.zorv", 1}, {"ucieta.zorv", 1}, {"tekst.mro", 1}, {"sam.mro", 1}, {"ucieta.zorv", 14},
                     {"brak.mro", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Plik);
        Otwarty();
        ModelPodmieniony(true);
        const QByteArray odcisk = OdciskModelu();
        const TProgramProdukcji* program = ProgramProdukcji();
        const THistoriaRS* historia = HistoriaRS();
        const TDateTime czasZero = O_S->CzasZero();
        Wybierz(Plik(QString::fromLatin1(p.Plik)), p.Filtr);
        TFileDialogRequest dialog = OpenDialog2();
        EXPECT_FALSE(OpenDataFile(dialog));
        EXPECT_EQ(OdciskModelu(), odcisk);
        EXPECT_EQ(ProgramProdukcji(), program);
        EXPECT_EQ(HistoriaRS(), historia);
        EXPECT_EQ(O_S->CzasZero(), czasZero);
        EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("otwarty"));
        EXPECT_EQ(O_S->NazwaBazyZeSciezka, QStringLiteral("/x/otwarty.mro"));
        EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
    }
}

TEST_F(OpenDataFileTest, ACancelledDialogChangesNothing)
{
    ScriptedDialogs().AnswerCancel();
    TFileDialogRequest& dialog = OpenDialog2();
    dialog.FilterIndex = 11;
    EXPECT_FALSE(OpenDataFile(dialog));
    EXPECT_EQ(dialog.FilterIndex, 11);
    EXPECT_FALSE(ModelPusty());
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("otwarty"));
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records()[0].Kind, TDialogKind::OpenFile);
    dialog.FilterIndex = 1;
}

TEST(OpenDialog2Test, FourteenFiltersTheNativePairFirst)
{
    const QStringList czesci = FiltrOpenDialog2().split(u'|');
    ASSERT_EQ(czesci.size(), 28);
    EXPECT_EQ(czesci[0], QStringLiteral("*.mro + *.mro! (dane)"));
    EXPECT_EQ(czesci[1], QStringLiteral("*.mro"));
    EXPECT_EQ(czesci[18], QStringLiteral("Wszystkie pliki"));
    EXPECT_EQ(czesci[20], QStringLiteral("KalVetra XML"));
    EXPECT_EQ(czesci[24], QStringLiteral("ZoRV XML"));
    EXPECT_EQ(czesci[27], QStringLiteral("*.job"));
}

} // namespace
} // namespace zorv::test
