/*
 * Ties the operation matrices to the unit times: a cell without a unit time is painted grey, and
 * selecting it in a later matrix switches editing off and tells the planner why. UzupelnijMacierze
 * installs the painting and selection handlers once; they look into SG_OpisProcesow_t each time
 * they run, so a typed or refilled time counts at once. It also puts a bar on the flow-shop page,
 * whose button runs ZapiszFlowShop to copy that grid's columns into the processes.
 */
#include "ui/tform_k1macierze.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/obslugaT.h"
#include "app/panelszczegolow.h"
#include "app/stanform_k1.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "platform/gui/malowaniekomorek.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "schedule/thpole.h"
#include "ui/tform_k1.h"
#include "ui/tform_k1operacje.h"
#include "ui/tform_k1procesy.h"
#include "views/sg_operacje.h"

namespace {

// The matrices after the unit times: set-up time, cost, overlap, delay.
constexpr std::size_t kTpz = 1;
constexpr std::size_t kKoszt = 2;
constexpr std::size_t kZachodzenie = 3;

// The same column and row mean the same operation and workstation row in each matrix, so one look
// at the unit times serves them all. Any text counts as a time, even "0"; only an empty cell does
// not.
bool MaCzas(const TStanForm_k1& s, int32_t col, int32_t row)
{
    return !s.SG_OpisProcesow_t.Cells(col, row).isEmpty();
}

// The 1-based column of the operation whose field the schedule window is
// changing, when it is an operation of the shown process; 0 otherwise.
int32_t KolumnaZmienianegoPola(const TForm_k1& okno)
{
    const THPole* pole = HPoleZmieniane();
    const TOperacjaTech* op = pole && pole->wWariantu ? pole->wWariantu->wOpTech : nullptr;
    const int32_t p = okno.Stan().ListBox_ProcesyT.ItemIndex();
    const auto& procesy = okno.Program().ListaProcesowT;
    // The list box index doubles as the index into ListaProcesowT. It is negative when nothing is
    // selected, and is checked against the size before use.
    if (!op || p < 0 || p >= static_cast<int32_t>(procesy.size())
        || op->wProcesuT != procesy[static_cast<std::size_t>(p)].get())
        return 0;
    const auto& lista = op->wProcesuT->ListaOperacjiTechnol;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].get() == op)
            return static_cast<int32_t>(i) + 1;
    return 0;
}

// Selecting a cell of matrix m (1 set-up, 2 cost, 3 overlap, 4 delay):
// editing there, and in the matrices before it from set-up on, only where
// a unit time stands; otherwise the planner is told why.
void WybranoKomorke(TForm_k1& okno, std::size_t m, int32_t col, int32_t row)
{
    TStanForm_k1& s = okno.Stan();
    // Headings carry no operation, so selecting one changes no options and shows no message.
    if (col < 1 || row < 1)
        return;
    const bool czas = MaCzas(s, col, row);
    const std::vector<TStringGrid*> macierze = s.MacierzeOperacji();
    // For m = 1 or 2 only that matrix is switched; for 3 the matrices 1 to 3, for 4 the matrices 1
    // to 4. The unit times, matrix 0, are left alone, or a missing time could not be typed. The
    // option holds for a whole grid, not a cell, so it is set anew at each selection.
    for (std::size_t i = m < kZachodzenie ? m : kTpz; i <= m; ++i)
        macierze[i]->SetOptions(czas ? (macierze[i]->Options() | goEditing)
                                     : (macierze[i]->Options() & ~TGridOptions(goEditing)));
    if (czas)
        return;
    if (m <= kKoszt)
        ShowMessage(ResStr("nieokreślony czas jednostkowy! "));
    else
        ShowMessage(ResStr("nie określono czasu operacji [%1,%2]!").arg(col).arg(row));
}

void UzupelnijMacierz(TForm_k1& okno, std::size_t m)
{
    TStanForm_k1& s = okno.Stan();
    TStringGridView* widok = okno.Widok(*s.MacierzeOperacji()[m]);
    if (m == 0) {
        // The emptiness test comes first, so in the column being changed by the schedule window
        // only cells with a time turn yellow; the empty ones stay grey.
        TMalowanieKomorek::Zainstaluj(*widok, [&okno](int32_t col, int32_t row) {
            if (!MaCzas(okno.Stan(), col, row))
                return TMalowanieKomorek::TloKomorki(clBtnFace);
            return TMalowanieKomorek::TloKomorki(col == KolumnaZmienianegoPola(okno) ? clYellow : clWindow);
        });
        return;
    }
    TMalowanieKomorek::Zainstaluj(*widok, [&okno](int32_t col, int32_t row) {
        return TMalowanieKomorek::TloKomorki(row > 0 && !MaCzas(okno.Stan(), col, row) ? clBtnFace : clWindow);
    });
    // Only the planner's own selection asks: a refill moving the current
    // cell does not.
    QObject::connect(widok->selectionModel(), &QItemSelectionModel::currentChanged, widok,
                     [&okno, widok, m](const QModelIndex& k) {
                         // The destructor of the window closes the state before the views go, so a
                         // selection change during teardown stops at the second test.
                         if (widok->hasFocus() && Okno<TStanForm_k1>())
                             WybranoKomorke(okno, m, k.column(), k.row());
                     });
}

void UzupelnijFlowShop(TForm_k1& okno)
{
    // The page and its grid must already stand: the page is found by its object name and used
    // without a null check.
    auto* strona = okno.findChild<QWidget*>(QStringLiteral("TabSheet_FlowShop"));
    auto* pasek = new QHBoxLayout;
    pasek->addWidget(new QLabel(QStringLiteral("Generate operation times from               to"), strona));
    for (const auto& [nazwa, tekst] : {std::pair{"Edit1", "1"}, std::pair{"Edit2", "10"}}) {
        auto* e = new QLineEdit(QString::fromLatin1(tekst), strona);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaximumWidth(50);
        pasek->addWidget(e);
    }
    auto* zapisz = new QPushButton(QStringLiteral("write"), strona);
    zapisz->setObjectName(QStringLiteral("Button1"));
    QObject::connect(zapisz, &QPushButton::clicked, strona, [&okno] { ZapiszFlowShop(okno); });
    pasek->addWidget(zapisz);
    pasek->addStretch(1);
    // Position 0 puts the bar above the grid, which was added to the layout earlier.
    static_cast<QVBoxLayout*>(strona->layout())->insertLayout(0, pasek);
}

} // namespace

void UzupelnijMacierze(TForm_k1& okno)
{
    for (std::size_t m = 0; m < okno.Stan().MacierzeOperacji().size(); ++m)
        UzupelnijMacierz(okno, m);
    UzupelnijFlowShop(okno);
}

// Showing a process refills the flow-shop grid, so its columns are taken
// first and given back after; column c always goes to process c - 1.
void ZapiszFlowShop(TForm_k1& okno)
{
    if (O_S)
        O_S->SetFlowShop(true);
    TStanForm_k1& s = okno.Stan();
    TStringGrid& fs = s.SG_NoAlternatives;
    std::vector<QStringList> kolumny;
    // Headings are copied too, so that kolumny has the same indexes as the grid.
    for (int32_t c = 0; c < fs.ColCount(); ++c) {
        QStringList kolumna;
        for (int32_t r = 0; r < fs.RowCount(); ++r)
            kolumna << fs.Cells(c, r);
        kolumny.push_back(kolumna);
    }
    TProgramProdukcji& pp = okno.Program();
    const auto procesow = static_cast<int32_t>(pp.ListaProcesowT.size());
    // Stops at the shorter of the two: columns beyond the last process are ignored, and processes
    // without a column keep their times.
    for (int32_t c = 1; c < static_cast<int32_t>(kolumny.size()) && c - 1 < procesow; ++c) {
        // Brings process c - 1 into SG_OpisProcesow_t, which the loop below changes and
        // ProcesZeSG_A then takes over. The next pass refills that grid, so the three steps must
        // stay together.
        PokazProcesOperacji(okno, c - 1);
        TStringGrid& t = s.SG_OpisProcesow_t;
        const QStringList& kolumna = kolumny[static_cast<std::size_t>(c)];
        // Row r of the column goes to the diagonal cell (r, r): with c = 2, the text in row 3
        // becomes the time of operation 3 in row 3 of process 1. Cells off the diagonal keep what
        // the refill put there, and rows outside either grid are dropped.
        for (int32_t r = 1; r < kolumna.size() && r < t.RowCount() && r < t.ColCount(); ++r)
            t.SetCells(r, r, kolumna[r]);
        ProcesZeSG_A(pp, c - 1);
    }
    PokazProcesOperacji(okno, s.ListBox_ProcesyT.ItemIndex());
    // The refill may have changed the grid's size, so only the part that fits both sizes is
    // written back. With no columns saved the outer loop does not run, and kolumny[0] is not
    // touched.
    for (int32_t c = 0; c < std::min(static_cast<int32_t>(kolumny.size()), fs.ColCount()); ++c)
        for (int32_t r = 0; r < std::min(static_cast<int32_t>(kolumny[0].size()), fs.RowCount()); ++r)
            fs.SetCells(c, r, kolumny[static_cast<std::size_t>(c)][r]);
}
