/*
 * Saves every schedule of the history or of the current list as a chart file of its own. One
 * dialog supplies the base name and the format for the whole series; each schedule is then drawn
 * through a hook and written by the caller's function. Progress is shown on the way, and the
 * result tells whether all files were written.
 */
#include "app/seriawykresow.h"

#include <QFileInfo>

#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/stanform9.h"
#include "app/wariantyharmonogramu.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "platform/rounding.h"
#include "platform/safefilename.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"

// The order of the formats matches kRozszerzenia: the dialog counts filters from 1, so filter 3
// takes element 2, ".bmp".
const char* const kFiltrSeriiWykresow = "*.svg|*.svg;|*.pdf|*.pdf;|*.bmp|*.bmp;|*.png|*.png;";

namespace {

const char* const kRozszerzenia[] = {".svg", ".pdf", ".bmp", ".png"};

QString BezRozszerzenia(const QString& plik)
{
    const QFileInfo f(plik);
    // Only the last suffix goes: "a/plan.v2.svg" becomes "a/plan.v2".
    return f.suffix().isEmpty() ? plik : f.path() + QLatin1Char('/') + f.completeBaseName();
}

} // namespace

QString NazwaPlikuSerii(const QString& podstawa, bool historia, int i, const QString& algorytm, const QString& opis)
{
    // Padded to three digits so that names sort in order: 7 gives "007".
    if (historia)
        return podstawa + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    // Model texts stay one part of the name, inside the chosen folder.
    return podstawa + QLatin1Char(' ') + SafeFileNamePart(algorytm) + QLatin1Char(' ') + SafeFileNamePart(opis);
}

bool ZapiszSerieWykresow(bool historia, const TZapisWykresu& zapisz)
{
    THistoriaRS* h = HistoriaRS();
    if (!h || !O_S)
        return false;
    TFileDialogRequest prosba;
    prosba.FileName = QStringLiteral("wykres gantta");
    prosba.Filter = QString::fromLatin1(kFiltrSeriiWykresow);
    prosba.FilterIndex = 4;
    const TFileDialogResult odp = Dialogs().SaveFile(prosba);
    if (!odp.Accepted || odp.FileName().isEmpty())
        return false;
    // Keeps the index inside the table of extensions whatever the dialog returns.
    const int filtr = std::clamp(odp.FilterIndex, 1, 4);
    O_S->SetShowForm9_Wersja(QStringLiteral("ProgressBar"));
    const QString podstawa = BezRozszerzenia(odp.FileName());
    const TListaHarmonogramow& lista = historia ? h->HistoriaZmianHarmonogramu : h->BiezacaListaHarmonogramow();
    const int n = static_cast<int>(lista.size());
    bool wszystkie = true;
    for (int i = 0; i < n; ++i) {
        THarm_RS& wh = *lista[static_cast<std::size_t>(i)];
        // Counts the schedules already finished: with 8 of them, i = 2 shows 25.
        F9ProgressBarPosition(static_cast<uint16_t>(RoundHalfEven(100.0 / n * i)),
                              QStringLiteral("Saving gantt no. ") + QString::number(i));
        // Drawing has to come first, because the save function gets only a file name and a format,
        // not the schedule.
        if (HakRysujGantta())
            HakRysujGantta()(wh, historia);
        const QString plik = NazwaPlikuSerii(podstawa, historia, i, wh.NazwaAlgorytmu, OpisShort(wh, 30)) +
                             QString::fromLatin1(kRozszerzenia[filtr - 1]);
        // The call stands before &&, so one failed file does not keep the later ones from being
        // written.
        wszystkie = zapisz(plik, filtr) && wszystkie;
    }
    ComboBox_WariantyChange();
    if (TStanForm9* okno = Okno<TStanForm9>())
        if (UkryjOknoHook())
            UkryjOknoHook()(*okno);
    ShowMessage(ResStr("Zapis zakończony!"));
    return wszystkie;
}
