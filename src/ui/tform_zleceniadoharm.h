// The window of the orders chosen for scheduling (a developer's view): the
// batches the programme builds, rebuilt and read back on request, and on
// the second page the list of batches with the processes of the one
// clicked. It binds its core state (TStanForm_ZleceniaDoHarm) and closes
// it when it goes.
#pragma once
#include <QWidget>
#include <memory>

#include "ui/powiazaniakontrolek.h"

class QListWidget;
class QTabWidget;
class TProgramProdukcji;
class TStanForm_ZleceniaDoHarm;
class TStringGrid;

class TForm_ZleceniaDoHarm : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ZleceniaDoHarm(TProgramProdukcji& program, QWidget* parent = nullptr);
    ~TForm_ZleceniaDoHarm() override;

private:
    QWidget* StronaPartii();
    QWidget* StronaProcesow();
    void ListBoxClick();

    TProgramProdukcji& program_;
    std::shared_ptr<TStanForm_ZleceniaDoHarm> stan_;
    TPowiazaniaKontrolek powiazania_;
    QTabWidget* PageControl1 = nullptr;
    QListWidget* ListBox_ZleceniaDoHarm = nullptr;
};

// Creates the window for the programme unless one is open, and shows it;
// returns it. The main window's test menu and the test window call this.
TForm_ZleceniaDoHarm* UtworzForm_ZleceniaDoHarm(TProgramProdukcji& program);
