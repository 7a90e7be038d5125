// An entry of the coverage map whose undo copy may be taken lazily. A pass
// saves every entry before it computes, and many entries then stay as they
// were, or have their working list built anew from other lists: a lazy
// copy costs neither the copying nor, before a rebuild, more than an
// exchange of storage.
//
// Until it is taken for real, a lazy copy is the working list itself, which
// must not change meanwhile: whoever changes the list first makes the copy
// real (UtrwalKopie), or, when the list is about to be built anew without
// reading it, hands its slots over to the copy (UtrwalKopiePrzedPrzebudowa).
#pragma once
#include <cstdint>

#include "coverage/telementlistypokrycia.h"
#include "platform/sprawdzanie.h"

class TElementZKopiaOdlozona : public TElementListyPokrycia {
public:
    // Saves the working list into the copy, lazily with leniwie; with teraz
    // a lazy copy is taken at once as well, so that it can be checked
    // against the working list wherever the lazy copy is used.
    void ZapiszKopie(bool leniwie, bool teraz);
    // A lazy copy is taken for real now.
    void UtrwalKopie();
    // The working list is about to be built anew from other lists: a lazy
    // copy takes its slots over, and what the working list holds after is
    // left for the rebuild to replace.
    void UtrwalKopiePrzedPrzebudowa();
    bool KopiaOdlozona() const { return kopiaOdlozona_; }
    // The copy list holds the saved slots (it may be edited along with the
    // working list).
    bool KopiaWLiscie() const { return !kopiaOdlozona_ || kopiaWLiscie_; }
    // The working list and the copy change places; a lazy copy is the
    // working list itself, so nothing changes.
    void PrzywrocListeZKopii();

protected:
    // Hides the base's: the copy is no longer lazy either.
    void WyczyscElement() noexcept;

private:
    // While copies are checked, a lazy copy taken at once as well must
    // still be the working list.
    void SprawdzOdlozona() const;

    bool kopiaOdlozona_ = false;
    bool kopiaWLiscie_ = false;
};

// For tests: while `sprawdzaj` is set, a repetition that keeps the copies
// the preparation just saved compares them with the working state, and so
// does every use of a lazy copy (taken at once as well); the comparisons
// and those that differ are counted.
TSprawdzanie& SprawdzanieKopiiMapy();
// The same for the final copies: passes that leave the map as their last
// final copy saved it do not take it back from them, and while `sprawdzaj`
// is set each such map is compared with its final copies first.
TSprawdzanie& SprawdzanieKopiiKoncowej();
