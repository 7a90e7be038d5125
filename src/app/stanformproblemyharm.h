// The schedule problems window ("Problemy harmonogramu"): what it shows of
// the problem list of the schedule drawn last. The entries are the window's
// copies of the problems, so the list outlives the schedule; the texts of
// the list, the detail, the counts, the export and the status panel are
// computed here and the window only shows them.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/tcolor.h"

class THarm_RS;
class TProblemHarm;

// One problem as the window lists it.
struct TWpisProblemu {
    int32_t Waga = 0;
    QString Kod;
    QString IdZlecenia;
    QString IdOperacji;
    // The operation's code and name, or its Id when it has no code.
    QString Operacja;
    QString Stanowisko;
    // The problem's moment as "dd.mm.yyyy hh:nn"; empty when it has none.
    QString Kiedy;
    QString Opis;
    QString Przyczyna;
    QString Podpowiedz;
};

TWpisProblemu WpisProblemu(const TProblemHarm& problem);

// "Błąd", "Ostrzeżenie" or "Informacja" (any weight but 1 and 2).
QString TekstWagi(int32_t Waga);
// The list's text colour of an entry: errors maroon, warnings dark orange,
// others the window text colour given.
TColor KolorWagi(int32_t Waga, TColor kolorTekstuOkna);

class TStanFormProblemyHarm {
public:
    std::vector<TWpisProblemu> FWpisy;
    // The schedule's short description; empty when no schedule was loaded.
    QString FTytul;
    int32_t FBledy = 0;
    int32_t FOstrzezenia = 0;
    int32_t FInformacje = 0;
    // The weight filters "Błędy", "Ostrzeżenia" and "Informacje".
    bool cbBledy = true;
    bool cbOstrzezenia = true;
    bool cbInformacje = false;

    // The entries of the schedule's problems in list order (none without a
    // schedule), the title and the counts.
    void Ustaw(const THarm_RS* wh);

    // The entry's weight passes the filters.
    bool Widoczny(const TWpisProblemu& wpis) const;
    // The indexes of the entries that pass, in entry order.
    std::vector<int> WidoczneWpisy() const;
    // "Problemy harmonogramu", followed by " - " and the title when there
    // is one.
    QString Caption() const;
    // The counts of all entries, visible or not.
    QString TekstLicznikow() const;
    // The memo's text when no entry passes the filters.
    QString TekstBrakuWpisow() const;
    // The memo's text for an entry; empty for an index outside the entries.
    QString Szczegoly(int indeks) const;
    // The caption, a header and a tab-separated line per visible entry,
    // every line ended by CR LF. A tab or line break inside a field would
    // split its row, so each becomes a blank.
    QString TekstEksportu() const;
    // The export as a text file: UTF-8 with a byte-order mark.
    QByteArray PlikEksportu() const;

    // The status panel's text: empty until a schedule was loaded.
    QString TekstPanelu() const;
    // The dot's colour: by the heaviest weight present, green without
    // entries.
    TColor KolorKropki() const;
};

// The option "Otwieraj po generowaniu" in the settings file "ZoRV.ini",
// section "Okna": True when missing or unreadable.
bool CzytajProblemyAuto();
// Writes the option, unless the settings were taken over from input data;
// a failed write is ignored.
void ZapiszProblemyAuto(bool wartosc);

// Marks on the schedule chart every processing bar of the entry's
// operation in the displayed schedule and brings their span into view. An
// entry without an operation, or whose operation has no bar on the chart,
// gives the information beep (its marks cleared in the second case).
// Returns true when it marked bars; the caller then shows the schedule
// window.
bool ZaznaczOperacjeWpisu(const TWpisProblemu& wpis);

// Brings the span [a, b] of time units into view on the schedule chart's
// time axis: unchanged when it is shown already, else at least 1.2 times
// its length wide with a tenth of the width before it.
void PokazPrzedzialNaGancie(double a, double b);
