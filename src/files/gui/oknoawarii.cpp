/*
 * Shows a failure, or an invitation to report without one, and writes a report file on request.
 * ShowReportWindow takes the main window's picture, runs the dialog and drops the picture again;
 * saving happens inside exec(), while the picture is still held. The constructor stores the
 * failure pointer before Utworz builds the controls from it. A null pointer selects the other text
 * and icon and is passed on to the writer. SaveReportClick can run repeatedly, and its last
 * success sets the path that ShowFileClick uses.
 */
#include "files/gui/oknoawarii.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include "files/anonimizacja.h"
#include "files/diagnostykaraportu.h"
#include "files/gui/zrzutokna.h"
#include "files/sladpracy.h"
#include "files/tekstlokalny.h"
#include "files/zapisraportu.h"

namespace {

// Utworz places the controls at absolute coordinates that assume this size: the bottom row ends at
// 250 + 27 = 277, 12 above the edge, and OK ends at 448 + 100 = 548, 12 from the right. A change
// here needs new rectangles there.
constexpr int kSzerokosc = 560;
constexpr int kWysokosc = 289;

template <class T>
T* Kontrolka(QWidget* okno, const char* nazwa, QRect miejsce)
{
    auto* w = new T(okno);
    w->setObjectName(QString::fromLatin1(nazwa));
    w->setGeometry(miejsce);
    return w;
}

QLabel* Etykieta(QWidget* okno, const char* nazwa, QRect miejsce, const QString& tekst)
{
    auto* etykieta = Kontrolka<QLabel>(okno, nazwa, miejsce);
    etykieta->setWordWrap(true);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etykieta->setText(tekst);
    return etykieta;
}

QPushButton* Przycisk(QWidget* okno, const char* nazwa, QRect miejsce, const QString& tekst)
{
    auto* przycisk = Kontrolka<QPushButton>(okno, nazwa, miejsce);
    przycisk->setText(tekst);
    return przycisk;
}

} // namespace

TOknoAwarii::TOknoAwarii(const std::exception* wyjatek, QWidget* parent)
    : QDialog(parent)
    , FWyjatek(wyjatek)
{
    Utworz();
}

QString TOknoAwarii::TekstKomunikatu(const std::exception* wyjatek)
{
    if (!wyjatek)
        return LocalizedText(
            QStringLiteral("Raport bez błędu: model, przebieg pracy i zrzut okna - do zgłoszenia nieoczekiwanego "
                           "wyniku."),
            QStringLiteral("Report without an error: model, work trace and window snapshot - to report an "
                           "unexpected result."));
    QString tekst = QString::fromUtf8(wyjatek->what());
    // The test compares character codes with '.', which is 46. "Brak pliku" ends in 'u' (117) and
    // gets a full stop; a text ending in '.', '!' (33) or ')' (41) stays as it is, while ':' and
    // '?' lie above 46 and get one too. The empty text is excluded first, since back() needs at
    // least one character.
    if (!tekst.isEmpty() && tekst.back().unicode() > u'.')
        tekst += u'.';
    return tekst;
}

void TOknoAwarii::Utworz()
{
    setObjectName(QStringLiteral("OknoRaportuAwarii"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kSzerokosc, kWysokosc);
    setFont(QFont(QStringLiteral("Tahoma"), 9));

    auto* ikona = Kontrolka<QLabel>(this, "imgIkona", QRect(12, 12, 32, 32));
    ikona->setPixmap(style()
                         ->standardIcon(FWyjatek ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation)
                         .pixmap(32, 32));

    auto* komunikat = Kontrolka<QPlainTextEdit>(this, "memKomunikat", QRect(56, 12, 492, 96));
    komunikat->setReadOnly(true);
    komunikat->setFrameShape(QFrame::NoFrame);
    komunikat->setBackgroundRole(QPalette::Window);
    // The viewport paints the text area itself, so it needs the window colour as well.
    komunikat->viewport()->setBackgroundRole(QPalette::Window);
    komunikat->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    komunikat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keeps the keyboard on the buttons; the text can still be scrolled with the mouse.
    komunikat->setFocusPolicy(Qt::NoFocus);
    komunikat->setPlainText(TekstKomunikatu(FWyjatek));

    Etykieta(this, "lblOpis", QRect(12, 120, 536, 34),
             LocalizedText(QStringLiteral("Możesz zapisać raport dla autora programu (model, przebieg pracy, opis "
                                          "błędu). Plik trafi do Dokumenty\\ZoRV\\Raporty."),
                           QStringLiteral("You can save a report for the author of the program (model, work trace, "
                                          "error description). The file goes to Documents\\ZoRV\\Raporty.")));
    FBtnZapisz = Przycisk(this, "btnZapiszRaport", QRect(12, 162, 230, 27),
                          LocalizedText(QStringLiteral("Zapisz raport dla autora..."),
                                        QStringLiteral("Save report for the author...")));
    // Buttons in a QDialog are auto-default, so Enter would press this one while it has the focus.
    // With that off, Enter goes to the default button, OK.
    FBtnZapisz->setAutoDefault(false);
    FChkAnonim = Kontrolka<QCheckBox>(this, "chkBezNazw", QRect(256, 166, 292, 19));
    FChkAnonim->setText(LocalizedText(QStringLiteral("bez nazw (zanonimizowany)"),
                                      QStringLiteral("without names (anonymised)")));
    FLblWynik = Etykieta(this, "lblWynik", QRect(12, 198, 536, 48), QString());
    FBtnPokaz = Przycisk(this, "btnPokazPlik", QRect(12, 250, 230, 27),
                         LocalizedText(QStringLiteral("Pokaż plik w folderze"), QStringLiteral("Show file in folder")));
    FBtnPokaz->setAutoDefault(false);
    // There is no file to show until the first successful save.
    FBtnPokaz->hide();
    auto* ok = Przycisk(this, "btnOK", QRect(448, 250, 100, 27), QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setFocus();

    connect(FBtnZapisz, &QPushButton::clicked, this, &TOknoAwarii::SaveReportClick);
    connect(FBtnPokaz, &QPushButton::clicked, this, &TOknoAwarii::ShowFileClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

namespace {

// The hourglass while the report is written, also when writing fails.
struct TKlepsydraOkna {
    // Override cursors form a stack, so each set needs exactly one restore. A copied object would
    // restore twice, hence the deleted copy operations.
    TKlepsydraOkna() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TKlepsydraOkna() { QApplication::restoreOverrideCursor(); }
    TKlepsydraOkna(const TKlepsydraOkna&) = delete;
    TKlepsydraOkna& operator=(const TKlepsydraOkna&) = delete;
};

} // namespace

void TOknoAwarii::SaveReportClick()
{
    // Read once, so that the file name, the contents and the result text agree on the choice.
    const bool anonimowy = FChkAnonim->isChecked();
    const QString plik = ReportFileName(FWyjatek != nullptr, anonimowy);
    QString wynik;
    bool ok = false;
    {
        const TKlepsydraOkna klepsydra;
        ok = WriteProblemReport(FWyjatek, anonimowy, plik, wynik);
    }
    if (!ok) {
        // The label shows the writer's own text under the heading. FPlik and the show button are
        // left alone, so a file saved earlier from this window can still be shown.
        FLblWynik->setText(LocalizedText(QStringLiteral("Nie udało się zapisać raportu: "),
                                         QStringLiteral("The report could not be saved: "))
                           + u'\n' + wynik.trimmed());
        return;
    }
    FPlik = plik;
    AddTraceLine(QStringLiteral("raport zapisany: ") + QFileInfo(plik).fileName());
    QString tekst = LocalizedText(QStringLiteral("Zapisano: "), QStringLiteral("Saved: ")) + plik;
    if (anonimowy)
        tekst += u'\n'
                 + LocalizedText(QStringLiteral("Słownik nazw (zostaje u Ciebie, nie wysyłaj): "),
                                 QStringLiteral("Name dictionary (keep it, do not send): "))
                 + QFileInfo(DictionaryFileName(plik)).fileName();
    FLblWynik->setText(tekst);
    FBtnPokaz->show();
}

// Opens the folder that holds the report in the desktop's file manager.
void TOknoAwarii::ShowFileClick()
{
    if (!FPlik.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(FPlik).absolutePath()));
}

void ShowReportWindow(const std::exception* wyjatek)
{
    ZrobZrzutOknaGlownego();
    try {
        TOknoAwarii okno(wyjatek);
        okno.exec();
    } catch (...) {
        // A failure can leave exec(); the picture is freed on that way too before the failure goes
        // on to the caller.
        ZwolnijZrzutOkna();
        throw;
    }
    ZwolnijZrzutOkna();
}
