/*
 * Carries one test run from its list text to a summary: it makes the result folder, parses the
 * list, runs TTesty and writes trace lines around the run. A folder that can't be made ends the
 * run before the caption, the cursor or the trace is touched.
 */
#include "selftest/runtests.h"

#include <QDateTime>
#include <QDir>

#include "app/obslugaT.h"
#include "files/sladpracy.h"
#include "files/zapissiatkicsv.h"
#include "platform/programpaths.h"
#include "selftest/listatestow.h"
#include "selftest/ttesty.h"

namespace {

// The caption and the hourglass of a run, put back however it ends.
class TOznakiPracy {
public:
    TOznakiPracy()
    {
        if (HakiTestow().Tytul)
            tytul_ = HakiTestow().Tytul();
        if (HakKursoraKlepsydry())
            HakKursoraKlepsydry()(true);
    }
    ~TOznakiPracy()
    {
        if (HakKursoraKlepsydry())
            HakKursoraKlepsydry()(false);
        if (HakiTestow().UstawTytul)
            HakiTestow().UstawTytul(tytul_);
    }
    TOznakiPracy(const TOznakiPracy&) = delete;
    TOznakiPracy& operator=(const TOznakiPracy&) = delete;

private:
    QString tytul_;
};

} // namespace

QString TestResultFolder()
{
    QString baza = DocumentsFolder();
    if (baza.isEmpty())
        baza = ProgramFolder();
    // Works without an open model too: the name is then passed as an empty string.
    return ::TestResultFolder(baza, QDateTime::currentDateTime(), O_S ? O_S->NazwaBazyZeSciezka : QString());
}

TWynikTestow RunTests(const QString& lista)
{
    TWynikTestow wynik;
    wynik.Katalog = TestResultFolder();
    if (!QDir().mkpath(wynik.Katalog)) {
        wynik.Podsumowanie = QStringLiteral("nie mozna utworzyc katalogu ") + wynik.Katalog;
        return wynik;
    }
    const QList<int> numery = ParseTestList(lista);
    AddTraceLine(QStringLiteral("TESTY start: ") + lista);
    {
        // Needs a name: an unnamed temporary would restore the caption and cursor at once. The
        // block ends before the closing trace line, so both are back by then.
        const TOznakiPracy oznaki;
        TTesty testy(wynik.Katalog);
        testy.Uruchom(numery);
        wynik.Podsumowanie = testy.Podsumowanie();
    }
    AddTraceLine(QStringLiteral("TESTY koniec: ") + wynik.Podsumowanie);
    return wynik;
}
