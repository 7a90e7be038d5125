// The JSON form of the ERP exchange trees, the text both directions and the
// ERP agree on: every object is {"type":"unit.class","id":n,"fields":{...}}
// with every field in declaration order; ids count the objects depth first
// from 1 for the root, a list's carrier before its items; an object list
// travels as a "JSONSerializer.TWTObjectList" object whose "Items" holds
// its items; numbers never depend on the regional settings; the text is
// compact. Strings escape backslash, quote, line feed and carriage return as
// "/u005C", "/u0022", "/u000A" and "/u000D".
#pragma once
#include <QString>
#include <memory>
#include <stdexcept>

#include "exchange/opisyaps.h"

// A text whose structure does not fit the exchange classes.
class EStrukturaJSONAPS : public std::runtime_error {
public:
    explicit EStrukturaJSONAPS(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    const QString& Tekst() const { return tekst_; }

private:
    QString tekst_;
};

// The builder of the text: compact JSON with the exchange's own escaping of
// strings.
class TwtJSONConverter {
public:
    void OnTypeStart(const QString& typ, int id);
    void OnTypeEnd();
    void OnFieldStart(const QString& nazwa);
    void OnFieldEnd();
    void OnListStart();
    void OnListEnd();
    void OnString(const QString& s);
    void OnNumber(const QString& tekst);
    void OnLiteral(const char* tekst);

    QString Tekst;

private:
    // Whether the next member or item needs a comma before it.
    bool przecinek_ = false;
};

// The exchange's escaping of one string, and its undoing, in the orders the
// ERP expects.
QString EscapeStringAPS(const QString& s);
QString RestoreEscapedString(const QString& s);

// The text of any exchange object and what it reaches; empty for nil.
QString ObjectToJsonText(const TKlasaAPS& klasa, const void* obiekt);
template <class T>
QString ObjectToJsonText(const T* obiekt)
{
    return ObjectToJsonText(KlasaAPS<T>(), obiekt);
}

// The tree the text describes, its root of class `klasa`. Nil when the text
// is not one JSON value or its root is of another class. A structure that
// does not fit (an unknown "type", a field the class does not have, an
// object without "id", a reference "ref" to an object read before, a value
// of the wrong kind or out of range) throws EStrukturaJSONAPS; nothing read
// is kept. The strings are restored (RestoreEscapedStrings).
void* JsonTextToObject(const TKlasaAPS& klasa, const QString& tekst);
template <class T>
std::unique_ptr<T> JsonTextToObject(const QString& tekst)
{
    return std::unique_ptr<T>(static_cast<T*>(JsonTextToObject(KlasaAPS<T>(), tekst)));
}

// Turns the four escape sequences back into their characters in every
// string field of the tree.
void RestoreEscapedStrings(const TKlasaAPS& klasa, void* obiekt);

// Frees what the object reaches; without `zostaw` the object too, and the
// reference becomes nil. Nothing for nil.
void FreeObjectTree(const TKlasaAPS& klasa, void* obiekt, bool zostaw);
template <class T>
void FreeObjectTree(T*& obiekt, bool zostaw = false)
{
    FreeObjectTree(KlasaAPS<T>(), obiekt, zostaw);
    if (!zostaw)
        obiekt = nullptr;
}
