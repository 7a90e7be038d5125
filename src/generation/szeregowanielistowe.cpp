#include "generation/szeregowanielistowe.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "generation/listykandydatow.h"
#include "generation/sortowaniababelkowe.h"
#include "generation/wstawianiehpola.h"
#include "model/tzlecenieprod.h"
#include "placement/krokiwstawiania.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapominaniehpol.h"

namespace {

bool Stop()
{
    return O_S && O_S->Stop;
}

// Takes the first candidate off the list, with every copy of it, and makes
// it ready to be placed again: its split parts joined into the first part
// (forward) or the last (backward), which stands for it and leaves the list
// too, unplaced where the rule allows it from the event time, and whatever
// is unplaced taken off the resources.
THPole* WezPierwsze(THarm_RS& wh, std::vector<THPole*>& lista, bool wprzod)
{
    THPole* f = lista.front();
    std::erase(lista, f);
    if (const TOperacjaTech* op = OperacjaTechHPola(*f))
        CofnijUstawienie(wh, f, *op, !wprzod);
    std::erase(lista, f);
    return f;
}

// A field that did not get placed is marked so; one placed before and kept
// by the unplacing rule keeps its mark.
void OznaczNieustawione(THPole& f)
{
    if (!f.Ustawione)
        f.MetodaHarm = u'-';
}

void OznaczWprzod(THPole& f, const THZlecenie& whz)
{
    const QString strategia = whz.wZleceniaP ? whz.wZleceniaP->StrategiaHarm : QString();
    if (strategia == u"Backward")
        f.MetodaHarm = u'c';
    else if (strategia == u"Forward")
        f.MetodaHarm = u'f';
}

} // namespace

void ScheduleListForward(THarm_RS& wh, THZlecenie& whz, const TAlgorytm& algorytm, std::vector<THPole*>& lista)
{
    const TZgloszenieListyHPol zgloszenie(wh, lista);
    while (!lista.empty() && !Stop()) {
        if (lista.size() > 1)
            SortowanieBabelkoweHPol(lista, algorytm, true);
        THPole* f = WezPierwsze(wh, lista, true);
        if (WstawHPoleForward(wh, f, true))
            OznaczWprzod(*f, whz);
        else
            OznaczNieustawione(*f);
        DodajHPolaMozliweDoHarmonogramowania(whz, f, lista, true);
    }
}

bool ScheduleListBackward(THarm_RS& wh, THZlecenie& whz, const TAlgorytm& algorytm, std::vector<THPole*>& listaBWD,
                          std::vector<THPole*>& listaFWD)
{
    const TZgloszenieListyHPol zgloszenieBWD(wh, listaBWD);
    const TZgloszenieListyHPol zgloszenieFWD(wh, listaFWD);
    bool ok = false;
    if (listaBWD.empty())
        return ok;
    do {
        if (listaBWD.size() > 1)
            SortowanieBabelkoweHPol(listaBWD, algorytm, false);
        THPole* f = WezPierwsze(wh, listaBWD, false);
        ok = WstawHPoleBackward(wh, f, true);
        if (ok) {
            DodajHPolaMozliweDoHarmonogramowania(whz, f, listaBWD, false);
            f->MetodaHarm = u'b';
        } else {
            DodajHPolaMozliweDoHarmonogramowania(whz, nullptr, listaFWD, true);
            OznaczNieustawione(*f);
        }
    } while (!listaBWD.empty() && !Stop());
    return ok;
}
