/*
 * Prints the dice probability grid. PrintProbabilityGrid asks for confirmation, opens the job and
 * hands it to PrintProbabilityPage, which lays out eleven rows of totals, the combinations beside
 * them and one row per die below, all measured from where the heading ended. PrintProbabilityCell
 * gets a value's text and colour code from FormatProbabilityCell, as the screen does, and swaps
 * the screen's colours for the printing ones.
 */
#include "config/ui/ProbabilityPrint.h"

#include <QApplication>
#include <QCursor>

#include "config/ProbabilityGrid.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "platform/Printer.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "stats/BankrollScale.h"

namespace {

// A box is 40 units shorter than the pitch, which leaves the gap between rows.
constexpr double kRowPitch = 420, kBoxHeight = 380;

QColor Print16(int n) { return ToQColor(PaletteColor(n)); }
bool ColourPrinting() { return g.table.PrintPositiveColor != 0; }

// A label box: light cyan when printing in colour, always outlined.
void LabelBox(PrintJob& job, double left, double top, double right, double bottom) {
    if (ColourPrinting()) job.Painter()->fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), Print16(11));
    job.Frame(left, top, right, bottom);
}

void TextTopLeft(PrintJob& job, double x, double y, const QString& text) {
    job.SetY(y);
    job.TextAt(x, text);
}

void PrintProbabilityCell(PrintJob& job, int column, int row, double top) {
    int text = 0, back = 15;
    QString s = ToQt(FormatProbabilityCell(column, row, text, back));
    // Codes 9 and 12 become the chosen positive and negative printing colours; any other code
    // prints black.
    job.SetColor(text == 9 ? Print16(g.table.PrintPositiveColor) : text == 12 ? Print16(g.table.PrintNegativeColor)
                                                                              : QColor(Qt::black));
    while (!s.isEmpty() && job.TextWidth(s) >= 880) s.chop(1);
    // Text starts 80 units inside its box: column 2 gives 2280 for a box at 2200. Rows 12 and 13
    // need 660 more than the pitch gives: row 12 lands at 11 * 420 + 70 + 660 = 5350, which is 70
    // below its box top of 5280.
    TextTopLeft(job, column * 1600.0 - 920, top + (row - 1) * kRowPitch + 70 + (row >= 12 ? 660 : 0), s);
    job.SetColor(Qt::black);
}

}  // namespace

void PrintProbabilityPage(PrintJob& job, const std::string& rollsOutOf) {
    const std::string& path = g.files.ProbFilePath;
    PrintReportHeading(job, "Probability File:  " + (path.empty() ? QString("untitled") : ToQt(path)));
    const QString n = ToQt(rollsOutOf);
    const QString modes[4] = {"Shown as percentages", "Shown as +/- from true percentages",
                              "Shown as number of rolls out of " + n,
                              "Shown as +/- from true number of rolls out of " + n};
    const int mode = g.config.ProbabilityDisplay;
    job.PrintLine(mode >= 0 && mode < 4 ? modes[mode] : QString());
    job.NewLine();
    const double top = double(CLng(job.Y()));

    for (int t = 2; t <= 12; ++t) {
        const int r = t - 1;
        const double y = top + (r - 1) * kRowPitch;
        LabelBox(job, 0, y, 600, y + kBoxHeight);
        job.SetFont("Arial", 12);
        TextTopLeft(job, t >= 10 ? 40 : 140, y + 40, " " + QString::number(t));
        job.SetFont("Arial", 10);
        job.Frame(600, y, 1560, y + kBoxHeight);
        PrintProbabilityCell(job, 1, r, top);
    }
    // The combinations narrow to the right: column 2 spans rows 1 to 11, column 7 only row 6.
    for (int c = 2; c <= 7; ++c)
        for (int r = c - 1; r <= 13 - c; ++r) {
            const double y = top + (r - 1) * kRowPitch;
            LabelBox(job, 1600.0 * c - 1600, y, 1600.0 * c - 1000, y + kBoxHeight);
            // The two dice add up to r + 1. Column 3, row 4 gives 2 and 3; from row 7 the second
            // form keeps both dice within 6, so column 3, row 9 gives 5 and 5.
            const int d1 = r <= 6 ? c - 1 : r + c - 7, d2 = r <= 6 ? r - c + 2 : 8 - c;
            TextTopLeft(job, 1600.0 * c - 1440, y + 60, QString("%1.%2").arg(d1).arg(d2));
            job.Frame(1600.0 * c - 1000, y, 1600.0 * c - 40, y + kBoxHeight);
            PrintProbabilityCell(job, c, r, top);
        }
    for (int row = 12; row <= 13; ++row) {
        const double y = top + (row == 12 ? 5280 : 5700);
        LabelBox(job, 0, y, 1560, y + kBoxHeight);
        job.SetFont("Arial", 12);
        TextTopLeft(job, 280, y + 40, row == 12 ? "1st Die" : "2nd Die");
        job.SetFont("Arial", 10);
        for (int k = 1; k <= 6; ++k) {
            const double h = 2200 + (k - 1) * 1600.0;
            LabelBox(job, h - 600, y, h, y + kBoxHeight);
            TextTopLeft(job, h - 400, y + 70, " " + QString::number(k));
            job.Frame(h, y, h + 960, y + kBoxHeight);
            PrintProbabilityCell(job, k + 1, row, top);
        }
    }
}

void PrintProbabilityGrid(const std::string& rollsOutOf) {
    if (!ConfirmPrint()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintJob job("Rollwise probabilities");
    if (job.Ok()) PrintProbabilityPage(job, rollsOutOf);
    // The normal cursor is back before the job is finished, so nothing shown from there on appears
    // under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (job.Started("Print Probabilities")) FinishPrintJob(job);
}
