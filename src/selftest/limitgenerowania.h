// The time limit of one generation run under test: a timer that, once the
// limit has passed, sets O_S.Stop at every tick, so the generation ends at
// its next poll. It fires only while the run processes messages.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>

class TLimitGenerowania : public QObject {
public:
    // Starts the stopwatch and a 250 ms timer.
    explicit TLimitGenerowania(int ASekundy);

    bool Zadzialal() const { return FZadzialal; }
    // The timer's handler: the first time the limit has passed it notes it in
    // the work trace; from then on every tick sets O_S.Stop.
    void Tik();

private:
    QTimer FTimer;
    QElapsedTimer FStoper;
    int64_t FLimitMs;
    bool FZadzialal = false;
};

// The limit the tests generate under, in seconds (60); tests of the runner
// shorten it.
int& GenerationLimitSeconds();
