/*
 * Imports an order tree, generates schedules and checks what the export makes of them, as JSON
 * text or as the output structure itself. Most tests import and generate first, then change one
 * value in the central object, the calendars, the model or the schedules, and export again without
 * generating anew. This works because the remarks and the choice of operations are made at export
 * time. Further tests cover the export without schedules or without an import, the input text
 * written back from the model, and the readable dump of an output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <set>

#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "exchange/eksportjsonaps.h"
#include "exchange/importjsonaps.h"
#include "exchange/jsonserializer.h"
#include "exchange/kontrolaustawieniaoperacji.h"
#include "files/sladpracy.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/toperacjatech.h"
#include "model/tprogramprodukcji.h"
#include "platform/cp1250codec.h"
#include "platform/regionalsettings.h"
#include "platform/scripteddialogs.h"
#include "schedule/thistoriars.h"
#include "support/drzewoerp.h"
#include "support/folderimportu.h"
#include "schedule/thzlecenie.h"
#include "schedule/thproces.h"
#include "schedule/thpole.h"
#include "model/tzlecenieprod.h"

using namespace zorv::test;

namespace {

// A file that can't be opened gives an empty array and no failure of its own.
QByteArray Plik(const char* nazwa)
{
    QFile f(QStringLiteral(ZORV_TEST_DATA "/") + QString::fromLatin1(nazwa));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EksportJSON : public FolderImportuTest {
protected:
    // The base fixture comes first, then the work trace and the rescheduling hook. TearDown undoes
    // them in the opposite order.
    void SetUp() override
    {
        FolderImportuTest::SetUp();
        UtworzSladPracy();
        ZainstalujReHarmonogramowanie();
    }
    void TearDown() override
    {
        UsunReHarmonogramowanie();
        ZwolnijSladPracy();
        FolderImportuTest::TearDown();
    }

    // The fixture's input, parameters and criteria read, then generated.
    void ZaimportujIGeneruj()
    {
        // The options are set before the input is read, then come the parameters and the criteria.
        ResetOptionsForJsonImport();
        ASSERT_TRUE(ReadApsInputJson(Plik("erp_dane_we.json")));
        ASSERT_TRUE(ReadApsParametersJson(Plik("erp_parametry.json")));
        ASSERT_TRUE(ReadApsCriteriaJson(Plik("erp_kryteria.json")));
        // An expert is added only when the criteria file brought none, so generation has at least
        // one to work with.
        if (BazaKryteriow()->ListaEkspertow.empty())
            BazaKryteriow()->DodajEksperta();
        GenerujHarmonogramy();
        ASSERT_FALSE(Harmonogramy().empty());
        // Drops the messages of import and generation, so the tests see only those of the export.
        dialogi_->Clear();
    }

    static const TListaHarmonogramow& Harmonogramy() { return HistoriaRS()->BiezacaListaHarmonogramow(); }

    // Fills a new structure on each call, straight from the schedule history and without passing
    // through JSON text. A test can therefore change a setting and call it again to see the
    // effect.
    std::unique_ptr<TDaneWyjsciowe> Wyjscie()
    {
        auto wy = std::make_unique<TDaneWyjsciowe>();
        EXPECT_TRUE(ZapisDanychDoStruktury_WirtaJSON(*HistoriaRS(), *wy));
        return wy;
    }

    static int32_t NajpozniejszyKoniec(const THarmonogram& H)
    {
        int32_t k = 0;
        for (const auto& o : Elementy(H.Operacje))
            for (const auto& z : Elementy(o->Zasoby))
                k = std::max(k, z->DataStop);
        return k;
    }
};

TEST_F(EksportJSON, TheFixtureGoesInAndEverySchedulesComesBackChecked)
{
    ZaimportujIGeneruj();
    const QString tekst = WriteApsOutputJson();
    EXPECT_TRUE(dialogi_->Texts().isEmpty()) << dialogi_->Texts().join(QLatin1Char('|')).toStdString();
    // The text is parsed back, so the checks below see what a receiver of the JSON would get.
    const auto wy = JsonTextToObject<TDaneWyjsciowe>(tekst);
    ASSERT_NE(wy, nullptr);
    ASSERT_EQ(Elementy(wy->Harmonogramy).size(), Harmonogramy().size());

    // The ids are collected from the imported input and not from the model, so an operation lost
    // during import is noticed too.
    std::set<int32_t> doPlanu;
    for (const auto& z : Elementy(O_S->wDaneWejsciowe->ZleceniaDoPlan))
        for (const auto& o : Elementy(z->OperacjeDoPlanowania))
            doPlanu.insert(o->Id);
    for (std::size_t i = 0; i < Harmonogramy().size(); ++i) {
        // Output and history are compared by index, so the export must keep the order of the
        // schedules.
        const THarmonogram& H = *(*wy->Harmonogramy)[i];
        EXPECT_EQ(H.Nazwa, Harmonogramy()[i]->NazwaAlgorytmu);
        ASSERT_NE(H.Wskazniki, nullptr);
        std::set<int32_t> zaplanowane;
        for (const auto& o : Elementy(H.Operacje)) {
            zaplanowane.insert(o->Id);
            EXPECT_FALSE(Elementy(o->Zasoby).empty()) << o->Id;
        }
        // Equal sets rule out both a missing operation and one too many.
        EXPECT_EQ(zaplanowane, doPlanu) << H.Nazwa.toStdString() << " " << H.Uwagi.toStdString();
    }
    // The same check of output against input that the export's user could run, here on the parsed
    // text.
    EXPECT_TRUE(KontrolaUstawieniaOperacji(O_S->wDaneWejsciowe, wy.get(), false, QString()));
    // The export also leaves a dump in the reports folder.
    EXPECT_FALSE(QDir(QStringLiteral("_Raporty")).entryList({QStringLiteral("WirtaS_preJSON_wDaneWY_*")}).isEmpty());
}

TEST_F(EksportJSON, WorkersAreBookedUnderTheirGroupsNumber)
{
    ZaimportujIGeneruj();
    const auto wy = Wyjscie();
    // Without this flag the test would pass if resource 9, the worker, were not booked at all.
    bool pracownik = false;
    for (const auto& o : Elementy(wy->Harmonogramy->front()->Operacje))
        for (const auto& z : Elementy(o->Zasoby))
            if (z->Id == 9) {
                pracownik = true;
                EXPECT_EQ(o->Id, 102);
                EXPECT_EQ(z->IdGrupy, 2);
            }
    EXPECT_TRUE(pracownik);
}

TEST_F(EksportJSON, WithoutSchedulesOneNotGeneratedCarriesTheCentralRemark)
{
    TDaneWejsciowe d;
    // Operation 1 precedes 2 and 2 precedes 1. The import still returns true, and the loop is told
    // only in the central remark.
    DodajRelacjeERP(d, 1, 2);
    DodajRelacjeERP(d, 2, 1);
    ASSERT_TRUE(ReadApsInputJson(TekstJSONERP(d)));
    O_S->Komentarz = QStringLiteral("Model");

    const auto wy = JsonTextToObject<TDaneWyjsciowe>(WriteApsOutputJson());

    ASSERT_NE(wy, nullptr);
    // Nothing was generated, yet the output holds one entry, so a receiver finds the reason in it
    // and not an empty list.
    ASSERT_EQ(Elementy(wy->Harmonogramy).size(), 1u);
    const THarmonogram& H = *wy->Harmonogramy->front();
    EXPECT_EQ(H.Nazwa, QStringLiteral("nie wygenerowany"));
    EXPECT_EQ(H.Wskazniki, nullptr);
    // The list of operations is present but the indicators are null, so code that reads this entry
    // has to allow for that.
    ASSERT_NE(H.Operacje, nullptr);
    // The comment of the model comes first, then the central remark, with a line break between
    // them.
    EXPECT_EQ(H.Uwagi, QStringLiteral("Model <br> ") + O_S->Uwagi);
    EXPECT_TRUE(H.Uwagi.contains(QStringLiteral("zapętlenia")));
}

TEST_F(EksportJSON, WithoutAnImportThereIsNothingToCheckAgainst)
{
    // No input was read, so the text is empty and a single message tells the user.
    EXPECT_TRUE(WriteApsOutputJson().isEmpty());
    EXPECT_EQ(dialogi_->Texts().size(), 1);
}

TEST_F(EksportJSON, RemarksOnTheExpectedEnd)
{
    ZaimportujIGeneruj();
    const int32_t cmax = Elementy(Wyjscie()->Harmonogramy).front()->Wskazniki->Cmax;
    ASSERT_GT(cmax, 10);

    // One unit before the real end is enough to be late: with an end of 100 the expected date
    // would be 99.
    O_S->WirtaLonDataStop = cmax - 1;
    // Puts the end of the calendar just behind the schedule for the first export. Below it is
    // moved to the very end of the schedule, and that equality already brings the remark.
    BazaKalendarzy()->koniec = cmax + 1;
    auto wy = Wyjscie();
    const THarmonogram& przed = *wy->Harmonogramy->front();
    EXPECT_FALSE(przed.Poprawnosc);
    EXPECT_TRUE(przed.Uwagi.contains(QStringLiteral("<br>Ułożony harmonogram kończy się w <data>%1 - później niż "
                                                    "przewidziana data zakończenia (<data>%2).")
                                         .arg(cmax)
                                         .arg(cmax - 1)))
        << przed.Uwagi.toStdString();

    BazaKalendarzy()->koniec = cmax;
    // Frees the previous output, so the reference taken from it above must not be used from here
    // on.
    wy = Wyjscie();
    EXPECT_TRUE(wy->Harmonogramy->front()->Uwagi.contains(
        QStringLiteral("<br>Terminy kalendarza kończą się w <data>%1 - do tego czasu").arg(cmax)));
}

TEST_F(EksportJSON, ABookingPastBothEndsCarriesBothRemarksInOrder)
{
    ZaimportujIGeneruj();
    // Zero is a real date here, so a booking that ends after time zero is late for the schedule.
    O_S->WirtaLonDataStop = 0;
    TOperacjaTech* ot = ProgramProdukcji()->OpTechById(QStringLiteral("104"), false);
    ASSERT_NE(ot, nullptr);
    // The operation's own limit is exceeded as well by a booking that ends after 1.
    ot->WirtaLonDataStopMax = 1;
    auto wy = Wyjscie();
    const TOperacjaWy* o = nullptr;
    for (const auto& e : Elementy(wy->Harmonogramy->front()->Operacje))
        if (e->Id == 104)
            o = e.get();
    ASSERT_NE(o, nullptr);
    const TZasobWy& z = *o->Zasoby->front();
    EXPECT_FALSE(z.Poprawnosc);
    // Together with endsWith below this fixes the order: the schedule's remark first, the
    // operation's second.
    EXPECT_TRUE(z.Uwagi.startsWith(QStringLiteral("<br>Przekroczenie spodziewanego terminu zakończenia harmonogramu. "
                                                  "Operacja <op>104 na zasobie %1 kończy się w <data>%2 i przekracza "
                                                  "przyjętą datę zakończenia harmonogramu: <data>0. ")
                                       .arg(z.Id)
                                       .arg(z.DataStop)))
        << z.Uwagi.toStdString();
    EXPECT_TRUE(z.Uwagi.endsWith(QStringLiteral("<br>Przekroczenie maksymalnego terminu zakończenia operacji. Operacja "
                                                "<op>104 na zasobie kończy się w <data>%1 i przekracza przyjętą datę "
                                                "zakończenia: <data>1. ")
                                     .arg(z.DataStop)));

    // Zero means no limit for an operation, unlike the schedule's end above. One remark is left,
    // and so one line break.
    ot->WirtaLonDataStopMax = 0;
    // The pointer and reference into the earlier output are dead after this.
    wy = Wyjscie();
    for (const auto& e : Elementy(wy->Harmonogramy->front()->Operacje))
        if (e->Id == 104) {
            EXPECT_EQ(e->Zasoby->front()->Uwagi.count(QStringLiteral("<br>")), 1);
        }
}

// Collects the ids of the first schedule only. An operation listed twice counts once.
std::set<int32_t> Operacje(const TDaneWyjsciowe& wy)
{
    std::set<int32_t> id;
    for (const auto& o : Elementy(wy.Harmonogramy->front()->Operacje))
        id.insert(o->Id);
    return id;
}

TEST_F(EksportJSON, OnlyFinishedOrdersWhenAskedAndNeverTheJointOperations)
{
    ZaimportujIGeneruj();
    // The first order partly placed: one of its fields taken off.
    THZlecenie* pierwsze = nullptr;
    for (const auto& z : Harmonogramy().front()->ListaHZlecen)
        if (z->wZleceniaP->Id == QLatin1String("1"))
            pierwsze = z.get();
    ASSERT_NE(pierwsze, nullptr);
    // One field of the last process no longer counts as placed, which makes the order as a whole
    // unfinished.
    pierwsze->ListaHProcesow.back()->ListaHPol.back()->Ustawione = false;
    ASSERT_FALSE(pierwsze->Ustawione());

    const std::set<int32_t> wszystkie{101, 102, 103, 104, 201, 202, 301, 302};
    // With the option off, the operations of the unfinished order are exported too.
    EXPECT_EQ(Operacje(*Wyjscie()), wszystkie) << "the joint operation of the third order never appears";
    O_S->JsonWy_TylkoSkonczoneZlecenia = true;
    const auto wy = Wyjscie();
    // The whole first order, 101 to 104, drops out, not just the operation whose field was taken
    // off.
    EXPECT_EQ(Operacje(*wy), (std::set<int32_t>{201, 202, 301, 302}));
    for (const auto& o : Elementy(wy->Harmonogramy->front()->Operacje))
        for (const auto& z : Elementy(o->Zasoby))
            EXPECT_NE(z->Id, 9) << "nor the worker of its operation";
}

TEST_F(EksportJSON, AnIdThatIsNoNumberIsOneEntryPerOperationNotCorrect)
{
    ZaimportujIGeneruj();
    // The number of bookings each of the two operations has before its id is changed.
    std::vector<std::size_t> rezerwacje;
    const auto przed = Wyjscie();
    for (const auto& o : Elementy(przed->Harmonogramy->front()->Operacje))
        if (o->Id == 101 || o->Id == 103)
            rezerwacje.push_back(Elementy(o->Zasoby).size());
    // Only the ids in the model change. The schedules stay as generated.
    ProgramProdukcji()->OpTechById(QStringLiteral("101"), false)->Id = QStringLiteral("A101");
    ProgramProdukcji()->OpTechById(QStringLiteral("103"), false)->Id = QStringLiteral("A103");
    const auto wy = Wyjscie();
    std::vector<std::size_t> zastepcze;
    // Both operations come out under the same substitute id 1111, so they can be told apart only
    // by their number of bookings.
    for (const auto& o : Elementy(wy->Harmonogramy->front()->Operacje))
        if (o->Id == 1111) {
            EXPECT_FALSE(o->Poprawnosc);
            zastepcze.push_back(Elementy(o->Zasoby).size());
        }
    // Both lists are sorted, so the comparison doesn't depend on the order in which the operations
    // are exported.
    std::sort(rezerwacje.begin(), rezerwacje.end());
    std::sort(zastepcze.begin(), zastepcze.end());
    EXPECT_EQ(zastepcze, rezerwacje);
    // Two entries, although they share an id: the bookings of different operations are not merged
    // into one.
    EXPECT_EQ(zastepcze.size(), 2u);
}

TEST_F(EksportJSON, AFailingCheckIsShownOnce)
{
    ZaimportujIGeneruj();
    // Added to the input after generation, so no schedule can contain it and the check has to find
    // it missing.
    DodajOperacjeERP(*O_S->wDaneWejsciowe->ZleceniaDoPlan->front(), 777, {{1, 10}});
    const auto wy = JsonTextToObject<TDaneWyjsciowe>(WriteApsOutputJson());
    // One message for the whole output, though each schedule carries the remark. The text is still
    // returned.
    EXPECT_EQ(dialogi_->Texts(), QStringList{QStringLiteral("Znaleziono błędy")});
    ASSERT_NE(wy, nullptr);
    for (const auto& H : Elementy(wy->Harmonogramy)) {
        EXPECT_FALSE(H->Poprawnosc);
        EXPECT_TRUE(H->Uwagi.contains(QStringLiteral(" Operacja <op>777<br>")));
    }
}

TEST_F(EksportJSON, AnOutputDumpThatCannotBeWrittenStillGivesTheText)
{
    ZaimportujIGeneruj();
    QDir(QStringLiteral("_Raporty")).removeRecursively();
    // A plain file under the folder's name keeps the folder from being made, so the dump has
    // nowhere to go.
    QFile zawada(QStringLiteral("_Raporty"));
    ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    zawada.close();
    EXPECT_FALSE(WriteApsOutputJson().isEmpty());
}

TEST_F(EksportJSON, TheInputTextOfTheModelNumbersOperationsByOrderProcessAndPlace)
{
    TDaneWejsciowe d;
    DodajKalendarzERP(d, 1, {{0, 1000}});
    TZlecenie& z = DodajZlecenieERP(d, 5);
    DodajOperacjeERP(z, 51, {{1, 10}});
    DodajOperacjeERP(z, 52, {{1, 20}});
    // Puts 51 before 52, which settles their places in the numbering below.
    DodajRelacjeERP(d, 51, 52);
    ASSERT_TRUE(ReadApsInputJson(TekstJSONERP(d)));

    const QString tekst = TekstDanychWejsciowychZModelu();
    const auto we = JsonTextToObject<TDaneWejsciowe>(tekst);
    ASSERT_NE(we, nullptr);
    // Parsing and writing again gives the same text, so nothing in it is lost on the way through
    // the structure.
    EXPECT_EQ(ObjectToJsonText(we.get()), tekst);
    EXPECT_EQ(we->DataStop, 80);
    ASSERT_EQ(Elementy(we->ZleceniaDoPlan).size(), 1u);
    const auto ops = Elementy(we->ZleceniaDoPlan->front()->OperacjeDoPlanowania);
    ASSERT_EQ(ops.size(), 2u);
    // The imported ids 51 and 52 are not carried over. The new numbers are built from the
    // position, so the two neighbours differ only in the last digit.
    EXPECT_EQ(ops[0]->Id, 1011);
    EXPECT_EQ(ops[1]->Id, 1012);
    // The time of 20 shows that 1012 is the former operation 52.
    EXPECT_EQ(ops[1]->GrupyZasobow->front()->Zasoby->front()->Czas, 20);

    EXPECT_TRUE(WriteApsInputJson());
    // Writing the input leaves two files in the current folder, one under a fixed name and one
    // under a name with a varying part.
    EXPECT_TRUE(QFile::exists(QStringLiteral("DaneWejscioweDoJSON.txt")));
    EXPECT_EQ(QDir::current().entryList({QStringLiteral("DaneWE_test_*.txt")}).size(), 1);
}

TEST(ZrzutWyjscia, DescribesEveryScheduleOperationAndBooking)
{
    // The expected text has a decimal comma, as in 12,25, so Polish number settings are put in
    // force whatever the machine uses.
    const TScopedFormatSettings przecinek(PolishFormatSettings());
    const auto wy = WyjscieERP(QStringLiteral("<br>x"));
    TDaneWyjsciowe& d = *wy;
    // Only the id is set, so this entry shows how the dump prints default values and an operation
    // without resources.
    DodajElement(d.Harmonogramy->front()->Operacje).Id = 1012;

    // The whole list is compared, so the order of lines, the leading spaces and the empty lines
    // after each operation count. The second schedule has no indicators and therefore no such
    // line.
    EXPECT_EQ(OpisDanychWyjsciowych(&d),
              (QStringList{
                  "wDaneWyjsciowe", "Liczba harmonogramów = 2",
                  "Harmonogram:  Nazwa = EDD, Liczba Operacji = 2, Poprawnosc = Tak, Czesciowy = Nie, Uwagi = <br>x",
                  "Operacje - opis szczegółowy", " Operacja:  Id = 1011, Liczba Zasobów = 1, Poprawnosc = Nie, Uwagi = ",
                  "  Zasób:  Id = 3, IdGrupy = 1, DataStart = 10, DataStop = 50, TjZuzyty = 40, TpzZuzyty = 0, "
                  "Poprawnosc = Tak, Uwagi = ",
                  "", " Operacja:  Id = 1012, Liczba Zasobów = 0, Poprawnosc = Nie, Uwagi = ", "Zasoby.count = 0", "",
                  "Wskazniki:  Cmax = 50, Csr = 12,25, Fmax = 0, Fsr = 0, Fsum = 0, Lmax = 0, Lsr = 0, Tmax = 0, "
                  "Tsr = 0, Tsum = 0, Emax = 0, Esr = 0, U = 1",
                  "Harmonogram:  Nazwa = nie wygenerowany, Liczba Operacji = 0, Poprawnosc = Nie, Czesciowy = Nie, "
                  "Uwagi = ",
                  "Operacje - opis szczegółowy", "Operacje.count = 0"}));
}

} // namespace
