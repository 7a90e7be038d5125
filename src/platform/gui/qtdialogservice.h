// The windowed dialog service: every question of the program as a Qt dialog.
#pragma once
#include "platform/dialogservice.h"

// Overrides the calls of TDialogService, so code holding that interface reaches these dialogs by
// virtual dispatch. Text, colour and folder questions take their value by reference beside a bool
// result, while file questions return a TFileDialogResult.
class TQtDialogService : public TDialogService {
public:
    void ShowMessage(const QString& text) override;
    TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    TFileDialogResult OpenFile(const TFileDialogRequest& request) override;
    TFileDialogResult SaveFile(const TFileDialogRequest& request) override;
    bool ChooseColour(TColor& colour, bool fullOpen) override;
    bool ChooseFolder(const QString& caption, QString& folder) override;
    bool PrinterDialog(bool drukuj) override;
    void MessageBeep(TMsgDlgType type) override;

private:
    // Static, so it works from the request and the flag alone.
    static TFileDialogResult RunFileDialog(const TFileDialogRequest& request, bool save);
};
