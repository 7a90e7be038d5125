// A text of at most N characters, as fixed-size short texts of the model
// hold them: whatever is assigned is cut to its first N characters, so no
// reader, copy or grid can store a longer one.
#pragma once
#include <QString>
#include <type_traits>

template <int N>
class TShortString {
public:
    static_assert(N > 0);
    static constexpr int Dlugosc = N;

    TShortString() = default;
    TShortString(const QString& tekst) : tekst_(tekst.left(N)) {}

    TShortString& operator=(const QString& tekst)
    {
        tekst_ = tekst.left(N);
        return *this;
    }

    const QString& Tekst() const { return tekst_; }
    operator const QString&() const { return tekst_; }
    bool isEmpty() const { return tekst_.isEmpty(); }

    friend bool operator==(const TShortString& a, const TShortString& b) { return a.tekst_ == b.tekst_; }
    friend bool operator==(const TShortString& a, const QString& b) { return a.tekst_ == b; }

private:
    QString tekst_;
};

template <class T>
struct IsShortString : std::false_type {};
template <int N>
struct IsShortString<TShortString<N>> : std::true_type {};
