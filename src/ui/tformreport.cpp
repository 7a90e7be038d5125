/*
 * Displays the text memo kept in a shared core state object and offers commands that add to it,
 * clear it or save it. Lines are appended to the state's memo, whose change callback runs
 * PokazLinie to copy the new ones into the editor. The flow is one way: text typed into the editor
 * stays there, though saving includes it because it reads the editor. A row of diagnostic buttons
 * appears only in test mode.
 */
#include "ui/tformreport.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/obslugaT.h"
#include "app/oknoraportu.h"
#include "app/stanformreport.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/resourcestrings.h"
#include "schedule/thistoriars.h"
#include "ui/otwarteokno.h"

namespace {

// Null when there is no history or when no schedule is displayed, so callers must check it.
THarm_RS* WyswietlanyHarmonogram()
{
    THistoriaRS* historia = HistoriaRS();
    return historia ? historia->WyswietlanyHarmonogram : nullptr;
}

// A file command's failure ends in a message, not in the event loop.
template <class F>
void ZKomunikatem(F polecenie)
{
    // The command returns the message for success, so the user is told the outcome either way.
    // Only EInOutError is caught; other exceptions pass through.
    try {
        ShowMessage(polecenie());
    } catch (const EInOutError& e) {
        ShowMessage(e.Message());
    }
}

} // namespace

TFormReport::TFormReport(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    TStanFormReport& stan = OtworzOkno<TStanFormReport>();
    stan_ = std::static_pointer_cast<TStanFormReport>(stan.shared_from_this());
    setObjectName(QStringLiteral("FormReport"));
    setWindowTitle(ResStr("Raporty"));

    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    uklad->addLayout(gora);
    connect(Przycisk(this, "Button1", ResStr("Wyczyść")), &QPushButton::clicked, this,
            [this] { stan_->Memo1.Clear(); });
    CheckBox2 = new QCheckBox(ResStr("Zawijanie wierszy"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool zawijaj) { UstawZawijanie(zawijaj); });
    connect(Przycisk(this, "Button2", ResStr("zapisz do pliku")), &QPushButton::clicked, this,
            [this] { Button2Click(); });
    // At this point the direct child buttons are just Button1 and Button2, in creation order. Keep
    // this before UtworzPanelTslG; the check box then goes to index 1, between them.
    for (QWidget* w : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        gora->addWidget(w);
    gora->insertWidget(1, CheckBox2);
    gora->addStretch();

    Panel_tslG = UtworzPanelTslG();
    uklad->addWidget(Panel_tslG);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->installEventFilter(this);
    uklad->addWidget(Memo1, 1);
    UstawZawijanie(false);

    // The callback covers later changes; the direct call shows the lines that were in the memo
    // before the window opened.
    stan.Memo1.SetOnChange([this] { PokazLinie(); });
    PokazLinie();
}

TFormReport::~TFormReport()
{
    // The callback captures this and the state may outlive the window, so it is removed before
    // anything else.
    stan_->Memo1.SetOnChange({});
    ZamknijOkno<TStanFormReport>();
}

QPushButton* TFormReport::Przycisk(QWidget* rodzic, const char* nazwa, const QString& napis)
{
    auto* przycisk = new QPushButton(napis, rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    return przycisk;
}

QWidget* TFormReport::UtworzPanelTslG()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_tslG"));
    auto* uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    connect(Przycisk(panel, "Button3", ResStr("uwagi")), &QPushButton::clicked, this,
            [this] { Dopisz(UwagiWyswietlanegoHarmonogramu()); });
    connect(Przycisk(panel, "Button5", QStringLiteral("tslG.read")), &QPushButton::clicked, this,
            [] { TO_S::ZrzutDoMemo(O_S ? O_S->tslG : QStringList{}); });
    connect(Przycisk(panel, "Button4", QStringLiteral("tslG.clear")), &QPushButton::clicked, this, [] {
        if (O_S)
            O_S->tslG.clear();
    });
    connect(Przycisk(panel, "Button6", QStringLiteral("tslG.doPliku")), &QPushButton::clicked, this,
            [] { ZKomunikatem([] { return ZapiszTslG(Now()); }); });
    connect(Przycisk(panel, "Button7", ResStr("ZapisUkładania")), &QPushButton::clicked, this,
            [this] { Dopisz(ZapisUkladaniaWyswietlanego()); });
    Button_KartyPracyDoXLS = Przycisk(panel, "Button_KartyPracyDoXLS", ResStr("KartyPracy>XLS"));
    // Without a displayed schedule the memo gets a notice. With one, the export runs only if its
    // hook is installed.
    connect(Button_KartyPracyDoXLS, &QPushButton::clicked, this, [this] {
        THarm_RS* wh = WyswietlanyHarmonogram();
        if (!wh)
            Dopisz({NieWybranoHarmonogramu()});
        else if (EksportKartPracyHook())
            EksportKartPracyHook()(*wh);
    });
    Edit1 = new QLineEdit(QStringLiteral("125"), panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("Label1"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    connect(Przycisk(panel, "Button8", QStringLiteral("Forms")), &QPushButton::clicked, this,
            [this] { ListaOkienDoMemo(); });
    for (QPushButton* w : panel->findChildren<QPushButton*>())
        uklad->addWidget(w);
    // The seven buttons are already in the layout, so Edit1 goes in at index 6 and Label1, with
    // the count now 8, at index 7. Both end up just before the last button, Button8.
    uklad->insertWidget(uklad->count() - 1, Edit1);
    uklad->insertWidget(uklad->count() - 1, Label1);
    uklad->addStretch();
    return panel;
}

// Test mode and the export hook are checked at each show rather than in the constructor, so a
// change made in between is picked up.
void TFormReport::showEvent(QShowEvent* event)
{
    Panel_tslG->setVisible(O_S && O_S->TrybTestowy);
    Button_KartyPracyDoXLS->setEnabled(static_cast<bool>(EksportKartPracyHook()));
    UlozPrzyGlownym();
    QWidget::showEvent(event);
}

// At the right edge of the main window's client area.
void TFormReport::UlozPrzyGlownym()
{
    if (!Form5)
        return;
    // The width taken by the main window's frame. With a client width of 1200, a frame width of
    // 1216 and a report 400 wide, x becomes 1200 - 400 - 16 = 784; y is kept.
    const int ramki = Form5->frameGeometry().width() - Form5->width();
    move(Form5->width() - width() - ramki, y());
}

bool TFormReport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(event);
        // The label shows the text from before the key takes effect.
        if (watched == Edit1)
            Label1->setText(MinutyTekstuJakoCzas(Edit1->text()));
        // Ctrl+A selects everything and is consumed. Alt is excluded because Windows reports AltGr
        // as Ctrl+Alt, and AltGr+A types a letter on the Polish keyboard.
        if (watched == Memo1 && klawisz->key() == Qt::Key_A && (klawisz->modifiers() & Qt::ControlModifier)
            && !(klawisz->modifiers() & Qt::AltModifier)) {
            Memo1->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Appends the lines the memo does not show yet; after a clear it starts
// again from the first.
void TFormReport::PokazLinie()
{
    const TStanMemo& memo = stan_->Memo1;
    // The line count alone would miss a clear followed by a longer text: with 3 lines shown, then
    // a clear and 5 new lines, the size has not shrunk but the clear counter has changed.
    if (memo.Clears() != wyczyszczenia_ || memo.Lines().size() < pokazane_) {
        Memo1->clear();
        pokazane_ = 0;
        wyczyszczenia_ = memo.Clears();
    }
    const QStringList& linie = memo.Lines();
    // Appending an empty string would still add a blank line to the editor, so a call with nothing
    // new must stop here.
    if (pokazane_ == linie.size())
        return;
    // With 3 lines shown out of 5, this adds those at indexes 3 and 4 as one block.
    Memo1->appendPlainText(linie.mid(pokazane_).join(QLatin1Char('\n')));
    pokazane_ = linie.size();
}

void TFormReport::Dopisz(const QStringList& linie)
{
    TStanMemo& memo = stan_->Memo1;
    memo.BeginUpdate();
    for (const QString& linia : linie)
        memo.Append(linia);
    memo.EndUpdate();
}

void TFormReport::UstawZawijanie(bool zawijaj)
{
    Memo1->setLineWrapMode(zawijaj ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Wrapped lines fit the width, so the horizontal bar is needed only without wrapping.
    Memo1->setHorizontalScrollBarPolicy(zawijaj ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TFormReport::Button2Click()
{
    const QStringList linie = Memo1->toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text gives one empty string, so an empty document is passed as an empty
    // list instead of a single blank line.
    ZKomunikatem([&] { return ZapiszRaportOkna(Memo1->document()->isEmpty() ? QStringList{} : linie, Now()); });
}

void TFormReport::ListaOkienDoMemo()
{
    std::vector<TOpisOkna> okna;
    const QWidget* aktywne = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!JestOknem(w))
            continue;
        okna.push_back({w->isVisible(), w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                        w->windowTitle(), w == aktywne});
    }
    QStringList ramki;
    if (Form5) {
        // Looks only at direct children of the main window and picks them by class name prefix.
        for (const QObject* dziecko : Form5->children()) {
            const QString klasa = QString::fromLatin1(dziecko->metaObject()->className());
            if (klasa.startsWith(QStringLiteral("TFrame")))
                ramki << klasa;
        }
    }
    // The memo is cleared only after the lists have been gathered, and the result replaces its
    // earlier content.
    stan_->Memo1.Clear();
    Dopisz(ListaOkien(okna, ramki));
}

TFormReport* UtworzFormReport(QWidget* glowne)
{
    // Creation is handed over as a function, so a new window is built only if PokazLubUtworz calls
    // it.
    return PokazLubUtworz<TFormReport>([glowne] { return new TFormReport(glowne); });
}
