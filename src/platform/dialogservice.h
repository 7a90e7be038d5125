// Every question the program asks the user goes through one dialog service.
// The program installs the windowed one; tests and headless runs use the
// scripted one, which records what was asked and answers from a script, so
// nothing in the core ever blocks on a window.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/tcolor.h"

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Button set of a message box, as bit flags.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbClose = 1u << 10,
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// What a modal dialog returns (the values of the original platform).
enum class TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

// The answer a button gives.
TModalResult ResultOfButton(TMsgDlgBtn button);
// The button a message box answers with when the user just confirms: the
// first of Yes, OK, Retry, All, YesToAll, Close, No, Cancel, Abort, Ignore
// present in the set (mrOk for an empty set).
TModalResult DefaultAnswer(TMsgDlgButtons buttons);

// File dialogs. Filters use the "Text|*.a;*.b|Text|*.c" form; FilterIndex
// counts from 1.
struct TFileDialogRequest {
    QString Title;
    QString Filter;
    int FilterIndex = 1;
    QString InitialDir;
    QString FileName;
    QString DefaultExt;
    bool MultiSelect = false;
};

struct TFileDialogResult {
    bool Accepted = false;
    QStringList Files;
    int FilterIndex = 1;
    QString FileName() const { return Files.isEmpty() ? QString() : Files.first(); }
};

class TDialogService {
public:
    virtual ~TDialogService() = default;

    virtual void ShowMessage(const QString& text) = 0;
    virtual TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
    // Asks for a text; False when cancelled (value unchanged then).
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    virtual TFileDialogResult OpenFile(const TFileDialogRequest& request) = 0;
    virtual TFileDialogResult SaveFile(const TFileDialogRequest& request) = 0;
    // Picks a colour starting from colour; False when cancelled.
    virtual bool ChooseColour(TColor& colour, bool fullOpen) = 0;
    // Picks a folder starting from folder; False when cancelled.
    virtual bool ChooseFolder(const QString& caption, QString& folder) = 0;
    // The printer set-up dialog, or the print dialog when drukuj; False when
    // cancelled. What was chosen is not kept: nothing prints yet.
    virtual bool PrinterDialog(bool drukuj) = 0;
    // The system's sound for a message of that type, where nothing is asked.
    virtual void MessageBeep(TMsgDlgType type) = 0;
};

// The service in force. Until one is installed it is a scripted service with
// an empty script (every question takes its default answer).
TDialogService& Dialogs();
// Installs a service and returns the previous one; null installs a scripted
// service with an empty script.
std::unique_ptr<TDialogService> SetDialogService(std::unique_ptr<TDialogService> service);

// Shorthands for the most common calls.
inline void ShowMessage(const QString& text) { Dialogs().ShowMessage(text); }
inline TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return Dialogs().MessageDlg(text, type, buttons);
}
