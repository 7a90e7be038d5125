/*
 * Finds the tab's controls by object name, enables them and passes each change to a setter
 * function outside the window. A control that is not found is skipped, and the others are still
 * connected. The radio group comes last: two group boxes are created for it, and one handler keeps
 * exactly one of them visible.
 */
#include "spreadsheet/gui/zakladkayv.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>

#include "app/zakladkiwymiany.h"
#include "platform/resourcestrings.h"

namespace {

// A null page, a missing name and a control of another type all give nullptr, so callers test the
// result before using it.
template <class W>
W* NaStronieYV(QWidget* strona, const char* nazwa)
{
    return strona ? strona->findChild<W*>(QString::fromLatin1(nazwa)) : nullptr;
}

// A group box of the tab, after the radio group.
QGroupBox* GrupaYV(QWidget* strona, const char* nazwa, const char* napis)
{
    auto* przewijana = strona->findChild<QScrollArea*>();
    QWidget* tresc = przewijana ? przewijana->widget() : strona;
    auto* grupa = new QGroupBox(ResStr(napis), tresc);
    grupa->setObjectName(QString::fromLatin1(nazwa));
    // The layout's last item stays last. With 3 items the first box goes in at index 2 and the
    // next at index 3, so the boxes keep the order of the calls.
    if (auto* uklad = qobject_cast<QBoxLayout*>(tresc->layout()))
        uklad->insertWidget(uklad->count() - 1, grupa);
    return grupa;
}

} // namespace

void PodlaczZakladkeYV(QWidget& okno)
{
    QWidget* strona = okno.findChild<QWidget*>(QStringLiteral("Tabsheet_Interfejs_YV"));
    if (!strona)
        return;
    if (auto* p = NaStronieYV<QCheckBox>(strona, "CheckBox_Alg_YV")) {
        p->setEnabled(true);
        // The clicked signal comes from the user's action and not from setChecked, so a state set
        // by code does not reach the setter.
        QObject::connect(p, &QCheckBox::clicked, p, [](bool z) { UstawAlgorytmYV(z); });
    }
    if (auto* p = NaStronieYV<QCheckBox>(strona, "CheckBox_UstalonyCyklRozpOperacji")) {
        p->setEnabled(true);
        p->setToolTip(ResStr("Uwaga! Tylko przy forward F*"));
        QObject::connect(p, &QCheckBox::clicked, p, [](bool z) { UstawUstalonyCyklYV(z); });
    }
    if (auto* e = NaStronieYV<QLineEdit>(strona, "Edit_UstalonyCyklRozpOperacji")) {
        e->setEnabled(true);
        QObject::connect(e, &QLineEdit::textChanged, e, [](const QString& t) { UstawCyklYV(t); });
    }
    auto* bufory = NaStronieYV<QGroupBox>(strona, "RadioGroup_bufory_jakie");
    if (!bufory)
        return;
    bufory->setEnabled(true);
    QGroupBox* ustalone = GrupaYV(strona, "GroupBox_BuforyUstalone", "Bufory ustalone ");
    QGroupBox* dowolne = GrupaYV(strona, "GroupBox_BuforyDowolne", "Bufory dowolne ");
    const QList<QRadioButton*> opcje = bufory->findChildren<QRadioButton*>();
    const auto pokaz = [ustalone, dowolne, opcje] {
        // The second button alone decides. With fewer than two buttons the fixed-capacity box is
        // the one shown.
        const bool dowolny = opcje.size() > 1 && opcje[1]->isChecked();
        ustalone->setVisible(!dowolny);
        dowolne->setVisible(dowolny);
    };
    // A change of choice toggles two buttons and runs the handler twice. That is harmless, because
    // it only reads the current state again.
    for (QRadioButton* r : opcje)
        QObject::connect(r, &QRadioButton::toggled, bufory, pokaz);
    // Sets the starting state; without this call both boxes would stay visible until the first
    // toggle.
    pokaz();
}
