#include "schedule/tuzupelnieniehpola.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/polamodelu.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/twariantoperacji.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/tlistauzupelnien.h"

TUzupelnienieHPola::TUzupelnienieHPola(THPole* whpo, THGrupaKompetencji* whgk)
    : whPole(whpo)
    , whGrupyKompetencji(whgk)
{
    if (O_S)
        idw = ++O_S->IndeksOstatniegoUzupelnieniaHPola;
}

TUzupelnienieHPola::~TUzupelnienieHPola()
{
    if (THPole* pole = LiveAs<THPole>(whPole))
        std::erase(pole->ListaUzupelnien, this);
}

const TTermin* TUzupelnienieHPola::DodajTermin(int32_t tr, int32_t tz)
{
    TTermin termin;
    termin.Trozp = tr;
    termin.Tzak = tz;
    return DodajKopieTerminu(termin);
}

const TTermin* TUzupelnienieHPola::DodajKopieTerminu(const TTermin& wzor)
{
    auto termin = std::make_unique<TTermin>();
    termin->KopiujZ(wzor);
    ListaZajmowanychTerminow.terminy_.push_back(std::move(termin));
    Oznacz();
    return ListaZajmowanychTerminow.back();
}

bool TUzupelnienieHPola::UsunTermin(int32_t indeks)
{
    auto& terminy = ListaZajmowanychTerminow.terminy_;
    if (indeks < 0 || indeks >= static_cast<int32_t>(terminy.size()))
        return false;
    terminy.erase(terminy.begin() + indeks);
    Oznacz();
    return true;
}

void TUzupelnienieHPola::UsunTerminy()
{
    ListaZajmowanychTerminow.terminy_.clear();
    Oznacz();
}

void TUzupelnienieHPola::Oznacz()
{
    if (listaZasobu_)
        listaZasobu_->Oznacz();
}

int32_t TUzupelnienieHPola::TjSum() const
{
    int32_t suma = 0;
    for (const auto& t : ListaZajmowanychTerminow)
        suma += t->tjZuzyty;
    return suma;
}

double TUzupelnienieHPola::TjRSum() const
{
    double suma = 0.0;
    for (const auto& t : ListaZajmowanychTerminow)
        suma += t->tjZuzytyR;
    return suma;
}

QString TUzupelnienieHPola::IdentyfikatorKompetencji() const
{
    if (dynamic_cast<const THStanowisko*>(wHZasob)) {
        if (whPole && whPole->wOperacjiZ && whPole->wOperacjiZ->wOperacjiTech)
            return whPole->wOperacjiZ->wOperacjiTech->IdentyfikatorKompetencjiGlownej;
    } else if (dynamic_cast<const THPracownik*>(wHZasob)) {
        if (whGrupyKompetencji && whGrupyKompetencji->wGrupyKompetencji)
            return whGrupyKompetencji->wGrupyKompetencji->IdentyfikatorKompetencji;
    }
    return QString();
}

TFaktyOpisuUzupelnienia TUzupelnienieHPola::FaktyOpisu() const
{
    TFaktyOpisuUzupelnienia f;
    f.idw = idw;
    const TWariantOperacji* ww = whPole ? whPole->wWariantu : nullptr;
    f.maOperacje = ww && ww->wOpTech;
    f.NrOperacji = f.maOperacje ? ww->wOpTech->NrOperacji : 0;
    const THProces* proces = whPole ? whPole->wHProcesu : nullptr;
    f.maProces = proces && proces->wProcesuZ && proces->wProcesuZ->wProcesuT;
    if (f.maProces)
        f.proces = proces->wProcesuZ->wProcesuT->Id;
    f.maGrupe = whGrupyKompetencji && whGrupyKompetencji->wGrupyKompetencji;
    if (f.maGrupe)
        f.grupa = whGrupyKompetencji->wGrupyKompetencji->Id;
    return f;
}

QString TUzupelnienieHPola::Opis(const TFaktyOpisuUzupelnienia& f, const QString& terminy)
{
    QString s = f.maOperacje ? QStringLiteral("O") + QString::number(f.NrOperacji) : QStringLiteral("wWariantu=nil");
    s += f.maProces ? QStringLiteral(", ") + f.proces : QStringLiteral(", wHProcesu=nil");
    s += f.maGrupe ? QStringLiteral(", wgk: ") + f.grupa : QStringLiteral(", wgk=nil");
    return QStringLiteral(" <wuz.idw:") + QString::number(f.idw) + QStringLiteral(">,") + s
        + QStringLiteral(", terminy: ") + (terminy.isEmpty() ? QStringLiteral("brak") : terminy);
}

QString TUzupelnienieHPola::Opis() const
{
    QString terminy;
    for (const auto& t : ListaZajmowanychTerminow)
        terminy += t->OpisFull();
    return Opis(FaktyOpisu(), terminy);
}

#define POLE(field) ZORV_POLE_MODELU(TUzupelnienieHPola, TUzupelnienieHPola, field)

const TFieldTable<TUzupelnienieHPola>& TUzupelnienieHPola::Pola()
{
    static const TFieldTable<TUzupelnienieHPola> pola =
        TabelaPolModelu<TUzupelnienieHPola>({POLE(IdGrupyZasobowWirtaLon)});
    return pola;
}
#undef POLE
