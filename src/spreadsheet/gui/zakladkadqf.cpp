/*
 * Forwards two controls of one page to their counterparts on another page of the same window, so
 * the work is done by whatever handlers the counterparts carry. The forwarding controls are found
 * by caption and given names, the targets by object name. Nothing is connected unless both pages
 * exist.
 */
#include "spreadsheet/gui/zakladkadqf.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <type_traits>

#include "platform/resourcestrings.h"

namespace {

template <class W>
W* NaStronieDQ(QWidget* strona, const char* nazwa)
{
    return strona ? strona->findChild<W*>(QString::fromLatin1(nazwa)) : nullptr;
}

// The first control of that kind on the page whose caption is napis,
// given its name.
template <class W>
W* WgNapisuDQ(QWidget* strona, const char* napis, const char* nazwa)
{
    if (!strona)
        return nullptr;
    for (W* w : strona->findChildren<W*>()) {
        // A combo box has no text(), so its placeholder text is compared instead; the branch not
        // taken is never compiled for that type.
        const QString tekst = [w] {
            if constexpr (std::is_same_v<W, QComboBox>)
                return w->placeholderText();
            else
                return w->text();
        }();
        if (tekst == ResStr(napis)) {
            w->setObjectName(QString::fromLatin1(nazwa));
            return w;
        }
    }
    return nullptr;
}

} // namespace

void PodlaczZakladkeDQF(QWidget& okno)
{
    QWidget* strona = okno.findChild<QWidget*>(QStringLiteral("TabSheet_DQF"));
    QWidget* tabele = okno.findChild<QWidget*>(QStringLiteral("TabSheet_tabeleDB"));
    if (!strona || !tabele)
        return;
    const QPointer<QPushButton> otworz = NaStronieDQ<QPushButton>(tabele, "Button2");
    if (auto* skk = WgNapisuDQ<QPushButton>(strona, "read *.skk", "Button2_DQF")) {
        skk->setEnabled(true);
        QObject::connect(skk, &QPushButton::clicked, skk, [otworz] {
            // click() goes through the target's own clicked signal, and a disabled target ignores
            // it.
            if (otworz)
                otworz->click();
        });
    }
    const QPointer<QComboBox> tabela = NaStronieDQ<QComboBox>(tabele, "ComboBox1");
    if (auto* sekwencja = WgNapisuDQ<QComboBox>(strona, "Load input sequence", "ComboBox1_DQF")) {
        sekwencja->setEnabled(true);
        QObject::connect(sekwencja, &QComboBox::activated, sekwencja, [tabela] {
            // The index sent is the target list's own current one, not the entry picked here; it
            // is -1 when the target has no choice.
            if (tabela)
                emit tabela->activated(tabela->currentIndex());
        });
    }
}
