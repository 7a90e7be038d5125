// The one regional-settings object behind every "platform's format" and
// "regional settings": decimal and thousands separators, date and time
// patterns (in the FormatDateTime tokens), day and month names. It starts from
// the system locale; tests pin it with SetFormatSettings and the presets below.
#pragma once
#include <QChar>
#include <QString>
#include <array>

struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    // Sunday first, as DayOfWeek counts.
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;
    // A two-digit year is taken within this many years before the current one
    // and the rest of its century window after it.
    int TwoDigitYearCenturyWindow = 50;
};

// The program-wide settings (from the system locale until set).
const TFormatSettings& FormatSettings();
void SetFormatSettings(const TFormatSettings& settings);

// The settings of QLocale::system(), patterns translated to our tokens.
TFormatSettings SystemFormatSettings();
// A Qt date/time pattern ("dd.MM.yyyy", "h:mm:ss AP") in our tokens
// ("dd.mm.yyyy", "h:nn:ss ampm"); the time-zone letter is dropped.
QString FormatFromQtPattern(const QString& pattern);
// Decimal comma, non-breaking-space thousands, "dd.mm.yyyy", "hh:nn:ss".
TFormatSettings PolishFormatSettings();
// Decimal point, "," thousands, "dd/mm/yyyy", "hh:nn:ss".
TFormatSettings EnglishFormatSettings();

// Swaps the program-wide settings for its lifetime, restoring them on every
// way out.
class TScopedFormatSettings {
public:
    explicit TScopedFormatSettings(const TFormatSettings& settings);
    ~TScopedFormatSettings();
    TScopedFormatSettings(const TScopedFormatSettings&) = delete;
    TScopedFormatSettings& operator=(const TScopedFormatSettings&) = delete;

private:
    TFormatSettings m_saved;
};
