/*
 * Answers the program's dialog requests with Qt's modal dialogs and translates both ways between
 * the program's button, filter and colour values and Qt's. Dialogs built here run inside
 * TDialogNaStercie, because the window they belong to may be destroyed while they are open; after
 * Wykonaj a dialog may be read only if it still exists. Cancelling leaves the caller's values as
 * they were.
 */
#include "platform/gui/qtdialogservice.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <array>
#include <map>
#include <utility>

#include "platform/filefilter.h"
#include "platform/gui/dialognastercie.h"
#include "platform/resourcestrings.h"

namespace {

QWidget* DialogParent()
{
    // This is null when none of the program's windows is active, and the dialog then opens without
    // a parent.
    return QApplication::activeWindow();
}

QString ProgramTitle()
{
    return QCoreApplication::applicationName();
}

std::pair<QMessageBox::Icon, QString> Look(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return {QMessageBox::Warning, ResStr("Ostrzeżenie")};
    case TMsgDlgType::mtError: return {QMessageBox::Critical, ResStr("Błąd")};
    case TMsgDlgType::mtInformation: return {QMessageBox::Information, ResStr("Informacja")};
    case TMsgDlgType::mtConfirmation: return {QMessageBox::Question, ResStr("Potwierdzenie")};
    case TMsgDlgType::mtCustom: break;
    }
    // Custom messages carry no icon and take the program's name as their title.
    return {QMessageBox::NoIcon, ProgramTitle()};
}

// Qt's standard button for each of ours; mbAll has none and gets a button
// of its own.
constexpr std::array<std::pair<TMsgDlgBtn, QMessageBox::StandardButton>, 10> kStandardButtons = {{
    {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},
    {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},
    {mbAbort, QMessageBox::Abort},
    {mbRetry, QMessageBox::Retry},
    {mbIgnore, QMessageBox::Ignore},
    {mbNoToAll, QMessageBox::NoToAll},
    {mbYesToAll, QMessageBox::YesToAll},
    {mbClose, QMessageBox::Close},
}};

// Adds the requested buttons; returns what each answers.
std::map<QAbstractButton*, TModalResult> AddButtons(QMessageBox& box, TMsgDlgButtons buttons)
{
    std::map<QAbstractButton*, TModalResult> results;
    const TModalResult preferred = DefaultAnswer(buttons);
    const auto add = [&](QAbstractButton* button, TMsgDlgBtn ours) {
        results[button] = ResultOfButton(ours);
        // The default button is found by its answer, not by its identity. If two buttons gave the
        // same answer, the one added later would become the default.
        if (ResultOfButton(ours) == preferred)
            box.setDefaultButton(qobject_cast<QPushButton*>(button));
    };
    for (const auto& [ours, standard] : kStandardButtons)
        if (buttons & ours)
            add(box.addButton(standard), ours);
    if (buttons & mbAll)
        add(box.addButton(ResStr("&Wszystkie"), QMessageBox::YesRole), mbAll);
    // With no known flag set the box still gets an OK button, so the map is never empty and the
    // user has a way to answer.
    if (results.empty())
        add(box.addButton(QMessageBox::Ok), mbOK);
    return results;
}

TFileDialogResult Cancelled(const TFileDialogRequest& request)
{
    TFileDialogResult result;
    // The caller's filter choice survives a cancelled dialog.
    result.FilterIndex = request.FilterIndex;
    return result;
}

} // namespace

void TQtDialogService::ShowMessage(const QString& text)
{
    TDialogNaStercie<QMessageBox> box(QMessageBox::NoIcon, ProgramTitle(), text, QMessageBox::Ok,
                                      DialogParent());
    box.Wykonaj();
}

TModalResult TQtDialogService::MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    const auto [icon, title] = Look(type);
    TDialogNaStercie<QMessageBox> box(icon, title, text, QMessageBox::NoButton, DialogParent());
    const std::map<QAbstractButton*, TModalResult> results = AddButtons(*box, buttons);
    box.Wykonaj();
    // The buttons died with the box, so the pointers in the map must not be looked up any more; a
    // vanished box counts as cancelled.
    if (!box.Istnieje())
        return TModalResult::mrCancel;
    // A box closed without a button can report null, which is not in the map and also ends as
    // cancel.
    const auto found = results.find(box->clickedButton());
    return found == results.end() ? TModalResult::mrCancel : found->second;
}

bool TQtDialogService::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(DialogParent(), caption, prompt, QLineEdit::Normal, value, &accepted);
    // An accepted empty text is a valid answer and replaces the value, which is why the flag is
    // tested and not the text.
    if (accepted)
        value = text;
    return accepted;
}

TFileDialogResult TQtDialogService::OpenFile(const TFileDialogRequest& request)
{
    return RunFileDialog(request, false);
}

TFileDialogResult TQtDialogService::SaveFile(const TFileDialogRequest& request)
{
    return RunFileDialog(request, true);
}

TFileDialogResult TQtDialogService::RunFileDialog(const TFileDialogRequest& request, bool save)
{
    TDialogNaStercie<QFileDialog> dialog(DialogParent(), request.Title, request.InitialDir);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must allow a name that does not exist yet, while opening accepts existing files only.
    if (save)
        dialog->setFileMode(QFileDialog::AnyFile);
    else
        dialog->setFileMode(request.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(request.Filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        dialog->selectNameFilter(filters[QtFilterPosition(request.FilterIndex, int(filters.size()))]);
    }
    if (!request.DefaultExt.isEmpty())
        dialog->setDefaultSuffix(request.DefaultExt);
    if (!request.FileName.isEmpty())
        dialog->selectFile(request.FileName);
    // The order matters: the file list is read only once Wykonaj has confirmed that the dialog was
    // accepted and still exists.
    if (!dialog.Wykonaj() || dialog->selectedFiles().isEmpty())
        return Cancelled(request);
    TFileDialogResult result;
    result.Accepted = true;
    result.Files = dialog->selectedFiles();
    // With no filters to choose from, the caller's index is returned unchanged.
    result.FilterIndex = filters.isEmpty() ? request.FilterIndex
                                           : FilterIndexOf(filters, dialog->selectedNameFilter());
    return result;
}

// Qt's colour dialog always shows its custom-colour part, so fullOpen has
// nothing to switch.
bool TQtDialogService::ChooseColour(TColor& colour, bool /*fullOpen*/)
{
    // The starting colour is reduced to plain red, green and blue, since QColor takes separate
    // channels.
    const TColor plain = ColorToRGB(colour);
    const QColor chosen = QColorDialog::getColor(QColor(GetRValue(plain), GetGValue(plain), GetBValue(plain)),
                                                 DialogParent());
    // Qt reports a cancelled choice as an invalid colour.
    if (!chosen.isValid())
        return false;
    colour = RGBToColor(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                        static_cast<uint8_t>(chosen.blue()));
    return true;
}

bool TQtDialogService::ChooseFolder(const QString& caption, QString& folder)
{
    const QString chosen = QFileDialog::getExistingDirectory(DialogParent(), caption, folder);
    // An empty path is how Qt reports that no folder was chosen.
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}

bool TQtDialogService::PrinterDialog(bool drukuj)
{
    // Both dialogs work on this printer through a pointer. Being declared first, it is destroyed
    // after them.
    QPrinter printer;
    if (drukuj) {
        TDialogNaStercie<QPrintDialog> dialog(&printer, DialogParent());
        return dialog.Wykonaj();
    }
    TDialogNaStercie<QPageSetupDialog> dialog(&printer, DialogParent());
    return dialog.Wykonaj();
}

void TQtDialogService::MessageBeep(TMsgDlgType /*type*/)
{
    // Qt has a single beep, so the message type makes no difference to the sound.
    QApplication::beep();
}
