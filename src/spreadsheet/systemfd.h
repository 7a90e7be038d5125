// The resource side of a model built from the staging tables of the import
// template: workstations, competence groups, and workers with their links
// to the groups. The model build calls them in this order on an emptied
// model with one calendar and one default workstation.
//
// Every builder walks its table from the first record; the first record of
// an Id wins and later ones are skipped. Problems go to ts as lines.
#pragma once
#include <QStringList>

class TSystemProdukcyjny;
class TTabelaPamieci;

// A workstation per new Id, on the first calendar. When this leaves more
// than one workstation, the first (the skeleton's default) is taken out of
// the model and freed.
void Zasoby_FD(TSystemProdukcyjny& sp, const TTabelaPamieci& mtZasoby, QStringList& ts);
// A competence group per new Id; one plain group when none results.
void GrupyP_FD(TSystemProdukcyjny& sp, const TTabelaPamieci& mtGrupyP, QStringList& ts);
// A worker per new Id (on the calendar named, else on the first one with a
// line in ts), and for every record a link of the worker to the group named
// (else the first group) with the record's value, at least 1. One plain
// worker when none results.
void Pracownicy_FD(TSystemProdukcyjny& sp, const TTabelaPamieci& mtPracownicy, QStringList& ts);
