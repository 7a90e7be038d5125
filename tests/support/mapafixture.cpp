/*
 * Translates short texts into slots, resources and a coverage map, and slots back into text for
 * comparison. Mapa drives the rest: it resolves each Id through BlizniakDoId, which creates what
 * is missing, and reads the slots with Terminy. The map hangs on wh_ and is released in TearDown.
 */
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

// The scheduled twin (in `blizniaki`, through `wzor`) of the model object
// with the Id in `lista`; model objects and their twins are made with
// `dodaj` until that one exists (nullptr for an Id the numbering does not
// reach).
template <class Blizniak, class Model, class Dodaj>
Blizniak* BlizniakDoId(std::vector<std::unique_ptr<Blizniak>>& blizniaki, Model* Blizniak::*wzor,
                      const std::vector<std::unique_ptr<Model>>& lista, const QString& id, Dodaj dodaj)
{
    // Each round searches first and adds one object after a miss. On an empty shop M3 misses three
    // times, creating M1, M2 and M3, and is found in the fourth round. The limit ends the search
    // for an Id that the numbering cannot produce.
    for (int proby = 0; proby <= 100; ++proby) {
        for (const auto& obiekt : lista)
            if (obiekt->Id == id)
                for (const auto& blizniak : blizniaki)
                    if (blizniak.get()->*wzor == obiekt.get())
                        return blizniak.get();
        // dodaj also extends lista, which is held by reference, so the next round sees the new
        // object.
        blizniaki.push_back(std::make_unique<Blizniak>(dodaj()));
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller does receive the
    // nullptr.
    ADD_FAILURE() << "no resource " << id.toStdString();
    return nullptr;
}

} // namespace

// Each word needs both bounds, and they must not be negative, since the minus sign is the
// separator. Parts left out get defaults: "0-10" has capacity 1, free 1, taken 0; "20-30:2/1" has
// capacity 2, free 1 and taken 0, because taken is not derived from the other two.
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

// Writes the defaults out, so a slot read from "0-10" comes back as "0-10:1/1/0".
QString OpisTerminu(const TTermin& wt)
{
    return QStringLiteral("%1-%2:%3/%4/%5").arg(wt.Trozp).arg(wt.Tzak).arg(wt.Pojemnosc).arg(wt.Poj_Wolna).arg(wt.Poj_Zajeta);
}

QString OpisTerminow(const TListaTerminow& lista)
{
    QStringList slowa;
    for (const TTermin& wt : lista)
        slowa << OpisTerminu(wt);
    return slowa.join(u' ');
}

void MapaTest::TearDown()
{
    // The map is released while the schedule and the base fixture's model still stand.
    ZwolnijMapeTerminow(wh_);
    ModelTest::TearDown();
}

THStanowisko* MapaTest::HStanowisko(const QString& id)
{
    return BlizniakDoId(wh_.ListaHStanowisk, &THStanowisko::wStanowiska, System().ListaStanowisk, id,
                        [&] { return System().DodajStanowisko(nullptr, nullptr); });
}

THPracownik* MapaTest::HPracownik(const QString& id)
{
    return BlizniakDoId(wh_.ListaHPracownikow, &THPracownik::wPracownika, System().ListaPracownikow, id,
                        [&] { return System().DodajPracownika(nullptr, nullptr, true); });
}

THGrupaKompetencji* MapaTest::HGrupa(const QString& id)
{
    return BlizniakDoId(wh_.ListaHGrupKompetencji, &THGrupaKompetencji::wGrupyKompetencji,
                        System().ListaGrupKompetencji, id, [&] { return System().DodajGrupeKompetencji(nullptr); });
}

// The dependency is set on the model group, not on its twin; a group or workstation not yet
// present is created by the look-up.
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
        // A null group stands for the workstation group.
        THGrupaKompetencji* whg = idGrupy.isEmpty() ? nullptr : HGrupa(idGrupy);
        TPTGrupy* wptg = mapa->DodajPTGrupy(whg, nullptr, nullptr);
        for (const KandydatMapy& kandydat : grupa.kandydaci) {
            const QString& id = kandydat.id;
            // Only the first letter decides: an Id that does not start with M is looked up as a
            // worker.
            TPTZasobu* wptz = id.startsWith(u'M') ? wptg->DodajPTZasobu(HStanowisko(id), nullptr)
                                                  : wptg->DodajPTZasobu(nullptr, HPracownik(id));
            wptz->ListaPokryciaTerminow = Terminy(kandydat.terminy);
        }
    }
    // Runs last so that it covers the candidates of all groups, as one resource may appear in
    // several.
    mapa->UzupelnijListyDuplikatownaPTZasobach();
    return *mapa;
}

} // namespace zorv::test
