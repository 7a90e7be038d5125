// How the model reader makes the instances it reads into: the parameterless
// construction of the class or of its nearest ancestor that declares one,
// or what a program's factory knows better (owners to build order-side
// objects on, blank events).
#pragma once
#include <memory>

#include "files/typymodelu.h"

class TFabrykaOdczytu {
public:
    explicit TFabrykaOdczytu(const TTypyModelu& typy) : FTypy(typy) {}
    virtual ~TFabrykaOdczytu() = default;
    TFabrykaOdczytu(const TFabrykaOdczytu&) = delete;
    TFabrykaOdczytu& operator=(const TFabrykaOdczytu&) = delete;

    // A new instance of klasa, as klasa's object; EOdczytJSON when the class
    // has only constructors with parameters.
    virtual void* Nowy(const TOpisKlasy& klasa);
    // Called once an object's members have been read.
    virtual void PoOdczycie(void* obiekt, const TOpisKlasy& klasa);

protected:
    const TTypyModelu& FTypy;
};

// The program's factory over the program's classes: it makes workstations,
// workers, competence groups, set-up matrices, variants, experts and
// criteria with empty arguments, events and relations blank, and order
// processes, operation instances and their variants on dummy owners that
// live as long as the factory; their owner references are cleared after.
// An operation instance read raises the program-wide instance counter to
// its number.
std::unique_ptr<TFabrykaOdczytu> FabrykaOdczytuProgramu(const TTypyModelu& typy);
