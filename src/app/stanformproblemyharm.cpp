/*
 * Turns a schedule's problem list into the texts, counts and colours of the problems window, and
 * leads from an entry back to the Gantt chart. Ustaw fills FWpisy and the three counts, and the
 * list, detail, export and panel methods work from those alone. ZaznaczOperacjeWpisu goes the
 * other way: it looks the entry's operation up by Id in the schedule displayed at that moment,
 * collects marks for its bars and passes their span to PokazPrzedzialNaGancie. The reading option
 * is kept apart from all this, in the settings file.
 */
#include "app/stanformproblemyharm.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <memory>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "model/toperacjatech.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/programpaths.h"
#include "platform/resourcestrings.h"
#include "platform/rounding.h"
#include "platform/tinifile.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

const QString kSekcjaOkna = QStringLiteral("Okna");
const QString kKluczAuto = QStringLiteral("ProblemyHarmonogramuAuto");
const QString kKoniecWiersza = QStringLiteral("\r\n");
constexpr TColor kKolorOstrzezenia = 0x005A9C; // red 156, green 90, blue 0
constexpr TColor kKolorKropkiOstrzezenia = 0x00A5FF; // red 255, green 165, blue 0

QString OperacjaProblemu(const TProblemHarm& p)
{
    if (p.KodOperacji.isEmpty())
        return p.IdOperacji;
    // A name equal to the code is dropped, so code "T1" with name "T1" gives "T1" and not "T1 T1".
    if (p.NazwaOperacji.isEmpty() || p.NazwaOperacji == p.KodOperacji)
        return p.KodOperacji;
    return p.KodOperacji + QLatin1Char(' ') + p.NazwaOperacji;
}

// One field of an exported row: its tabs and line breaks as blanks.
QString PoleWiersza(QString tekst)
{
    for (QChar& c : tekst)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return tekst;
}

QString WierszEksportu(const TWpisProblemu& w)
{
    // These eight fields stand in the order of the column header in TekstEksportu, so a change to
    // one needs the same change in the other.
    QStringList pola{TekstWagi(w.Waga), w.IdZlecenia, w.Operacja, w.Stanowisko, w.Kiedy, w.Opis, w.Przyczyna,
                     w.Podpowiedz};
    for (QString& pole : pola)
        pole = PoleWiersza(pole);
    return pola.join(QLatin1Char('\t'));
}

// The field is a processing field of the entry's operation and order.
bool PoleWpisu(const THPole* pole, const TWpisProblemu& wpis)
{
    if (!pole || pole->JestPrzerwa())
        return false;
    const TOperacjaTech* operacja = OperacjaTechHPola(*pole);
    const TZlecenieProd* zlecenie = ZleceniePHPola(*pole);
    return operacja && zlecenie && operacja->Id == wpis.IdOperacji && zlecenie->Id == wpis.IdZlecenia;
}

// The running span of the marked slots. Od starts at the largest double and Do at the lowest, so
// the first slot replaces both; while Liczba is 0 the ends are inverted and must not be used as a
// span.
struct TZakresZnakow {
    double Od = std::numeric_limits<double>::max();
    double Do = std::numeric_limits<double>::lowest();
    int Liczba = 0;
};

// Marks the processing slots of the entry's fields on whs that have a bar
// in the series.
void ZaznaczNaStanowisku(THarm_RS& wh, THStanowisko& whs, const TWpisProblemu& wpis, TChartSeries& seria,
                         TZakresZnakow& zakres)
{
    for (const auto& wuz : whs.ListaUzupelnienHPol) {
        if (!PoleWpisu(wuz->whPole, wpis))
            continue;
        for (const TTermin* termin : wuz->ListaZajmowanychTerminow) {
            // IdNaGancie is the bar's index in the series: with 5 bars only 0 to 4 pass. Anything
            // else would give the mark a ValueIndex without a bar.
            if (termin->Typ != 1 || termin->IdNaGancie < 0 || termin->IdNaGancie >= seria.Count())
                continue;
            auto znak = std::make_unique<TWhpoWuzTermin>();
            // The mark borrows its field, slot and workstation from the schedule and owns none of
            // them, so they must outlive it.
            znak->whpo = wuz->whPole;
            znak->wuz = wuz.get();
            znak->wt = termin;
            znak->whs = &whs;
            znak->ValueIndex = termin->IdNaGancie;
            znak->SeriaDanychNaGancie = &seria;
            wh.ListaZaznaczonychNaGancie_Whut.push_back(std::move(znak));
            zakres.Od = std::min(zakres.Od, static_cast<double>(termin->Trozp));
            zakres.Do = std::max(zakres.Do, static_cast<double>(termin->Tzak));
            ++zakres.Liczba;
        }
    }
}

// Turns time units into a date for the axis. The value is rounded to a whole unit and clamped to
// 32 bits first, because the step from zero time takes an integer. O_S must be set, which the
// caller checks.
TDateTime CzasZeroPlus(double jednostki)
{
    return O_S->IncJednostkeCzasu(O_S->CzasZero(), ClampToInt32(RoundHalfEven(jednostki)));
}

} // namespace

TWpisProblemu WpisProblemu(const TProblemHarm& problem)
{
    TWpisProblemu w;
    w.Waga = problem.Waga;
    w.Kod = problem.Kod;
    w.IdZlecenia = problem.IdZlecenia;
    w.IdOperacji = problem.IdOperacji;
    w.Operacja = OperacjaProblemu(problem);
    w.Stanowisko = problem.IdStanowiska;
    w.Kiedy = TimeUnitsToDateText(problem.Czas);
    w.Opis = problem.Opis;
    w.Przyczyna = problem.Przyczyna;
    w.Podpowiedz = problem.Podpowiedz;
    return w;
}

QString TekstWagi(int32_t Waga)
{
    switch (Waga) {
    case kWagaBlad:
        return ResStr("Błąd");
    case kWagaOstrzezenie:
        return ResStr("Ostrzeżenie");
    default:
        return ResStr("Informacja");
    }
}

TColor KolorWagi(int32_t Waga, TColor kolorTekstuOkna)
{
    switch (Waga) {
    case kWagaBlad:
        return clMaroon;
    case kWagaOstrzezenie:
        return kKolorOstrzezenia;
    default:
        return kolorTekstuOkna;
    }
}

void TStanFormProblemyHarm::Ustaw(const THarm_RS* wh)
{
    // The old content goes before the null test, so a null schedule leaves no entries, zero counts
    // and an empty title, which TekstPanelu reads as nothing loaded.
    FWpisy.clear();
    FTytul.clear();
    FBledy = FOstrzezenia = FInformacje = 0;
    if (!wh)
        return;
    FTytul = OpisShort(*wh, 50).left(50);
    FWpisy.reserve(wh->ListaProblemow.size());
    for (const auto& problem : wh->ListaProblemow) {
        FWpisy.push_back(WpisProblemu(*problem));
        // Each entry lands in exactly one count, so the three add up to FWpisy.size(). An unknown
        // weight counts as information, the same choice as in Widoczny and TekstWagi.
        if (problem->Waga == kWagaBlad)
            ++FBledy;
        else if (problem->Waga == kWagaOstrzezenie)
            ++FOstrzezenia;
        else
            ++FInformacje;
    }
}

bool TStanFormProblemyHarm::Widoczny(const TWpisProblemu& wpis) const
{
    switch (wpis.Waga) {
    case kWagaBlad:
        return cbBledy;
    case kWagaOstrzezenie:
        return cbOstrzezenia;
    default:
        return cbInformacje;
    }
}

std::vector<int> TStanFormProblemyHarm::WidoczneWpisy() const
{
    // The result maps a shown row to its entry. With the default filters, an error, an information
    // and a warning give 0 and 2, so the second row is entry 2. Szczegoly expects such an entry
    // index, not the row.
    std::vector<int> wynik;
    for (std::size_t i = 0; i < FWpisy.size(); ++i)
        if (Widoczny(FWpisy[i]))
            wynik.push_back(static_cast<int>(i));
    return wynik;
}

QString TStanFormProblemyHarm::Caption() const
{
    const QString tytul = ResStr("Problemy harmonogramu");
    return FTytul.isEmpty() ? tytul : tytul + QStringLiteral(" - ") + FTytul;
}

QString TStanFormProblemyHarm::TekstLicznikow() const
{
    return ResStr("Błędy: %1, ostrzeżenia: %2, informacje: %3").arg(FBledy).arg(FOstrzezenia).arg(FInformacje);
}

QString TStanFormProblemyHarm::TekstBrakuWpisow() const
{
    return FWpisy.empty() ? ResStr("Wyświetlany harmonogram nie ma problemów.")
                          : ResStr("Brak wpisów przy wybranych filtrach.");
}

QString TStanFormProblemyHarm::Szczegoly(int indeks) const
{
    if (indeks < 0 || indeks >= static_cast<int>(FWpisy.size()))
        return {};
    const TWpisProblemu& w = FWpisy[static_cast<std::size_t>(indeks)];
    QStringList linie{w.Opis};
    if (!w.Przyczyna.isEmpty())
        linie << ResStr("Przyczyna: ") + w.Przyczyna;
    if (!w.Podpowiedz.isEmpty())
        linie << ResStr("Co zrobić: ") + w.Podpowiedz;
    // The double-click hint is left out without an operation Id, since ZaznaczOperacjeWpisu would
    // only beep for such an entry.
    if (!w.IdOperacji.isEmpty())
        linie << ResStr("(dwuklik - zaznaczenie operacji na wykresie Gantta)");
    return linie.join(QLatin1Char('\n'));
}

QString TStanFormProblemyHarm::TekstEksportu() const
{
    QString tekst = Caption() + kKoniecWiersza;
    tekst += QStringLiteral("Waga\tZlecenie\tOperacja\tStanowisko\tKiedy\tOpis\tPrzyczyna\tCo zrobić") + kKoniecWiersza;
    for (int i : WidoczneWpisy())
        tekst += WierszEksportu(FWpisy[static_cast<std::size_t>(i)]) + kKoniecWiersza;
    return tekst;
}

QByteArray TStanFormProblemyHarm::PlikEksportu() const
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + TekstEksportu().toUtf8();
}

QString TStanFormProblemyHarm::TekstPanelu() const
{
    // The filters play no part here: five entries with two errors read "Problemy: 5 (błędy: 2)"
    // even while errors are hidden.
    const int liczba = static_cast<int>(FWpisy.size());
    if (liczba > 0)
        return FBledy > 0 ? ResStr("Problemy: %1 (błędy: %2)").arg(liczba).arg(FBledy)
                          : ResStr("Problemy: %1").arg(liczba);
    // With no entries, the title tells a loaded schedule without problems from no schedule at all.
    return FTytul.isEmpty() ? QString() : ResStr("Problemy: brak");
}

TColor TStanFormProblemyHarm::KolorKropki() const
{
    if (FBledy > 0)
        return clRed;
    if (FOstrzezenia > 0)
        return kKolorKropkiOstrzezenia;
    // Entries left at this point are all informations and give sky blue.
    return FWpisy.empty() ? clGreen : clSkyBlue;
}

bool CzytajProblemyAuto()
{
    return TIniFile(IniFilePath()).ReadBool(kSekcjaOkna, kKluczAuto, true);
}

void ZapiszProblemyAuto(bool wartosc)
{
    // A null O_S does not block the write; the option is held back only when the flag is there and
    // set.
    if (O_S && O_S->UstawieniaNadpisaneZDanychWejsciowych)
        return;
    TIniFile(IniFilePath()).WriteBool(kSekcjaOkna, kKluczAuto, wartosc);
}

bool ZaznaczOperacjeWpisu(const TWpisProblemu& wpis)
{
    if (wpis.IdOperacji.isEmpty()) {
        Dialogs().MessageBeep(TMsgDlgType::mtInformation);
        return false;
    }
    THistoriaRS* historia = HistoriaRS();
    THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr;
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    // The schedule, its window and the series are all checked before the old marks are touched, so
    // these early returns leave the marks as they were.
    if (!wh || !okno)
        return false;
    TChartSeries* seria = okno->Chart1.SeriesByName(QStringLiteral("Series2"));
    if (!seria)
        return false;
    // With the list emptied first, it holds this entry's marks alone, and back() below is the last
    // bar marked here.
    wh->ListaZaznaczonychNaGancie_Whut.clear();
    TZakresZnakow zakres;
    for (const auto& whs : wh->ListaHStanowisk)
        ZaznaczNaStanowisku(*wh, *whs, wpis, *seria, zakres);
    if (zakres.Liczba == 0) {
        Dialogs().MessageBeep(TMsgDlgType::mtInformation);
    } else {
        // Liczba counts the marks pushed since the clearing, so the list cannot be empty here.
        wh->HPoleZmieniane = wh->ListaZaznaczonychNaGancie_Whut.back()->whpo;
        PokazPrzedzialNaGancie(zakres.Od, zakres.Do);
    }
    // The window is shown and repainted even when no bar was found, so that the cleared marks also
    // vanish from the chart.
    if (const auto& pokaz = PokazOknoHook())
        pokaz(*okno);
    okno->Chart1.Repaint();
    return zakres.Liczba > 0;
}

void PokazPrzedzialNaGancie(double a, double b)
{
    TChart* chart = GanttChart();
    if (!chart || !O_S || b < a)
        return;
    TChartAxis& os = chart->BottomAxis();
    const bool daty = O_S->UstawieniaINI_wykresy.DateTimeFormat;
    double min = os.Minimum();
    double max = os.Maximum();
    // In date mode the axis ends are dates while a and b are time units, so the ends are converted
    // before they are compared.
    if (daty) {
        min = O_S->JednostekOdCzasuZero(TDateTime(min));
        max = O_S->JednostekOdCzasuZero(TDateTime(max));
    }
    if (min <= a && b <= max)
        return;
    // The current width is kept when it is large enough. On an axis of 0 to 100, the span 150 to
    // 170 keeps width 100 and gives 140 to 240; the span 200 to 400 needs width 240 and gives 176
    // to 416. The floor of 1.0 keeps an empty span from collapsing the axis.
    const double szerokosc = std::max({max - min, 1.2 * (b - a), 1.0});
    const double nowyMin = a - 0.1 * szerokosc;
    const double nowyMax = nowyMin + szerokosc;
    // The stored range stays in time units in both modes; only the axis itself is given dates.
    GanttStoredRange() = TGanttStoredRange{nowyMin, nowyMax};
    if (daty)
        os.SetMinMax(CzasZeroPlus(nowyMin).Value(), CzasZeroPlus(nowyMax).Value());
    else
        os.SetMinMax(nowyMin, nowyMax);
}
