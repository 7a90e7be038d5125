/*
 * Keeps the one line handler inside O_S and rebuilds the open model as a chosen line version. A
 * build empties the old structures, creates a new skeleton, lets the version add its resources and
 * only then calls the interface update and the data check.
 */
#include "lines/UnitModeleZewnetrzne.h"

#include "app/obslugaT.h"
#include "files/plikzorv.h"
#include "platform/textparsing.h"
#include "platform/tdatetime.h"

namespace {

void UsunObslugeMM(TTovMM_Obsluga* obsluga)
{
    // Given to O_S together with the pointer, so the delete is compiled here, where the type is
    // complete.
    delete obsluga;
}

} // namespace

TTovMM_Obsluga& ObslugaMM()
{
    if (!O_S->ObslugaMM)
        O_S->ObslugaMM = {new TTovMM_Obsluga, &UsunObslugeMM};
    return *O_S->ObslugaMM;
}

void TTovMM_Obsluga::UtworzSystem_MM(int32_t WersjaSystemu)
{
    TO_S& os = *O_S;
    os.Uwagi.clear();
    os.SetCzasZero(Now());
    os.SetJednostkaCzasu(J_C{TO_S::kMinuta, 1});
    // A stop left from an earlier run would leave the skeleton without its
    // calendar; a new line model starts afresh, as the other builds do.
    os.Stop = false;
    os.RPX_LikwidacjaStrukturObiektowych();
    os.RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0);
    switch (WersjaSystemu) {
    case 1:
        UtworzStanowiskaIZasobyDodatkowe_V2(1);
        os.SetNazwaBazy(QStringLiteral("TovMM_przesuwnice"));
        break;
    case 2:
        UtworzStanowiskaIZasobyDodatkowe_Zozezovu(1);
        break;
    case 3:
        UtworzStanowiskaIZasobyDodatkowe_ZIR25(1);
        break;
    case 4:
        UtworzStanowiskaIZasobyDodatkowe_ZIR25_V2(1);
        break;
    default:
        break;
    }
    os.RPX_ObslugaGui(true);
    // The hook is optional; without one the build ends unchecked.
    if (HakKontrolaWszystkichDanych())
        HakKontrolaWszystkichDanych()(false);
}

void TTovMM_Obsluga::UstawTakt(const QString& tekst)
{
    Okno.Edit_Takt = tekst;
    // The edit keeps the text as typed even when it is no number: "abc" stays in Edit_Takt while
    // Takt becomes 240.
    Takt = StrToIntDef(tekst, 240);
}

void TTovMM_Obsluga::UstawLiczbeWierszySekwencji(const QString& tekst)
{
    Okno.Edit_LiczbaWczytywanychWierszySekwencji = tekst;
    LiczbaWierszySekwencja = StrToIntDef(tekst, 134);
}
