/*
 * Opens a model given on the command line in two steps. The first reads it with the matching
 * reader, names the open model and stores the path in PendingOpenPath; the second takes that path
 * later and hands it to the finishing callback. O_S->TrybOtwieraniaZParametrem stays set between
 * the two, and O_S must exist before either does its work.
 */
#include "app/otwarciestartowe.h"

#include <QFileInfo>

#include "app/obslugaT.h"
#include "files/plikzorv.h"

QString PendingOpenPath;

namespace {

bool JestPrzelacznikiemTestow(const QString& a)
{
    // The longer form needs its equals sign: "/testyabc" is no switch and would be taken as the
    // model's path.
    return a.compare(QLatin1String("/testy"), Qt::CaseInsensitive) == 0
           || a.startsWith(QLatin1String("/testy="), Qt::CaseInsensitive)
           || a.compare(QLatin1String("/zamknij"), Qt::CaseInsensitive) == 0;
}

void NazwijModel(const QString& P)
{
    O_S->SymbolPakietu = QStringLiteral("RPX");
    O_S->ZmianaLiczbyMaszyn = true;
    O_S->SetNazwaBazy(QFileInfo(P).fileName());
    O_S->NazwaBazyZeSciezka = P;
}

} // namespace

QString ArgumentModelu(const QStringList& argumenty)
{
    for (const QString& a : argumenty) {
        if (!JestPrzelacznikiemTestow(a))
            return a;
    }
    return {};
}

// The settings in force are those of ZoRV.ini, as for any other open: a
// package is asked about only when its settings differ from them.
bool OtworzModelZParametru(const QString& P, const TCzytnikiStartu& czytniki)
{
    O_S->INI_Open();
    const auto& czytnik = IsModelPackageFile(P) ? czytniki.Pakiet : czytniki.Para;
    // An empty reader counts as a failed read. The flag is assigned only once the reader has
    // returned, so the reader does not yet see it set by this call.
    O_S->TrybOtwieraniaZParametrem = czytnik && czytnik(P);
    if (!O_S->TrybOtwieraniaZParametrem)
        return false;
    NazwijModel(P);
    PendingOpenPath = P;
    return true;
}

void DokonczOtwarcieZParametru(const std::function<void(const QString&)>& finish)
{
    if (PendingOpenPath.isEmpty())
        return;
    const QString sciezka = PendingOpenPath;
    // Cleared before finish runs, so a nested call made during it finds nothing pending and the
    // open is not finished twice.
    PendingOpenPath.clear();
    O_S->TrybOtwieraniaZParametrem = false;
    if (finish)
        finish(sciezka);
}
