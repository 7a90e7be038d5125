/*
 * Runs text commands on one page's memo: its text is split into lines, a function changes the list
 * in place, and the result replaces the text. Two more buttons call functions that take nothing
 * from the page. Two labels with test-data file names are refreshed whenever the page becomes the
 * current tab.
 */
#include "spreadsheet/gui/zakladkawirtalon.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "app/zakladkiwymiany.h"
#include "exchange/eksportjsonaps.h"

namespace {

template <class W>
W* NaStronieWL(QWidget* strona, const char* nazwa)
{
    return strona ? strona->findChild<W*>(QString::fromLatin1(nazwa)) : nullptr;
}

// A memo command: the memo's lines in, what the command leaves shown.
void MemoWL(QWidget& okno, QPushButton* przycisk, QPlainTextEdit* memo, void (*polecenie)(QStringList&))
{
    const QPointer<QPlainTextEdit> m(memo);
    PodlaczPolecenie(&okno, przycisk, [m, polecenie] {
        if (!m)
            return;
        QStringList linie = m->toPlainText().split(u'\n');
        // Splitting an empty text yields one empty line, so the list is cleared to give the
        // command no lines at all.
        if (m->toPlainText().isEmpty())
            linie.clear();
        polecenie(linie);
        m->setPlainText(linie.join(u'\n'));
    });
}

void PokazPlikiWL(QWidget* strona)
{
    QString l6;
    QString l7;
    // When no names are available, the labels keep their earlier text.
    if (!PlikiDanychTestowych(l6, l7))
        return;
    if (auto* e = NaStronieWL<QLabel>(strona, "Label6"))
        e->setText(l6);
    if (auto* e = NaStronieWL<QLabel>(strona, "Label7"))
        e->setText(l7);
}

} // namespace

void PodlaczZakladkeWirtaLon(QWidget& okno, QTabWidget* PageControl1)
{
    QWidget* strona = okno.findChild<QWidget*>(QStringLiteral("TabSheet_wirtaS"));
    if (!strona)
        return;
    auto* memo = NaStronieWL<QPlainTextEdit>(strona, "Memo1");
    MemoWL(okno, NaStronieWL<QPushButton>(strona, "Button7"), memo, &JsonOdczytDaneWe);
    MemoWL(okno, NaStronieWL<QPushButton>(strona, "Button9"), memo, &JsonOdczytParametrow);
    MemoWL(okno, NaStronieWL<QPushButton>(strona, "Button12"), memo, &JsonOdczytKryteriow);
    MemoWL(okno, NaStronieWL<QPushButton>(strona, "Button8"), memo, &JsonZapisDanychWy);
    PodlaczPolecenie(&okno, NaStronieWL<QPushButton>(strona, "Button15"), [] { WriteApsInputJson(); });
    PodlaczPolecenie(&okno, NaStronieWL<QPushButton>(strona, "Button_OdczytJSON_bezposredni"),
                     [] { JsonOdczytBezposredni(); });
    // currentChanged comes only on a switch, so a page already in front at this point gets its
    // labels the next time it is selected. With strona as the context, the connection ends when
    // the page is destroyed.
    QObject::connect(PageControl1, &QTabWidget::currentChanged, strona, [PageControl1, strona] {
        if (PageControl1->currentWidget() == strona)
            PokazPlikiWL(strona);
    });
}
