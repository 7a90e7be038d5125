/*
 * Reads a register workbook in two passes, so that a row is either taken whole or left out.
 * PobierzDane_BC opens the workbook, ArkuszRejestru picks the sheet and checks its headers, and
 * WczytajWiersze first parses the rows into TWierszBC records, then sizes the grid and makes the
 * ledger blocks from them. The records carry resource pointers from the first pass to the second,
 * so the production system must be loaded beforehand and its resources must stay in place
 * meanwhile.
 */
#include "spreadsheet/pobierzdanebc.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "app/obslugaT.h"
#include "exchange/postepimportu.h"
#include "model/ksiegarezerwacji.h"
#include "model/tokres.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/wierszksiegi.h"
#include "model/zasob.h"
#include "platform/czytnikxlsx.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"
#include "platform/rounding.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"

namespace {

// One register row, parsed whole before its block is made.
struct TWierszBC {
    // Not owned; ParsujWiersz hands out no record with a null here, which is why DodajBlok uses it
    // unchecked.
    ZASOB* Zasob = nullptr;
    QStringList Komorki;
    int32_t BlockId = 0;
    TDateTime TimeStamp;
    int32_t Poczatek = 0;
    int32_t Koniec = 0;
    double Value = -1;
    int32_t ReferenceBlock = -1;
    int32_t BlockTypeInt = 1;
};

// A workstation wins over a worker with the same id, because the workers are searched second.
ZASOB* ZasobRejestru(const QString& id)
{
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!sp || id.isEmpty())
        return nullptr;
    if (TStanowisko* ws = sp->StanowiskoById(id, false))
        return ws;
    return sp->PracownikById(id, false);
}

// A time-of-day column shown as hours and minutes.
QString GodzinaKomorki(const TKomorkaArkusza& komorka, const QString& tekst)
{
    TDateTime v;
    if (komorka.Rodzaj == TRodzajKomorki::DataCzas || komorka.Rodzaj == TRodzajKomorki::Czas)
        v = TDateTime(komorka.Liczba);
    else if (!TryStrToTime(tekst, v) && !TryStrToDateTime(tekst, v))
        return tekst;
    // Frac drops the date and floor the seconds: 8:30:59 is about 510.98 minutes and shows as
    // 8:30. The 1e-6 covers binary rounding, since 8:30 stored as a fraction of a day may come
    // back as 509.9999999 minutes and would otherwise show as 8:29.
    const double minuty = std::floor(Frac(v.Value()) * 1440.0 + 1e-6);
    return TimeToStr(TDateTime(minuty / 1440.0));
}

QStringList KomorkiWiersza(const TArkusz& arkusz, int w)
{
    QStringList k;
    // Sheet columns count from 1 and the kk constants from 0, so column c lands at k[c - 1].
    for (int c = 1; c <= kkLiczbaKolumn; ++c) {
        const QString tekst = arkusz.Komorka(w, c);
        const bool godzina = c - 1 == kkPoczatekCzas || c - 1 == kkKoniecCzas;
        k << (godzina && !tekst.isEmpty() ? GodzinaKomorki(arkusz.Wartosc(w, c), tekst) : tekst);
    }
    return k;
}

// The row, or why it is skipped.
std::optional<TWierszBC> ParsujWiersz(const TArkusz& arkusz, int w, QString& powod)
{
    TWierszBC r;
    r.Komorki = KomorkiWiersza(arkusz, w);
    const QStringList& k = r.Komorki;
    r.Zasob = ZasobRejestru(k[kkZasob].trimmed());
    if (!r.Zasob) {
        powod = QStringLiteral("nieznany zasób \"%1\"").arg(k[kkZasob]);
        return std::nullopt;
    }
    if (!TryStrToInt(k[kkPoczatekInt].trimmed(), r.Poczatek)) {
        powod = QStringLiteral("BInt \"%1\" nie jest liczbą całkowitą").arg(k[kkPoczatekInt]);
        return std::nullopt;
    }
    if (!TryStrToInt(k[kkKoniecInt].trimmed(), r.Koniec)) {
        powod = QStringLiteral("EInt \"%1\" nie jest liczbą całkowitą").arg(k[kkKoniecInt]);
        return std::nullopt;
    }
    // Only the resource and the two integers above can reject a row; from here on an unreadable
    // cell gets a default, and a block without a readable time takes the moment of reading.
    r.BlockId = StrToIntDef(k[kkBlockId].trimmed(), 0);
    if (!TryStrToDateTime(k[kkTimestamp].trimmed(), r.TimeStamp))
        r.TimeStamp = Now();
    if (!TryStrToFloat(k[kkWartosc].trimmed(), r.Value))
        r.Value = -1;
    r.ReferenceBlock = StrToIntDef(k[kkReferenceBlock].trimmed(), -1);
    r.BlockTypeInt = StrToIntDef(k[kkBlockTypeInt].trimmed(), 1);
    return r;
}

void DodajBlok(const TWierszBC& r)
{
    TBC_Block* b = DodajBC_Blok(nullptr, r.Zasob->ListaBC_Historia);
    b->Block_Id = r.BlockId;
    b->TimeStamp = r.TimeStamp;
    b->Block_typeInt = r.BlockTypeInt;
    b->wOkresu->SetPoczatekInt(r.Poczatek);
    b->wOkresu->SetKoniecInt(r.Koniec);
    b->wOkresu->Pozytywny = false;
    b->wOkresu->Nazwa = QStringLiteral("BCrez");
    b->Competence = r.Komorki[kkKompetencja];
    b->Value = static_cast<float>(r.Value);
    b->Owner = r.Komorki[kkOwner];
    b->Info = r.Komorki[kkInfo];
    b->Hash = r.Komorki[kkHash];
    b->ReferenceBlock_Id = r.ReferenceBlock;
}

// The register sheet, or nullptr with the reason.
const TArkuszPamieci* ArkuszRejestru(const TSkoroszyt& s, const QString& plik, QString& blad)
{
    const TArkuszPamieci* a = s.Arkusz(QString::fromLatin1(kArkuszRejestruBC));
    // The name must be settled before a is replaced by the first sheet, since it depends on
    // whether the named sheet was found.
    const QString nazwa = a ? QString::fromLatin1(kArkuszRejestruBC) : s.NazwaArkusza(1);
    if (!a)
        a = s.Arkusz(1);
    if (!a) {
        blad = QStringLiteral("Plik %1 nie ma arkusza.").arg(plik);
        return nullptr;
    }
    // Cells are later read by position, so each header must stand in its own column; case and
    // outer spaces do not matter, and columns further right are not checked.
    for (int c = 0; c < kkLiczbaKolumn; ++c) {
        if (a->Komorka(1, c + 1).trimmed().compare(BC_NaglowkiKsiegi()[c], Qt::CaseInsensitive) != 0) {
            blad = QStringLiteral("Arkusz \"%1\" pliku %2 nie jest rejestrem zasobów: kolumna %3 powinna mieć "
                                  "nagłówek \"%4\" (rejestr ma 18 kolumn, od \"Block ID\" do \"BlockTypeInt\").")
                       .arg(nazwa, plik)
                       .arg(c + 1)
                       .arg(BC_NaglowkiKsiegi()[c]);
            return nullptr;
        }
    }
    return a;
}

bool WierszPusty(const TArkusz& a, int w)
{
    for (int c = 1; c <= a.OstatniaKolumna(); ++c)
        if (!a.Wartosc(w, c).Pusta())
            return false;
    return true;
}

void WczytajWiersze(const TArkusz& a, TStringGrid& SG, QStringList& pominiete)
{
    std::vector<TWierszBC> wiersze;
    const int ostatni = a.OstatniWiersz();
    for (int w = 2; w <= ostatni; ++w) {
        QString powod;
        if (!WierszPusty(a, w)) {
            if (auto r = ParsujWiersz(a, w, powod))
                wiersze.push_back(std::move(*r));
            else
                pominiete << QStringLiteral("wiersz %1: %2").arg(w).arg(powod);
        }
        PokazPostepImportu(w - 1, ostatni - 1);
    }
    // One row more than the records, for the header, and never below 2: 3 records give 4 rows, no
    // record gives 2.
    SG.SetRowCount(std::max<int32_t>(2, static_cast<int32_t>(wiersze.size()) + 1));
    BC_SGOpisKolumn(SG);
    int32_t T1 = INT32_MAX;
    int32_t T2 = 0;
    // Starting from the present counter keeps it from falling: at 12, ids 5 and 9 leave it at 12,
    // while id 30 raises it to 30.
    int32_t indeks = O_S->BC_IndeksOstatniegoBloku;
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const TWierszBC& r = wiersze[i];
        DodajBlok(r);
        SG.SetRows(static_cast<int32_t>(i) + 1, r.Komorki);
        T1 = std::min(T1, r.Poczatek);
        T2 = std::max(T2, r.Koniec);
        indeks = std::max(indeks, r.BlockId);
    }
    // Blocks 100 to 250 and 40 to 90 give the range 40 to 250. With no block T1 is still INT32_MAX
    // and T2 is 0, so the minimum brings both to 0.
    O_S->BC_RangeT1 = std::min(T1, T2);
    O_S->BC_RangeT2 = T2;
    O_S->BC_IndeksOstatniegoBloku = indeks;
}

} // namespace

bool PobierzDane_BC(TStringGrid& SG, const QString& plik)
{
    QString blad;
    const std::unique_ptr<TSkoroszyt> s = CzytajXlsx(plik, blad);
    const TArkuszPamieci* a = s ? ArkuszRejestru(*s, plik, blad) : nullptr;
    QStringList pominiete;
    if (a && O_S)
        WczytajWiersze(*a, SG, pominiete);
    else
        ShowMessage(blad);
    if (!pominiete.isEmpty())
        TO_S::ZrzutDoMemo(QStringList{QStringLiteral("Rejestr %1: pominięte wiersze (%2):").arg(plik).arg(pominiete.size())}
                          + pominiete);
    if (O_S)
        O_S->BC_AktualizacjaFromularza();
    // Shown after a refused workbook too, following the message with the reason; only the result
    // tells the caller which it was.
    ShowMessage(QStringLiteral("koniec wczytywania ") + plik);
    return a != nullptr;
}
