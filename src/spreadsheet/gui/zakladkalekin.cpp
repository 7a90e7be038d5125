#include "spreadsheet/gui/zakladkalekin.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "app/zakladkiwymiany.h"
#include "exchange/tdane_wejsciowe.h"
#include "exchange/tdane_z_lekina.h"

namespace {

template <class W>
W* NaStronieLK(QWidget* strona, const char* nazwa)
{
    return strona ? strona->findChild<W*>(QString::fromLatin1(nazwa)) : nullptr;
}

// The memo and the labels of "Lekin" as the reader's record has them.
void PokazLekinLK(QWidget* strona)
{
    const TDane_Wejsciowe* dane = Dane_Wejsciowe();
    if (!dane)
        return;
    if (auto* l = NaStronieLK<QLabel>(strona, "Label9"); l && !dane->Kontrolki.Label9.isEmpty())
        l->setText(dane->Kontrolki.Label9);
    if (auto* l = NaStronieLK<QLabel>(strona, "Label8"); l && !dane->Kontrolki.Label8.isEmpty())
        l->setText(dane->Kontrolki.Label8);
    if (auto* m = NaStronieLK<QPlainTextEdit>(strona, "Memo2"))
        m->setPlainText(dane->Kontrolki.Memo2.join(u'\n'));
}

// A main-window action by its name; nothing without the main window.
void AkcjaGlownegoLK(QWidget& okno, const char* nazwa)
{
    QWidget* glowne = okno.parentWidget();
    if (auto* a = glowne ? glowne->findChild<QAction*>(QString::fromLatin1(nazwa)) : nullptr)
        a->trigger();
}

// The programme window's operation pages start from the first.
void PierwszaStronaProgramuLK()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form_k1"))
            if (auto* strony = w->findChild<QTabWidget*>(QStringLiteral("PageControl2")))
                strony->setCurrentIndex(0);
}

} // namespace

void PodlaczZakladkeLekin(QWidget& okno)
{
    QWidget* strona = okno.findChild<QWidget*>(QStringLiteral("TabSheet_Lekin"));
    if (!strona)
        return;
    QWidget* o = &okno;
    // The main window's readers may close this window before the page is
    // shown again: then there is no page to show.
    const QPointer<QWidget> zywa(strona);
    PodlaczPolecenie(&okno, NaStronieLK<QPushButton>(strona, "Button16"), [o, zywa] {
        AkcjaGlownegoLK(*o, "Action_LekinOdczytMch");
        PokazLekinLK(zywa);
    });
    PodlaczPolecenie(&okno, NaStronieLK<QPushButton>(strona, "Button17"), [o, zywa] {
        AkcjaGlownegoLK(*o, "Action_LekinOdczytJob");
        PokazLekinLK(zywa);
    });
    PodlaczPolecenie(&okno, NaStronieLK<QPushButton>(strona, "Button18"), [strona] {
        if (TDane_Wejsciowe* dane = Dane_Wejsciowe())
            dane->Lekina().DaneDoMemo(dane->Kontrolki.Memo2);
        PokazLekinLK(strona);
    });
    PodlaczPolecenie(&okno, NaStronieLK<QPushButton>(strona, "Button19"), [] {
        if (DalejLekin())
            PierwszaStronaProgramuLK();
    });
    if (auto* m = NaStronieLK<QPlainTextEdit>(strona, "Memo2"))
        m->setEnabled(true);
}
