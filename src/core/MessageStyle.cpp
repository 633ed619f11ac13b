/*
 * Turns a packed style word into a MessageStyle, and that plus measured sizes into a
 * MessageLayout. WithWayOut and EscapeButton work on the decoded form, while the two notice
 * functions go back to the raw word's category bits. Only NoticeAllowed reads shared state; the
 * rest depend on their arguments alone.
 */
#include "core/MessageStyle.h"

#include <cmath>

#include "core/CoreState.h"
#include "core/Ports.h"
#include "core/Numeric.h"

// The lowest five bits are the buttons in enum order. 0x2406, for example, shows Yes and No (0x6)
// with the Qmark icon (0x400) and makes button 2, No, the default.
MessageStyle DecodeMessageStyle(int64_t style) {
    MessageStyle s;
    for (int k = 0; k < kMsgButtons; ++k) {
        s.buttons[size_t(k)] = (style >> k) & 1;
        s.buttonCount += s.buttons[size_t(k)];
    }
    s.numeric = style & 0x20;
    // 0x80 counts only together with 0x40; alone it gives no field.
    if (style & 0x40) s.inputs = (style & 0x80) ? 2 : 1;
    // Of several icon bits the lowest wins.
    if (style & 0x100) s.icon = MsgIcon::OK;
    else if (style & 0x200) s.icon = MsgIcon::Stop;
    else if (style & 0x400) s.icon = MsgIcon::Qmark;
    else if (style & 0x800) s.icon = MsgIcon::Alert;

    const int def = int((style & 0xF000) >> 12);
    // A default naming a button that is not shown leaves -1, so a decoded default is always a
    // visible button.
    if (def == 0) s.defaultButton = s.buttons[kBtnOK] ? kBtnOK : -1;
    else if (def <= kBtnHelp && s.buttons[size_t(def)]) s.defaultButton = def;

    s.hideCategories = int((style & 0xF0000) >> 16);
    s.decimals = int((style & 0x700000) / 0x100000);
    s.refuseMinus = style & 0x800000;
    return s;
}

MessageStyle WithWayOut(MessageStyle s) {
    if (s.buttonCount > 0) return s;
    s.buttons[kBtnOK] = true;
    s.buttonCount = 1;
    if (s.defaultButton < 0) s.defaultButton = kBtnOK;
    return s;
}

int EscapeButton(const MessageStyle& s) {
    if (s.defaultButton >= 0) return s.defaultButton;
    for (int k : {kBtnCancel, kBtnNo, kBtnOK})
        if (s.buttons[size_t(k)]) return k;
    // Only Yes and Help can still be found here.
    for (int k = 0; k < kMsgButtons; ++k)
        if (s.buttons[size_t(k)]) return k;
    return -1;
}

// Each mask clears one category bit: flags 15 with style 0x30000 go to 14, then 12. While
// Hyper-Drive runs, 15 leaves bit 8 standing.
int32_t NoticeFlagsAfterHide(int32_t flags, int64_t style, bool hyperDrive) {
    if (style & 0x10000) flags &= 14;
    if (style & 0x20000) flags &= 13;
    if (style & 0x40000) flags &= 11;
    if (style & 0x80000) flags &= hyperDrive ? 15 : 7;
    return flags;
}

bool NoticeAllowed(int64_t style) {
    if (Runs().HyperDriveActive()) return false;
    const int categories = int((style & 0xF0000) >> 16);
    // A style without categories compares 0 with 0 and passes.
    return (Core().NoticeFlags & categories) == categories;
}

MessageLayout LayoutMessage(const MessageStyle& s, const MessageMeasures& m) {
    MessageLayout out;
    const double P = m.twipsPerPixelX;
    // Width: the text plus its margins, at least 2445 twips, plus the icon.
    double W = m.labelWidth * P + 1300;
    if (W < 2445) W = 2445;
    if (s.icon != MsgIcon::None) W += (m.iconWidth + 15) * P;
    if (s.buttonCount * m.buttonWidth * P > W) W = s.buttonCount * m.buttonWidth * P;

    int gap = 0;
    const int textBottom = m.labelTop + m.labelHeight;
    if (s.inputs == 2) {
        if ((2 * m.fieldWidth + 4) * P > W) W = (2 * m.fieldWidth + 4) * P;
        // The fields are centred on one third and two thirds of the width.
        out.fieldLeft[0] = int(CLng(W / (3 * P) - m.fieldWidth / 2.0));
        out.fieldLeft[1] = int(CLng(2 * W / (3 * P) - m.fieldWidth / 2.0));
        gap = 13;
    } else if (s.inputs == 1) {
        if (m.fieldWidth * P > W) W = m.fieldWidth * P;
        out.fieldLeft[0] = int(CLng(W / (2 * P) - m.fieldWidth / 2.0));
        gap = 13;
    }
    out.fieldTop = textBottom;
    out.windowWidthTwips = W;
    out.clientWidth = int(CLng(W / P));
    out.iconLeft = out.clientWidth - m.iconWidth - 15;

    // The button row, 7 pixels apart and centred on the half width.
    int64_t x = CLng(W) / int64_t(2 * P) - CLng(double(m.buttonWidth + 7) * s.buttonCount) / 2;
    // With a 3625-twip window at 15 twips per pixel and one 57-pixel button, x is 120 - 32 = 88
    // and the button starts at 92. Hidden buttons take no room in the row.
    out.buttonTop = textBottom + gap + 25;
    for (int k = 0; k < kMsgButtons; ++k) {
        if (!s.buttons[size_t(k)]) continue;
        out.buttonLeft[size_t(k)] = int(x + 4);
        x = m.buttonWidth + x + 7;
    }
    out.showHide = s.hideCategories != 0;
    out.hideTop = out.buttonTop + m.buttonHeight - 14;
    out.clientHeight = s.buttonCount == 0 ? textBottom + gap + 15 : out.buttonTop + m.buttonHeight + 15;
    return out;
}
