/*
 * Builds workstations, then processes from the routing rows, then the links between processes, and
 * at last the orders. The stages depend on this order: a routing row needs its workstation in the
 * model, a structure row needs its process in the TProcesyWp map that the routings filled, and an
 * order is made only for a process that ended up with no successor. The map goes from material
 * number to process and lives only for one import, while the processes themselves belong to the
 * model.
 */
#include "spreadsheet/dane_db_wendaxprez.h"

#include <QHash>
#include <array>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/textparsing.h"
#include "spreadsheet/ramkawendax.h"

namespace {

// The highest level accepted. Levels count from 0, hence the arrays by level have one place more.
constexpr int32_t kPoziomowWp = 10;
constexpr int32_t kTerminDomyslnyWp = 500000;

using TProcesyWp = QHash<QString, TProcesTech*>;

void StanowiskaWp(TSesjaBazy& baza)
{
    enum { kStanowisko, kRodzaj, kOpis, kMistrz };
    const TTabelaWendax t(baza, QStringLiteral("Stanowiska"), {"Stanowisko", "Rodzaj_stan", "Opis_stan", "Mistrz"});
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    PoczatekPetliWendax(t.Wierszy());
    for (int32_t w = 0; w < t.Wierszy(); ++w) {
        // An exception, not a break, leaves the stage here, so the code after the loop is not
        // reached with part of the table read.
        if (WierszWendax(w + 1))
            throw TPrzerwanieWendax{};
        TStanowisko& ws = *sp.DodajStanowisko(nullptr, KalendarzWendax());
        ws.Id = t.Tekst(w, kStanowisko);
        ws.Kod = t.Tekst(w, kRodzaj);
        ws.Nazwa = t.Tekst(w, kOpis);
        ws.Workcenter = t.Tekst(w, kMistrz);
        ws.Pojemnosc = 1;
        ++O_S->_poz2;
    }
    // The number is the length of the model's list, not the count of rows read.
    ShowMessage(QStringLiteral("wczytano stanowiska: ") + QString::number(sp.ListaStanowisk.size()));
}

void MarszrutyWp(TSesjaBazy& baza, TProcesyWp& procesy)
{
    // Column positions, in the order of the names passed to the table below.
    enum { kMaterial, kTekst, kZlecenie, kOp, kNazwa, kStanowisko, kCzas };
    const TTabelaWendax t(baza, QStringLiteral("marszruty"),
                          {"Materiał", "Krótki tekst materiału", "Nr zlec", "Op", "Nazwa operacji", "St rob",
                           "Cz Zad Masz"});
    PoczatekPetliWendax(t.Wierszy());
    for (int32_t w = 0; w < t.Wierszy(); ++w) {
        if (WierszWendax(w + 1))
            throw TPrzerwanieWendax{};
        const QString id = t.Tekst(w, kMaterial);
        // The lookup and both number conversions come before the process is touched, so a row with
        // an unknown workstation throws without adding an empty process or operation.
        TStanowisko* ws = SystemProdukcyjny()->StanowiskoById(t.Tekst(w, kStanowisko), false);
        // An operation without a variant could never be scheduled.
        if (!ws)
            throw std::invalid_argument(
                QStringLiteral("brak stanowiska \"%1\" (wiersz %2)").arg(t.Tekst(w, kStanowisko)).arg(w + 1).toStdString());
        const int32_t nr = t.Calkowita(w, kOp);
        const int32_t czas = CalkowiteMinutyWendax(60.0 * t.Liczba(w, kCzas), 1);
        // For a new material operator[] inserts a null pointer, and the reference lets the
        // assignment below fill that entry. It must not be used after another insertion into the
        // map, which may move the entries.
        TProcesTech*& p = procesy[id];
        if (!p) {
            p = ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
            // Id, name and symbol are taken from the first row of a material; later rows with the
            // same number only add operations, in table order.
            p->Id = id;
            p->Nazwa = t.Tekst(w, kTekst);
            p->Symbol = t.Tekst(w, kZlecenie);
        }
        TOperacjaTech& op = *p->DodajOperacje(true);
        op.NrOperacji = nr;
        op.Kod = id;
        op.Nazwa = t.Tekst(w, kNazwa);
        op.DodajUsunWariant(ws, true)->t = czas;
        ++O_S->_poz2;
    }
}

// Climbs from nad through its successors and tells whether p is met on the way. With C under B and
// B under A, putting A under C climbs C, B, A and returns true. The recursion ends because
// StrukturyWp makes this test before it adds a link.
bool WProcesachNadWp(const TProcesTech* p, const TProcesTech* nad)
{
    // A link that would close a loop is refused: the structure's walks
    // would never end.
    if (p == nad)
        return true;
    for (const TProcesTech* n : nad->ListaNastepnikowProcesu)
        if (WProcesachNadWp(p, n))
            return true;
    return false;
}

QString OpisWierszaBomWp(const QString& id, const QString& poziom)
{
    return QStringLiteral("Numer składnika:  ") + id + QStringLiteral("Nr poziomu:>") + poziom + QStringLiteral("<");
}

void StrukturyWp(TSesjaBazy& baza, const TOpcjeWendax& o, const TProcesyWp& procesy)
{
    enum { kSkladnik, kPoziom };
    const TTabelaWendax t(baza, QStringLiteral("bom"), {"Numer składnika", "Nr poziomu"});
    const QString etap = QStringLiteral("Łączenie procesów w struktury wg BOM;  ");
    // The latest process seen at each level, null until there is one. For rows at levels 0, 1, 2,
    // 1 holding P, A, B, C, A goes under P, B under A, and C under P again, because P still holds
    // level 0.
    std::array<TProcesTech*, kPoziomowWp + 1> posiadacze{};
    PoczatekPetliWendax(t.Wierszy());
    for (int32_t w = 0; w < t.Wierszy(); ++w) {
        if (WierszWendax(w + 1))
            throw TPrzerwanieWendax{};
        const QString id = t.Tekst(w, kSkladnik);
        const QString tekst = t.Tekst(w, kPoziom);
        // value() gives a null pointer for a material without a routing and, unlike operator[],
        // adds no entry.
        TProcesTech* p = procesy.value(id);
        if (!p) {
            if (o.CheckBox1)
                ToReportWindow(etap + QStringLiteral("wp = nil, nie ma w marszrucie pozycji - ")
                                     + OpisWierszaBomWp(id, tekst));
            continue;
        }
        const int32_t poziom = PoziomBomWendax(tekst);
        // This test must stay before the array access: -1 cast to std::size_t would index far
        // outside it.
        if (poziom < 0) {
            ShowMessage(etap + QStringLiteral("wp <> nil, ") + OpisWierszaBomWp(id, tekst));
            continue;
        }
        // Stored before the test for level 0, since a top product is the parent of the rows that
        // follow it.
        posiadacze[static_cast<std::size_t>(poziom)] = p;
        if (poziom == 0)
            continue;
        TProcesTech* nad = posiadacze[static_cast<std::size_t>(poziom - 1)];
        // The parent is null when a level was jumped, such as a level 2 row with no level 1 before
        // it.
        if (!nad || WProcesachNadWp(p, nad))
            throw std::invalid_argument(
                QStringLiteral("brak składnika nadrzędnego lub pętla w strukturze (wiersz %1)").arg(w + 1).toStdString());
        // Both directions are written together: the loop test climbs the successors, and
        // ZleceniaWp finds the top products by an empty successor list.
        nad->ListaPoprzednikowProcesu.push_back(p);
        p->ListaNastepnikowProcesu.push_back(nad);
        ++O_S->_poz2;
    }
}

void ZleceniaWp(const TOpcjeWendax& o)
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    const int32_t termin = StrToIntDef(o.LabeledEdit_wendax_duedate.trimmed(), kTerminDomyslnyWp);
    PetlaZlecenWendax(static_cast<int32_t>(pp.ListaProcesowT.size()), true, [&pp, termin](int32_t i) {
        TProcesTech* p = pp.ListaProcesowT[static_cast<std::size_t>(i)].get();
        // A component gets no order of its own. A process that the bill of materials never
        // mentions has no successor either, so it does get one, provided it has operations.
        if (!p->ListaNastepnikowProcesu.empty() || p->ListaOperacjiTechnol.empty())
            return;
        TZlecenieProd& z = *pp.DodajZlecenieP(p, nullptr, true);
        z.StrategiaHarm = QStringLiteral("Backward");
        z.Id = p->Id;
        z.Nazwa = p->Nazwa;
        z.SetDueDate(termin);
        ++O_S->_poz2;
    });
}

} // namespace

int32_t PoziomBomWendax(const QString& tekst)
{
    // The expected text is built for each level and compared exactly, without trimming: level 0
    // still has one dot, level 3 is "...3", and ".3" or a text with a trailing space gives -1.
    for (int32_t k = 0; k <= kPoziomowWp; ++k)
        if (tekst == QString(std::max(k, 1), u'.') + QString::number(k))
            return k;
    return -1;
}

bool PobierzDane_DB_Wendax_prez(TSesjaBazy& baza, const TOpcjeWendax& o, const QString& plik)
{
    const TBusyGuard zajety;
    OtwarcieWendax(QStringLiteral("Prezentacja"), QStringLiteral("Prezentacja"),
                   CzasZeroWendax2012());
    TProcesyWp procesy;
    // A stage that returns false stops the chain, so no orders are made from structures that were
    // not fully linked.
    const bool zbudowany =
        EtapWendax(QStringLiteral("Pobieranie listy stanowisk "), QStringLiteral("błąd przy pobieraniu stanowisk"),
                   [&] { StanowiskaWp(baza); })
        && EtapWendax(QStringLiteral("Pobieranie marszrut procesów "), QStringLiteral("Błąd przy pobieraniu marszrut"),
                      [&] { MarszrutyWp(baza, procesy); })
        && EtapWendax(QStringLiteral("Łączenie procesów w struktury wg BOM "),
                      QStringLiteral("Błąd przy pobieraniu struktur procesów"), [&] { StrukturyWp(baza, o, procesy); })
        && EtapWendax(QStringLiteral("Tworzenie zleceń "), QString(), [&] { ZleceniaWp(o); });
    return KoniecWendax(zbudowany, true, plik);
}
