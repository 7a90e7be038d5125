#include "ui/tformzasoby.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/stanformzasoby.h"
#include "views/sg_kalendarze.h"
#include "views/sg_systemprodukcyjny.h"
#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"

TFormZasoby::TFormZasoby(TSystemProdukcyjny& system, QWidget* parent)
    : QWidget(parent, Qt::Window), system_(system)
{
    TStanFormZasoby& stan = OtworzOkno<TStanFormZasoby>();
    stan_ = std::static_pointer_cast<TStanFormZasoby>(stan.shared_from_this());
    setObjectName(QStringLiteral("FormZasoby"));
    setWindowTitle(ResStr("System produkcyjny"));
    auto* uklad = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(PageControl1);

    QVBoxLayout* strona = DodajStrone(ResStr("Stanowiska"), "TabSheet_Stanowiska");
    DodajEtykiete(strona, stan.Label_Resources, QStringLiteral("Label_Resources"));
    DodajSiatke(strona, stan.SG_Stanowiska);
    DodajSiatke(strona, stan.SG_ResourceBreaks);

    strona = DodajStrone(ResStr("Pracownicy"), "TabSheet_Pracownicy");
    DodajEtykiete(strona, stan.Label_Pracownicy, QStringLiteral("Label_Pracownicy"));
    DodajSiatke(strona, stan.SG_Pracownicy);
    DodajEtykiete(strona, stan.Label_PracownikKompetencje, QStringLiteral("Label_PracownikKompetencje"));
    DodajSiatke(strona, stan.SG_PracownikKompetencje);
    DodajSiatke(strona, stan.sg_PracownikPrzerwyNadgodziny);

    strona = DodajStrone(ResStr("Grupy pracowników"), "TabSheet_GrupyPracownikow");
    DodajEtykiete(strona, stan.Label_GrupyPracownikow, QStringLiteral("Label_GrupyPracownikow"));
    DodajSiatke(strona, stan.SG_GrupyKompetencji);
    DodajEtykiete(strona, stan.Label_PracownicyWGrupie, QStringLiteral("Label_PracownicyWGrupie"));
    DodajSiatke(strona, stan.SG_PracownicyWGrupie);

    strona = DodajStrone(ResStr("Kalendarze"), "TabSheet_Kalendarze");
    DodajEtykiete(strona, stan.Label_Calendars, QStringLiteral("Label_Calendars"));
    DodajEtykiete(strona, stan.Edit_LiczbaTygodni, QStringLiteral("Edit_LiczbaTygodni"));
    DodajSiatke(strona, stan.SG_BazaKalendarzy);
    DodajEtykiete(strona, stan.Label4, QStringLiteral("Label4"));
    DodajSiatke(strona, stan.SG_KalendarzTerminy);
    DodajEtykiete(strona, stan.Label18, QStringLiteral("Label18"));
    DodajSiatke(strona, stan.SG_KalendarzTerminyCykliczne);
    DodajSiatke(strona, stan.SG_KalendarzWydajnosci);

    Wypelnij();
}

// The state closes before the views go; they hold its grids only weakly.
TFormZasoby::~TFormZasoby()
{
    for (TStanTekstu* tekst : {&stan_->Label_Resources, &stan_->Label_Pracownicy, &stan_->Label_PracownikKompetencje,
                               &stan_->Label_GrupyPracownikow, &stan_->Label_PracownicyWGrupie,
                               &stan_->Label_Calendars, &stan_->Edit_LiczbaTygodni, &stan_->Label4, &stan_->Label18})
        tekst->SetOnChange({});
    ZamknijOkno<TStanFormZasoby>();
}

void TFormZasoby::Zastosuj()
{
    DaneZeSG(system_, 0);
    if (BazaKalendarzy())
        DaneZeSG(*BazaKalendarzy());
    Wypelnij();
}

void TFormZasoby::Wypelnij()
{
    if (BazaKalendarzy())
        DaneDoSG(*BazaKalendarzy());
    DaneDoSG(system_);
}

QVBoxLayout* TFormZasoby::DodajStrone(const QString& tytul, const char* nazwa)
{
    auto* strona = new QWidget(PageControl1);
    strona->setObjectName(QString::fromLatin1(nazwa));
    PageControl1->addTab(strona, tytul);
    return new QVBoxLayout(strona);
}

void TFormZasoby::DodajSiatke(QVBoxLayout* strona, TStringGrid& siatka)
{
    auto* widok = new TStringGridView(stan_->UdzialSiatki(siatka), strona->parentWidget());
    widok->OnZastosuj = [this] { Zastosuj(); };
    strona->addWidget(widok);
}

void TFormZasoby::DodajEtykiete(QVBoxLayout* strona, TStanTekstu& tekst, const QString& nazwa)
{
    auto* etykieta = new QLabel(tekst.Text(), strona->parentWidget());
    etykieta->setObjectName(nazwa);
    tekst.SetOnChange([etykieta, &tekst] { etykieta->setText(tekst.Text()); });
    strona->addWidget(etykieta);
}
