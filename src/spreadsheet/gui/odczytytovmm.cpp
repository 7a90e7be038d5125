/*
 * Ties the buttons of two tabs to the handler ObslugaMM(), sending the reading buttons through one
 * function that differs only by data kind. The handler's state Okno is shared: its grids are shown
 * by views in this window, and its hooks let the readers move the gauge, set the title and fit
 * columns without knowing the widgets. Because that state does not belong to the window, the hooks
 * are emptied when the window is destroyed.
 */
#include "spreadsheet/gui/odczytytovmm.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "app/stanform_db.h"
#include "app/stanyokien.h"
#include "app/stringgridroutines.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "spreadsheet/eksportskoroszytu.h"

namespace {

// Pairs a button's object name on the tab "Tov_MM" with the kind handed to OdczytDanychXLS.
struct TPrzyciskOdczytuOTM {
    const char* Nazwa;
    int Rodzaj;
};

constexpr TPrzyciskOdczytuOTM kPrzyciskiOdczytuOTM[] = {
    {"Button59", 1}, {"Button52", 2}, {"Button64", 3}, {"Button60", 4},  {"Button62", 5},  {"Button63", 6},
    {"Button61", 7}, {"Button68", 9}, {"Button73", 11}, {"Button65", 13}, {"Button89", 15}, {"Button69", 16},
};

// Searches inside the named page only; a missing page or button gives null, which PodlaczPolecenie
// skips.
QPushButton* PrzyciskOTM(QWidget* okno, const char* strona, const char* nazwa)
{
    QWidget* s = okno->findChild<QWidget*>(QString::fromLatin1(strona));
    return s ? s->findChild<QPushButton*>(QString::fromLatin1(nazwa)) : nullptr;
}

// The readers pump events row by row: other model commands wait.
void OdczytOTM(int rodzaj)
{
    // Held to the end of the function, so it covers the file dialog request and the whole read.
    const TBusyGuard zajety;
    if (TStanForm_db* stan = Okno<TStanForm_db>())
        ObslugaMM().OdczytDanychXLS(rodzaj, stan->OdczytXLS.OpenDialog1);
}

void SiatkaOTM(QWidget* okno, const char* strona, const std::shared_ptr<TStringGrid>& siatka)
{
    QWidget* s = okno->findChild<QWidget*>(QString::fromLatin1(strona));
    if (auto* w = WidokZamiast(s ? s->findChild<QTableWidget*>(siatka->Name()) : nullptr, siatka))
        w->setEnabled(true);
}

void HakiOTM(QWidget* okno)
{
    TStanTovMM& stan = ObslugaMM().Okno;
    // QPointer turns null when its widget dies, so a late call from a reader does nothing.
    stan.Gauge1 = [gauge = QPointer<QProgressBar>(okno->findChild<QProgressBar*>(QStringLiteral("Gauge1")))](int p) {
        if (gauge)
            gauge->setValue(p);
    };
    stan.Caption = [o = QPointer<QWidget>(okno)](const QString& tytul) {
        if (o)
            o->setWindowTitle(tytul);
    };
    stan.DopasujKolumny = AutoFitGridColumns;
    // The lambda captures nothing of the window, which is already being torn down when destroyed
    // is emitted.
    QObject::connect(okno, &QObject::destroyed, [] {
        TStanTovMM& s = ObslugaMM().Okno;
        s.Gauge1 = nullptr;
        s.Caption = nullptr;
        s.DopasujKolumny = nullptr;
    });
}

} // namespace

void PodlaczOdczytyTovMM(QWidget* okno)
{
    TStanTovMM& stan = ObslugaMM().Okno;
    SiatkaOTM(okno, "Tov_MM", stan.SG_tovMM_CzasyMontazu);
    SiatkaOTM(okno, "Tov_MM", stan.SG_tovMM_Perla);
    SiatkaOTM(okno, "TabSheet2", stan.StringGrid5);
    HakiOTM(okno);
    // The kind is copied into the lambda, as the click comes long after the loop ends.
    for (const TPrzyciskOdczytuOTM& p : kPrzyciskiOdczytuOTM)
        PodlaczPolecenie(okno, PrzyciskOTM(okno, "Tov_MM", p.Nazwa), [r = p.Rodzaj] { OdczytOTM(r); });
    PodlaczPolecenie(okno, PrzyciskOTM(okno, "TabSheet2", "Button90"), [] { OdczytOTM(100); });
    PodlaczPolecenie(okno, PrzyciskOTM(okno, "Tov_MM", "Button51"), [] {
        EksportujWyswietlany([](const THarm_RS& wh) { ObslugaMM().SekwencjeZHarmonogramuDoXLS_wgStanowisk(wh, false); },
                             QStringLiteral("Nie wybrano harmonogramu do zapisu sekwencji."));
    });
    PodlaczPolecenie(okno, PrzyciskOTM(okno, "Tov_MM", "Button67"), [] { ObslugaMM().OpisCykluDoXLS_wgOperacji(); });
}
