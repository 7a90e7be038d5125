/*
 * Checks how the call stack is captured when an exception is raised, how it outlives the exception
 * and how it becomes report text. With the capture installed, a program exception carries a record
 * of addresses; when the exception is destroyed, the record passes into a ring of eight, which the
 * report lists after the current failure. Addresses differ from run to run, so the tests compare
 * them with functions or mask them. The self test of the capture is run with it installed and with
 * it removed.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unwind.h>

#include "files/adresykodu.h"
#include "files/raportwyjatku.h"
#include "files/sladpracy.h"
#include "files/stoswyjatkow.h"
#include "files/testwychwytustosu.h"
#include "platform/econverterror.h"
#include "platform/einouterror.h"

namespace {

// The report lock and the capture as the program has them after start-up.
class StosWyjatkow : public testing::Test {
protected:
    void SetUp() override
    {
        UtworzBlokadeRaportu();
        // A failed assertion in SetUp makes gtest skip the test body, so no test runs without the
        // capture. Tests that count the ring's records also rely on finding it empty at the start.
        ASSERT_TRUE(ZainstalujStosWyjatkow());
    }
    void TearDown() override { ZwolnijBlokadeRaportu(); }
};

// Unoptimised, so that a release build neither inlines the recursion into
// itself nor moves the throw into a separate cold part: every level's
// return address must lie in this one function.
#if defined(__clang__)
#define BEZ_OPTYMALIZACJI [[clang::optnone]]
#else
#define BEZ_OPTYMALIZACJI [[gnu::optimize("O0")]]
#endif
// Zglos(3) calls itself down to 0 and throws there, which leaves four frames of this function on
// the stack.
[[gnu::noinline]] BEZ_OPTYMALIZACJI void Zglos(int glebokosc)
{
    if (glebokosc > 0) {
        Zglos(glebokosc - 1);
        // With nothing after it, the recursive call could become a jump that reuses the frame, and
        // the return address of that level would be missing from the record.
        asm volatile(""); // keeps the frame of each level
        return;
    }
    throw EInOutError(QStringLiteral("dysk"));
}

TRekordStosu Zlapany(int glebokosc)
{
    try {
        Zglos(glebokosc);
    } catch (const EInOutError& e) {
        if (e.StackInfo())
            return *e.StackInfo();
    }
    // Reached when the exception has no record; the test is marked as failed and the caller goes
    // on with an empty one.
    ADD_FAILURE() << "no record";
    return {};
}

TEST_F(StosWyjatkow, AnExceptionCarriesTheStackFromWhereItWasRaised)
{
    const TRekordStosu rekord = Zlapany(3);
    EXPECT_STREQ(rekord.Klasa, "EInOutError");
    EXPECT_EQ(rekord.Kod, 0u);
    // Four addresses in Zglos and at least one for its caller; the loop below reads the first
    // four.
    ASSERT_GE(rekord.Liczba, 5);
    // [0] is in Zglos, and so are the return addresses of the three levels.
    const auto start = reinterpret_cast<uintptr_t>(&Zglos);
    // A return address points behind the call. One byte less lies inside the call instruction, so
    // the lookup finds the calling function even when the call is its last instruction.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(_Unwind_FindEnclosingFunction(reinterpret_cast<void*>(rekord.Adresy[i] - 1))),
                  start)
            << i;
    EXPECT_TRUE(StackInfoText(rekord).startsWith(QStringLiteral("  [00] $")));
}

TEST_F(StosWyjatkow, ADeepStackKeeps48Addresses)
{
    // Depth 100 means 101 frames of Zglos alone, more than the record has room for, so the count
    // must stop at the limit.
    EXPECT_EQ(Zlapany(100).Liczba, TRekordStosu::kAdresy);
}

TEST_F(StosWyjatkow, TheClassNameIsCutTo63Characters)
{
    const std::string dluga(100, 'K');
    // The caller owns a captured record; here the pointer frees it, while other tests hand it to
    // the ring.
    std::unique_ptr<TRekordStosu> rekord(CaptureExceptionStack(dluga.c_str()));
    ASSERT_TRUE(rekord);
    // Building a string from the field also needs the terminating zero, so the cut must leave room
    // for it.
    EXPECT_EQ(std::string(rekord->Klasa), dluga.substr(0, 63));
}

TEST(StosWyjatkowBezInstalacji, AnExceptionRaisedBeforeInstallationHasNoRecord)
{
    UtworzBlokadeRaportu();
    try {
        throw EConvertError(QStringLiteral("x"));
    } catch (const EConvertError& e) {
        // The class can carry a record, but without the capture it stays null, and the report
        // prints a remark in place of the stack.
        EXPECT_EQ(e.StackInfo(), nullptr);
        EXPECT_TRUE(ExceptionReportText(&e).contains(
            QStringLiteral("\r\n  (brak - wyjatek zgloszony przed instalacja raportu albo bez haka)\r\n")));
    }
    ZwolnijBlokadeRaportu();
}

TEST_F(StosWyjatkow, TheRingKeepsTheLastEightFreedNewestFirst)
{
    for (int i = 1; i <= 10; ++i) {
        const std::string klasa = "E" + std::to_string(i);
        // The ring takes over the raw pointer, so nothing here deletes it.
        KeepFreedStackInfo(CaptureExceptionStack(klasa.c_str()));
    }
    const std::vector<TRekordStosu> stosy = ZwolnioneStosy();
    ASSERT_EQ(stosy.size(), 8u);
    // Ten records go in and eight stay: index 0 is E10, index 7 is E3, and E1 and E2 have dropped
    // out.
    for (size_t i = 0; i < stosy.size(); ++i)
        EXPECT_EQ(std::string(stosy[i].Klasa), "E" + std::to_string(10 - i));
}

TEST_F(StosWyjatkow, ExceptionsHandledQuietlyPassThroughTheRing)
{
    for (int i = 0; i < 10; ++i) {
        try {
            // Each exception is destroyed when its handler ends, and that alone puts its record
            // into the ring.
            throw EConvertError(QStringLiteral("cicho"));
        } catch (const std::exception&) {
        }
    }
    const std::vector<TRekordStosu> stosy = ZwolnioneStosy();
    ASSERT_EQ(stosy.size(), 8u);
    EXPECT_STREQ(stosy.front().Klasa, "EConvertError");
}

TEST_F(StosWyjatkow, WhileAReportIsWrittenFreedRecordsAreNotKept)
{
    // While the flag is set a freed record is dropped. Otherwise exceptions raised during the
    // writing would push out the entries that the report is about to list.
    UstawZapisRaportu(true);
    KeepFreedStackInfo(CaptureExceptionStack("EWPiszacy"));
    UstawZapisRaportu(false);
    EXPECT_TRUE(ZwolnioneStosy().empty());
    // The flag is off again, so this shows that a null record by itself adds no entry.
    KeepFreedStackInfo(nullptr);
    EXPECT_TRUE(ZwolnioneStosy().empty());
}

TEST_F(StosWyjatkow, ACopiedExceptionHandsItsRecordOnOnce)
{
    try {
        throw EConvertError(QStringLiteral("kopiowany"));
    } catch (const EConvertError& e) {
        // The copy and the original share one record, and both are gone after the handler. The
        // ring must then hold it once, not twice.
        const EConvertError kopia = e;
        EXPECT_EQ(kopia.StackInfo(), e.StackInfo());
    }
    EXPECT_EQ(ZwolnioneStosy().size(), 1u);
}

TEST(TraceException, NamesTheClassAndTheMessage)
{
    UtworzSladPracy();
    TraceException(EConvertError(QStringLiteral("'x' is not a valid integer value")));
    TraceException(std::out_of_range("poza zakresem"));
    const QStringList linie = TraceText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The lines are already copied out. Releasing the trace before the assertion frees it even
    // when the assertion leaves the test early.
    ZwolnijSladPracy();
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0].mid(14), QStringLiteral("WYJATEK: EConvertError: 'x' is not a valid integer value"));
    EXPECT_EQ(linie[1].mid(14), QStringLiteral("WYJATEK: std::out_of_range: poza zakresem"));
}

TEST(HexAddressText, GivesSixteenUpperCaseDigits)
{
    EXPECT_EQ(HexAddressText(0), QStringLiteral("$0000000000000000"));
    EXPECT_EQ(HexAddressText(0xABCDEF12u), QStringLiteral("$00000000ABCDEF12"));
    EXPECT_EQ(HexAddressText(UINT64_MAX), QStringLiteral("$FFFFFFFFFFFFFFFF"));
}

TEST_F(StosWyjatkow, AddressTextsNameModuleSectionAndFunction)
{
    // An address a few bytes into the function, to show that the lookup accepts more than the
    // exact start.
    const auto wlasna = reinterpret_cast<uintptr_t>(&StackCaptureSelfTest) + 4;
    const QString program = QStringLiteral("  ") + QFileInfo(KodProgramu().Plik).fileName() + u'+';
    const QString tekst = AddressText(wlasna);
    EXPECT_TRUE(tekst.startsWith(HexAddressText(wlasna) + program)) << tekst.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(  map \d{4}:[0-9A-F]{8}  StackCaptureSelfTest\()"))
                    .match(tekst)
                    .hasMatch())
        << tekst.toStdString();

    // For a library the line ends with the bare function name; the pattern is anchored at both
    // ends, so a map part would fail it.
    const auto zBiblioteki = reinterpret_cast<uintptr_t>(&qVersion) + 1;
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\$[0-9A-F]{16}  libQt6Core\.so[.0-9]*\+\$[0-9A-F]{16}  qVersion$)"))
                    .match(AddressText(zBiblioteki))
                    .hasMatch())
        << AddressText(zBiblioteki).toStdString();
    // An address that lies in no module gets a question mark instead of a name.
    EXPECT_EQ(AddressText(0x10), QStringLiteral("$0000000000000010  ?"));
}

TEST(KodProgramu, TheProgramsExecutableSectionsAreFound)
{
    const TKodProgramu kod = EnumerateCodeSections();
    ASSERT_FALSE(kod.Pusty());
    EXPECT_TRUE(QFileInfo(kod.Plik).isAbsolute());
    bool text = false;
    for (const TSekcjaKodu& s : kod.Sekcje) {
        // Eight characters is also the width of the name column that the report mask below
        // expects.
        EXPECT_LE(s.Nazwa.size(), 8);
        EXPECT_LT(s.Od, s.Koniec);
        text = text || s.Nazwa == QStringLiteral(".text");
    }
    EXPECT_TRUE(text);
    const auto tutaj = reinterpret_cast<uintptr_t>(&EnumerateCodeSections);
    // The range is half-open: Od belongs to the code, Koniec does not.
    EXPECT_TRUE(kod.Od <= tutaj && tutaj < kod.Koniec);
}

// The report with everything that varies from run to run masked.
QString Maska(QString tekst)
{
    // The lookahead for CR leaves the line ending in the text. A whole run of section or stack
    // lines shrinks to one placeholder, so their number does not matter, while \\1 keeps the
    // number of a freed exception.
    const std::pair<const char*, const char*> maski[] = {
        {R"(^ZoRV - raport, \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(?=\r))", "ZoRV - raport, <czas>"},
        {R"(^modul: /.+  baza=\$[0-9A-F]{16}(?=\r))", "modul: <plik>  baza=<adres>"},
        {R"(^(  sekcja \d{4} .{8} \$[0-9A-F]{16}\.\.\$[0-9A-F]{16}\r\n)+)", "  <sekcje>\r\n"},
        {R"(^(  \[\d\d\] \$[0-9A-F]{16}  .+\r\n)+)", "  <stos>\r\n"},
        {R"(^-- (\d)\. \d\d:\d\d:\d\d\.\d{3}  )", "-- \\1. <czas>  "},
    };
    // The multiline option lets ^ match at the start of each line and not only at the start of the
    // report.
    for (const auto& [wzor, zamiana] : maski)
        tekst.replace(QRegularExpression(QString::fromLatin1(wzor), QRegularExpression::MultilineOption),
                      QString::fromLatin1(zamiana));
    return tekst;
}

TEST_F(StosWyjatkow, TheExceptionReportHasItsLayout)
{
    // Two exceptions handled quietly fill the ring with the two entries expected at the end of the
    // report.
    for (int i = 0; i < 2; ++i) {
        try {
            throw EConvertError(QStringLiteral("zwolniony"));
        } catch (const std::exception&) {
        }
    }
    try {
        try {
            throw std::runtime_error("dysk pełny");
        } catch (const std::exception&) {
            // Must be called inside a handler, since it attaches the exception being handled. The
            // object thrown has a library type derived from EInOutError, yet the report has to
            // name EInOutError itself.
            std::throw_with_nested(EInOutError(QStringLiteral("Nie można zapisać")));
        }
    } catch (const std::exception& e) {
        // The report is made while the failure is still alive, so its stack stands in the main
        // section and not among the freed ones.
        EXPECT_EQ(Maska(ExceptionReportText(&e)).toStdString(),
                  "ZoRV - raport, <czas>\r\n"
                  "\r\n"
                  "klasa:     EInOutError\r\n"
                  "komunikat: Nie można zapisać\r\n"
                  "wewnetrzny: std::runtime_error: dysk pełny\r\n"
                  "\r\n"
                  "modul: <plik>  baza=<adres>\r\n"
                  "  <sekcje>\r\n"
                  "(nazwy procedur: plik .map tej samej wersji programu, segment:przesuniecie z kolumny \"map\")\r\n"
                  "\r\n"
                  "stos wywolan (pierwszy adres - miejsce zgloszenia; przeglad stosu,\r\n"
                  "mozliwe pojedyncze pozycje nadmiarowe):\r\n"
                  "  <stos>\r\n"
                  "\r\n"
                  "ostatnie zwolnione wyjatki (takze obsluzone lokalnie), od najnowszego:\r\n"
                  "\r\n"
                  "-- 1. <czas>  EConvertError\r\n"
                  "  <stos>\r\n"
                  "\r\n"
                  "-- 2. <czas>  EConvertError\r\n"
                  "  <stos>\r\n");
    }
}

TEST_F(StosWyjatkow, AReportWithoutAFailureListsNoStack)
{
    // A null pointer asks for a report without a failure: the class, message and stack parts are
    // left out, and the empty ring shows as "(brak)".
    EXPECT_EQ(Maska(ExceptionReportText(nullptr)).toStdString(),
              "ZoRV - raport, <czas>\r\n"
              "\r\n"
              "raport bez wyjatku (menu Pomoc)\r\n"
              "\r\n"
              "modul: <plik>  baza=<adres>\r\n"
              "  <sekcje>\r\n"
              "(nazwy procedur: plik .map tej samej wersji programu, segment:przesuniecie z kolumny \"map\")\r\n"
              "\r\n"
              "ostatnie zwolnione wyjatki (takze obsluzone lokalnie), od najnowszego:\r\n"
              "  (brak)\r\n");
}

TEST_F(StosWyjatkow, TheSelfTestFindsTheThreeRoutinesInOrder)
{
    // One to ten map entries, each either a section with an offset or a full address.
    const QString mapa = QStringLiteral(R"(; map:( \[\d\](\d{4}:[0-9A-F]{8}|\$[0-9A-F]{16})){1,10}$)");
    QString tekst;
    // For a thrown exception the three routines must stand at exactly 0, 1 and 2, with nothing
    // between them.
    EXPECT_EQ(StackCaptureSelfTest(TRodzajTestuStosu::Wyjatek, tekst), 0) << tekst.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(
                                       R"(^EConvertError; ramek=\d+; \[0\] w TestPoziom3=True; TestPoziom2 na \[1\]; TestPoziom1 na \[2\])")
                                   + mapa)
                    .match(tekst)
                    .hasMatch())
        << tekst.toStdString();

    // For the write to a bad address other entries may lie between the routines, so any index is
    // accepted, and 1 counts as a pass as well as 0.
    const int wynik = StackCaptureSelfTest(TRodzajTestuStosu::ZapisPodZero, tekst);
    EXPECT_TRUE(wynik == 0 || wynik == 1) << tekst.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(
                                       R"(^kod \$000000000000000B; ramek=\d+; \[0\] w TestPoziom3=True; TestPoziom2 na \[\d+\]; TestPoziom1 na \[\d+\])")
                                   + mapa)
                    .match(tekst)
                    .hasMatch())
        << tekst.toStdString();
}

TEST_F(StosWyjatkow, WithoutTheCaptureTheSelfTestFindsNoStack)
{
    // Takes out what SetUp installed; the next fixture test installs it again. Both kinds of
    // failure must then give result 2 and the same text.
    UsunStosWyjatkow();
    for (const TRodzajTestuStosu rodzaj : {TRodzajTestuStosu::Wyjatek, TRodzajTestuStosu::ZapisPodZero}) {
        QString tekst;
        EXPECT_EQ(StackCaptureSelfTest(rodzaj, tekst), 2);
        EXPECT_EQ(tekst, QStringLiteral("brak stosu (hak GetExceptionStackInfoProc nie zadzialal)"));
    }
}

} // namespace
