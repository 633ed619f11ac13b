/*
 * Puts the payoff tables or the advantage table on paper, depending on the configuration tab held
 * in g.config. The entry point confirms, opens one PrintJob and prints the heading, then hands the
 * open job to one of the two reports, which write downward from the job's current Y. Frames are
 * drawn after the rows they enclose, because their bottom edge is the Y those rows have reached.
 * Colour is state kept in the job, so rows put it back to black for the label that follows.
 */
#include "stats/ui/AdvantagePrint.h"

#include <QApplication>
#include <QDateTime>
#include <cmath>

#include "config/PayoffTables.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "platform/Printer.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "stats/AdvantageTable.h"
#include "stats/BankrollScale.h"

namespace {

constexpr int kPayoffsTab = 7;

QColor Print16(int n) { return ToQColor(PaletteColor(n)); }
// Zero fails both comparisons and prints black.
QColor BySign(double v) {
    return v > 0 ? Print16(g.table.PrintPositiveColor) : v < 0 ? Print16(g.table.PrintNegativeColor) : QColor(Qt::black);
}

// The width is measured in the job's current font, so the font has to be set before this is
// called.
void FlushRight(PrintJob& job, const QString& text) { job.TextAt(job.PageWidth() - job.TextWidth(text), text); }

// Product name, game file and the date and time.
void Heading(PrintJob& job) {
    PrintReportHeading(job, g.files.GameFilePath.empty() ? QString() : "Game File:  " + ToQt(g.files.GameFilePath));
}

// A number as the payoff report prints it: plain, a blank before one that
// is not negative.
QString PlainNumber(Money m) { return ToQt((m < Money() ? "" : " ") + PlainMoney(m)); }

// One payoff entry: the amount shown, "to" or "for", the base.
void EntryColumns(PrintJob& job, const PayoffEntry& e, double amountX, bool commas) {
    const Money shown = ShownAmount(e);
    const auto number = [&](Money m) { return commas ? ToQt(FormatNumberWithCommas(m)) : PlainNumber(m); };
    job.SetColor(BySign(shown.ToDouble()));
    job.TextAt(amountX, number(shown));
    // The word sits 500 and the base 1000 right of the amount: with amountX 1500 that is 2000 and
    // 2500, inside the frame that ends at 3000; with 5500 it is 6000 and 6500, inside the one that
    // ends at 7000.
    if (IsToForm(e)) {
        job.SetColor(Qt::black);
        job.TextAt(amountX + 500, "to");
    } else {
        job.SetColor(Print16(g.table.PrintAccentColor));
        job.TextAt(amountX + 500, "for");
    }
    job.SetColor(BySign(e.Base.ToDouble()));
    job.TextAt(amountX + 1000, number(e.Base));
    job.NewLine();
    job.SetColor(Qt::black);
}

}  // namespace

void PrintPayoffReport(PrintJob& job) {
    job.NewLine();
    job.SetFont("Arial", 6);
    const double headTop = job.Y();
    job.TextAt(50, "Bet");
    job.TextAt(1900, "Payoff");
    job.TextAt(4050, "Field");
    job.TextAt(5900, "Payoff");
    job.NewLine();
    job.Frame(0, headTop, 3000, job.Y());
    job.Frame(4000, headTop, 7000, job.Y());
    const double top = job.Y();
    const auto& codes = PayoffRowCodes();
    for (int row = 1; row <= kPayoffRowCount; ++row) {
        const int code = codes[size_t(row)];
        job.TextAt(50, ToQt(PayoffRowLabel(code)));
        const PayoffEntry* e = PayoffEntryOfCode(code);
        // Head rows and codes without an entry print just their label; the null test also guards
        // the dereference below.
        if (IsPayoffHeadRow(code) || e == nullptr) {
            job.NewLine();
            continue;
        }
        EntryColumns(job, *e, 1500, false);
    }
    job.Frame(0, top, 3000, job.Y());
    // Goes back up to the first row, so that the field table stands beside the bet table and not
    // under it.
    job.SetY(top);
    for (int row = 1; row <= kFieldRows; ++row) {
        job.TextAt(4050, ToQt(FieldRowLabel(row)));
        EntryColumns(job, g.bets.FieldPayoffs[size_t(row)], 5500, true);
    }
    job.Frame(4000, top, 7000, job.Y());
}

void PrintAdvantageReport(PrintJob& job) {
    if (g.dice.UseSkewedProbability != 0)
        job.TextAt(0, "Probability File:  " +
                          (g.files.ProbFilePath.empty() ? QString("untitled") : ToQt(g.files.ProbFilePath)));
    else
        job.TextAt(0, "Figured using true probabilities");
    const Money perHourMoney = g.config.RollsPerHour;
    FlushRight(job, "Sim roll rate/hour:  " + ToQt(FormatDecimal(perHourMoney, 1, 4, false, true)));
    job.NewLine();
    job.NewLine();
    job.SetFont("Arial", 6);
    const double right = job.PageWidth() - 50;
    const double headTop = job.Y();
    const char* headings[11] = {"Bet",        "EV/Roll",  "StDev/Roll", "EV/Dec",  "StDev/Dec", "EV/Hour",
                                "Rolls/Dec", "Dec/Roll", "Dec/Hour",   "Dec/Min", "Time/Dec"};
    // The last ten headings start at 1500, 2500 and so on to 10500, the same positions the cells
    // below are given one by one.
    for (int i = 0; i < 11; ++i) job.TextAt(i == 0 ? 50 : 500 + 1000 * i, headings[i]);
    job.NewLine();
    job.Frame(0, headTop, right, job.Y());
    const double top = job.Y();
    const double perHour = perHourMoney.ToDouble();
    for (int bet = 1; bet <= kLastBet; ++bet) {
        job.SetColor(Qt::black);
        job.TextAt(50, ToQt(AdvantageRowLabel(bet)));
        const AdvantageFigures f = FigureAdvantage(bet);
        const auto percent = AdvantagePercentCells(f, perHour);
        const auto pace = AdvantagePaceCells(f, perHour);
        // Cells 0, 2 and 4 are the three expected values. They share one colour, taken from the
        // sign of the value per roll; the deviations in cells 1 and 3 are printed afterwards in a
        // colour of their own.
        job.SetColor(BySign(f.evPerRoll));
        job.TextAt(1500, ToQt(percent[0]));
        job.TextAt(3500, ToQt(percent[2]));
        job.TextAt(5500, ToQt(percent[4]));
        job.SetColor(f.sdPerRoll > 0 ? Print16(g.table.PrintPositiveColor) : QColor(Qt::black));
        job.TextAt(2500, ToQt(percent[1]));
        job.TextAt(4500, ToQt(percent[3]));
        job.SetColor(f.rollsPerDecision > 0 ? Print16(g.table.PrintPositiveColor) : QColor(Qt::black));
        for (int c = 0; c < 4; ++c) job.TextAt(6500 + 1000 * c, ToQt(pace[size_t(c)]));
        job.TextAt(10500, ToQt(TimePerDecisionText(f.rollsPerDecision, perHour, true)));
        job.NewLine();
        job.SetColor(Qt::black);
    }
    job.Frame(0, top, right, job.Y());
    const double noteTop = job.Y();
    const QString note = "These columns given in percent";
    // Centred on 4000, the middle of the five percent columns that the frame below spans from 1500
    // to 6500.
    job.TextAt(4000 - double(CLng(job.TextWidth(note)) / 2), note);
    job.NewLine();
    job.Frame(1500, noteTop, 6500, job.Y());
}

void PrintAdvantageOrPayoffs() {
    if (!ConfirmPrint()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        PrintJob job("Rollwise");
        if (job.Started("Print Advantage")) {
            Heading(job);
            if (g.config.ConfigTab == kPayoffsTab) PrintPayoffReport(job);
            else PrintAdvantageReport(job);
            // Qt stacks override cursors, so each path must restore exactly once: this one before
            // FinishPrintJob, which may show a note to the user, and then it returns past the
            // restore at the end, which serves a job that did not start.
            QApplication::restoreOverrideCursor();
            FinishPrintJob(job);
            return;
        }
    }
    QApplication::restoreOverrideCursor();
}
