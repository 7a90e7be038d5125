/*
 * Checks how ZapiszModelGlowny picks a writer from the model path in O_S->NazwaBazyZeSciezka, when
 * it reports a finished save, and which folder FolderZapisu gives. The path is read from O_S
 * rather than passed, so a test sets it before the call. The writers come in as callbacks, so a
 * test sees which one ran, or puts the real ZapiszDane2 in the third place and looks at the disk
 * and the recorded dialogs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <memory>

#include "app/obslugaT.h"
#include "app/zapisglowny.h"
#include "files/zapisdanych2.h"
#include "platform/scripteddialogs.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"

namespace {

class ZapisGlowny : public zorv::test::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        dialogi = &zorv::test::ScriptedDialogs();
    }

    // Opening for writing creates the file empty, and f closes it on return. An .mro path goes to
    // the pair writer only when its file exists, so such tests need Plik, while FolderPath gives
    // just the name.
    QString Plik(const QString& nazwa) const
    {
        const QString sciezka = FolderPath(nazwa);
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return sciezka;
    }

    // Which writer ran for the model path P, the pair writer answering wynik.
    QString Zapisz(const QString& P, bool wynik = true)
    {
        O_S->NazwaBazyZeSciezka = P;
        QString ktory;
        ZapiszModelGlowny({[&] { ktory = QStringLiteral("SaveModel"); },
                           [&] { ktory = QStringLiteral("SaveModelPackageAs"); },
                           [&](const QString& p) {
                               // Made relative to folder_ so that the expected texts hold wherever
                               // that folder lies.
                               ktory = QStringLiteral("ZapiszDane2 ") + QDir(folder_.path()).relativeFilePath(p);
                               return wynik;
                           }});
        return ktory;
    }

    TScriptedDialogs* dialogi = nullptr;
};

TEST_F(ZapisGlowny, PisarzWedlugSciezki)
{
    EXPECT_EQ(Zapisz(FolderPath("m.zorv")), "SaveModel");
    EXPECT_EQ(Zapisz(FolderPath("M.ZORV")), "SaveModel");
    EXPECT_EQ(Zapisz(Plik("X.MRO")), "ZapiszDane2 X.MRO");
    EXPECT_EQ(Zapisz(Plik("y.mro")), "ZapiszDane2 y.mro");
    // No name, a pair not written yet, or another ending: a new package.
    EXPECT_EQ(Zapisz(QString()), "SaveModelPackageAs");
    EXPECT_EQ(Zapisz(FolderPath("brak.mro")), "SaveModelPackageAs");
    EXPECT_EQ(Zapisz(Plik("inny.txt")), "SaveModelPackageAs");
}

TEST_F(ZapisGlowny, KomunikatTylkoPoUdanymZapisie)
{
    const QString P = Plik("X.MRO");
    Zapisz(P, false);
    // An empty record here also lets the check after the second save expect exactly one text.
    EXPECT_TRUE(dialogi->Records().isEmpty());
    Zapisz(P, true);
    EXPECT_EQ(dialogi->Texts(), QStringList{QStringLiteral("Zapisano: \n") + P});
}

TEST_F(ZapisGlowny, PrawdziwaParaZapisanaLubNie)
{
    const QString P = Plik("X.MRO");
    O_S->NazwaBazyZeSciezka = P;
    // X.MRO exists, so the pair writer is chosen and the two empty callbacks are not reached.
    ZapiszModelGlowny({nullptr, nullptr, ZapiszDane2});
    EXPECT_TRUE(QFile::exists(P + QStringLiteral("!")));
    EXPECT_EQ(dialogi->Texts(), QStringList{QStringLiteral("Zapisano: \n") + P});
    // The second file cannot be written where a folder stands.
    dialogi->Clear();
    const QString Q = Plik("Z.MRO");
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Z.MRO!")));
    O_S->NazwaBazyZeSciezka = Q;
    ZapiszModelGlowny({nullptr, nullptr, ZapiszDane2});
    EXPECT_FALSE(dialogi->Texts().join('\n').contains(QStringLiteral("Zapisano:")));
    // ZapiszModelGlowny adds no message of its own when the pair writer answers false, so this
    // record comes from ZapiszDane2.
    EXPECT_FALSE(dialogi->Records().isEmpty());
}

TEST_F(ZapisGlowny, FolderZapisuModeluLubDokumentow)
{
    O_S->NazwaBazyZeSciezka.clear();
    EXPECT_EQ(FolderZapisu(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    O_S->NazwaBazyZeSciezka = FolderPath("m.zorv");
    // Compared as QDir, so a different spelling of the same folder does not matter.
    EXPECT_EQ(QDir(FolderZapisu()), QDir(folder_.path()));
    // The folder of this path does not exist, so the documents folder is given instead.
    O_S->NazwaBazyZeSciezka = QStringLiteral("/nie/ma/takiego/m.zorv");
    EXPECT_EQ(FolderZapisu(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace
