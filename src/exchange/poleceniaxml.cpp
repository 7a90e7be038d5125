// The commands of the main window over the own XML and the
// production-system document.
#include <QFile>
#include <exception>

#include "exchange/dane_xml.h"

namespace {

// Shown for any std::exception raised while writing, whatever its cause.
const QString kNieZapisano = QStringLiteral(
    "Nie udalo sie zapisac danych do pliku. Przed zapisem sprawdź poprawność danych i wygeneruj przynajmniej jeden "
    "harmonogram");

} // namespace

bool CzytajDaneXmlZorv(const QString& plik)
{
    // The object serves this one read and is gone on return.
    DANE_XML dane;
    return dane.PobierzDane_XML_ZORV(plik);
}

void ZapiszDaneXmlZorv(TFileDialogRequest& dialog)
{
    // Set before the dialog opens, and left in the caller's request if the user cancels.
    dialog.FilterIndex = 8;
    dialog.FileName = QStringLiteral("zorv_XML_DaneWe.xml");
    const TFileDialogResult wybor = Dialogs().SaveFile(dialog);
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    const QString nazwa = wybor.FileName();
    // The caller gets the chosen name back even if the user then refuses to overwrite the file.
    dialog.FileName = nazwa;
    if (QFile::exists(nazwa)
        && MessageDlg(QStringLiteral("Plik o wybranej nazwie już istnieje.\r Czy zastąpić istniejący plik?"),
                      TMsgDlgType::mtConfirmation, mbYesNo)
               != TModalResult::mrYes)
        return;
    try {
        DANE_XML dane;
        dane.ZapiszDaneWe_XML_ZORV(nazwa);
    } catch (const std::exception&) {
        ShowMessage(kNieZapisano);
    }
}

void ZapiszDaneSystemuXml(TFileDialogRequest& dialog)
{
    // Created on first use and kept, so later calls work on the same object.
    if (!GlobalnyDANE_XML())
        GlobalnyDANE_XML() = std::make_unique<DANE_XML>();
    GlobalnyDANE_XML()->ZapiszDane_XML(dialog);
}
