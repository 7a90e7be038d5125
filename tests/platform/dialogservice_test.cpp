/*
 * Checks the dialog layer that lets code ask questions without a window. The shorthands
 * ShowMessage and MessageDlg go to whichever service is installed, and the scripted one takes its
 * answers from a queue while recording each call. When the queue is empty, message boxes get the
 * confirming button, whereas input, file, colour and folder dialogs count as cancelled. The tests
 * count records from zero and do not clear first, so each needs to start with an empty script and
 * no records.
 */
#include <gtest/gtest.h>

#include "platform/dialogservice.h"
#include "platform/scripteddialogs.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

TEST(DialogService, DefaultAnswerIsTheConfirmingButton)
{
    // The choice follows a ranking, not the order of the buttons: No wins over Cancel, Retry over
    // Abort, and Abort over Ignore. An empty set still gets an answer, mrOk, so a caller is not
    // left without a result.
    const struct {
        TMsgDlgButtons buttons;
        TModalResult expected;
    } cases[] = {
        {mbYesNo, TModalResult::mrYes},
        {mbYesNoCancel, TModalResult::mrYes},
        {mbOKCancel, TModalResult::mrOk},
        {mbNo | mbCancel, TModalResult::mrNo},
        {mbCancel, TModalResult::mrCancel},
        {mbAbort | mbRetry | mbIgnore, TModalResult::mrRetry},
        {mbAbort | mbIgnore, TModalResult::mrAbort},
        {mbAll | mbNoToAll, TModalResult::mrAll},
        {mbClose, TModalResult::mrClose},
        {0, TModalResult::mrOk},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultAnswer(c.buttons), c.expected) << c.buttons;
}

TEST(DialogService, EveryButtonHasItsResult)
{
    // Listed by hand, so a button added to the enumeration needs its own row here.
    const std::pair<TMsgDlgBtn, TModalResult> cases[] = {
        {mbYes, TModalResult::mrYes},       {mbNo, TModalResult::mrNo},
        {mbOK, TModalResult::mrOk},         {mbCancel, TModalResult::mrCancel},
        {mbAbort, TModalResult::mrAbort},   {mbRetry, TModalResult::mrRetry},
        {mbIgnore, TModalResult::mrIgnore}, {mbAll, TModalResult::mrAll},
        {mbNoToAll, TModalResult::mrNoToAll}, {mbYesToAll, TModalResult::mrYesToAll},
        {mbClose, TModalResult::mrClose},
    };
    for (const auto& [button, result] : cases)
        EXPECT_EQ(ResultOfButton(button), result) << button;
}

TEST(DialogService, ShorthandsGoToTheInstalledServiceAndRecord)
{
    ShowMessage(QStringLiteral("Zapisano"));
    // Queued after ShowMessage on purpose: a message also takes an answer from the script and
    // would have used this one up.
    ScriptedDialogs().AnswerButton(TModalResult::mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("Zapisać?"), TMsgDlgType::mtConfirmation, mbYesNo),
              TModalResult::mrNo);

    const QList<TDialogRecord>& records = ScriptedDialogs().Records();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].Kind, TDialogKind::Message);
    EXPECT_EQ(records[1].Kind, TDialogKind::MessageDlg);
    EXPECT_EQ(records[1].Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(records[1].Buttons, mbYesNo);
    // The texts come in call order, whichever kind of dialog showed them.
    EXPECT_EQ(ScriptedDialogs().Texts(), (QStringList{"Zapisano", "Zapisać?"}));
}

TEST(DialogService, InstallingNothingLeavesAnAnsweringService)
{
    // The caller now owns the service that was installed and has to keep it alive to put it back.
    std::unique_ptr<TDialogService> previous = SetDialogService(nullptr);
    // An EXPECT rather than an ASSERT, so that a failure here does not skip putting the old
    // service back.
    EXPECT_EQ(MessageDlg(QStringLiteral("?"), TMsgDlgType::mtWarning, mbOKCancel), TModalResult::mrOk);
    SetDialogService(std::move(previous));
}

TEST(ScriptedDialogs, AnswersInScriptOrderThenDefaults)
{
    TScriptedDialogs& dialogs = ScriptedDialogs();
    dialogs.AnswerButton(TModalResult::mrCancel);
    dialogs.AnswerButton(TModalResult::mrNo);
    // The scripted answers differ from the default for these buttons, mrYes, so a service that
    // ignored its script would fail.
    EXPECT_EQ(dialogs.MessageDlg("1", TMsgDlgType::mtWarning, mbYesNoCancel), TModalResult::mrCancel);
    EXPECT_EQ(dialogs.MessageDlg("2", TMsgDlgType::mtWarning, mbYesNoCancel), TModalResult::mrNo);
    // The script is used up by now, so the default for No and Cancel applies.
    EXPECT_EQ(dialogs.MessageDlg("3", TMsgDlgType::mtWarning, mbNo | mbCancel), TModalResult::mrNo);
}

TEST(ScriptedDialogs, ShowMessageTakesItsTurnInTheScript)
{
    TScriptedDialogs& dialogs = ScriptedDialogs();
    // If ShowMessage left this answer in the queue, the question below would get mrOk instead of
    // mrNo.
    dialogs.AnswerButton(TModalResult::mrOk);
    dialogs.AnswerButton(TModalResult::mrNo);
    dialogs.ShowMessage(QStringLiteral("info"));
    EXPECT_EQ(dialogs.MessageDlg("?", TMsgDlgType::mtConfirmation, mbYesNo), TModalResult::mrNo);
}

TEST(ScriptedDialogs, InputQuery)
{
    TScriptedDialogs& dialogs = ScriptedDialogs();
    QString value = QStringLiteral("stare");
    // With nothing scripted the query counts as cancelled and must leave the caller's value alone.
    EXPECT_FALSE(dialogs.InputQuery(QStringLiteral("Nazwa"), QStringLiteral("Podaj"), value));
    EXPECT_EQ(value, QStringLiteral("stare"));

    dialogs.AnswerCancel();
    EXPECT_FALSE(dialogs.InputQuery(QStringLiteral("Nazwa"), QStringLiteral("Podaj"), value));
    EXPECT_EQ(value, QStringLiteral("stare"));

    // A scripted answer that is not a cancel accepts the dialog, and its Text replaces the value.
    TDialogAnswer answer;
    answer.Text = QStringLiteral("nowe");
    dialogs.Answer(answer);
    EXPECT_TRUE(dialogs.InputQuery(QStringLiteral("Nazwa"), QStringLiteral("Podaj"), value));
    EXPECT_EQ(value, QStringLiteral("nowe"));

    // Cancelled queries are recorded as well. Text holds the prompt, not what was typed.
    ASSERT_EQ(dialogs.Records().size(), 3);
    EXPECT_EQ(dialogs.Records()[0].Kind, TDialogKind::InputQuery);
    EXPECT_EQ(dialogs.Records()[0].Caption, QStringLiteral("Nazwa"));
    EXPECT_EQ(dialogs.Records()[0].Text, QStringLiteral("Podaj"));
}

TEST(ScriptedDialogs, FileDialogs)
{
    TScriptedDialogs& dialogs = ScriptedDialogs();
    TFileDialogRequest request;
    request.Title = QStringLiteral("Otwórz");
    request.Filter = QStringLiteral("A|*.a|B|*.b");
    request.FilterIndex = 2;

    // A dialog that is not accepted still hands back the filter index of the request, and FileName
    // copes with an empty list by giving an empty string.
    TFileDialogResult unscripted = dialogs.OpenFile(request);
    EXPECT_FALSE(unscripted.Accepted);
    EXPECT_EQ(unscripted.FileName(), QString());
    EXPECT_EQ(unscripted.FilterIndex, 2);

    TDialogAnswer answer;
    answer.Files = {QStringLiteral("/tmp/x.b"), QStringLiteral("/tmp/y.b")};
    answer.FilterIndex = 2;
    dialogs.Answer(answer);
    // The answer does not say which dialog it is for, so the next call takes it, here a save.
    // FileName is the first of the files.
    const TFileDialogResult saved = dialogs.SaveFile(request);
    EXPECT_TRUE(saved.Accepted);
    EXPECT_EQ(saved.FileName(), QStringLiteral("/tmp/x.b"));
    EXPECT_EQ(saved.Files.size(), 2);
    EXPECT_EQ(saved.FilterIndex, 2);

    ASSERT_EQ(dialogs.Records().size(), 2);
    EXPECT_EQ(dialogs.Records()[0].Kind, TDialogKind::OpenFile);
    EXPECT_EQ(dialogs.Records()[1].Kind, TDialogKind::SaveFile);
    EXPECT_EQ(dialogs.Records()[1].Caption, QStringLiteral("Otwórz"));
}

TEST(ScriptedDialogs, ColourAndFolderKeepTheirValueUnlessAnswered)
{
    TScriptedDialogs& dialogs = ScriptedDialogs();
    TColor colour = clRed;
    QString folder = QStringLiteral("/home");
    EXPECT_FALSE(dialogs.ChooseColour(colour, true));
    EXPECT_FALSE(dialogs.ChooseFolder(QStringLiteral("Folder"), folder));
    EXPECT_EQ(colour, clRed);
    EXPECT_EQ(folder, QStringLiteral("/home"));

    // One answer can serve different dialogs, as each reads only its own field: Colour for the
    // colour, Text for the folder. It is queued twice because each call uses up one entry.
    TDialogAnswer answer;
    answer.Colour = clBlue;
    answer.Text = QStringLiteral("/tmp");
    dialogs.Answer(answer);
    dialogs.Answer(answer);
    EXPECT_TRUE(dialogs.ChooseColour(colour, false));
    EXPECT_TRUE(dialogs.ChooseFolder(QStringLiteral("Folder"), folder));
    EXPECT_EQ(colour, clBlue);
    EXPECT_EQ(folder, QStringLiteral("/tmp"));
}

TEST(ScriptedDialogs, ClearForgetsScriptAndRecords)
{
    TScriptedDialogs& dialogs = ScriptedDialogs();
    dialogs.AnswerButton(TModalResult::mrNo);
    dialogs.ShowMessage(QStringLiteral("x"));
    // The message above has used the first answer, so this one is still waiting when Clear is
    // called. Were it kept, the last question would return mrNo instead of the default mrYes.
    dialogs.AnswerButton(TModalResult::mrNo);
    dialogs.Clear();
    EXPECT_TRUE(dialogs.Records().isEmpty());
    EXPECT_EQ(dialogs.MessageDlg("?", TMsgDlgType::mtConfirmation, mbYesNo), TModalResult::mrYes);
}

} // namespace
