/*
 * Sends a model through its two .mro files and back, and checks that nothing is lost. A save
 * writes a text file and a second one with "!" added to its name. The tests save the fixture's
 * model, close it, read the files into the empty model and save again. They then compare either
 * the bytes of the two saves or the values now in memory. Reading builds new objects, so anything
 * taken from the model must be fetched after the trip.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "support/modelmrofixture.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

class ZapisOdczytMro : public ModelMroTest {
protected:
    // Writes the model, reads it into an emptied model and writes it again.
    void ZapiszCzytajZapisz()
    {
        // A fatal failure here ends only this helper; the calling test still runs its own checks.
        ASSERT_TRUE(ZapiszDane2(Plik("a.mro")));
        // Closing first means that later checks see values from the file, not ones still in
        // memory.
        O_S->RPX_Zamknij();
        ASSERT_TRUE(PobierzDane2(Plik("a.mro")));
        ASSERT_TRUE(ZapiszDane2(Plik("b.mro")));
    }
};

TEST_F(ZapisOdczytMro, SecondWriteIsByteIdentical)
{
    ZapiszCzytajZapisz();
    // Neither the saves nor the read may put up a message.
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty()) << ScriptedDialogs().Texts().join(u'\n').toStdString();
    const QByteArray t = ZawartoscPliku(Plik("a.mro"));
    const QByteArray i = ZawartoscPliku(Plik("a.mro!"));
    // Two empty files would compare equal and prove nothing.
    ASSERT_FALSE(t.isEmpty());
    // Line by line first, so a difference names its place.
    const QList<QByteArray> przed = t.split('\n');
    const QList<QByteArray> po = ZawartoscPliku(Plik("b.mro")).split('\n');
    // The loop stops at the end of the shorter file. If one has 100 lines and the other 102, the
    // last two are caught by the whole comparison below.
    for (qsizetype n = 0; n < std::min(przed.size(), po.size()); ++n)
        ASSERT_EQ(przed[n], po[n]) << "line " << n;
    EXPECT_EQ(t, ZawartoscPliku(Plik("b.mro")));
    EXPECT_EQ(i, ZawartoscPliku(Plik("b.mro!")));
    EXPECT_TRUE(t.startsWith("52\r\n"));
    EXPECT_TRUE(t.endsWith("LPT\r\n"));
    // Both files open with the same number: 0x34 is 52, stored low byte first. The length is given
    // because the literal holds zero bytes, at which a plain C string would end.
    EXPECT_EQ(i.left(4), QByteArray("\x34\0\0\0", 4));
}

TEST_F(ZapisOdczytMro, ValuesComeBackFieldByField)
{
    ZapiszCzytajZapisz();
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2026, 3, 2, 6, 30, 0, 0));
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 5);
    const TBazaKalendarzy& bk = *BazaKalendarzy();
    // Fatal, since entries 0 and 1 are used below and indexing past the end is undefined.
    ASSERT_EQ(bk.ListaKalendarzy.size(), 2u);
    EXPECT_EQ(bk.LiczbaTygodni, 7);
    const TKalendarz& k = *bk.ListaKalendarzy[0];
    ASSERT_EQ(k.ListaOkresowPozytywnych_Wydajnosci.size(), 1u);
    EXPECT_EQ(k.ListaOkresowPozytywnych_Wydajnosci[0]->Wydajnosc, Currency::FromRaw(855000));
    EXPECT_EQ(k.ListaOkresowCyklicznych[0]->DzienTygodniaKon, 5);
    EXPECT_EQ(k.ListaOkresowNiecykl[0]->Nazwa, QStringLiteral("Urlop zakładowy"));
    EXPECT_EQ(k.ListaOkresowNiecykl[0]->KoniecInt(), 21000);

    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    ASSERT_EQ(sp.ListaMacierzyTpz.size(), 1u);
    EXPECT_EQ(sp.ListaMacierzyTpz[0]->ListaGrupTpz[1]->ListaRelacjiTpz[1]->Tpz, 8);
    ASSERT_EQ(sp.ListaStanowisk.size(), 2u);
    EXPECT_EQ(sp.ListaStanowisk[0]->BuforCzasowyPo, 6);
    EXPECT_EQ(sp.ListaStanowisk[0]->Pojemnosc, 2);
    // Compares addresses: the station must point at the calendar object in the list just read, not
    // at an equal copy.
    EXPECT_EQ(sp.ListaStanowisk[1]->wKalendarza, bk.ListaKalendarzy[1].get());
    ASSERT_EQ(sp.ListaStanowisk[1]->ListaOkresowN.size(), 2u);
    EXPECT_EQ(sp.ListaStanowisk[1]->ListaOkresowN[1]->KolorNaGancie, RGBToColor(1, 2, 3));
    ASSERT_EQ(sp.ListaPracownikow.size(), 2u);
    const TPracownik& p = *sp.ListaPracownikow[1];
    ASSERT_EQ(p.ListaKompetencji.size(), 2u);
    EXPECT_EQ(p.ListaKompetencji[0]->LiczbaLubPriorytet, 4);
    EXPECT_EQ(p.ListaKompetencji[0]->LiczbaLubPriorytetMax, 7);
    EXPECT_EQ(p.ListaKompetencji[1]->wGrupyKompetencji, sp.ListaGrupKompetencji[1].get());
    EXPECT_EQ(sp.ListaGrupKompetencji[0]->ListaKompetencji.size(), 2u);

    const TProgramProdukcji& pp = *ProgramProdukcji();
    ASSERT_EQ(pp.ListaProcesowT.size(), 2u);
    const TProcesTech& wyrob = *pp.ListaProcesowT[1];
    ASSERT_EQ(wyrob.ListaPoprzednikowProcesu.size(), 1u);
    EXPECT_EQ(wyrob.ListaPoprzednikowProcesu[0], pp.ListaProcesowT[0].get());
    // The link is checked from both ends: process 1 names process 0 as predecessor, and process 0
    // names process 1 as successor.
    EXPECT_EQ(pp.ListaProcesowT[0]->ListaNastepnikowProcesu.front(), &wyrob);
    const TOperacjaTech& op = *wyrob.ListaOperacjiTechnol[0];
    ASSERT_EQ(op.ListaWariantow.size(), 2u);
    EXPECT_EQ(op.ListaWariantow[1]->wStanowiska, sp.ListaStanowisk[1].get());
    EXPECT_EQ(op.ListaWariantow[1]->t, 21);
    ASSERT_EQ(op.ListaKompetencji.size(), 1u);
    EXPECT_EQ(op.ListaKompetencji[0]->korektaRozpoczecia, -2);
    EXPECT_EQ(wyrob.ListaSkladnikowNieplanowanych[0]->Opis, QStringLiteral("śruba M8"));

    ASSERT_EQ(pp.ListaZlecenP.size(), 2u);
    const TZlecenieProd& z = *pp.ListaZlecenP[0];
    EXPECT_EQ(z.Status, QLatin1Char('b'));
    EXPECT_EQ(z.DueDate(), 6000);
    ASSERT_EQ(z.ListaProcesowZ.size(), 2u);
    EXPECT_EQ(z.wProcesuZ, z.ListaProcesowZ[0].get());
    EXPECT_EQ(z.ListaProcesowZ[1]->DueDate(), 5000);
    EXPECT_EQ(z.ListaProcesowZ[1]->ListaOperacjiZ[0]->DataStartMin(), 70);
    EXPECT_TRUE(z.ListaProcesowZ[1]->ListaOperacjiZ[0]->Krytyczna);
    // A missing link must come back as null, while order 0 above gets a pointer to its own first
    // process.
    EXPECT_EQ(pp.ListaZlecenP[1]->wProcesuZ, nullptr);

    const TBaza_Kryteriow& kr = *BazaKryteriow();
    ASSERT_EQ(kr.ListaEkspertow.size(), 2u);
    // An exact comparison needs the F: 0.1 has no exact binary form, so the float and the double
    // 0.1 are different numbers.
    EXPECT_EQ(kr.ListaEkspertow[0]->Waga, 0.1F);
    EXPECT_EQ(kr.ListaEkspertow[1]->ListaWszystkichKryteriow[1]->Nazwa, QStringLiteral("Średni czas"));
    ASSERT_EQ(kr.ListaGrupKryteriowOceny.size(), 6u);
    // The entry at index 4 has Idi 7, so its place in the list does not give the Idi.
    EXPECT_EQ(kr.ListaGrupKryteriowOceny[4]->Idi, 7);
    EXPECT_TRUE(kr.ListaGrupKryteriowOceny[4]->bYvLpc);
    EXPECT_EQ(kr.ListaGrupKryteriowOceny[5]->Komentarz, QStringLiteral("rynki zagraniczne"));

    EXPECT_FALSE(O_S->AlternativeMachines());
    EXPECT_TRUE(O_S->FlowShop());
    EXPECT_FALSE(O_S->UstawieniaPlikZDanymi.wybFsum);
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_Palmer);
    EXPECT_EQ(O_S->UstawieniaINI.RandomLiczbaIteracji, 250);
    // The last progress text of the read stays in the status bar.
    EXPECT_EQ(StanOknaGlownego().StatusPanels[3], QStringLiteral("Pobieranie danych: zlecenia 2/2"));
}

TEST_F(ZapisOdczytMro, FreeTextsLoseTheirLineBreaks)
{
    SystemProdukcyjny()->ListaStanowisk[0]->Nazwa = QStringLiteral("Linia\r\nA\rB\nC");
    ZapiszCzytajZapisz();
    // The station is looked up again because the one renamed above belonged to the closed model.
    // CR LF, a lone CR and a lone LF are each dropped with no space put in.
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk[0]->Nazwa, QStringLiteral("LiniaABC"));
}

TEST_F(ZapisOdczytMro, TextFileIsWindows1250WithCrLf)
{
    ASSERT_TRUE(ZapiszDane2(Plik("a.mro")));
    // The literal searched for below is split after \xb3 because "e" is a hex digit and would be
    // taken into the escape.
    const QByteArray t = ZawartoscPliku(Plik("a.mro"));
    // "Wałek" with ł as 0xB3.
    EXPECT_TRUE(t.contains("Wa\xb3" "ek\r\n"));
    EXPECT_FALSE(t.contains("\n\n"));
    // Each CR LF contains one LF, so equal counts mean that no LF stands without its CR.
    EXPECT_EQ(t.count("\n"), t.count("\r\n"));
}

} // namespace
} // namespace zorv::test
