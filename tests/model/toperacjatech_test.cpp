/*
 * Exercises a technological operation together with its workstation variants and its competence
 * requirements. The fixture supplies three workstations and one operation without variants, and
 * each test adds the variants, groups and workers it needs. Durations, ratings and descriptions
 * are then calculated from these lists. Several results also depend on settings in O_S, some read
 * when an object is created and others at each call, so the moment a test changes a setting
 * matters.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tprogramprodukcji.h"
#include "model/trelacjaoperacji.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Gives each test an operation that starts with empty lists of variants and requirements, so their
// sizes can be checked exactly.
class OperacjaTech : public ModelTest {
protected:
    void SetUp() override
    {
        // The base class has to be set up first, because the following lines already use System()
        // and Program().
        ModelTest::SetUp();
        for (int i = 0; i < 3; ++i)
            ws[i] = System().DodajStanowisko(nullptr, nullptr);
        p = DodajProces(Program(), {}, nullptr);
        op = p->DodajOperacje(true);
    }

    // A worker who is a member of the group with the given own times.
    TPracownik* Czlonek(TGrupaKompetencji* g, int32_t tWlasny, int32_t tpzWlasny)
    {
        TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
        TKompetencja* k = wp->DodajKompetencje(wp, g, 1);
        k->tWlasny = tWlasny;
        k->tpzWlasny = tpzWlasny;
        // The group lists the same object that the worker's call returned, not a copy, so the own
        // times set above are seen from both sides.
        g->ListaKompetencji.push_back(k);
        return wp;
    }

    // They receive the identifiers M1, M2 and M3 in order of creation, which the look-up, ordering
    // and description tests rely on.
    TStanowisko* ws[3] = {};
    TProcesTech* p = nullptr;
    TOperacjaTech* op = nullptr;
};

TEST_F(OperacjaTech, DefaultsFollowTheDataGenerationSettings)
{
    EXPECT_FALSE(op->Preemption);
    O_S->UstGenDanych.OperacjePodzielne = true;
    O_S->UstGenDanych.OperacjePrzerywalne = true;
    // The constructor reads the settings, so only an operation created after the change starts as
    // divisible and resumable.
    const TOperacjaTech nowa;
    EXPECT_TRUE(nowa.Preemption);
    EXPECT_TRUE(nowa.Resumability);
    EXPECT_EQ(nowa.WirtaLonDataStartMax, 2147483647);
    EXPECT_EQ(nowa.WirtaLonPunktKontrolny, -1);
    EXPECT_TRUE(nowa.ZamianaZasobowWGrupieOperacjiZlecenia);
    const TWariantOperacji w(ws[0]);
    EXPECT_EQ(w.NastepnaPoProcentach, 100);
    EXPECT_EQ(w.ID_zewnetrzny, 12);
}

TEST_F(OperacjaTech, RequirementTakesItsArgumentsInTheirOrder)
{
    TGrupaKompetencji* g = System().DodajGrupeKompetencji(nullptr);
    TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
    const TKompetencja* k1 = op->DodajKompetencje(nullptr, g, 1, 1, -1, -1, 0);
    // Each number is different, so two exchanged arguments would show. The first number fills both
    // the minimum and the current value, here 2, and the second one the maximum.
    const TKompetencja* k2 = op->DodajKompetencje(wp, g, 2, 5, 30, 40, 7);
    EXPECT_EQ(k1->Id, QStringLiteral("Kp1"));
    EXPECT_EQ(k2->Id, QStringLiteral("Kp2"));
    EXPECT_EQ(k2->wPracownika, wp);
    EXPECT_EQ(k2->wGrupyKompetencji, g);
    EXPECT_EQ(k2->LiczbaLubPriorytetMin, 2);
    EXPECT_EQ(k2->LiczbaLubPriorytet, 2);
    EXPECT_EQ(k2->LiczbaLubPriorytetMax, 5);
    EXPECT_EQ(k2->tWlasny, 30);
    EXPECT_EQ(k2->tpzWlasny, 40);
    EXPECT_EQ(k2->korektaRozpoczecia, 7);
    // A requirement names the group but does not enter its list of competences, which is where the
    // members of the group are kept.
    EXPECT_TRUE(g->ListaKompetencji.empty());
    // Both requirements name the same group, and the look-up returns the first.
    EXPECT_EQ(op->KompetencjaByWGrupyKompetencji(g), k1);
    EXPECT_EQ(op->KompetencjaByWGrupyKompetencji(nullptr), nullptr);
}

TEST_F(OperacjaTech, RemovingAVariantEmptiesSchedulesOnlyWhenOneWasFreed)
{
    TWariantOperacji* w = op->DodajUsunWariant(ws[0], true);
    EXPECT_EQ(w->wOpTech, op);
    // Without a workstation no variant is created, and the call returns null.
    EXPECT_EQ(op->DodajUsunWariant(nullptr, true), nullptr);
    LicznikUsuwania usuwanie;
    // There is no variant for this workstation, so nothing is freed and the schedules stay as they
    // are.
    EXPECT_EQ(op->DodajUsunWariant(ws[1], false), nullptr);
    EXPECT_EQ(usuwanie.liczba, 0);
    EXPECT_EQ(op->ListaWariantow.size(), 1u);
    // This time a variant really goes away, and the schedules are emptied once.
    op->DodajUsunWariant(ws[0], false);
    EXPECT_EQ(usuwanie.liczba, 1);
    EXPECT_TRUE(op->ListaWariantow.empty());
}

TEST_F(OperacjaTech, VariantForWorkstationCopiesTheSourceVariant)
{
    TWariantOperacji* w0 = op->DodajUsunWariant(ws[0], true);
    w0->t = 5;
    w0->tpz = 6;
    w0->Koszt = 7;
    w0->NastepnaPoProcentach = 50;
    w0->NastepnaOpoznienie = 3;
    // Each value differs from that of a fresh variant, so a field that was not copied can be
    // recognised.
    w0->ListaZasobowZaleznych.push_back(ws[2]);
    TWariantOperacji* v = op->DodajUsunWariantDlaStanowiska(ws[0], ws[1], true);
    EXPECT_EQ(v->wStanowiska, ws[0]);
    EXPECT_EQ(v->t, 5);
    EXPECT_EQ(v->tpz, 6);
    EXPECT_EQ(v->Koszt, 7);
    EXPECT_EQ(v->NastepnaPoProcentach, 50);
    // The delay of 3 is the one value here that is not taken over; the new variant starts with 0.
    EXPECT_EQ(v->NastepnaOpoznienie, 0);
    EXPECT_EQ(v->ListaZasobowZaleznych, std::vector<ZASOB*>{ws[2]});
    // Without a first workstation there is no variant to copy, and the new one belongs to the
    // workstation given second.
    EXPECT_EQ(op->DodajUsunWariantDlaStanowiska(nullptr, ws[1], true)->wStanowiska, ws[1]);
    EXPECT_EQ(op->DodajUsunWariantDlaStanowiska(ws[0], nullptr, false), nullptr);
    EXPECT_EQ(op->ListaWariantow.size(), 2u);
    EXPECT_TRUE(op->UsunWszystkieWarianty());
    EXPECT_TRUE(op->ListaWariantow.empty());
    EXPECT_EQ(op->DodajUsunPracownika(nullptr, nullptr, true), nullptr);
}

TEST_F(OperacjaTech, VariantLookUpByWorkstationIdReportsAMiss)
{
    op->DodajUsunWariant(ws[1], true);
    EXPECT_EQ(op->WariantByIdStanowiska(QStringLiteral("M2")), op->ListaWariantow[0].get());
    // A successful look-up must show no message, so this is checked before the miss that adds one.
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    EXPECT_EQ(op->WariantByIdStanowiska(QStringLiteral("M1")), nullptr);
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{"TOperacjaTech.WariantByIDStanowiska - resource ID does not exist"});
}

TEST_F(OperacjaTech, VariantsFollowTheWorkstationOrderOthersLast)
{
    // This workstation is not in the system's list and so has no position there to sort by. Its
    // variant is added first and must still end up last.
    TStanowisko obca(System().ListaStanowisk);
    op->DodajUsunWariant(&obca, true);
    op->DodajUsunWariant(ws[2], true);
    op->DodajUsunWariant(ws[0], true);
    // Rows count from one: row 3 is M3, and moving it up puts it before M2. The variants of
    // existing operations have to follow the new order.
    int32_t wiersz = 3;
    System().PrzesunStanowiskoNaLiscie(true, wiersz);
    // Workstations now M1, M3, M2.
    QStringList kolejnosc;
    for (const auto& w : op->ListaWariantow)
        kolejnosc << (w->wStanowiska == &obca ? QStringLiteral("obca") : w->wStanowiska->Id);
    EXPECT_EQ(kolejnosc, (QStringList{"M1", "M3", "obca"}));
}

TEST_F(OperacjaTech, DurationOnAResource)
{
    TGrupaKompetencji* g = System().DodajGrupeKompetencji(nullptr);
    TGrupaKompetencji* inna = System().DodajGrupeKompetencji(nullptr);
    TPracownik* wlasny = Czlonek(g, 4, 9);
    TPracownik* zWariantu = Czlonek(g, -1, -1);
    TPracownik* obcy = System().DodajPracownika(nullptr, nullptr, true);
    // The times of 100 belong to the requirement. They are large enough to stand out if they were
    // used in place of the member's or the variant's times.
    op->DodajKompetencje(nullptr, g, 1, 1, 100, 100, 0);
    TWariantOperacji* w = op->DodajUsunWariant(ws[0], true);
    w->t = 10;
    w->tpz = 3;
    struct Przypadek {
        const char* nazwa;
        const ZASOB* zasob;
        const TGrupaKompetencji* grupa;
        bool zTpz;
        bool setupy;
        int32_t oczekiwany;
    };
    // The last argument of the call is the quantity, 2. On a workstation the variant gives 2 * 10
    // + 3 = 23, and for a member with own times it is 2 * 4 + 9 = 17. Set-up is added only if both
    // the argument and the setting ask for it, and negative own times fall back to the variant. A
    // resource or group that does not belong to the operation gives 0.
    const Przypadek przypadki[] = {
        {"workstation with set-up", ws[0], nullptr, true, true, 23},
        {"workstation, set-ups off", ws[0], nullptr, true, false, 20},
        {"workstation without variant", ws[1], nullptr, true, true, 0},
        {"own times of the membership", wlasny, g, true, true, 17},
        {"own time without set-up", wlasny, g, false, true, 8},
        {"own set-up ignored when set-ups off", wlasny, g, true, false, 8},
        {"variant times for negative own times", zWariantu, g, true, true, 23},
        {"worker outside the group", obcy, g, true, true, 0},
        {"group not required", wlasny, inna, true, true, 0},
    };
    for (const Przypadek& c : przypadki) {
        O_S->UstawieniaINI.UseSetupTimes = c.setupy;
        EXPECT_EQ(op->CzasOperacjiNaZasobie(c.zasob, c.grupa, c.zTpz, 2), c.oczekiwany) << c.nazwa;
    }
}

TEST_F(OperacjaTech, NegativeOwnTimeWithoutVariantsCountsAsZero)
{
    TGrupaKompetencji* g = System().DodajGrupeKompetencji(nullptr);
    TPracownik* wp = Czlonek(g, -1, -1);
    op->DodajKompetencje(nullptr, g, 1, 1, -1, -1, 0);
    O_S->UstawieniaINI.UseSetupTimes = true;
    // There is no variant to fall back to, so -1 must not be multiplied by the quantity 5; the
    // result is 0.
    EXPECT_EQ(op->CzasOperacjiNaZasobie(wp, g, true, 5), 0);
}

TEST_F(OperacjaTech, ShortestAndLongestTimes)
{
    // Without variants the minimum remains at the largest integer and the maximum at 0. A caller
    // that adds up shortest times has to expect this value and avoid an overflow.
    EXPECT_EQ(op->NajkrotszyMozliwyCzasOperacji(), 2147483647);
    EXPECT_EQ(op->NajdluzszyMozliwyCzasOperacji(), 0);
    op->DodajUsunWariant(ws[0], true)->t = 8;
    op->DodajUsunWariant(ws[1], true)->t = 3;
    EXPECT_EQ(op->NajkrotszyMozliwyCzasOperacji(), 3);
    EXPECT_EQ(op->NajdluzszyMozliwyCzasOperacji(), 8);
}

TEST_F(OperacjaTech, ScarcityIndexReadsTheSortedCountsAsDigits)
{
    // The counts of available resources become digits followed by a closing 9. With no variants
    // the count is 0, which reads as 0.9.
    EXPECT_DOUBLE_EQ(op->WskaznikRyzykaUtratyWolnychZaosbow(), 0.9);
    for (int i = 0; i < 12; ++i)
        op->DodajUsunWariant(System().DodajStanowisko(nullptr, nullptr), true);
    // A count has to fit into one digit, so twelve workstations count as 9 and the result is 9.9.
    EXPECT_DOUBLE_EQ(op->WskaznikRyzykaUtratyWolnychZaosbow(), 9.9);

    op->UsunWszystkieWarianty();
    for (int i = 0; i < 3; ++i)
        op->DodajUsunWariant(ws[i], true);
    TGrupaKompetencji* dwoch = System().DodajGrupeKompetencji(nullptr);
    TGrupaKompetencji* jeden = System().DodajGrupeKompetencji(nullptr);
    Czlonek(dwoch, -1, -1);
    Czlonek(dwoch, -1, -1);
    Czlonek(jeden, -1, -1);
    op->DodajKompetencje(nullptr, dwoch, 1, 1, -1, -1, 0);
    op->DodajKompetencje(nullptr, jeden, 1, 1, -1, -1, 0);
    // Three workstations, two members and one member are sorted to 1, 2, 3, and with the closing 9
    // this reads 1.239. The scarcest resource leads, so it weighs most.
    EXPECT_DOUBLE_EQ(op->WskaznikRyzykaUtratyWolnychZaosbow(), 1.239);
}

TEST_F(OperacjaTech, SetUpOptionFallsBackToTheSettingThenToOne)
{
    // Neither the operation nor the setting has a value yet, so 1 is used. A value in the setting
    // replaces it, and the operation's own value goes before both.
    EXPECT_EQ(op->EfektywnaOpcjaTpzBWD(), 1);
    O_S->UstawieniaINI.OpcjaTpzBWD = 3;
    EXPECT_EQ(op->EfektywnaOpcjaTpzBWD(), 3);
    op->OpcjaTpzBWD = 2;
    EXPECT_EQ(op->EfektywnaOpcjaTpzBWD(), 2);
}

TEST_F(OperacjaTech, VariantRatingAndSetUpFollowTheSettings)
{
    TWariantOperacji* w = op->DodajUsunWariant(ws[0], true);
    w->t = 2;
    w->tpz = 3;
    w->Koszt = 5;
    O_S->UstawieniaINI.WyborWariantu_t = 100;
    O_S->UstawieniaINI.WyborWariantu_tpz = 10;
    O_S->UstawieniaINI.WyborWariantu_koszt = 1;
    // 2 * 100 + 3 * 10 + 5 * 1 = 235. The set-up time counts in the rating although set-up times
    // are still switched off, while EwentualnyTpz returns 0 in that state.
    EXPECT_EQ(w->Ocena(), 235);
    EXPECT_EQ(w->EwentualnyTpz(), 0);
    O_S->UstawieniaINI.UseSetupTimes = true;
    EXPECT_EQ(w->EwentualnyTpz(), 3);
}

TEST_F(OperacjaTech, Descriptions)
{
    op->Nazwa = QStringLiteral("Cięcie");
    op->Preemption = true;
    TWariantOperacji* w = op->DodajUsunWariant(ws[0], true);
    w->t = 4;
    w->ListaZasobowZaleznych = {ws[1], ws[2]};
    op->DodajUsunWariant(ws[2], true);
    TGrupaKompetencji* g = System().DodajGrupeKompetencji(nullptr);
    op->DodajKompetencje(nullptr, g, 1, 1, -1, -1, 0);
    EXPECT_EQ(op->Opis(), QStringLiteral("Operacja : Cięcie, Kod: Op1, nr: 1, wariantów: 2, min: 1, max: 1, "
                                         "pmtn: Tak, resum: Nie"));
    // Workstations come first and required groups after them, each followed by a comma. The
    // dependent resource M2 is missing here and appears only in the variant's own description.
    EXPECT_EQ(op->Opis_zasoby(), QStringLiteral("M1,M3,GrPr1,"));
    EXPECT_EQ(w->Opis(),
              QStringLiteral("M1, t: 4, tpz: 0, koszt: 0, %: 100, ID_zewn.: 12, Zasoby zależne (2):M2, M3, "));
    TRelacjaOperacji r;
    r.OperacjaPod = 2;
    r.OperacjaNad = 1;
    r.Procent = 100;
    r.Opoznienie = 5;
    r.Typ = 3;
    EXPECT_EQ(r.Opis(), QStringLiteral("Relacja: OperacjaPod=2, OperacjaNad=1, Procent=100, Opoznienie=5, Typ=3"));
}

TEST_F(OperacjaTech, ErpOrderNumberKeepsAtMostTwentyCharacters)
{
    const QString dlugi = QStringLiteral("ZL-2024/0001/ABCDEFGHIJ");
    op->WirtaLonZlecenie = dlugi;
    // The text has 23 characters, and a plain assignment drops the last three.
    EXPECT_EQ(op->WirtaLonZlecenie, dlugi.left(20));
    const auto* pole = FindField(TOperacjaTech::Pola(), QStringLiteral("WirtaLonZlecenie"));
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->Kind, TFieldKind::Text);
    // The part from the fourth character on is exactly 20 long and must be stored whole. It
    // differs from the value assigned before, so the write can be told from the old content.
    pole->Set(*op, TFieldValue(dlugi.mid(3)));
    EXPECT_EQ(std::get<QString>(pole->Get(*op)), dlugi.mid(3, 20));
}

TEST_F(OperacjaTech, CopyTakesDataVariantsAndRequirementsButNotTheLatestStop)
{
    TGrupaKompetencji* g = System().DodajGrupeKompetencji(nullptr);
    op->Kod = QStringLiteral("K7");
    op->Symbol = QStringLiteral("S");
    op->Priorytet = 4;
    op->WirtaLonZlecenie = QStringLiteral("ERP-1");
    op->WirtaLonDataStopMax = 50;
    op->Id_GrupyOperacjiZlecenieWrtL = 9;
    op->DodajUsunWariant(ws[1], true)->t = 6;
    TKompetencja* k = op->DodajKompetencje(nullptr, g, 2, 4, 10, 11, 1);
    // The current value is moved away from the minimum of 2 to show which of them the copy starts
    // from.
    k->LiczbaLubPriorytet = 3;
    k->ZamianaZasobow = true;
    TOperacjaTech* kopia = p->DodajOperacje(true);
    kopia->KopiujZ(*op);
    EXPECT_EQ(kopia->Kod, QStringLiteral("K7"));
    // The identifier is copied, so two operations of this process now share it; the instance
    // number remains the copy's own.
    EXPECT_EQ(kopia->Id, QStringLiteral("Op1"));
    EXPECT_EQ(kopia->NrInstancji, 2);
    EXPECT_EQ(kopia->wProcesuT, p);
    EXPECT_TRUE(kopia->Symbol.isEmpty());
    EXPECT_EQ(kopia->Priorytet, 4);
    EXPECT_EQ(kopia->WirtaLonZlecenie, QStringLiteral("ERP-1"));
    // The latest stop keeps the value of a new operation instead of the 50 set in the source.
    EXPECT_EQ(kopia->WirtaLonDataStopMax, 2147483647);
    EXPECT_EQ(kopia->Id_GrupyOperacjiZlecenieWrtL, 0);
    ASSERT_EQ(kopia->ListaWariantow.size(), 1u);
    EXPECT_EQ(kopia->ListaWariantow[0]->wStanowiska, ws[1]);
    // The variant is a new object that points back to the copy, while the workstation is shared
    // with the source.
    EXPECT_EQ(kopia->ListaWariantow[0]->wOpTech, kopia);
    EXPECT_EQ(kopia->ListaWariantow[0]->t, 6);
    ASSERT_EQ(kopia->ListaKompetencji.size(), 1u);
    const TKompetencja& kk = *kopia->ListaKompetencji[0];
    // The requirement is rebuilt from its minimum, so the current value returns from 3 to 2, and
    // the exchange flag set in the source is lost.
    EXPECT_EQ(kk.LiczbaLubPriorytet, 2);
    EXPECT_EQ(kk.LiczbaLubPriorytetMax, 4);
    EXPECT_EQ(kk.tWlasny, 10);
    EXPECT_EQ(kk.tpzWlasny, 11);
    EXPECT_EQ(kk.korektaRozpoczecia, 1);
    EXPECT_FALSE(kk.ZamianaZasobow);
}

} // namespace
