#include "ui/powiazaniakontrolek.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "app/stanykontrolek.h"

namespace {

void PokazListe(const TStanListy& lista, QListWidget& widok)
{
    const QSignalBlocker blokada(&widok);
    if (widok.count() != lista.Count() || [&] {
            for (int i = 0; i < lista.Count(); ++i)
                if (widok.item(i)->text() != lista.Items()[i])
                    return true;
            return false;
        }()) {
        widok.clear();
        widok.addItems(lista.Items());
    }
    widok.setCurrentRow(lista.ItemIndex());
}

} // namespace

TPowiazaniaKontrolek::~TPowiazaniaKontrolek()
{
    for (TStanKontrolki* kontrolka : powiazane_)
        kontrolka->SetOnChange({});
    for (const QPointer<QListWidget>& widok : listy_) {
        if (widok)
            QObject::disconnect(widok, &QListWidget::currentRowChanged, nullptr, nullptr);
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
