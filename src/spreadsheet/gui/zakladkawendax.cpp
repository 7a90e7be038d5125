/*
 * Adds option controls to three titled panels and ties each to one field of the shared record
 * through a pointer to member. A control first takes the field's value and is connected after
 * that, so later changes go straight into the record and there is no separate step to apply them.
 * The import buttons, and the report button of the third panel, pass that record to their
 * commands.
 */
#include "spreadsheet/gui/zakladkawendax.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>

#include "app/polecenia_wendax.h"
#include "app/stanform_db.h"
#include "platform/resourcestrings.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

namespace {

// The window owns this object as a child, and the object holds a share of the record, so the
// connections can write to it for as long as they exist.
class TZakladkaWendax : public QObject {
public:
    TZakladkaWendax(QWidget* okno, std::shared_ptr<TStanForm_db> stan)
        : QObject(okno), okno_(okno), stan_(std::move(stan))
    {
        QWidget* strona = okno_->findChild<QWidget*>(QStringLiteral("TabSheet_Wendax"));
        Projekt1(Panel(strona, "Wendax projekt 1 - analiza obciążenia baza 2012"));
        Harmonogram(Panel(strona, "Wendax harmonogram"));
        Projekt2(Panel(strona, "Wendax projekt 2"));
    }

private:
    // Titles are compared with the resource strings, so each caption passed in must match a group
    // box on the page: Wybory uses the panel it gets at once.
    static QGroupBox* Panel(QWidget* strona, const char* tytul)
    {
        for (QGroupBox* g : strona->findChildren<QGroupBox*>())
            if (g->title() == ResStr(tytul))
                return g;
        return nullptr;
    }
    // The choices go below the panel's tools, in a form of their own.
    static QFormLayout* Wybory(QGroupBox* panel)
    {
        auto* wybory = new QWidget(panel);
        auto* forma = new QFormLayout(wybory);
        forma->setContentsMargins(0, 0, 0, 0);
        // The form sits in a widget of its own, so the panel may have any kind of layout, but it
        // must have one.
        panel->layout()->addWidget(wybory);
        return forma;
    }
    // Builds a radio group whose button ids are the positions in pozycje, and the id is the value
    // kept in the field. A field of 2 checks the third button, and a click on the first one stores
    // 0. The field must lie between 0 and N-1, because no button has any other id.
    template <std::size_t N>
    void Opcje(QFormLayout* forma, const char* nazwa, const char* tytul, const char* const (&pozycje)[N],
               int32_t TOpcjeWendax::*pole)
    {
        auto* grupa = new QGroupBox(ResStr(tytul), forma->parentWidget());
        grupa->setObjectName(QString::fromLatin1(nazwa));
        auto* uklad = new QVBoxLayout(grupa);
        auto* przyciski = new QButtonGroup(grupa);
        for (std::size_t i = 0; i < N; ++i) {
            auto* p = new QRadioButton(ResStr(pozycje[i]), grupa);
            przyciski->addButton(p, static_cast<int>(i));
            uklad->addWidget(p);
        }
        przyciski->button(stan_->Wendax.*pole)->setChecked(true);
        // idClicked reports clicks and not setChecked, so the record changes only when the user
        // chooses.
        connect(przyciski, &QButtonGroup::idClicked, this, [this, pole](int id) { stan_->Wendax.*pole = id; });
        forma->addRow(grupa);
    }
    // The control of that name, enabled and taken out of its place for the
    // form: the template's when it has one, else a new one.
    template <class W>
    W* WForma(QFormLayout* forma, const char* nazwa)
    {
        // The search covers the whole window, not just the panel, so a name used here must not
        // belong to another control of the same type.
        auto* w = okno_->findChild<W*>(QString::fromLatin1(nazwa));
        if (!w) {
            w = new W(forma->parentWidget());
            w->setObjectName(QString::fromLatin1(nazwa));
        } else {
            // The control has to leave its old layout before the caller's addRow gives it to the
            // form; a control still held by a layout would be managed from two places.
            w->parentWidget()->layout()->removeWidget(w);
        }
        w->setEnabled(true);
        return w;
    }
    // An edit in the form with its caption.
    void Edycja(QFormLayout* forma, const char* nazwa, const char* etykieta, QString TOpcjeWendax::*pole)
    {
        auto* e = WForma<QLineEdit>(forma, nazwa);
        forma->addRow(ResStr(etykieta), e);
        // Setting the text before connecting keeps the starting value from being written back. The
        // field holds the text exactly as typed, with no check or conversion here.
        e->setText(stan_->Wendax.*pole);
        connect(e, &QLineEdit::textChanged, this, [this, pole](const QString& t) { stan_->Wendax.*pole = t; });
    }
    void Pole(QFormLayout* forma, const char* nazwa, const char* napis, bool TOpcjeWendax::*pole)
    {
        auto* p = WForma<QCheckBox>(forma, nazwa);
        // The caption is set for a template control too, replacing the one it had.
        p->setText(ResStr(napis));
        forma->addRow(p);
        p->setChecked(stan_->Wendax.*pole);
        connect(p, &QCheckBox::toggled, this, [this, pole](bool t) { stan_->Wendax.*pole = t; });
    }
    void Przycisk(const char* nazwa, const std::function<void()>& polecenie)
    {
        PodlaczPolecenie(this, okno_->findChild<QPushButton*>(QString::fromLatin1(nazwa)), polecenie);
    }
    // An import with the window's progress timer running.
    void Import(const char* nazwa, bool (*import)(TStanForm_db&))
    {
        Przycisk(nazwa, [this, import] {
            // The window may close while the import pumps: its record and
            // timer are held apart from it.
            const std::shared_ptr<TStanForm_db> stan = stan_;
            // The timer is fetched at each click and must exist in the window, as it is started
            // without a test; only the import can make it disappear afterwards.
            const QPointer<QTimer> Timer1 = okno_->findChild<QTimer*>(QStringLiteral("Timer1"));
            Timer1->start();
            import(*stan);
            // From here on only the local stan and Timer1 may be used, because this object goes
            // away with the window. The import's result is not looked at, so the timer stops after
            // a failed import as well.
            if (Timer1)
                Timer1->stop();
        });
    }

    void Projekt1(QGroupBox* panel)
    {
        QFormLayout* f = Wybory(panel);
        // The arrays of captions fix the meaning of the stored numbers, so their order must agree
        // with the code that reads these fields.
        Opcje(f, "RadioGroup1", "Grupy stanowisk", kGrupyStanowiskWendax, &TOpcjeWendax::RadioGroup1);
        Opcje(f, "RadioGroup3", "Grupy wyrobów", kZbioryWendax, &TOpcjeWendax::RadioGroup3);
        Opcje(f, "RadioGroup2", "tpz", kTrybyTpzWendax, &TOpcjeWendax::RadioGroup2);
        Opcje(f, "RadioGroup4", "Odwz. zasobów wielokr.", kTrybyPojemnosciWendax, &TOpcjeWendax::RadioGroup4);
        Edycja(f, "LabeledEdit1", "Zlecenie klienta", &TOpcjeWendax::LabeledEdit1);
        Edycja(f, "LabeledEdit2", "Zlecenie prod", &TOpcjeWendax::LabeledEdit2);
        Import("Button5", PobierzDaneWendax);
        Przycisk("Button3", [] { RaportOgolnyWendax(); });
        // This edit is only enabled; it is not tied to a field of the record.
        okno_->findChild<QLineEdit*>(QStringLiteral("LabeledEdit3"))->setEnabled(true);
    }
    void Harmonogram(QGroupBox* panel)
    {
        QFormLayout* f = Wybory(panel);
        Pole(f, "CheckBox1", "raportuj o błędach", &TOpcjeWendax::CheckBox1);
        Import("Button6", PobierzDaneWendaxPrez);
    }
    void Projekt2(QGroupBox* panel)
    {
        QFormLayout* f = Wybory(panel);
        Pole(f, "CheckBox4", "110", &TOpcjeWendax::CheckBox4);
        Pole(f, "CheckBox5", "110 przyg.", &TOpcjeWendax::CheckBox5);
        Pole(f, "CheckBox6", "121", &TOpcjeWendax::CheckBox6);
        Pole(f, "CheckBox7", "121 przyg.", &TOpcjeWendax::CheckBox7);
        Pole(f, "CheckBox_WEndax2_operacjePodzielne", "Operacje podzielne",
             &TOpcjeWendax::CheckBox_WEndax2_operacjePodzielne);
        Pole(f, "CheckBox_laczenieOperacji", "Łączenie operacji", &TOpcjeWendax::CheckBox_laczenieOperacji);
        Pole(f, "CheckBox3", "planowanie wstecz", &TOpcjeWendax::CheckBox3);
        // The counts, intervals and due date below are all text fields, so whatever reads them
        // must cope with empty or non-numeric input.
        Edycja(f, "Edit2", "liczba zleceń", &TOpcjeWendax::Edit2);
        Edycja(f, "Edit3", "110: uruchamianie co", &TOpcjeWendax::Edit3);
        Edycja(f, "Edit4", "110: terminy co", &TOpcjeWendax::Edit4);
        Edycja(f, "Edit7", "121: uruchamianie co", &TOpcjeWendax::Edit7);
        Edycja(f, "Edit8", "121: terminy co", &TOpcjeWendax::Edit8);
        Edycja(f, "LabeledEdit_wendax_duedate", "termin", &TOpcjeWendax::LabeledEdit_wendax_duedate);
        Import("Button10", PobierzDaneWendaxProj2);
        // This report is given the record, unlike the one on Button3, which is called without it.
        Przycisk("Button11", [this] { RaportProjektuWendax(*stan_); });
    }

    QWidget* okno_;
    std::shared_ptr<TStanForm_db> stan_;
};

} // namespace

void ZakladkaWendax(QWidget* okno, const std::shared_ptr<TStanForm_db>& stan)
{
    // The window deletes the object as its child, so no pointer is kept.
    new TZakladkaWendax(okno, stan);
}
