// The external-data window ("ZoRV interfejs danych zewnętrznych"), window
// 12: the data-owner key and Stop above, the gauge, sixteen tabs of import
// and export tools and the status bar. The template road of the tab
// "ObslugaXLS" runs here; the tools of the other tabs stand disabled until
// their commands join. The window binds its core state (TStanForm_db),
// fills the import progress hook while it lives and closes both when it
// goes.
#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class TStanForm_db;
class TStanTekstu;
struct TKontrolkaDb;

class TForm_db : public QWidget {
    Q_OBJECT
public:
    explicit TForm_db(QWidget* parent = nullptr);
    ~TForm_db() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void Panel1();
    void Zakladki();
    void ZakladkaObslugaXLS(QVBoxLayout* strona);
    void DodajKontrolki(QWidget* strona, const std::vector<TKontrolkaDb>& kontrolki);
    void PowiazTekst(const char* nazwa, TStanTekstu& tekst);
    void Edit_WlascicielDanychChange();
    void Button_ZapiszWlascicielaDoINIClick();
    void Timer1Timer();
    void Button_LoadXLSClick();
    void ComboBox_ArkuszeChange();
    void Button_TworzenieModeluTradClick();
    // The template road's controls from the window's record.
    void PokazOdczytXLS();

    std::shared_ptr<TStanForm_db> stan_;
    std::vector<TStanTekstu*> powiazaneTeksty_;
    QLineEdit* Edit_WlascicielDanych = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLabel* StatusBar1Panels[2] = {nullptr, nullptr};
    QTimer* Timer1 = nullptr;
    QPlainTextEdit* Memo_OdczytXLS = nullptr;
    QLabel* Label_StanPostepu = nullptr;
    QLabel* LabelXLS_1 = nullptr;
    QComboBox* ComboBox_Arkusze = nullptr;
    QPointer<QPlainTextEdit> Memo1;
};

// Creates the window with the main window as its parent unless one is open,
// and shows it. The window registry calls this.
TForm_db* UtworzForm_db(QWidget* glowne);
