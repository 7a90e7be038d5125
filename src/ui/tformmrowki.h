// The ant-colony window: the search's parameters in a two-column grid,
// written back with "Aktualizuj" and reset with "Default". Freed on close.
#pragma once
#include <QWidget>
#include <memory>

class TStanFormMrowki;
class TStringGridView;

class TFormMrowki : public QWidget {
    Q_OBJECT
public:
    explicit TFormMrowki(QWidget* parent = nullptr);
    ~TFormMrowki() override;

    // The grid read back into the settings.
    void ButtonAktualizujClick();
    // The settings' "Default" values, shown in the grid.
    void ButtonSetDefaultClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PokazUstawienia();

    std::shared_ptr<TStanFormMrowki> stan_;
    TStringGridView* SG_AlgMR_parametry = nullptr;
};

// Creates the ant-colony window with the main window as its popup parent.
QWidget* UtworzFormMrowki(QWidget* glowne);
