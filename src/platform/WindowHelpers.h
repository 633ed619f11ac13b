// Placing windows inside the screen's work area, the raised 3-D look of the
// windows and framed controls, and fitting a text by its font size.
// Places and sizes are in twips, as the windows remember them; drawing is
// in the window's own pixels.
#pragma once
#include <QFont>
#include <QString>
#include <vector>

#include <cstdint>

class QKeyEvent;
class QListWidget;
class QLineEdit;
class QPainter;
class QScrollBar;
class QWidget;

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// A window's place, as it is stored and restored: `left` and `top` are the
// outer top-left corner (the window system's frame included), `width` and
// `height` the inner size. Both are read back exactly as they were set, so
// a place stored and restored is the same place whatever frame the window
// system draws.

// What the window system's frame adds to the inner size, in twips; `top` is
// the title bar with the upper border.
struct FrameExtra {
    double width = 0, height = 0, top = 0;
};

// The place FitFormToWorkArea gives a window: `asked` (outer left, top,
// inner width, height) checked against the work area for the mode (0
// remembered place, 1 centred on the screen, 2 centred over `owner`, 3
// filling the work area). `current` is the window's own inner size. A
// remembered place that is not usable (narrower than 960 twips, no height,
// or left and top both 0: a window never placed) takes the window's current
// size at `cascade`, the next free spot over the table window, kept wholly
// inside the work area; a remembered size larger than the work area is cut
// to it, frame included. Returns false when the mode moves nothing.
bool FitFormRect(int mode, const TwipsRect& work, const FrameExtra& frame, const TwipsRect& current,
                 const TwipsRect& owner, const TwipsRect& cascade, TwipsRect& asked,
                 bool* cascaded = nullptr);

// Moves and sizes `window` by FitFormRect; minimised or maximised windows
// stay as they are. Mode 2 without an owner centres on the work area. Width and height both 0 stand for the window's own size.
// Where the window system ignores a move nothing fails.
void FitFormToWorkArea(QWidget* window, int mode, QWidget* owner = nullptr, double left = 0, double top = 0,
                       double width = 0, double height = 0);

// The screen's work area in twips.
TwipsRect WorkAreaTwips(const QWidget* near = nullptr);
// A window's outer place in twips (frame included).
TwipsRect FrameTwips(const QWidget* window);
// A window's load sets its open flag, which the game file keeps; the game
// is marked modified only when the flag changed, so a window loaded again
// while it is open (every refresh of all screens) changes nothing.
void MarkWindowOpen(int32_t& openFlag);
// A window's place as it is stored: outer left and top, inner width and
// height, in twips.
TwipsRect WindowPlaceTwips(const QWidget* window);
// Stores a window's place (WindowPlaceTwips) in its remembered fields
// (width and height only when given). Returns true when any of them changed.
bool StoreWindowPlace(const QWidget* window, float& left, float& top, float* width = nullptr,
                      float* height = nullptr);
// Forgets where the windows without a remembered place were cascaded, so the
// next one starts again at the table's top-left corner.
void ResetCascade();

// A frame of `thickness` rings around the rectangle whose inner edges are
// left, top, left + width, top + height: raised (dark grey bottom and
// right, white top and left) or sunken.
void Draw3DFrame(QPainter& p, bool raised, int thickness, int left, int width, int top, int height);
inline void Draw3DFrameOnForm(QPainter& p, bool raised, int thickness, int left, int width, int top, int height) {
    Draw3DFrame(p, raised, thickness, left, width, top, height);
}
// The one-pixel raised border round the inside of a window of inner size w x h.
void DrawFormBorder(QPainter& p, int w, int h);

// A typed key of an amount box through FilterNumericKey: true when the box
// takes it (Ctrl and Alt keys and keys without text always pass). A box of
// a count (a stack number, a roll number, a font size) is no amount: it
// takes no "," (`thousands` false).
bool FilterKey(QLineEdit* box, QKeyEvent* e, int decimals, int32_t allowMinus, bool thousands = true);

// One point less than the largest size from 12 down to 7 at which `text`
// fits in `width` pixels in `face`; 6 when it does not fit even at 7.
int FitFontSize(const QString& text, int width, QFont face);

// The windows' Arial at a point size, bold unless asked otherwise.
QFont ArialFont(double points, bool bold = true);

// The wheel turned over `area` (a list or table drawn by hand beside its own
// scroll bar) scrolls `bar` as it would over the bar itself.
// With an `across` bar too, a sideways wheel, or the wheel while only the
// across bar is shown, scrolls that one.
void ScrollWithWheel(QWidget* area, QScrollBar* bar, QScrollBar* across = nullptr);

// A vertical bar with its maximum at the top (a volume slider): its arrows,
// clicks on its track, the wheel and the arrow keys all move the thumb the
// way they point, up raising the value; a click or Tab gives it the keys.
void UpsideDownBar(QScrollBar* bar);

// A check box's or option button's tick takes the text colour that
// contrasts with its box (ContrastTextColor), whatever colour its caption
// takes from the window's scheme; other widgets are left as they are.
void KeepTickVisible(QWidget* w);

// The whole-number item data of a list's selected entries, in list order.
std::vector<int> SelectedItemData(const QListWidget* list);
