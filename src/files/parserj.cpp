/*
 * Turns the bytes of a JSON file into a tree of nodes, or throws at the first fault with its line
 * and column. TekstJ checks and decodes the UTF-8, then TParserJ walks the text by recursive
 * descent, with Wartosc choosing the method by the first character. These methods share the text
 * S, its length N and the position P: one that reads a construct starts with P on its first
 * character and leaves it just past the last. Blad reports the place where P stands, so P must not
 * be moved on before a fault is raised.
 */
#include "files/parserj.h"

#include <algorithm>

namespace {

bool Bialy(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool Cyfra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int WartoscHex(QChar c)
{
    if (Cyfra(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Index of the first byte that does not start a well-formed UTF-8 sequence
// (overlong forms, surrogates and values past U+10FFFF included), or -1.
qsizetype PierwszyBladUtf8(const QByteArray& b)
{
    const qsizetype n = b.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int dalszych = 0;
        // The second byte has a narrower range after four lead bytes: E0 needs A0 or more and F0
        // needs 90 or more, which excludes overlong forms; ED stops at 9F, which excludes
        // surrogates; F4 stops at 8F, which keeps values within U+10FFFF. Later bytes use the full
        // range 80 to BF.
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            dalszych = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            dalszych = 2;
            if (c == 0xE0)
                min2 = 0xA0;
            else if (c == 0xED)
                max2 = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            dalszych = 3;
            if (c == 0xF0)
                min2 = 0x90;
            else if (c == 0xF4)
                max2 = 0x8F;
        } else {
            // Lands here for a continuation byte without a lead, for C0 and C1, which could only
            // start overlong forms, and for F5 and above.
            return i;
        }
        // A sequence cut off by the end is an error at its lead byte, and the bytes below are not
        // read past the end. For the two bytes E2 82, i is 0 and two more are due: 0 + 2 >= 2, so
        // 0 is returned.
        if (i + dalszych >= n)
            return i;
        for (int k = 1; k <= dalszych; ++k) {
            const unsigned char d = static_cast<unsigned char>(b[i + k]);
            const bool zle = k == 1 ? (d < min2 || d > max2) : (d < 0x80 || d > 0xBF);
            if (zle)
                return i;
        }
        i += dalszych + 1;
    }
    return -1;
}

} // namespace

EOdczytJSON::EOdczytJSON(const QString& message) : std::runtime_error(message.toStdString()) {}

QString EOdczytJSON::Message() const
{
    // The constructor stored the text as UTF-8, so it has to be read back as UTF-8.
    return QString::fromUtf8(what());
}

namespace plikj {

TWezel::TWezel(TRodzajJ rodzaj, QString tekst) : Rodzaj(rodzaj), Tekst(std::move(tekst)) {}

TWezel::~TWezel() = default;

TWezel* TWezel::Dodaj(const QString& nazwa, std::unique_ptr<TWezel> w)
{
    // Room is made before anything is appended. Once the name is in, the push_back cannot fail for
    // lack of memory, so Nazwy and Dzieci stay in step. Capacity goes 4, 8, 16 and so on.
    if (Dzieci.size() == Dzieci.capacity())
        Dzieci.reserve(std::max<std::size_t>(4, 2 * Dzieci.size()));
    if (Rodzaj == TRodzajJ::rjObiekt) {
        if (Nazwy.size() == Nazwy.capacity())
            Nazwy.reserve(std::max<qsizetype>(4, 2 * Nazwy.size()));
        Nazwy.append(nazwa);
    }
    Dzieci.push_back(std::move(w));
    // The parent owns the child. The pointer stays valid when the vector grows, because only the
    // unique_ptr moves.
    return Dzieci.back().get();
}

const TWezel* TWezel::Pole(const QString& nazwa) const
{
    if (Rodzaj != TRodzajJ::rjObiekt)
        return nullptr;
    // A linear search. Later members of a repeated name are reachable only by going through Nazwy
    // and Dzieci by index.
    const qsizetype i = Nazwy.indexOf(nazwa);
    return i < 0 ? nullptr : Dzieci[static_cast<std::size_t>(i)].get();
}

} // namespace plikj

QString OpisPozycjiJ(const QString& tekst, qsizetype pozycja, const QString& powod)
{
    pozycja = std::clamp<qsizetype>(pozycja, 0, tekst.size());
    const QStringView przed = QStringView(tekst).left(pozycja);
    const qsizetype linia = 1 + przed.count(u'\n');
    const qsizetype kolumna = pozycja - przed.lastIndexOf(u'\n');
    return QStringLiteral("JSON, linia %1, kolumna %2: %3").arg(linia).arg(kolumna).arg(powod);
}

QString TekstJ(const QByteArray& bajty)
{
    const qsizetype blad = PierwszyBladUtf8(bajty);
    if (blad >= 0) {
        // The valid bytes before the fault are decoded so that the column counts characters, not
        // bytes. The byte-order mark is dropped here as well, to keep columns the same as for a
        // good file.
        QString przed = QString::fromUtf8(bajty.left(blad));
        if (przed.startsWith(QChar(0xFEFF)))
            przed.remove(0, 1);
        throw EOdczytJSON(OpisPozycjiJ(przed, przed.size(), QStringLiteral("bledny znak UTF-8")));
    }
    QString tekst = QString::fromUtf8(bajty);
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    return tekst;
}

QString TekstJ(QIODevice& wejscie)
{
    return TekstJ(wejscie.readAll());
}

std::unique_ptr<TWezel> TParserJ::Parsuj(const QString& tekst)
{
    // Resets the whole state, so one parser can read several texts in turn, also after a failed
    // one.
    S = tekst;
    P = 0;
    N = S.size();
    std::unique_ptr<TWezel> korzen = Wartosc(0);
    PominBiale();
    // Only one root value is allowed: for "1 2" the error stands at the 2, column 3.
    if (P < N)
        Blad(QStringLiteral("nadmiarowe znaki po koncu dokumentu"));
    return korzen;
}

void TParserJ::Blad(const QString& powod) const
{
    throw EOdczytJSON(OpisPozycjiJ(S, P, powod));
}

void TParserJ::PominBiale()
{
    while (P < N && Bialy(S[P]))
        ++P;
}

std::unique_ptr<TWezel> TParserJ::Wartosc(int glebokosc)
{
    // The root has depth 0 and each container adds 1, so a value inside 200 containers passes and
    // one inside 201 is refused. The limit bounds the recursion and with it the use of the stack.
    if (glebokosc > kMaksGlebokosc)
        Blad(QStringLiteral("zbyt gleboko zagniezdzone"));
    PominBiale();
    if (P >= N)
        Blad(QStringLiteral("nieoczekiwany koniec tekstu"));
    const QChar c = S[P];
    if (c == u'"')
        return std::make_unique<TWezel>(TRodzajJ::rjNapis, Napis());
    if (c == u'-' || Cyfra(c))
        return Liczba();
    if (c == u'[')
        return Tablica(glebokosc);
    if (c == u'{')
        return Obiekt(glebokosc);
    if (c == u't' || c == u'f' || c == u'n')
        return Symbol();
    Blad(QStringLiteral("nieoczekiwany znak \"%1\"").arg(c));
}

bool TParserJ::Pusty(QChar zamkniecie)
{
    ++P;
    PominBiale();
    if (P < N && S[P] == zamkniecie) {
        ++P;
        return true;
    }
    return false;
}

bool TParserJ::Koniec(QChar zamkniecie, const QString& blad)
{
    // After a comma the caller's loop demands another element, so a trailing comma as in "[1,]" is
    // refused when Wartosc meets the bracket.
    PominBiale();
    if (P < N && S[P] == u',') {
        ++P;
        return false;
    }
    if (P < N && S[P] == zamkniecie) {
        ++P;
        return true;
    }
    Blad(blad);
}

std::unique_ptr<TWezel> TParserJ::Tablica(int glebokosc)
{
    auto w = std::make_unique<TWezel>(TRodzajJ::rjTablica);
    if (Pusty(u']'))
        return w;
    do
        w->Dodaj(QString(), Wartosc(glebokosc + 1));
    while (!Koniec(u']', QStringLiteral("oczekiwano przecinka albo konca tablicy")));
    return w;
}

std::unique_ptr<TWezel> TParserJ::Obiekt(int glebokosc)
{
    auto w = std::make_unique<TWezel>(TRodzajJ::rjObiekt);
    if (Pusty(u'}'))
        return w;
    do {
        PominBiale();
        // Checked here because Napis skips the first character without looking at it.
        if (P >= N || S[P] != u'"')
            Blad(QStringLiteral("oczekiwano nazwy pola"));
        const QString nazwa = Napis();
        PominBiale();
        if (P >= N || S[P] != u':')
            Blad(QStringLiteral("oczekiwano dwukropka"));
        ++P;
        w->Dodaj(nazwa, Wartosc(glebokosc + 1));
    } while (!Koniec(u'}', QStringLiteral("oczekiwano przecinka albo konca obiektu")));
    return w;
}

std::unique_ptr<TWezel> TParserJ::Symbol()
{
    static const struct {
        QLatin1StringView tekst;
        TRodzajJ rodzaj;
    } symbole[] = {{QLatin1StringView("true"), TRodzajJ::rjPrawda},
                   {QLatin1StringView("false"), TRodzajJ::rjFalsz},
                   {QLatin1StringView("null"), TRodzajJ::rjNull}};
    for (const auto& s : symbole)
        if (S[P] == QLatin1Char(s.tekst[0])) {
            // The first letter picks the candidate, then the whole word must match; at the end of
            // the text mid returns a shorter piece, so "tru" fails. In "truex" the word is taken
            // and the caller refuses the "x".
            if (QStringView(S).mid(P, s.tekst.size()) != s.tekst)
                Blad(QStringLiteral("nieznany symbol"));
            P += s.tekst.size();
            return std::make_unique<TWezel>(s.rodzaj);
        }
    Blad(QStringLiteral("nieznany symbol"));
}

void TParserJ::Cyfry()
{
    if (P >= N || !Cyfra(S[P]))
        Blad(QStringLiteral("oczekiwano cyfry"));
    while (P < N && Cyfra(S[P]))
        ++P;
}

std::unique_ptr<TWezel> TParserJ::Liczba()
{
    const qsizetype poczatek = P;
    if (S[P] == u'-')
        ++P;
    // A leading zero stands alone: "012" yields the number 0, and the caller then refuses the "1".
    if (P < N && S[P] == u'0')
        ++P;
    else
        Cyfry();
    if (P < N && S[P] == u'.') {
        ++P;
        Cyfry();
    }
    if (P < N && (S[P] == u'e' || S[P] == u'E')) {
        ++P;
        if (P < N && (S[P] == u'+' || S[P] == u'-'))
            ++P;
        Cyfry();
    }
    return std::make_unique<TWezel>(TRodzajJ::rjLiczba, S.mid(poczatek, P - poczatek));
}

char16_t TParserJ::ZnakUnicode()
{
    // P stands on the "u", so N - P - 1 is the count of characters after it.
    if (N - P - 1 < 4)
        Blad(QStringLiteral("niepelna sekwencja \\u"));
    char16_t kod = 0;
    for (qsizetype k = 1; k <= 4; ++k) {
        const int h = WartoscHex(S[P + k]);
        if (h < 0)
            Blad(QStringLiteral("bledna sekwencja \\u"));
        // For "0105" the value goes 0, 1, 16, 261, which is U+0105. A character beyond U+FFFF
        // comes as two such sequences, whose halves are appended one after the other.
        kod = static_cast<char16_t>(kod * 16 + h);
    }
    P += 5;
    return kod;
}

// From the opening double quote to past the closing one. Runs without an
// escape or control character are copied whole.
QString TParserJ::Napis()
{
    ++P;
    QString wynik;
    for (;;) {
        const qsizetype od = P;
        while (P < N && S[P] != u'"' && S[P] != u'\\' && S[P] >= QChar(0x20))
            ++P;
        wynik.append(QStringView(S).mid(od, P - od));
        if (P >= N)
            Blad(QStringLiteral("napis bez zamkniecia"));
        const QChar c = S[P];
        if (c == u'"') {
            ++P;
            return wynik;
        }
        if (c != u'\\')
            Blad(QStringLiteral("znak sterujacy w napisie"));
        ++P;
        if (P >= N)
            Blad(QStringLiteral("napis bez zamkniecia"));
        switch (S[P].unicode()) {
        case u'"': wynik += u'"'; break;
        case u'/': wynik += u'/'; break;
        case u'\\': wynik += u'\\'; break;
        case u'b': wynik += u'\b'; break;
        case u'f': wynik += u'\f'; break;
        case u'n': wynik += u'\n'; break;
        case u'r': wynik += u'\r'; break;
        case u't': wynik += u'\t'; break;
        // ZnakUnicode has already moved past its digits, so continue skips the ++P that the other
        // escapes need.
        case u'u': wynik += QChar(ZnakUnicode()); continue;
        default: Blad(QStringLiteral("nieznana sekwencja \\") + S[P]);
        }
        ++P;
    }
}
