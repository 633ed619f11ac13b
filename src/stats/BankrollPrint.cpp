/*
 * Draws a seat's bankroll graph on a print surface and gathers several graphs on one page. Each
 * drawing picks up at the height where the last one ended; that height and GraphsOnPage carry the
 * begun page from call to call, and a count of zero starts a page with its heading. The page is
 * sent when the count reaches GraphsPerPage, or earlier when the user agrees to finish it or the
 * program closes. Callers look at GraphsOnPage again after printing a graph, because that call may
 * already have sent the page.
 */
#include "stats/BankrollPrint.h"

#include <stdexcept>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/RollStats.h"
#include "stats/BankrollHistory.h"
#include "stats/BankrollScale.h"

namespace {

// Borrowed, not owned: nothing here deletes it, so whoever sets a surface must keep it alive until
// another one or nullptr replaces it.
PrintSurface* gSurface = nullptr;

constexpr int kHelp = 310;
constexpr int64_t kNotice = 0, kYesNoDefaultNo = 9222, kYesNoDefaultYes = 5126;
// In twips: 525 points of 18 across and 300 scale units of 10 down. The factors 18 and 10 in
// DrawGraph depend on these sizes, so change them together.
constexpr double kBoxWidth = 9450, kBoxHeight = 3000;
constexpr const char* kTitle = "Bankroll Graph";

struct DivisionByZero : std::runtime_error {
    DivisionByZero() : std::runtime_error("Division by zero") {}
};

// ShowMessage(0) is given no text, so the shared message fields have to be filled first. The
// notice is not taken down here; the callers do that with HideMessage.
void Notice(const std::string& text) {
    auto& c = g.core;
    c.MsgText = text;
    c.MsgTitle = kTitle;
    c.MsgStyle = kNotice;
    c.MsgHelpContext = kHelp;
    ShowMessage(0);
}

bool AskYes(const std::string& text, const std::string& title, int64_t style, int help = kHelp) {
    return ShowMessage(text, title, style, help) == 6;
}

// "#,#.##;-#,#.##;0"
std::string PrintedAmount(Money v) {
    // When formatting leaves no digit, just an empty text or a lone minus sign, the amount prints
    // as 0.
    const std::string text = FormatDecimal(v, 0, 2, true, false);
    return text.empty() || text == "-" ? "0" : text;
}

std::string PlainNumber(Money v) { return FormatDecimal(v, 0, 4, false, true); }

// The text cursor of the printout: printing leaves x after the text,
// ending the line moves down one line of the current size.
class Pen {
public:
    explicit Pen(PrintSurface& s) : s_(s) {}
    double x = 0, y = 0;
    void Size(double points) { s_.SetFontSize(points); }
    double Height() { return s_.TextHeight(); }
    double Width(const std::string& t) { return s_.TextWidth(t); }
    void Print(const std::string& t) {
        if (!t.empty()) s_.Text(x, y, t);
        x += s_.TextWidth(t);
    }
    void EndLine() {
        x = 0;
        y += s_.TextHeight();
    }
    void Line(const std::string& t) {
        Print(t);
        EndLine();
    }
    void Centred(const std::string& t) {
        x = double(int64_t(CLng(s_.PageWidth() - s_.TextWidth(t))) / 2);
        Line(t);
    }

private:
    PrintSurface& s_;
};

double gNextY = 0;  // where the next graph on the page begins

// Counts scale units down from the top of the graph, so a larger row means less money. With
// GraphTop 250 and GraphScale 2 a bankroll of 50 gives (250 - 50) / 2 = 100. Amounts outside the
// graph are held at row 0 or 299, which keeps the drawing inside the box.
int Row(Money v) {
    const auto& st = g.stats;
    if (st.GraphScale == Money()) throw DivisionByZero();
    const int64_t row = DivRoundHalfEven(__int128(st.GraphTop.Raw() - v.Raw()), __int128(st.GraphScale.Raw()));
    return int(row < 0 ? 0 : row > 299 ? 299 : row);
}

void DrawGraph(PrintSurface& s, int seat) {
    auto& st = g.stats;
    const auto& p = g.players;
    const Color positive = PaletteColor(g.table.PrintPositiveColor), negative = PaletteColor(g.table.PrintNegativeColor);
    const Color black = RGB(0, 0, 0);
    Pen pen(s);
    pen.y = gNextY;
    pen.Size(9);
    // Width kept free left of the box for the labels. It is measured at size 9, so the size has to
    // be set before.
    const double L = double(CLng(s.TextWidth("B -10,000,000  ")));
    if (st.GraphsOnPage == 0) {
        pen.y = 0;
        pen.Size(15);
        pen.EndLine();
        pen.Centred("Rollwise");
        pen.Size(10);
        pen.Centred(s.DateTimeText());
        pen.EndLine();
    }
    pen.Size(9);
    s.SetColor(black);
    pen.EndLine();
    pen.x = L;
    pen.Print("Player:  " + p.PlayerNames[size_t(seat)] + "      ");
    const std::string file = g.files.GameFilePath.empty() ? "" : "Game file:  " + FileNameOf(g.files.GameFilePath);
    pen.x = L + kBoxWidth - pen.Width(file);
    pen.Line(file);
    pen.x = L;
    auto amount = [&](const std::string& label, Money v) {
        s.SetColor(black);
        pen.Print(label);
        s.SetColor(v < Money() ? negative : positive);
        pen.Print(PrintedAmount(v));
    };
    const size_t session = size_t(SpanSeat(seat, 2));
    amount("High:  ", p.BankrollHigh[session]);
    amount("  Current:  ", p.Bankroll[size_t(seat)]);
    amount("  Low:  ", p.BankrollLow[session]);
    s.SetColor(black);
    const int64_t rolls = SessionRollCount();
    const Money perHour = g.config.RollsPerHour;
    const double hours = perHour > Money() ? double(rolls) / perHour.ToDouble() : 0.0;
    std::string hoursText = FormatDecimal(hours, 1, 4, true, false);
    if (Money::FromDouble(hours) == Money()) hoursText = "0";
    const std::string figures = WholeAmountText(Money(rolls)) + " rolls @ " + PlainNumber(perHour) + " rolls/hr = " +
                                hoursText + " sim hrs";
    pen.x = L + kBoxWidth - pen.Width(figures);
    pen.Line(figures);
    const double T = double(CLng(pen.y + double(CLng(pen.Height())) / 2));  // half a line below
    pen.y = T;
    s.SetPen(1, false);
    s.Frame(L, T, L + kBoxWidth, T + kBoxHeight);
    pen.Size(7);
    for (int i = 0; i <= 6; ++i) {
        const double y = T + 500 * i;
        if (st.DisplayGridLines || i == 0 || i == 6) s.Line(L, y, L + kBoxWidth, y);
        // Lines are 50 units apart: with GraphTop 250 and GraphScale 1 the labels run 250, 200,
        // 150 and so on down to -50.
        const std::string label = WholeAmountText(st.GraphTop - st.GraphScale * (50 * i));
        pen.x = L - pen.Width(label) - 100;
        pen.y = y - double(int64_t(CLng(pen.Height())) / 2);
        pen.Line(label);
    }
    pen.Size(9);
    pen.y = T + 1500 - 4 * pen.Height();
    for (const char* letter : {"B", "A", "N", "K", "R", "O", "L", "L"}) {
        pen.x = 0;
        pen.Line(letter);
    }
    pen.y = T + 3100;
    pen.x = L + 4725 - double(int64_t(pen.Width("ROLLS")) / 2);
    pen.Print("ROLLS");
    pen.Size(7);
    // Cell 0 of the history holds the roll number of point 1, not an amount. Point p is therefore
    // roll firstRoll + p - 1, and the last of 525 points is firstRoll + 524.
    const Money firstRoll = HistoryPoint(0, seat);
    pen.x = L;
    pen.Print(WholeAmountText(firstRoll));
    const std::string last = WholeAmountText(firstRoll + Money(524));
    pen.x = L + kBoxWidth - pen.Width(last);
    pen.Line(last);
    pen.Size(9);
    gNextY = double(CLng(pen.y + 400));
    s.SetPen(3, false);
    for (int j = 1; j <= st.GraphPoints; ++j) {
        const int v = Row(HistoryPoint(j, seat));
        const int b = Row(st.DisplayAverage ? AveragePoint(j, seat) : p.InvestedBankroll[size_t(seat)]);
        if (st.GraphStyle == 1 && j % 2 == 1) continue;
        // Rows grow downwards, so b > v means the bankroll lies above the comparison value: rows
        // 120 for b and 80 for v give the positive colour. Equal rows give the negative one.
        s.SetColor(b > v ? positive : negative);
        if (st.GraphStyle == 0) s.Dot(L + 18 * j, T + 10 * b);
        else s.Line(L + 18 * j, T + 10 * b, L + 18 * j, T + 10 * v);
    }
    // Drawn after the fill and with a wider pen, so the bankroll line stays visible on top.
    s.SetPen(5, false);
    s.SetColor(positive);
    double lastX = L, lastY = 0;
    for (int j = 1; j <= st.GraphPoints; ++j) {
        const double y = T + 10 * Row(HistoryPoint(j, seat));
        if (j == 1) {
            lastX = L;
            lastY = y;
            s.Dot(lastX, lastY);
            continue;
        }
        s.Line(lastX, lastY, L + 18 * j, y);
        lastX = L + 18 * j;
        lastY = y;
    }
    s.SetPen(1, false);
    if (st.DisplayRefLines) {
        // A line beyond the last point has no bankroll to show yet, so it gets the vertical line
        // and the roll number but no horizontal line or amount. The labels sit at fixed places,
        // amounts near the top and bottom of the left margin and rolls at a quarter and three
        // quarters of the width, so those of the two lines stay apart however close the lines are.
        auto refLine = [&](int point, Money value, Color colour, double labelTop, double rollCentre) {
            s.SetPen(1, true);
            s.SetColor(colour);
            pen.Size(7);
            if (point <= st.GraphPoints) {
                const double y = T + 10 * Row(value);
                s.Line(L, y, L + 9432, y);
                pen.x = 0;
                pen.y = labelTop - double(int64_t(CLng(pen.Height())) / 2);
                pen.Line(WholeAmountText(HistoryPoint(point, seat)));
            }
            s.Line(L + 18 * point, T, L + 18 * point, T + kBoxHeight);
            const std::string roll = WholeAmountText(firstRoll + Money(point - 1));
            pen.y = T + 3100;
            pen.x = rollCentre - double(int64_t(pen.Width(roll)) / 2);
            pen.Line(roll);
        };
        refLine(st.RefLine1Point, st.RefLine1Value, positive, T + 250, L + 2362);
        pen.EndLine();
        pen.Print("Reference line differences:  ");
        pen.Print("Rolls:  ");
        pen.Print(std::to_string(std::abs(st.RefLine1Point - st.RefLine2Point)) + "    ");
        if (st.RefLine1Point <= st.GraphPoints && st.RefLine2Point <= st.GraphPoints) {
            pen.Print("Bankroll:  ");
            pen.Print(WholeAmountText(
                (HistoryPoint(st.RefLine1Point, seat) - HistoryPoint(st.RefLine2Point, seat)).Abs()));
        }
        pen.EndLine();
        gNextY = double(CLng(pen.y + 400));
        // The second line's labels take the pen back up to the row of roll numbers, so the start
        // of the next graph is worked out before they are printed.
        const double afterDifferences = pen.y;
        refLine(st.RefLine2Point, st.RefLine2Value, negative, T + 2750, L + 7087);
        pen.y = afterDifferences;
        s.SetPen(1, false);
    }
    s.SetColor(black);
}

void EndPage() {
    g.stats.GraphsOnPage = 0;
    if (gSurface) gSurface->EndDocument();
}

std::string FinishQuestion() {
    return std::to_string(g.stats.GraphsPerPage) + " graphs will fit on a page.\rSo far you've sent " +
           std::to_string(g.stats.GraphsOnPage) + " to the current page.\r\rWould you like to finish printing now?";
}

}  // namespace

PrintSurface* SetBankrollPrintSurface(PrintSurface* surface) {
    PrintSurface* previous = gSurface;
    gSurface = surface;
    return previous;
}

void PrintBankrollGraph(int seat) {
    if (!gSurface || seat < 0 || seat >= kSeats) return;
    PrintSurface& s = *gSurface;
    auto& st = g.stats;
    // Read before the notice appears, while the user's window is still the active one.
    const std::string tag = s.ActiveWindowTag();
    Notice("Preparing output for printer.");
    Events().DoEvents();
    const bool drawn = TrapStep("Print Bankroll Graph", 11, [&] { DrawGraph(s, seat); });
    // A failed graph is not counted. A zero scale is replaced by 1 so that the next attempt can
    // divide by it.
    if (!drawn) {
        if (st.GraphScale == Money()) st.GraphScale = 1;
        HideMessage();
        return;
    }
    ++st.GraphsOnPage;
    if (st.GraphsOnPage == st.GraphsPerPage) {
        Notice("Sending output to printer.\r\rStandby . . .");
        Events().DoEvents();
        EndPage();
    }
    HideMessage();
    s.ShowWindowAgain(tag);
    // Lets FinishAutoPrintPage skip its first question when no roll has been made since this
    // print.
    st.LastPrintedRoll = SessionRollCount();
}

void FinishAutoPrintPage() {
    auto& st = g.stats;
    if (!st.BankrollAutoPrint) return;
    if (st.LastPrintedRoll != SessionRollCount() &&
        AskYes("Would you like to print the last graph now?", "Bankroll Graph Auto-Print Active", kYesNoDefaultYes)) {
        if (gSurface) gSurface->BusyPointer(true);
        PrintBankrollGraph(st.BankrollGraphPlayer);
        if (gSurface) gSurface->BusyPointer(false);
    }
    // The count is also zero when the graph just printed filled the page and sent it.
    if (st.GraphsOnPage <= 0) return;
    if (!AskYes(FinishQuestion(), kTitle, kYesNoDefaultNo)) return;
    if (gSurface) gSurface->BusyPointer(true);
    Notice("Sending output to printer.");
    Events().DoEvents();
    EndPage();
    HideMessage();
    if (gSurface) gSurface->BusyPointer(false);
}

void PrintNow() {
    auto& st = g.stats;
    PrintBankrollGraph(st.BankrollGraphPlayer);
    if (st.GraphsOnPage <= 0) return;
    if (!AskYes(FinishQuestion(), kTitle, kYesNoDefaultNo)) return;
    Notice("Sending output to printer.");
    Events().DoEvents();
    EndPage();
    HideMessage();
}

void SetAutoPrint(bool on) { g.stats.BankrollAutoPrint = on ? kOn : kOff; }

// An automatic roll comes first, and then the script is not asked about. AutoRollActive was off at
// that first test, so the second test matters if it came on while the question was open.
void PrintMenuOpened() {
    if (g.autoplay.AutoRollActive) {
        Runs().AskToStopRun();
        return;
    }
    if (g.autobet.AutoBetRunning && Runs().AskToInterruptScript()) {
        g.autobet.AutoBetRunning = kOff;
        if (g.autoplay.AutoRollActive) Runs().ToggleAutoRoll();
    }
}

void EndBankrollPrinting() {
    auto& st = g.stats;
    // With GraphsPerPage 3 and two graphs waiting, this third one sends the page and sets the
    // count to 0, so the next test does not send it twice.
    if (st.GraphsOnPage > 0 && st.BankrollAutoPrint) PrintBankrollGraph(st.BankrollGraphPlayer);
    if (st.GraphsOnPage > 0) EndPage();
}
