// The measures of scheduled orders and processes that the dispatching rules
// rank by: nominal processing times, critical-path slack, Gupta's and
// Palmer's indexes. They are members of THZlecenie and THProces; this unit
// holds their bodies and Palmer's index over a given workstation list.
//
// Products of a batch quantity and a unit time are taken in 64 bits (or in
// extended precision where the result is a real), so a large batch never
// wraps; a result that must be a 32-bit integer saturates.
#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/tstanowisko.h"

class THProces;

// Palmer's slope index of processes over one workstation list (m
// workstations, j their position from 0): the sum of (2j - m + 1) x the
// unit time of the process's last field on workstation j (found by the
// workstation's Id) x the scheduled order's quantity, over the workstations
// that have such a field, accumulated in single precision from the last
// workstation to the first; 0 without any.
//
// The positions are looked up by Id once, when it is made, so that each
// process then costs only its own fields, however many workstations there
// are: make one for a run over many processes.
class TWskaznikPalmera {
public:
    explicit TWskaznikPalmera(const TListaStanowisk& stanowiska);
    float Dla(const THProces& whp);

private:
    // The standard library's hash of the text's UTF-16 units: Qt's own
    // string hash costs several times more on short Ids.
    struct THashId {
        std::size_t operator()(const QString& Id) const
        {
            const auto* znaki = reinterpret_cast<const char16_t*>(Id.utf16());
            return std::hash<std::u16string_view>{}(std::u16string_view(znaki, static_cast<std::size_t>(Id.size())));
        }
    };

    int64_t m_ = 0;
    // The first position of each Id, and after each position the next one
    // of the same Id (-1 after the last).
    std::unordered_map<QString, int32_t, THashId> pierwsza_;
    std::vector<int32_t> nastepna_;
    // (position, field's place in the process) pairs of one process, kept
    // from process to process.
    std::vector<std::pair<int32_t, int32_t>> trafienia_;

    // The first position of the Id; -1 when no workstation has it.
    int32_t Pierwsza(const QString& Id) const;
};

// One process over the list.
float WskaznikPalmera(const THProces& whp, const TListaStanowisk& stanowiska);
// Over the production system's workstations (none without a system).
TWskaznikPalmera WskaznikPalmeraSystemu();
