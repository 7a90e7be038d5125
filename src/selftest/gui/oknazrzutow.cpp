/*
 * Finds the program's windows through Qt's list of top-level widgets, composes pictures of them
 * and paces the waits between them. The finders filter that list by window type, name or class,
 * and hand out plain pointers that stay owned by Qt. Pictures go from the composed image through a
 * PNG in memory to the file. One shared time scale shortens or stretches the waits.
 */
#include "selftest/gui/oknazrzutow.h"

#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/opiswyjatku.h"
#include "platform/safewrite.h"

namespace {

bool JestForma(const QWidget* w)
{
    const Qt::WindowType typ = w->windowType();
    return typ == Qt::Window || typ == Qt::Dialog || typ == Qt::Sheet;
}

QObject* SzukajWGlab(QObject* rodzic, const QString& nazwa)
{
    // Two passes make the nearer component win: all direct children are compared before the search
    // descends, so a match deeper under the first child cannot hide one that is a later child
    // itself.
    const QObjectList& dzieci = rodzic->children();
    for (QObject* d : dzieci) {
        if (d->objectName().compare(nazwa, Qt::CaseInsensitive) == 0)
            return d;
    }
    for (QObject* d : dzieci) {
        if (QObject* znaleziony = SzukajWGlab(d, nazwa))
            return znaleziony;
    }
    return nullptr;
}

} // namespace

QList<QWidget*> FormyNaEkranie(bool tylkoWidoczne)
{
    QList<QWidget*> formy;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (JestForma(w) && (!tylkoWidoczne || w->isVisible()))
            formy.append(w);
    }
    return formy;
}

QWidget* FormaPoNazwie(const QString& nazwa)
{
    for (QWidget* w : FormyNaEkranie(false)) {
        if (w->objectName().compare(nazwa, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

QObject* SkladnikFormy(QWidget* forma, const QString& nazwa)
{
    return forma ? SzukajWGlab(forma, nazwa) : nullptr;
}

QString KlasaSkladnika(const QObject* skladnik)
{
    // Dereferencing matters: typeid of the object gives its run-time class, typeid of the pointer
    // would give just the declared one. The component must not be null.
    return NazwaCzytelna(typeid(*skladnik).name());
}

QString KlasaFormy(const QWidget* forma)
{
    const QVariant zRejestru = forma->property("KlasaOkna");
    return zRejestru.isValid() ? zRejestru.toString() : QString::fromLatin1(forma->metaObject()->className());
}

QRect WidocznaRamka(const QWidget* okno)
{
    // Qt's frame geometry holds the drawn frame only; the platforms this
    // program runs on add no invisible border around it.
    const QRect ramka = okno->frameGeometry();
    return ramka.isEmpty() ? okno->geometry() : ramka;
}

bool Rozciagalne(const QWidget* okno)
{
    return okno->minimumSize() != okno->maximumSize();
}

QList<QWidget*> WidoczneMenu()
{
    QList<QWidget*> menu;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QMenu*>(w))
            menu.append(w);
    }
    return menu;
}

QList<QWidget*> WidoczneListyRozwiniete()
{
    QList<QWidget*> listy;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The drop-down's container is a private class of Qt with no public header, so it is
        // recognised by its class name instead of a cast.
        if (w->isVisible() && w->inherits("QComboBoxPrivateContainer"))
            listy.append(w);
    }
    return listy;
}

QImage ObrazEkranu(const QRect& r, const QList<QWidget*>& okna)
{
    QImage obraz(r.size(), QImage::Format_RGB888);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    // Widgets are painted in list order, so a later one covers an earlier one where they overlap.
    for (QWidget* w : okna) {
        // The client area lies where the window system put it inside the
        // frame; the picture of a widget is its client area.
        const QPoint miejsce = w->mapToGlobal(QPoint(0, 0)) - r.topLeft();
        p.drawPixmap(miejsce, w->grab());
    }
    return obraz;
}

bool ZapiszObraz(const QImage& obraz, const QString& plik, QString& opis)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    // Encoding into memory first means a picture that cannot be encoded never touches the target
    // file.
    if (obraz.isNull() || !obraz.save(&bufor, "PNG")) {
        opis = QStringLiteral("nie mozna zapisac obrazu ") + plik;
        return false;
    }
    QString blad;
    if (!WriteFileSafely(plik, bajty, &blad)) {
        opis = blad;
        return false;
    }
    opis = QStringLiteral("%1x%2").arg(obraz.width()).arg(obraz.height());
    return true;
}

double& SkalaCzasuZrzutow()
{
    static double skala = 1.0;
    return skala;
}

int CzasZrzutow(int ms)
{
    // The lower limit keeps a wait from vanishing: 300 ms at a scale of 0.001 is 0.3, rounds to 0
    // and becomes 1.
    return std::max(1, static_cast<int>(std::lround(ms * SkalaCzasuZrzutow())));
}

void CzekajZrzuty(int ms)
{
    // The nested loop keeps delivering events, so timers and clicks are handled while the caller
    // stands here.
    QEventLoop petla;
    QTimer::singleShot(CzasZrzutow(ms), &petla, &QEventLoop::quit);
    petla.exec();
}
