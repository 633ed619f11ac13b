// The dice roll printout: the rolls of the open file, all or the selected
// ones, one formatted roll a line, in as many columns as fit across the
// page, under a page header, with a frame and lines between the columns.
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "rollfiles/DiceRollFile.h"
#include "commands/RollFileCommands.h"
#include "rollfiles/RollList.h"
#include "rollfiles/RollText.h"
#include "rollfiles/ui/frmDiceRollFiles.h"
#include "stats/BankrollScale.h"

namespace {

constexpr const char* kTitle = "Print Dice Rolls";
constexpr int32_t kHelp = 210;
constexpr double kLeft = 100;    // twips: the left margin and the gap before each column

QFont PrintFont(double points) {
    QFont f("Arial");
    // The page is measured in twips, 20 to a point, so 10 points become 200; adding 0.5 rounds to
    // the nearest whole size.
    f.setPixelSize(int(points * 20 + 0.5));  // twips
    return f;
}

QString Replaced(QString f) {
    f.replace("roll#", "9999999").replace("die1", "6").replace("die2", "6").replace("total", "99");
    return f + "    ";
}

void Failed(const std::string& what) {
    SetLastError(what, 5, "Dice Roll File Print");
    ShowMessage("An error has occurred which prevents printing.", "Error", 513, kHelp);
}

// One page's drawing, as the print command lays it out.
struct PageItem {
    // The kind decides which fields count: a separator runs from y to y2, a frame uses y alone,
    // and pieces and highlighted belong to a roll.
    enum Kind { Header, Frame, Separator, Roll } kind;
    int page;
    double x, y, y2;
    std::vector<RollTextPiece> pieces;
    bool highlighted = false;
};

}  // namespace

void frmDiceRollFiles::cmdPrint_Click() {
    auto& r = g.rollfiles;
    if (RollFilesStopQuestion()) return;
    // Lower case is needed here, as Replaced looks for lower-case placeholders.
    const std::string format = ToLower(Trim(r.RollOutputFormat));
    const int64_t total = DiceRollFileRolls();
    if (total == 0 || r.DiceRollFilePath.empty())
        return (void)ShowMessage("There are no dice rolls to print.", kTitle, 513, kHelp);
    if (!FormatHasDiceInfo(format))
        return (void)ShowMessage("You must include one or more pieces of dice roll information in your output format, "
                                 "such as: \r\r    Die1, Die2, or Total",
                                 kTitle, 513, kHelp);
    int64_t first = 1, last = total;
    if (ShowMessage("Would you like to print ALL rolls?\r\rIf not, then only selected rolls will be printed.", kTitle,
                    0x406, kHelp) != kAnswerYes) {
        // With the mark and the selection's end both past the last roll, first becomes total + 1
        // and last stays total, so the count below is 0.
        first = std::min(r.NextRollNumber, r.RollSelectionEnd);
        last = std::min(std::max(r.NextRollNumber, r.RollSelectionEnd), total);
    }
    const int64_t count = std::max<int64_t>(0, last - first + 1);
    bool renumber = false;
    if (FormatHasRollNumber(format) && first != 1)
        renumber = ShowMessage("The rolls you've selected do not begin with roll #1.  Would you like to renumber them in "
                               "the output starting with #1?",
                               kTitle, 0x1406, kHelp) == kAnswerYes;

    // Measures, in twips.
    const double points = std::clamp(txtFontSize->text().toInt(), 6, 20);
    const QFontMetricsF roll(PrintFont(points)), head(PrintFont(10));
    const double W = double(CLng(roll.horizontalAdvance(Replaced(ToQt(format)))));
    const double H = double(CLng(3 * head.height()));
    const double lineH = double(CLng(roll.height()));
    double pageW = 0, pageH = 0;
    PrintablePageTwips(pageW, pageH);
    // Whole columns after the left margin: a page 11520 wide and a column of 2800 give 11420 /
    // 2800, so 4.
    const int64_t columns = W > 0 ? int64_t((double(CLng(pageW - kLeft))) / W) : 0;
    const int64_t rows = lineH > 0 ? int64_t(double(CLng(pageH - H)) / lineH) : 0;
    const int64_t pages = RollPrintPages(count, columns, rows);
    const std::string estimate = std::to_string(pages) + (pages <= 1 ? " page." : " pages.");
    if (ShowMessage("Number of rolls to be printed:  " + std::to_string(count) + "\r\rBased on the options you've selected,"
                        "\rthis should result in " + estimate + "\r\rAre you ready to begin printing?",
                    "Print Dice Roll File", 0x1406, kHelp) == kAnswerNo)
        return;
    // Stops before the layout, which counts on room for at least one line in one column.
    if (columns < 1 || rows < 1) return Failed("Not even one line of rolls fits the page");

    // Lay the pages out.
    std::vector<PageItem> items;
    // A roll that cannot be read or has an impossible die ends the layout, but the lines gathered
    // so far are still put out, and the fault is reported at the very end.
    std::string fault;
    const std::string prepared = PrepareOutputFormat(format);
    int page = 0;
    double x = kLeft, y = 0, rollTop = 0;
    int64_t counter = 0;
    for (int64_t i = first; i <= last; ++i) {
        bool newPage = i == first;
        // The rolls run down a column first. When the next line would pass the bottom, the layout
        // moves one column to the right, and to a new page when that column would not fit.
        if (!newPage && y + lineH > pageH) {
            x += W;
            if (x + W > pageW) {
                newPage = true;
                x = kLeft;
            } else {
                // The line stands kLeft before the new column's text, in the gap between the two
                // columns.
                items.push_back({PageItem::Separator, page, x - kLeft, rollTop, pageH, {}});
            }
            y = rollTop;
        }
        if (newPage) {
            ++page;
            items.push_back({PageItem::Header, page, 0, 0, 0, {}});
            y = H;
            items.push_back({PageItem::Frame, page, 0, y, 0, {}});
            // The first line's top is kept so that later columns on this page start at the same
            // height.
            rollTop = double(CLng(y));
            y = rollTop;
        }
        if (!ReadRollRecord(i)) {
            fault = "Input past end of file";
            break;
        }
        const uint8_t code = r.RollByte;
        const int d1 = (code & 28) / 4, d2 = (code & 224) / 32;
        // Three bits can hold 7, so the dice are checked before they serve as an index into the
        // highlights.
        if (d1 > 6 || d2 > 6) {
            fault = "Subscript out of range";
            break;
        }
        ++counter;
        // The counter starts at 1 with the first line put out: rolls 41 to 43 renumbered appear as
        // 1 to 3.
        PageItem line{PageItem::Roll, page, x, y, 0, FormatRollPieces(prepared, renumber ? counter : i, d1, d2)};
        // A die of 0 passes the check above but has no highlight of its own.
        line.highlighted = d1 >= 1 && d2 >= 1 && IsHighlighted(d1, d2);
        items.push_back(std::move(line));
        y += lineH;
    }

    // When printedLines is set, it receives the roll lines with page, place and highlight, and no
    // print job is started.
    if (printedLines) {
        std::vector<PrintedLine> lines;
        for (const auto& it : items)
            if (it.kind == PageItem::Roll) {
                std::string text;
                for (const auto& piece : it.pieces) text += piece.text;
                lines.push_back({it.page, it.x, it.y, text, it.highlighted});
            }
        printedLines(lines);
    } else {
        PrintJob job("Dice Roll File");
        if (!job.Ok()) return Failed("Printer error");
        QPainter& p = *job.Painter();
        const QString date = PrintoutDateTime();
        const QColor highlight = [] {
            const Color c = PaletteColor(g.table.PrintNegativeColor);
            return QColor(RedOf(c), GreenOf(c), BlueOf(c));
        }();
        // The job begins on page 1, so a new page is asked for just when an item's page number
        // changes.
        int shown = 1;
        for (const auto& it : items) {
            if (it.page != shown) {
                job.NewPage();
                shown = it.page;
            }
            switch (it.kind) {
            case PageItem::Header:
                p.setPen(Qt::black);
                p.setFont(PrintFont(10));
                // drawText places the baseline, so the ascent is added to bring the top of the
                // text to the wanted height.
                p.drawText(QPointF(0, head.ascent()),
                           "Rollwise Dice Roll File:  " + ToQt(FileNameOf(r.DiceRollFilePath)) + date + "    ");
                p.drawText(QPointF(0, head.height() + head.ascent()), QString("Page  %1 ").arg(it.page));
                break;
            case PageItem::Frame: job.Frame(0, it.y, pageW - 10, pageH - 10); break;
            case PageItem::Separator: job.Line(it.x, it.y2, it.x, it.y); break;
            case PageItem::Roll: {
                p.setFont(PrintFont(points));
                double at = it.x;
                const QColor ink = it.highlighted ? highlight : QColor(Qt::black);
                for (const auto& piece : it.pieces) {
                    p.setPen(piece.rollNumber ? QColor(128, 128, 128) : ink);
                    p.drawText(QPointF(at, it.y + roll.ascent()), ToQt(piece.text));
                    // Each piece starts where the one before it ended, which keeps the line
                    // unbroken while the roll number changes colour.
                    at += roll.horizontalAdvance(ToQt(piece.text));
                }
                break;
            }
            }
        }
        FinishPrintJob(job);
    }
    if (!fault.empty()) Failed(fault);
}
