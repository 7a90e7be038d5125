// What the documentation pictures need of the windows: the program's forms
// and their components found by name (letter case ignored), a window's
// class, its visible frame, pictures of top-level widgets composed at their
// places on a white ground, and waits that keep the message loop running.
#pragma once
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QObject;
class QWidget;

// The visible top-level windows of the program that are forms (no menus,
// lists or tool tips).
QList<QWidget*> FormyNaEkranie(bool tylkoWidoczne);
// The form with that component name, visible or not; nullptr when none.
QWidget* FormaPoNazwie(const QString& nazwa);
// The component of the form with that name: the form's own components
// first, then depth-first the components they own.
QObject* SkladnikFormy(QWidget* forma, const QString& nazwa);
// The component's own class, also where it declares no meta-object.
QString KlasaSkladnika(const QObject* skladnik);
// The window's class as the window registry names it.
QString KlasaFormy(const QWidget* forma);
// The window rectangle without invisible borders, on the screen.
QRect WidocznaRamka(const QWidget* okno);
// A window that can be given any size: its least and greatest sizes differ.
bool Rozciagalne(const QWidget* okno);
// The visible pop-up menus and dropped-down lists, top-level each.
QList<QWidget*> WidoczneMenu();
QList<QWidget*> WidoczneListyRozwiniete();

// A picture of the rectangle r of the screen: each widget's own picture at
// its place, every pixel outside them white.
QImage ObrazEkranu(const QRect& r, const QList<QWidget*>& okna);
// Saves a picture as PNG (whole or not at all); the text is "<w>x<h>" or
// the reason of the failure.
bool ZapiszObraz(const QImage& obraz, const QString& plik, QString& opis);

// Waits that long, the message loop running; the time scale applies.
void CzekajZrzuty(int ms);
// The factor applied to every wait and interval of the run (1 in the
// program; tests shorten it).
double& SkalaCzasuZrzutow();
int CzasZrzutow(int ms);
