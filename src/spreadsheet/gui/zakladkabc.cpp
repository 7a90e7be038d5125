/*
 * Wires the BC tab of the external-data window to the shared record TStanForm_db. Widgets are
 * looked up by object name, enabled, and tied to commands that take the record; user input goes
 * into the record or straight to a command, and changes in the record's lists and panels come back
 * through OnChange callbacks. The builder object lives only for the one call, so what stays behind
 * are Qt connections, event filters and callbacks, which must not refer to the builder. Commands
 * reach the record through weak pointers, and the callbacks set in the record are cleared when the
 * window is destroyed.
 */
#include "spreadsheet/gui/zakladkabc.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include "app/polecenia_bc.h"
#include "app/stanform_db.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "views/ksiegarezerwacjisg.h"

namespace {

// Runs a command on the events of a control that the test picks: a mouse
// press on a panel or a label, Enter or Ctrl+S in an edit.
class TZdarzenieBC : public QObject {
public:
    TZdarzenieBC(QObject* rodzic, std::function<bool(const QEvent&)> test, std::function<void()> polecenie)
        : QObject(rodzic), test_(std::move(test)), polecenie_(std::move(polecenie))
    {
        // The watched control is also the QObject parent, so the filter is deleted with it and
        // needs no owner of its own.
        rodzic->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override
    {
        // The command is started before the control handles the event. The base class then returns
        // false, so the press or key still reaches the control as usual.
        if (test_(*e))
            RunIfIdle(polecenie_);
        return QObject::eventFilter(obiekt, e);
    }

private:
    std::function<bool(const QEvent&)> test_;
    std::function<void()> polecenie_;
};

bool KlikBC(const QEvent& e)
{
    // Reacts to the press, not the release, and to whichever mouse button it was.
    return e.type() == QEvent::MouseButtonPress;
}

bool KlawiszZapisuBC(const QEvent& e)
{
    if (e.type() != QEvent::KeyPress)
        return false;
    // The cast is valid only because the type was checked above: KeyPress events are QKeyEvent
    // objects.
    const auto& k = static_cast<const QKeyEvent&>(e);
    // Alt is excluded because Windows reports AltGr as Ctrl+Alt. Without that test, typing a
    // letter with AltGr+S would count as Ctrl+S. Enter is accepted with whatever modifiers are
    // held.
    const bool ctrlS = k.key() == Qt::Key_S && (k.modifiers() & Qt::ControlModifier)
                       && !(k.modifiers() & Qt::AltModifier);
    return ctrlS || k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
}

// Lives on the stack of PodlaczZakladkeBC, so a lambda that outlasts the call may capture widgets,
// record members or a weak pointer, but not "this".
class TZakladkaBC {
public:
    // The tab must already exist in the window under this name, since Znajdz uses the pointer
    // without testing it.
    TZakladkaBC(QWidget& okno, std::shared_ptr<TStanForm_db> stan)
        : okno_(okno), zakladka_(okno.findChild<QWidget*>(QStringLiteral("TabSheet_BC_Interface"))),
          stan_(std::move(stan))
    {
    }

    void Podlacz()
    {
        Siatki();
        Listy();
        Przyciski();
        Edycje();
        Etykiety();
        Opcje();
        Kopie();
    }

private:
    template <class W>
    W* Znajdz(const char* nazwa) const
    {
        // Searches the tab at every depth. The result is null when the name is missing or the
        // widget is of another class, so callers that use it directly test it first.
        return zakladka_->findChild<W*>(QString::fromLatin1(nazwa));
    }
    // A command on the record, the grids then shown as the record has them.
    std::function<void()> Polecenie(void (*polecenie)(TStanForm_db&)) const
    {
        // A weak pointer keeps a connection from holding the record alive. Once the record is gone
        // the command does nothing; while it runs, the locked pointer keeps the record in place.
        return [s = std::weak_ptr<TStanForm_db>(stan_), polecenie] {
            if (const auto stan = s.lock())
                polecenie(*stan);
        };
    }

    TStringGridView* Siatka(TStringGrid& siatka)
    {
        // A grid that already has its view is returned as it is. Otherwise the QTableWidget
        // bearing the name of the record's grid is replaced by a view. The result can be null, so
        // callers check it.
        if (auto* jest = Znajdz<TStringGridView>(siatka.Name().toLatin1().constData()))
            return jest;
        auto* widok = WidokZamiast(Znajdz<QTableWidget>(siatka.Name().toLatin1().constData()), stan_->UdzialSiatki(siatka));
        if (widok)
            widok->setMinimumHeight(120);
        return widok;
    }

    void Siatki()
    {
        TStringGridView* bc = Siatka(stan_->SG_BC);
        Siatka(stan_->SG_BC_Reservations);
        TStringGridView* ocena = Siatka(stan_->SG_BC_Rating);
        Siatka(stan_->SG_BC_RatingSzczegoly);
        if (bc) {
            bc->setEnabled(true);
            // The flag is added to the options already set, so the grid's other options stay.
            stan_->SG_BC.SetOptions(stan_->SG_BC.Options() | goEditing);
            bc->OnZastosuj = [p = Polecenie(&SG_BCKeyDown)] { RunIfIdle(p); };
        }
        for (const char* n : {"SG_BC_Reservations", "SG_BC_RatingSzczegoly"})
            if (auto* w = Znajdz<QWidget>(n))
                w->setEnabled(true);
        if (ocena) {
            ocena->setEnabled(true);
            QObject::connect(ocena, &QAbstractItemView::clicked, ocena,
                             [p = Polecenie(&SG_BC_RatingClick)] { RunIfIdle(p); });
        }
        // This hook is a global, not a member of the record, so it has to be emptied separately
        // when the window is destroyed.
        OnBC_RatingClick = Polecenie(&SG_BC_RatingClick);
        QObject::connect(&okno_, &QObject::destroyed, [] { OnBC_RatingClick = nullptr; });
    }

    static void PokazListe(QListWidget* lista, const TStanListy& stan)
    {
        if (!lista)
            return;
        // Refilling and moving the row would otherwise emit the list's selection signals as if the
        // user had acted.
        const QSignalBlocker blokada(lista);
        QStringList biezace;
        for (int i = 0; i < lista->count(); ++i)
            biezace << lista->item(i)->text();
        // The items are rebuilt only when the texts differ. If the record goes from row 0 to row 1
        // with the same texts, only the current row moves; if it gains a third text, the list is
        // cleared and filled again.
        if (biezace != stan.Items()) {
            lista->clear();
            lista->addItems(stan.Items());
        }
        // An index of -1 leaves the list with no current row.
        lista->setCurrentRow(stan.ItemIndex());
    }

    // The list state passed in must be a member of the record: the lambdas keep a reference to it,
    // which is valid only as long as the record is.
    void PowiazListe(const char* nazwa, TStanListy& stan)
    {
        // The callback is stored in the record, which is shared and may outlive the widget.
        // QPointer turns null when the list is deleted, and PokazListe then returns at once.
        const QPointer<QListWidget> lista = Znajdz<QListWidget>(nazwa);
        if (!lista)
            return;
        lista->setEnabled(true);
        stan.SetOnChange([lista, &stan] { PokazListe(lista, stan); });
        PokazListe(lista, stan);
        // The weak pointer is tested first, because the reference to the list state must not be
        // touched after the record has gone.
        QObject::connect(&okno_, &QObject::destroyed, [s = std::weak_ptr<TStanForm_db>(stan_), &stan] {
            if (s.lock())
                stan.SetOnChange({});
        });
    }

    void Listy()
    {
        PowiazListe("ListBox_Zasoby", stan_->ListBox_Zasoby);
        PowiazListe("ListBox_Operations", stan_->ListBox_Operations);
        if (auto* zasoby = Znajdz<QListWidget>("ListBox_Zasoby")) {
            QObject::connect(zasoby, &QListWidget::itemClicked, zasoby,
                             [zasoby, s = std::weak_ptr<TStanForm_db>(stan_)] {
                                 const auto stan = s.lock();
                                 if (!stan)
                                     return;
                                 // The clicked row is stored first, since the command is given
                                 // only the record and not the widget.
                                 stan->ListBox_Zasoby.SetItemIndex(zasoby->currentRow());
                                 RunIfIdle([&stan] { ListBox_ZasobyClick(*stan); });
                             });
        }
        if (auto* panel = Znajdz<QWidget>("Panel37")) {
            panel->setEnabled(true);
            new TZdarzenieBC(panel, KlikBC, Polecenie(&Panel37Click));
        }
    }

    void Przycisk(QPushButton* p, void (*polecenie)(TStanForm_db&))
    {
        PodlaczPolecenie(&okno_, p, Polecenie(polecenie));
    }

    // The "Validate" button of the group " BC " carries no name of its own.
    QPushButton* PrzyciskWalidacji() const
    {
        // Takes the first button whose text matches exactly and gives it an object name, so that
        // it can be found by name from then on. Returns null if there is none.
        for (auto* p : zakladka_->findChildren<QPushButton*>())
            if (p->text() == QLatin1String("Validate")) {
                p->setObjectName(QStringLiteral("Button38_Validate"));
                return p;
            }
        return nullptr;
    }

    void Przyciski()
    {
        const std::pair<const char*, void (*)(TStanForm_db&)> przyciski[] = {
            {"Button_BCResCancellation", &Button_BCResCancellationClick},
            {"Button44", &Button44Click},
            {"Button45", &Button45Click},
            {"Button46", &Button46Click},
            {"Button43", &Button43Click},
            {"Button42", &Button42Click},
            {"Button_TworzenieBlokowNaBazieHarmonogramu", &Button_TworzenieBlokowNaBazieHarmonogramuClick},
            {"Button38", &Button38Click},
        };
        for (const auto& [nazwa, polecenie] : przyciski)
            Przycisk(Znajdz<QPushButton>(nazwa), polecenie);
        Przycisk(PrzyciskWalidacji(), &Button38Click);
        // ">>" and "<<" do nothing, as designed; enabled all the same.
        for (const char* n : {"BitBtn1", "BitBtn5"})
            if (auto* p = Znajdz<QPushButton>(n))
                p->setEnabled(true);
        // After "Read BC" the list and the chosen resource's grids show the
        // ledgers read.
        if (auto* czytaj = Znajdz<QPushButton>("Button37"))
            QObject::connect(czytaj, &QPushButton::clicked, &okno_, [p = Polecenie([](TStanForm_db& s) {
                                 // Qt runs the slots of a signal in the order they were connected,
                                 // so a slot that reads the ledgers has to be connected to this
                                 // button before this one.
                                 Panel37Click(s);
                                 ListBox_ZasobyClick(s);
                             })] { RunIfIdle(p); });
    }

    // An edit of the tab: its text into the record, then the command.
    void Edycja(QLineEdit* e, TStanTekstu TStanForm_db::*tekst, void (*polecenie)(const TStanForm_db&))
    {
        if (!e)
            return;
        e->setEnabled(true);
        QObject::connect(e, &QLineEdit::textChanged, e, [s = std::weak_ptr<TStanForm_db>(stan_), tekst, polecenie](const QString& t) {
            const auto stan = s.lock();
            if (!stan)
                return;
            // When the edit merely shows what the record already holds, the text is not written
            // back, which avoids a needless second change.
            if ((*stan.*tekst).Text() != t)
                (*stan.*tekst).SetText(t);
            // Runs at each change of the text, so at each typed character, and directly instead of
            // through RunIfIdle. The record is already up to date here.
            polecenie(*stan);
        });
    }

    void Edycje()
    {
        Edycja(Znajdz<QLineEdit>("Edit_BC_Owner"), &TStanForm_db::Edit_BC_Owner, &Edit_BC_OwnerChange);
        Edycja(Znajdz<QLineEdit>("Edit_BC_vT1"), &TStanForm_db::Edit_BC_vT1, &Edit_BC_vT1Change);
        Edycja(Znajdz<QLineEdit>("Edit_BC_vT2"), &TStanForm_db::Edit_BC_vT2, &Edit_BC_vT2Change);
        Edycja(Znajdz<QLineEdit>("Edit_BC_T1"), &TStanForm_db::Edit_BC_T1, &Edit_BC_T1Change);
        Edycja(Znajdz<QLineEdit>("Edit_BC_T2"), &TStanForm_db::Edit_BC_T2, &Edit_BC_T2Change);
        // Besides running on each change, the owner command can be run again with Enter or Ctrl+S
        // while the text stays the same.
        if (auto* wlasciciel = Znajdz<QLineEdit>("Edit_BC_Owner"))
            new TZdarzenieBC(wlasciciel, KlawiszZapisuBC, [s = std::weak_ptr<TStanForm_db>(stan_)] {
                if (const auto stan = s.lock())
                    Edit_BC_OwnerChange(*stan);
            });
    }

    void Etykiety()
    {
        // QLabel has no clicked signal, so the labels get event filters. Three of them share one
        // command.
        const std::pair<const char*, void (*)(TStanForm_db&)> etykiety[] = {
            {"Label39", &Label39Click},
            {"Label_BC_T1min", &Label_BC_LiczbaBlokowClick},
            {"Label_BC_T2max", &Label_BC_LiczbaBlokowClick},
            {"Label_BC_LiczbaBlokow", &Label_BC_LiczbaBlokowClick},
        };
        for (const auto& [nazwa, polecenie] : etykiety)
            if (auto* e = Znajdz<QLabel>(nazwa))
                new TZdarzenieBC(e, KlikBC, Polecenie(polecenie));
    }

    // Every copy of "show operations list" runs the one command, which
    // reads this tab's box.
    void PoleOpcji(QCheckBox* pole)
    {
        if (!pole)
            return;
        pole->setEnabled(true);
        // Uses clicked, not toggled, so the command follows the user's action and not a setChecked
        // call from code.
        QObject::connect(pole, &QCheckBox::clicked, pole, [p = Polecenie(&CheckBox18Click)] { RunIfIdle(p); });
    }

    void Opcje()
    {
        QCheckBox* pole = Znajdz<QCheckBox>("CheckBox18");
        const QPointer<QWidget> panel = Znajdz<QWidget>("Panel28");
        const QPointer<QGroupBox> panel31 = Znajdz<QGroupBox>("Panel31");
        if (!pole || !panel)
            return;
        // Qt emits toggled before clicked. Ticking an empty box therefore first stores true in the
        // record, and CheckBox18Click, connected to clicked, then reads the new state.
        QObject::connect(pole, &QCheckBox::toggled, pole, [s = std::weak_ptr<TStanForm_db>(stan_)](bool z) {
            if (const auto stan = s.lock())
                stan->CheckBox18.SetChecked(z);
        });
        PoleOpcji(pole);
        panel->setEnabled(true);
        // The callback is kept inside the record itself, so a plain pointer to the record is
        // enough; a shared pointer here would form a cycle and the record would never be freed.
        stan_->Panel28Widoczny.SetOnChange([panel, s = stan_.get()] {
            if (panel)
                panel->setVisible(s->Panel28Widoczny.Checked());
        });
        // The callback covers later changes only, so the starting visibility is set here.
        panel->setVisible(stan_->Panel28Widoczny.Checked());
        if (panel31) {
            panel31->setEnabled(true);
            stan_->Panel31.SetOnChange([panel31, s = stan_.get()] {
                if (panel31)
                    panel31->setTitle(s->Panel31.Text());
            });
        }
        QObject::connect(&okno_, &QObject::destroyed, [s = std::weak_ptr<TStanForm_db>(stan_)] {
            if (const auto stan = s.lock()) {
                stan->Panel28Widoczny.SetOnChange({});
                stan->Panel31.SetOnChange({});
            }
        });
    }

    // A group box of copies at the top of a tab's contents.
    static QGroupBox* GrupaKopii(QWidget* strona, const char* nazwa, const char* napis)
    {
        if (!strona)
            return nullptr;
        // If the page has a scroll area, the group goes into its contents so that it scrolls with
        // the rest; otherwise it goes onto the page itself.
        auto* przewijana = strona->findChild<QScrollArea*>();
        QWidget* tresc = przewijana ? przewijana->widget() : strona;
        auto* uklad = qobject_cast<QBoxLayout*>(tresc->layout());
        auto* grupa = new QGroupBox(ResStr(napis), tresc);
        grupa->setObjectName(QString::fromLatin1(nazwa));
        // The constructor installs the layout on the group, and Kopie later adds its widgets
        // through layout().
        new QHBoxLayout(grupa);
        if (uklad)
            uklad->insertWidget(0, grupa);
        return grupa;
    }

    // The copies run this tab's commands: what they show is theirs, what
    // the commands read is this tab's.
    void Kopie()
    {
        QGroupBox* mm = GrupaKopii(okno_.findChild<QWidget*>(QStringLiteral("Tov_MM")), "GroupBox_BC_TovMM",
                                   " BC Resources rating ");
        if (mm) {
            const std::pair<const char*, void (*)(const TStanForm_db&)> edycje[] = {
                {"Edit_BC_vT1_TovMM", &Edit_BC_vT1Change},
                {"Edit_BC_vT2_TovMM", &Edit_BC_vT2Change},
                {"Edit_BC_T1_TovMM", &Edit_BC_T1Change},
                {"Edit_BC_T2_TovMM", &Edit_BC_T2Change},
            };
            // Runs parallel to the table above: entry i supplies the starting text for edit i, so
            // both must keep the same order and length.
            const TStanTekstu* teksty[] = {&stan_->Edit_BC_vT1, &stan_->Edit_BC_vT2, &stan_->Edit_BC_T1,
                                           &stan_->Edit_BC_T2};
            for (std::size_t i = 0; i < std::size(edycje); ++i) {
                // The text is given before textChanged is connected, so building the copy runs no
                // command.
                auto* e = new QLineEdit(teksty[i]->Text(), mm);
                e->setObjectName(QString::fromLatin1(edycje[i].first));
                mm->layout()->addWidget(e);
                QObject::connect(e, &QLineEdit::textChanged, e,
                                 [s = std::weak_ptr<TStanForm_db>(stan_), polecenie = edycje[i].second] {
                                     if (const auto stan = s.lock())
                                         polecenie(*stan);
                                 });
            }
            auto* ocen = new QPushButton(ResStr("Rate "), mm);
            ocen->setObjectName(QStringLiteral("Button43_TovMM"));
            mm->layout()->addWidget(ocen);
            Przycisk(ocen, &Button43Click);
        }
        QWidget* fd = okno_.findChild<QWidget*>(QStringLiteral("TabSheet_FireDac"));
        // Either group is null when its tab was not found, and is then skipped. The boxes are
        // named CheckBox18_TovMM and CheckBox18_FireDac.
        for (QGroupBox* g : {mm, GrupaKopii(fd, "GroupBox_BC_FireDac", " Options ")}) {
            if (!g)
                continue;
            auto* pole = new QCheckBox(ResStr("show operations list"), g);
            pole->setObjectName(QStringLiteral("CheckBox18_") + (g == mm ? QStringLiteral("TovMM") : QStringLiteral("FireDac")));
            g->layout()->addWidget(pole);
            PoleOpcji(pole);
        }
    }

    QWidget& okno_;
    QWidget* zakladka_;
    std::shared_ptr<TStanForm_db> stan_;
};

} // namespace

// Call once per window, after its tabs are built. A second call would add another set of event
// filters and copied groups, and each click would run its command twice.
void PodlaczZakladkeBC(QWidget& okno, const std::shared_ptr<TStanForm_db>& stan)
{
    TZakladkaBC zakladka(okno, stan);
    zakladka.Podlacz();
}
