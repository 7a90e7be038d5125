/*
 * Builds a package as a ZIP file under a temporary name and moves it over the target once it is
 * complete. WritePackage sets the order: leftovers go first, then the model, the settings and the
 * control copy are added, then a report's diagnostics, and the manifest last, because it carries
 * the contents list that the earlier steps fill. A part that cannot be composed is noted in that
 * list and the work goes on, while a failure of the archive, the flush or the rename ends the
 * whole write. The list is declared outside the try block, so the result text can be made from it
 * on both paths.
 */
#include "files/pakietzorv.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "app/obslugaT.h"
#include "files/anonimizacja.h"
#include "files/pisarz.h"
#include "files/sladpracy.h"
#include "files/stoswyjatkow.h"
#include "files/zapisdanych2.h"
#include "platform/archiwumzip.h"
#include "platform/einouterror.h"
#include "platform/opiswyjatku.h"

namespace {

const QString kKopia = QStringLiteral("model.mro");

// The JSON writers' parts are added with whatever they produced, also when
// they report a failure.
void DodajJson(TZapisPakietu& p, const QString& nazwa, const std::function<bool(QIODevice&, QString&)>& pisz)
{
    // The part is composed in memory, so a writer that throws halfway cannot leave the archive
    // inside an open entry.
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    bool ok = false;
    QString opis;
    try {
        ok = pisz(bufor, opis);
    } catch (...) {
        ok = false;
        opis = OpisBiezacegoBledu();
    }
    bufor.close();
    // Outside the try block on purpose: an archive failure must reach WritePackage and end the
    // package, not be noted as a fault of this part.
    p.Dodaj(nazwa, dane);
    p.Zapisz(nazwa, ok, opis);
}

QByteArray CzytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("nie mozna odczytac ") + sciezka + QStringLiteral(": ") + plik.errorString());
    return plik.readAll();
}

// The native pair in a private folder of its own, which goes with its files.
void DodajKopieKontrolna(TZapisPakietu& p, const std::function<bool(const QString&, QString&)>& zapisz)
{
    // The control copy's writer is handed only a path and a reason, no dictionary, so an
    // anonymised package goes without it. The line with ok false explains the absence in the
    // contents list.
    if (p.Anonimowy()) {
        p.Zapisz(kKopia, false, QStringLiteral("pominiety (zanonimizowany)"));
        return;
    }
    // Declared outside the try block because the temporary folder is deleted at its end; the bytes
    // must be in memory by then.
    QByteArray tekst;
    QByteArray liczby;
    try {
        const QTemporaryDir katalog(QDir::tempPath() + QStringLiteral("/zorv_mro_XXXXXX"));
        if (!katalog.isValid()) {
            p.Zapisz(kKopia, false, QStringLiteral("nie mozna utworzyc katalogu tymczasowego ") + katalog.path());
            return;
        }
        const QString mro = katalog.filePath(kKopia);
        // Only a pair the writer reports written is shipped: a write that
        // failed midway may leave both files behind.
        QString powod;
        // The second file of the pair has the first one's name with "!" appended: model.mro and
        // model.mro!. Both must exist, even when the writer reports success.
        if (!zapisz(mro, powod) || !QFileInfo::exists(mro) || !QFileInfo::exists(mro + u'!')) {
            const QString opis = QStringLiteral("ZapiszDane2 nie utworzyl plikow");
            p.Zapisz(kKopia, false, powod.isEmpty() ? opis : opis + QStringLiteral(": ") + powod);
            return;
        }
        tekst = CzytajPlik(mro);
        liczby = CzytajPlik(mro + u'!');
    } catch (...) {
        p.Zapisz(kKopia, false, OpisBiezacegoBledu());
        return;
    }
    // Reached only when both files have been read, so a failed read never puts half a pair in the
    // archive. One contents line stands for both entries.
    p.Dodaj(kKopia, tekst);
    p.Dodaj(kKopia + u'!', liczby);
    p.Zapisz(kKopia, true, QStringLiteral("kopia kontrolna (ZapiszDane2) + model.mro!"));
}

void ZapiszNaDysk(const QString& sciezka, int flagi)
{
    // O_CLOEXEC keeps the descriptor from leaking into a program started meanwhile by another
    // thread.
    const int fd = ::open(QFile::encodeName(sciezka).constData(), flagi | O_CLOEXEC);
    if (fd < 0)
        throw EInOutError(QStringLiteral("nie mozna otworzyc ") + sciezka + QStringLiteral(": ")
                          + QString::fromLocal8Bit(std::strerror(errno)));
    const int wynik = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    const int blad = errno;
    ::close(fd);
    if (wynik != 0)
        throw EInOutError(QStringLiteral("nie mozna zapisac na dysk ") + sciezka + QStringLiteral(": ")
                          + QString::fromLocal8Bit(std::strerror(blad)));
}

// The complete archive replaces the target in one step, its bytes on disk
// before the name moves.
void PrzeniesNaMiejsce(const QString& tymczasowy, const QString& cel)
{
    ZapiszNaDysk(tymczasowy, O_RDONLY);
    // The temporary name is the target's with ".tmp" added, so both lie in one folder and rename
    // can replace the target atomically.
    if (::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(cel).constData()) != 0)
        throw EInOutError(QStringLiteral("nie mozna zmienic nazwy ") + tymczasowy + QStringLiteral(": ")
                          + QString::fromLocal8Bit(std::strerror(errno)));
    try {
        // Syncing the folder makes the new name itself durable; syncing the file covered only its
        // contents.
        ZapiszNaDysk(QFileInfo(cel).absolutePath(), O_RDONLY | O_DIRECTORY);
    } catch (const EInOutError&) {
        // The package is in place; a folder that cannot be synced changes nothing.
    }
}

// What an interrupted save of the package left: the temporary archive and
// the archive library's own temporary beside it (its name and six letters or
// digits). Nothing else is touched.
void UsunPozostalosci(const QString& tymczasowy)
{
    const QFileInfo info(tymczasowy);
    // For "a.zorv.tmp" this accepts "a.zorv.tmp" and "a.zorv.tmp.Ab12Cd" but not "a.zorv.tmp.bak".
    // The name is escaped because its dots would otherwise match any character. The wildcard below
    // only narrows the listing; this expression decides what is deleted.
    const QRegularExpression wlasny(u'^' + QRegularExpression::escape(info.fileName())
                                    + QStringLiteral("(\\.[A-Za-z0-9]{6})?$"));
    for (const QString& nazwa : info.dir().entryList({info.fileName() + u'*'}, QDir::Files | QDir::Hidden)) {
        if (wlasny.match(nazwa).hasMatch())
            QFile::remove(info.dir().filePath(nazwa));
    }
}

QString PlikModeluWManifescie(bool anonimowy)
{
    // An anonymised manifest must not carry the real path. Without an O_S object the name is left
    // empty.
    if (anonimowy)
        return AnonymousModelName();
    return O_S ? O_S->NazwaBazyZeSciezka : QString();
}

QString RodzajPakietu(const std::exception* wyjatek, bool rodzajModel)
{
    if (rodzajModel)
        return QStringLiteral("model");
    return wyjatek ? QStringLiteral("raport-awarii") : QStringLiteral("raport");
}

// Set while a package is written, whatever happens.
struct TZnacznikZapisuRaportu {
    TZnacznikZapisuRaportu() { UstawZapisRaportu(true); }
    ~TZnacznikZapisuRaportu() { UstawZapisRaportu(false); }
};

} // namespace

QString OpisBiezacegoBledu()
{
    // Rethrows the current exception to learn its type, so it may be called only while one is
    // being handled; elsewhere the bare throw ends the program.
    try {
        throw;
    } catch (const std::exception& e) {
        return OpisWyjatku(e);
    } catch (...) {
        return QStringLiteral("nieznany wyjatek");
    }
}

TZapisPakietu::TZapisPakietu(TZipZapis& zip, QList<TCzescRaportu>& zawartosc, const std::exception* wyjatek,
                             bool anonimowy)
    : FZip(zip), FZawartosc(zawartosc), FWyjatek(wyjatek), FAnonimowy(anonimowy)
{
    // The archive and the list are held by reference and must outlive this object. The message is
    // copied here so that it can be changed later without touching the exception.
    if (wyjatek)
        KomunikatWyjatku = QString::fromUtf8(wyjatek->what());
}

void TZapisPakietu::Dodaj(const QString& nazwa, const QByteArray& dane)
{
    FZip.Dodaj(nazwa, dane);
}

void TZapisPakietu::Zapisz(const QString& plik, bool ok, const QString& opis)
{
    FZawartosc << CzescRaportu(plik, ok, opis);
}

void TZapisPakietu::DodajCzesc(const QString& plik, const std::function<QByteArray()>& sklad, const QString& opis)
{
    QByteArray dane;
    try {
        dane = sklad();
    } catch (...) {
        Zapisz(plik, false, OpisBiezacegoBledu());
        return;
    }
    // Only the composition is guarded. An exception from adding the entry passes through and fails
    // the package.
    Dodaj(plik, dane);
    Zapisz(plik, true, opis);
}

TPisarzePakietu TPisarzePakietu::Program()
{
    // PrzedPrzeniesieniem stays empty, hence the test before its call. The other writers are
    // called untested, but inside try blocks that turn an empty one into a recorded failure of its
    // part.
    TPisarzePakietu p;
    p.Model = [](QIODevice& d, QString& s) { return WriteModelJson(d, s); };
    p.ModelAnonimowy = [](QIODevice& d, QStringList* slownik, QString& s) {
        return WriteAnonymisedModelJson(d, slownik, s);
    };
    p.Ustawienia = [](QIODevice& d, QString& s) { return WriteSettingsJson(d, s); };
    p.KopiaKontrolna = [](const QString& plik, QString& powod) { return ZapiszDane2Powod(plik, powod); };
    return p;
}

TPisarzePakietu& PisarzePakietu()
{
    // One shared, changeable instance: a writer replaced through the returned reference stays
    // replaced for later packages until it is put back.
    static TPisarzePakietu pisarze = TPisarzePakietu::Program();
    return pisarze;
}

bool WritePackage(const std::exception* wyjatek, bool rodzajModel, bool anonimowy, QString& wynik,
                  const QString& plik, const TCzesciRaportu& raport)
{
    wynik.clear();
    const TZnacznikZapisuRaportu znacznik;
    const TPisarzePakietu& pisarze = PisarzePakietu();
    const QString tymczasowy = plik + QStringLiteral(".tmp");
    QList<TCzescRaportu> zawartosc;
    bool ok = false;
    try {
        const QString katalog = QFileInfo(plik).absolutePath();
        if (!QDir().mkpath(katalog))
            throw EInOutError(QStringLiteral("nie mozna utworzyc katalogu: ") + katalog);
        // Must come before the archive is created, since it deletes that very name.
        UsunPozostalosci(tymczasowy);
        TZipZapis zip(tymczasowy);
        TZapisPakietu p(zip, zawartosc, wyjatek, anonimowy);
        if (anonimowy)
            DodajJson(p, QStringLiteral("model.json"),
                      [&](QIODevice& d, QString& s) { return pisarze.ModelAnonimowy(d, &p.Slownik, s); });
        else
            DodajJson(p, QStringLiteral("model.json"), pisarze.Model);
        DodajJson(p, QStringLiteral("ustawienia.json"), pisarze.Ustawienia);
        DodajKopieKontrolna(p, pisarze.KopiaKontrolna);
        // Runs before the manifest is made, so that parts it records, a message it rewrites and
        // dictionary lines it adds still get in.
        if (raport.Diagnostyka)
            raport.Diagnostyka(p);
        TDaneManifestu manifest;
        manifest.Rodzaj = RodzajPakietu(wyjatek, rodzajModel);
        manifest.Anonimowy = anonimowy;
        manifest.DataZapisu = Now();
        manifest.PlikModelu = PlikModeluWManifescie(anonimowy);
        if (wyjatek)
            manifest.Wyjatek = std::make_pair(KlasaWyjatku(*wyjatek), p.KomunikatWyjatku);
        manifest.Pseudonimy = static_cast<int32_t>(p.Slownik.size());
        manifest.Zawartosc = zawartosc;
        p.Dodaj(QStringLiteral("manifest.json"), ManifestJson(manifest).toUtf8());
        // The archive has to be closed before the flush and the move, or an unfinished file would
        // replace the target.
        zip.Zamknij();
        if (pisarze.PrzedPrzeniesieniem)
            pisarze.PrzedPrzeniesieniem(tymczasowy);
        PrzeniesNaMiejsce(tymczasowy, plik);
        // The new package is already in place here. An exception turns the result to false but
        // does not bring the old package back.
        if (raport.PoZapisie)
            raport.PoZapisie(p);
        ok = true;
    } catch (...) {
        zawartosc << CzescRaportu(QStringLiteral("raport"), false, OpisBiezacegoBledu());
        // Unwinding has already destroyed the archive object, so nothing in this function still
        // holds the file. After a completed move there is nothing left to remove.
        QFile::remove(tymczasowy);
    }
    wynik = TekstWyniku(zawartosc);
    return ok;
}

bool SaveModelPackage(const QString& plik, QString& wynik)
{
    const bool ok = WritePackage(nullptr, true, false, wynik, plik);
    const QString nazwa = QFileInfo(plik).fileName();
    // The trace gets the bare file name, not the folder it lies in.
    AddTraceLine(ok ? QStringLiteral("model zapisany (.zorv): ") + nazwa : QStringLiteral("zapis .zorv nieudany: ") + nazwa);
    return ok;
}
