/*
 * Imports JSON texts in Windows-1250: the input data, from which the production model is built,
 * and separately the scheduling parameters and the criteria weights. ReadApsInputJson replaces the
 * input tree held by O_S, searches its relations for loops, sets up a new model and runs the build
 * stages of kEtapy in order, then applies the fixed settings. The input tree stays with O_S
 * afterwards, where the dumps and the later export read it. Parameters and criteria are copied
 * from short-lived trees into the settings. Failures end in a message box and false.
 */
#include "exchange/importjsonaps.h"

#include <QDebug>
#include <QDir>
#include <exception>

#include "app/obslugaT.h"
#include "exchange/budowaerp.h"
#include "exchange/jsonserializer.h"
#include "exchange/petlerelacji.h"
#include "exchange/procesyerp.h"
#include "exchange/zleceniaerp.h"
#include "exchange/zrzutwejscia.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "platform/cp1250codec.h"
#include "platform/dialogservice.h"
#include "platform/textparsing.h"

namespace {

QString PlikZrzutuWejscia()
{
    return QDir::current().filePath(QStringLiteral("_Raporty/wDaneWejscioweTXT.txt"));
}

void ZrzutWejscia()
{
    WriteApsInputDump(O_S->wDaneWejsciowe, PlikZrzutuWejscia());
}

// Numbers the loops from 1 and lists the relations of each, predecessor before successor. The
// "<br>" and "<op>" marks are the ones used in the remarks of the exported schedules, where this
// text can end up.
QString RaportPetli(const std::vector<TPetlaRelacji>& petle)
{
    QString s = QStringLiteral("Harmonogram nie został utworzony ze względu na zapętlenia występujące w relacjach "
                               "między operacjami: ");
    int k = 0;
    for (const TPetlaRelacji& petla : petle) {
        s += QStringLiteral("<br>") + QStringLiteral("Zbiór relacji nr ") + QString::number(++k);
        for (const TRelacja* r : petla)
            s += QStringLiteral("<br>") + QStringLiteral("OperacjaPod (poprzednik) = <op>") +
                 QString::number(r->OperacjaPod) + QStringLiteral(", OperacjaNad (następnik) = <op>") +
                 QString::number(r->OperacjaNad);
    }
    return s;
}

// One stage of the build: its run-log line and the step.
struct TEtapBudowy {
    // The text is UTF-8 and is decoded with fromUtf8 when logged. The step is a plain function
    // pointer, so a lambda used as one must not capture anything.
    const char* Opis;
    bool (*Krok)(const TDaneWejsciowe&);
};

// The first two stages call different functions whose names differ only in the case of one letter.
// The second returns a number, of which a negative one means failure, so a lambda turns it into
// the bool the table expects.
const TEtapBudowy kEtapy[] = {
    {"kalendarze i zasoby", &DaneZ_JSON_Wirtalon},
    {"zasoby c.d. i operacje", [](const TDaneWejsciowe& d) { return DaneZ_JSON_WirtaLon(d) >= 0; }},
    {"tworzenie struktur procesówT", &ProcesyT_JSON_Wirtalon},
    {"tworzenie struktur procesówT_cz2", &ProcesyT_Wirtalon_UzupelnianieStruktur},
    {"tworzenie zleceń", &ZleceniaP_JSON_Wirtalon},
};

// The stages in order, each followed by the dump; the name of the stage
// that failed, empty when all passed.
QString BudujModel(const TDaneWejsciowe& dane)
{
    // The log line and the dump come before the result is tested, so a failed stage also leaves
    // its trace. The stages after it are not run, and neither is the recalculation of dates.
    for (const TEtapBudowy& etap : kEtapy) {
        const QString opis = QString::fromUtf8(etap.Opis);
        const bool ok = etap.Krok(dane);
        O_S->LogAddTime(QStringLiteral("/Przetwarzanie:  ") + opis);
        ZrzutWejscia();
        if (!ok)
            return opis;
    }
    ProgramProdukcji()->PrzeliczDaty();
    O_S->LogAddTime(QStringLiteral("/Przetwarzanie struktur modelu"));
    ZrzutWejscia();
    return {};
}

// A missing value or one that is no integer gives 1. It is assigned again after a failed
// conversion, so the result does not depend on what the conversion left in v.
int32_t OpcjaTpzBWDZeSrodowiska()
{
    int32_t v = 1;
    if (!TryStrToInt(qEnvironmentVariable("ZORV_OPCJA_TPZ_BWD"), v))
        v = 1;
    return v;
}

// Applied after a successful build alone; a failed import or one with looped relations leaves
// these settings as they were.
void UstawieniaModeluERP()
{
    O_S->ZmianaLiczbyMaszyn = true;
    O_S->SymbolPakietu = QStringLiteral("RPX");
    O_S->UstawieniaNadpisaneZDanychWejsciowych = true;
    Ustawienia_INI& u = O_S->UstawieniaINI;
    u.UseHRPlanning = true;
    u.UseCalendars = true;
    u.UseSetupTimes = true;
    u.PrzydzialOsobnychZasobow = true;
    u.OkresPozytywnyZaKalendarzem = false;
    u.MetodaSortowaniaProcesowPoprzednikow = QStringLiteral("LuzCPM");
    u.SposobWyboruWariantuOperacji = 5;
    u.OpcjaPriorytetuZasobuKtoryByl = 2;
    u.OpcjaTpzBWD = OpcjaTpzBWDZeSrodowiska();
    O_S->RozmiarListyH = 100;
    O_S->SetForceBackward(true);
    O_S->SetNazwaBazy(QStringLiteral("JSonImport"));
    BazaKalendarzy()->LiczbaTygodni = 5;
}

// The zero time is the current time cut to the whole second: 12:00:05.250 becomes 12:00:05.000.
// The time unit is one minute, and the old object structures are removed before the new ones are
// created.
void NowyModelWMinutach(int32_t dataStop)
{
    const TDateTime teraz = Now();
    O_S->SetCzasZero(IncMilliSecond(teraz, -MilliSecondOf(teraz)));
    O_S->WirtaLonDataStop = dataStop;
    J_C minuta;
    minuta.Podstawowa = TO_S::kMinuta;
    minuta.Krotnosc = 1;
    O_S->SetJednostkaCzasu(minuta);
    O_S->RPX_LikwidacjaStrukturObiektowych();
    O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0);
}

// Can be called before a tree has been read, so the dump depends on there being one.
void BladImportu(const QString& tekst)
{
    O_S->LogAddTime(QStringLiteral("błąd!"));
    if (O_S->wDaneWejsciowe)
        ZrzutWejscia();
    ShowMessage(QStringLiteral("Import danych JSON nie powiódł się: ") + tekst);
}

// The tree of class T from an ANSI text; nil with a message when the text
// yields none.
template <class T>
std::unique_ptr<T> CzytajTekstAPS(const QByteArray& tekst, const QString& czego)
{
    // Both a text without the wanted object and a structure error show a message and give null.
    // Exceptions of other types pass on to the caller.
    try {
        if (auto o = JsonTextToObject<T>(DecodeCp1250(tekst)))
            return o;
        ShowMessage(QStringLiteral("Tekst JSON nie zawiera ") + czego + QStringLiteral(" (") +
                    KlasaAPS<T>().NazwaKwalifikowana() + QStringLiteral(")."));
    } catch (const EStrukturaJSONAPS& e) {
        ShowMessage(QStringLiteral("Błąd struktury tekstu JSON (") + czego + QStringLiteral("): ") + e.Tekst());
    }
    return nullptr;
}

} // namespace

// Belongs before an import, not after it: it would switch off the calendars, setup times and
// backward mode that UstawieniaModeluERP switches on. ReadApsInputJson does not call it.
void ResetOptionsForJsonImport()
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    u.SposobWyboruWariantuOperacji = 0;
    u.OpcjaPriorytetuZasobuKtoryByl = 0;
    u.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 0;
    u.WyborWariantu_t = 0;
    u.WyborWariantu_tpz = 0;
    u.WyborWariantu_koszt = 0;
    u.RandomLiczbaIteracji = 0;
    u.NiezgodnoscPokryciaTerminowWGrupachZasobow = 100;
    u.OpcjaTpzBWD = 0;
    for (bool* b : {&u.ShedulingStrategyEnabled, &u.UseSetupTimes, &u.UseHRPlanning, &u.UseCalendars,
                    &u.UseWydajnoscWgKalendarza, &u.PrzydzialOsobnychZasobow, &u.OkresPozytywnyZaKalendarzem,
                    &u.BezWyprzedzania, &u.WyborWariantow_Normalizacja, &u.Algorithm_List, &u.Algorithm_List_OP,
                    &u.Algorithm_revList, &u.Algorithm_minPR, &u.Algorithm_maxPR, &u.Algorithm_EDD, &u.Algorithm_LDD,
                    &u.Algorithm_ERD, &u.Algorithm_LRD, &u.Algorithm_LPT, &u.Algorithm_SPT, &u.Algorithm_Gupta,
                    &u.Algorithm_Palmer, &u.Algorithm_Random, &u.Random_Operacje, &u.Algorithm_Mrowkowy,
                    &u.RandomUsunIdentyczneRozwiazania})
        *b = false;
    u.MetodaSortowaniaProcesowPoprzednikow.clear();
    O_S->UstawieniaINI_YV.UstalonyCyklRozpOperacji = false;
    O_S->UstawieniaINI_YV.Algorithm_YV = false;
    O_S->UstawieniaINI_YV.YVCykl = 0;
    O_S->SetForceBackward(false);
    O_S->WyszukiwanieWariantow = 2;
}

bool ReadApsInputJson(const QByteArray& tekst)
{
    O_S->TrybJSON = true;
    O_S->Stop = false;
    O_S->LogAddTime(QStringLiteral("Start Wczytaj"));
    O_S->LogSetDTNow();
    const TDateTime start = Now();
    // The old tree goes before the new text is read, so a failed import does not leave the
    // previous data behind. The pointer must be null after this, because BladImportu tests it.
    FreeObjectTree(O_S->wDaneWejsciowe);
    CheckApsTypeInfo();
    // Covers parsing as well as building, so an exception from a build stage also becomes a
    // message and false.
    try {
        std::unique_ptr<TDaneWejsciowe> wczytane = JsonTextToObject<TDaneWejsciowe>(DecodeCp1250(tekst));
        if (!wczytane) {
            BladImportu(QStringLiteral("tekst nie zawiera danych wejściowych (uStrukturaAPS.TDaneWejsciowe)."));
            return false;
        }
        // O_S takes over the tree here, before the build, and keeps it even when a stage fails.
        O_S->wDaneWejsciowe = wczytane.release();
        const TDaneWejsciowe& dane = *O_S->wDaneWejsciowe;
        O_S->LogAddTime(QStringLiteral("/UnSerialize"));
        const std::vector<TPetlaRelacji> petle = SzukaniePetliWRelacjach_V2(dane);
        O_S->Uwagi.clear();
        if (!petle.empty())
            O_S->Uwagi = RaportPetli(petle);
        NowyModelWMinutach(dane.DataStop);
        // Looped relations count as a completed import: the result is true, but the new model
        // stays unfilled and the report waits in O_S->Uwagi. With no schedule generated,
        // ZapisDanychDoStruktury_WirtaJSON passes it on as the remark.
        if (!petle.empty())
            return true;
        const QString nieudany = BudujModel(dane);
        if (!nieudany.isEmpty()) {
            BladImportu(QStringLiteral("etap \"") + nieudany + QStringLiteral("\" budowy modelu."));
            return false;
        }
        UstawieniaModeluERP();
        O_S->LogAddRoznica(start, QStringLiteral("/Wczytaj łącznie:"));
        return true;
    } catch (const EStrukturaJSONAPS& e) {
        BladImportu(e.Tekst());
    } catch (const std::exception& e) {
        BladImportu(QString::fromUtf8(e.what()));
    }
    return false;
}

bool ReadApsParametersJson(const QByteArray& tekst)
{
    const auto p = CzytajTekstAPS<TParametryHarmonogramu>(tekst, QStringLiteral("parametrów harmonogramowania"));
    if (!p)
        return false;
    // Settings are touched only once the text has been read, so a faulty text changes none.
    // Algorithms without an assignment here, such as Algorithm_ERD and Algorithm_LRD, keep their
    // earlier values, while calendars, setup times and HR planning are switched on whatever the
    // text says.
    Ustawienia_INI& u = O_S->UstawieniaINI;
    u.Algorithm_List = p->WgListy;
    u.Algorithm_List_OP = false;
    u.Algorithm_revList = p->WgListyOdKonca;
    u.Algorithm_minPR = p->MinPriorytetu;
    u.Algorithm_maxPR = p->MaxPriorytetu;
    u.Algorithm_EDD = p->EDD;
    u.Algorithm_LDD = p->LDD;
    u.Algorithm_LPT = p->LPT;
    u.Algorithm_SPT = p->SPT;
    u.Algorithm_Gupta = p->RegGupty;
    u.Algorithm_Palmer = p->RegPalmera;
    u.Algorithm_Random = p->Losowe;
    u.RandomLiczbaIteracji = p->LiczbaIteracjiLos;
    O_S->JsonWy_TylkoSkonczoneZlecenia = false;
    u.RandomUsunIdentyczneRozwiazania = true;
    u.UseCalendars = true;
    u.UseSetupTimes = true;
    u.UseHRPlanning = true;
    u.NiezgodnoscPokryciaTerminowWGrupachZasobow = 1000000;
    O_S->WyszukiwanieWariantow = 2;
    return true;
}

bool ReadApsCriteriaJson(const QByteArray& tekst)
{
    const auto k = CzytajTekstAPS<TKryteriaOcen>(tekst, QStringLiteral("kryteriów oceny"));
    if (!k)
        return false;
    Ustawienia_PlikZDanymi& u = O_S->UstawieniaPlikZDanymi;
    u.wagaCmax = k->Cmax;
    u.wagaCsr = k->Csr;
    u.wagaFmax = k->Fmax;
    u.wagaFsr = k->Fsr;
    u.wagaLmax = k->Lmax;
    u.wagaLsr = k->Lsr;
    u.wagaTmax = k->Tmax;
    u.wagaTsr = k->Tsr;
    u.wagaEmax = k->Emax;
    u.wagaEsr = k->Esr;
    u.wagaU = k->U;
    // Without a criteria base the stored weights are enough and the result is true. Otherwise the
    // base must accept them; on false they remain in the settings.
    return !BazaKryteriow() || BazaKryteriow()->Ekspert_WczytajDaneWirtaLon(u);
}

// Purely diagnostic: it writes to the debug output and returns nothing, so a missing class or
// field does not stop the import that calls it.
void CheckApsTypeInfo()
{
    const TKlasaAPS* k = KlasaAPSPoNazwie(QStringLiteral("uStrukturaAPS.TOperacja"));
    if (!k) {
        qDebug().noquote() << QStringLiteral("BRAK typu uStrukturaAPS.TOperacja w RTTI!");
        return;
    }
    qDebug().noquote() << QStringLiteral("Priorytet obecny w RTTI: ") +
                              (k->Pole(QStringLiteral("Priorytet")) ? QStringLiteral("True") : QStringLiteral("False"));
    QString pola = QStringLiteral("Wszystkie property: ");
    for (const TPoleAPS& p : k->Pola)
        pola += p.Nazwa + QStringLiteral(", ");
    qDebug().noquote() << pola;
}
