// A break of a resource: one merged non-working period of a workstation or
// worker, made by the production system's break lists and shown in every
// schedule as a break field.
//
// Ownership: a record is shared. The model resource's ListaPrzerw holds it,
// and so does every break field made for it (the model's own field and the
// copies in schedules). A rebuild of the break lists drops the model's
// hold, so schedules kept in the history still read their breaks; the
// record goes with its last field. Its wHPola is cleared when the model's
// field goes, so it never points at a freed field.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"

class THPole;
class TOkres;
class ZASOB;

class TPrzerwa {
public:
    // The model's break field (in the resource's ListaHPolP); nullptr once
    // that field is gone.
    THPole* wHPola = nullptr;
    // The resource: a workstation or, for a worker's break, the worker.
    ZASOB* wStanowiska = nullptr;
    TOkres* wOkresu = nullptr;
    // "B." and a number, renumbered whenever a break field is made for it.
    QString Id;
    QString Opis;
    int32_t t = 0;
    int32_t Okres = 0;
    int32_t LiczbaOkresow = 0;
    TColor KolorNaGancie = clWhite;

    TPrzerwa() = default;
    TPrzerwa(const TPrzerwa&) = delete;
    TPrzerwa& operator=(const TPrzerwa&) = delete;

    static const TFieldTable<TPrzerwa>& Pola();
};

using TListaPrzerw = std::vector<std::shared_ptr<TPrzerwa>>;

// The model's own break field of a record is a schedule field. The schedule
// layer makes it (start TRozp, lasting TTrwania, wHPola set) and hands it
// over with its deleter, so the production system owns it without knowing
// the field's class. With the hook empty a record gets no field.
using THPolePrzerwy = std::unique_ptr<THPole, void (*)(THPole*)>;
using TUtworzHPolePrzerwy =
    std::function<THPolePrzerwy(const std::shared_ptr<TPrzerwa>& przerwa, int32_t TRozp, int32_t TTrwania)>;
TUtworzHPolePrzerwy& HakUtworzHPolePrzerwy();
