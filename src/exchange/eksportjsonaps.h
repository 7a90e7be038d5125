// The way back to the ERP: the generated schedules as an output tree, its
// JSON text and its readable dump; and the current model as an input text,
// for tests of the ERP side.
#pragma once
#include <QString>
#include <QStringList>

class TDaneWyjsciowe;
class THistoriaRS;

// The JSON text of the schedules of the current result list, checked
// against the input tree of the last JSON import ("Znaleziono błędy" shown
// when the check finds errors) and dumped into "_Raporty" of the current
// folder. Without an input tree (no JSON import since start-up) a message
// and an empty text.
QString WriteApsOutputJson();

// Fills an empty output tree: one schedule per schedule of the current
// result list, with its measures, its bookings on workstations and workers
// and remarks ("<br>"-joined, numbers tagged "<data>", "<zl>", "<op>") on
// every missed deadline; with no schedule, one "nie wygenerowany" carrying
// the central remark. An operation Id that is no integer is reported as
// 1111 (workstations) or 4444 (workers), one entry per operation, not
// correct; a resource Id that is no integer as 2222 or 5555. True.
bool ZapisDanychDoStruktury_WirtaJSON(THistoriaRS& historia, TDaneWyjsciowe& dane);

// The current model as an input tree, dumped into "DaneWejscioweDoJSON.txt"
// and written as one line into "DaneWE_test_<dd.mm.yyyy_hh-nn-ss>.txt", both
// in the current folder. True.
bool WriteApsInputJson();
// The same tree's text, without the files.
QString TekstDanychWejsciowychZModelu();

// The readable dump of an output tree.
QStringList OpisDanychWyjsciowych(const TDaneWyjsciowe* dane);
// Writes it to the named file (folder made when missing). A dump that
// cannot be written is noted in the run log and ends nothing: false.
bool WriteApsOutputDump(const TDaneWyjsciowe* dane, const QString& nazwaPliku);
