// The main window. It starts empty: the menus, tool bars, navigation panel
// and status texts are added by the units that own them.
#pragma once
#include <QMainWindow>

class QCloseEvent;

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
};

// The one main window while it exists; every window and command reads it.
extern TForm5* Form5;
