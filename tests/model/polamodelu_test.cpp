/*
 * Checks the field tables of the production system's classes. One test compares the names and
 * order of the fields each class lists, the other finds descriptors by name and uses them to read
 * and write real objects. The tables include inherited fields, so a field added to a base class
 * changes the expected list of every class below it.
 */
#include <gtest/gtest.h>

#include "support/nazwypol.h"

#include <QStringList>

#include "model/tsystemprodukcyjny.h"

namespace {

using zorv::test::NazwyPol;

const QStringList PolaTBazowa = {"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji"};
// Shared by the resource classes; the competence classes below go straight from the base fields to
// their own.
const QStringList PolaZasobu = {"Pojemnosc", "BuforCzasowyPrzed", "BuforCzasowyPo", "PojemnoscWsaduMin",
                                "PojemnoscWsaduMax"};

TEST(PolaModelu, TablesListTheBaseFieldsFirstThenTheClassFieldsInOrder)
{
    EXPECT_EQ(NazwyPol<TStanowisko>(), (PolaTBazowa + PolaZasobu
                                     + QStringList{"Kod", "Workcenter", "ReschedulingOffset", "Wydajnosc",
                                                   "BuforWyjsciowy"}));
    EXPECT_EQ(NazwyPol<TPracownik>(), (PolaTBazowa + PolaZasobu + QStringList{"Kod", "Workcenter"}));
    // This class adds nothing after the shared resource fields, which shows where they end for its
    // two subclasses.
    EXPECT_EQ(NazwyPol<ZASOB>(), (PolaTBazowa + PolaZasobu));
    EXPECT_EQ(NazwyPol<TGrupaKompetencji>(),
              (PolaTBazowa
               + QStringList{"IdentyfikatorKompetencji", "Kod", "Id_zewnetrzny", "Zalezna", "KolorNaGancie"}));
    EXPECT_EQ(NazwyPol<TKompetencja>(),
              (PolaTBazowa
               + QStringList{"IdentyfikatorKompetencji", "LiczbaLubPriorytet", "LiczbaLubPriorytetMax",
                             "LiczbaLubPriorytetMin", "tWlasny", "tpzWlasny", "korektaRozpoczecia",
                             "IdGrupyZasobowOperacji", "ZamianaZasobow", "ZamianaZasobowWGrupieOperacjiZlecenia",
                             "WydajnoscAuto"}));
    EXPECT_EQ(NazwyPol<TSystemProdukcyjny>(), (PolaTBazowa + QStringList{"DaneZ"}));
    EXPECT_EQ(NazwyPol<TMacierzTpz>(), PolaTBazowa);
    EXPECT_EQ(NazwyPol<TGrupaTpz>(), (PolaTBazowa + QStringList{"indeksGrupy"}));
    EXPECT_EQ(NazwyPol<TRelacjaTpz>(), (PolaTBazowa + QStringList{"Tpz"}));
}

TEST(PolaModelu, DescriptorsReadAndWriteTheFields)
{
    TSystemProdukcyjny sp;
    TStanowisko& ws = *sp.DodajStanowisko(nullptr, nullptr);
    const auto& pola = TStanowisko::Pola();
    const TFieldDescriptor<TStanowisko>* id = FindField(pola, "Id");
    ASSERT_NE(id, nullptr);
    // The descriptor is typed for the workstation, yet it still reports the base class where the
    // field is declared.
    EXPECT_EQ(id->DeclaringClass, QStringLiteral("TBazowa"));
    EXPECT_EQ(std::get<QString>(id->Get(ws)), QStringLiteral("M1"));
    const TFieldDescriptor<TStanowisko>* poj = FindField(pola, "Pojemnosc");
    ASSERT_NE(poj, nullptr);
    EXPECT_EQ(poj->DeclaringClass, QStringLiteral("ZASOB"));
    // Integers pass through descriptors as int64_t whatever the width of the field, so the literal
    // is given that exact type.
    poj->Set(ws, int64_t{4});
    EXPECT_EQ(ws.Pojemnosc, 4);

    TGrupaKompetencji& g = *sp.DodajGrupeKompetencji(nullptr);
    const TFieldDescriptor<TGrupaKompetencji>* kolor = FindField(TGrupaKompetencji::Pola(), "KolorNaGancie");
    ASSERT_NE(kolor, nullptr);
    // A colour has no kind of its own and travels as a plain integer.
    EXPECT_EQ(kolor->Kind, TFieldKind::Integer);
    kolor->Set(g, int64_t{-16777211}); // a system colour, as the files hold it
    EXPECT_EQ(g.KolorNaGancie, clWindow);
    // In 32 bits the number is FF000005 hex. It has to come back negative, so the sign must
    // survive both the narrowing and the widening.
    EXPECT_EQ(std::get<int64_t>(kolor->Get(g)), -16777211);
}

} // namespace
