// Field descriptor tables: the run-time description of a record's or model
// class's data fields (name as spelled in files, declaring class, kind,
// accessors, declaration order). The model and settings files are written
// and read by walking these tables, so a table lists the fields in the order
// they are declared.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/currency.h"
#include "platform/opistypow.h"
#include "platform/shortstring.h"
#include "platform/tdatetime.h"

enum class TFieldKind { Boolean, Integer, Word, Int64, Single, Double, Extended, Currency, DateTime, Text, Char };

template <class Record>
struct TFieldDescriptor {
    QString Name;
    QString DeclaringClass;
    TFieldKind Kind;
    std::function<TFieldValue(const Record&)> Get;
    std::function<void(Record&, const TFieldValue&)> Set;
    // The field's type and its place in a record, for the generic walkers.
    const TOpisTypu* Typ = nullptr;
    std::function<void*(Record&)> Adres;
};

template <class Record>
using TFieldTable = std::vector<TFieldDescriptor<Record>>;

namespace fielddescriptor_detail {

template <class M>
constexpr TFieldKind KindOf()
{
    if constexpr (JakLogiczny<M>) return TFieldKind::Boolean;
    else if constexpr (std::is_same_v<M, int32_t>) return TFieldKind::Integer;
    else if constexpr (std::is_same_v<M, uint16_t>) return TFieldKind::Word;
    else if constexpr (std::is_same_v<M, int64_t>) return TFieldKind::Int64;
    else if constexpr (std::is_same_v<M, float>) return TFieldKind::Single;
    else if constexpr (std::is_same_v<M, double>) return TFieldKind::Double;
    else if constexpr (std::is_same_v<M, long double>) return TFieldKind::Extended;
    else if constexpr (std::is_same_v<M, Currency>) return TFieldKind::Currency;
    else if constexpr (std::is_same_v<M, TDateTime>) return TFieldKind::DateTime;
    else if constexpr (std::is_same_v<M, QString> || std::is_same_v<M, TNapis> || IsShortString<M>::value)
        return TFieldKind::Text;
    else if constexpr (std::is_same_v<M, QChar>) return TFieldKind::Char;
    else static_assert(sizeof(M) == 0, "field type without a descriptor kind");
}

} // namespace fielddescriptor_detail

// The descriptor of member `member` of Record (or of one of its bases).
template <class Record, class Owner, class M>
TFieldDescriptor<Record> Field(const char* name, const char* declaringClass, M Owner::*member)
{
    static_assert(std::is_base_of_v<Owner, Record>);
    return {QString::fromLatin1(name), QString::fromLatin1(declaringClass),
            fielddescriptor_detail::KindOf<M>(),
            [member](const Record& r) { return opistypow_detail::ToValue<M>(r.*member); },
            [member](Record& r, const TFieldValue& v) { opistypow_detail::FromValue<M>(r.*member, v); },
            &OpisTypu<M>(),
            [member](Record& r) -> void* { return &(r.*member); }};
}

// The descriptor named `name` in a table (exact spelling), or nullptr.
template <class Record>
const TFieldDescriptor<Record>* FindField(const TFieldTable<Record>& table, const QString& name)
{
    for (const TFieldDescriptor<Record>& d : table)
        if (d.Name == name)
            return &d;
    return nullptr;
}
