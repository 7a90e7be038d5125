/*
 * Builds the panel's widgets and ties them to the core's main window state. Text flows from the
 * state to the widgets through SetOnChange callbacks, while Return in an entry and clicks on the
 * buttons call the core's handlers. UtworzPanelZaklocenia puts everything under one panel, which
 * belongs to the parent it is given. Adding a disturbance also refreshes the schedule window when
 * that is open.
 */
#include "app/gui/widokzaklocen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/gui/rejestrokien.h"
#include "app/gui/siatkapanelu.h"
#include "app/obslugaT.h"
#include "app/panelzaklocenia.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "ui/tform_k3.h"

namespace {

// Returns the widget it was given, so that a widget can be created, named and passed on in one
// expression.
template <class T>
T* Nazwany(T* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, TStanTekstu& stan, bool gruba)
{
    auto* etykieta = Nazwany(new QLabel(stan.Text(), rodzic), nazwa);
    QFont czcionka = etykieta->font();
    czcionka.setBold(gruba);
    etykieta->setFont(czcionka);
    stan.SetOnChange([etykieta, &stan] { etykieta->setText(stan.Text()); });
    // The callback above holds a bare pointer to the label, so it is removed when the label goes;
    // otherwise the next change of the text would write to a destroyed widget.
    QObject::connect(etykieta, &QObject::destroyed, [&stan] { stan.SetOnChange({}); });
    return etykieta;
}

QLineEdit* Edycja(QWidget* rodzic, const char* nazwa, TStanTekstu& stan, void (*enter)(const QString&))
{
    auto* edycja = Nazwany(new QLineEdit(stan.Text(), rodzic), nazwa);
    stan.SetOnChange([edycja, &stan] { edycja->setText(stan.Text()); });
    QObject::connect(edycja, &QObject::destroyed, [&stan] { stan.SetOnChange({}); });
    // Only Return hands the typed text to the core. A text set by the state does not emit
    // returnPressed, so the two directions cannot feed each other.
    QObject::connect(edycja, &QLineEdit::returnPressed, edycja, [edycja, enter] { enter(edycja->text()); });
    return edycja;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* napis, const std::function<void()>& klik)
{
    auto* przycisk = Nazwany(new QPushButton(QString::fromUtf8(napis), rodzic), nazwa);
    QObject::connect(przycisk, &QPushButton::clicked, przycisk, klik);
    return przycisk;
}

// The schedule window, while open, turned to the page the core chose.
void PokazStroneZaklocen()
{
    auto* okno = qobject_cast<TForm_k3*>(FormaNr(3));
    const TStanForm_k3* stan = Okno<TStanForm_k3>();
    // Both the window and its core state are needed; with the window closed only the refresh is
    // left out, as the core's handler has already run.
    if (!okno || !stan)
        return;
    if (auto* strony = okno->findChild<QTabWidget*>(QStringLiteral("PageControl1")))
        strony->setTabVisible(stan->PageControl1_ActivePageIndex, true);
    okno->Odswiez();
}

} // namespace

QWidget* UtworzPanelZaklocenia(QWidget* rodzic)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    auto* panel = Nazwany(new QWidget(rodzic), "PanelZaklocenia");
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(2, 2, 2, 2);
    auto* label6 = Nazwany(new QLabel(QStringLiteral("Ustaw datę/czas: "), panel), "Label6");
    QFont gruba = label6->font();
    gruba.setBold(true);
    label6->setFont(gruba);
    uklad->addWidget(label6);
    auto* czas = new QHBoxLayout;
    czas->addWidget(Edycja(panel, "Edit_DateTime", okno.Edit_DateTime, Edit_DateTimeEnter), 1);
    // The date-time entry takes the stretch and the integer one stays 50 pixels wide, so widening
    // the panel lengthens only the former.
    QLineEdit* calkowity = Edycja(panel, "Edit_DateTimeInt", okno.Edit_DateTimeInt, Edit_DateTimeIntEnter);
    calkowity->setFixedWidth(50);
    czas->addWidget(calkowity);
    uklad->addLayout(czas);
    uklad->addWidget(Etykieta(panel, "Label5", okno.Label5, true));
    auto* reharm = new QHBoxLayout;
    reharm->addStretch();
    reharm->addWidget(Przycisk(panel, "Button_Reschedule", "Reharm.", Button_RescheduleClick));
    uklad->addLayout(reharm);
    uklad->addWidget(Etykieta(panel, "Label1", okno.Label1, true));
    uklad->addWidget(Etykieta(panel, "Label2", okno.Label2, false));
    auto* siatka = new TSiatkaPanelu(okno.SG_Disturbance,
                                     WygladKomorkiZaklocenia, [] { return HistoriaRS() != nullptr; }, panel);
    PodlaczListe(*siatka, "ComboBox_Disturbances", okno.ComboBox_Disturbances, okno.ComboBox_DisturbancesVisible,
                 SG_DisturbanceSelectCell, ComboBox_DisturbancesChange);
    uklad->addWidget(siatka, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Przycisk(panel, "Button_SelectOperation", "Wybrana operacja", Button_SelectOperationClick));
    przyciski->addStretch();
    // The core's handler goes first, because PokazStroneZaklocen reads the page index from the
    // state after it.
    przyciski->addWidget(Przycisk(panel, "Button_AddDisturbance", "Dodaj do listy", [] {
        Button_AddDisturbanceClick();
        PokazStroneZaklocen();
    }));
    uklad->addLayout(przyciski);
    return panel;
}
