// The production-system window ("System produkcyjny"): workstations,
// workers, competence groups and calendars in grids on the pages of
// PageControl1. It opens the window's core state when it is created and
// closes it when it goes; Enter or Ctrl+S in a grid reads every grid back
// into the model and fills them again.
#pragma once
#include <QWidget>
#include <memory>

class QTabWidget;
class QVBoxLayout;
class TStanFormZasoby;
class TStanTekstu;
class TStringGrid;
class TStringGridView;
class TSystemProdukcyjny;

class TFormZasoby : public QWidget {
    Q_OBJECT
public:
    explicit TFormZasoby(TSystemProdukcyjny& system, QWidget* parent = nullptr);
    ~TFormZasoby() override;

    // Reads the grids into the model and fills them again.
    void Zastosuj();

private:
    QVBoxLayout* DodajStrone(const QString& tytul, const char* nazwa);
    void DodajSiatke(QVBoxLayout* strona, TStringGrid& siatka);
    void DodajEtykiete(QVBoxLayout* strona, TStanTekstu& tekst, const QString& nazwa);
    void Wypelnij();

    TSystemProdukcyjny& system_;
    std::shared_ptr<TStanFormZasoby> stan_;
    QTabWidget* PageControl1 = nullptr;
};
