#include <gtest/gtest.h>

#include <QStringList>

#include "model/tsystemprodukcyjny.h"

namespace {

template <class Record>
QStringList Nazwy()
{
    QStringList nazwy;
    for (const TFieldDescriptor<Record>& d : Record::Pola())
        nazwy << d.Name;
    return nazwy;
}

const QStringList PolaTBazowa = {"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji"};
const QStringList PolaZasobu = {"Pojemnosc", "BuforCzasowyPrzed", "BuforCzasowyPo", "PojemnoscWsaduMin",
                                "PojemnoscWsaduMax"};

TEST(PolaModelu, TablesListTheBaseFieldsFirstThenTheClassFieldsInOrder)
{
    EXPECT_EQ(Nazwy<TStanowisko>(), (PolaTBazowa + PolaZasobu
                                     + QStringList{"Kod", "Workcenter", "ReschedulingOffset", "Wydajnosc",
                                                   "BuforWyjsciowy"}));
    EXPECT_EQ(Nazwy<TPracownik>(), (PolaTBazowa + PolaZasobu + QStringList{"Kod", "Workcenter"}));
    EXPECT_EQ(Nazwy<ZASOB>(), (PolaTBazowa + PolaZasobu));
    EXPECT_EQ(Nazwy<TGrupaKompetencji>(),
              (PolaTBazowa
               + QStringList{"IdentyfikatorKompetencji", "Kod", "Id_zewnetrzny", "Zalezna", "KolorNaGancie"}));
    EXPECT_EQ(Nazwy<TKompetencja>(),
              (PolaTBazowa
               + QStringList{"IdentyfikatorKompetencji", "LiczbaLubPriorytet", "LiczbaLubPriorytetMax",
                             "LiczbaLubPriorytetMin", "tWlasny", "tpzWlasny", "korektaRozpoczecia",
                             "IdGrupyZasobowOperacji", "ZamianaZasobow", "ZamianaZasobowWGrupieOperacjiZlecenia",
                             "WydajnoscAuto"}));
    EXPECT_EQ(Nazwy<TSystemProdukcyjny>(), (PolaTBazowa + QStringList{"DaneZ"}));
    EXPECT_EQ(Nazwy<TMacierzTpz>(), PolaTBazowa);
    EXPECT_EQ(Nazwy<TGrupaTpz>(), (PolaTBazowa + QStringList{"indeksGrupy"}));
    EXPECT_EQ(Nazwy<TRelacjaTpz>(), (PolaTBazowa + QStringList{"Tpz"}));
}

TEST(PolaModelu, DescriptorsReadAndWriteTheFields)
{
    TSystemProdukcyjny sp;
    TStanowisko& ws = *sp.DodajStanowisko(nullptr, nullptr);
    const auto& pola = TStanowisko::Pola();
    const TFieldDescriptor<TStanowisko>* id = FindField(pola, "Id");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->DeclaringClass, QStringLiteral("TBazowa"));
    EXPECT_EQ(std::get<QString>(id->Get(ws)), QStringLiteral("M1"));
    const TFieldDescriptor<TStanowisko>* poj = FindField(pola, "Pojemnosc");
    ASSERT_NE(poj, nullptr);
    EXPECT_EQ(poj->DeclaringClass, QStringLiteral("ZASOB"));
    poj->Set(ws, int64_t{4});
    EXPECT_EQ(ws.Pojemnosc, 4);

    TGrupaKompetencji& g = *sp.DodajGrupeKompetencji(nullptr);
    const TFieldDescriptor<TGrupaKompetencji>* kolor = FindField(TGrupaKompetencji::Pola(), "KolorNaGancie");
    ASSERT_NE(kolor, nullptr);
    EXPECT_EQ(kolor->Kind, TFieldKind::Integer);
    kolor->Set(g, int64_t{-16777211}); // a system colour, as the files hold it
    EXPECT_EQ(g.KolorNaGancie, clWindow);
    EXPECT_EQ(std::get<int64_t>(kolor->Get(g)), -16777211);
}

} // namespace
