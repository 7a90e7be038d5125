/*
 * Checks how names and the model's file name are replaced by pseudonyms in a text, and how the
 * dictionary that maps them back is parsed, named and written. Dictionary lines of the form
 * pseudonym, TAB, original become pairs through ParsePseudonymDictionary, and AnonymiseText
 * applies those pairs. The model's path is not a parameter: it is shared state in
 * O_S->NazwaBazyZeSciezka, which the tests set before each call that depends on it.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app/obslugaT.h"
#include "files/anonimizacja.h"
#include "support/programfolder.h"

namespace {

using Anonimizacja = zorv::test::CentralObjectTest;

// Renders each pair as "pseudonym=original", so one list comparison checks both fields and the
// order.
QStringList Oryginaly(const TParyPseudonimow& pary)
{
    QStringList wynik;
    for (const TParaPseudonimu& p : pary)
        wynik << p.Pseudonim + u'=' + p.Oryginal;
    return wynik;
}

TEST(Pseudonimy, TheDictionaryBecomesPairsLongestTextFirst)
{
    const QStringList slownik{
        QStringLiteral("# naglowek bez tabulatora"),
        QStringLiteral("PRAC_0001\tJan"),
        QStringLiteral("PRAC_0002\tJan Kowalski"),
        QStringLiteral("STAN_0003\tM1"),         // two characters: too common to replace
        QStringLiteral("STAN_0004\tPiec"),
        QStringLiteral("STAN_0005\tTok"),        // the same length as "Jan": list order kept
        QStringLiteral("ZLEC_0006\tA\tB"),       // only the first TAB separates
        QString(),
    };
    // The originals kept have 12, 4, 3, 3 and 3 characters. The last three tie and must stay in
    // dictionary order, so the sort has to be stable. The line without a TAB, the empty line and
    // M1 give no pair.
    EXPECT_EQ(Oryginaly(ParsePseudonymDictionary(slownik)),
              (QStringList{"PRAC_0002=Jan Kowalski", "STAN_0004=Piec", "PRAC_0001=Jan", "STAN_0005=Tok",
                           "ZLEC_0006=A\tB"}));
}

TEST_F(Anonimizacja, NamesAndTheModelFileGiveWayToPseudonyms)
{
    const TParyPseudonimow pary = ParsePseudonymDictionary(
        {"PRAC_0001\tJan", "PRAC_0002\tJan Kowalski", "STAN_0003\tM1", "STAN_0004\tPiec"});
    // Names match by exact case, so "piec" stays, while the model's path and file name match in
    // any case. In the last row the whole file name is replaced, but the bare "raport" without its
    // extension is not.
    const struct {
        QString model;
        QString tekst;
        QString oczekiwany;
    } przypadki[] = {
        // The full name gets its own pseudonym, not the first name's.
        {"", "Jan Kowalski i Jan", "PRAC_0002 i PRAC_0001"},
        {"", "M1 stoi obok Piec", "M1 stoi obok STAN_0004"},
        {"", "piec i PIEC", "piec i PIEC"},
        {"/dane/Zaklad.MRO", "otwarto /dane/zaklad.mro, czyli ZAKLAD.mro", "otwarto <model>.MRO, czyli <model>.MRO"},
        // The names go first, so only the file's own name is left to replace.
        {"/dane/Jan/model", "plik /dane/Jan/model", "plik /dane/PRAC_0001/<model>"},
        {"/dane/raport.zorv", "raport.zorv i raport", "<model>.zorv i raport"},
    };
    for (const auto& p : przypadki) {
        O_S->NazwaBazyZeSciezka = p.model;
        EXPECT_EQ(AnonymiseText(p.tekst, pary), p.oczekiwany) << p.tekst.toStdString();
    }
}

TEST_F(Anonimizacja, TheAnonymousModelNameKeepsOnlyTheExtension)
{
    // Only the last dot of the last path component starts the extension: "/a.b/plik" has none and
    // "x.tar.mro" keeps just ".mro".
    const struct {
        QString model;
        QString nazwa;
    } przypadki[] = {
        {"", ""}, {"/a/b/Zaklad.zorv", "<model>.zorv"}, {"/a.b/plik", "<model>"}, {"/a/b/x.tar.mro", "<model>.mro"}};
    for (const auto& p : przypadki) {
        O_S->NazwaBazyZeSciezka = p.model;
        EXPECT_EQ(AnonymousModelName(), p.nazwa) << p.model.toStdString();
    }
}

TEST(Pseudonimy, TheDictionaryFileIsNamedAfterThePackage)
{
    // One extension at most is cut before "_slownik.txt" is added, and a dot in a folder name, as
    // in "a.b", is not taken for one.
    const struct {
        QString pakiet;
        QString slownik;
    } przypadki[] = {
        {"/d/ZoRV/Raporty/awaria_20261214_220501_anonim.zorv", "/d/ZoRV/Raporty/awaria_20261214_220501_anonim_slownik.txt"},
        {"/d/a.b/raport", "/d/a.b/raport_slownik.txt"},
        {"raport.x.zorv", "raport.x_slownik.txt"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DictionaryFileName(p.pakiet), p.slownik);
}

TEST_F(Anonimizacja, TheDictionaryFileHasTwoCommentLinesThenThePairs)
{
    const QString pakiet = FolderPath(QStringLiteral("raport_anonim.zorv"));
    QString blad;
    ASSERT_TRUE(WriteDictionaryFile(pakiet, {"PRAC_0001\tJan Żak", "STAN_0002\tPiec"}, &blad)) << blad.toStdString();
    QFile plik(FolderPath(QStringLiteral("raport_anonim_slownik.txt")));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark and ends its lines with CR LF. The literal is
    // split after \xBB because the following "a" is a hex digit and would otherwise be read as
    // part of the escape.
    EXPECT_EQ(plik.readAll(), QByteArray("\xEF\xBB\xBF"
                                         "# ZoRV - slownik pseudonimow do raportu raport_anonim.zorv\r\n"
                                         "# zostaje u klienta, nie wysylac razem z raportem; kolumny: pseudonim "
                                         "<TAB> oryginal\r\n"
                                         "PRAC_0001\tJan \xC5\xBB"
                                         "ak\r\n"
                                         "STAN_0002\tPiec\r\n"));
}

TEST_F(Anonimizacja, ADictionaryThatCannotBeWrittenSaysWhy)
{
    // A plain file where the path needs a folder makes the write fail.
    QFile zajety(FolderPath(QStringLiteral("plik")));
    ASSERT_TRUE(zajety.open(QIODevice::WriteOnly));
    zajety.close();
    QString blad;
    EXPECT_FALSE(WriteDictionaryFile(FolderPath(QStringLiteral("plik/raport.zorv")), {"A\tabc"}, &blad));
    EXPECT_FALSE(blad.isEmpty());
}

} // namespace
