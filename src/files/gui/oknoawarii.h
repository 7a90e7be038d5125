// The report window: shows a failure (or none) and saves a problem report
// for the author, in full or anonymised. It only reads the model: it may
// open while work is pumping the event loop.
#pragma once
#include <QDialog>
#include <exception>

class QCheckBox;
class QLabel;
class QPushButton;

class TOknoAwarii : public QDialog {
    Q_OBJECT
public:
    // The failure must outlive the window; null: a report without a failure.
    explicit TOknoAwarii(const std::exception* wyjatek, QWidget* parent = nullptr);

    // The message shown: the failure's text with "." where it ends in a
    // letter or digit, or the text of a report without a failure.
    static QString TekstKomunikatu(const std::exception* wyjatek);

private:
    void Utworz();
    void SaveReportClick();
    void ShowFileClick();

    const std::exception* FWyjatek;
    QCheckBox* FChkAnonim = nullptr;
    QPushButton* FBtnZapisz = nullptr;
    QPushButton* FBtnPokaz = nullptr;
    QLabel* FLblWynik = nullptr;
    QString FPlik;
};

// Takes the main window's picture, shows the window modally and frees both.
void ShowReportWindow(const std::exception* wyjatek);
