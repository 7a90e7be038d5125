/*
 * Chooses how the open model is saved from the path in O_S, and offers the same save before the
 * model is closed. The writers arrive as functions in TZapisyModelu, so the choice is kept apart
 * from the writing; ZapiszOtwartyModel supplies the real ones.
 */
#include "app/zapisglowny.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/obslugaT.h"
#include "files/plikzorv.h"
#include "files/zapisdanych2.h"
#include "files/zmianymodelu.h"
#include "platform/dialogservice.h"

namespace {
void Wykonaj(const std::function<void()>& zapis)
{
    // Calling an empty std::function would throw, so a writer that was not supplied is skipped.
    if (zapis)
        zapis();
}
} // namespace

void ZapiszModelGlowny(const TZapisyModelu& zapisy)
{
    const QString P = O_S->NazwaBazyZeSciezka;
    const QFileInfo plik(P);
    // Only the name counts here, so "plan.ZORV" goes to SaveModel even if the file is gone, while
    // a missing "plan.mro" falls through to SaveModelPackageAs.
    if (P.endsWith(QLatin1String(".zorv"), Qt::CaseInsensitive)) {
        Wykonaj(zapisy.SaveModel);
    } else if (!P.isEmpty() && plik.isFile() && plik.suffix().compare(QLatin1String("mro"), Qt::CaseInsensitive) == 0) {
        if (zapisy.ZapiszDane2 && zapisy.ZapiszDane2(P)) {
            // Runs only after a successful write, so a failed one leaves the model's changes
            // marked as unsaved.
            ZapamietajModelJakoZapisany();
            MessageDlg(QStringLiteral("Zapisano: ") + QStringLiteral("\n") + P, TMsgDlgType::mtInformation, mbOK);
        }
    } else {
        Wykonaj(zapisy.SaveModelPackageAs);
    }
}

void ZapiszOtwartyModel()
{
    ZapiszModelGlowny({SaveModel, SaveModelPackageAs, ZapiszDane2});
}

bool PytajOZapisPrzedZamknieciem()
{
    return ZapytajOZapisanieZmian(ZapiszOtwartyModel);
}

QString FolderZapisu()
{
    const QString P = O_S ? O_S->NazwaBazyZeSciezka : QString();
    if (!P.isEmpty()) {
        // A relative path is resolved against the current directory.
        const QDir folder = QFileInfo(P).absoluteDir();
        if (folder.exists())
            return folder.path();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
