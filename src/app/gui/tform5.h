// The main window. Its menus, tool bars and navigation panel are added by
// the units that own them; it shows the caption and status texts the core
// keeps in the main window's state.
#pragma once
#include <QMainWindow>
#include <array>

class QCloseEvent;
class QLabel;

class TForm5 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void CentreOnScreen();
    void BuildStatusBar();
    void ShowState();

    std::array<QLabel*, 6> statusPanels_{};
};

// The one main window while it exists; every window and command reads it.
extern TForm5* Form5;
