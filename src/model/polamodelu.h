// Pieces shared by the descriptor tables of the model classes: every table
// starts with the six fields of TBazowa, and colours are described as the
// signed 32-bit integers the model files hold.
#pragma once
#include <initializer_list>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"

// The descriptor of member `field` of Owner, in the table of Record.
#define ZORV_POLE_MODELU(Record, Owner, field) Field<Record>(#field, #Owner, &Owner::field)

// The six fields of TBazowa, first in every model class's table.
template <class Record>
TFieldTable<Record> PolaTBazowa()
{
    return {
        ZORV_POLE_MODELU(Record, TBazowa, Id),        ZORV_POLE_MODELU(Record, TBazowa, Nazwa),
        ZORV_POLE_MODELU(Record, TBazowa, Symbol),    ZORV_POLE_MODELU(Record, TBazowa, Komentarz),
        ZORV_POLE_MODELU(Record, TBazowa, idw),       ZORV_POLE_MODELU(Record, TBazowa, NrInstancji),
    };
}

template <class Record>
void DodajPolaTBazowa(TFieldTable<Record>& pola)
{
    const TFieldTable<Record> bazowe = PolaTBazowa<Record>();
    pola.insert(pola.end(), bazowe.begin(), bazowe.end());
}

template <class Record, class Owner>
TFieldDescriptor<Record> PoleKoloru(const char* name, const char* declaringClass, TColor Owner::*member)
{
    static_assert(std::is_base_of_v<Owner, Record>);
    return {QString::fromLatin1(name), QString::fromLatin1(declaringClass), TFieldKind::Integer,
            [member](const Record& r) { return TFieldValue(static_cast<int64_t>(static_cast<int32_t>(r.*member))); },
            [member](Record& r, const TFieldValue& v) {
                if (const int64_t* i = std::get_if<int64_t>(&v))
                    r.*member = static_cast<TColor>(static_cast<uint32_t>(*i));
            },
            &OpisTypuKoloru(), [member](Record& r) -> void* { return &(r.*member); }};
}

#define ZORV_POLE_KOLORU(Record, Owner, field) PoleKoloru<Record>(#field, #Owner, &Owner::field)

// A class's table: the fields of TBazowa, those of the classes between
// (posrednie), then the class's own.
template <class Record>
TFieldTable<Record> TabelaPolModelu(const TFieldTable<Record>& posrednie,
                                    std::initializer_list<TFieldDescriptor<Record>> wlasne)
{
    TFieldTable<Record> pola;
    DodajPolaTBazowa(pola);
    pola.insert(pola.end(), posrednie.begin(), posrednie.end());
    pola.insert(pola.end(), wlasne.begin(), wlasne.end());
    return pola;
}

template <class Record>
TFieldTable<Record> TabelaPolModelu(std::initializer_list<TFieldDescriptor<Record>> wlasne)
{
    return TabelaPolModelu<Record>(TFieldTable<Record>(), wlasne);
}
