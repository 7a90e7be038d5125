// Whether the open model holds work a save would keep: its content differs
// from what it was when last opened, made or saved, or a data grid holds
// edits not yet applied to it. Schedules are no part of it: model files keep
// none, so a generation run alone leaves nothing to save.
#pragma once
#include <functional>

// The open model is as its file holds it (just opened, made or saved).
void ZapamietajModelJakoZapisany();
// No model open any more: nothing to compare with.
void ZapomnijZapisanyModel();
// A model is open and differs from what was remembered, or has edits not
// yet applied; false while nothing was remembered of it.
bool ModelMaNiezapisaneZmiany();
// How many times a model was remembered as saved.
int LicznikZapamietan();

// Filled by the navigation tree while it exists: a data grid holds edits not
// yet applied to the model.
std::function<bool()>& HakNiezastosowaneDane();

// Before a command closes the open model: without changes it goes on, asking
// nothing. With them it asks whether to save them (Tak / Nie / Anuluj): Tak
// runs `zapisz` and goes on only when the model was saved; Nie goes on
// without saving; Anuluj stops. True when the command may go on.
bool ZapytajOZapisanieZmian(const std::function<void()>& zapisz);
