/*
 * Builds the dialogs used around opening and saving a package and hands them to the program as
 * three callbacks. ZainstalujOknaPlikuZorv fills the shared object returned by OknaPlikuZorv(),
 * and no dialog appears until a callback runs. The callback then creates its dialog under the
 * window that is active at that moment, runs it and returns or drops the outcome. The two windows
 * are laid out in fixed pixel coordinates; only the report window arranges itself again when
 * resized.
 */
#include "files/gui/oknaplikuzorv.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include "files/plikzorv.h"
#include "files/tekstlokalny.h"
#include "platform/filefilter.h"
#include "platform/gui/dialognastercie.h"

namespace {

// Neither window has been shown when this runs, so resize() only records the size: Qt holds back
// the resize event of a hidden widget until it is shown. The report window relies on that, as its
// resizeEvent uses a memo and a button that are created later in the constructor.
void UstawOkno(QDialog& okno, const char* nazwa, const QString& tytul, int szerokosc, int wysokosc)
{
    okno.setObjectName(QString::fromLatin1(nazwa));
    okno.setWindowTitle(tytul);
    okno.setFont(QFont(QStringLiteral("Tahoma"), 9));
    okno.resize(szerokosc, wysokosc);
}

QPushButton* Przycisk(QDialog& okno, const char* nazwa, const QString& tekst, const QRect& miejsce)
{
    auto* p = new QPushButton(tekst, &okno);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setGeometry(miejsce);
    return p;
}

// Centres on the free area of the primary screen, not over the parent. With 1920 x 1040 free at
// 0,0, a 520 x 159 frame goes to 700,440. Without a screen the window stays where it is.
void Wysrodkuj(QWidget& okno)
{
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        QRect ramka = okno.frameGeometry();
        ramka.moveCenter(ekran->availableGeometry().center());
        okno.move(ramka.topLeft());
    }
}

} // namespace

TOknoUstawieniaZorv::TOknoUstawieniaZorv(const QString& tekst, QWidget* rodzic) : QDialog(rodzic)
{
    UstawOkno(*this, "OknoUstawieniaZorv", QGuiApplication::applicationDisplayName(), 520, 159);
    setFixedSize(520, 159);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* etykieta = new QLabel(tekst, this);
    etykieta->setObjectName(QStringLiteral("lblPytanie"));
    etykieta->setWordWrap(true);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etykieta->setGeometry(12, 12, 496, 96);
    QPushButton* zPliku = Przycisk(*this, "btnUstawieniaZPliku",
                                   LocalizedText(QStringLiteral("Przyjąć ustawienia z pliku"),
                                                 QStringLiteral("Use the settings from the file")),
                                   {12, 120, 240, 27});
    QPushButton* biezace = Przycisk(*this, "btnUstawieniaBiezace",
                                    LocalizedText(QStringLiteral("Zostawić bieżące ustawienia"),
                                                  QStringLiteral("Keep the current settings")),
                                    {268, 120, 240, 27});
    // Enter accepts the settings from the file, while Esc rejects, as QDialog does by itself, and
    // so keeps the current ones.
    zPliku->setDefault(true);
    zPliku->setFocus();
    connect(zPliku, &QPushButton::clicked, this, &QDialog::accept);
    connect(biezace, &QPushButton::clicked, this, &QDialog::reject);
}

TOknoOdczytuZorv::TOknoOdczytuZorv(const QString& tytul, const QString& tekst, bool blad, QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    UstawOkno(*this, "OknoOdczytuZorv", tytul, 640, 360);
    setMinimumSize(360, 200);
    auto* ikona = new QLabel(this);
    ikona->setObjectName(QStringLiteral("imgIkona"));
    ikona->setGeometry(12, 12, 32, 32);
    ikona->setPixmap(style()
                         ->standardIcon(blad ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation)
                         .pixmap(32, 32));
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("memRaport"));
    FMemo->setReadOnly(true);
    FMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont staly(QStringLiteral("Consolas"));
    staly.setStyleHint(QFont::Monospace);
    FMemo->setFont(staly);
    FMemo->setPlainText(tekst);
    FOk = Przycisk(*this, "btnOK", QStringLiteral("OK"), {528, 321, 100, 27});
    FOk->setDefault(true);
    FOk->setFocus();
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    // Places the memo and the button before the first show; both must exist by now. The null
    // argument marks this direct call, for which resizeEvent skips the base class.
    resizeEvent(nullptr);
}

// The memo follows all four sides, the button the right and bottom ones.
void TOknoOdczytuZorv::resizeEvent(QResizeEvent* zdarzenie)
{
    if (zdarzenie)
        QDialog::resizeEvent(zdarzenie);
    // The offsets keep margins of 12 pixels: at 640 x 360 the memo is 572 x 297 and ends at
    // 628,309, and the button goes to 528,321, its place in the constructor. The 56 on the left
    // clears the icon.
    FMemo->setGeometry(56, 12, width() - 68, height() - 63);
    FOk->move(width() - 112, height() - 39);
}

std::unique_ptr<QFileDialog> UtworzSaveDialogZorv(const TFileDialogRequest& zadanie, QWidget* rodzic)
{
    auto dialog = std::make_unique<QFileDialog>(rodzic, zadanie.Title, zadanie.InitialDir);
    dialog->setObjectName(QStringLiteral("SaveDialogZorv"));
    // Set ahead of the rest because Qt expects this option before other properties of the dialog
    // are changed.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(QtNameFilters(zadanie.Filter));
    dialog->setDefaultSuffix(zadanie.DefaultExt);
    dialog->selectFile(zadanie.FileName);
    return dialog;
}

void ZainstalujOknaPlikuZorv()
{
    TOknaPlikuZorv& okna = OknaPlikuZorv();
    okna.UstawieniaZPliku = [](const QString&, const QString& tekst) {
        TDialogNaStercie<TOknoUstawieniaZorv> okno(tekst, QApplication::activeWindow());
        Wysrodkuj(*okno);
        return okno.Wykonaj();
    };
    okna.RaportOdczytu = [](const QString& tytul, const QString& tekst, bool blad) {
        TDialogNaStercie<TOknoOdczytuZorv> okno(tytul, tekst, blad, QApplication::activeWindow());
        Wysrodkuj(*okno);
        okno.Wykonaj();
    };
    okna.ZapiszJako = [](const TFileDialogRequest& zadanie) {
        TDialogNaStercie<QFileDialog> dialog(UtworzSaveDialogZorv(zadanie, QApplication::activeWindow()));
        TFileDialogResult wynik;
        // An accepted dialog with no file selected counts as cancelled, and Files then keeps its
        // initial value. The selection is read while the dialog still exists.
        wynik.Accepted = dialog.Wykonaj() && !dialog->selectedFiles().isEmpty();
        if (wynik.Accepted)
            wynik.Files = dialog->selectedFiles();
        return wynik;
    };
}
