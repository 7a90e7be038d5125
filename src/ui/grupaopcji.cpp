/*
 * Builds a framed row of radio buttons whose ids are their positions in the list, and passes on
 * which one gets switched on.
 */
#include "ui/grupaopcji.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

QButtonGroup* UtworzGrupeOpcji(QWidget* rodzic, const char* nazwa, const QString& tytul, const QStringList& pozycje)
{
    auto* ramka = new QGroupBox(tytul, rodzic);
    ramka->setObjectName(QString::fromLatin1(nazwa));
    auto* w = new QHBoxLayout(ramka);
    auto* grupa = new QButtonGroup(ramka);
    grupa->setObjectName(QString::fromLatin1(nazwa));
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(pozycje[i], ramka);
        grupa->addButton(r, i);
        w->addWidget(r);
    }
    return grupa;
}

void PoWyborzeOpcji(QButtonGroup* grupa, QObject* kontekst, std::function<void(int)> klikniecie)
{
    QObject::connect(grupa, &QButtonGroup::idToggled, kontekst,
                     [klikniecie = std::move(klikniecie)](int id, bool wlaczony) {
                         // Going from item 0 to item 2 toggles both buttons, 0 off and 2 on; only
                         // the second counts, so klikniecie runs once.
                         if (wlaczony)
                             klikniecie(id);
                     });
}
