/*
 * Turns the texts of a generator order into counts on the central object O_S, lets O_S build a
 * model from them through its package, and then prepares that model. The counts must be stored and
 * saved before the package is chosen. The name, the calendar and the rule switches are touched
 * only once ModelZbudowany has confirmed a model.
 */
#include "app/tworzeniemodelu.h"

#include <algorithm>
#include <cstdint>

#include "app/obslugaT.h"
#include "app/zapisglowny.h"
#include "files/zmianymodelu.h"
#include "files/plikzorv.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "platform/textparsing.h"

namespace {

const QString kRPX = QStringLiteral("RPX");

// Below 2 becomes 1; the counts are Words, so a larger text saturates.
uint16_t Liczba(const QString& tekst, uint16_t biezaca)
{
    // The clamp works in 32 bits before the narrowing: "-5" gives 1 and "70000" gives 65535, where
    // a bare cast would wrap to 4464.
    const int32_t wartosc = StrToIntDef(tekst, biezaca);
    return static_cast<uint16_t>(std::clamp<int32_t>(wartosc, 1, UINT16_MAX));
}

} // namespace

void ZapiszLiczbyGeneratora(const TZamowienieModelu& z)
{
    TO_S& os = *O_S;
    os.NumberOfResources = Liczba(z.LStanowisk, os.NumberOfResources);
    os.NumberOfProcesses = Liczba(z.LProcesow, os.NumberOfProcesses);
    os.NumberOfOperationsMin = Liczba(z.LOperacjiMin, os.NumberOfOperationsMin);
    os.NumberOfOrders = Liczba(z.LZlecen, os.NumberOfOrders);
    os.NumberOfGrupPracownikow = Liczba(z.LGrupPracownikow, os.NumberOfGrupPracownikow);
    os.NumberOfPracownikow = Liczba(z.LPracownikow, os.NumberOfPracownikow);
    // Read after the minimum, since the minimum just stored is the lower bound: a minimum of "5"
    // with a maximum of "3" leaves both at 5.
    const int32_t maks = StrToIntDef(z.LOperacji, os.NumberOfOperationsMax);
    os.NumberOfOperationsMax =
        static_cast<uint16_t>(std::clamp<int32_t>(maks, os.NumberOfOperationsMin, UINT16_MAX));
}

namespace {

// A failed build closes the model and leaves no package; Stop alone does
// not tell, since whatever hides the progress window may clear it.
bool ModelZbudowany()
{
    return !O_S->Stop && O_S->SymbolPakietu == kRPX && SystemProdukcyjny();
}

} // namespace

bool UtworzModelZGeneratora(const TZamowienieModelu& zamowienie)
{
    if (!PytajOZapisPrzedZamknieciem())
        return false;
    ZapiszLiczbyGeneratora(zamowienie);
    O_S->INI_Save();
    O_S->WyborPakietu(kRPX);
    if (!ModelZbudowany())
        return false;
    O_S->SetNazwaBazy(QStringLiteral("bez nazwy"));
    // The list is tested first because front() on an empty list is undefined.
    if (zamowienie.KalendarzSzczegolowy && BazaKalendarzy() && !BazaKalendarzy()->ListaKalendarzy.empty())
        BazaKalendarzy()->ListaKalendarzy.front()->KalendarzStandardowyPoz(zamowienie.LiczbaZmian, 8);
    if (HakKontrolaWszystkichDanych())
        HakKontrolaWszystkichDanych()(false);
    // Switched on after INI_Save, so that save does not carry these two changes.
    O_S->UstawieniaINI.Algorithm_List = true;
    O_S->UstawieniaINI.Algorithm_Random = true;
    ZapamietajModelJakoZapisany();
    return true;
}
