/*
 * Checks the text a schedule leaves behind: messages appended one by one to the record inside a
 * schedule, and a list of resource groups with their time slots turned into one string. The
 * fixture builds workstations, workers and a competence group in the model and wraps them in
 * schedule objects. Its tests put plain pointers to these into a list and compare the whole
 * result, separators and line ends included.
 */
#include <gtest/gtest.h>

#include "model/tgrupakompetencji.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/ttermin.h"
#include "schedule/tekstyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "support/modelbuilder.h"

namespace {

TEST(ZapisWynikowHarmonogramowania, AppendsEachTextAsALineOfTheRecord)
{
    THarm_RS wh;
    EXPECT_TRUE(ZapisywanieWynikowHarmonogramowania(wh, QStringLiteral("start")));
    // An empty text still adds an entry, so the record holds one entry per call.
    ZapisywanieWynikowHarmonogramowania(wh, QString());
    ZapisywanieWynikowHarmonogramowania(wh, QStringLiteral("koniec; Cmax=12"));
    EXPECT_EQ(wh.ZapisUkladaniaHarmonogramu, (QStringList{"start", "", "koniec; Cmax=12"}));
}

// Two workstations, and a competence group of two workers of whom the
// first offers two slots and the second none.
class ListaZbiorczaGrup : public zorv::test::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        for (TStanowisko* ws : zorv::test::DodajStanowiska(System(), 2))
            hs_.push_back(std::make_unique<THStanowisko>(ws));
        TGrupaKompetencji* grupa = zorv::test::DodajGrupe(System(), 2);
        grupa->Nazwa = QStringLiteral("Spawacze");
        hg_ = std::make_unique<THGrupaKompetencji>(grupa);
        for (const auto& p : System().ListaPracownikow)
            hp_.push_back(std::make_unique<THPracownik>(p.get()));
        t1_.Trozp = 0;
        t1_.Tzak = 10;
        t2_.Trozp = 20;
        t2_.Tzak = 35;
        t2_.Typ = 1;
    }

    std::vector<std::unique_ptr<THStanowisko>> hs_;
    std::unique_ptr<THGrupaKompetencji> hg_;
    std::vector<std::unique_ptr<THPracownik>> hp_;
    // The lists under test hold only the addresses of these slots, so the slots live in the
    // fixture and outlast them.
    TTermin t1_;
    TTermin t2_;
};

TEST_F(ListaZbiorczaGrup, NamesEachGroupAndListsItsResourcesWithTheirSlots)
{
    const TListaZbiorczaGrup lista{
        {nullptr, {{hs_[0].get(), {&t1_}}, {hs_[1].get(), {}}}},
        {hg_.get(), {{hp_[0].get(), {&t1_, &t2_}}, {hp_[1].get(), {}}}},
    };
    const QString ws1 = hs_[0]->wStanowiska->Id;
    const QString ws2 = hs_[1]->wStanowiska->Id;
    const QString pr1 = hp_[0]->wPracownika->Id;
    const QString pr2 = hp_[1]->wPracownika->Id;
    const QString grupa = hg_->wGrupyKompetencji->Id;
    // A comma and a space follow each slot, the last one too, so a resource without slots ends
    // right after its colon. The heading number is the group's position in the list.
    EXPECT_EQ(ListaZbiorczaGrupDoString(lista),
              "Grupa Zasobów 0 Stanowiska \r\n" + ws1 + ": " + t1_.OpisFull() + ", \r\n" + ws2 + ": \r\n"
                  + "Grupa Zasobów 1," + grupa + "/Spawacze\r\n" + pr1 + ": " + t1_.OpisFull() + ", "
                  + t2_.OpisFull() + ", \r\n" + pr2 + ": \r\n");
}

TEST_F(ListaZbiorczaGrup, SaysWhenTheListOrAGroupIsEmpty)
{
    EXPECT_EQ(ListaZbiorczaGrupDoString({}), " ListaZbiorczaGrup jest pusta");
    const TListaZbiorczaGrup lista{{nullptr, {}}, {hg_.get(), {}}};
    EXPECT_EQ(ListaZbiorczaGrupDoString(lista), "Grupa Zasobów 0 Stanowiska  - lista pusta \r\nGrupa Zasobów 1,"
                                                    + hg_->wGrupyKompetencji->Id + "/Spawacze - lista pusta \r\n");
}

TEST_F(ListaZbiorczaGrup, MissingLinksAreNamedInsteadOfFollowed)
{
    // A null group means workstations at position 0 but is reported as wgk=nil at position 1; a
    // null resource and a null slot each print as nil.
    const TListaZbiorczaGrup lista{{nullptr, {}}, {nullptr, {{nullptr, {nullptr}}}}};
    EXPECT_EQ(ListaZbiorczaGrupDoString(lista),
              "Grupa Zasobów 0 Stanowiska  - lista pusta \r\nGrupa Zasobów 1,wgk=nil\r\nnil: nil, \r\n");
}

} // namespace
