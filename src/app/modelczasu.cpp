#include "app/modelczasu.h"

#include <QStringView>
#include <algorithm>
#include <cmath>

#include "app/nazwajednostkiczasu.h"
#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "platform/formatdatetime.h"
#include "platform/formattext.h"
#include "platform/resourcestrings.h"
#include "schedule/ttablicazdarzen.h"

namespace {

// Serial days of 0001-01-01 and 9999-12-31, and the calendar's first and last
// millisecond counted from 1899-12-30 00:00.
constexpr int64_t kPierwszyDzien = -693593;
constexpr int64_t kOstatniDzien = 2958465;
constexpr int64_t kPierwszaMs = kPierwszyDzien * MSecsPerDay;
constexpr int64_t kOstatniaMs = (kOstatniDzien + 1) * MSecsPerDay - 1;
// 1970-01-01 00:00, from which seconds are counted.
constexpr int64_t kMs1970 = 25569 * MSecsPerDay;
// Months from year 0 to the end of the calendar.
constexpr int64_t kMiesiaceKalendarza = 10000 * 12;

// A moment in milliseconds from 1899-12-30 00:00 along the time line, rounded
// to the nearest millisecond and held within the calendar. Before that day the
// stored value names the day by its integer part and the time of day by its
// fraction's absolute value, so the day and the time are read apart.
int64_t MsNaOsi(TDateTime dt)
{
    const double v = dt.Value();
    if (v >= static_cast<double>(kOstatniDzien + 1))
        return kOstatniaMs;
    if (v <= static_cast<double>(kPierwszyDzien - 1))
        return kPierwszaMs;
    const int64_t dzien = static_cast<int64_t>(DateOf(dt).Value());
    const int64_t ms = dzien * MSecsPerDay + MilliSecondsBetween(TDateTime(), TimeOf(dt));
    return std::clamp(ms, kPierwszaMs, kOstatniaMs);
}

TDateTime ZMsNaOsi(int64_t ms)
{
    return IncMilliSecond(TDateTime(), ms);
}

// The same time line in days, unrounded.
double DniNaOsi(TDateTime dt)
{
    const double v = dt.Value();
    if (!(v < 0.0))
        return v;
    const double dzien = std::trunc(v);
    return dzien + (dzien - v);
}

// Whole seconds from 1970-01-01 00:00, truncated toward zero on both sides.
int64_t SekundyOd1970(TDateTime dt)
{
    return (MsNaOsi(dt) - kMs1970) / MSecsPerSecond;
}

// n * mnoznik, stopped a little beyond +-granica; only used where anything
// beyond granica leaves the calendar anyway, so the product cannot overflow.
int64_t IloczynOgraniczony(int64_t n, int64_t mnoznik, int64_t granica)
{
    const int64_t m = granica / mnoznik + 1;
    return std::clamp(n, -m, m) * mnoznik;
}

int64_t MsJednostki(int32_t podstawowa)
{
    switch (podstawowa) {
    case TModelCzasu::kMilisekunda:
        return 1;
    case TModelCzasu::kSekunda:
        return MSecsPerSecond;
    case TModelCzasu::kGodzina:
        return MSecsPerHour;
    case TModelCzasu::kDzien:
        return MSecsPerDay;
    case TModelCzasu::kTydzien:
        return 7 * MSecsPerDay;
    default:
        return MSecsPerMinute;
    }
}

TDateTime DodajMs(TDateTime dt, int64_t n, int32_t podstawowa)
{
    const int64_t ms = IloczynOgraniczony(n, MsJednostki(podstawowa), kOstatniaMs - kPierwszaMs);
    return ZMsNaOsi(std::clamp(MsNaOsi(dt) + ms, kPierwszaMs, kOstatniaMs));
}

// Calendar months: the day is clipped to the end of the target month, the
// time of day is kept.
TDateTime DodajMiesiace(TDateTime dt, int64_t n, int64_t miesiecyWJednostce)
{
    const int64_t miesiace = IloczynOgraniczony(n, miesiecyWJednostce, kMiesiaceKalendarza);
    const TDateTime d = ZMsNaOsi(MsNaOsi(dt));
    const int64_t cel = int64_t{YearOf(d)} * 12 + (MonthOf(d) - 1) + miesiace;
    if (cel < 12)
        return ZMsNaOsi(kPierwszaMs);
    if (cel >= kMiesiaceKalendarza)
        return ZMsNaOsi(kOstatniaMs);
    return IncMonth(d, miesiace);
}

// The current time of the rescheduling world is a count of units from time
// zero: when either moves, its moment and every display of it move too.
void PrzeliczCzasBiezacy(const TModelCzasu* model)
{
    if (!O_S || static_cast<const TModelCzasu*>(O_S) != model)
        return;
    if (TTablicaZdarzen* tablica = TablicaZdarzen())
        tablica->SetCzas(tablica->Czas());
}

bool JestJednym(QChar c, QStringView znaki)
{
    return znaki.contains(c);
}

} // namespace

int32_t TModelCzasu::Podstawowa() const
{
    const int32_t kod = jedn_czasu.Podstawowa;
    return kod >= kMilisekunda && kod <= kRok ? kod : kMinuta;
}

int32_t TModelCzasu::Krotnosc() const
{
    return std::max(jedn_czasu.Krotnosc, 1);
}

void TModelCzasu::SetCzasZero(TDateTime dt)
{
    const int64_t ms = MsNaOsi(dt);
    czas_zero = ZMsNaOsi(ms - ((ms % MSecsPerSecond) + MSecsPerSecond) % MSecsPerSecond);
    SetMainStatusText(1, QStringLiteral("Start: (0) ") + DateToStr(czas_zero) + u' ' + TimeToStr(czas_zero));
    if (PokazCzasZeroWOpcjach)
        PokazCzasZeroWOpcjach(czas_zero);
    PrzeliczCzasBiezacy(this);
}

void TModelCzasu::SetJednostkaCzasu(const J_C& value)
{
    jedn_czasu = value;
    SetMainStatusText(2, ResStr("Jednostka czasu: ") + QString::number(Krotnosc()) + u' '
                             + NazwaJednostkiCzasu(Podstawowa()) + QStringLiteral("(s)"));
    PrzeliczCzasBiezacy(this);
}

TDateTime TModelCzasu::IncJednostkeCzasu(TDateTime dt, int32_t Liczba) const
{
    if (Liczba == 0)
        return dt;
    const int64_t n = int64_t{Liczba} * Krotnosc();
    switch (Podstawowa()) {
    case kMiesiac:
        return DodajMiesiace(dt, n, 1);
    case kRok:
        return DodajMiesiace(dt, n, 12);
    default:
        return DodajMs(dt, n, Podstawowa());
    }
}

double TModelCzasu::JednostekCzasuBetween(TDateTime dt_bazowa, TDateTime data) const
{
    const double dni = std::fabs(DniNaOsi(data) - DniNaOsi(dt_bazowa));
    double ile = 0.0;
    switch (Podstawowa()) {
    case kMilisekunda:
        ile = dni * static_cast<double>(MSecsPerDay);
        break;
    case kMiesiac:
        ile = dni / 30.4375;
        break;
    case kRok:
        ile = dni / 365.25;
        break;
    default: {
        const int64_t sekundy = std::llabs(SekundyOd1970(data) - SekundyOd1970(dt_bazowa));
        ile = static_cast<double>(sekundy / (MsJednostki(Podstawowa()) / MSecsPerSecond));
    }
    }
    return ile / Krotnosc();
}

double TModelCzasu::JednostekOdCzasuZero(TDateTime dt) const
{
    const double b = JednostekCzasuBetween(czas_zero, dt);
    return DniNaOsi(dt) >= DniNaOsi(czas_zero) ? b : -b;
}

double TModelCzasu::KorektaCzasuZero(bool dateTimeFormat) const
{
    if (!dateTimeFormat)
        return 0.0;
    return JednostekCzasuBetween(TDateTime(), czas_zero) * Krotnosc();
}

QString TModelCzasu::MinutyToCzas(int32_t min)
{
    if (min <= 0)
        return QStringLiteral("0");
    const int32_t dni = min / 1440;
    const QString godziny = Format(QStringLiteral("%dh %dm"), {min / 60 - 24 * dni, min % 60});
    return dni > 0 ? Format(QStringLiteral("%d dni "), {dni}) + godziny : godziny;
}

uint16_t TModelCzasu::StringToNrDnia(const QString& s)
{
    const QChar p = s.isEmpty() ? QChar() : s.at(0);
    const QChar d = s.size() > 1 ? s.at(1) : QChar();
    uint16_t nr = 1;
    if (JestJednym(p, u"Nn"))
        nr = 7;
    if (JestJednym(p, u"Pp") && JestJednym(d, u"OoNn"))
        nr = 1;
    if (JestJednym(p, u"Ww"))
        nr = 2;
    if (JestJednym(p, u"SsŚś") && JestJednym(d, u"Rr"))
        nr = 3;
    if (JestJednym(p, u"Cc"))
        nr = 4;
    if (JestJednym(p, u"Pp") && JestJednym(d, u"IiTt"))
        nr = 5;
    if (JestJednym(p, u"Ss") && JestJednym(d, u"Oo"))
        nr = 6;
    return nr;
}

std::vector<TOpisPola> TModelCzasu::PolaStanu()
{
    return {PoleRekordu("czas_zero", "TO_S", &TModelCzasu::czas_zero),
            PoleRekordu("jedn_czasu", "TO_S", &TModelCzasu::jedn_czasu)};
}
