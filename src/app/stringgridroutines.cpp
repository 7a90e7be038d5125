/*
 * Fits, clears, numbers and sorts string grids, fills and weighs a matrix of pairwise importance
 * degrees, and passes text to the report window and a status bar. The grid is the working storage:
 * numbers are parsed from its cells and written back as text, so rounding by a format mask carries
 * over into later steps. In the matrix a cell (c, r) and its mirror (r, c) are complements to 1,
 * row 0 and column 0 stay out of the arithmetic, and the last two columns take the sum and the
 * weight.
 */
#include "app/stringgridroutines.h"

#include <array>

#include "app/stanform_k3.h"
#include "app/stanformreport.h"
#include "platform/formatfloat.h"
#include "platform/random.h"
#include "platform/textparsing.h"

namespace {

bool Liczba(const QString& tekst, double& wartosc)
{
    return TryStrToFloat(tekst, wartosc);
}

void ZamienWiersze(TStringGrid& sg, int32_t a, int32_t b)
{
    // Copied first, because the next call overwrites row a.
    const QStringList wierszA = sg.Rows(a);
    sg.SetRows(a, sg.Rows(b));
    sg.SetRows(b, wierszA);
}

// Whether rows r and r + 1 swap; a key that is empty or no number never does.
bool ZamienicWiersze(const TStringGrid& sg, int32_t k, int32_t r, uint8_t mode, bool& zlyKlucz)
{
    const QString ta = sg.Cells(k, r);
    const QString tb = sg.Cells(k, r + 1);
    // A row without a usable key acts as a wall: with the keys 3, empty, 1 no pass moves anything.
    // An empty key is not reported as bad.
    if (ta.isEmpty() || tb.isEmpty())
        return false;
    double a = 0.0;
    double b = 0.0;
    if (!Liczba(ta, a) || !Liczba(tb, b)) {
        zlyKlucz = true;
        return false;
    }
    // Strict comparisons leave rows with equal keys in their order. A mode other than 0 or 1 swaps
    // nothing.
    return (mode == 0 && a > b) || (mode == 1 && a < b);
}

// The value the check puts in place of v, or v itself.
double PoprawionyStopien(double v)
{
    if (v < 0)
        return 0;
    // The exact values 5, 2 and 7 must be tested before the cap below, which would turn them into
    // 1. So 5 gives 0.5, while 3 gives 1.
    if (v == 5)
        return 0.5;
    if (v == 2)
        return 0.25;
    if (v == 7)
        return 0.75;
    if (v > 1)
        return 1;
    return v;
}

// Corrects the degree in cell (c, r) and makes the mirror cell its complement. When the cell is no
// number, both stay as they are.
void SprawdzPare(TStringGrid& sg, int32_t c, int32_t r)
{
    double v = 0.0;
    if (!Liczba(sg.Cells(c, r), v))
        return;
    const double poprawiony = PoprawionyStopien(v);
    if (poprawiony != v) {
        sg.SetCells(c, r, FormatFloat(QStringLiteral("0.##"), poprawiony));
        v = poprawiony;
    }
    double w = 0.0;
    // A 7 was corrected to 0.75 above, so its mirror becomes 0.25 unless it already holds that.
    if (!Liczba(sg.Cells(r, c), w) || v + w != 1)
        sg.SetCells(r, c, FloatToStr(1 - v));
}

// Empty cells pass and the diagonal is not looked at, so a partly filled matrix can still be
// weighed.
bool MacierzLiczbowa(const TStringGrid& sg)
{
    for (int32_t r = 1; r < sg.RowCount(); ++r) {
        for (int32_t c = 1; c <= sg.ColCount() - 3; ++c) {
            double v = 0.0;
            if (c != r && !sg.Cells(c, r).isEmpty() && !Liczba(sg.Cells(c, r), v))
                return false;
        }
    }
    return true;
}

} // namespace

namespace {
// Each column gets the width of its widest text plus the margin; a column of empty cells keeps the
// margin alone.
void FitColumns(TStringGrid& sg, int32_t margin)
{
    for (int32_t c = 0; c < sg.ColCount(); ++c) {
        int32_t w = 0;
        for (int32_t r = 0; r < sg.RowCount(); ++r) {
            // Measuring shapes the text: long listings are mostly empty cells.
            const QString tekst = sg.Cells(c, r);
            if (!tekst.isEmpty())
                w = std::max(w, GridTextWidth(tekst));
        }
        sg.SetColWidths(c, static_cast<uint16_t>(w + margin));
    }
}
} // namespace

void AutoFitGridColumns(TStringGrid& sg)
{
    FitColumns(sg, 10);
}

void AutoFitStringGridColumns(TStringGrid& sg)
{
    FitColumns(sg, 8);
}

void ClearGridFrom(TStringGrid& sg, uint16_t r0, uint16_t c0)
{
    // The counters are wider than the uint16_t parameters, so they cannot wrap before reaching a
    // large row count.
    for (int32_t r = r0; r < sg.RowCount(); ++r) {
        for (int32_t c = c0; c < sg.ColCount(); ++c)
            sg.SetCells(c, r, QString());
    }
}

void MarkNonNumericGridCells(TStringGrid& sg)
{
    for (int32_t r = 1; r < sg.RowCount(); ++r) {
        for (int32_t c = 1; c < sg.ColCount(); ++c) {
            int64_t v = 0;
            // Only whole numbers from 0 up stay: both -3 and 1.5 become a dash.
            if (!TryStrToInt64(sg.Cells(c, r), v) || v < 0)
                sg.SetCells(c, r, QStringLiteral("-"));
        }
    }
}

void ResetGrid(TStringGrid& sg, uint16_t rows, uint16_t cols, bool labels, const QString& rowPrefix,
               const QString& colPrefix)
{
    // Row 0 and column 0 are not cleared: without labels their old texts remain.
    ClearGridFrom(sg, 1, 1);
    sg.SetRowCount(rows);
    sg.SetColCount(cols);
    if (!labels)
        return;
    for (int32_t r = 1; r < sg.RowCount(); ++r)
        sg.SetCells(0, r, rowPrefix + QString::number(r));
    for (int32_t c = 1; c < sg.ColCount(); ++c)
        sg.SetCells(c, 0, colPrefix + QString::number(c));
}

void NumberGridRows(TStringGrid& sg, uint16_t count, uint16_t offset, const QString& prefix)
{
    // One row more than count, for the heading row. Count 3 with offset 10 numbers the rows 11, 12
    // and 13.
    sg.SetRowCount(count + 1);
    for (int32_t r = 1; r <= count; ++r)
        sg.SetCells(0, r, prefix + QString::number(r + offset));
}

void NumberGridColumns(TStringGrid& sg, uint16_t count, const QString& prefix)
{
    sg.SetColCount(count + 1);
    for (int32_t c = 1; c <= count; ++c)
        sg.SetCells(c, 0, prefix + QString::number(c));
}

bool SortGridRows(TStringGrid& sg, uint16_t k, uint16_t n, uint8_t mode)
{
    // Rows 1 .. ostatni take part: the last n data rows stay in place.
    const int32_t ostatni = sg.RowCount() - 1 - n;
    bool zlyKlucz = false;
    // A bubble sort. With 8 grid rows and n = 2, ostatni is 5: four passes compare the pairs (1,
    // 2) to (4, 5), enough for five rows in any order.
    for (int32_t przebieg = 1; przebieg < ostatni; ++przebieg) {
        for (int32_t r = 1; r < ostatni; ++r) {
            if (ZamienicWiersze(sg, k, r, mode, zlyKlucz))
                ZamienWiersze(sg, r, r + 1);
        }
    }
    // False means a non-empty key was no number; the swaps already made stay.
    return !zlyKlucz;
}

QString DecimalsMask(int32_t k)
{
    // 3 gives "0.000"; zero and negative counts give "0." with no digits.
    return QStringLiteral("0.") + QString(std::max(k, 0), QLatin1Char('0'));
}

void ZeroValueArray(std::vector<double> tablica)
{
    std::fill(tablica.begin(), tablica.end(), 0.0);
}

void RandomImportanceDegrees(TStringGrid& sg, uint16_t mode)
{
    static const std::array<std::vector<double>, 2> zbiory = {
        std::vector<double>{0, 0.5, 1}, std::vector<double>{0, 0.25, 0.5, 0.75, 1}};
    if (mode >= zbiory.size())
        return;
    const auto& zbior = zbiory[mode];
    // One draw settles a pair: 0.25 in cell (c, r) puts 0.75 in its mirror. RowCount bounds both
    // indexes, so the grid needs at least as many columns as rows.
    for (int32_t c = 1; c < sg.RowCount(); ++c) {
        for (int32_t r = c + 1; r < sg.RowCount(); ++r) {
            const double v = zbior[static_cast<std::size_t>(Random(static_cast<int32_t>(zbior.size())))];
            sg.SetCells(c, r, FormatFloat(QStringLiteral("0.##"), v));
            sg.SetCells(r, c, FormatFloat(QStringLiteral("0.##"), 1 - v));
        }
    }
}

bool CheckImportanceDegrees(TStringGrid& sg)
{
    // Going down the rows, the cell above the diagonal is met first and decides: 0.3 in (2, 1)
    // turns 0.9 in (1, 2) into 0.7. If the upper cell is empty, the lower one fills it later.
    for (int32_t r = 1; r < sg.RowCount(); ++r) {
        for (int32_t c = 1; c <= sg.ColCount() - 3; ++c) {
            if (c != r && !sg.Cells(c, r).isEmpty())
                SprawdzPare(sg, c, r);
        }
    }
    return true;
}

bool ComputeImportanceWeights(TStringGrid& sg)
{
    // Tested before anything is written, so a matrix with bad text is left untouched.
    if (!MacierzLiczbowa(sg))
        return false;
    // With 6 columns the degrees lie in columns 1 to 3, the sum in 4 and the weight in 5.
    const int32_t S = sg.ColCount() - 2;
    const int32_t W = sg.ColCount() - 1;
    for (int32_t r = 1; r < sg.RowCount(); ++r) {
        float suma = 0;
        for (int32_t c = 1; c <= sg.ColCount() - 3; ++c) {
            double v = 0.0;
            if (c != r && Liczba(sg.Cells(c, r), v))
                suma += static_cast<float>(v);
        }
        sg.SetCells(S, r, FormatFloat(QStringLiteral("0.##"), suma));
    }
    // The total is taken from the sums as written, rounded to two decimals, so the weights agree
    // with what the grid shows.
    float T = 0;
    for (int32_t r = 1; r < sg.RowCount(); ++r) {
        double v = 0.0;
        Liczba(sg.Cells(S, r), v);
        T += static_cast<float>(v);
    }
    // Guards the division below. The sums are already written by now, while the weight column
    // keeps its old texts.
    if (T == 0)
        return false;
    for (int32_t r = 1; r < sg.RowCount(); ++r) {
        double v = 0.0;
        Liczba(sg.Cells(S, r), v);
        // Sums of 1.5, 1 and 0.5 give T = 3 and the weights 0.5, 0.333333 and 0.166667.
        sg.SetCells(W, r, FormatFloat(QStringLiteral("0.######"), v / T));
    }
    AutoFitGridColumns(sg);
    return true;
}

namespace {
// The report window's record, its window shown and raised.
TStanFormReport& PokazanyRaport()
{
    TStanFormReport& okno = OtworzOkno<TStanFormReport>();
    // Without a hook the text still collects in the record, where it can be read with no window.
    if (PokazOknoHook())
        PokazOknoHook()(okno);
    return okno;
}
} // namespace

void AppendToReportWindow(const QString& text)
{
    PokazanyRaport().Memo1.Append(text);
}

void AppendToReportWindow(const QStringList& lines)
{
    TStanMemo& memo = PokazanyRaport().Memo1;
    // The batch spares the view one notice per line. An empty list still opens and shows the
    // window, but sends no notice for the memo.
    memo.BeginUpdate();
    for (const QString& line : lines)
        memo.Append(line);
    memo.EndUpdate();
}

void SetScheduleStatusText(const QString& text)
{
    // Unlike the report window, this one is not opened on demand: while it is closed the text is
    // dropped.
    if (TStanForm_k3* okno = Okno<TStanForm_k3>())
        okno->StatusBar1.SetPanels(0, text);
}
