// The JSON parser of the model and settings files. It keeps what the files
// need and a general JSON library drops: the literal text of every number,
// every member of an object in file order (repeated names included), and
// syntax errors with their line and column.
#pragma once
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

// Errors of the JSON files: syntax errors and the values a reader rejects.
class EOdczytJSON : public std::runtime_error {
public:
    explicit EOdczytJSON(const QString& message);
    QString Message() const;
};

enum class TRodzajJ { rjObiekt, rjTablica, rjNapis, rjLiczba, rjPrawda, rjFalsz, rjNull };

// A JSON node. Its own namespace keeps it apart from the graph drawing's
// node of the same name: two classes of one name in one program would share
// one destructor.
namespace plikj {

class TWezel {
public:
    explicit TWezel(TRodzajJ rodzaj, QString tekst = QString());
    TWezel(const TWezel&) = delete;
    TWezel& operator=(const TWezel&) = delete;
    ~TWezel();

    TRodzajJ Rodzaj;
    // A string's text, or a number's text exactly as the file spells it.
    QString Tekst;
    // Member names, objects only; Nazwy[i] names Dzieci[i].
    QStringList Nazwy;
    std::vector<std::unique_ptr<TWezel>> Dzieci;

    int Ile() const { return static_cast<int>(Dzieci.size()); }

    // Appends a child; the name is kept for objects only.
    TWezel* Dodaj(const QString& nazwa, std::unique_ptr<TWezel> w);
    // The first member of exactly that name, or nullptr (also for a node that
    // is no object).
    const TWezel* Pole(const QString& nazwa) const;
};

} // namespace plikj

using plikj::TWezel;

class TParserJ {
public:
    // The document's root node, or EOdczytJSON
    // "JSON, linia L, kolumna C: reason".
    std::unique_ptr<TWezel> Parsuj(const QString& tekst);

    // Values nested deeper than this many arrays and objects are refused.
    static constexpr int kMaksGlebokosc = 200;

private:
    QString S;
    qsizetype P = 0; // index of the current character, from 0
    qsizetype N = 0;

    [[noreturn]] void Blad(const QString& powod) const;
    void PominBiale();
    std::unique_ptr<TWezel> Wartosc(int glebokosc);
    // Past the opening bracket and, when the container is empty, past the
    // closing one too.
    bool Pusty(QChar zamkniecie);
    // After an element or member: true past the closing bracket, false past
    // a comma, else the error `blad`.
    bool Koniec(QChar zamkniecie, const QString& blad);
    std::unique_ptr<TWezel> Tablica(int glebokosc);
    std::unique_ptr<TWezel> Obiekt(int glebokosc);
    std::unique_ptr<TWezel> Symbol();
    std::unique_ptr<TWezel> Liczba();
    QString Napis();
    void Cyfry();
    char16_t ZnakUnicode();
};

// "JSON, linia L, kolumna C: reason" for the character at index `pozycja`
// (from 0) of `tekst`: L counts the line feeds before it, C the characters
// after the last of them.
QString OpisPozycjiJ(const QString& tekst, qsizetype pozycja, const QString& powod);

// The bytes from the device's current position to its end as text: UTF-8,
// a leading byte-order mark dropped. Bytes that are no UTF-8 raise
// EOdczytJSON at their line and column rather than reading altered texts.
QString TekstJ(QIODevice& wejscie);
QString TekstJ(const QByteArray& bajty);
