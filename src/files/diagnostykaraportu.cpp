/*
 * Composes the diagnostics entries of a problem report as bytes, and the path to save it under.
 * DiagnosticEntries runs the text entries through Wpis, which turns an exception into a failed
 * entry, so one broken source does not stop the others. The picture comes from a function-local
 * static that is set and cleared from outside. In an anonymised report the texts pass through the
 * pseudonym pairs before they are encoded.
 */
#include "files/diagnostykaraportu.h"

#include <QDir>

#include "app/obslugaT.h"
#include "files/raportwyjatku.h"
#include "files/sladpracy.h"
#include "platform/formatdatetime.h"
#include "platform/opiswyjatku.h"
#include "platform/programpaths.h"
#include "platform/random.h"

namespace {

const QString kKoniec = QStringLiteral("\r\n");
constexpr int kLinieSladu = 200;

QByteArray Utf8ZBom(const QString& tekst)
{
    return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8();
}

// Every line ended by CR LF.
QString Linie(const QStringList& linie)
{
    return linie.isEmpty() ? QString() : linie.join(kKoniec) + kKoniec;
}

QString Anonim(const QString& tekst, bool anonimowy, const TParyPseudonimow& pary)
{
    return anonimowy ? AnonymiseText(tekst, pary) : tekst;
}

QByteArray& Zrzut()
{
    static QByteArray zrzut;
    return zrzut;
}

// Runs one entry's composition; a failure records the entry as failed and
// leaves it out.
template <class Skladanie>
TWpisDiagnostyki Wpis(const QString& plik, Skladanie skladanie)
{
    // The entry starts as added and good, so a composer need only fill Dane and touches the flags
    // when something is left out. On a throw the whole entry is replaced, which drops any
    // half-written data.
    TWpisDiagnostyki wpis{plik, {}, true, true, {}};
    try {
        skladanie(wpis);
    } catch (const std::exception& e) {
        wpis = {plik, {}, false, false, KlasaWyjatku(e) + QStringLiteral(": ") + QString::fromUtf8(e.what())};
    } catch (...) {
        wpis = {plik, {}, false, false, QStringLiteral("nieznany wyjatek")};
    }
    // Opis is kept to one line: CR and LF each become a space, so a CR LF pair leaves two.
    wpis.Opis.replace(u'\r', u' ').replace(u'\n', u' ');
    return wpis;
}

TWpisDiagnostyki WpisZrzutu(bool anonimowy)
{
    TWpisDiagnostyki wpis{QStringLiteral("diagnostyka/zrzut.png"), {}, false, false, {}};
    if (anonimowy)
        wpis.Opis = QStringLiteral("pominiety (zanonimizowany)");
    else if (Zrzut().isEmpty())
        wpis.Opis = QStringLiteral("brak zrzutu");
    else
        wpis = {wpis.Plik, Zrzut(), true, true, {}};
    return wpis;
}

} // namespace

QString LastOperationReportJson()
{
    // LastOperationJson is pasted in unquoted, so it must itself be a complete JSON value; the
    // stage is plain text and goes through JsonQuote. Without O_S the object closes right after
    // the seed.
    QString tekst = QStringLiteral(R"({"format":"zorv-operacja","wersjaFormatu":1,"ostatnia":)") + LastOperationJson()
                    + QStringLiteral(R"(,"randSeedTeraz":)") + QString::number(static_cast<int32_t>(RandSeed));
    if (O_S)
        tekst += QStringLiteral(R"(,"etap":)") + JsonQuote(O_S->CoJestTerazWykonywane) + QStringLiteral(R"(,"stop":)")
                 + (O_S->Stop ? QStringLiteral("true") : QStringLiteral("false"));
    return tekst + u'}';
}

QString RunLogText(bool zTslG)
{
    if (!O_S)
        return {};
    const bool zSladem = zTslG && !O_S->tslG.isEmpty();
    if (O_S->Log.isEmpty() && !zSladem)
        return {};
    QString tekst = QStringLiteral("==== os.Log ====") + kKoniec + Linie(O_S->Log);
    if (zSladem)
        tekst += kKoniec + QStringLiteral("==== os.tslG ====") + kKoniec + Linie(O_S->tslG);
    return tekst;
}

TWpisDiagnostyki RunLogEntry(bool anonimowy, const TParyPseudonimow& pary)
{
    return Wpis(QStringLiteral("diagnostyka/log.txt"), [&](TWpisDiagnostyki& wpis) {
        QString tekst = RunLogText(!anonimowy);
        if (tekst.isEmpty()) {
            // Dodany false with Ok still true means there was nothing to log; DiagnosticEntries
            // then drops the entry altogether.
            wpis.Dodany = false;
            return;
        }
        if (!anonimowy) {
            // The product is taken in 64 bits since it can exceed an int. A text of 1,000,000
            // characters with 199 pairs gives exactly 200,000,000 and is still replaced; with 200
            // pairs it gives 201,000,000 and is left out.
            wpis.Opis = QStringLiteral("os.Log + os.tslG");
        } else if (static_cast<qint64>(tekst.size()) * (static_cast<qint64>(pary.size()) + 1) > kLimitZamianyLogu) {
            wpis = {wpis.Plik, {}, false, false,
                    QStringLiteral("pominiety w raporcie zanonimizowanym (za duzy do zamiany nazw)")};
            return;
        } else {
            tekst = AnonymiseText(tekst, pary);
            wpis.Opis = QStringLiteral("os.Log; tslG pominiety (zanonimizowany)");
        }
        wpis.Dane = Utf8ZBom(tekst);
    });
}

std::vector<TWpisDiagnostyki> DiagnosticEntries(const std::exception* wyjatek, bool anonimowy,
                                                const TParyPseudonimow& pary)
{
    std::vector<TWpisDiagnostyki> wpisy;
    wpisy.push_back(Wpis(QStringLiteral("diagnostyka/wyjatek.txt"), [&](TWpisDiagnostyki& wpis) {
        wpis.Dane = Utf8ZBom(Anonim(ExceptionReportText(wyjatek), anonimowy, pary));
    }));
    wpisy.push_back(Wpis(QStringLiteral("diagnostyka/slad.txt"), [&](TWpisDiagnostyki& wpis) {
        wpis.Dane = Utf8ZBom(Anonim(TraceText(), anonimowy, pary));
        wpis.Opis = QString::number(kLinieSladu) + QStringLiteral(" ostatnich zdarzen");
    }));
    wpisy.push_back(Wpis(QStringLiteral("diagnostyka/operacja.json"), [&](TWpisDiagnostyki& wpis) {
        wpis.Dane = Anonim(LastOperationReportJson(), anonimowy, pary).toUtf8();
    }));
    TWpisDiagnostyki log = RunLogEntry(anonimowy, pary);
    // A log left out for its size, or one that failed to compose, has Ok false and is kept here so
    // that its reason can be listed.
    if (log.Dodany || !log.Ok)
        wpisy.push_back(std::move(log));
    wpisy.push_back(WpisZrzutu(anonimowy));
    return wpisy;
}

QString ReportFileName(bool zWyjatkiem, bool anonimowy)
{
    QString folder = DocumentsFolder();
    if (folder.isEmpty())
        folder = ProgramFolder();
    return QDir(folder).filePath(QStringLiteral("ZoRV/Raporty/")) + (zWyjatkiem ? QStringLiteral("awaria_") : QStringLiteral("raport_"))
           + FormatDateTime(QStringLiteral("yyyymmdd_hhnnss"), Now()) + (anonimowy ? QStringLiteral("_anonim") : QString())
           + QStringLiteral(".zorv");
}

void UstawZrzutOkna(QByteArray png)
{
    Zrzut() = std::move(png);
}

// The reference is to the shared static, so its content changes with the next UstawZrzutOkna or
// ZwolnijZrzutOkna.
const QByteArray& ZrzutOkna()
{
    return Zrzut();
}

void ZwolnijZrzutOkna()
{
    Zrzut().clear();
}
