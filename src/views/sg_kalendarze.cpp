/*
 * Shows calendars, their periods and the breaks of resources in grids, takes edits back, and
 * writes the calendars to the report window. The period grids share one column builder whose
 * layout argument decides the headings and how typed times are understood. Calendars and placed
 * breaks are read row by row against their list, so the list must not change between filling and
 * reading. Periods are read from the selected row alone, because six of their columns are views of
 * one start and one end and the edited column has to decide. Dated starts are reported to a
 * correction object during the reading, and it is applied once afterwards.
 */
#include "views/sg_kalendarze.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/obslugaT.h"
#include "app/stanformreport.h"
#include "app/stanformzasoby.h"
#include "app/stringgridroutines.h"
#include "model/czaszero.h"
#include "views/kolumnysg.h"
#include "views/komorkidat.h"
#include "model/procedury.h"
#include "model/tbazakalendarzy.h"
#include "model/tprzerwa.h"
#include "model/tstanowisko.h"
#include "model/zasob.h"
#include "schedule/thpole.h"
#include "platform/formatdatetime.h"
#include "platform/resourcestrings.h"
#include "platform/rounding.h"
#include "platform/textparsing.h"

namespace {

// The three layouts of a period row; they differ in columns 5, 8 and 10
// and in what the edited time columns mean.
enum class TUklad { Niecykliczny, Cykliczny, Przerwy };

// One period as the column functions see it; nothing here is owned. For display only okres is set.
// Reading also needs sg and row, because a start or end may be put together from two neighbouring
// cells.
struct TWierszOkresu {
    TOkres* okres = nullptr;
    const TStringGrid* sg = nullptr;
    int32_t row = 0;

    QString Komorka(int32_t col) const { return sg ? sg->Cells(col, row) : QString(); }
};

// Must equal the number of columns KolumnyOkresow builds: four leading ones, six for times and the
// last one. OkresyZeSG also uses it to tell a period grid from the five-column grid of placed
// breaks.
constexpr int32_t kKolumnyOkresow = 11;

QString NazwaDnia(uint16_t dzien)
{
    static const std::array<QString, 7> nazwy = {
        QStringLiteral("Poniedziałek"), QStringLiteral("Wtorek"), QStringLiteral("Środa"),
        QStringLiteral("Czwartek"),     QStringLiteral("Piątek"), QStringLiteral("Sobota"),
        QStringLiteral("Niedziela")};
    // Days run from 1 for Monday to 7 for Sunday, so day 3 takes index 2, "Środa". A number
    // outside that range gives an empty text instead of reading past the array.
    return dzien >= 1 && dzien <= 7 ? nazwy[dzien - 1] : QString();
}

// Halves go to the even neighbour, so 2.5 units become 2 and 3.5 become 4; a result beyond 32 bits
// is held at the limit.
int32_t ZaokraglijJednostki(TDateTime od, TDateTime do_)
{
    return ClampToInt32(RoundHalfEven(O_S->JednostekCzasuBetween(od, do_)));
}

// Time units in a day and in an hour, as whole numbers (a day of
// milliseconds needs more than 16 bits).
int32_t JednostkiDoby()
{
    // The clock is read once so that both ends share the same moment. Two readings would add the
    // time passed between them to the day.
    const TDateTime teraz = Now();
    return ZaokraglijJednostki(teraz, teraz + 1.0);
}

int32_t JednostkiGodziny()
{
    return ZaokraglijJednostki(EncodeTime(0, 0, 0, 0), EncodeTime(1, 0, 0, 0));
}

// Equal ends count as wrong too, so a guarded period is not left with zero length. The start is
// kept and the end is what moves.
void StrazKonca(TOkres& o)
{
    if (o.PoczatekInt() >= o.KoniecInt())
        o.SetKoniecInt(o.PoczatekInt() + JednostkiGodziny());
}

// Text that is no whole number counts as 0, so it sets the value to 0 and does not leave the old
// one.
int32_t IntZKomorki(const QString& tekst)
{
    return StrToIntDef(tekst, 0);
}

// A weekday name and a time of day as units from the start of the week.
int32_t JednostkiTygodnia(const QString& dzien, const QString& czas)
{
    const int32_t nr = TModelCzasu::StringToNrDnia(dzien);
    // The time of day is measured from the zero date and whole days are added for the weekday.
    // With minutes as the unit, day 3 at 02:00 gives 120 + 2 * 1440 = 3000.
    return ZaokraglijJednostki(TDateTime(), CzasZKomorki(czas)) + (nr - 1) * JednostkiDoby();
}

// Start and end readers of the edited time columns. With the guard, an end
// not after the start becomes start + one hour.
void CzytajPoczatek(TWierszOkresu& w, int32_t col, TUklad uklad)
{
    TOkres& o = *w.okres;
    const bool cykl = uklad == TUklad::Cykliczny;
    // Column 4 holds plain units in every layout. A cyclic weekday in column 5 is combined with
    // the time beside it, while the other layouts read date and time as a pair, whichever of the
    // two was edited.
    if (col == 4)
        o.SetPoczatekInt(IntZKomorki(w.Komorka(4)));
    else if (cykl && col == 5)
        o.SetPoczatekInt(JednostkiTygodnia(w.Komorka(5), w.Komorka(6)));
    else if (cykl)
        o.SetPoczatekDT(ComposeDateTime(DateOf(o.PoczatekDT()), CzasZKomorki(w.Komorka(6))));
    else
        o.SetPoczatekDT(DataICzasZKomorek(w.Komorka(5), w.Komorka(6)));
    // The layout decides which edits are guarded: cyclic periods after a change in any start
    // column, dated ones only after column 4, breaks not at all. A start moved past the end
    // therefore pushes the end along.
    if (uklad != TUklad::Przerwy && (cykl || col == 4))
        StrazKonca(o);
}

void CzytajKoniec(TWierszOkresu& w, int32_t col, TUklad uklad)
{
    TOkres& o = *w.okres;
    const bool cykl = uklad == TUklad::Cykliczny;
    if (col == 7)
        o.SetKoniecInt(IntZKomorki(w.Komorka(7)));
    else if (cykl && col == 8)
        o.SetKoniecInt(JednostkiTygodnia(w.Komorka(8), w.Komorka(9)));
    else if (cykl)
        o.SetKoniecDT(ComposeDateTime(DateOf(o.KoniecDT()), CzasZKomorki(w.Komorka(9))));
    else
        o.SetKoniecDT(DataICzasZKomorek(w.Komorka(8), w.Komorka(9)));
    // An end typed too early is replaced, not refused: with start 480, 60 units an hour and a
    // typed end of 400, the end becomes 540.
    if (uklad != TUklad::Przerwy && (cykl || col == 7))
        StrazKonca(o);
}

// A text that is no decimal leaves the efficiency as it was.
void CzytajWydajnosc(TOkres& o, const QString& tekst)
{
    // A period that is not positive has efficiency 0, whatever the cell says.
    if (!o.Pozytywny) {
        o.Wydajnosc = 0;
        return;
    }
    double wartosc = 0.0;
    if (!TryStrToFloat(tekst, wartosc))
        return;
    // A number too large for Currency throws; swallowing it keeps the former efficiency, the same
    // outcome as for unreadable text.
    try {
        o.Wydajnosc = Currency::FromDouble(wartosc);
    } catch (const std::overflow_error&) {
    }
}

// Builds one of the six time columns. The position col is stored in the reader, which uses it to
// choose between units, weekday, date and time.
TKolumnaSG<TWierszOkresu> KolumnaCzasu(const char* naglowek, int32_t col, TUklad uklad, bool poczatek,
                                       std::function<QString(const TOkres&)> pokaz)
{
    TKolumnaSG<TWierszOkresu> k;
    k.Naglowek = ResStr(naglowek);
    k.Pokaz = [pokaz](const TWierszOkresu& w) { return pokaz(*w.okres); };
    // The cell's own text is ignored because the readers fetch their cells by number through the
    // row.
    k.Czytaj = [col, uklad, poczatek](TWierszOkresu& w, const QString&) {
        poczatek ? CzytajPoczatek(w, col, uklad) : CzytajKoniec(w, col, uklad);
    };
    // Without this, the unedited columns would be read as well. A 600 typed into column 4 would
    // then be overwritten by the old date and time still standing in columns 5 and 6.
    k.TylkoEdytowana = true;
    return k;
}

TKolumnySG<TWierszOkresu> KolumnyOkresow(TUklad uklad)
{
    const bool cykl = uklad == TUklad::Cykliczny;
    const bool przerwy = uklad == TUklad::Przerwy;
    // Breaks stay non-positive whatever is typed. Clearing the flag also zeroes the efficiency,
    // and setting it again does not bring the old value back.
    const auto czytajPozytywny = [przerwy](TWierszOkresu& w, const QString& t) {
        w.okres->Pozytywny = !przerwy && TextToBool(t);
        if (!w.okres->Pozytywny)
            w.okres->Wydajnosc = 0;
    };
    // The last column depends on the layout: breaks show their colour, which cannot be edited
    // here, and the others an efficiency that is read only when its own cell was edited.
    TKolumnaSG<TWierszOkresu> ostatnia;
    if (przerwy) {
        ostatnia = {ResStr("Kolor"), [](const TWierszOkresu& w) { return ColorToString(w.okres->KolorNaGancie); },
                    {}};
    } else {
        ostatnia = {ResStr("Wydajność"), [](const TWierszOkresu& w) { return CurrToStr(w.okres->Wydajnosc); },
                    [](TWierszOkresu& w, const QString& t) { CzytajWydajnosc(*w.okres, t); }, true};
    }
    // The place in this list is the grid column, so the numbers 4 to 9 given to KolumnaCzasu must
    // match it. Inserting a column before them means renumbering them and the cell numbers in both
    // time readers.
    return TKolumnySG<TWierszOkresu>({
        {ResStr("i"), [](const TWierszOkresu& w) { return QString::number(w.okres->NrInstancji); }, {}},
        {ResStr("Id"), [](const TWierszOkresu& w) { return w.okres->Id; },
         [](TWierszOkresu& w, const QString& t) { w.okres->Id = t; }},
        {ResStr("Nazwa"), [](const TWierszOkresu& w) { return w.okres->Nazwa; },
         [](TWierszOkresu& w, const QString& t) { w.okres->Nazwa = t; }},
        {ResStr("Pozytywny"), [](const TWierszOkresu& w) { return YesNoText(w.okres->Pozytywny); },
         czytajPozytywny},
        KolumnaCzasu("Początek Int", 4, uklad, true, [](const TOkres& o) { return QString::number(o.PoczatekInt()); }),
        KolumnaCzasu(cykl ? "Dzien tygodnia" : "Początek Data", 5, uklad, true,
                     [cykl](const TOkres& o) {
                         return cykl ? NazwaDnia(o.DzienTygodniaPocz) : DateToStr(o.PoczatekDT());
                     }),
        KolumnaCzasu("Początek Czas", 6, uklad, true, [](const TOkres& o) { return TimeToStr(o.PoczatekDT()); }),
        KolumnaCzasu("Koniec Int", 7, uklad, false, [](const TOkres& o) { return QString::number(o.KoniecInt()); }),
        KolumnaCzasu(cykl ? "Dzien tygodnia" : "Koniec Data", 8, uklad, false,
                     [cykl](const TOkres& o) {
                         return cykl ? NazwaDnia(o.DzienTygodniaKon) : DateToStr(o.KoniecDT());
                     }),
        KolumnaCzasu("Koniec Czas", 9, uklad, false, [](const TOkres& o) { return TimeToStr(o.KoniecDT()); }),
        ostatnia,
    });
}

void OkresyDoSiatki(const TListaOkresow& lista, TStringGrid& sg, TUklad uklad)
{
    const auto kolumny = KolumnyOkresow(uklad);
    ClearGridFrom(sg, 0, 0);
    // Set on each filling because the same break grid may have been showing placed breaks, which
    // have fewer columns.
    sg.SetColCount(kKolumnyOkresow);
    sg.SetRowCount(2);
    kolumny.NaglowkiDoSG(sg);
    if (lista.empty())
        return;
    // One row more than periods, for the headings: three periods need four rows. An empty list has
    // already returned with the headings and one blank row.
    sg.SetRowCount(static_cast<int32_t>(lista.size()) + 1);
    for (std::size_t i = 0; i < lista.size(); ++i)
        kolumny.DoSG(TWierszOkresu{lista[i].get()}, sg, static_cast<int32_t>(i) + 1);
    AutoFitGridColumns(sg);
}

// The period of the grid's selected row, read by the edited column; a
// dated start before time zero is reported to the correction.
void OkresZeSiatki(TListaOkresow& lista, const TStringGrid& sg, TUklad uklad, TKorektaCzasuZero& korekta)
{
    // A selected heading row gives -1, and the blank row of an empty list gives 0 with no period
    // behind it; both are turned away by the next test.
    const int32_t i = sg.Row() - 1;
    if (i < 0 || i >= static_cast<int32_t>(lista.size()))
        return;
    TOkres& okres = *lista[static_cast<std::size_t>(i)];
    TWierszOkresu wiersz{&okres, &sg, sg.Row()};
    const bool odczytany = KolumnyOkresow(uklad).ZeSG(wiersz, sg, sg.Row(), nullptr, sg.Col());
    // Cyclic starts are left out because they count from the start of the week, where 0 is a
    // normal value: Monday at midnight.
    if (odczytany && uklad != TUklad::Cykliczny)
        korekta.Zglos(okres.PoczatekDT());
}

void OkresyKalendarzaZeSG(TStanFormZasoby& okno, TKalendarz& kalendarz, bool Cykliczne,
                          TKorektaCzasuZero& korekta)
{
    if (Cykliczne)
        OkresZeSiatki(kalendarz.ListaOkresowCyklicznych, okno.SG_KalendarzTerminyCykliczne, TUklad::Cykliczny,
                      korekta);
    else
        OkresZeSiatki(kalendarz.ListaOkresowNiecykl, okno.SG_KalendarzTerminy, TUklad::Niecykliczny, korekta);
}

// A station's placed break: the field and its break record.
struct TWierszPrzerwy {
    THPole* pole = nullptr;

    // Dereferences without a test, so a row may be made only from fields that PolaPrzerw returned.
    // The record belongs to the field, not to the row, which is why a const row gives write
    // access.
    TPrzerwa& Przerwa() const { return *pole->wPrzerwy; }
};

const TKolumnySG<TWierszPrzerwy>& KolumnyPrzerw()
{
    using W = TWierszPrzerwy;
    // The start is stored in the placed field, while Id, duration, description and colour live in
    // its break record. No two columns show the same value, so a row can be read whole.
    static const TKolumnySG<W> kolumny({
        {ResStr("Id"), [](const W& w) { return w.Przerwa().Id; }, [](W& w, const QString& t) { w.Przerwa().Id = t; }},
        {ResStr("Początek Int"), [](const W& w) { return QString::number(w.pole->tRozp()); },
         [](W& w, const QString& t) { w.pole->SettRozp(IntZKomorki(t)); }},
        {ResStr("Czas trwania"), [](const W& w) { return QString::number(w.Przerwa().t); },
         [](W& w, const QString& t) { w.Przerwa().t = IntZKomorki(t); }},
        {ResStr("Opis"), [](const W& w) { return w.Przerwa().Opis; },
         [](W& w, const QString& t) { w.Przerwa().Opis = t; }},
        {ResStr("Kolor"), [](const W& w) { return ColorToString(w.Przerwa().KolorNaGancie); }, {}},
    });
    return kolumny;
}

// The station's placed break fields that have their break record.
std::vector<THPole*> PolaPrzerw(const TStanowisko& ws)
{
    // Filling and reading both build their rows from this list, in station order. Row i + 1 means
    // the same field in both as long as ListaHPolP has not changed in between.
    std::vector<THPole*> pola;
    for (THPole* pole : ws.ListaHPolP)
        if (pole && pole->wPrzerwy)
            pola.push_back(pole);
    return pola;
}

const QString& KomunikatOkresu()
{
    static const QString tekst = QStringLiteral("OKRES.DaneZeSG skorygowano czas '0' na: ");
    return tekst;
}

const TKolumnySG<TKalendarz>& KolumnyKalendarzy()
{
    // "Symbol" stands for Kod and "Opis" for Komentarz. A colour text that cannot be read becomes
    // white and does not keep the former colour.
    static const TKolumnySG<TKalendarz> kolumny({
        {ResStr("Id"), [](const TKalendarz& k) { return k.Id; }, [](TKalendarz& k, const QString& t) { k.Id = t; }},
        {ResStr("Nazwa"), [](const TKalendarz& k) { return k.Nazwa; },
         [](TKalendarz& k, const QString& t) { k.Nazwa = t; }},
        {ResStr("Symbol"), [](const TKalendarz& k) { return k.Kod; },
         [](TKalendarz& k, const QString& t) { k.Kod = t; }},
        {ResStr("Opis"), [](const TKalendarz& k) { return k.Komentarz; },
         [](TKalendarz& k, const QString& t) { k.Komentarz = t; }},
        {ResStr("Kolor"), [](const TKalendarz& k) { return ColorToString(k.KolorNaGancie); },
         [](TKalendarz& k, const QString& t) { k.KolorNaGancie = StringToColorDef(t, clWhite); }},
    });
    return kolumny;
}

QString Licznik(const char* tekst, std::size_t n)
{
    // Puts the count in brackets after the caption, so 3 calendars end in " (3)".
    return ResStr(tekst) + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
}

QString OkresDoMemo(const TOkres& o, bool cykl)
{
    const QString p = cykl ? NazwaDnia(o.DzienTygodniaPocz) : DateToStr(o.PoczatekDT());
    const QString k = cykl ? NazwaDnia(o.DzienTygodniaKon) : DateToStr(o.KoniecDT());
    // These ten values follow the order of the column titles written in KalendarzDoMemo; a change
    // here needs the same change in both title lines.
    return QStringList{QString::number(o.NrInstancji), o.Id, o.Nazwa, YesNoText(o.Pozytywny),
                       QString::number(o.PoczatekInt()), p, TimeToStr(o.PoczatekDT()),
                       QString::number(o.KoniecInt()), k, TimeToStr(o.KoniecDT())}
        .join(QStringLiteral(" / "));
}

void KalendarzDoMemo(const TKalendarz& kalendarz)
{
    // An empty line separates this calendar from the text before it. The rest is collected first
    // and appended in one call, and a list without periods gets no title line.
    AppendToReportWindow(QString());
    QStringList linie{kalendarz.Opis()};
    if (!kalendarz.ListaOkresowCyklicznych.empty()) {
        linie << QStringLiteral("Okresy cykliczne - i / Id / Nazwa / Pozytywny / Początek Int / Dzien "
                                "tygodnia / Początek Czas / Koniec Int / Dzien tygodnia / Koniec Czas");
        for (const auto& o : kalendarz.ListaOkresowCyklicznych)
            linie << OkresDoMemo(*o, true);
    }
    if (!kalendarz.ListaOkresowNiecykl.empty()) {
        linie << QStringLiteral("Okresy niecykliczne - i / Id / Nazwa / Pozytywny / Początek Int / "
                                "Początek Data / Początek Czas / Koniec Int / Koniec Data / Koniec Czas");
        for (const auto& o : kalendarz.ListaOkresowNiecykl)
            linie << OkresDoMemo(*o, false);
    }
    AppendToReportWindow(linie);
}

} // namespace

void DaneDoSG(TBazaKalendarzy& baza)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    TStringGrid& sg = okno->SG_BazaKalendarzy;
    const auto& lista = baza.ListaKalendarzy;
    const auto& kolumny = KolumnyKalendarzy();
    ClearGridFrom(sg, 0, 0);
    // At least two rows, so an empty base still has a blank row below the headings.
    sg.SetRowCount(std::max<int32_t>(static_cast<int32_t>(lista.size()) + 1, 2));
    kolumny.NaglowkiDoSG(sg);
    okno->Label_Calendars.SetText(Licznik("Kalendarze", lista.size()));
    for (std::size_t i = 0; i < lista.size(); ++i)
        kolumny.DoSG(*lista[i], sg, static_cast<int32_t>(i) + 1);
    if (!lista.empty()) {
        AutoFitGridColumns(sg);
        // The period grids follow the calendar selected in this grid. A selection on the headings
        // gives index -1, which the called function ignores.
        PokazTerminyKalendarza(baza, sg.Row() - 1);
    }
    okno->Edit_LiczbaTygodni.SetText(QString::number(baza.LiczbaTygodni));
}

void DaneZeSG(TBazaKalendarzy& baza)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    const TStringGrid& sg = okno->SG_BazaKalendarzy;
    auto& lista = baza.ListaKalendarzy;
    // Stops at the shorter of list and grid, so calendars without a row keep their values.
    for (std::size_t i = 0; i < lista.size() && static_cast<int32_t>(i) + 1 < sg.RowCount(); ++i)
        KolumnyKalendarzy().ZeSG(*lista[i], sg, static_cast<int32_t>(i) + 1);
    // The period grids hold the periods of one calendar, so only the selected calendar may take
    // them back.
    const int32_t wybrany = sg.Row() - 1;
    if (wybrany < 0 || wybrany >= static_cast<int32_t>(lista.size()))
        return;
    // One correction serves both lists and is applied after both are read. The cyclic call reports
    // nothing to it, so a report can come only from the dated period.
    TKorektaCzasuZero korekta;
    OkresyKalendarzaZeSG(*okno, *lista[static_cast<std::size_t>(wybrany)], true, korekta);
    OkresyKalendarzaZeSG(*okno, *lista[static_cast<std::size_t>(wybrany)], false, korekta);
    korekta.Zastosuj(KomunikatOkresu());
}

void PokazTerminyKalendarza(TBazaKalendarzy& baza, int32_t iKalendarza)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno || iKalendarza < 0 || iKalendarza >= static_cast<int32_t>(baza.ListaKalendarzy.size()))
        return;
    Okresy_DoSG(*baza.ListaKalendarzy[static_cast<std::size_t>(iKalendarza)], okno->SG_KalendarzTerminy);
}

int32_t Okresy_DoSG(TKalendarz& kalendarz, TStringGrid& sg)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return 1;
    // Filling shrinks a grid to two rows first, which can move its selection, so the selected rows
    // are remembered here and set again at the end.
    const int32_t wierszN = okno->SG_KalendarzTerminy.Row();
    const int32_t wierszC = okno->SG_KalendarzTerminyCykliczne.Row();
    okno->Label18.SetText(Licznik("Okresy cykliczne", kalendarz.ListaOkresowCyklicznych.size()));
    okno->Label4.SetText(Licznik("Okresy niecykliczne", kalendarz.ListaOkresowNiecykl.size()));
    OkresyDoSiatki(kalendarz.ListaOkresowNiecykl, okno->SG_KalendarzTerminy, TUklad::Niecykliczny);
    OkresyDoSiatki(kalendarz.ListaOkresowCyklicznych, okno->SG_KalendarzTerminyCykliczne, TUklad::Cykliczny);
    // This list is shown in the dated layout. Its selection is not remembered, unlike that of the
    // other two grids.
    OkresyDoSiatki(kalendarz.ListaOkresowPozytywnych_Wydajnosci, okno->SG_KalendarzWydajnosci,
                   TUklad::Niecykliczny);
    okno->SG_KalendarzTerminy.SetRow(wierszN);
    okno->SG_KalendarzTerminyCykliczne.SetRow(wierszC);
    // sg is only fitted; the grids that are filled come from the window. The fit also covers an
    // empty list, for which the filling returns before fitting.
    AutoFitGridColumns(sg);
    return 1;
}

bool Okresy_ZeSG(TKalendarz& kalendarz, bool Cykliczne)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return true;
    TKorektaCzasuZero korekta;
    OkresyKalendarzaZeSG(*okno, kalendarz, Cykliczne, korekta);
    korekta.Zastosuj(KomunikatOkresu());
    // The same result as for a closed window, so it does not say whether a period was read.
    return true;
}

int32_t OkresyN_DoSG(const ZASOB& zasob, TStringGrid& sg)
{
    return OkresyN_DoSG(zasob.ListaOkresowN, sg);
}

int32_t OkresyN_DoSG(const TListaOkresow& ListaOkresowN, TStringGrid& sg)
{
    // Kept across the refill, as the grid is cut to two rows before it grows again.
    const int32_t wiersz = sg.Row();
    OkresyDoSiatki(ListaOkresowN, sg, TUklad::Przerwy);
    sg.SetRow(wiersz);
    AutoFitGridColumns(sg);
    return 1;
}

void OkresyZeSG(ZASOB& zasob, const TStringGrid& sg, int32_t ARow)
{
    // The station's break grid may show its placed breaks instead
    // (PrzerwyDoSG): those rows are no periods.
    if (ARow <= 0 || ARow != sg.Row() || sg.ColCount() != kKolumnyOkresow)
        return;
    // ARow serves only as a check. OkresZeSiatki takes the grid's selected row, and the test above
    // has made sure that both are the same.
    TKorektaCzasuZero korekta;
    OkresZeSiatki(zasob.ListaOkresowN, sg, TUklad::Przerwy, korekta);
    korekta.Zastosuj(QStringLiteral("Zasob.OkresyZeSG skorygowano czas '0' na: "));
}

void PrzerwyDoSG(const TStanowisko& ws)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    TStringGrid& sg = okno->SG_ResourceBreaks;
    const auto& kolumny = KolumnyPrzerw();
    const std::vector<THPole*> pola = PolaPrzerw(ws);
    ClearGridFrom(sg, 1, 0);
    sg.SetRowCount(std::max<int32_t>(static_cast<int32_t>(pola.size()) + 1, 2));
    kolumny.NaglowkiDoSG(sg);
    for (std::size_t i = 0; i < pola.size(); ++i)
        kolumny.DoSG(TWierszPrzerwy{pola[i]}, sg, static_cast<int32_t>(i) + 1);
    AutoFitGridColumns(sg);
}

void PrzerwyZeSG(TStanowisko& ws)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    // The same grid can hold periods, and their column 1 is an Id. Read through this table, that
    // Id would be taken as the start of a break, so the column count must match first.
    if (!okno || okno->SG_ResourceBreaks.ColCount() != KolumnyPrzerw().Liczba())
        return;
    const TStringGrid& sg = okno->SG_ResourceBreaks;
    const std::vector<THPole*> pola = PolaPrzerw(ws);
    // Fields beyond the last grid row are left alone. PolaPrzerw is called again because the grid
    // keeps no link to its fields.
    for (std::size_t i = 0; i < pola.size() && static_cast<int32_t>(i) + 1 < sg.RowCount(); ++i) {
        TWierszPrzerwy wiersz{pola[i]};
        KolumnyPrzerw().ZeSG(wiersz, sg, static_cast<int32_t>(i) + 1);
    }
}

int32_t OpisDoMemo(const TBazaKalendarzy& baza)
{
    // The two values of the whole base come first, then a block for each calendar in list order.
    AppendToReportWindow(QStringLiteral("baza kalendarzy koniec (ostatniego termiu):") + QString::number(baza.koniec));
    AppendToReportWindow(QStringLiteral("baza kalendarzy LiczbaTygodni:") + QString::number(baza.LiczbaTygodni));
    for (const auto& kalendarz : baza.ListaKalendarzy)
        KalendarzDoMemo(*kalendarz);
    return 1;
}
