// printf-like Format of the platform: "%" ["-"] [width] ["." precision] type,
// with the types
//   d  integer; the precision is the least number of digits ("%.2d" of 5 is "05")
//   x  integer in upper-case hexadecimal (a negative 32-bit value as 8 digits);
//      the precision as for d
//   f  real with `precision` decimals, 2 when not given, regional separator
//   s  text; the precision is the most characters taken
// and "%%" for a percent sign. The width pads with blanks on the left, or on
// the right after "-". A missing argument, an unknown type or an argument of
// the wrong kind (a real or text for d/x, a number for s) throws
// EConvertError; an integer for f is taken as a real. Extra arguments are
// ignored.
#pragma once
#include <QString>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/napis.h"
#include "platform/regionalsettings.h"

class TVarRec {
public:
    enum class Kind { Int32, Int64, Real, Text };

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    TVarRec(T value)
        : m_kind(std::is_signed_v<T> && sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64),
          m_int(static_cast<int64_t>(value))
    {
    }
    template <std::floating_point T>
    TVarRec(T value) : m_kind(Kind::Real), m_real(static_cast<long double>(value))
    {
    }
    TVarRec(const QString& text) : m_kind(Kind::Text), m_text(text) {}
    TVarRec(const TNapis& text) : TVarRec(text.Tekst()) {}
    TVarRec(const char* utf8) : m_kind(Kind::Text), m_text(QString::fromUtf8(utf8)) {}
    // Booleans have no format of their own; write "Tak"/"True" explicitly.
    TVarRec(bool) = delete;

    Kind GetKind() const { return m_kind; }
    int64_t Int() const { return m_int; }
    long double Real() const { return m_real; }
    const QString& Text() const { return m_text; }

private:
    Kind m_kind;
    int64_t m_int = 0;
    long double m_real = 0.0L;
    QString m_text;
};

QString Format(const QString& pattern, std::initializer_list<TVarRec> args,
               const TFormatSettings& settings = FormatSettings());
QString Format(const QString& pattern, const std::vector<TVarRec>& args,
               const TFormatSettings& settings = FormatSettings());
