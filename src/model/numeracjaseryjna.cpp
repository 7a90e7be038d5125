#include "model/numeracjaseryjna.h"

namespace {

thread_local TNumeracjaSeryjna* biezaca = nullptr;

// Numbers up to this are kept in the bitmap; a list would need as many
// objects before a larger one could matter.
constexpr int32_t kBitmapa = 1 << 22;

} // namespace

TNumeracjaSeryjna::TNumeracjaSeryjna() : poprzednia_(biezaca)
{
    biezaca = this;
}

TNumeracjaSeryjna::~TNumeracjaSeryjna()
{
    biezaca = poprzednia_;
}

TNumeracjaSeryjna* TNumeracjaSeryjna::Biezaca()
{
    return biezaca;
}

void TNumeracjaSeryjna::TLista::Zajmij(int32_t nr)
{
    if (nr < 1)
        return;
    if (nr >= kBitmapa) {
        duze_.insert(nr);
        return;
    }
    if (static_cast<std::size_t>(nr) >= zajete_.size())
        zajete_.resize(std::max(static_cast<std::size_t>(nr) + 1, 2 * zajete_.size()), false);
    zajete_[static_cast<std::size_t>(nr)] = true;
}

bool TNumeracjaSeryjna::TLista::Zajety(int32_t nr) const
{
    if (nr >= kBitmapa)
        return duze_.count(nr) != 0;
    return static_cast<std::size_t>(nr) < zajete_.size() && zajete_[static_cast<std::size_t>(nr)];
}

// Marks only ever add, so the smallest free number never goes down.
int32_t TNumeracjaSeryjna::TLista::Najmniejszy()
{
    while (Zajety(najmniejszy_))
        ++najmniejszy_;
    return najmniejszy_;
}

void TNumeracjaSeryjna::TLista::OdNowa()
{
    *this = TLista();
}
