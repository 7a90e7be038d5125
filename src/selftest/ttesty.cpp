/*
 * Runs the built-in tests by number and records their verdicts in the result folder. Uruchom goes
 * through the list, RunTest times one test and turns an exception into an error verdict, and
 * RecordResult counts it and rewrites "wyniki.txt". The tests share state: the object count from
 * the guard test is checked by the model writing test, and the efficiency sums from the guard and
 * the two generations are compared in the last of these. Work that needs the main window goes
 * through the hooks in HakiTestow, which may be unset.
 */
#include "selftest/ttesty.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>

#include "app/obslugaT.h"
#include "files/pisarz.h"
#include "files/sladpracy.h"
#include "files/straznikpokrycia.h"
#include "files/testwychwytustosu.h"
#include "model/tprogramprodukcji.h"
#include "platform/archiwumzip.h"
#include "platform/einouterror.h"
#include "platform/opiswyjatku.h"
#include "platform/programpaths.h"
#include "platform/pump.h"
#include "platform/safewrite.h"
#include "selftest/limitgenerowania.h"
#include "selftest/listatestow.h"

namespace {

const QString kCzas = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString StemplProgramu()
{
    const QFileInfo plik(ProgramFilePath());
    // The modification time of the program file marks which build made the results. A missing file
    // leaves the time invalid and gives "exe ?".
    const QDateTime czas = plik.exists() ? plik.lastModified() : QDateTime();
    return czas.isValid() ? QStringLiteral("exe ") + czas.toString(kCzas) : QStringLiteral("exe ?");
}

// A detail always fills one field of one line.
QString JednaLinia(QString opis)
{
    // The pair goes first; replacing "\n" and "\r" alone would make two bars of one Windows line
    // break.
    opis.replace(QLatin1String("\r\n"), QLatin1String(" | "));
    opis.replace(QLatin1Char('\n'), QLatin1String(" | "));
    opis.replace(QLatin1Char('\r'), QLatin1String(" | "));
    opis.replace(QLatin1Char(';'), QLatin1Char(','));
    return opis;
}

} // namespace

bool ModelMaZlecenia()
{
    // False both when there is no production program and when its order list is empty, so callers
    // need no null check of their own.
    const TProgramProdukcji* pp = ProgramProdukcji();
    return pp && !pp->ListaZlecenP.empty();
}

THakiTestow& HakiTestow()
{
    // One record for the whole program, made on first use. It is returned by reference so that
    // hooks set by one caller are seen by the tests; each hook must be checked before it is
    // called.
    static THakiTestow haki;
    return haki;
}

QByteArray ModelJsonBytes()
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    WriteModelJson(bufor, statystyka);
    return bufor.data();
}

TTesty::TTesty(const QString& AKat)
    : FKat(AKat)
{
}

QString TTesty::Podsumowanie() const
{
    // The total is the sum of the three counters, so 8 ok, 2 warnings and 1 error give 11. Numbers
    // that RunTest ignores are not in it.
    return QStringLiteral("PODSUMOWANIE;testow=%1;ok=%2;uwagi=%3;bledy=%4")
        .arg(FOk + FUwagi + FBledy)
        .arg(FOk)
        .arg(FUwagi)
        .arg(FBledy);
}

void TTesty::Uruchom(const QList<int>& ANumery)
{
    FWyniki << QStringLiteral("TESTY;ZoRV;") + StemplProgramu() + QLatin1Char(';')
                   + QDateTime::currentDateTime().toString(kCzas);
    if (O_S)
        FWyniki << QStringLiteral("MODEL;") + O_S->NazwaBazyZeSciezka;
    FWyniki << QStringLiteral("KATALOG;") + FKat;
    const THakiTestow& haki = HakiTestow();
    // k counts from 1 for the caption: the second of three tests, number 5, shows "TEST 5 (2 z
    // 3)".
    for (int k = 1; k <= ANumery.size(); ++k) {
        const int nr = ANumery[k - 1];
        if (haki.UstawTytul)
            haki.UstawTytul(QStringLiteral("ZoRV - TEST %1 (%2 z %3): ").arg(nr).arg(k).arg(ANumery.size())
                            + NazwaTestu(nr));
        // Waiting messages are handled before the test takes over the thread, which gives the new
        // caption a chance to be painted.
        ProcessMessages();
        RunTest(nr);
        ProcessMessages();
    }
    FWyniki << Podsumowanie();
    // Writes the file once more, now with the summary line. With an empty list this is the one
    // write, so the file is made even then.
    ZapiszWyniki();
}

void TTesty::RunTest(int nr)
{
    // A number out of range leaves no line and no count. The check matters because Test sends
    // whatever it doesn't list to the package test.
    if (nr < 1 || nr > kLiczbaTestow)
        return;
    QElapsedTimer stoper;
    stoper.start();
    TWerdykt w;
    // Only the test itself is guarded. RecordResult stands outside, so a result file that can't be
    // written ends the whole run instead of counting as a failed test.
    try {
        w = Test(nr);
    } catch (const std::exception& e) {
        w = {kBLAD, QStringLiteral("wyjatek: ") + OpisWyjatku(e)};
    }
    RecordResult(nr, w.Werdykt, stoper.elapsed(), w.Opis);
}

void TTesty::RecordResult(int nr, const QString& werdykt, int64_t ms, const QString& opis)
{
    // A verdict that is neither kOK nor kUWAGA counts as an error, so the three counters cover
    // every recorded test.
    if (werdykt == kOK)
        ++FOk;
    else if (werdykt == kUWAGA)
        ++FUwagi;
    else
        ++FBledy;
    FWyniki << QStringLiteral("TEST;%1;").arg(nr, 2, 10, QLatin1Char('0')) + NazwaTestu(nr) + QLatin1Char(';')
                   + werdykt + QLatin1Char(';') + JednaLinia(opis) + QStringLiteral(";czas_ms=%1").arg(ms);
    // The whole file is written again after each test, so the earlier results are on disk if a
    // later test brings the program down.
    ZapiszWyniki();
    AddTraceLine(QStringLiteral("TEST %1 ").arg(nr) + werdykt);
}

void TTesty::ZapiszTekst(const QString& nazwa, const QStringList& linie) const
{
    // The UTF-8 byte order mark comes first and each line, the last included, ends in "\r\n". An
    // empty list still makes a file holding just the mark.
    QByteArray bajty("\xEF\xBB\xBF");
    for (const QString& linia : linie)
        bajty += linia.toUtf8() + "\r\n";
    QString blad;
    if (!WriteFileSafely(Plik(nazwa), bajty, &blad))
        throw EInOutError(blad);
}

void TTesty::ZapiszWyniki() const
{
    ZapiszTekst(QStringLiteral("wyniki.txt"), FWyniki);
}

QString TTesty::ZapiszJson(const QString& nazwa, QStringList* slownik) const
{
    QString statystyka;
    QString blad;
    // The statistics line tells how the writer did; the file shows what it
    // got as far as.
    const bool zapisany = WriteFileSafely(
        Plik(nazwa),
        [&](QIODevice& d) {
            // The pointer chooses the writer: with a dictionary the model is written anonymised
            // and the dictionary is handed over to it, with null it is written as it is.
            if (slownik)
                WriteAnonymisedModelJson(d, slownik, statystyka);
            else
                WriteModelJson(d, statystyka);
            return true;
        },
        &blad);
    if (!zapisany)
        throw EInOutError(blad);
    return statystyka;
}

TWerdykt TTesty::Test(int nr)
{
    switch (nr) {
    case 1:
        return TestStraznika(false);
    case 2:
        return TestStraznika(true);
    case 3:
        return TestZapisuModelu();
    case 4:
        return TestZanonimizowany();
    case 5:
        return TestRaportu(false);
    case 6:
        return TestRaportu(true);
    case 7:
        return TestStosu(TRodzajTestuStosu::ZapisPodZero);
    case 8:
        return TestStosu(TRodzajTestuStosu::Wyjatek);
    case 9:
        return TestGenerowania(1);
    case 10:
        return TestGenerowania(2);
    default:
        return PackageReopenTest();
    }
}

TWerdykt TTesty::TestStraznika(bool instancje)
{
    const QString raport = RunCoverageGuard(instancje);
    ZapiszTekst(instancje ? QStringLiteral("straznik_obiekty.txt") : QStringLiteral("straznik_typy.txt"),
                LinieTekstu(raport));
    TWerdykt w = GuardVerdict(raport);
    // Only the run over objects yields numbers for later tests: the object count for
    // TestZapisuModelu and, at index 0, the efficiency sum as loaded, before any generation of
    // tests 9 and 10.
    if (instancje) {
        FObiektyStraznika = GuardObjectCount(raport);
        FWydajnosci[0] = EfficiencyListSum(raport);
        w.Opis += QStringLiteral(", obiektow=%1, wydajnosci=%2").arg(FObiektyStraznika).arg(FWydajnosci[0]);
    }
    return w;
}

TWerdykt TTesty::TestZapisuModelu()
{
    const QString statystyka = ZapiszJson(QStringLiteral("model.json"), nullptr);
    TWerdykt w = WriterVerdict(statystyka);
    // A negative count means there is nothing to compare with. The default of -2 can't equal a
    // count of 0 or more, so a statistics line without a usable "obiekty" field is a mismatch and
    // not a silent pass.
    if (FObiektyStraznika >= 0
        && CalkowitaDef(PoleRaportu(statystyka, QStringLiteral("obiekty")), -2) != FObiektyStraznika) {
        w.Werdykt = kBLAD;
        w.Opis = QStringLiteral("obiekty zapisu <> straznik (%1); ").arg(FObiektyStraznika) + w.Opis;
    }
    if (!JsonFileSyntaxOk(Plik(QStringLiteral("model.json")))) {
        w.Werdykt = kBLAD;
        w.Opis = QStringLiteral("model.json - blad skladni; ") + w.Opis;
    }
    QString zestaw;
    DumpModelFiles(FKat, zestaw);
    const QString ustawienia = LiniaZPrefiksem(zestaw, QStringLiteral("ZAPIS;ustawienia;"));
    // The syntax of "ustawienia.json" is looked at only when its writer reported success, so one
    // failure isn't told twice.
    if (WriterVerdict(ustawienia).Werdykt != kOK) {
        w.Werdykt = kBLAD;
        w.Opis += QStringLiteral(" | ") + ustawienia;
    } else if (!JsonFileSyntaxOk(Plik(QStringLiteral("ustawienia.json")))) {
        w.Werdykt = kBLAD;
        w.Opis += QStringLiteral(" | ustawienia.json - blad skladni");
    }
    return w;
}

TWerdykt TTesty::TestZanonimizowany()
{
    QStringList slownik;
    const QString statystyka = ZapiszJson(QStringLiteral("model_anonim.json"), &slownik);
    // Saved before the checks, so the dictionary is there to explain a bad verdict.
    ZapiszTekst(QStringLiteral("slownik_anonim.txt"), slownik);
    TWerdykt w = WriterVerdict(statystyka);
    QFile plik(Plik(QStringLiteral("model_anonim.json")));
    // A file that can't be opened becomes empty bytes, and both the syntax check and the leak
    // search then work on those.
    const QByteArray json = plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    if (!JsonSyntaxOk(json)) {
        w.Werdykt = kBLAD;
        w.Opis = QStringLiteral("blad skladni; ") + w.Opis;
    }
    // A missing "pseudonimy" field counts as zero. Only a good verdict is lowered, so an error
    // found earlier stays an error.
    if (w.Werdykt == kOK && CalkowitaDef(PoleRaportu(statystyka, QStringLiteral("pseudonimy")), 0) == 0) {
        w.Werdykt = kUWAGA;
        w.Opis = QStringLiteral("zero pseudonimow; ") + w.Opis;
    }
    const TWyciek wyciek = LeakSearch(QString::fromUtf8(json), slownik);
    // An original name found whole is a warning at most, since a code or identifier may simply
    // equal the name. Errors from above are kept.
    if (wyciek.Liczba > 0) {
        if (w.Werdykt == kOK)
            w.Werdykt = kUWAGA;
        w.Opis = QStringLiteral("oryginal jako caly napis w zapisie: %1 (np.").arg(wyciek.Liczba) + wyciek.Przyklady
                 + QStringLiteral(" - zwykle Kod/Id rowny nazwie); ") + w.Opis;
    }
    return w;
}

TWerdykt TTesty::TestRaportu(bool anonimowy)
{
    const QString plik = Plik(anonimowy ? QStringLiteral("raport_anonim.zorv") : QStringLiteral("raport.zorv"));
    // This text is the answer when the hook is unset. When the hook runs and fails, whatever it
    // left in wynik is reported.
    QString wynik = QStringLiteral("zapis raportu niedostepny bez okna glownego");
    const auto& zapisz = HakiTestow().ZapiszRaport;
    if (!zapisz || !zapisz(anonimowy, plik, wynik))
        return {kBLAD, wynik};
    // The verdict starts from the report's own lines, and the checks of the ZIP below can only
    // make it worse.
    TWerdykt w{ReportLinesVerdict(wynik), QString()};
    const TZipOdczyt zip(plik);
    QString notatka = QStringLiteral("plikow w ZIP=%1").arg(zip.Wpisy().size());
    if (!zip.Jest(QStringLiteral("manifest.json")) || !zip.Jest(QStringLiteral("model.json"))) {
        w.Werdykt = kBLAD;
        notatka += QStringLiteral(", brak manifest.json/model.json");
    }
    // An anonymised report must hold no screenshot, so finding one is an error even if every line
    // of the report was good.
    if (anonimowy && zip.Jest(QStringLiteral("diagnostyka/zrzut.png"))) {
        w.Werdykt = kBLAD;
        notatka += QStringLiteral(", zrzut w raporcie zanonimizowanym");
    }
    w.Opis = notatka + QStringLiteral(" | ") + wynik;
    return w;
}

TWerdykt TTesty::TestStosu(TRodzajTestuStosu rodzaj)
{
    TWerdykt w;
    const int wynik = StackCaptureSelfTest(rodzaj, w.Opis);
    w.Werdykt = wynik == 0 ? kOK : wynik == 1 ? kUWAGA : kBLAD;
    return w;
}

bool TTesty::GenerateUnderLimit(QString& opis)
{
    // Cleared before the early returns, so a skipped generation doesn't inherit the flag of the
    // one before.
    FZatrzymaneLimitem = false;
    if (!ModelMaZlecenia()) {
        opis = QStringLiteral("brak zlecen w modelu - pominiete");
        return false;
    }
    if (!O_S->Uwagi.isEmpty()) {
        opis = QStringLiteral("os.Uwagi niepuste - generowanie nie ruszy: ") + O_S->Uwagi;
        return false;
    }
    const THakiTestow& haki = HakiTestow();
    const int sekundy = GenerationLimitSeconds();
    const QString tytul = haki.Tytul ? haki.Tytul() : QString();
    if (haki.UstawTytul)
        haki.UstawTytul(tytul + QStringLiteral(" - GENEROWANIE: czekaj, nie klikaj Stop (najwyzej %1 s)").arg(sekundy));
    // Held by pointer so that sprzatnij can end the limit at a chosen moment, before the caption
    // is put back and the outcome is judged.
    auto limit = std::make_unique<TLimitGenerowania>(sekundy);
    const auto sprzatnij = [&] {
        // Must be read before reset, which destroys the object.
        FZatrzymaneLimitem = limit->Zadzialal();
        limit.reset();
        // Stop is cleared only when the limit fired, so a stop that came from elsewhere stays set.
        if (FZatrzymaneLimitem)
            O_S->Stop = false;
        if (haki.UstawTytul)
            haki.UstawTytul(tytul);
    };
    try {
        if (haki.Generuj)
            haki.Generuj();
    } catch (...) {
        // The limit and the caption are put right on this path too, then the exception goes on to
        // RunTest, which records it.
        sprzatnij();
        throw;
    }
    sprzatnij();
    // Success is judged by the record of the last operation, since the hook's result isn't used. A
    // run cut by the limit may still count as finished, so callers look at FZatrzymaneLimitem as
    // well.
    if (LastOperationJson().contains(QLatin1String("\"zakonczona\":true")))
        return true;
    opis = QStringLiteral("generowanie nie doszlo do konca (slad: brak KONIEC)");
    return false;
}

void TTesty::UwagiLimitu(TWerdykt& w) const
{
    if (FZatrzymaneLimitem)
        w.Opis += QStringLiteral(" | zatrzymane limitem czasu (%1 s)").arg(GenerationLimitSeconds());
}

TWerdykt TTesty::TestGenerowania(int i)
{
    TWerdykt w;
    if (!GenerateUnderLimit(w.Opis)) {
        // "pominiete" is the word GenerateUnderLimit uses for a model without orders; that is a
        // warning, and the other reasons are errors.
        w.Werdykt = w.Opis.contains(QLatin1String("pominiete")) ? kUWAGA : kBLAD;
        UwagiLimitu(w);
        return w;
    }
    const QString raport = RunCoverageGuard(true);
    ZapiszTekst(QStringLiteral("straznik_po_gen%1.txt").arg(i), LinieTekstu(raport));
    w = GuardVerdict(raport);
    // i is 1 or 2 here, next to the loaded value at index 0, so the array needs three places.
    FWydajnosci[static_cast<size_t>(i)] = EfficiencyListSum(raport);
    const QString statystyka = ZapiszJson(QStringLiteral("model_po_gen%1.json").arg(i), nullptr);
    if (WriterVerdict(statystyka).Werdykt != kOK) {
        w.Werdykt = kBLAD;
        w.Opis += QStringLiteral(" | ") + statystyka;
    }
    if (FZatrzymaneLimitem) {
        UwagiLimitu(w);
        // Random with an iteration count of 0 is expected to run into the limit, so the verdict
        // stays. In other cases a good verdict drops to a warning.
        if (O_S->UstawieniaINI.Algorithm_Random && O_S->UstawieniaINI.RandomLiczbaIteracji == 0) {
            w.Opis += QStringLiteral(" - oczekiwane: Random bez limitu iteracji");
        } else if (w.Werdykt == kOK) {
            w.Werdykt = kUWAGA;
            w.Opis += QStringLiteral(" - generowanie bez losowania bez konca nie zdazylo");
        }
    }
    // The first generation only reports its sum; whether the list grows can be judged after the
    // second.
    if (i == 1) {
        w.Opis += QStringLiteral(" | wydajnosci: wczytanie=%1, gen1=%2").arg(FWydajnosci[0]).arg(FWydajnosci[1]);
        return w;
    }
    w.Opis += QStringLiteral(" | wydajnosci: wczytanie=%1, gen1=%2, gen2=%3")
                  .arg(FWydajnosci[0])
                  .arg(FWydajnosci[1])
                  .arg(FWydajnosci[2]);
    if (FWydajnosci[2] == 0 && FWydajnosci[0] <= 0)
        w.Opis += QStringLiteral(" (lista pusta w tym modelu - pytanie o jej wzrost nierozstrzygniete)");
    // Sums of 40 and then 80 give a warning, 40 and 40 don't. A negative first sum turns the
    // comparison off, and a verdict already lowered is left alone.
    if (w.Werdykt == kOK && FWydajnosci[1] >= 0 && FWydajnosci[2] > FWydajnosci[1]) {
        w.Werdykt = kUWAGA;
        w.Opis = QStringLiteral("lista wydajnosci ROSNIE przy kolejnym generowaniu") + w.Opis;
    }
    return w;
}
