#include "schedule/dziennikzmianhpol.h"

#include "platform/dopisaniedowektora.h"
#include "platform/zapaspamieci.h"

namespace {

// The journal opened last on this thread; each one links the one before.
thread_local TDziennikZmianHPol* otwarty = nullptr;

} // namespace

// A journal is opened for every schedule a search builds: each takes over
// the storage of one closed before.
TDziennikZmianHPol::TDziennikZmianHPol() : poprzedni_(otwarty)
{
    TZapasPamieci<std::vector<const THPole*>>::Wez(zmienione_);
    otwarty = this;
}

TDziennikZmianHPol::~TDziennikZmianHPol()
{
    // Journals close in the reverse order of opening (they are scoped).
    otwarty = poprzedni_;
    zmienione_.clear();
    TZapasPamieci<std::vector<const THPole*>>::Oddaj(zmienione_);
}

void TDziennikZmianHPol::Zanotuj(const THPole* pole)
{
    for (TDziennikZmianHPol* d = otwarty; d != nullptr; d = d->poprzedni_)
        DopiszDoWektora(d->zmienione_, pole);
}
