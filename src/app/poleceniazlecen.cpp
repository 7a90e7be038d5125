#include "app/poleceniazlecen.h"

#include <QStringList>
#include <array>

#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"

namespace {

template <class F>
void KazdemuZleceniu(TProgramProdukcji& pp, F zmiana)
{
    for (const auto& z : pp.ListaZlecenP)
        zmiana(*z);
}

} // namespace

void ZmienStrategieZlecen(TProgramProdukcji& pp, const QString& strategia)
{
    KazdemuZleceniu(pp, [&](TZlecenieProd& z) { z.StrategiaHarm = strategia; });
}

void ZmienPrzeplywZlecen(TProgramProdukcji& pp, uint16_t rodzaj)
{
    KazdemuZleceniu(pp, [&](TZlecenieProd& z) { z.RodzajPrzeplywu = rodzaj; });
}

bool ZmienTerminyZlecen(TProgramProdukcji& pp, const QString& odpowiedz)
{
    const int32_t termin = StrToIntDef(odpowiedz.trimmed(), 0);
    if (termin <= 0)
        return false;
    KazdemuZleceniu(pp, [&](TZlecenieProd& z) { z.SetDueDate(termin); });
    return true;
}

void ZmienStatusyZlecen(TProgramProdukcji& pp, QChar z, QChar na)
{
    KazdemuZleceniu(pp, [&](TZlecenieProd& zlecenie) {
        if (zlecenie.Status == z)
            zlecenie.Status = na;
    });
}

void ZmienGrupeKryteriowZlecen(TProgramProdukcji& pp, int32_t grupa)
{
    KazdemuZleceniu(pp, [&](TZlecenieProd& z) { z.IdGrupyKryteriowOceny = grupa; });
}

// The package is the orders before the command, counted once: the copies
// appended on the way are not copied again.
void ZwielokrotnijPakietZlecen(TProgramProdukcji& pp, const QString& n)
{
    const int32_t razy = StrToIntDef(n.trimmed(), 1);
    const auto pakiet = static_cast<int32_t>(pp.ListaZlecenP.size());
    for (int32_t k = 0; k < razy; ++k)
        for (int32_t i = 0; i < pakiet; ++i)
            pp.KopiujZaznaczoneZlecenie(i, true);
}

QString KluczSortowaniaZlecen(int32_t kolumna)
{
    struct TKlucz {
        int32_t kolumna;
        const char* klucz;
    };
    static constexpr std::array<TKlucz, 14> kKlucze = {{{0, "Id"},
                                                        {1, "Nazwa"},
                                                        {2, "ProcesGl"},
                                                        {5, "Strategia"},
                                                        {6, "LSztuk"},
                                                        {7, "sztWPartii"},
                                                        {8, "Przepływ"},
                                                        {9, "Rozp"},
                                                        {12, "Termin"},
                                                        {15, "Priorytet"},
                                                        {16, "Kara"},
                                                        {17, "Kolor"},
                                                        {18, "Status"},
                                                        {19, "GrupaK"}}};
    for (const TKlucz& k : kKlucze)
        if (k.kolumna == kolumna)
            return QString::fromUtf8(k.klucz);
    return {};
}

QString PodpowiedzKolumnyZlecen(int32_t kolumna)
{
    static const std::array<const char*, 20> kPodpowiedzi = {
        " Id zlecenia",
        " Pełna nazwa zlecenia ",
        " Proces główny:\r\nProces technologiczny, wg którego realizowane jest zlecenie. Ostatni proces w "
        "strukturze (np. montaż końcowy) ",
        nullptr,
        nullptr,
        " Strategia planowania:\r\n   Forward - w przód\r\n   Backward - wstecz",
        " Liczba sztuk w całym zleceniu",
        " Liczba sztuk w partii",
        " Rodzaj przepływu partii:\r\nSzeregowy, Szeregowo-równoległy, Równoległy(niezależny)",
        " Najwcześniejszy termin rozpoczęcia - wyrażony w jednoskach czasu",
        " Najwcześniejszy termin rozpoczęcia - data",
        " Najwcześniejszy termin rozpoczęcia - godzina",
        " Termin dyrektywny (wymagany termin zakończenia) - wyrażony w jednoskach czasu",
        " Termin dyrektywny (wymagany termin zakończenia) - data",
        " Termin dyrektywny (wymagany termin zakończenia) - godzina",
        " Priorytet zlecenia (niższa wartość - ważniejsze zlecenie). Stosowany w regule wg priorytetów",
        " Kara za opóźnienie na jednostkę czasu",
        " Kolor zlecenia stosowany na wykresie Gantta",
        " Status zlecenia:\r\n  p - do planowania\r\n  n - nierozpatrywane\r\n  b - blokowane",
        " Grupa kryteriów: \r\nmożliwość niezależnej oceny zleceń w danej grupie",
    };
    if (kolumna < 0 || kolumna >= static_cast<int32_t>(kPodpowiedzi.size()) || !kPodpowiedzi[kolumna])
        return {};
    return ResStr(kPodpowiedzi[kolumna]);
}

// Status b is the locked order (red in the grid, left out by the Gantt
// filters), so the box names it so.
QString InformacjaOZleceniach()
{
    return QStringList{ResStr("Zlecenia produkcyjne"),
                       ResStr("Zestawienie zawiera listę zleceń. "),
                       ResStr("Proces Gł. - proces technologiczny wykonywany w ramach zlecenia, razem ze "
                              "strukturą, którą posiada. "),
                       ResStr("Status zlecenia: \"p\" - do planowania, \"n\" - nierozpatrywane, \"b\" - blokowane")}
        .join(QStringLiteral("\r\n"));
}

QString InformacjaOProcesachWZleceniu()
{
    return QStringList{ResStr("Procesy w zleceniu"),
                       ResStr("Zestawienie zawiera wszystkie procesy w strukturze zlecenia."),
                       ResStr("Daty procesów są ograniczane przy planowaniu do przedziału dat zlecenia."),
                       ResStr("Data zakończenia = 0 oznacza brak dodatkowych wymagań co do daty zakończenia "
                              "procesu")}
        .join(QStringLiteral("\r\n"));
}
