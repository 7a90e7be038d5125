/*
 * Turns the disturbance grid into a binary file and a text file into Gantt bars. Saving collects
 * all the numbers in memory before it touches the disk, so a bad cell costs nothing already
 * stored. Drawing passes each decoded line to TGanttText, which sets a title or adds a bar and
 * remembers the highest row, and that row then sizes the axes. The bar tables are cleared and the
 * palette filled before the first line is read, because bars take their colours from that palette.
 */
#include "app/ganttfiles.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "platform/cp1250codec.h"
#include "platform/dialogservice.h"
#include "platform/safewrite.h"
#include "platform/textparsing.h"
#include "schedule/ttablicazdarzen.h"

namespace {

constexpr int kZakColumns = 4;

// The text up to the next ";", which goes with it; without one, an empty
// field and the rest stays.
QStringView NextField(QStringView& rest)
{
    // A last field without its ";" is lost: "1;A;0;5;3" gives row 1, label A, 0 to 5, but the
    // colour reads as empty, becomes 0 and draws white.
    const qsizetype at = rest.indexOf(QLatin1Char(';'));
    if (at < 0)
        return {};
    const QStringView field = rest.left(at);
    rest = rest.mid(at + 1);
    return field;
}

int32_t FieldToInt(QStringView field) { return StrToIntDef(field.toString(), 0); }

// Takes the two characters of a title tag off the line when it starts with
// them; the rest is the title.
bool TakeTag(QString& line, const char* tag, QString& title)
{
    if (!line.startsWith(QLatin1String(tag, 2)))
        return false;
    line.remove(0, 2);
    title = line;
    return true;
}

struct TGanttText {
    TChart& chart;
    int rows = 0;

    void Line(QString line)
    {
        // Only spaces are skipped, so an indented "/" line is still a comment, while a line led by
        // a tab is taken as a bar.
        const qsizetype spaces = std::find_if(line.cbegin(), line.cend(),
                                              [](QChar c) { return c != QLatin1Char(' '); }) - line.cbegin();
        line.remove(0, spaces);
        if (line.isEmpty() || line.startsWith(QLatin1Char('/')))
            return;
        if (line.startsWith(QLatin1Char('!'))) {
            QString title;
            if (TakeTag(line, "!t", title))
                chart.Title.Text = QStringList{title};
            if (TakeTag(line, "!v", title))
                chart.LeftAxis().Title = title;
            if (TakeTag(line, "!h", title))
                chart.BottomAxis().Title = title;
            chart.Invalidate();
            return;
        }
        Bar(line);
    }

    void Bar(QStringView rest)
    {
        // Each call cuts a field off rest, so these must stay separate statements in file order;
        // as arguments of one call their order would not be fixed.
        const int32_t row = FieldToInt(NextField(rest));
        const QString label = NextField(rest).toString();
        const int32_t start = FieldToInt(NextField(rest));
        const int32_t end = FieldToInt(NextField(rest));
        const int32_t colour = FieldToInt(NextField(rest));
        const auto& palette = GanttPalette();
        // File colours count from 1: colour 1 is palette entry 0 and colour 14 is entry 13.
        const TColor c = colour >= 1 && colour <= static_cast<int32_t>(palette.size())
                             ? palette[static_cast<std::size_t>(colour - 1)]
                             : clWhite;
        chart.Series(1).AddGantt(start, end, row, label, c);
        // The highest row number, not the number of bars: bars in rows 2 and 7 give 7 rows.
        rows = std::max(rows, row);
    }
};

} // namespace

bool SaveDisturbanceList(const QString& fileName)
{
    const TStanForm_k3* okno = Okno<TStanForm_k3>();
    const TTablicaZdarzen* zdarzenia = TablicaZdarzen();
    if (!okno || !zdarzenia)
        return false;
    const int32_t n = std::max(0, zdarzenia->LiczbaInstancjiZaklocen);
    QByteArray data;
    // Four columns of four bytes take 16 bytes a row, so 3 disturbances make a 48-byte file.
    data.reserve(static_cast<qsizetype>(n) * kZakColumns * 4);
    for (int32_t r = 1; r <= n; ++r) {
        for (int32_t c = 1; c <= kZakColumns; ++c) {
            const QString cell = okno->SG_ListaZaklocen.Cells(c, r);
            int32_t value = 0;
            if (!TryStrToInt(cell, value)) {
                ShowMessage(QStringLiteral("Lista zakłóceń nie została zapisana: '%1' w wierszu %2, kolumnie %3 "
                                           "nie jest liczbą całkowitą.")
                                .arg(cell)
                                .arg(r)
                                .arg(c));
                return false;
            }
            char bytes[4];
            // Fixes the byte order in the file whatever the machine's own order is.
            qToLittleEndian<int32_t>(value, bytes);
            data.append(bytes, 4);
        }
    }
    QString error;
    if (!WriteFileSafely(fileName, data, &error)) {
        ShowMessage(error);
        return false;
    }
    return true;
}

void LoadDisturbanceList() {}

void DrawGanttFromTextFile(const QString& fileName)
{
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    TChart& chart = okno.Chart1;
    // Lives to the end of the function, so the hold spans the clearing, the bars and the axis
    // set-up.
    TChartRepaintHold hold(chart);
    TGanttText text{chart};
    QFile file(fileName);
    // A missing file gives no message and leaves the old bars; only the axes are set again, for
    // one row.
    if (file.exists()) {
        chart.Series(1).Clear();
        chart.Series(3).Clear();
        // The bars read here have no sizes, orders or colours of their own.
        ClearGanttBarTables();
        FillGanttPalette();
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.atEnd()) {
                QByteArray line = file.readLine();
                // The line feed goes first, since in a "\r\n" ending it hides the carriage return
                // from the next test.
                if (line.endsWith('\n'))
                    line.chop(1);
                if (line.endsWith('\r'))
                    line.chop(1);
                text.Line(DecodeCp1250(line));
            }
        }
        // Catches a failed open as well as a failed read, as both leave their error in the file
        // object.
        if (file.error() != QFileDevice::NoError)
            ShowMessage(QStringLiteral("Nie udalo sie pobrac wszystkich wymaganych danych z pliku\r\n"
                                       "EInOutError: ") +
                        file.errorString());
    }
    // Without a bar line the row axis still gets one row.
    SetupGanttAxes(false, std::max(1, text.rows), 0, 100);
}
