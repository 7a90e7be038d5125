#include "support/mapafixture.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"

namespace zorv::test {

namespace {

// Makes model objects with `dodaj` until one with the Id exists; returns it
// (nullptr for an Id the numbering does not reach).
template <class Lista, class Dodaj>
auto* ZrobDoId(const Lista& lista, const QString& id, Dodaj dodaj)
{
    for (int proby = 0; proby <= 100; ++proby) {
        for (const auto& obiekt : lista)
            if (obiekt->Id == id)
                return obiekt.get();
        dodaj();
    }
    ADD_FAILURE() << "no resource " << id.toStdString();
    return static_cast<decltype(lista.front().get())>(nullptr);
}

} // namespace

TListaTerminow Terminy(const QString& opis)
{
    TListaTerminow lista;
    for (const QString& slowo : opis.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList czesci = slowo.split(u':');
        const QStringList granice = czesci[0].split(u'-');
        const QStringList pojemnosci = czesci.size() > 1 ? czesci[1].split(u'/') : QStringList{QStringLiteral("1")};
        TTermin wt;
        wt.Trozp = granice[0].toInt();
        wt.Tzak = granice[1].toInt();
        wt.Pojemnosc = pojemnosci[0].toInt();
        wt.Poj_Wolna = pojemnosci.size() > 1 ? pojemnosci[1].toInt() : wt.Pojemnosc;
        wt.Poj_Zajeta = pojemnosci.size() > 2 ? pojemnosci[2].toInt() : 0;
        lista.push_back(wt);
    }
    return lista;
}

QString OpisTerminow(const TListaTerminow& lista)
{
    QStringList slowa;
    for (const TTermin& wt : lista)
        slowa << QStringLiteral("%1-%2:%3/%4/%5")
                     .arg(wt.Trozp)
                     .arg(wt.Tzak)
                     .arg(wt.Pojemnosc)
                     .arg(wt.Poj_Wolna)
                     .arg(wt.Poj_Zajeta);
    return slowa.join(u' ');
}

void MapaTest::TearDown()
{
    ZwolnijMapeTerminow(wh_);
    ModelTest::TearDown();
}

THStanowisko* MapaTest::HStanowisko(const QString& id)
{
    TStanowisko* ws = ZrobDoId(System().ListaStanowisk, id, [&] {
        TStanowisko* nowe = System().DodajStanowisko(nullptr, nullptr);
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(nowe));
    });
    for (const auto& whs : wh_.ListaHStanowisk)
        if (whs->wStanowiska == ws)
            return whs.get();
    return nullptr;
}

THPracownik* MapaTest::HPracownik(const QString& id)
{
    TPracownik* wp = ZrobDoId(System().ListaPracownikow, id, [&] {
        TPracownik* nowy = System().DodajPracownika(nullptr, nullptr, true);
        wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(nowy));
    });
    for (const auto& whp : wh_.ListaHPracownikow)
        if (whp->wPracownika == wp)
            return whp.get();
    return nullptr;
}

THGrupaKompetencji* MapaTest::HGrupa(const QString& id)
{
    TGrupaKompetencji* wg = ZrobDoId(System().ListaGrupKompetencji, id, [&] {
        TGrupaKompetencji* nowa = System().DodajGrupeKompetencji(nullptr);
        wh_.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(nowa));
    });
    for (const auto& whg : wh_.ListaHGrupKompetencji)
        if (whg->wGrupyKompetencji == wg)
            return whg.get();
    return nullptr;
}

void MapaTest::Zalezna(const QString& grupa, const QString& stanowisko)
{
    TGrupaKompetencji* wg = HGrupa(grupa)->wGrupyKompetencji;
    wg->Zalezna = true;
    wg->ZasobNadrzedny = HStanowisko(stanowisko)->wStanowiska;
}

TMapaTerminow& MapaTest::Mapa(std::initializer_list<GrupaMapy> grupy)
{
    TMapaTerminow* mapa = UtworzMapeTerminow(wh_);
    for (const GrupaMapy& grupa : grupy) {
        const QString& idGrupy = grupa.grupa;
        THGrupaKompetencji* whg = idGrupy.isEmpty() ? nullptr : HGrupa(idGrupy);
        TPTGrupy* wptg = mapa->DodajPTGrupy(whg, nullptr, nullptr);
        for (const KandydatMapy& kandydat : grupa.kandydaci) {
            const QString& id = kandydat.id;
            TPTZasobu* wptz = id.startsWith(u'M') ? wptg->DodajPTZasobu(HStanowisko(id), nullptr)
                                                  : wptg->DodajPTZasobu(nullptr, HPracownik(id));
            wptz->ListaPokryciaTerminow = Terminy(kandydat.terminy);
        }
    }
    mapa->UzupelnijListyDuplikatownaPTZasobach();
    return *mapa;
}

} // namespace zorv::test
