/*
 * Ties core state objects to Qt widgets. A change in the state runs its SetOnChange callback,
 * which refreshes the widget; lists and drop-downs do so with their signals blocked, and send the
 * user's selection back through SetItemIndex. The destructor cuts both directions, so neither side
 * calls the other afterwards.
 */
#include "ui/powiazaniakontrolek.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "app/stanykontrolek.h"

namespace {

// Whether the widget's items differ from the state's.
template <class Tekst>
bool InnePozycje(const TStanListy& lista, int liczba, Tekst tekst)
{
    if (liczba != lista.Count())
        return true;
    for (int i = 0; i < liczba; ++i)
        if (tekst(i) != lista.Items()[i])
            return true;
    return false;
}

void PokazListe(const TStanListy& lista, QListWidget& widok)
{
    // Refilling moves the current row; without the block those passing rows would be written into
    // the state as its ItemIndex.
    const QSignalBlocker blokada(&widok);
    // Refilled only when the items differ, so a mere change of selection leaves them in place.
    if (InnePozycje(lista, widok.count(), [&](int i) { return widok.item(i)->text(); })) {
        widok.clear();
        widok.addItems(lista.Items());
    }
    widok.setCurrentRow(lista.ItemIndex());
}

void PokazRozwijana(const TStanListy& lista, QComboBox& widok)
{
    const QSignalBlocker blokada(&widok);
    if (InnePozycje(lista, widok.count(), [&](int i) { return widok.itemText(i); })) {
        widok.clear();
        widok.addItems(lista.Items());
    }
    widok.setCurrentIndex(lista.ItemIndex());
    // A negative width leaves the size to the layout.
    if (lista.Width() >= 0)
        widok.setFixedWidth(lista.Width());
}

} // namespace

TPowiazaniaKontrolek::~TPowiazaniaKontrolek()
{
    for (TStanKontrolki* kontrolka : powiazane_)
        kontrolka->SetOnChange({});
    // A widget deleted earlier reads as null here and fails both casts, so it is passed over.
    for (const QPointer<QWidget>& widok : listy_) {
        // The null receiver cuts every connection to this signal, not just the one made in Lista.
        if (auto* lista = qobject_cast<QListWidget*>(widok))
            QObject::disconnect(lista, &QListWidget::currentRowChanged, nullptr, nullptr);
        if (auto* rozwijana = qobject_cast<QComboBox*>(widok))
            QObject::disconnect(rozwijana, &QComboBox::currentIndexChanged, nullptr, nullptr);
    }
}

QLabel* TPowiazaniaKontrolek::Etykieta(TStanTekstu& tekst, const QString& nazwa, QWidget* rodzic)
{
    auto* etykieta = new QLabel(tekst.Text(), rodzic);
    etykieta->setObjectName(nazwa);
    tekst.SetOnChange([etykieta, &tekst] { etykieta->setText(tekst.Text()); });
    powiazane_.push_back(&tekst);
    return etykieta;
}

QListWidget* TPowiazaniaKontrolek::Lista(TStanListy& lista, const QString& nazwa, QWidget* rodzic)
{
    auto* widok = new QListWidget(rodzic);
    widok->setObjectName(nazwa);
    PokazListe(lista, *widok);
    lista.SetOnChange([widok, &lista] { PokazListe(lista, *widok); });
    powiazane_.push_back(&lista);
    listy_.emplace_back(widok);
    QObject::connect(widok, &QListWidget::currentRowChanged, widok, [&lista](int wiersz) {
        lista.SetItemIndex(wiersz);
    });
    return widok;
}

QComboBox* TPowiazaniaKontrolek::Rozwijana(TStanListy& lista, const QString& nazwa, QWidget* rodzic)
{
    auto* widok = new QComboBox(rodzic);
    widok->setObjectName(nazwa);
    PokazRozwijana(lista, *widok);
    lista.SetOnChange([widok, &lista] { PokazRozwijana(lista, *widok); });
    powiazane_.push_back(&lista);
    listy_.emplace_back(widok);
    QObject::connect(widok, &QComboBox::currentIndexChanged, widok, [&lista](int i) { lista.SetItemIndex(i); });
    return widok;
}
