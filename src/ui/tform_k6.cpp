/*
 * Builds a small fixed-size window from two gradient pictures and a read-only text, and decides
 * when it goes away. Mouse presses reach FormClick by two ways: mousePressEvent for those the
 * window itself receives, eventFilter for those on the pictures. Loss of activation is handled
 * apart in changeEvent, which closes the window without touching the parent or its timer.
 */
#include "ui/tform_k6.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The picture sizes are tied to these: the banner's 60 and the column's 174 add up to the height
// of 234.
constexpr int kClientWidth = 462;
constexpr int kClientHeight = 234;

QPixmap Obrazek(QSize rozmiar, const QColor& od, const QColor& do_)
{
    QPixmap p(rozmiar);
    QPainter painter(&p);
    QLinearGradient g(0, 0, rozmiar.width(), rozmiar.height());
    g.setColorAt(0, od);
    g.setColorAt(1, do_);
    painter.fillRect(p.rect(), g);
    return p;
}

QLabel* Rysunek(QWidget* rodzic, const char* nazwa, const QPixmap& obraz)
{
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setPixmap(obraz);
    // The label stretches the picture to its own size, so the layout may settle the dimension the
    // constructor leaves free.
    l->setScaledContents(true);
    return l;
}

QString Tresc()
{
    return QStringLiteral("\nSystem harmonogramowania produkcji\n"
                          "Autorzy: zespół ZoRV\n"
                          "Kontakt: zespół ZoRV, zorv@localhost\n\n"
                          "Licencja\n"
                          "Program wolno używać i kopiować na warunkach licencji dołączonej do programu.\n\n"
                          "Program jest dostarczany w stanie, w jakim jest, bez jakiejkolwiek gwarancji, "
                          "w tym gwarancji przydatności do określonego celu.");
}

} // namespace

TForm_k6::TForm_k6(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form_k6"));
    setWindowTitle(QStringLiteral("info"));
    setFixedSize(kClientWidth, kClientHeight);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    QLabel* baner = Rysunek(this, "Image1", Obrazek({kClientWidth, 60}, QColor(0, 70, 140), QColor(90, 170, 230)));
    baner->setFixedHeight(60);
    uklad->addWidget(baner);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* wiersz = new QHBoxLayout(panel);
    wiersz->setContentsMargins(0, 0, 0, 0);
    QLabel* kolumna = Rysunek(panel, "Image2", Obrazek({40, 174}, QColor(90, 170, 230), QColor(0, 70, 140)));
    kolumna->setFixedWidth(40);
    wiersz->addWidget(kolumna);
    auto* memo = new QPlainTextEdit(Tresc(), panel);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setStyleSheet(QStringLiteral("background: palette(button);"));
    wiersz->addWidget(memo);
    uklad->addWidget(panel);
    baner->installEventFilter(this);
    kolumna->installEventFilter(this);
    // Centring needs the size fixed above. On a 1920x1080 screen at the origin the centres are
    // (959, 539) and (230, 116), so the window moves to (729, 423).
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - rect().center());
}

void TForm_k6::FormClick()
{
    if (QWidget* glowne = parentWidget())
        glowne->show();
    close();
    // Closing a WA_DeleteOnClose window only schedules its deletion, so the parent can still be
    // asked for here.
    if (QWidget* glowne = parentWidget()) {
        if (auto* timer = glowne->findChild<QTimer*>(QStringLiteral("Timer2")))
            timer->stop();
    }
}

void TForm_k6::mousePressEvent(QMouseEvent* /*event*/)
{
    FormClick();
}

bool TForm_k6::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        FormClick();
        // The press ends here; passed on, a picture label would ignore it and it would climb to
        // the window, running FormClick again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_k6::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // The same event type reports both gaining and losing activation, so the current state tells
    // them apart.
    if (isActiveWindow())
        bylAktywny_ = true;
    else if (bylAktywny_)
        close();
}

QWidget* UtworzForm_k6(QWidget* glowne)
{
    return new TForm_k6(glowne);
}
