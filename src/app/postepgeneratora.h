// The progress display of a generation run: its start, its end, and the
// 100 ms tick that refreshes the progress window's texts and its
// convergence chart from the central object, the results the searches
// publish and the convergence buffer. The window's own steps, which the
// core cannot take, go through the hooks below, empty headless.
#pragma once
#include <QString>
#include <functional>

struct THakiPostepu {
    // The results chart of the progress window drawn again (O_S.PokazWykres).
    std::function<void()> PokazWykres;
    // At the end of a run: the progress window hidden and the schedule
    // window's chart repainted.
    std::function<void()> KoniecGeneratora;
};
THakiPostepu& HakiPostepu();

// The solutions-per-second lines under the elapsed time; kept between
// ticks.
extern QString ProgressRateText;

// Timer1 on; the progress window opened in the layout "OknoGeneratora" and
// shown, its four series cleared; Stop cleared, li, oldLi and the tick
// count 0, no best or worst schedule, StartSymulacji now. True.
bool GeneratorStart();
// Timer1 off; the schedule window opened when needed; the windows' end of
// the run. True.
bool GeneratorEnd();

// One tick. On every tick the elapsed time and the current stage; on the
// first tick of every second (ticks 1, 11, 21, ...) the solutions per
// second and the counts with the best and the worst schedule ("brak" for
// a missing one, the prefix "[trwa obliczanie] " while there is no best
// one); then, while the buffer holds new points, the convergence chart:
// the new ratings as green bars from x = 2 on, the running maxima (blue)
// and minima (red) over the iterations seen, scaled by the new points per
// solution. The new points are let go once more than five have gathered,
// and on every first tick of a second. A tick's cost is bounded whatever
// the searches add: the chart gets at most the newest 500 bars and 500
// points of each line, spread evenly over it.
void ProceduraTimera();
