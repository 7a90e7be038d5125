// The report window ("Raporty"): the memo that listings, checks and dumps
// are appended to, with clearing, line wrapping and saving to a file, and
// in test mode the panel of the displayed schedule's remarks and record,
// the trace list, job cards, minutes as a duration and the window list.
// It shows the lines of its core state (TStanFormReport::Memo1), appending
// only the new ones, and closes that state when it goes.
#pragma once
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TStanFormReport;

class TFormReport : public QWidget {
    Q_OBJECT
public:
    explicit TFormReport(QWidget* parent = nullptr);
    ~TFormReport() override;

    // "zapisz do pliku": the memo's lines to a file in the current folder.
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& napis);
    QWidget* UtworzPanelTslG();
    void PokazLinie();
    void Dopisz(const QStringList& linie);
    void UstawZawijanie(bool zawijaj);
    void ListaOkienDoMemo();
    void UlozPrzyGlownym();

    std::shared_ptr<TStanFormReport> stan_;
    QPlainTextEdit* Memo1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QWidget* Panel_tslG = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button_KartyPracyDoXLS = nullptr;
    qsizetype pokazane_ = 0;
    int32_t wyczyszczenia_ = 0;
};

// Creates the report window with the main window as its parent unless one
// is open, and shows it; returns it. The window registry calls this.
TFormReport* UtworzFormReport(QWidget* glowne);
