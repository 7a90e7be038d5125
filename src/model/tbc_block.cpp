/*
 * Gives a new ledger block its starting values, turns its numeric type into a label and describes
 * its fields in two tables. Pola lists the scalar and text fields, while OpisKlasy also names the
 * owned period, so a new field of that sort has to be entered in both.
 */
#include "model/tbc_block.h"

#include "app/obslugaT.h"
#include "model/polamodelu.h"

// O_S may still be null when a block is made, and the owner is then left empty.
TBC_Block::TBC_Block()
    : wOkresu(std::make_unique<TOkres>()), Owner(O_S ? O_S->BC_Owner : QString()), TimeStamp(Now() - 50.0)
{
}

QString TBC_Block::TypBloku() const
{
    // Block_typeInt is a plain number that starts at 0, so a block whose type has not been set yet
    // falls to the default label.
    switch (Block_typeInt) {
    case Rezerwacja:
        return QStringLiteral("Reservation");
    case Anulowanie:
        return QStringLiteral("Cancel Res");
    case Ocena:
        return QStringLiteral("Rating");
    default:
        return QStringLiteral("N");
    }
}

#define POLE(field) ZORV_POLE_MODELU(TBC_Block, TBC_Block, field)

const TFieldTable<TBC_Block>& TBC_Block::Pola()
{
    static const TFieldTable<TBC_Block> pola = TabelaPolModelu<TBC_Block>({
        POLE(Block_Id),
        POLE(Block_typeInt),
        POLE(ReferenceBlock_Id),
        POLE(NextBlock_Id),
        POLE(Value),
        POLE(Owner),
        POLE(Competence),
        POLE(Info),
        POLE(Hash),
        POLE(TimeStamp),
    });
    return pola;
}
#undef POLE

TOpisKlasy TBC_Block::OpisKlasy()
{
    return TBudowaOpisuKlasy<TBC_Block, TBazowa>("TBC_Block", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TBC_Block, wOkresu))
        .Pole(ZORV_POLE_KLASY(TBC_Block, Block_Id))
        .Pole(ZORV_POLE_KLASY(TBC_Block, Block_typeInt))
        .Pole(ZORV_POLE_KLASY(TBC_Block, ReferenceBlock_Id))
        .Pole(ZORV_POLE_KLASY(TBC_Block, NextBlock_Id))
        .Pole(ZORV_POLE_KLASY(TBC_Block, Value))
        .Pole(ZORV_POLE_KLASY(TBC_Block, Owner))
        .Pole(ZORV_POLE_KLASY(TBC_Block, Competence))
        .Pole(ZORV_POLE_KLASY(TBC_Block, Info))
        .Pole(ZORV_POLE_KLASY(TBC_Block, Hash))
        .Pole(ZORV_POLE_KLASY(TBC_Block, TimeStamp))
        .Create(0)
        .Opis();
}
