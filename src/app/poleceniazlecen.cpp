/*
 * Changes one property of every order through a shared loop over ListaZlecenP, multiplies the
 * whole package of orders, and supplies the sort keys, hints and information texts of the orders
 * page. The property changes do not refresh any view themselves. Copying is the long job: it runs
 * with refreshing held back and, above a threshold, under a progress object that keeps the program
 * busy, pumps messages and watches O_S->Stop.
 */
#include "app/poleceniazlecen.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>

#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/stanform9.h"
#include "app/stanyokien.h"
#include "model/odswiezaniewidokow.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"

namespace {

// The change gets each order by reference and may alter it, but must not add or remove orders,
// because the list is being walked.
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
    // The value is stored as given; keeping it within 1 to 3 is up to the caller.
    KazdemuZleceniu(pp, [&](TZlecenieProd& z) { z.RodzajPrzeplywu = rodzaj; });
}

bool ZmienTerminyZlecen(TProgramProdukcji& pp, const QString& odpowiedz)
{
    // The default 0 sends text that is no number down the same path as 0 or less: " 480 " sets 480
    // everywhere, while "abc", "0" and "-5" return false before any order is touched.
    const int32_t termin = StrToIntDef(odpowiedz.trimmed(), 0);
    if (termin <= 0)
        return false;
    KazdemuZleceniu(pp, [&](TZlecenieProd& z) { z.SetDueDate(termin); });
    return true;
}

void ZmienStatusyZlecen(TProgramProdukcji& pp, QChar z, QChar na)
{
    KazdemuZleceniu(pp, [&](TZlecenieProd& zlecenie) {
        // Two calls do not swap two statuses: after p to n, a call n to p also takes the orders
        // the first one changed, and all of them end as p.
        if (zlecenie.Status == z)
            zlecenie.Status = na;
    });
}

void ZmienGrupeKryteriowZlecen(TProgramProdukcji& pp, int32_t grupa)
{
    KazdemuZleceniu(pp, [&](TZlecenieProd& z) { z.IdGrupyKryteriowOceny = grupa; });
}

namespace {

// The progress of a copying that makes many orders: the bare progress bar,
// its text naming Esc, which stops the copying between two orders. While
// it shows, messages are processed, so other model-changing commands stay
// out. Fewer orders are made at once, without progress.
class TPostepKopiowania {
public:
    // Exactly 2000 copies still run without progress, and so does any number when O_S does not
    // exist. The other methods test widoczny_ before they touch O_S.
    explicit TPostepKopiowania(int64_t wszystkie)
        : wszystkie_(wszystkie), widoczny_(wszystkie > kKopiiZPostepem && O_S)
    {
        if (!widoczny_)
            return;
        zajety_.emplace();
        // A Stop left over from earlier work would end the copying at its first check, before
        // order 0.
        O_S->Stop = false;
        O_S->SetShowForm9_Wersja(QStringLiteral("ProgressBar"));
    }
    // The busy guard is a member, so it is released only after this body has hidden the window.
    ~TPostepKopiowania()
    {
        if (!widoczny_)
            return;
        // An Esc that ended this copying must not stop the next job that looks at Stop.
        O_S->Stop = false;
        if (TStanForm9* okno = Okno<TStanForm9>(); okno && UkryjOknoHook())
            UkryjOknoHook()(*okno);
    }
    TPostepKopiowania(const TPostepKopiowania&) = delete;
    TPostepKopiowania& operator=(const TPostepKopiowania&) = delete;

    // True when the copying is to stop before the k-th order (from 0). The
    // bar moves once a per cent: the borderless layout measures its
    // see-through parts at every move.
    bool Przerwij(int64_t k)
    {
        // Stop is looked at before every 50th order only, so after Esc up to 50 more copies may
        // still be made.
        if (!widoczny_ || k % kKrok != 0)
            return false;
        // The divisor cannot be 0, as a visible progress means more than 2000 copies. With 10000
        // copies, k = 50 is still 0 per cent and only pumps messages; k = 100 is 1 per cent and
        // moves the bar.
        const auto procent = static_cast<uint16_t>(k * 100 / wszystkie_);
        // procent_ starts at 0, so without the test for k == 0 the text would not appear until the
        // first whole per cent.
        if (k == 0 || procent != procent_) {
            procent_ = procent;
            F9ProgressBarPosition(procent, QStringLiteral("Kopiowanie zleceń: %1 z %2 (Esc - przerwij)")
                                               .arg(k)
                                               .arg(wszystkie_));
        } else {
            // Messages are processed even when the bar stands still, so that Esc can get through
            // to Stop.
            ProcessMessages();
        }
        return O_S->Stop;
    }

private:
    static constexpr int64_t kKopiiZPostepem = 2000;
    static constexpr int64_t kKrok = 50;
    int64_t wszystkie_;
    bool widoczny_;
    uint16_t procent_ = 0;
    std::optional<TBusyGuard> zajety_;
};

} // namespace

// The package is the orders before the command, counted once: the copies
// appended on the way are not copied again. The grids are filled once,
// after the last copy.
void ZwielokrotnijPakietZlecen(TProgramProdukcji& pp, const QString& n)
{
    // Has to be asked before TPostepKopiowania is made, since that takes the busy guard itself.
    if (IsBusy())
        return;
    const int32_t razy = StrToIntDef(n.trimmed(), 1);
    const auto pakiet = static_cast<int32_t>(pp.ListaZlecenP.size());
    // Text that is no number gives one copy, a negative number gives none. The product is taken in
    // 64 bits: 100000 copies of 50000 orders are 5000000000, too many for int32_t.
    const int64_t wszystkie = int64_t{std::max(razy, 0)} * pakiet;
    WstrzymujacOdswiezanie([&] {
        // Lives inside the lambda, so the progress window is hidden before the held-back refresh
        // is let go.
        TPostepKopiowania postep(wszystkie);
        // With 3 orders and n = 2 the indexes run 0, 1, 2, 0, 1, 2. New orders go to the end, so
        // these indexes go on naming the originals. An empty package makes wszystkie 0, and the
        // division by pakiet is never reached.
        for (int64_t k = 0; k < wszystkie && !postep.Przerwij(k); ++k)
            pp.KopiujZaznaczoneZlecenie(static_cast<int32_t>(k % pakiet), true);
    });
}

QString KluczSortowaniaZlecen(int32_t kolumna)
{
    struct TKlucz {
        int32_t kolumna;
        const char* klucz;
    };
    // Column numbers are the same as the positions in kPodpowiedzi. Columns 3, 4, 10, 11, 13 and
    // 14 have no entry and so no sort key.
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
    // Read as UTF-8 because "Przepływ" holds a letter outside Latin-1.
    for (const TKlucz& k : kKlucze)
        if (k.kolumna == kolumna)
            return QString::fromUtf8(k.klucz);
    return {};
}

QString PodpowiedzKolumnyZlecen(int32_t kolumna)
{
    // The position is the column number, so the two nullptr entries keep places 3 and 4; dropping
    // them would shift every later hint to the wrong heading.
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
    // The range is tested before the entry is read, so any column number may be passed.
    if (kolumna < 0 || kolumna >= static_cast<int32_t>(kPodpowiedzi.size()) || !kPodpowiedzi[kolumna])
        return {};
    return ResStr(kPodpowiedzi[kolumna]);
}

// Status b is the locked order (red in the grid, left out by the Gantt
// filters), so the box names it so.
QString InformacjaOZleceniach()
{
    // Joined after ResStr, so the line breaks are not part of the strings it is given.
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
