/*
 * Saves the open model under a file name the user picks and, once the pair is written, makes that
 * file the model's home.
 */
#include "files/zapismodelumro.h"

#include <QFile>
#include <QFileInfo>

#include "app/obslugaT.h"
#include "files/zapisdanych2.h"
#include "files/zmianymodelu.h"
#include "platform/dialogservice.h"

void SaveModelAsMro()
{
    TFileDialogRequest dialog;
    dialog.Filter = QStringLiteral("*.mro (dane)|*.mro");
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("mro");
    // An unnamed model ends here, before the dialog opens.
    if (O_S->NazwaBazy().isEmpty())
        return;
    const TFileDialogResult wybor = Dialogs().SaveFile(dialog);
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    const QString nazwa = wybor.FileName();
    if (QFile::exists(nazwa)
        && MessageDlg(QStringLiteral("Plik o wybranej nazwie już istnieje.\r Czy zastąpić istniejący plik?"),
                      TMsgDlgType::mtConfirmation, mbYesNo)
               != TModalResult::mrYes)
        return;
    // A later save must find the model where the name says it is.
    if (!ZapiszDane2(nazwa))
        return;
    O_S->SetNazwaBazy(QFileInfo(nazwa).fileName());
    O_S->NazwaBazyZeSciezka = nazwa;
    // Comes last, as it also raises the counter by which ZapytajOZapisanieZmian tells that a save
    // took place.
    ZapamietajModelJakoZapisany();
}
