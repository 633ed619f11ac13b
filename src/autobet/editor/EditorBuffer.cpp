/*
 * Holds the script editor's working copy in `g.autobet` and works out how its rows look. Lines,
 * indents and blocks are parallel arrays with a spare slot 0, so that line numbers serve as
 * indexes. LoadEditorScript and StoreEditorScript move the copy from and to a seat's slot, which
 * counts from 0. ColorArrangeLines turns indents into alternating bands, and RowBackground turns
 * bands and indents into shaded boxes. Code that changes lines must renew the scroll ranges before
 * ScrollinView, which clamps to them.
 */
#include "autobet/editor/EditorBuffer.h"

#include <algorithm>
#include <array>

#include "autobet/compiler/Normalize.h"
#include "autobet/compiler/ScriptText.h"
#include "autobet/editor/EditorPort.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"

namespace {

// Words the canvas shows in the keyword colour, with the spelling written back.
constexpr std::array<std::pair<const char*, const char*>, 14> kKeywords{{
    {"if", "If"}, {"then", "Then"}, {"elseif", "ElseIf"}, {"else", "Else"}, {"goto", "GoTo"},
    {"gosub", "GoSub"}, {"endif", "EndIf"}, {"return", "Return"}, {"and", "And"}, {"xor", "Xor"},
    {"or", "Or"}, {"do", "Do"}, {"loop", "Loop"}, {"exitdo", "ExitDo"},
}};

// The five shades of each band, by level.
constexpr Color kShades[2][5] = {
    {RGB(255, 255, 255), RGB(255, 255, 255), RGB(225, 225, 225), RGB(200, 200, 200), RGB(180, 180, 180)},
    {RGB(128, 255, 255), RGB(128, 255, 255), RGB(171, 255, 255), RGB(211, 255, 255), RGB(255, 255, 255)},
};

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// A line of nothing but blanks counts them all.
int LeadingBlanks(const std::string& s) {
    const size_t n = s.find_first_not_of(' ');
    return n == std::string::npos ? int(s.size()) : int(n);
}

std::string RightTrimmed(std::string s) {
    // When the string holds only blanks the search gives npos, which wraps to 0 here, and the
    // whole string is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Equal positions count as before, so an empty selection has the same top and bottom.
bool Before(const TextPos& a, const TextPos& b) {
    return a.line < b.line || (a.line == b.line && a.column <= b.column);
}

// When `hi` is below `lo` the result is `lo`, a case std::clamp does not allow.
int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// Band 1 or 2 switches before a line that opens a top-level block.
bool OpensTopBlock(const std::string& line, const char* opener, const char* closer) {
    // The added blank lets an opener that ends in a blank match a line holding that word alone.
    std::string t = line.substr(size_t(LeadingBlanks(line))) + " ";
    if (t.rfind(opener, 0) != 0) return false;
    const size_t at = t.find(closer);
    // "If x Then" opens a block because Then ends the line; "If x Then y" is complete in one line
    // and does not. A missing closer also counts as opening.
    return at == std::string::npos || at + std::string(closer).size() == RightTrimmed(t).size();
}

}  // namespace

int EditorLineLength(int line) {
    const auto& a = g.autobet;
    // Slot 0 and numbers past the end give 0, so callers may ask about a line that does not exist.
    return line >= 1 && line < int(a.EditorLines.size()) ? int(a.EditorLines[size_t(line)].size()) : 0;
}

// All three arrays get `count + 1` elements to allow for the spare slot 0. Lines within the new
// size keep their contents, and added ones are empty with indent and block 0.
void ResizeEditorBuffer(int count) {
    auto& a = g.autobet;
    count = std::max(count, 0);
    a.EditorLines.resize(size_t(count) + 1);
    a.EditorLineIndent.resize(size_t(count) + 1, 0);
    a.EditorLineBlock.resize(size_t(count) + 1, 0);
    a.EditorLineCount = count;
}

// Brings count, arrays and selection into agreement before lines are indexed. Columns are only
// kept from being negative; whoever uses them as text positions still has to cut them to the
// line's length.
void KeepSelectionInBuffer() {
    auto& a = g.autobet;
    // The count cannot exceed the lines held: a count of 5 with 4 elements, slot 0 among them,
    // becomes 3. It is at least 1, so there is a line for the caret.
    const int count = std::clamp(a.EditorLineCount, 1, std::max(1, int(a.EditorLines.size()) - 1));
    if (int(a.EditorLines.size()) < count + 1 || int(a.EditorLineIndent.size()) != int(a.EditorLines.size()) ||
        int(a.EditorLineBlock.size()) != int(a.EditorLines.size()) || a.EditorLineCount != count)
        ResizeEditorBuffer(count);
    a.SelStartY = Clamp(a.SelStartY, 1, count);
    a.SelEndY = Clamp(a.SelEndY, 1, count);
    a.SelStartX = std::max(0, a.SelStartX);
    a.SelEndX = std::max(0, a.SelEndX);
}

void ResetEditorLayout() {
    auto& a = g.autobet;
    // Block 0 makes RowBackground paint a row plain white until bands are worked out again.
    std::fill(a.EditorLineIndent.begin(), a.EditorLineIndent.end(), 0);
    std::fill(a.EditorLineBlock.begin(), a.EditorLineBlock.end(), 0);
}

void MarkEditorChanged() {
    auto& a = g.autobet;
    // The longest line may have changed, so the horizontal range is renewed with the flags.
    SetHScroll1Max();
    a.ScriptsCompiled = kOff;
    const int seat = a.AutoBetEditorPlayer;
    if (seat >= 0 && seat < kSeats) a.ScriptModified[size_t(seat)] = kOn;
}

// The caret can stand before the anchor when the selection was made upwards, so the two ends are
// put in order here and the stored ones stay as they are.
TextPos SelectionTop() {
    const auto& a = g.autobet;
    const TextPos s{a.SelStartY, a.SelStartX}, e{a.SelEndY, a.SelEndX};
    return Before(s, e) ? s : e;
}

TextPos SelectionBottom() {
    const auto& a = g.autobet;
    const TextPos s{a.SelStartY, a.SelStartX}, e{a.SelEndY, a.SelEndX};
    return Before(s, e) ? e : s;
}

bool SelectionEmpty() {
    const auto& a = g.autobet;
    return a.SelStartY == a.SelEndY && a.SelStartX == a.SelEndX;
}

void CollapseSelection() {
    auto& a = g.autobet;
    // The end is the caret, so it stays and the start comes to it.
    a.SelStartY = a.SelEndY;
    a.SelStartX = a.SelEndX;
}

void SetHScroll1Max() {
    auto& a = g.autobet;
    int longest = 0;
    for (int i = 1; i <= a.EditorLineCount; ++i) longest = std::max(longest, EditorLineLength(i));
    // Scrolling stops with the last two characters of the longest line still in view: a length of
    // 10 gives 8. Lengths below 3 are taken as they are.
    a.EditorHScrollMax = longest >= 3 ? longest - 2 : longest;
    a.EditorHScroll = Clamp(a.EditorHScroll, 0, a.EditorHScrollMax);
}

// Moves the view no further than needed. The anchor is looked at first and the caret after it, so
// the caret wins when both do not fit.
void ScrollinView() {
    auto& a = g.autobet;
    const int page = a.EditorVPage;
    int v = a.EditorVScroll, h = a.EditorHScroll;
    if (a.SelStartY < v || page == 1) v = a.SelStartY;
    if (v + page < a.SelEndY) v = a.SelEndY - page;
    // The caret is always in view, also when it left the anchor's view
    // upwards (Shift+Up from the top row).
    if (a.SelEndY < v) v = a.SelEndY;
    if (a.SelStartX < h) h = a.SelStartX;
    if (a.SelEndX < h) h = a.SelEndX;
    // With 40 visible columns and the caret at column 50, the view starts at column 10.
    if (a.SelEndX - h > a.EditorVisibleColumns) h = a.SelEndX - a.EditorVisibleColumns;
    // The clamps rely on the two range values, which must already fit the present text.
    a.EditorVScroll = Clamp(v, 1, std::max(1, a.EditorVScrollMax));
    a.EditorHScroll = Clamp(h, 0, std::max(0, a.EditorHScrollMax));
    EditorWindow().Redraw(true);
}

// Gives each line band 1 or 2. The band switches when the indent goes between 0 and 1, and at a
// block opener at indent 1, which separates blocks that follow each other directly. Indents 0, 1,
// 0 give bands 1, 2, 1.
void ColorArrangeLines() {
    auto& a = g.autobet;
    const int n = a.EditorLineCount;
    if (n < 1) return;
    // The count stays the same; this only makes sure that the indent and block arrays reach line
    // `n`.
    ResizeEditorBuffer(n);
    a.EditorLineBlock[1] = 1;
    for (int i = 2; i <= n; ++i) {
        const int before = a.EditorLineIndent[size_t(i - 1)], depth = a.EditorLineIndent[size_t(i)];
        const std::string& line = a.EditorLines[size_t(i)];
        const bool change = (before == 1 && depth == 0) || (before == 0 && depth == 1) ||
                            (depth == 1 && (OpensTopBlock(line, "If ", "Then") || OpensTopBlock(line, "Do ", "Loop")));
        const int32_t prior = a.EditorLineBlock[size_t(i - 1)];
        a.EditorLineBlock[size_t(i)] = change ? (prior == 1 ? 2 : 1) : prior;
    }
}

void StoreEditorScript() {
    auto& a = g.autobet;
    const int seat = a.AutoBetEditorPlayer;
    // A closed editor's buffer is out of date: the slot is what counts then.
    if (a.AutoBetWindowOpen != kOn || seat < 0 || seat >= kSeats) return;
    const size_t s = size_t(seat);
    if (seat >= 1) {
        const int n = std::min(a.EditorLineCount, int(a.EditorLines.size()) - 1);
        a.ScriptLines[s].assign(a.EditorLines.begin() + 1, a.EditorLines.begin() + 1 + std::max(n, 0));
        a.ScriptLineIndent[s].assign(a.EditorLineIndent.begin() + 1, a.EditorLineIndent.begin() + 1 + std::max(n, 0));
        a.ScriptLineBlock[s].assign(a.EditorLineBlock.begin() + 1, a.EditorLineBlock.begin() + 1 + std::max(n, 0));
    }
    a.ScriptVScroll[s] = a.EditorVScroll;
    a.ScriptHScroll[s] = a.EditorHScroll;
    a.ScriptSelStartX[s] = a.SelStartX;
    a.ScriptSelEndX[s] = a.SelEndX;
    a.ScriptSelStartY[s] = a.SelStartY;
    a.ScriptSelEndY[s] = a.SelEndY;
}

// Loads text, indents and blocks, but not the stored scroll position or selection. A seat outside
// 1 to 8 leaves the buffer's text in place and only has its lines counted again.
void LoadEditorScript(int seat) {
    auto& a = g.autobet;
    if (seat >= 1 && seat <= 8) {
        const size_t s = size_t(seat);
        const auto& lines = a.ScriptLines[s];
        a.EditorLines.assign(1, "");
        a.EditorLines.insert(a.EditorLines.end(), lines.begin(), lines.end());
        a.EditorLineIndent.assign(1, 0);
        a.EditorLineBlock.assign(1, 0);
        for (size_t i = 0; i < lines.size(); ++i) {
            // The slot's indents and blocks may be shorter than its lines; the gap is filled with
            // 0.
            a.EditorLineIndent.push_back(i < a.ScriptLineIndent[s].size() ? a.ScriptLineIndent[s][i] : 0);
            a.EditorLineBlock.push_back(i < a.ScriptLineBlock[s].size() ? a.ScriptLineBlock[s][i] : 0);
        }
    }
    a.EditorLineCount = int(a.EditorLines.size()) - 1;
    // The editor needs a line for the caret, so an empty script becomes one empty line.
    if (a.EditorLineCount < 1) {
        a.EditorLines.assign(2, "");
        a.EditorLineIndent.assign(2, 0);
        a.EditorLineBlock.assign(2, 0);
        a.EditorLineCount = 1;
    }
}

std::string EditorCaption(int seat) {
    const auto& a = g.autobet;
    if (seat < 0 || seat >= kSeats || a.AutoBetFilePaths[size_t(seat)].empty()) return "Auto-Bet";
    return "Auto-Bet (" + FileNameOf(a.AutoBetFilePaths[size_t(seat)]) + ")";
}

void EditorShowsEmptyScript() {
    auto& a = g.autobet;
    a.EditorLines.assign(2, "");
    a.EditorLineIndent.assign(2, 0);
    a.EditorLineBlock.assign(2, 0);
    a.EditorLineCount = 1;
    a.EditorVScroll = a.EditorVScrollMax = 1;
    a.EditorHScroll = a.EditorHScrollMax = 0;
    a.SelStartX = a.SelEndX = 0;
    a.SelStartY = a.SelEndY = 1;
    // The state above is reset even with the window closed; only the calls to the window depend on
    // it.
    if (a.AutoBetWindowOpen != kOn) return;
    EditorWindow().SetCaption("Auto-Bet");
    EditorWindow().Redraw(true);
}

void EditorScriptReplaced() {
    auto& a = g.autobet;
    LoadEditorScript(a.AutoBetEditorPlayer);
    // The loaded indents and blocks are dropped, so a replaced script starts out without bands.
    ResetEditorLayout();
    a.EditorVScrollMax = std::max(1, a.EditorLineCount);
    a.EditorVScroll = 1;
    a.EditorHScroll = 0;
    // Needs the new lines in place, as it measures the longest of them.
    SetHScroll1Max();
    a.SelStartX = a.SelEndX = 0;
    a.SelStartY = a.SelEndY = 1;
    if (a.AutoBetWindowOpen != kOn) return;
    EditorWindow().SetCaption(EditorCaption(a.AutoBetEditorPlayer));
    EditorWindow().Redraw(true);
}

// The first string joins the text before the caret and the last one takes the text after it. With
// "abcd", the caret at 2 and "X", "Y" to insert, the lines become "abX" and "Ycd" with the caret
// before "cd".
void EditorInsertLines(const std::vector<std::string>& lines) {
    auto& a = g.autobet;
    if (lines.empty()) return;
    if (a.EditorLineCount < 1) ResizeEditorBuffer(1);
    const int y = Clamp(a.SelEndY, 1, a.EditorLineCount);
    std::string& here = a.EditorLines[size_t(y)];
    const size_t x = size_t(Clamp(a.SelEndX, 0, int(here.size())));
    // The tail is copied now because the insertion below can move the array's strings, after which
    // `here` must not be used.
    const std::string tail = here.substr(x);
    here = here.substr(0, x) + lines.front();
    const int added = int(lines.size()) - 1;
    auto at = [&](auto& v) { return v.begin() + y + 1; };
    a.EditorLines.insert(at(a.EditorLines), lines.begin() + 1, lines.end());
    a.EditorLineIndent.insert(at(a.EditorLineIndent), size_t(added), 0);
    a.EditorLineBlock.insert(at(a.EditorLineBlock), size_t(added), 0);
    a.EditorLineCount += added;
    std::string& last = a.EditorLines[size_t(y + added)];
    a.SelEndY = a.SelStartY = y + added;
    // Taken before the tail is added, so that the caret ends up behind the inserted text. With a
    // single string `last` is the caret's own line, and this still holds.
    a.SelEndX = a.SelStartX = int(last.size());
    last += tail;
    ResetEditorLayout();
}

RowLook FormatScriptRow(std::string& line, bool caretLine) {
    RowLook look;
    // The caret's line is shown as typed, neither normalized nor respelled.
    if (caretLine) {
        look.pieces.push_back({0, line, RowInk::Text});
        return look;
    }
    // Changes the caller's line, and the columns of the marks and pieces refer to the line in this
    // form.
    NormalizeScriptLine(line);

    // Colon marks: a number or a quoted text between two colons.
    for (size_t from = 0;;) {
        const size_t a = line.find(':', from);
        if (a == std::string::npos) break;
        const size_t b = line.find(':', a + 1);
        // Exactly two characters between the colons end the search for the whole line, later pairs
        // included.
        if (b == std::string::npos || b == a + 3) break;
        // The text is taken from the second character after the colon: in ": 25 :" the colons are
        // at 0 and 5, `inside` is "25" and the mark is 2, 4. The test on `b` keeps the length from
        // wrapping below zero when the colons are adjacent.
        const std::string inside = b > a + 2 ? Trim(line.substr(a + 2, b - a - 2)) : std::string();
        const bool quoted = inside.size() >= 2 && inside.front() == '"' && inside.back() == '"';
        if (ReadsAsScriptNumber(inside) || quoted) look.marks.push_back({int(a + 2), int(b - 1)});
        // The closing colon may also open the next pair, so the search resumes on it and not
        // behind it.
        from = b;
    }

    // Words between blanks: a comment to the end, quoted text, keywords.
    std::string walk = line + " ";
    bool inString = false;
    size_t start = 0;
    while (start < walk.size()) {
        // The blank added to `walk` ends the last word too, so this search always finds one.
        const size_t end = walk.find(' ', start);
        const std::string word = walk.substr(start, end - start);
        // An apostrophe starts a comment only as the first character of a word outside quotes. The
        // piece leaves out the added blank, and the words of the comment are not looked up as
        // keywords.
        if (!inString && !word.empty() && word[0] == '\'') {
            look.pieces.push_back({int(start), walk.substr(start, walk.size() - 1 - start), RowInk::Comment});
            break;
        }
        // An odd number of quotes opens or closes a text; a word such as "x" with both its quotes
        // leaves the state alone.
        inString ^= (std::count(word.begin(), word.end(), '"') % 2) == 1;
        RowInk ink = RowInk::Text;
        std::string shown = word;
        if (!inString) {
            const std::string lower = LowerAscii(word);
            for (const auto& [typed, written] : kKeywords)
                if (lower == typed) {
                    shown = written;
                    // The spellings differ in case only, so the length stays the same and `end`
                    // still points at the blank. A keyword whose written form had another length
                    // would break this.
                    walk.replace(start, word.size(), written);
                    ink = RowInk::Keyword;
                }
        }
        // Two blanks in a row give an empty word, which adds no piece.
        if (!shown.empty()) look.pieces.push_back({int(start), shown, ink});
        start = end + 1;
    }
    walk.pop_back();
    // The caller's line takes on the keyword spellings and loses its trailing blanks.
    line = RightTrimmed(walk);
    return look;
}

std::vector<ShadeBox> RowBackground(int line) {
    const auto& a = g.autobet;
    std::vector<ShadeBox> boxes;
    // A line without a block entry counts as band 0 and is painted white, as is every line when
    // highlighting is off.
    const int band = line >= 1 && line < int(a.EditorLineBlock.size()) ? a.EditorLineBlock[size_t(line)] : 0;
    if (band <= 0 || !a.EditorHighlight) {
        boxes.push_back({true, 0, kEditorWhite});
        return boxes;
    }
    if (band > 2) return boxes;  // no shades for other bands
    const Color* shade = kShades[band - 1];
    // The indent is read without a check of its own, so that array must be as long as the blocks.
    const int depth = a.EditorLineIndent[size_t(line)];
    if (depth < 0) {
        boxes.push_back({true, 0, shade[1]});  // a line the compiler did not reach
    } else if (a.AutoIndent) {
        // Each level starts three columns further right: depth 2 gives boxes at -3, 0 and 3. Past
        // level 4 the shades begin again at the second one, so level 5 looks like level 1.
        for (int j = 0; j <= depth; ++j) boxes.push_back({false, (j - 1) * 3, shade[j == 0 ? 0 : (j - 1) % 4 + 1]});
    } else {
        boxes.push_back({true, 0, shade[1]});
        // Without automatic indenting the level's shade starts where the typed text does, whatever
        // its column.
        boxes.push_back({false, LeadingBlanks(a.EditorLines[size_t(line)]), shade[depth % 5]});
    }
    return boxes;
}

bool RowSelection(int line, int& first, int& last) {
    const TextPos top = SelectionTop(), bottom = SelectionBottom();
    if (line < top.line || line > bottom.line) return false;
    const int length = EditorLineLength(line);
    first = std::min(line == top.line ? top.column : 0, length);
    last = std::min(line == bottom.line ? bottom.column : length, length);
    return true;
}
