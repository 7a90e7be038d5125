/*
 * Keeps the trace in memory: a ring of lines and one operation record, both in a single TSlad that
 * lives from UtworzSladPracy to ZwolnijSladPracy. TraceOperationStart and TraceOperationEnd change
 * the record through ZmienOperacje and then add their line through AddTraceLine, so the lock is
 * taken twice in turn and not nested. The readers hold it while they build their text. The lock is
 * part of TSlad, so creating and releasing the trace must not overlap with its use.
 */
#include "files/sladpracy.h"

#include <array>
#include <chrono>
#include <memory>
#include <mutex>

#include "platform/formatdatetime.h"
#include "platform/random.h"

namespace {

constexpr int kLinie = 200;

struct TSlad {
    std::mutex Blokada;
    std::array<QString, kLinie> Linie;
    // Index of the next write; once the ring is full, the oldest line stands there.
    int Zapis = 0;
    // Lines held: grows to kLinie and stays there.
    int Liczba = 0;
    TOperacjaSladu Operacja;
};

std::unique_ptr<TSlad>& Slad()
{
    static std::unique_ptr<TSlad> slad;
    return slad;
}

std::function<uint32_t()>& ZrodloTikow()
{
    static std::function<uint32_t()> zrodlo;
    return zrodlo;
}

uint32_t Tiki()
{
    // An empty source tests false, and the steady clock below is used, which does not jump when
    // the system time is changed.
    if (const auto& zrodlo = ZrodloTikow())
        return zrodlo();
    const auto teraz = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps about every 49.7 days. The unsigned
    // difference in TraceOperationEnd survives one wrap: from 4294967290 to 10 gives 16 ms.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(teraz).count());
}

QString Liczba(int64_t wartosc)
{
    return QString::number(wartosc);
}

// Changes the operation record under the lock; false without a trace.
template <class Zmiana>
bool ZmienOperacje(Zmiana zmiana)
{
    TSlad* slad = Slad().get();
    if (!slad)
        return false;
    const std::lock_guard blokada(slad->Blokada);
    // Runs under the lock, so zmiana must not call anything that takes it again, such as
    // AddTraceLine: std::mutex is not recursive.
    zmiana(slad->Operacja);
    return true;
}

} // namespace

void UtworzSladPracy()
{
    Slad() = std::make_unique<TSlad>();
}

void ZwolnijSladPracy()
{
    Slad().reset();
}

void AddTraceLine(const QString& text)
{
    try {
        // Formatted before the lock is taken, which keeps the locked part short.
        const QString linia = FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), Now()) + QStringLiteral("  ") + text;
        TSlad* slad = Slad().get();
        if (!slad)
            return;
        const std::lock_guard blokada(slad->Blokada);
        slad->Linie[static_cast<size_t>(slad->Zapis)] = linia;
        // After index 199 the next write goes to 0, over the oldest line.
        slad->Zapis = (slad->Zapis + 1) % kLinie;
        if (slad->Liczba < kLinie)
            ++slad->Liczba;
    } catch (...) {
    }
}

void TraceOperationStart(const QString& name)
{
    try {
        TOperacjaSladu op;
        const bool zmieniona = ZmienOperacje([&](TOperacjaSladu& biezaca) {
            // The braced value is complete before it is assigned, so Licznik is still read from
            // the previous record. All other fields start afresh.
            biezaca = {name, Now(), TDateTime(), static_cast<int32_t>(RandSeed), Tiki(), 0, false, biezaca.Licznik + 1};
            // The copy lets the START line be built after the lock is released.
            op = biezaca;
        });
        if (zmieniona)
            AddTraceLine(QStringLiteral("START ") + name + QStringLiteral(" (RandSeed=") + Liczba(op.RandSeedStart)
                         + QStringLiteral(", nr ") + Liczba(op.Licznik) + QStringLiteral(")"));
    } catch (...) {
    }
}

void TraceOperationEnd(const QString& name)
{
    try {
        uint32_t czas = 0;
        // The record keeps the name given at the start; the name passed here goes only into the
        // trace line.
        const bool zmieniona = ZmienOperacje([&](TOperacjaSladu& op) {
            op.Koniec = Now();
            op.CzasMs = Tiki() - op.Tik0;
            op.Zakonczona = true;
            czas = op.CzasMs;
        });
        if (zmieniona)
            AddTraceLine(QStringLiteral("KONIEC ") + name + QStringLiteral(" (") + Liczba(czas) + QStringLiteral(" ms)"));
    } catch (...) {
    }
}

QString TraceText()
{
    TSlad* slad = Slad().get();
    if (!slad)
        return {};
    const std::lock_guard blokada(slad->Blokada);
    QString tekst;
    // Adding kLinie keeps the dividend from going negative. After three lines this is (3 - 3 +
    // 200) % 200 = 0; in a full ring with Zapis at 5 it is 5, the oldest line.
    const int pierwsza = (slad->Zapis - slad->Liczba + kLinie) % kLinie;
    for (int k = 0; k < slad->Liczba; ++k)
        tekst += slad->Linie[static_cast<size_t>((pierwsza + k) % kLinie)] + QStringLiteral("\r\n");
    return tekst;
}

QString LastOperationJson()
{
    const QString pusta = QStringLiteral(R"({"nazwa":null,"licznik":0})");
    TSlad* slad = Slad().get();
    if (!slad)
        return pusta;
    const std::lock_guard blokada(slad->Blokada);
    const TOperacjaSladu& op = slad->Operacja;
    // No operation has been started yet, and the answer is the same as without a trace.
    if (op.Licznik == 0)
        return pusta;
    return QStringLiteral(R"({"nazwa":)") + JsonQuote(op.Nazwa) + QStringLiteral(R"(,"licznik":)") + Liczba(op.Licznik)
           + QStringLiteral(R"(,"start":)") + JsonDateTimeOrNull(op.Start) + QStringLiteral(R"(,"koniec":)")
           + JsonDateTimeOrNull(op.Koniec) + QStringLiteral(R"(,"zakonczona":)")
           + (op.Zakonczona ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(R"(,"czasMs":)")
           + Liczba(op.CzasMs) + QStringLiteral(R"(,"randSeedStart":)") + Liczba(op.RandSeedStart)
           + QStringLiteral("}");
}

QString JsonQuote(const QString& text)
{
    QString wynik;
    wynik.reserve(text.size() + 2);
    wynik += u'"';
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"') {
            wynik += u'\\';
            wynik += c;
        } else if (c.unicode() < 0x20) {
            wynik += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            wynik += c;
        }
    }
    wynik += u'"';
    return wynik;
}

namespace {

QString Cyfry(int wartosc, int szerokosc)
{
    return QStringLiteral("%1").arg(wartosc, szerokosc, 10, QLatin1Char('0'));
}

} // namespace

QString IsoLocalDateTime(TDateTime value)
{
    uint16_t rok = 0, miesiac = 0, dzien = 0, godzina = 0, minuta = 0, sekunda = 0, ms = 0;
    // The milliseconds are decoded but not written; JsonDateTimeOrNull adds them itself.
    DecodeDateTime(value, rok, miesiac, dzien, godzina, minuta, sekunda, ms);
    return Cyfry(rok, 4) + u'-' + Cyfry(miesiac, 2) + u'-' + Cyfry(dzien, 2) + u'T' + Cyfry(godzina, 2) + u':'
           + Cyfry(minuta, 2) + u':' + Cyfry(sekunda, 2);
}

QString JsonDateTimeOrNull(TDateTime value)
{
    if (value.Value() == 0)
        return QStringLiteral("null");
    return u'"' + IsoLocalDateTime(value) + u'.' + Cyfry(MilliSecondOf(value), 3) + u'"';
}

void SetTraceTickSource(std::function<uint32_t()> source)
{
    // The source is outside the trace's lock, so it has to be set while nothing is being traced.
    ZrodloTikow() = std::move(source);
}
