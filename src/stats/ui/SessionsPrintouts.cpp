// The two printouts of the sessions window: the histogram with its
// statistics on one page, and the raw data in numbered blocks over as many
// pages as it needs. Positions are in twips from the printable area's top left.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "platform/Printer.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "stats/SessionsLog.h"
#include "stats/ui/StatsPrint.h"
#include "stats/ui/frmSessions.h"

namespace {

constexpr int kHelpSessions = 302;
const QColor kGrey(128, 128, 128), kShading(255, 136, 136);

// Tells the user itself, so a caller just returns when this is true.
bool NothingToPrint() {
    if (g.stats.SessionsIncludedCount >= Money(1)) return false;
    ShowMessage("There are no sessions selected for printing.", "Sessions Log", 1, kHelpSessions);
    return true;
}

QString LogFileName() {
    const int seat = g.stats.SessionsLogPlayer;
    // A seat outside 0 to 8 falls back to entry 0, which keeps the index within the array; Title
    // does the same for the name.
    const std::string& path = g.players.SessionsLogPaths[size_t(seat >= 0 && seat <= 8 ? seat : 0)];
    return path.empty() ? QString("untitled") : ToQt(ToLower(FileNameOf(path)));
}

QString Title() {
    const int seat = g.stats.SessionsLogPlayer;
    return "Rollwise Sessions Log for " + ToQt(g.players.PlayerNames[size_t(seat >= 0 && seat <= 8 ? seat : 0)]);
}

// The left margin: room for the widest axis number.
double LeftMargin(PrintJob& job) {
    // The font is set first because the width depends on it, and it stays set in the job for the
    // caller.
    job.SetFont("Arial", 9);
    return double(CLng(job.TextWidth("B -99,999,999  ")));
}

void HorizontalLine(QPainter* p, const QColor& c, double x1, double x2, double y) {
    p->setPen(QPen(c, 10));
    p->drawLine(QPointF(x1, y), QPointF(x2, y));
}

void Filled(QPainter* p, const QColor& c, double x1, double y1, double x2, double y2) {
    // Accepts its corners in either order.
    p->fillRect(QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))), c);
}

bool AnyBoxEmpty(const frmSessions& w) {
    for (int k = 0; k < 2; ++k)
        if (w.txtValueCount[size_t(k)]->text().isEmpty() || w.txtSDCount[size_t(k)]->text().isEmpty()) return true;
    return false;
}

}  // namespace

// Prints from the window's labels and the buckets in g.stats, so the page matches what the window
// shows. One bucket is 18 twips wide and the graph 9450, or 525 buckets; its height of 4460 is 223
// steps of 20. Drawing order matters: shading, then mark lines, then bars, then the frame, each
// over the ones before.
void frmSessions::PrintHistogram() {
    if (NothingToPrint()) return;
    // The boxes' texts are printed further down, so the log is worked out again while one of them
    // is blank.
    if (AnyBoxEmpty(*this)) UpdateSessionsLog(false);
    if (!ConfirmPrint()) return;
    const auto& st = g.stats;
    const bool colour = g.table.PrintPositiveColor != 0;
    BusyPointer busy;
    PrintJob job("Rollwise Sessions Log");
    if (!job.Started("Print Histogram", kHelpSessions)) return;
    QPainter* p = job.Painter();
    const double left = LeftMargin(job);
    PrintHeading(job, Title(), "Sessions Log File:  " + LogFileName());

    // The mean's label and triangle over the graph.
    const QColor meanColor = ToQColor(Color(SessionsBucket(st.SessionsMeanBucket, 3).Fix()));
    job.SetColor(colour ? meanColor : QColor(Qt::black));
    const double xm = left + 18 * st.SessionsMeanBucket;
    CentredLine(job, xm, "Mean");
    CentredLine(job, xm, lblCurrent[1]->text());
    job.NewLine();
    const double top = double(CLng(job.Y())), bottom = top + 4460;
    // Builds a triangle out of lines: no width at the graph's top edge, 160 twips wide 160 twips
    // higher, so its point rests on the mean.
    for (int i = 0; i <= 160; ++i) HorizontalLine(p, colour ? meanColor : kGrey, xm + i / 2.0, xm - i / 2.0, top - i);

    // Shading outside the band (between crossed sliders), the slider marks.
    const double p0 = st.SessionsMarkerBuckets[0], p1 = st.SessionsMarkerBuckets[1];
    // With markers at 100 and 400 the shading ends just before 1800 and starts again at 18 * 401 =
    // 7218, leaving both marker buckets clear. Crossed markers shade the stretch between them.
    if (p0 <= p1) {
        Filled(p, kShading, left - 1, top, left + 18 * p0 - 1, bottom);
        Filled(p, kShading, left + 18 * (p1 + 1), top, left + 9450, bottom);
    } else {
        Filled(p, kShading, left + 18 * p0, top, left + 18 * p1, bottom);
    }
    // The first mark points at the left edge of its bucket and the second at the right edge, 17
    // twips further on, so together they enclose the band.
    for (double x : {left + 18 * p0, left + 18 * p1 + 17})
        for (int i = 0; i <= 160; ++i) HorizontalLine(p, Qt::black, x + i / 2.0, x - i / 2.0, bottom + i);

    // Mark lines, bars, frame.
    if (ValOfShown(FromQt(lblCurrent[9]->text())) > 0)
        for (int k = 0; k < kSessionBuckets; ++k)
            if (SessionsBucket(k, 3) > Money()) {
                // Entry 3 of a bucket is the colour of its mark line, and zero means that it has
                // none.
                p->setPen(QPen(colour ? ToQColor(Color(SessionsBucket(k, 3).Fix())) : kGrey, 10));
                p->drawLine(QPointF(left + 18 * k, top), QPointF(left + 18 * k, bottom));
            }
    const double high = CurrencyConversionFunction(FromQt(lblHighGames->text())).ToDouble();
    // The fallback of 5 also keeps the loop below moving when no width is set, as M grows by w.
    const int w = st.SessionsBarWidth > 0 ? st.SessionsBarWidth : 5;
    for (int M = 0; M <= 524; M += w) {
        int64_t s = 0;
        for (int i = M; i < M + w && i < kSessionBuckets; ++i) s += SessionsBucket(i, 0).Fix();
        // Skipping a zero high also avoids the division by it below.
        if (s <= 0 || high <= 0) continue;
        // Rounding down makes the bar taller, so a small count still shows: a full count gives row
        // 0, half of it floor(111.5) = 111, and a tiny one 222, which is one step of 20 twips.
        const double row = std::floor(223 - 223 * double(s) / high);
        // With M 10 and a width of 5 the bar runs from 180 to 18 * 14 + 17 = 269, the last twip of
        // bucket 14.
        const QRectF bar(QPointF(left + 18 * M, top + 20 * row), QPointF(left + 18 * (M + w - 1) + 17, bottom));
        p->fillRect(bar, kGrey);
        job.Frame(bar.left(), bar.top(), bar.right(), bar.bottom());
    }
    job.Frame(left - 1, top - 1, left + 9450, bottom);

    // Axis numbers and the caption down the left edge.
    job.SetColor(Qt::black);
    const QString highText = ToQt(FormatPattern(high, "#,#;-#,#;0"));
    // Half a line up centres each number on the edge it belongs to.
    const double half = job.LineHeight() / 2;
    job.SetY(top - half);
    job.TextAt(left - job.TextWidth(highText) - 100, highText);
    job.SetY(bottom - half);
    job.TextAt(left - job.TextWidth("0") - 100, "0");
    job.SetY(top + 2230 - 3 * job.LineHeight());
    for (const char* letter : {"#", "S", "E", "S", "S", "I", "O", "N", "S"}) job.PrintLine(letter, 0);

    // The value row and the deviation row.
    job.SetY(top + 4760);
    for (int row = 0; row < 2; ++row) {
        const double y = job.Y();
        const QString lead = lblCurrent[size_t(15 + row)]->text();
        const QString first = (row ? txtSDCount[0] : txtValueCount[0])->text() + " ";
        const QString second = (row ? txtSDCount[1] : txtValueCount[1])->text() + " ";
        job.SetColor(PrintColor(g.table.PrintPositiveColor));
        job.TextAt(0, lead);
        job.Frame(left + 1500, y, left + 3000, y + 200);
        job.SetColor(SignColor(first));
        job.TextAt(left + 1500, first);
        job.SetColor(Qt::black);
        CentredAt(job, left + 4716, lblRaw[size_t(row ? 9 : 10)]->text());
        job.Frame(left + 6432, y, left + 7932, y + 200);
        job.SetColor(SignColor(second));
        job.PrintLine(second, left + 6432);
        job.SetColor(Qt::black);
    }

    // The outcome table and the statistics beside it.
    const double tableTop = job.Y() + 500;
    struct Column {
        QLabel* heading;
        double from, to;
    };
    const Column columns[3] = {{lblRaw[3], left, left + 1000}, {lblRaw[2], left + 1000, left + 2000},
                               {lblRaw[5], left + 2000, left + 3000}};
    const std::array<QLabel*, 4>* cells[3] = {&Label1, &lblSessions, &lblSessionsPct};
    for (int c = 0; c < 3; ++c) {
        job.SetY(tableTop);
        CentredLine(job, (columns[c].from + columns[c].to) / 2, columns[c].heading->text());
        for (int r = 0; r < 4; ++r) {
            const double y = job.Y();
            job.Frame(columns[c].from, y, columns[c].to, y + 200);
            CentredLine(job, (columns[c].from + columns[c].to) / 2, (*cells[c])[size_t(r)]->text());
        }
    }
    job.SetY(tableTop);
    CentredLine(job, left + 3500, lblRaw[4]->text());
    for (int k = 0; k < 3; ++k) {
        // The heading has ended its line, so the three marks fall beside the first three outcome
        // rows; the fourth has no check box.
        if (chkInclude[size_t(k)]->isChecked()) job.TextAt(left + 3500, "X");
        job.SetY(job.Y() + job.LineHeight());
    }
    job.SetY(tableTop);
    for (int i = 0; i < 15; ++i) {
        const double y = job.Y();
        job.SetColor(Qt::black);
        job.Frame(left + 6432, y, left + 7932, y + 200);
        job.Frame(left + 7932, y, left + 9432, y + 200);
        CentredAt(job, left + 7182, Label8[size_t(i)]->text());
        QString value = lblCurrent[size_t(i)]->text();
        // Entry 14 loses its last character just for the choice of colour; the whole text is
        // printed.
        job.SetColor(SignColor(i == 14 ? value.left(value.size() - 1) : value));
        CentredLine(job, left + 8682, value);
    }
    FinishPrintJob(job);
}

// Estimates the page count, asks, then reads the log record by record and fills blocks of two
// columns down and across each page. The variable page is a state as well as a number: 0 before
// the first heading, n while page n is being filled, and -n once page n is full and a new one is
// due.
void frmSessions::PrintRawData() {
    if (NothingToPrint()) return;
    if (AnyBoxEmpty(*this)) UpdateSessionsLog(false);
    const auto& st = g.stats;
    const int64_t n = st.SessionsIncludedCount.Fix();
    {
        // The estimate: blocks of 3000 twips across, lines of "2" down.
        const QSizeF page = PrintablePageTwips();
        QFont nine("Arial");
        // 180 twips are 9 points, the size LeftMargin sets for the real printout. Measuring with a
        // font alone gives the estimate before a job is opened, as the user may still decline.
        nine.setPixelSize(180);
        const double line = QFontMetricsF(nine).height();
        const int64_t reserve = CLng(5 * line);
        // At least one block and one line are assumed, so a tiny page cannot lead to a division by
        // zero.
        const int64_t blocks = std::max<int64_t>(1, (CLng(page.width()) - 100) / 3000);
        const int64_t lines = std::max<int64_t>(1, (CLng(page.height()) - reserve) / std::max<int64_t>(1, CLng(line)));
        const int64_t perPage = blocks * lines;
        // Rounds up: 500 sessions at 210 to a page give 2 and a remainder, so 3 pages.
        const int64_t pages = n / perPage + (n % perPage ? 1 : 0);
        if (ShowMessage("Number of sessions to be printed:  " + std::to_string(n) + "\r\rThis should result in " +
                            std::to_string(pages) + (pages < 2 ? " page." : " pages.") +
                            "\r\rAre you ready to begin printing?",
                        "Print Sessions Log Raw Data", 5126, kHelpSessions) != kAnswerYes)
            return;
    }
    BusyPointer busy;
    PrintJob job("Rollwise Sessions Log");
    if (!job.Started("Print RawData", kHelpSessions)) return;
    const double x0 = LeftMargin(job);
    const IncludeBoxes include = Included();
    const size_t field = size_t(std::clamp(st.SessionsStat, 0, kSessionFields - 1));
    double blockLeft = x0, blockTop = job.Y();
    int page = 0;
    auto closeBlock = [&] {
        // Frames the block down to the current Y, so it has to run before blockLeft or Y is moved.
        job.SetColor(Qt::black);
        job.Frame(blockLeft, blockTop, blockLeft + 3000, job.Y());
        job.Line(blockLeft + 1000, blockTop, blockLeft + 1000, job.Y());
    };
    try {
        SessionsLogFile log(g.players.SessionsLogPaths[size_t(std::clamp(st.SessionsLogPlayer, 0, 8))]);
        // Records count from 1 and j is printed as the game number, so sessions that are filtered
        // out leave gaps in the numbering.
        for (int64_t j = 1; j <= log.Count(); ++j) {
            const SessionRecord r = log.Read(j);
            if (!include[size_t(ClassOfSession(r[kNetField], st.SessionsBreakPointLow, st.SessionsBreakPointHigh))])
                continue;
            // Asks whether one more line fits; before the first heading there is no block to
            // close.
            if (page > 0 && job.PageHeight() < job.Y() + job.LineHeight()) {
                closeBlock();
                blockLeft += 3200;
                if (job.PageWidth() < blockLeft + 3200 + 3000) {
                    blockLeft = x0;
                    page = -page;
                }
                job.SetY(blockTop);
            }
            if (page <= 0) {
                // Turns 0 into 1 and -1 into 2. The first page comes with the job, so NewPage is
                // called from the second on.
                page = 1 - page;
                if (page > 1) job.NewPage();
                PrintHeading(job, Title(), "Filename:  " + LogFileName());
                blockTop = double(CLng(job.Y()));
                // Y is set to the same rounded value that blockTop keeps, so the equality test
                // below can recognise the first line of a page.
                job.SetY(blockTop);
            }
            // Column headings go over the first block of a page, where blockLeft is still x0.
            if (blockLeft == x0 && job.Y() == blockTop) {
                job.SetColor(Qt::black);
                CentredAt(job, x0 + 500, "Game #");
                CentredLine(job, x0 + 2000, lblRaw[10]->text());
            }
            const double y = job.Y();
            job.SetColor(Qt::black);
            job.Line(blockLeft + 3000, y, blockLeft, y);
            CentredAt(job, blockLeft + 500, QString::number(j));
            const QString value = ToQt(PlainMoney(r[field]));
            job.SetColor(SignColor(value));
            CentredLine(job, blockLeft + 2000, value);
        }
        // Closes the last block, which did not reach the page's end; with no matching session page
        // is still 0 and there is nothing to frame.
        if (page > 0) closeBlock();
    } catch (const FileFault& e) {
        // A fault while reading ends the rows, but the job is still finished below with what was
        // printed up to then.
        ReportPrintFailure(e.what(), e.number, "Print RawData", kHelpSessions);
    }
    FinishPrintJob(job);
}
