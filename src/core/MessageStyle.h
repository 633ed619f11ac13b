// The message box's style word taken apart, and the box's layout worked out
// from it in the box's own units (window width in twips, everything inside
// in pixels), so the window only has to place what this computes.
#pragma once
#include <array>
#include <cstdint>

// Buttons in their row order and the answer each gives.
enum MsgButton { kBtnOK = 0, kBtnYes = 1, kBtnNo = 2, kBtnCancel = 3, kBtnHelp = 4, kMsgButtons = 5 };
inline constexpr const char* kMsgButtonCaptions[kMsgButtons] = {"&OK", "&Yes", "&No", "&Cancel", "&Help"};
inline constexpr int kMsgButtonAnswers[kMsgButtons] = {1, 6, 7, 2, 1};

enum class MsgIcon { None, OK, Stop, Qmark, Alert };

struct MessageStyle {
    std::array<bool, kMsgButtons> buttons{};  // shown buttons
    int buttonCount = 0;
    int inputs = 0;            // 0, 1 or 2 input fields
    bool numeric = false;      // the fields take numbers only
    int decimals = 0;          // decimals a numeric field accepts, 0..7
    bool refuseMinus = false;  // a numeric field refuses "-"
    MsgIcon icon = MsgIcon::None;
    int defaultButton = -1;    // MsgButton that Enter presses, -1 none
    int hideCategories = 0;    // NoticeFlags bits (1, 2, 4, 8) the Hide box switches off
};

MessageStyle DecodeMessageStyle(int64_t style);

// A box the user has to answer always offers a way out: a style without
// buttons gets OK, which is then also its default button when the style
// names OK (or nothing) as default.
MessageStyle WithWayOut(MessageStyle s);

// The button Esc and the close box press: the default button, else Cancel,
// No or OK, the first of them shown; -1 for a box without buttons.
int EscapeButton(const MessageStyle& s);

// NoticeFlags after the box closed with Hide ticked.
int32_t NoticeFlagsAfterHide(int32_t noticeFlags, int64_t style, bool hyperDrive);

// Whether a notice of this style may be shown now: its hide categories are
// all still switched on and Hyper-Drive is off.
bool NoticeAllowed(int64_t style);

// What the box measures before laying itself out.
struct MessageMeasures {
    double twipsPerPixelX = 15, twipsPerPixelY = 15;
    int labelLeft = 64, labelTop = 16;   // designed place of the text
    int labelWidth = 0, labelHeight = 0; // the text's size after wrapping
    int iconWidth = 40;                  // width of the icon shown
    int buttonWidth = 57, buttonHeight = 25;
    int fieldWidth = 81;
    int hideHeight = 18;
};

struct MessageLayout {
    double windowWidthTwips = 0;   // W
    int clientWidth = 0, clientHeight = 0;  // pixels
    int iconLeft = 0, iconTop = 16;
    int buttonTop = 0;
    std::array<int, kMsgButtons> buttonLeft{};
    int fieldTop = 0;
    std::array<int, 2> fieldLeft{};
    bool showHide = false;
    int hideLeft = 16, hideTop = 0;
};

// The widest a text line may be before it wraps, in twips.
inline constexpr int kMsgWrapTwips = 5000;

MessageLayout LayoutMessage(const MessageStyle& s, const MessageMeasures& m);
