// The production-system window ("System produkcyjny"): the calendar base,
// the workstations with their own breaks, the competence groups with their
// members and the workers with their competences and breaks, on the pages
// of PageControl1. It opens the window's core state when it is created and
// closes it when it goes.
//
// Each grid applies only its own data (Enter, or Ctrl+S without Alt) and
// fills the grids again; an edit typed into another grid and not applied
// yet is kept through that refill. The buttons of each page change the
// model through its operations and fill the grids again. The pages are
// built in units of their own (tformzasobykalendarze.cpp,
// tformzasobystanowiska.cpp, tformzasobypracownicy.cpp) and their painting
// in tformzasobymalowanie.cpp.
#pragma once
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "platform/tcolor.h"
#include "ui/pozycjamenuokna.h"

class QAction;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TKalendarz;
class TStanFormZasoby;
class TStanTekstu;
class TStringGrid;
class TStringGridView;
class TSystemProdukcyjny;
class ZASOB;

// The name of the grid on which the right mouse button was last pressed
// (SG_Stanowiska, SG_GrupyKompetencji, SG_Pracownicy or
// SG_PracownikKompetencje); empty until then. Kept for the program's run.
QString& NazwaKliknietegoSG();

class TFormZasoby : public QWidget {
    Q_OBJECT
public:
    explicit TFormZasoby(TSystemProdukcyjny& system, QWidget* parent = nullptr);
    ~TFormZasoby() override;

    // The calendar grids and the production-system grids from the model;
    // edits not applied are dropped.
    void Wypelnij();

    // Pop-up commands, by NazwaKliknietegoSG.
    void DaneLosowe();
    void ZapiszKlikniety();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    // Frame and grid protocol (tformzasoby.cpp).
    QVBoxLayout* DodajStrone(QTabWidget* karty, const QString& tytul, const char* nazwa);
    TStringGridView* DodajSiatke(QBoxLayout* uklad, TStringGrid& siatka, std::function<void()> zastosuj);
    void DodajEtykiete(QBoxLayout* uklad, TStanTekstu& tekst, const char* nazwa);
    QPushButton* DodajPrzycisk(QBoxLayout* uklad, const QString& tekst, const char* nazwa,
                               std::function<void()> akcja);
    // Two small buttons, <nazwa>_Up and <nazwa>_Down: wGore true for up.
    void DodajStrzalki(QBoxLayout* uklad, const char* nazwa, std::function<void(bool wGore)> akcja);
    void DodajInformacje(QBoxLayout* uklad, const char* nazwa, const QString& tekst);
    struct TPrzyciskPaska {
        const char* tekst;
        const char* nazwa;
        std::function<void()> akcja;
    };
    // The bar over a list: its label with the count, the arrows that move
    // the selected row, then the add, copy and remove buttons.
    QHBoxLayout* DodajPasekListy(QBoxLayout* strona, TStanTekstu& etykieta, const char* nazwaEtykiety,
                                 const char* strzalki, std::function<void(bool wGore)> przesun,
                                 std::initializer_list<TPrzyciskPaska> przyciski);
    void UtworzMenu();
    void ZmianaStrony();
    // Runs the command and fills the grids again, keeping the edits that
    // are not applied yet in every grid but `wlasna`.
    void Zastosuj(TStringGrid* wlasna, const std::function<void()>& czytaj);
    // Moves the object of the grid's selected data row (przesun takes the
    // row and gives the row the object went to), which stays selected.
    void PrzesunWiersz(TStringGrid& siatka, const std::function<void(int32_t& wiersz)>& przesun);
    // Runs a command that changes the model, then fills every grid again.
    void Polecenie(const std::function<void()>& polecenie);
    void ZapamietajEdycje(TStringGrid& siatka, const QModelIndex& komorka);
    // The grid's data cell at the view's position, or false.
    bool KomorkaPod(TStringGridView* widok, QPoint pozycja, int& col, int& row) const;
    TStringGridView* Widok(const TStringGrid& siatka) const;
    // Whether a cell of the grid may be edited (set when the current cell
    // moves).
    void RegulaEdycji(TStringGridView* widok, std::function<bool(int col)> edytowalna);
    void PrawyPrzycisk(TStringGridView* widok, QPoint pozycja);
    bool WybierzKolor(TColor& kolor) const;
    // The first calendar of the base, which new resources take.
    static TKalendarz* PierwszyKalendarz();

    // The painting of the colour columns (tformzasobymalowanie.cpp).
    void UstawMalowanie();

    // Calendars page (tformzasobykalendarze.cpp).
    void UtworzStroneKalendarzy();
    TKalendarz* WybranyKalendarz() const;
    void KalendarzeWypelnij();
    void OkresyWypelnij();
    void DodajKalendarz();
    void KopiujKalendarz();
    void UsunKalendarz();
    void PrzesunKalendarz(bool wGore);
    void KolorKalendarza();
    void LiczbaTygodniZmiana();
    void DodajOkres(bool cykliczne);
    void KopiujOkres(bool cykliczne);
    void UsunOkres(bool cykliczne);
    void PrzesunOkres(bool cykliczne, bool wGore);
    void KalendarzStandardowy();

    // Workstations page and the breaks of both resources
    // (tformzasobystanowiska.cpp).
    void UtworzStroneStanowisk();
    void DodajStanowisko();
    void KopiujStanowisko();
    void UsunStanowisko();
    void PrzesunStanowisko(bool wGore);
    void StanowiskoKlik();
    void OpuszczenieStanowisk();
    void NaglowekPrawymPrzyciskiem(TStringGridView* widok, int col);
    // The resource of the current row of SG_Stanowiska or SG_Pracownicy.
    ZASOB* WybranyZasob(bool stanowiska) const;
    TStringGrid& SiatkaPrzerw(bool stanowiska) const;
    void PrzerwyWypelnij(bool stanowiska);
    void DodajPrzerwe(bool stanowiska);
    void UsunPrzerwe(bool stanowiska);
    void ZastosujPrzerwe(bool stanowiska);
    void KolorPrzerwy(bool stanowiska, int row);
    // The B+, B- and ? bar and the breaks grid.
    TStringGridView* DodajSiatkePrzerw(QBoxLayout* uklad, bool stanowiska);

    // Competence groups and workers pages (tformzasobypracownicy.cpp).
    void UtworzStroneGrup();
    void UtworzStronePracownikow();
    void KopiujGrupe();
    void UsunGrupe();
    void KolorGrupy(int row);
    void KopiujPracownika();
    void PracownikKlik();
    void ListaKompetencji(const QModelIndex& komorka);
    void ZmienGrupeKompetencji(int row, const QString& nazwaGrupy);

    TSystemProdukcyjny& system_;
    std::shared_ptr<TStanFormZasoby> stan_;
    QTabWidget* PageControl1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QLineEdit* Edit_LiczbaTygodni = nullptr;
    QLineEdit* LabeledEdit_dlg_zmiany = nullptr;
    QButtonGroup* RadioGroup_LiczbaZmian = nullptr;
    QCheckBox* CheckBox_OkresPozytywnyZaKalendarzem = nullptr;
    QCheckBox* CheckBox_Pracownik_DodajNaKoniecListy = nullptr;
    // The main window's "Stanowiska, kalendarze", ticked while this is open.
    std::optional<TPozycjaMenuOkna> pozycjaMenu_;
    std::map<const TStringGrid*, TStringGridView*> widoki_;
    // The cells typed into and not applied yet, per grid.
    std::map<const TStringGrid*, std::set<std::pair<int, int>>> edycje_;
    // While the window fills its grids, their changes are no edits.
    int wypelnianie_ = 0;
};
