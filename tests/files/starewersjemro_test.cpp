/*
 * Checks that project files of older format versions load into the global model with the right
 * values. A helper builds a pair of files for each version, the test data folder holds the same
 * pairs, and the loader reads them from there. Where a version stores no value, the tests expect
 * the default instead. A further fixture saves a model itself, after shrinking it or before
 * editing the saved text, and reads the result back. Since the model is global, it is closed
 * before a new file is loaded over it.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "support/modelmrofixture.h"
#include "support/parymrostare.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

// The versions lie on different sides of format changes: the date-time text exists from 11, so
// only 10 lacks it, and own periods replace breaks from 16, so 15 has breaks and 24 does not.
const int32_t kWersje[] = {10, 15, 24, 27, 45};

// Writes the pairs of the test data folder again from the layout; run by hand
// with --gtest_also_run_disabled_tests after changing the helper.
TEST(StareWersjeMroDane, DISABLED_WriteTestData)
{
    for (int32_t wersja : kWersje) {
        const TParaMro para = StaraParaMro(wersja);
        QFile t(StaraParaMroWDanych(wersja));
        // The second file of a pair has the name of the first with '!' appended.
        QFile i(StaraParaMroWDanych(wersja) + u'!');
        ASSERT_TRUE(t.open(QIODevice::WriteOnly) && i.open(QIODevice::WriteOnly));
        t.write(para.t);
        i.write(para.i);
    }
}

class StareWersjeMro : public CentralObjectTest {
protected:
    bool Czytaj(int32_t wersja)
    {
        // Several versions are read in one test, so the model of the previous one is closed and
        // its recorded dialog texts are cleared. What is found afterwards belongs to this version
        // alone.
        O_S->RPX_Zamknij();
        ScriptedDialogs().Clear();
        return PobierzDane2(StaraParaMroWDanych(wersja));
    }
};

TEST_F(StareWersjeMro, TestDataFollowsTheLayout)
{
    // Keeps the folder and the helper in step: after a change to the helper this fails until the
    // disabled test above has written the pairs again.
    for (int32_t wersja : kWersje) {
        const TParaMro para = StaraParaMro(wersja);
        EXPECT_EQ(ZawartoscPliku(StaraParaMroWDanych(wersja)), para.t) << wersja;
        EXPECT_EQ(ZawartoscPliku(StaraParaMroWDanych(wersja) + u'!'), para.i) << wersja;
    }
}

TEST_F(StareWersjeMro, EveryVersionReadsWithoutMessages)
{
    for (int32_t wersja : kWersje) {
        EXPECT_TRUE(Czytaj(wersja)) << wersja;
        EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty())
            << wersja << ": " << ScriptedDialogs().Texts().join(u'|').toStdString();
        // The sizes are asserted and not merely expected, because the next lines index into the
        // lists.
        ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u) << wersja;
        const TZlecenieProd& z = *ProgramProdukcji()->ListaZlecenP[0];
        ASSERT_EQ(z.ListaProcesowZ.size(), 1u) << wersja;
        // Compared by address: the link must lead to the very object held in the list. The group
        // and workstation links below are checked in the same way.
        EXPECT_EQ(z.wProcesuZ, z.ListaProcesowZ[0].get()) << wersja;
        // The date-time text, where stored, sets the units again.
        if (wersja >= 11) {
            EXPECT_EQ(z.ReleaseDateDT(), EncodeDateTime(2025, 1, 11, 8, 0, 0, 0)) << wersja;
        } else {
            // Only the count of units is known here; the test for version 10 turns it into a date.
            EXPECT_EQ(z.ReleaseDate(), 60);
        }
        const TOperacjaTech& op = *ProgramProdukcji()->ListaProcesowT[0]->ListaOperacjiTechnol[0];
        ASSERT_EQ(op.ListaKompetencji.size(), 1u) << wersja;
        // A requirement stored with minimum 0 means one resource.
        EXPECT_EQ(op.ListaKompetencji[0]->LiczbaLubPriorytetMin, 1) << wersja;
        EXPECT_EQ(op.ListaKompetencji[0]->wGrupyKompetencji, SystemProdukcyjny()->ListaGrupKompetencji[0].get());
        ASSERT_EQ(op.ListaWariantow.size(), 1u) << wersja;
        EXPECT_EQ(op.ListaWariantow[0]->wStanowiska, SystemProdukcyjny()->ListaStanowisk[0].get()) << wersja;
    }
}

TEST_F(StareWersjeMro, VersionTenHasMinutesFromThisWeeksMonday)
{
    ASSERT_TRUE(Czytaj(10));
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, TModelCzasu::kMinuta);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 1);
    // The loader takes the Monday of the current week as time zero, so the expected value has to
    // be worked out from the clock and cannot be a fixed date.
    EXPECT_EQ(O_S->CzasZero(), StartOfTheWeek(Now()));
    EXPECT_TRUE(BazaKalendarzy()->ListaKalendarzy.empty());
    const TZlecenieProd& z = *ProgramProdukcji()->ListaZlecenP[0];
    // 60 units of one minute after Monday's midnight, that is Monday 01:00.
    EXPECT_EQ(z.ReleaseDateDT(), IncMinute(StartOfTheWeek(Now()), 60));
    // No experts stored: the empty model's one stays.
    EXPECT_EQ(BazaKryteriow()->ListaEkspertow.size(), 1u);
}

TEST_F(StareWersjeMro, DefaultsOfOlderVersions)
{
    const struct {
        int32_t wersja;
        int32_t podstawowa;
        // Version 45 expects 06:00 where the older rows expect 08:00.
        TDateTime czasZero;
        std::size_t przerw;
        std::size_t okresowWlasnych;
        int32_t llp;
        // In the rows for 15 and 24 the maximum equals the minimum, 2 for the worker's competence
        // here and 1 for the requirement in the next field. From 27 on the larger stored values
        // are expected.
        int32_t max;
        int32_t maxWymagania;
        // The raw value of a Currency; -1 marks the versions whose efficiency list must be empty.
        int64_t wydajnoscWydajnosci;
        bool terminProcesuZ;
    } przypadki[] = {
        // Names of the unit before version 29; breaks instead of own periods
        // before 16; no efficiency list before 27; the maximum from 25, the
        // value itself from 28; the process instance's due date from 44.
        {15, TModelCzasu::kGodzina, EncodeDateTime(2025, 1, 6, 8, 0, 0, 0), 1, 0, 2, 2, 1, -1, false},
        {24, TModelCzasu::kGodzina, EncodeDateTime(2025, 1, 6, 8, 0, 0, 0), 0, 1, 2, 2, 1, -1, false},
        {27, TModelCzasu::kGodzina, EncodeDateTime(2025, 1, 6, 8, 0, 0, 0), 0, 1, 2, 4, 2, 505000, false},
        {45, TModelCzasu::kGodzina, EncodeDateTime(2025, 1, 6, 6, 0, 0, 0), 0, 1, 3, 4, 2, 505000, true},
    };
    for (const auto& p : przypadki) {
        ASSERT_TRUE(Czytaj(p.wersja)) << p.wersja;
        EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, p.podstawowa) << p.wersja;
        EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 2) << p.wersja;
        EXPECT_EQ(O_S->CzasZero(), p.czasZero) << p.wersja;
        ASSERT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 1u) << p.wersja;
        const TKalendarz& k = *BazaKalendarzy()->ListaKalendarzy[0];
        EXPECT_EQ(k.ListaOkresowCyklicznych[0]->DzienTygodniaKon, 5) << p.wersja;
        EXPECT_EQ(k.ListaOkresowCyklicznych[0]->Wydajnosc, Currency(100)) << p.wersja;
        if (p.wydajnoscWydajnosci < 0) {
            EXPECT_TRUE(k.ListaOkresowPozytywnych_Wydajnosci.empty()) << p.wersja;
        } else {
            ASSERT_EQ(k.ListaOkresowPozytywnych_Wydajnosci.size(), 1u) << p.wersja;
            EXPECT_EQ(k.ListaOkresowPozytywnych_Wydajnosci[0]->Wydajnosc, Currency::FromRaw(p.wydajnoscWydajnosci));
        }
        const TStanowisko& ws = *SystemProdukcyjny()->ListaStanowisk[0];
        EXPECT_EQ(ws.wKalendarza, &k) << p.wersja;
        // The capacity is pinned to 3 from version 17 on; for the row of version 15 any value
        // passes.
        EXPECT_EQ(ws.Pojemnosc, p.wersja >= 17 ? 3 : ws.Pojemnosc) << p.wersja;
        EXPECT_EQ(ws.ListaPrzerw.size(), p.przerw) << p.wersja;
        EXPECT_EQ(ws.ListaOkresowN.size(), p.okresowWlasnych) << p.wersja;
        const TKompetencja& kp = *SystemProdukcyjny()->ListaPracownikow[0]->ListaKompetencji[0];
        EXPECT_EQ(kp.LiczbaLubPriorytet, p.llp) << p.wersja;
        EXPECT_EQ(kp.LiczbaLubPriorytetMin, 2) << p.wersja;
        EXPECT_EQ(kp.LiczbaLubPriorytetMax, p.max) << p.wersja;
        const TOperacjaTech& op = *ProgramProdukcji()->ListaProcesowT[0]->ListaOperacjiTechnol[0];
        EXPECT_EQ(op.ListaKompetencji[0]->LiczbaLubPriorytetMax, p.maxWymagania) << p.wersja;
        const TProcesZlec& pz = *ProgramProdukcji()->ListaZlecenP[0]->ListaProcesowZ[0];
        // The due date is compared only in rows that store one; the others make no statement about
        // it.
        if (p.terminProcesuZ) {
            EXPECT_EQ(pz.DueDateDT(), EncodeDateTime(2025, 2, 25, 8, 0, 0, 0)) << p.wersja;
        }
        // 0.75 has an exact binary form, so plain equality is enough.
        EXPECT_EQ(BazaKryteriow()->ListaEkspertow[0]->ListaWszystkichKryteriow[0]->Waga, 0.75) << p.wersja;
    }
}

TEST_F(StareWersjeMro, CriteriaGroupsOfVersion45TakeTheStoredValues)
{
    ASSERT_TRUE(Czytaj(45));
    const auto& grupy = BazaKryteriow()->ListaGrupKryteriowOceny;
    // Four groups must be there before index 3, the last one, is read.
    ASSERT_EQ(grupy.size(), 4u);
    EXPECT_EQ(grupy[3]->Nazwa, QStringLiteral("Backward"));
    EXPECT_EQ(grupy[3]->Idi, 2);
    EXPECT_TRUE(grupy[3]->bCmax);
    EXPECT_FALSE(grupy[3]->bCsr);
}

class GrupyIKompetencjeMro : public ModelMroTest {};

TEST_F(GrupyIKompetencjeMro, CriteriaGroupCountsOneAndSix)
{
    ASSERT_TRUE(ZapiszDane2(Plik("szesc.mro")));
    // The reference is used again after both closings, so it relies on the same list object
    // staying in place while its content changes.
    auto& grupy = BazaKryteriow()->ListaGrupKryteriowOceny;
    // The file with six groups is already saved, so cutting the list affects only the second file.
    grupy.resize(1);
    ASSERT_TRUE(ZapiszDane2(Plik("jedna.mro")));

    O_S->RPX_Zamknij();
    ASSERT_TRUE(PobierzDane2(Plik("jedna.mro")));
    // A file saved with a single group comes back with two, whereas six stay six below.
    EXPECT_EQ(grupy.size(), 2u);

    O_S->RPX_Zamknij();
    ASSERT_TRUE(PobierzDane2(Plik("szesc.mro")));
    ASSERT_EQ(grupy.size(), 6u);
    EXPECT_EQ(grupy[4]->Nazwa, QStringLiteral("Pilne"));
    EXPECT_EQ(grupy[5]->Nazwa, QStringLiteral("Eksport"));
}

TEST_F(GrupyIKompetencjeMro, CompetenceOfAnUnknownGroupIsDroppedAndLogged)
{
    ASSERT_TRUE(ZapiszDane2(Plik("a.mro")));
    QByteArray t = ZawartoscPliku(Plik("a.mro"));
    // The worker's link is the last line naming the group "Monterzy".
    const qsizetype pozycja = t.lastIndexOf("\r\nMonterzy\r\n");
    // An earlier line with the name must exist, and that one stays untouched. If the name is not
    // found at all, both searches give -1 and the assertion fails too.
    ASSERT_GT(pozycja, t.indexOf("\r\nMonterzy\r\n"));
    // The 12 bytes are the eight letters of the name and the CR LF on either side.
    t.replace(pozycja, 12, "\r\nNikt\r\n");
    QFile plik(Plik("a.mro"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(t);
    // Closing flushes the buffered text; without it the loader could read an incomplete file.
    plik.close();
    O_S->Log_Rejestracja = true;
    // Cleared just before the load, so the comparison below can demand exactly one entry.
    O_S->Log.clear();
    O_S->RPX_Zamknij();
    ASSERT_TRUE(PobierzDane2(Plik("a.mro")));
    const TPracownik& p = *SystemProdukcyjny()->ListaPracownikow[1];
    // Only the competence with the unknown group is left out; the worker and the other competence
    // stay.
    ASSERT_EQ(p.ListaKompetencji.size(), 1u);
    EXPECT_EQ(p.ListaKompetencji[0]->wGrupyKompetencji->Nazwa, QStringLiteral("Spawacze"));
    // The dropped competence must not remain in a group's list either.
    EXPECT_TRUE(SystemProdukcyjny()->ListaGrupKompetencji[1]->ListaKompetencji.empty());
    EXPECT_EQ(O_S->Log, QStringList{QStringLiteral("PobierzDane2: pracownik ") + p.Id
                                    + QStringLiteral(" - brak grupy kompetencji [Nikt], kompetencja Kp2 pominieta")});
}

TEST_F(GrupyIKompetencjeMro, OrderWithoutProcessWritesAnEmptyFirstItem)
{
    ASSERT_TRUE(ZapiszDane2(Plik("a.mro")));
    const QByteArray t = ZawartoscPliku(Plik("a.mro"));
    // The missing process stands as an empty line before the order's name. Were it left out, the
    // following items would move up by one line.
    EXPECT_TRUE(t.contains("\r\n\r\nBez procesu\r\n"));
}

} // namespace
} // namespace zorv::test
