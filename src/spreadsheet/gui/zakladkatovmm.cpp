/*
 * Connects one page to the handler that ObslugaMM() returns. Edits write every change into the
 * handler at once, the buttons have it build a system with a fixed version number, and the grid
 * placeholder is replaced by a view of the handler's grid. Controls are looked up by name and must
 * all exist on the page.
 */
#include "spreadsheet/gui/zakladkatovmm.h"
#include "spreadsheet/gui/odczytytovmm.h"

#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "lines/UnitModeleZewnetrzne.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"

namespace {

void PrzyciskSystemuMM(QWidget* zakladka, const char* nazwa, int wersja, QWidget* okno)
{
    auto* przycisk = zakladka->findChild<QPushButton*>(QString::fromLatin1(nazwa));
    przycisk->setEnabled(true);
    // The window is held by a QPointer because it may be destroyed before the build returns.
    QObject::connect(przycisk, &QPushButton::clicked, przycisk, [wersja, o = QPointer<QWidget>(okno)] {
        const bool zrobione = RunIfIdle([wersja] {
            const TBusyGuard zajety;
            ObslugaMM().UtworzSystem_MM(wersja);
        });
        // zrobione is false when RunIfIdle refused the command; then nothing was built and the
        // window is not brought forward.
        if (!zrobione || !o)
            return;
        o->show();
        o->raise();
        o->activateWindow();
    });
}

// The edit shows the record's text and hands every change to zmiana.
template <class F>
void EdycjaMM(QWidget* zakladka, const char* nazwa, const QString& tekst, F zmiana)
{
    auto* edycja = zakladka->findChild<QLineEdit*>(QString::fromLatin1(nazwa));
    // The text is set before the connection is made, so the starting value is not sent back to the
    // handler as a change.
    edycja->setText(tekst);
    edycja->setEnabled(true);
    QObject::connect(edycja, &QLineEdit::textChanged, edycja, zmiana);
}

// The placeholder table gives way to a view of the handler's grid.
void SiatkaPetliMM(QWidget* zakladka)
{
    WidokZamiast(zakladka->findChild<QTableWidget*>(QStringLiteral("SG_tovMM_CzasyPetli")),
                 ObslugaMM().Okno.SG_tovMM_CzasyPetli);
}

} // namespace

void PodlaczZakladkeTovMM(QWidget* zakladka, QWidget* okno)
{
    PrzyciskSystemuMM(zakladka, "Button66", 1, okno);
    PrzyciskSystemuMM(zakladka, "Button72", 2, okno);
    PrzyciskSystemuMM(zakladka, "Button88", 4, okno);
    TTovMM_Obsluga& mm = ObslugaMM();
    EdycjaMM(zakladka, "Edit_Takt", mm.Okno.Edit_Takt, [](const QString& t) { ObslugaMM().UstawTakt(t); });
    EdycjaMM(zakladka, "Edit_LiczbaWczytywanychWierszySekwencji", mm.Okno.Edit_LiczbaWczytywanychWierszySekwencji,
             [](const QString& t) { ObslugaMM().UstawLiczbeWierszySekwencji(t); });
    // This edit is stored in the record directly, while the two above go through handler methods.
    EdycjaMM(zakladka, "Edit23", mm.Okno.Edit23, [](const QString& t) { ObslugaMM().Okno.Edit23 = t; });
    SiatkaPetliMM(zakladka);
    PodlaczOdczytyTovMM(okno);
}
