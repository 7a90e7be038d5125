/*
 * Keeps the process-wide list of open window records in the order they were opened, and finds them
 * by a linear search on the class name. Opening appends a shared pointer through Dodaj; closing
 * takes it out, which destroys the record unless someone still holds a share. Dodaj checks for no
 * duplicates: one record per class rests on the look-up that OtworzOkno does first.
 */
#include "app/stanyokien.h"

#include <algorithm>

namespace {
std::vector<std::shared_ptr<TStanOkna>>& Okna()
{
    static std::vector<std::shared_ptr<TStanOkna>> okna;
    return okna;
}
} // namespace

TStanOkna::TStanOkna(const QString& className) : className_(className) {}

TStanOkna::~TStanOkna() = default;

TStringGrid* TStanOkna::Siatka(const QString& nazwa) const
{
    const auto it = std::find_if(siatki_.begin(), siatki_.end(),
                                 [&](const TStringGrid* sg) { return sg->Name() == nazwa; });
    return it == siatki_.end() ? nullptr : *it;
}

std::shared_ptr<TStringGrid> TStanOkna::UdzialSiatki(TStringGrid& siatka)
{
    // The aliasing constructor: the pointer addresses the grid, the count is the record's. The
    // record must already be owned by a shared_ptr, so this cannot be called from a constructor.
    return std::shared_ptr<TStringGrid>(shared_from_this(), &siatka);
}

void TStanOkna::DodajSiatki(std::initializer_list<TStringGrid*> siatki)
{
    siatki_.insert(siatki_.end(), siatki.begin(), siatki.end());
}

TStanOkna* OknoKlasy(const QString& className)
{
    for (const auto& okno : Okna()) {
        if (okno->ClassName() == className)
            return okno.get();
    }
    return nullptr;
}

bool JestForma(const QString& className)
{
    return OknoKlasy(className) != nullptr;
}

void ZamknijWszystkieOkna()
{
    // Moved out first: a record's destructor must not see a half-cleared list.
    auto okna = std::move(Okna());
    Okna().clear();
}

void ZamknijOknaOprocz(const QStringList& klasy)
{
    auto& okna = Okna();
    // Counting down keeps the indexes still to be visited valid after an erase.
    for (std::size_t i = okna.size(); i-- > 0;) {
        // The size is tested again because the destructor of a record closed in the last pass may
        // have shortened the list.
        if (i >= okna.size() || klasy.contains(okna[i]->ClassName()))
            continue;
        // Held to the end of the pass, so the destructor runs after the erase and sees a
        // consistent list.
        auto zamykane = std::move(okna[i]);
        okna.erase(okna.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::function<void(TStanOkna&)>& PokazOknoHook()
{
    static std::function<void(TStanOkna&)> hook;
    return hook;
}

std::function<void(TStanOkna&)>& UkryjOknoHook()
{
    static std::function<void(TStanOkna&)> hook;
    return hook;
}

namespace stanyokien_detail {

void Dodaj(std::shared_ptr<TStanOkna> okno)
{
    Okna().push_back(std::move(okno));
}

void Usun(const QString& className)
{
    auto& okna = Okna();
    const auto it = std::find_if(okna.begin(), okna.end(),
                                 [&](const auto& okno) { return okno->ClassName() == className; });
    if (it == okna.end())
        return;
    // Keeps the record alive past the erase, so its destructor may use the registry.
    auto zamykane = std::move(*it);
    okna.erase(it);
}

} // namespace stanyokien_detail
