#include "model/zasob.h"

#include "app/obslugaT.h"
#include "model/tkalendarz.h"
#include "platform/pump.h"

ZASOB::ZASOB()
{
    Komentarz.clear();
}

void ZASOB::UsunOkres(TListaOkresow& Lista, int32_t iTerminu)
{
    if (iTerminu < 0 || iTerminu >= static_cast<int32_t>(Lista.size()))
        return;
    Lista.erase(Lista.begin() + iTerminu);
}

TOkres* ZASOB::DodajOkres(const TOkres* wt0, TListaOkresow& DoListy)
{
    return DodajOkres(wt0, DoListy, NadajNrInstancjiObiektowi(DoListy));
}

TOkres* ZASOB::DodajOkres(const TOkres* wt0, TListaOkresow& DoListy, int32_t nr)
{
    auto okres = std::make_unique<TOkres>();
    NadajIdentyfikator(*okres, QStringLiteral("Prz"), nr);
    if (wt0) {
        okres->KopiujZ(*wt0);
        okres->Nazwa = wt0->Nazwa;
    } else {
        okres->Pozytywny = false;
        okres->SetPoczatekInt(0);
        okres->SetKoniecInt(0);
        const QString nazwaPrzerwy = O_S ? O_S->UstawieniaINI_wykresy.Edit_strPrzerwa : QString();
        okres->Nazwa = nazwaPrzerwy + QString::number(nr);
    }
    DoListy.push_back(std::move(okres));
    return DoListy.back().get();
}

void ZASOB::SumowanieOkresow(TListaOkresow& ListaOkr)
{
    TKalendarz::SumowanieOkresow(ListaOkr, QStringLiteral("/"));
}

void ZASOB::ZbudujOkresyNZbiorcze(const TKalendarz* kalendarz)
{
    ListaOkresowNZbiorcza.clear();
    if (O_S)
        O_S->CoJestTerazWykonywane = QStringLiteral("System Produkcyjny: Tworzenie Listy Przerw - ") + Nazwa;
    ProcessMessages();
    // The list starts empty, so the k-th copy takes number k: no search.
    int32_t nr = 0;
    if (kalendarz)
        for (const auto& okres : kalendarz->ListaOkresowNegatywnych)
            DodajOkres(okres.get(), ListaOkresowNZbiorcza, ++nr);
    for (const auto& okres : ListaOkresowN)
        if (okres->PoczatekInt() < okres->KoniecInt())
            DodajOkres(okres.get(), ListaOkresowNZbiorcza, ++nr);
    if (!ListaOkresowNZbiorcza.empty())
        SumowanieOkresow(ListaOkresowNZbiorcza);
}

const TFieldTable<ZASOB>& ZASOB::Pola()
{
    static const TFieldTable<ZASOB> pola = TabelaPolModelu<ZASOB>(PolaZASOB<ZASOB>(), {});
    return pola;
}
