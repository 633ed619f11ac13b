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
class QWidget;

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// The place FitFormToWorkArea gives a window: `asked` (left, top, width,
// height) checked against the work area for the mode (0 remembered place,
// 1 centred on the screen, 2 centred over `owner`, 3 filling the work
// area). `current` is the window's own size, `frameHeight` its title bar
// and borders. Returns false when the mode moves nothing.
bool FitFormRect(int mode, const TwipsRect& work, double frameHeight, const TwipsRect& current,
                 const TwipsRect& owner, TwipsRect& asked);

// Moves and sizes `window` by FitFormRect; minimised or maximised windows
// stay as they are. Where the window system ignores a move nothing fails.
void FitFormToWorkArea(QWidget* window, int mode, QWidget* owner = nullptr, double left = 0, double top = 0,
                       double width = 0, double height = 0);

// The screen's work area in twips.
TwipsRect WorkAreaTwips(const QWidget* near = nullptr);
// A window's outer place in twips.
TwipsRect FrameTwips(const QWidget* window);
// A window's load sets its open flag, which the game file keeps; the game
// is marked modified only when the flag changed, so a window loaded again
// while it is open (every refresh of all screens) changes nothing.
void MarkWindowOpen(int32_t& openFlag);
// Stores a window's outer place in its remembered fields (twips; width and
// height only when given). Returns true when any of them changed.
bool StoreWindowPlace(const QWidget* window, float& left, float& top, float* width = nullptr,
                      float* height = nullptr);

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
// takes it (Ctrl and Alt keys and keys without text always pass).
bool FilterKey(QLineEdit* box, QKeyEvent* e, int decimals, int32_t allowMinus);

// One point less than the largest size from 12 down to 7 at which `text`
// fits in `width` pixels in `face`; 6 when it does not fit even at 7.
int FitFontSize(const QString& text, int width, QFont face);

// The windows' Arial at a point size, bold unless asked otherwise.
QFont ArialFont(double points, bool bold = true);

// The whole-number item data of a list's selected entries, in list order.
std::vector<int> SelectedItemData(const QListWidget* list);
