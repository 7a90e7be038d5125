/*
 * Answers dialog calls without showing a window. A question first appends a record of itself, then
 * takes at most one answer off the front of a queue filled beforehand, so answers meet questions
 * by order alone, not by kind. With the queue empty, the call falls back to a default button or to
 * a refusal that leaves the caller's variables as they were.
 */
#include "platform/scripteddialogs.h"

void TScriptedDialogs::ShowMessage(const QString& text)
{
    records_.append({TDialogKind::Message, QString(), text, TMsgDlgType::mtInformation, mbOK});
    // A plain message uses up one queued answer although it returns nothing, so a message followed
    // by a MessageDlg needs two entries in the script; with one, the MessageDlg gets its default.
    TDialogAnswer ignored;
    Next(ignored);
}

TModalResult TScriptedDialogs::MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    records_.append({TDialogKind::MessageDlg, QString(), text, type, buttons});
    TDialogAnswer answer;
    return Next(answer) ? answer.Result : DefaultAnswer(buttons);
}

bool TScriptedDialogs::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    records_.append({TDialogKind::InputQuery, caption, prompt, TMsgDlgType::mtCustom, 0});
    TDialogAnswer answer;
    if (!Next(answer) || !answer.Accepted)
        return false;
    value = answer.Text;
    return true;
}

TFileDialogResult TScriptedDialogs::OpenFile(const TFileDialogRequest& request)
{
    return FileAnswer(TDialogKind::OpenFile, request);
}

TFileDialogResult TScriptedDialogs::SaveFile(const TFileDialogRequest& request)
{
    return FileAnswer(TDialogKind::SaveFile, request);
}

bool TScriptedDialogs::ChooseColour(TColor& colour, bool /*fullOpen*/)
{
    records_.append({TDialogKind::Colour, QString(), QString(), TMsgDlgType::mtCustom, 0});
    TDialogAnswer answer;
    if (!Next(answer) || !answer.Accepted)
        return false;
    colour = answer.Colour;
    return true;
}

bool TScriptedDialogs::ChooseFolder(const QString& caption, QString& folder)
{
    // The folder passed in is recorded as the text before an accepted answer overwrites it.
    records_.append({TDialogKind::Folder, caption, folder, TMsgDlgType::mtCustom, 0});
    TDialogAnswer answer;
    if (!Next(answer) || !answer.Accepted)
        return false;
    folder = answer.Text;
    return true;
}

void TScriptedDialogs::MessageBeep(TMsgDlgType type)
{
    records_.append({TDialogKind::Beep, QString(), QString(), type, 0});
}

bool TScriptedDialogs::PrinterDialog(bool drukuj)
{
    records_.append({TDialogKind::Printer, drukuj ? QStringLiteral("Print") : QStringLiteral("Printer setup"),
                     QString(), TMsgDlgType::mtCustom, 0});
    TDialogAnswer answer;
    return Next(answer) && answer.Accepted;
}

void TScriptedDialogs::AnswerButton(TModalResult result)
{
    TDialogAnswer answer;
    answer.Result = result;
    Answer(answer);
}

void TScriptedDialogs::AnswerCancel()
{
    // Both fields are set because the next question may be of either sort: MessageDlg reads
    // Result, the other dialogs read Accepted.
    TDialogAnswer answer;
    answer.Result = TModalResult::mrCancel;
    answer.Accepted = false;
    Answer(answer);
}

QStringList TScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const TDialogRecord& record : records_)
        texts.append(record.Text);
    return texts;
}

void TScriptedDialogs::Clear()
{
    // Answers still queued go too, so none of them reaches a later question.
    script_.clear();
    records_.clear();
}

bool TScriptedDialogs::Next(TDialogAnswer& answer)
{
    if (script_.empty())
        return false;
    answer = script_.front();
    script_.pop_front();
    return true;
}

TFileDialogResult TScriptedDialogs::FileAnswer(TDialogKind kind, const TFileDialogRequest& request)
{
    records_.append({kind, request.Title, request.FileName, TMsgDlgType::mtCustom, 0});
    TFileDialogResult result;
    // A refused dialog hands back the filter index of the request. An accepted one takes the
    // answer's index, which is 1 unless the script set it, even when the request asked for 3.
    result.FilterIndex = request.FilterIndex;
    TDialogAnswer answer;
    if (!Next(answer) || !answer.Accepted)
        return result;
    result.Accepted = true;
    result.Files = answer.Files;
    result.FilterIndex = answer.FilterIndex;
    return result;
}
