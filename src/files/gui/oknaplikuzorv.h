// The two windows of the package opener: the question whether a package's
// scheduling settings replace the current ones, and the read report.
#pragma once
#include <QDialog>
#include <memory>

#include "platform/dialogservice.h"

class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "OknoUstawieniaZorv": accepted for the package's settings, rejected to
// keep the current ones.
class TOknoUstawieniaZorv : public QDialog {
    Q_OBJECT
public:
    explicit TOknoUstawieniaZorv(const QString& tekst, QWidget* rodzic = nullptr);
};

// "OknoOdczytuZorv": the report in a fixed-pitch memo beside the error or
// information icon.
class TOknoOdczytuZorv : public QDialog {
    Q_OBJECT
public:
    TOknoOdczytuZorv(const QString& tytul, const QString& tekst, bool blad, QWidget* rodzic = nullptr);

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    QPlainTextEdit* FMemo;
    QPushButton* FOk;
};

// "SaveDialogZorv": the save dialog of a package as the request describes
// it; it asks before replacing a file and takes only existing folders.
std::unique_ptr<QFileDialog> UtworzSaveDialogZorv(const TFileDialogRequest& zadanie, QWidget* rodzic = nullptr);

// The opener's windows as the program shows them, modal, centred on the
// screen.
void ZainstalujOknaPlikuZorv();
