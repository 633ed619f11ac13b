// The one-page printouts of the Roll Totals and Roll Frequencies windows.
// They compute nothing: Roll Totals prints the rows and figures its window
// last drew, Roll Frequencies the texts of its labels and the gap counts.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "game/ProbabilityMatrix.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "stats/RollFrequencies.h"
#include "stats/RollTotals.h"
#include "stats/StatFormat.h"
#include "stats/ui/StatsPrint.h"
#include "stats/ui/frmRollFreqs.h"
#include "stats/ui/frmRollTotals.h"

namespace {
const QColor kDarkGrey = PrintColor(8);

// A bar for 0 percent ends at L, left of its start at L + 10; normalized() turns the corners round
// so the rectangle stays valid. Without a painter nothing is drawn.
void FillBox(PrintJob& job, double x1, double y1, double x2, double y2, const QColor& c) {
    if (QPainter* p = job.Painter()) p->fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), c);
}

QString Percent(double v) { return ToQt(FormatPattern(v, "#,#.00;-#,#;0")); }
QString Count(double v) { return ToQt(FormatPattern(v, kCountPattern)); }
}  // namespace

// Lays the page out from L, the right end of the label margin: the bar graph runs from L to L +
// 3360, the table from L + 3860 to L + 8660 in four columns of 1200, whose centres are 4460, 5660,
// 6860 and 8060. Rows are a fixed 200 twips high and count from y0, so the graph and the table
// stay in step whatever the font's line height.
void frmRollTotals::Print() {
    if (!ConfirmPrint()) return;
    BusyPointer busy;
    PrintJob job("Rollwise Roll Totals");
    if (!job.Started("Print Roll Totals")) return;
    const auto& s = g.stats;
    job.SetFont("Arial", 10);
    // Measured after the font is set, as the margin has to hold a label in that font.
    const double L = double(CLng(job.TextWidth("B 2000000  ")));
    PrintHeading(job, "Rollwise Roll Totals");
    // The span and the players counted, in a box over the graph.
    const double y1 = double(CLng(job.Y()));
    CentredLine(job, L + 1680, cmbHand->currentText());
    // Bit n of the mask stands for seat n and bit 0 is not used, so seats 1 and 3 give 2 + 8 = 10.
    // A mask of zero means that the players are not narrowed down.
    if (s.RollTotalsPlayerMask != 0) {
        CentredLine(job, L + 1680, "Data for the following players:");
        job.NewLine();
        for (int seat = 1; seat <= 8; ++seat)
            if ((s.RollTotalsPlayerMask >> seat) & 1) CentredLine(job, L + 1680, ToQt(g.players.PlayerNames[size_t(seat)]));
    } else {
        CentredLine(job, L + 1680, "Data for all players");
    }
    job.Frame(L, y1, L + 3360, job.Y());
    job.NewLine();
    job.NewLine();
    const double y0 = double(CLng(job.Y()));
    // The vertical caption at the page's left edge.
    // A blank stands for an empty line.
    struct Caption { const char* text; double offset; };
    const Caption captions[4] = {{"NUMBER", 400}, {"COMBINATIONS", 800}, {"COMBINATIONS", 2200}, {"DIE1  DIE2", 100}};
    // The display number is an index into captions, so a value outside 0 to 3 prints no caption.
    if (s.RollTotalsDisplay >= 0 && s.RollTotalsDisplay <= 3) {
        const Caption& c = captions[s.RollTotalsDisplay];
        job.SetY(y0 + c.offset);
        for (const char* ch = c.text; *ch; ++ch) {
            if (*ch != ' ') job.TextAt(0, QString(QChar(*ch)));
            job.SetY(job.Y() + job.LineHeight());
        }
    }
    // Element 0 of the row events holds the number of rows; elements 1 to n hold the event of each
    // row.
    const int n = s.RollTotalsRowEvents[0];
    // A positive colour of 0 in the palette makes the rows print black in place of the window's
    // row colours.
    const bool colour = g.table.PrintPositiveColor != 0;
    const double scale = s.RollTotalsGraphScale.ToDouble();
    // A bar's end, kept within the graph when the scale leaves out the
    // probabilities (hidden probability bars).
    auto barEnd = [&](double percent) {
        // The scale is the percentage at the graph's right end: with a scale of 20, 5 percent
        // gives 5 * 3345 / 20 = 836 twips. The limit of 3345 stops a bar just inside the edge at
        // 3360.
        return L + std::min(3345.0, double(CLng(double(percent) * 3345 / scale)));
    };
    for (int i = 1; i <= n; ++i) {
        const double t = y0 + 200.0 * (i - 1);
        job.Line(L, t, L + 3360, t);
        job.Line(L + 3860, t, L + 8660, t);
        job.SetY(t);
        job.SetColor(Qt::black);
        const QString label = ToQt(s.RollTotalsRowLabels[size_t(i)]);
        job.TextAt(L - job.TextWidth(label) - 100, label);
        job.SetColor(kDarkGrey);
        CentredAt(job, L + 4460, Percent(s.RollTotalsProbPercent[size_t(i)]));
        const QColor row = colour ? ToQColor(s.RollTotalsRowColor[size_t(i)]) : QColor(Qt::black);
        job.SetColor(row);
        CentredAt(job, L + 5660, Percent(s.RollTotalsActualPercent[size_t(i)]));
        CentredAt(job, L + 6860, Count(s.RollTotalsTimesRolled[size_t(i)]));
        // The rolls since an event are stored by event number, so the row is first translated
        // through its row event; the other columns are stored by row.
        CentredAt(job, L + 8060, Count(double(g.dice.RollsSinceEvent[size_t(s.RollTotalsRowEvents[size_t(i)])])));
        // Each row holds two bars of 70 twips that touch at t + 100, the probable one above the
        // actual one, with 30 twips left free above and below.
        FillBox(job, L + 10, t + 30, barEnd(s.RollTotalsProbPercent[size_t(i)]), t + 100, kDarkGrey);
        FillBox(job, L + 10, t + 100, barEnd(s.RollTotalsActualPercent[size_t(i)]), t + 170, row);
    }
    job.SetColor(Qt::black);
    const double y2 = y0 + 200.0 * n;
    job.Line(L, y2, L + 3360, y2);
    job.Line(L + 3860, y2, L + 8660, y2);
    job.SetY(y2);
    for (int k = 0; k <= 4; ++k) {
        job.Line(L + 840 * k, y0, L + 840 * k, y2);
        CentredAt(job, L + 840 * k, ToQt(FormatDecimal(s.RollTotalsGraphScale * k / 4, 0, 4, false, true)));
    }
    for (int k = 0; k <= 4; ++k) job.Line(L + 3860 + 1200 * k, y0, L + 3860 + 1200 * k, y2);
    // Headings under the table, the axis title, the legend and the total.
    CentredAt(job, L + 4460, "Probable %");
    CentredAt(job, L + 5660, "Actual %");
    CentredAt(job, L + 6860, "# of times");
    // CentredAt stays on its line while CentredLine ends it, so the last entry of each line has to
    // go through CentredLine.
    CentredLine(job, L + 8060, "# of rolls");
    if (RollTotalsSkewed()) CentredAt(job, L + 4460, "(skewed)");
    CentredAt(job, L + 6860, "rolled");
    CentredLine(job, L + 8060, "since last");
    CentredAt(job, L + 1680, "PERCENT");
    CentredLine(job, L + 8060, "appeared");
    CentredAt(job, L + 840, "probable");
    CentredAt(job, L + 2520, "actual");
    CentredLine(job, L + 6860, picTotalRolls->tag);
    const double y3 = job.Y();
    // The total is already printed and Y stands below it, so its box reaches 210 twips back up.
    job.Frame(L + 6260, y3 - 210, L + 7460, y3);
    CentredAt(job, L + 6860, "Total rolls");
    // The two legend patches are centred on 840 and 2520, under the words "probable" and "actual".
    FillBox(job, L + 420, y3, L + 1260, y3 + 100, kDarkGrey);
    FillBox(job, L + 2100, y3, L + 2940, y3 + 100, PrintColor(g.table.PrintPositiveColor));
    FinishPrintJob(job);
}

void frmRollFreqs::mnuPrint_Click() {
    if (!ConfirmPrint()) return;
    BusyPointer busy;
    const int event = SelectedEvent();
    PrintJob job("Rollwise Roll Frequencies");
    if (!job.Started("Print Roll Frequencies")) return;
    PrintHeading(job, "Rollwise Roll Frequencies");
    job.NewLine();
    job.PrintLine("Roll Frequencies for " + cmbFreqNum->currentText());
    job.NewLine();
    // The six figures, their captions ending at one place.
    const double R = double(CLng(job.TextWidth("Average # of Rolls to achieve:    ")));
    // A button and a label can both carry the fifth caption; the button's text is taken when it
    // shows on this window, otherwise the label's.
    const QLabel* probable = cmdProbable->isVisibleTo(this) ? nullptr : lblProbable;
    const std::pair<QString, QLabel*> lines[6] = {
        {Label2->text(), lblTotalRollsAll}, {Label3->text(), lblTotalRolls},
        {Label4->text(), lblLastRolled},    {Label5->text(), lblActualPercent},
        {probable ? probable->text() : cmdProbable->text(), lblIdealPercent}, {Label7->text(), lblAverage}};
    for (const auto& [caption, figure] : lines) job.PrintLine(caption + "  " + figure->text(), R - job.TextWidth(caption));
    job.NewLine();
    // The gaps in eight columns of 25 lines.
    const double top = double(CLng(job.Y()));
    const double step = double(CLng(job.PageWidth() - 100) / 8);
    const double right = job.PageWidth() - 50;
    double L = 50;
    const QColor counts = PrintColor(g.table.PrintPositiveColor);
    for (int gap = 1; gap <= 200; ++gap) {
        job.SetColor(kDarkGrey);
        QString number = ToQt(PrintedNumber(gap));
        job.TextAt(L, number);
        if (gap == 200) job.TextAt(L + job.TextWidth(number) - 50, "+");
        // The counts lie in one flat array with 91 places for each gap, so event 5 at gap 2 is
        // found at 5 + 182 = 187.
        const int64_t count = g.dice.EventGapCounts[size_t(event + 91 * gap)];
        // Gaps that did not occur leave the place beside their number blank.
        if (count >= 1) {
            job.SetColor(counts);
            // The count moves right as the gap number gets wider, and gap 200 needs more room
            // still for its plus sign.
            job.TextAt(L + (gap < 100 ? 300 : gap < 200 ? 350 : 450), ToQt(PrintedNumber(count)));
        }
        job.SetY(job.Y() + job.LineHeight());
        job.SetColor(Qt::black);
        // After gaps 25, 50 and so on to 175 the next column begins. The divider and the frame
        // need the Y at the column's foot, so they are drawn before Y goes back to the top. Gap
        // 200 ends the last column and leaves Y at the foot.
        if (gap % 25 == 0 && gap < 200) {
            L += step;
            job.Line(L - 30, top, L - 30, job.Y());
            job.Frame(0, top, right, job.Y());
            job.SetY(top);
        }
    }
    FinishPrintJob(job);
}
