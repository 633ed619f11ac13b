// The one-page printouts of the statistics windows. They print what the
// windows show: the captions their labels hold at the moment of printing.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QListWidget>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "platform/Printer.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "stats/BankrollScale.h"
#include "stats/StatWindowTexts.h"
#include "stats/ui/StatsPrint.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/frmBetTrends.h"
#include "stats/ui/frmHands.h"
#include "stats/ui/frmSummary.h"

namespace {

// The setting is read on each call, so a colour changed between two printouts takes effect in the
// next.
QColor Positive() { return PrintColor(g.table.PrintPositiveColor); }
QColor Negative() { return PrintColor(g.table.PrintNegativeColor); }

}  // namespace

QColor SignColor(const QString& caption) { return ToQColor(PrintSignColor(FromQt(caption))); }

QColor PrintColor(int n) { return ToQColor(PaletteColor(n)); }

// The font is left at Arial 9. Callers measure LineHeight after this call, so their rows and
// frames depend on that size.
void PrintHeading(PrintJob& job, const QString& title, const QString& fileLine) {
    job.SetColor(Qt::black);
    job.SetFont("Arial", 15);
    job.NewLine();
    job.PrintCentred(title);
    job.SetFont("Arial", 10);
    const QDateTime now = QDateTime::currentDateTime();
    job.PrintCentred(now.toString("dd-MMM-yy") + ", " + now.toString("HH:mm:ss"));
    job.SetFont("Arial", 9);
    job.PrintCentred(fileLine);
    job.NewLine();
}

void PrintHeading(PrintJob& job, const QString& title) {
    const std::string& path = g.files.GameFilePath;
    PrintHeading(job, title, path.empty() ? QString() : "Game file:  " + ToQt(FileNameOf(path)));
}

// A text 400 wide centred on 3000 starts at 2800. The width is measured in the current font, so
// the font has to be set beforehand.
void CentredAt(PrintJob& job, double x, const QString& text) { job.TextAt(x - job.TextWidth(text) / 2, text); }
void CentredLine(PrintJob& job, double x, const QString& text) {
    CentredAt(job, x, text);
    job.SetY(job.Y() + job.LineHeight());
}


// The question comes before the busy pointer, so the user answers it with the normal one.
// BusyPointer is declared ahead of the job and therefore outlives it, and its destructor restores
// the pointer on the early return as well.
void frmSummary::Print() {
    if (!ConfirmPrint()) return;
    BusyPointer busy;
    PrintJob job("Rollwise Summary");
    if (!job.Started("Print Summary")) return;
    // The page is laid out in six columns between margins of 500. With a page width of 11800 a
    // column is 1800, so pos(0.75) is 1850 and pos(1.5) is 3200.
    const double unit = double(CLng(job.PageWidth() - 1000) / 6);
    auto pos = [&](double p) { return double(CLng(500 + p * unit)); };
    PrintHeading(job, "Rollwise Summary");
    const double lh = job.LineHeight(), top = job.Y();
    // Players on the left, the span on the right.
    CentredLine(job, pos(0.75), lblPlayer->text());
    job.Frame(pos(0), top, pos(1.5), top + lh);
    // The names get a frame of their own below the label. With no player in the mask the whole
    // block is left out, so no empty frame is drawn.
    if (g.stats.SummaryPlayerMask != 0) {
        job.NewLine();
        const double names = job.Y();
        for (int seat = 1; seat <= 8; ++seat)
            if ((g.stats.SummaryPlayerMask >> seat) & 1) CentredLine(job, pos(0.75), ToQt(g.players.PlayerNames[size_t(seat)]));
        job.Frame(pos(0), names, pos(1.5), job.Y());
    }
    // Back to the height of the player label, so that the span stands beside it and not under the
    // names.
    job.SetY(top);
    CentredLine(job, pos(3.75), cmbHand->currentText());
    job.Frame(pos(3), top, pos(4.5), top + lh);
    // CentredAt keeps the line, so both titles land at the same height; the CentredLine after it
    // then moves down to the first row.
    CentredAt(job, pos(2.5), lblTableTitle->text());
    CentredLine(job, pos(5), lblPlayerTitle->text());

    // A single colour serves the whole column; otherwise there must be one colour for each text,
    // as they are paired by index. The current line ends below the last text, which the callers
    // use as the bottom of their frames.
    auto column = [&](double y, double at, const std::vector<QString>& texts, const std::vector<QColor>& colors) {
        job.SetY(y);
        for (size_t i = 0; i < texts.size(); ++i) {
            job.SetColor(colors.size() == 1 ? colors[0] : colors[i]);
            CentredLine(job, at, texts[i]);
        }
        job.SetColor(Qt::black);
    };
    // Captions and values need equal counts: both columns start at y, but the frames end where the
    // values end. The two frames share their left edge, so the narrower one draws the divider at
    // 4.5 between caption and figure.
    auto block = [&](const std::vector<QString>& captions, const std::vector<QLabel*>& values, bool signs) {
        const double y = job.Y();
        column(y, pos(3.75), captions, {Qt::black});
        std::vector<QString> texts;
        std::vector<QColor> colors;
        for (QLabel* l : values) {
            texts.push_back(l->text());
            colors.push_back(signs ? SignColor(l->text()) : Positive());
        }
        column(y, pos(5), texts, colors);
        job.Frame(pos(3), y, pos(5.5), job.Y());
        job.Frame(pos(3), y, pos(4.5), job.Y());
        job.NewLine();
    };
    // Rolls and hands: the table's column, the captions, the players' column.
    const double rolls = job.Y();
    column(rolls, pos(2.5), {lblTotalRollsTable->text(), lblRollsPerHourTable->text(), lblSimHoursTable->text(), lblTotalHandsTable->text()}, {Positive()});
    column(rolls, pos(3.75), {"Total rolls", "Rolls/hour", "Sim hours", "Total hands"}, {Qt::black});
    column(rolls, pos(5), {lblTotalRollsPlayer->text(), lblRollsPerHourPlayer->text(), lblSimHoursPlayer->text(), lblTotalHandsPlayer->text()}, {Positive()});
    job.SetY(rolls);
    job.SetColor(Positive());
    // The percentage stands to the right of the frame, on the level of the first row.
    CentredAt(job, pos(5.75), lblPercent->text());
    job.SetColor(Qt::black);
    // The line is set by hand to the end of the four rows, because the percentage was printed back
    // at the top. A fifth row in the columns above needs a change here too.
    job.SetY(rolls + 4 * lh);
    job.Frame(pos(2), rolls, pos(5.5), job.Y());
    job.Frame(pos(3), rolls, pos(4.5), job.Y());
    job.NewLine();
    block({"Beginning bankroll", "High bankroll", "Low bankroll", "Average bankroll", lblSummary[6]->text()},
          {lblBankrollBeginning, lblBankrollHigh, lblBankrollLow, lblBankrollAverage, lblBankrollCurrent}, true);
    // lblCompdata is paired with these seven captions by position, so the order of the two must
    // stay the same.
    block({"Total comp action $", "Total # comp bets", "Avg comp action $", "Avg action x time $", Label39[3]->text(),
           "Comp rate %", "Total comp value $"},
          {lblCompdata.begin(), lblCompdata.end()}, true);
    // The bets grid.
    const double grid = job.Y();
    // Each entry is a printed column from top to bottom: heading, number, amount. The first column
    // holds the row captions.
    QLabel* cols[6][3] = {{lblSummary[9], lblSummary[10], lblSummary[11]},
                          {lblSummary[13], lblNumBetsDecided, lblAmountBetsMade},
                          {lblSummary[14], lblNumBetsWon, lblAmountBetsWon},
                          {lblSummary[15], lblNumBetsLost, lblAmountBetsLost},
                          {lblSummary[16], lblNumBetsNet, lblAmountBetsNet},
                          {lblSummary[19], lblNumBetsNetPercentage, lblAmountBetsNetPercentage}};
    for (int j = 0; j < 6; ++j) {
        job.SetY(grid);
        for (int line = 0; line < 3; ++line) {
            // Headings and row captions stay black; only figures take a colour by their sign.
            job.SetColor(j == 0 || line == 0 ? QColor(Qt::black) : SignColor(cols[j][line]->text()));
            CentredLine(job, pos(j + 0.5), cols[j][line]->text());
            if (j == 0 && line == 0) job.Frame(pos(0), grid, pos(6), grid + lh);
        }
    }
    job.SetColor(Qt::black);
    // Neighbouring boxes share an edge, so six boxes give the vertical rules and the outer border
    // together.
    for (int j = 0; j < 6; ++j) job.Frame(pos(j), grid, pos(j + 1), grid + 3 * lh);
    FinishPrintJob(job);
}

void frmBetResults::Print() {
    // The test compares the label's caption, so this text must stay identical to the one the
    // window shows when no bet is chosen. It comes first, so that the user isn't asked to confirm
    // a printout that will not be made.
    if (lblBets->text() == "No bets selected") {
        ShowMessage("You need to select one or more bets to print.", "Print Bet Results", 1, 554);
        lstBets->setFocus();
        return;
    }
    if (!ConfirmPrint()) return;
    BusyPointer busy;
    const std::vector<int> bets = SelectedBets();
    PrintJob job("Rollwise Bet Results");
    if (!job.Started("Print Bet Results")) return;
    // A sixth of the usable width: a page 12100 wide gives 2000. The span box then runs from 8000
    // to 12000 with its text centred on 10000.
    const double G = double(CLng((job.PageWidth() - 100) / 6));
    PrintHeading(job, "Rollwise Bet Results");
    const double lh = job.LineHeight();
    const double t1 = job.Y();
    CentredLine(job, 5 * G, cmbHand->currentText());
    job.Frame(4 * G, t1, 6 * G, t1 + lh);
    // Return to the top, so that the players' box starts level with the span box.
    job.SetY(t1);
    CentredLine(job, G, "Data for the following players:");
    job.NewLine();
    for (int seat = 1; seat <= 8; ++seat)
        if ((g.stats.BetResultsPlayerMask >> seat) & 1) CentredLine(job, G, ToQt(g.players.PlayerNames[size_t(seat)]));
    job.Frame(0, t1, 2 * G, job.Y());
    job.NewLine();
    job.NewLine();
    const double t2 = job.Y();
    job.PrintLine(bets.size() <= 1 ? QString(" Data for the following bet:")
                                   : QString(" Data for the following %1 bets:").arg(bets.size()));
    job.NewLine();
    double x = 0;
    // The names run on as a comma-separated list. The first name of a line gets only a space
    // before it, later ones a comma and a space, as in " Field, Place 6".
    for (size_t i = 0; i < bets.size(); ++i) {
        QString name = " " + ToQt(g.bets.BetName[size_t(bets[i])]);
        // The extra space in the measured text leaves room for the comma. The test on i keeps the
        // first name on the first line however wide it is, so no blank line comes before it.
        if (i > 0 && x + job.TextWidth(" " + name) > job.PageWidth() - 200) {
            job.NewLine();
            x = 0;
        } else if (i > 0) {
            name = "," + name;
        }
        job.TextAt(x, name);
        x += job.TextWidth(name);
    }
    job.NewLine();
    job.Frame(0, t2, job.PageWidth() - 100, job.Y());
    job.NewLine();
    // Tendered.
    const double t3 = job.Y();
    QLabel* left[5] = {lblLeftSide[13], lblLeftSide[14], lblLeftSide[15], lblLeftSide[16], lblLeftSide[17]};
    QLabel* right[5] = {Label7, lblCurrentNum, lblCurrentDollar, lblLastRollNum, lblLastRollDollar};
    // Row 0 holds the headings and stays black. The line above each row is drawn first, so one
    // more is needed below the last row.
    for (int r = 0; r < 5; ++r) {
        job.Line(2 * G, job.Y(), 0, job.Y());
        job.SetColor(Qt::black);
        CentredAt(job, 0.5 * G, left[r]->text());
        job.SetColor(r == 0 ? QColor(Qt::black) : Positive());
        CentredLine(job, 1.5 * G, right[r]->text());
    }
    job.SetColor(Qt::black);
    // The vertical rules wait until the rows are printed, because only then is their lower end
    // known.
    for (double v : {0.0, G, 2 * G}) job.Line(v, t3, v, job.Y());
    job.Line(2 * G, job.Y(), 0, job.Y());
    job.NewLine();
    // The grid.
    const double t4 = job.Y();
    // The printed colour is worked out from the label's colour on the screen together with its
    // text, so the labels must be up to date before printing.
    auto shade = [](QLabel* l) {
        const Color onScreen = FromQRgb(l->palette().color(QPalette::WindowText).rgb());
        return ToQColor(PrintedFigureColor(onScreen, FromQt(l->text())));
    };
    for (int row = 0; row < kBetResultsRows; ++row) {
        job.Line(6 * G, job.Y(), 0, job.Y());
        job.SetColor(Qt::black);
        CentredAt(job, 0.5 * G, lblLeftSide[size_t(row)]->text());
        QLabel* cells[3] = {lblWagers[size_t(row)], lblWins[size_t(row)], lblLosses[size_t(row)]};
        // CentredAt leaves the line alone, so all cells of a row share one height and the line is
        // moved once at the end. The cells sit at 1.5, 2.5 and 3.5 columns.
        for (int c = 0; c < 3; ++c) {
            job.SetColor(row == 0 ? QColor(Qt::black) : shade(cells[c]));
            CentredAt(job, (1.5 + c) * G, cells[c]->text());
        }
        // The heading "Net" is centred over two columns, the amount at 4.5 and the percentage at
        // 5.5. The percentage takes the colour chosen for the amount.
        if (row == 0) {
            job.SetColor(Qt::black);
            CentredAt(job, 5 * G, "Net");
        } else {
            job.SetColor(shade(lblNet[size_t(row)]));
            CentredAt(job, 4.5 * G, lblNet[size_t(row)]->text());
            CentredAt(job, 5.5 * G, lblNetPct[size_t(row)]->text());
        }
        job.SetY(job.Y() + lh);
    }
    job.SetColor(Qt::black);
    job.Line(6 * G, job.Y(), 0, job.Y());
    for (double v : {0.0, G, 2 * G, 3 * G, 4 * G, 6 * G}) job.Line(v, t4, v, job.Y());
    // The rule between net amount and percentage starts one line lower than the others, so it
    // doesn't cut through the "Net" heading.
    job.Line(5 * G, t4 + lh, 5 * G, job.Y());
    FinishPrintJob(job);
}

void frmBetTrends::mnuPrint_Click() {
    if (!ConfirmPrint()) return;
    BusyPointer busy;
    // Seat 0 means that no player is chosen; the name then stays blank and no streak is read.
    const int seat = cmbPlayer->currentIndex() >= 0 ? cmbPlayer->currentData().toInt() : 0;
    PrintJob job("Rollwise Bet Trends");
    if (!job.Started("Print Bet Trends")) return;
    PrintHeading(job, "Rollwise Bet Trends");
    job.NewLine();
    // With nobody at the table the page lists the bets without streaks.
    job.PrintLine("Player:  " + (seat ? ToQt(g.players.PlayerNames[size_t(seat)]) : QString()));
    job.PrintLine("Recent Won / Lost trend for bets actually made (losses shown as negative numbers).");
    job.NewLine();
    const double T = job.Y(), lh = job.LineHeight();
    const double W = double(CLng(job.PageWidth() - 100) / 3);
    // The height is fixed at 36 lines, as the column rules are drawn before the last column is
    // filled.
    const double bottom = T + 36 * lh;
    double x0 = 50;
    // A sample text sets the width of the name field. Names are set flush right against its end,
    // and the streaks start 200 beyond it.
    const double field = job.TextWidth("Don't Come 10 Odds   ");
    for (int bet = 1; bet <= kLastBet; ++bet) {
        // Bets 1 to 30 fill the first column, 31 to 55 the second and the rest the third. Each new
        // column starts again at the top, with a rule 30 to its left.
        if (bet == 31 || bet == 56) {
            x0 += W;
            job.Line(x0 - 30, T, x0 - 30, bottom);
            job.SetY(T);
        }
        const QString name = ToQt(g.bets.BetName[size_t(bet)]);
        job.SetColor(Qt::black);
        job.TextAt(x0 + field - job.TextWidth(name), name);
        // The table is flat, with nine places for each bet: seat 3 and bet 2 give 3 + 18 + 909 =
        // 930.
        const int32_t streak = seat ? g.bets.BetStreaks[size_t(seat + 9 * bet + 909)] : 0;
        if (streak != 0) {
            job.SetColor(streak < 0 ? Negative() : Positive());
            // A win gets a space where a loss has its minus sign; a streak of 0 is left blank.
            job.TextAt(x0 + field + 200, (streak < 0 ? "" : " ") + QString::number(streak));
        }
        job.SetY(job.Y() + lh);
    }
    job.SetColor(Qt::black);
    job.Frame(0, T, job.PageWidth() - 50, bottom);
    FinishPrintJob(job);
}

void frmHands::Print() {
    if (!ConfirmPrint()) return;
    BusyPointer busy;
    PrintJob job("Rollwise Hands");
    if (!job.Started("Print Hands")) return;
    // H is half the page, M the margin and C a quarter of the width between the margins. A page
    // 11000 wide gives H 5500 and C 2500.
    const double W = job.PageWidth(), M = 500;
    const double H = double(CLng(W) / 2), C = double(CLng(W - 1000) / 4);
    PrintHeading(job, "Rollwise Hands");
    const double T = job.Y();
    const int32_t mask = g.stats.HandsPlayerMask;
    // An empty mask stands for all players here, so the box is printed in either case.
    if (mask != 0) {
        CentredLine(job, H / 2, "Data for the following players:");
        job.NewLine();
        for (int seat = 1; seat <= 8; ++seat)
            if ((mask >> seat) & 1) CentredLine(job, H / 2, ToQt(g.players.PlayerNames[size_t(seat)]));
    } else {
        CentredLine(job, H / 2, "Data for all players");
    }
    job.Frame(M, T, H - M, job.Y());
    job.NewLine();
    // Y keeps the lower end of the players' box while the right half is printed from T again.
    double Y = job.Y();
    job.SetY(T);
    CentredLine(job, double(CLng(H * 1.5)), cmbHand->currentText());
    job.Frame(H + M, T, W - M, job.Y());
    job.NewLine();
    const double S = job.Y();
    // The centres lie at a quarter and three quarters of the right-hand box. With a page of 11000
    // the box runs from 6000 to 10500, which gives 7125 and 9375.
    const double names = double(CLng((H - 1000) * 0.25 + H + M)), values = double(CLng((H - 1000) * 0.75 + H + M));
    std::vector<std::pair<QString, QLabel*>> stats;
    // The figures per hand are printed only from span 2 upwards; spans 0 and 1 show the total
    // rolls alone.
    if (Span() >= 2)
        stats = {{"Total hands", lblHandTotal}, {"Total rolls", lblTotalRolls},
                 {"Most rolls in a hand", lblHandMostRolls}, {"Avg rolls/hand", lblHandAverageRolls},
                 {"Most c/o rolls in a hand", lblMostComeoutRolls}, {"Avg c/o rolls/hand", lblAvgComeoutRolls},
                 {"Most passes in a hand", lblHandMostPasses}, {"Avg passes/hand", lblHandAveragePasses},
                 {"Most misses in a hand", lblHandMostMisses}, {"Avg misses/hand", lblHandAverageMisses}};
    else
        stats = {{"Total rolls", lblTotalRolls}};
    for (const auto& s : stats) CentredLine(job, names, s.first);
    job.SetY(S);
    job.SetColor(Positive());
    for (const auto& s : stats) CentredLine(job, values, s.second->text());
    job.Frame(H + M, S, W - M, job.Y());
    job.NewLine();
    // The table starts below whichever half of the page reaches further down, so it can't run into
    // the players or the figures.
    if (job.Y() > Y) Y = job.Y();
    // The come-out table.
    std::array<QLabel*, 16>* cols[4] = {&lblComeoutRoll, &lblNumComeoutRolls, &lblNumPasses, &lblNumMisses};
    for (int k = 0; k < 4; ++k) {
        job.SetY(Y);
        const double at = double(CLng(M + C * (k + 0.5)));
        for (int r = 0; r <= 15; ++r) {
            // No roll of two dice makes 1, so index 1 is passed over and each column has 15 lines:
            // the heading and rows 2 to 15.
            if (r == 1) continue;
            const QString text = k == 0 && r == 0 ? QString(g.stats.HandsShowPercent ? "%" : "#") : (*cols[k])[size_t(r)]->text();
            job.SetColor(k == 0 || r == 0 ? QColor(Qt::black) : Positive());
            CentredLine(job, at, text);
            // The rules span the full table, so they are drawn during one column only: under the
            // heading and after rows 12 and 13.
            if (k == 1 && (r == 0 || r == 12 || r == 13)) job.Line(M, job.Y(), W - M, job.Y());
        }
    }
    job.SetColor(Qt::black);
    job.Frame(M, Y, W - M, job.Y());
    // All four columns have the same number of lines, so the line reached by the last one is the
    // bottom of the whole table.
    for (int k = 1; k <= 3; ++k) job.Line(M + C * k, Y, M + C * k, job.Y());
    FinishPrintJob(job);
}
