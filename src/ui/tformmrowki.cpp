/*
 * Shows the ant-colony search's parameters in an editable grid and moves them between that grid
 * and the settings held by O_S. The grid's data lives in the state object and the view displays
 * it. Every show refills the grid from the settings, so edits that were not written back with the
 * update button are lost then.
 */
#include "ui/tformmrowki.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/obslugaT.h"
#include "app/stanformmrowki.h"
#include "app/ustawieniaoperacje.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"

TFormMrowki::TFormMrowki(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FormMrowki"));
    setWindowTitle(QStringLiteral("FormMrowki"));
    TStanFormMrowki& stan = OtworzOkno<TStanFormMrowki>();
    stan_ = std::static_pointer_cast<TStanFormMrowki>(stan.shared_from_this());
    // Editing is added to the options already set, which stay as they are.
    stan_->SG_AlgMR_parametry.SetOptions(stan_->SG_AlgMR_parametry.Options() | goEditing);
    auto* uklad = new QVBoxLayout(this);
    auto* naglowek = new QLabel(ResStr("Algorytm mrówkowy - ustawienia"), this);
    naglowek->setObjectName(QStringLiteral("Panel1"));
    uklad->addWidget(naglowek);
    SG_AlgMR_parametry = new TStringGridView(stan_->UdzialSiatki(stan_->SG_AlgMR_parametry), this);
    uklad->addWidget(SG_AlgMR_parametry);
    auto* przyciski = new QHBoxLayout;
    auto* aktualizuj = new QPushButton(ResStr("Aktualizuj"), this);
    aktualizuj->setObjectName(QStringLiteral("ButtonAktualizuj"));
    connect(aktualizuj, &QPushButton::clicked, this, &TFormMrowki::ButtonAktualizujClick);
    auto* domyslne = new QPushButton(QStringLiteral("Default"), this);
    domyslne->setObjectName(QStringLiteral("ButtonSetDefault"));
    connect(domyslne, &QPushButton::clicked, this, &TFormMrowki::ButtonSetDefaultClick);
    przyciski->addWidget(aktualizuj);
    przyciski->addWidget(domyslne);
    uklad->addLayout(przyciski);
}

TFormMrowki::~TFormMrowki()
{
    // Closes the state only while the registered one is still this window's own, so a state opened
    // since then by someone else is left alone.
    if (Okno<TStanFormMrowki>() == stan_.get())
        ZamknijOkno<TStanFormMrowki>();
}

void TFormMrowki::PokazUstawienia()
{
    AlgMrowkowyValuesToSG(O_S->UstawieniaINI_Mrowki, stan_->SG_AlgMR_parametry);
}

void TFormMrowki::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PokazUstawienia();
}

void TFormMrowki::ButtonAktualizujClick()
{
    AlgMrowkowyValuesFromSG(O_S->UstawieniaINI_Mrowki, stan_->SG_AlgMR_parametry);
}

void TFormMrowki::ButtonSetDefaultClick()
{
    // The defaults go straight into the settings and the grid is then refilled from them, so the
    // reset takes effect without the update button.
    O_S->AlgMrowkowySetDefalutValues();
    PokazUstawienia();
}

QWidget* UtworzFormMrowki(QWidget* glowne)
{
    return new TFormMrowki(glowne);
}
