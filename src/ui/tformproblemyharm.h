// The schedule problems window ("Problemy harmonogramu") and its panel in
// the main window's status bar. The window is built in code and is not in
// the window registry: the program's start-up installs the two hooks below
// into the central object's procedure variables, and the first drawn
// schedule creates it. Closing only hides it; it lives until the program
// ends.
#pragma once
#include <QPointer>
#include <QWidget>

#include "app/stanformproblemyharm.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;
class THarm_RS;
class TPanelProblemow;

class TFormProblemyHarm : public QWidget {
    Q_OBJECT
public:
    // Builds the window over the owner (none: a top-level window).
    static TFormProblemyHarm* CreateOkno(QWidget* owner);
    ~TFormProblemyHarm() override;

    // Loads the problems of wh (none: empties the window) and updates the
    // status panel; a visible window refills its list.
    void Ustaw(const THarm_RS* wh);
    // Refills the list, shows the window and brings it to the front.
    void PokazOkno();

    const TStanFormProblemyHarm& Stan() const { return stan_; }
    bool FAuto = true;

protected:
    bool eventFilter(QObject* obiekt, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit TFormProblemyHarm(QWidget* owner);
    void ZbudujPanelGora();
    void ZbudujListe();
    void CzytajOpcje();
    void OdswiezListe();
    void PokazSzczegoly(int indeks);
    void UstawPanel();
    void Filtry();
    void btnKopiujClick();
    void btnZapiszClick();
    void cbAutoClick(bool zaznaczony);
    void lvListaDblClick();
    int IndeksWiersza() const;

    TStanFormProblemyHarm stan_;
    bool FUstawianie = false;
    QWidget* PanelGora = nullptr;
    QCheckBox* cbBledy = nullptr;
    QCheckBox* cbOstrzezenia = nullptr;
    QCheckBox* cbInformacje = nullptr;
    QCheckBox* cbAuto = nullptr;
    QPushButton* btnKopiuj = nullptr;
    QPushButton* btnZapisz = nullptr;
    QLabel* lblSuma = nullptr;
    QTreeWidget* lvLista = nullptr;
    QSplitter* Splitter = nullptr;
    QPlainTextEdit* mmOpis = nullptr;
    // The window's panel in the main window's status bar; it goes with
    // that status bar.
    QPointer<TPanelProblemow> FPanel;
};

// The window while it exists.
extern TFormProblemyHarm* FormProblemyHarm;

// The hook behind OnScheduleProblems: the problems of the schedule just
// drawn, or none (a generation starts, the model closes).
void ShowScheduleProblems(THarm_RS* wh);
// The hook behind OnAfterGeneration: loads the displayed schedule (else
// the first one listed) and opens the window when it has errors, unless
// the option is cleared.
void AfterGenerationProblemsCheck();

// Start-up and end of the program: installs the hooks, and clears them
// and frees the window.
void ZainstalujProblemyHarmonogramu();
void OdinstalujProblemyHarmonogramu();
