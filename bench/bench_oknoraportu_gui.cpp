// Times appending report lines one at a time (AppendToReportWindow) with the
// report window open off screen: 100,000 lines at 1x, then 2x and 4x. The
// window appends only the lines it does not show yet, so the time per line
// should stay about the same from row to row.
#include <QApplication>
#include <cstdio>

#include "app/stanformreport.h"
#include "app/stringgridroutines.h"
#include "pomiar.h"
#include "ui/tformreport.h"

namespace {

constexpr int32_t kLinii = 100000;

TWynik Zmierz(int32_t skala)
{
    const int32_t n = kLinii * skala;
    auto* okno = new TFormReport;
    okno->show();
    QApplication::processEvents();
    const double ms = Czas([n] {
        for (int32_t i = 0; i < n; ++i)
            AppendToReportWindow(QStringLiteral("Linia raportu numer %1; zlecenie Z%2").arg(i).arg(i % 97));
        QApplication::processEvents();
    });
    delete okno;
    return {ms, static_cast<std::size_t>(n)};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto pomiary = ZmierzWSkalach(Zmierz);
    DrukujSkalowanie("lines", [&](int32_t skala) { return pomiary.at(skala); });
    return 0;
}
