// The headless dialog service: records every question and answers from a
// script of queued answers; an unscripted question gets the default answer
// (the confirming button of a message box, cancel for everything else).
#pragma once
#include <QList>
#include <deque>

#include "platform/dialogservice.h"

enum class TDialogKind { Message, MessageDlg, InputQuery, OpenFile, SaveFile, Colour, Folder, Printer, Beep };

struct TDialogRecord {
    TDialogKind Kind = TDialogKind::Message;
    QString Caption;
    QString Text;
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    TMsgDlgButtons Buttons = 0;
};

struct TDialogAnswer {
    TModalResult Result = TModalResult::mrOk; // message boxes
    bool Accepted = true;                     // every other dialog
    QString Text;                             // input query, folder
    QStringList Files;                        // file dialogs
    int FilterIndex = 1;                      // file dialogs
    TColor Colour = 0;                        // colour dialog
};

class TScriptedDialogs : public TDialogService {
public:
    void ShowMessage(const QString& text) override;
    TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    TFileDialogResult OpenFile(const TFileDialogRequest& request) override;
    TFileDialogResult SaveFile(const TFileDialogRequest& request) override;
    bool ChooseColour(TColor& colour, bool fullOpen) override;
    bool ChooseFolder(const QString& caption, QString& folder) override;
    bool PrinterDialog(bool drukuj) override;
    // Recorded with its type; it takes no answer from the script.
    void MessageBeep(TMsgDlgType type) override;

    // Queues the answer to the next question.
    void Answer(const TDialogAnswer& answer) { script_.push_back(answer); }
    void AnswerButton(TModalResult result);
    void AnswerCancel();

    const QList<TDialogRecord>& Records() const { return records_; }
    // Texts of the recorded questions, in order.
    QStringList Texts() const;
    void Clear();

private:
    bool Next(TDialogAnswer& answer);
    TFileDialogResult FileAnswer(TDialogKind kind, const TFileDialogRequest& request);

    std::deque<TDialogAnswer> script_;
    QList<TDialogRecord> records_;
};
