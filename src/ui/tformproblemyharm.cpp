/*
 * Lists the problems of one schedule with filters, a detail pane and export, and keeps a summary
 * panel in the main window's status bar. A hook passes in a schedule; the first non-null one
 * creates the single window, and Ustaw loads it into the state object that the list, the texts and
 * the panel are all read from. A hidden window does not refill its list, so PokazOkno does that
 * before showing it. Each row carries its entry's index in the state, which links it to the
 * details and to the double click. Another hook, run after a generation, may open the window by
 * itself.
 */
#include "ui/tformproblemyharm.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/obslugaT.h"
#include "platform/dialogservice.h"
#include "platform/gui/chartpainter.h"
#include "platform/resourcestrings.h"
#include "platform/safewrite.h"
#include "schedule/thistoriars.h"

TFormProblemyHarm* FormProblemyHarm = nullptr;

// The window's panel in the main status bar: a dot in the colour of the
// heaviest problem and the count; a left click opens the window.
class TPanelProblemow : public QWidget {
public:
    TPanelProblemow(TFormProblemyHarm& okno, QWidget* rodzic) : QWidget(rodzic), okno_(okno)
    {
        setObjectName(QStringLiteral("StatusPanel6"));
        setFixedWidth(170);
        setMinimumHeight(fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Window));
        const TStanFormProblemyHarm& stan = okno_.Stan();
        const QString tekst = stan.TekstPanelu();
        // With nothing to report only the background is painted, and mouseReleaseEvent ignores
        // clicks by the same test.
        if (tekst.isEmpty())
            return;
        // The dot leaves 3 pixels above and below until it reaches 12: a panel 16 high gives a dot
        // of 10, one 24 high gives 12. The text starts at d + 8, five pixels to the right of the
        // dot.
        const int d = std::min(r.height() - 6, 12);
        const QColor kolor = ToQColor(stan.KolorKropki());
        p.setPen(kolor);
        p.setBrush(kolor);
        p.drawEllipse(QRect(r.left() + 3, r.top() + 3, d, d));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(r.left() + d + 8, r.top() + 1, r.width() - d - 8, r.height() - 1),
                   Qt::AlignLeft | Qt::AlignTop, tekst);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && !okno_.Stan().TekstPanelu().isEmpty())
            okno_.PokazOkno();
    }

private:
    // The window must outlive the panel, since painting and clicks both go through this reference;
    // the window's destructor deletes the panel for that reason.
    TFormProblemyHarm& okno_;
};

namespace {

// True once the application object is gone or being destroyed. The hooks test it first, because no
// widget may be created or touched then.
bool ProgramKonczy()
{
    return !QCoreApplication::instance() || QCoreApplication::closingDown();
}

// Names and places a control and returns it in its own type, so creation and setup fit into one
// expression.
template <class T>
T* Kontrolka(T* w, const char* nazwa, QRect miejsce)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    w->setGeometry(miejsce);
    return w;
}

QCheckBox* Pole(QWidget* rodzic, const char* nazwa, const char* napis, QRect miejsce, bool zaznaczone)
{
    auto* pole = Kontrolka(new QCheckBox(ResStr(napis), rodzic), nazwa, miejsce);
    pole->setChecked(zaznaczone);
    return pole;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* napis, const char* podpowiedz, QRect miejsce)
{
    auto* przycisk = Kontrolka(new QPushButton(ResStr(napis), rodzic), nazwa, miejsce);
    przycisk->setToolTip(ResStr(podpowiedz));
    return przycisk;
}

} // namespace

TFormProblemyHarm* TFormProblemyHarm::CreateOkno(QWidget* owner)
{
    return new TFormProblemyHarm(owner);
}

TFormProblemyHarm::TFormProblemyHarm(QWidget* owner)
    : QWidget(owner, FlagiOknaPodleglego(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                                          | Qt::WindowCloseButtonHint))
{
    setObjectName(QStringLiteral("FormProblemyHarm"));
    // Left open, it must not keep the program running once the main window
    // has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(stan_.Caption());
    resize(980, 400);
    // Runs after resize because it uses the window's own size. With the main window centred on
    // (960, 540), the centre of a 980 by 400 rectangle is (489, 199), so the window goes to (471,
    // 341).
    if (Form5)
        move(Form5->geometry().center() - rect().center());
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    ZbudujPanelGora();
    uklad->addWidget(PanelGora);
    ZbudujListe();
    uklad->addWidget(Splitter, 1);
    // Needs cbAuto, so it follows the builders. The key filter below reaches only the controls
    // that exist by then; one added later would need its own installEventFilter.
    CzytajOpcje();
    // The window sees the keys before its controls.
    for (QWidget* kontrolka : findChildren<QWidget*>())
        kontrolka->installEventFilter(this);
}

TFormProblemyHarm::~TFormProblemyHarm()
{
    // The panel is a child of the status bar, not of this window, so Qt would not delete it along
    // with the window. If the status bar has already taken it down, the QPointer is null and the
    // delete does nothing.
    delete FPanel.data();
    if (FormProblemyHarm == this)
        FormProblemyHarm = nullptr;
}

void TFormProblemyHarm::ZbudujPanelGora()
{
    PanelGora = new QWidget(this);
    PanelGora->setObjectName(QStringLiteral("PanelGora"));
    PanelGora->setFixedHeight(34);
    cbBledy = Pole(PanelGora, "cbBledy", "Błędy", {8, 9, 70, 17}, stan_.cbBledy);
    cbOstrzezenia = Pole(PanelGora, "cbOstrzezenia", "Ostrzeżenia", {82, 9, 100, 17}, stan_.cbOstrzezenia);
    cbInformacje = Pole(PanelGora, "cbInformacje", "Informacje", {186, 9, 100, 17}, stan_.cbInformacje);
    btnKopiuj = Przycisk(PanelGora, "btnKopiuj", "Kopiuj", "Kopiuj widoczne wpisy do schowka", {300, 5, 80, 25});
    btnZapisz = Przycisk(PanelGora, "btnZapisz", "Zapisz...", "Zapisz widoczne wpisy do pliku tekstowego",
                         {386, 5, 80, 25});
    cbAuto = Pole(PanelGora, "cbAuto", "Otwieraj po generowaniu", {482, 9, 210, 17}, true);
    cbAuto->setToolTip(ResStr("Otwórz to okno samo po generowaniu, gdy wyświetlany harmonogram ma błędy"));
    lblSuma = Kontrolka(new QLabel(PanelGora), "lblSuma", {700, 10, 260, 15});
    // The clicked signal reports only user actions, so setting a box from code does not refill the
    // list.
    for (QCheckBox* filtr : {cbBledy, cbOstrzezenia, cbInformacje})
        connect(filtr, &QCheckBox::clicked, this, &TFormProblemyHarm::Filtry);
    connect(btnKopiuj, &QPushButton::clicked, this, &TFormProblemyHarm::btnKopiujClick);
    connect(btnZapisz, &QPushButton::clicked, this, &TFormProblemyHarm::btnZapiszClick);
}

void TFormProblemyHarm::ZbudujListe()
{
    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setHandleWidth(4);
    Splitter->setChildrenCollapsible(false);
    lvLista = new QTreeWidget(Splitter);
    lvLista->setObjectName(QStringLiteral("lvLista"));
    lvLista->setRootIsDecorated(false);
    lvLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvLista->setSelectionMode(QAbstractItemView::SingleSelection);
    lvLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvLista->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
    lvLista->setHeaderLabels({ResStr("Waga"), ResStr("Zlecenie"), ResStr("Operacja"), ResStr("Stanowisko"),
                              ResStr("Kiedy"), ResStr("Opis")});
    const int szerokosci[] = {90, 90, 170, 90, 110, 400};
    for (int i = 0; i < 6; ++i)
        lvLista->setColumnWidth(i, szerokosci[i]);
    mmOpis = new QPlainTextEdit(Splitter);
    mmOpis->setObjectName(QStringLiteral("mmOpis"));
    mmOpis->setReadOnly(true);
    mmOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmOpis->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Splitter->addWidget(lvLista);
    Splitter->addWidget(mmOpis);
    // Only the list has a stretch factor, so it takes the extra height when the window grows.
    Splitter->setStretchFactor(0, 1);
    // The list gets what the initial height leaves: 400 minus 34 for the top panel, 90 for the
    // details and 4 for the splitter handle, which is 272.
    Splitter->setSizes({400 - 34 - 90 - 4, 90});
    // The item is null when the list loses its current row, for example when it is cleared; the
    // details then stay until the refill replaces them.
    connect(lvLista, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            PokazSzczegoly(item->data(0, Qt::UserRole).toInt());
    });
    connect(lvLista, &QTreeWidget::itemDoubleClicked, this, &TFormProblemyHarm::lvListaDblClick);
}

// Loads the stored option into FAuto and the check box. The box is set before its signal is
// connected, and with FUstawianie raised, so that loading the option does not save it again
// through cbAutoClick.
void TFormProblemyHarm::CzytajOpcje()
{
    FAuto = CzytajProblemyAuto();
    FUstawianie = true;
    cbAuto->setChecked(FAuto);
    FUstawianie = false;
    connect(cbAuto, &QCheckBox::toggled, this, &TFormProblemyHarm::cbAutoClick);
    stan_.Ustaw(nullptr);
}

void TFormProblemyHarm::Ustaw(const THarm_RS* wh)
{
    // The state comes first, because both the panel and the list read from it.
    stan_.Ustaw(wh);
    UstawPanel();
    if (isVisible())
        OdswiezListe();
}

void TFormProblemyHarm::PokazOkno()
{
    OdswiezListe();
    show();
    raise();
    activateWindow();
}

// Catches Escape before the focused control can use it. WA_DeleteOnClose is not set, so close only
// hides the window and its contents survive.
bool TFormProblemyHarm::eventFilter(QObject* obiekt, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(obiekt, event);
}

// The event filter sits on the child controls only; this handles Escape when the window itself
// receives the key.
void TFormProblemyHarm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormProblemyHarm::OdswiezListe()
{
    setWindowTitle(stan_.Caption());
    lblSuma->setText(stan_.TekstLicznikow());
    lvLista->clear();
    for (int i : stan_.WidoczneWpisy()) {
        const TWpisProblemu& w = stan_.FWpisy[static_cast<std::size_t>(i)];
        auto* item = new QTreeWidgetItem(lvLista, {TekstWagi(w.Waga), w.IdZlecenia, w.Operacja, w.Stanowisko, w.Kiedy,
                                                   w.Opis});
        // Stores the index into FWpisy, not the row number, since filtering makes them differ:
        // with entries 0, 2 and 5 visible, the second row stores 2.
        item->setData(0, Qt::UserRole, i);
        const QColor kolor = ToQColor(KolorWagi(w.Waga, clWindowText));
        for (int k = 0; k < item->columnCount(); ++k)
            item->setForeground(k, kolor);
    }
    // With no rows there is nothing to select, so the detail pane explains the empty list instead.
    if (lvLista->topLevelItemCount() == 0) {
        mmOpis->setPlainText(stan_.TekstBrakuWpisow());
        return;
    }
    lvLista->setCurrentItem(lvLista->topLevelItem(0));
    PokazSzczegoly(IndeksWiersza());
}

void TFormProblemyHarm::PokazSzczegoly(int indeks)
{
    mmOpis->setPlainText(stan_.Szczegoly(indeks));
}

// Creates the panel on first use, and again if it was destroyed or belongs to a different status
// bar. Without a main window there is no panel, and the rest of the window still works.
void TFormProblemyHarm::UstawPanel()
{
    if (!Form5)
        return;
    QStatusBar* pasek = Form5->statusBar();
    if (!FPanel || FPanel->parentWidget() != pasek) {
        delete FPanel.data();
        FPanel = new TPanelProblemow(*this, pasek);
        pasek->addWidget(FPanel);
        // A child created under a parent that is already visible stays hidden until it is shown
        // explicitly.
        FPanel->show();
    }
    FPanel->update();
}

// Copies all three boxes into the state before the refill, because the state decides which entries
// are visible.
void TFormProblemyHarm::Filtry()
{
    stan_.cbBledy = cbBledy->isChecked();
    stan_.cbOstrzezenia = cbOstrzezenia->isChecked();
    stan_.cbInformacje = cbInformacje->isChecked();
    OdswiezListe();
}

void TFormProblemyHarm::btnKopiujClick()
{
    QApplication::clipboard()->setText(stan_.TekstEksportu());
}

void TFormProblemyHarm::btnZapiszClick()
{
    TFileDialogRequest zapytanie;
    zapytanie.Filter = ResStr("Plik tekstowy (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
    zapytanie.DefaultExt = QStringLiteral("txt");
    zapytanie.FileName = QStringLiteral("problemy_harmonogramu.txt");
    const TFileDialogResult wynik = Dialogs().SaveFile(zapytanie);
    if (!wynik.Accepted || wynik.FileName().isEmpty())
        return;
    QString blad;
    // The planner asked for the file: a save that did not happen is told.
    if (!WriteFileSafely(wynik.FileName(), stan_.PlikEksportu(), &blad))
        ShowMessage(blad);
}

void TFormProblemyHarm::cbAutoClick(bool zaznaczony)
{
    if (FUstawianie)
        return;
    FAuto = zaznaczony;
    ZapiszProblemyAuto(FAuto);
}

// Returns the FWpisy index of the selected row, or -1. The extra isSelected test matters because a
// row can be deselected with Ctrl+click and still be the current one.
int TFormProblemyHarm::IndeksWiersza() const
{
    const QTreeWidgetItem* item = lvLista->currentItem();
    return item && item->isSelected() ? item->data(0, Qt::UserRole).toInt() : -1;
}

void TFormProblemyHarm::lvListaDblClick()
{
    const int indeks = IndeksWiersza();
    // Rejects the -1 for no selection as well as an index past the end of the entries.
    if (indeks >= 0 && indeks < static_cast<int>(stan_.FWpisy.size()))
        ZaznaczOperacjeWpisu(stan_.FWpisy[static_cast<std::size_t>(indeks)]);
}

void ShowScheduleProblems(THarm_RS* wh)
{
    if (ProgramKonczy())
        return;
    if (!FormProblemyHarm) {
        // Having no schedule is no reason to create the window, but an existing one still receives
        // the null below and is emptied.
        if (!wh)
            return;
        // Owned by the main window, so it stays in front of it.
        FormProblemyHarm = TFormProblemyHarm::CreateOkno(Form5);
    }
    FormProblemyHarm->Ustaw(wh);
}

void AfterGenerationProblemsCheck()
{
    if (ProgramKonczy())
        return;
    THistoriaRS* historia = HistoriaRS();
    THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr;
    // Falls back to the first listed schedule when none is displayed. With neither, nothing is
    // loaded and the window keeps what it had.
    if (!wh && historia && !historia->BiezacaListaHarmonogramow().empty())
        wh = historia->BiezacaListaHarmonogramow().front().get();
    if (wh)
        ShowScheduleProblems(wh);
    // The window may still not exist here if no schedule has ever been passed in. It opens only
    // when the option is on and at least one error was counted.
    if (FormProblemyHarm && FormProblemyHarm->FAuto && FormProblemyHarm->Stan().FBledy > 0)
        FormProblemyHarm->PokazOkno();
}

void ZainstalujProblemyHarmonogramu()
{
    OnScheduleProblems = ShowScheduleProblems;
    OnAfterGeneration = AfterGenerationProblemsCheck;
}

void OdinstalujProblemyHarmonogramu()
{
    // The hooks are cleared before the window is freed, so no later call through them can create
    // it again. The destructor resets the global pointer.
    OnScheduleProblems = nullptr;
    OnAfterGeneration = nullptr;
    delete FormProblemyHarm;
}
