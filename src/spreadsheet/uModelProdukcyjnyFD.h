// The second step of the template import: a new model from the staging
// tables in place of the open one, set up to be scheduled. It runs without
// windows; the memo lines go into the read's record.
#pragma once
#include <QStringList>

class TDataModule1;
struct TStanOdczytuXLS;

class TModelManager_FD {
public:
    TModelManager_FD(TDataModule1& modul, QStringList& memo);

    // Empties the model, builds a skeleton of one calendar and the default
    // workstation "M00", fills it from the staging tables, lists the orders
    // in the memo, sets the template model's settings (the INI file then
    // overrides those it holds) and rebuilds the package interface and the
    // data check. The staging tables keep their rows, so a second build
    // gives the same model. A Stop left set by an earlier run is cleared
    // first: the skeleton would otherwise come out empty.
    void TworzenieModeluTradycyjnie();

private:
    void WypiszZlecenia();
    static void UstawieniaModeluFD();

    TDataModule1& FModul;
    QStringList& FMemo;
};

// The button "2. Utworz model": without a good template read the message
// "Plik XLS nie został poprawnie wczytany" and nothing else; otherwise the
// model build. Stays out while work pumps. True when a model was built.
bool UtworzModelXLS(TStanOdczytuXLS& stan, TDataModule1& modul);
