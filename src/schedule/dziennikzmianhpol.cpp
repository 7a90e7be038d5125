#include "schedule/dziennikzmianhpol.h"

namespace {

// The journal opened last on this thread; each one links the one before.
thread_local TDziennikZmianHPol* otwarty = nullptr;

} // namespace

TDziennikZmianHPol::TDziennikZmianHPol() : poprzedni_(otwarty)
{
    otwarty = this;
}

TDziennikZmianHPol::~TDziennikZmianHPol()
{
    // Journals close in the reverse order of opening (they are scoped).
    otwarty = poprzedni_;
}

void TDziennikZmianHPol::Zanotuj(const THPole* pole)
{
    for (TDziennikZmianHPol* d = otwarty; d != nullptr; d = d->poprzedni_)
        d->zmienione_.push_back(pole);
}
