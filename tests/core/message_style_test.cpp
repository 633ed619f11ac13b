/*
 * Checks message boxes without opening a window: how a style word decodes into buttons, inputs,
 * icon and default, how the box is measured from that, and what an answer does to the global
 * state. DecodeMessageStyle comes first, and its result goes to WithWayOut, EscapeButton or
 * LayoutMessage. The MessageBox tests set fields of g, call the handlers directly and read the
 * outcome from g and from FakePorts, so SetDefaultSettings comes before each fresh start.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/MessageStyle.h"
#include "core/Messages.h"
#include "support/FakePorts.h"

namespace {

// The expected decoding of one style word. A defaultButton of -1 means that no shown button is the
// default, and hide holds the notice categories as bits.
struct StyleCase {
    int64_t style;
    const char* buttons;  // O Y N C H shown
    int inputs;
    bool numeric;
    int decimals;
    bool refuseMinus;
    MsgIcon icon;
    int defaultButton;
    int hide;
};

TEST(MessageStyle, DecodesTheStyleWordsInUse) {
    // The low bits 1, 2, 4, 8 and 0x10 are the five buttons, and the fourth hex digit from the
    // right is the default's index. So 0x2406 is Yes and No (2 + 4), a question mark (0x400) and
    // button 2, No, as default. 0x40 asks for an input, 0x80 adds a second only beside it, and
    // 0x20 makes it numeric.
    const StyleCase cases[] = {
        {0x0, "", 0, false, 0, false, MsgIcon::None, -1, 0},
        {0x1, "O", 0, false, 0, false, MsgIcon::None, kBtnOK, 0},
        {0x6, "YN", 0, false, 0, false, MsgIcon::None, -1, 0},
        {0x49, "OC", 1, false, 0, false, MsgIcon::None, kBtnOK, 0},
        {0xE9, "OC", 2, true, 0, false, MsgIcon::None, kBtnOK, 0},
        {0x80, "", 0, false, 0, false, MsgIcon::None, -1, 0},
        {0x206, "YN", 0, false, 0, false, MsgIcon::Stop, -1, 0},
        {0x211, "OH", 0, false, 0, false, MsgIcon::Stop, kBtnOK, 0},
        {0x1406, "YN", 0, false, 0, false, MsgIcon::Qmark, kBtnYes, 0},
        {0x140E, "YNC", 0, false, 0, false, MsgIcon::Qmark, kBtnYes, 0},
        {0x2406, "YN", 0, false, 0, false, MsgIcon::Qmark, kBtnNo, 0},
        {0x3406, "YN", 0, false, 0, false, MsgIcon::Qmark, -1, 0},   // Cancel asked for but not shown
        {0x5001, "O", 0, false, 0, false, MsgIcon::None, -1, 0},     // no such default
        {0x10201, "O", 0, false, 0, false, MsgIcon::Stop, kBtnOK, 1},
        {0x80001, "O", 0, false, 0, false, MsgIcon::None, kBtnOK, 8},
        {0x400461, "O", 1, true, 4, false, MsgIcon::Qmark, kBtnOK, 0},
        {0xA00469, "OC", 1, true, 2, true, MsgIcon::Qmark, kBtnOK, 0},
        {0xC00479, "OCH", 1, true, 4, true, MsgIcon::Qmark, kBtnOK, 0},
        {0xF01, "O", 0, false, 0, false, MsgIcon::OK, kBtnOK, 0},    // the lowest icon bit wins
        {0x801, "O", 0, false, 0, false, MsgIcon::Alert, kBtnOK, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "style 0x" << c.style);
        const MessageStyle s = DecodeMessageStyle(c.style);
        std::string shown;
        for (int k = 0; k < kMsgButtons; ++k)
            if (s.buttons[size_t(k)]) shown += "OYNCH"[k];
        EXPECT_EQ(shown, c.buttons);
        EXPECT_EQ(s.buttonCount, int(shown.size()));
        EXPECT_EQ(s.inputs, c.inputs);
        EXPECT_EQ(s.numeric, c.numeric);
        EXPECT_EQ(s.decimals, c.decimals);
        EXPECT_EQ(s.refuseMinus, c.refuseMinus);
        EXPECT_EQ(s.icon, c.icon);
        EXPECT_EQ(s.defaultButton, c.defaultButton);
        EXPECT_EQ(s.hideCategories, c.hide);
    }
}

TEST(MessageStyle, EveryAnsweredBoxHasAWayOut) {
    // style, buttons after the way out, the button Esc and the close box press
    struct { int64_t style; const char* buttons; int escape; } cases[] = {
        {0x0, "O", kBtnOK},        {0x200, "O", kBtnOK},    {0x3000, "O", kBtnOK},  // no buttons: OK
        {0x1, "O", kBtnOK},        {0x6, "YN", kBtnNo},     {0x2406, "YN", kBtnNo},
        {0x1406, "YN", kBtnYes},   {0x140E, "YNC", kBtnYes}, {0x49, "OC", kBtnOK},
        {0x5009, "OC", kBtnCancel}, {0x5010, "H", kBtnHelp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "style 0x" << c.style);
        // WithWayOut adds OK to a box without buttons. Esc presses the default button if there is
        // one, so 0x1406 answers Yes; without a default, 0x6 falls to No and 0x5009 to Cancel.
        const MessageStyle s = WithWayOut(DecodeMessageStyle(c.style));
        std::string shown;
        for (int k = 0; k < kMsgButtons; ++k)
            if (s.buttons[size_t(k)]) shown += "OYNCH"[k];
        EXPECT_EQ(shown, c.buttons);
        EXPECT_EQ(s.buttonCount, int(shown.size()));
        EXPECT_EQ(EscapeButton(s), c.escape);
    }
    EXPECT_EQ(EscapeButton(DecodeMessageStyle(0x0)), -1);
}

// Style bits 0x10000 to 0x80000 clear flags 1 to 8, so 0x40001 takes 4 from 15 and leaves 11.
// Outside Hyper-Drive a set flag 16 is dropped too, so 31 with 0x80001 gives 7; during Hyper-Drive
// only the 16 goes and 15 is left.
TEST(MessageStyle, HideMasks) {
    struct { int32_t flags; int64_t style; bool hyper; int32_t after; } cases[] = {
        {15, 0x40001, false, 11}, {15, 0x10001, false, 14}, {15, 0x20001, false, 13},
        {31, 0x80001, false, 7},  {31, 0x80001, true, 15},  {31, 0x10201, false, 14},
        {15, 0x30001, false, 12}, {15, 0x1, false, 15},
    };
    for (const auto& c : cases) EXPECT_EQ(NoticeFlagsAfterHide(c.flags, c.style, c.hyper), c.after) << std::hex << c.style;
}

TEST(MessageStyle, NoticeAllowedFollowsFlagsAndHyperDrive) {
    SetDefaultSettings();
    EXPECT_TRUE(NoticeAllowed(0x40001));
    // 11 is 15 without the 4 that 0x40001 asks for, while the 1 behind 0x10201 is still set;
    // Hyper-Drive then stops that one too.
    g.core.NoticeFlags = 11;
    EXPECT_FALSE(NoticeAllowed(0x40001));
    EXPECT_TRUE(NoticeAllowed(0x10201));
    g.autoplay.HyperDriveActive = kOn;
    EXPECT_FALSE(NoticeAllowed(0x10201));
}

// Takes the place of measuring text on screen, in pixels, so the layout rules can be checked
// without a font.
MessageMeasures Text(int w, int h) {
    MessageMeasures m;
    m.labelWidth = w;
    m.labelHeight = h;
    return m;
}

// Widths are in twips, 15 to a pixel: the text plus 1300, but at least 2445. Text of 60 pixels
// would need only 60 * 15 + 1300 = 2200, so the minimum applies.
TEST(MessageLayout, WidthRules) {
    // A few words: the narrowest box.
    EXPECT_DOUBLE_EQ(LayoutMessage(DecodeMessageStyle(0x1), Text(60, 15)).windowWidthTwips, 2445);
    // A wrapped text is 5000 twips wide: 6300, plus the icon's share.
    EXPECT_DOUBLE_EQ(LayoutMessage(DecodeMessageStyle(0x1), Text(333, 60)).windowWidthTwips, 333 * 15 + 1300);
    EXPECT_DOUBLE_EQ(LayoutMessage(DecodeMessageStyle(0x2406), Text(333, 60)).windowWidthTwips,
                     333 * 15 + 1300 + 55 * 15);
    // Two inputs: at least two fields and 4 pixels wide; fields at a third and two thirds.
    const MessageLayout two = LayoutMessage(DecodeMessageStyle(0xE9), Text(20, 15));
    EXPECT_DOUBLE_EQ(two.windowWidthTwips, (2 * 81 + 4) * 15);  // 2490
    EXPECT_EQ(two.fieldLeft[0], 15);   // 2490 / 45 - 40.5 = 14.8
    EXPECT_EQ(two.fieldLeft[1], 70);   // 2 * 2490 / 45 - 40.5 = 70.2
}

TEST(MessageLayout, ButtonRowAndHeights) {
    // Yes and No, centred, 7 pixels apart, under the text.
    const MessageLayout yn = LayoutMessage(DecodeMessageStyle(0x2406), Text(100, 30));
    const double W = 100 * 15 + 1300 + 55 * 15;  // 3625
    // Half the window width in whole pixels, 3625 / 30 = 120, less half of two 64 pixel button
    // slots gives 56, so Yes starts at 60 and No at 124.
    const int x = int(int64_t(W) / 30) - 128 / 2;
    EXPECT_EQ(yn.buttonLeft[kBtnYes], x + 4);
    EXPECT_EQ(yn.buttonLeft[kBtnNo], x + 4 + 64);
    EXPECT_EQ(yn.buttonTop, 16 + 30 + 25);
    EXPECT_EQ(yn.clientHeight, 16 + 30 + 25 + 25 + 15);
    EXPECT_EQ(yn.iconLeft, yn.clientWidth - 40 - 15);
    EXPECT_FALSE(yn.showHide);
    // An input pushes the buttons down by its gap; Hide shows beside the buttons.
    const MessageLayout in = LayoutMessage(DecodeMessageStyle(0x40461), Text(100, 30));
    EXPECT_EQ(in.fieldTop, 46);
    EXPECT_EQ(in.buttonTop, 46 + 13 + 25);
    EXPECT_TRUE(in.showHide);
    // The Hide box ends level with the buttons: it is 14 high, they are 25.
    EXPECT_EQ(in.hideTop, in.buttonTop + 25 - 14);
    // No buttons: the height follows the text.
    EXPECT_EQ(LayoutMessage(DecodeMessageStyle(0x0), Text(100, 30)).clientHeight, 16 + 30 + 15);
}

TEST(MessageBox, ButtonAnswersHideAndUnload) {
    FakePorts fp;
    // Pairs each button index with the result stored for it. Help stores 1 like OK, and it alone
    // opens the help topic, so the five clicks leave a single 130 in the list.
    struct { int button; int answer; } answers[] = {{0, 1}, {1, 6}, {2, 7}, {3, 2}, {4, 1}};
    for (const auto& a : answers) {
        SetDefaultSettings();
        g.core.MsgHelpContext = 130;
        MessageButtonClicked(a.button, false);
        EXPECT_EQ(g.core.MsgResult, a.answer);
    }
    EXPECT_EQ(fp.help.topics, std::vector<int32_t>{130});
    EXPECT_EQ(fp.screens.refreshAll, 0);

    SetDefaultSettings();
    g.core.MsgStyle = 0x40001;
    MessageButtonClicked(kBtnOK, true);
    EXPECT_EQ(g.core.NoticeFlags, 11);
    EXPECT_EQ(fp.screens.refreshAll, 1);

    MessageUnloaded("12.50", "abc");
    EXPECT_EQ(g.core.MsgInputText, "12.50");
    // Raw money counts ten-thousandths, so 12.50 is 125000; text that is no number, like abc,
    // gives zero.
    EXPECT_EQ(g.core.MsgInputValue, Money::FromRaw(125000));
    EXPECT_EQ(g.core.MsgInputValue2, Money());
    EXPECT_NEAR(g.autobet.ScriptPauseStart, SecondsSinceMidnight() - 0.6, 1.0);
}

TEST(MessageBox, YesToTheScriptQuestionStopsTheScript) {
    FakePorts fp;
    SetDefaultSettings();
    g.autobet.AutoBetRunning = kOn;
    g.autoplay.HyperDriveActive = kOn;
    g.autoplay.AutoRollActive = kOn;
    // The title tells the handler which question was answered, so it has to be set before the
    // click.
    g.core.MsgTitle = "Auto-Bet Active";
    MessageButtonClicked(kBtnYes, false);
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
    EXPECT_EQ(g.autoplay.HyperDriveStopReason, "Auto-betting interrupted.");
}

TEST(MessageBox, InterruptQuestions) {
    FakePorts fp;
    SetDefaultSettings();
    g.players.PlayerNames[3] = "Ann";
    g.autobet.ScriptPlayer = 3;
    g.autobet.AutoBetRunning = kOn;

    // A script's own message: No keeps it open, Yes ends the script and closes it.
    fp.messages.yesNoAnswers = {false, true};
    // The return value says whether the open box is to close; the answer itself goes to MsgResult,
    // 7 for No.
    EXPECT_FALSE(MessageInterrupt("Auto-Bet (Ann)"));
    EXPECT_EQ(g.core.MsgResult, 7);
    EXPECT_EQ(g.autobet.AutoBetRunning, kOn);
    EXPECT_TRUE(MessageInterrupt("Auto-Bet (Ann)"));
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
    ASSERT_EQ(fp.messages.yesNoAsked.size(), 2u);
    EXPECT_EQ(fp.messages.yesNoAsked[0],
              "Auto-Bet Active|Ann's script processing.\r\rDo you want to interrupt auto-betting?");

    // During Hyper-Drive: asked about Hyper-Drive; a script's box closes after either answer.
    g.autobet.AutoBetRunning = kOn;
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    fp.messages.yesNoAnswers = {false};
    EXPECT_TRUE(MessageInterrupt("Auto-Bet (Ann)"));
    EXPECT_EQ(fp.messages.yesNoAsked.back(), "Hyper-Drive Active|Do you want to stop Hyper-Drive?");
    fp.messages.yesNoAnswers = {false};
    EXPECT_FALSE(MessageInterrupt("Some Notice"));
    // Never asked from the box that asks it.
    const size_t asked = fp.messages.yesNoAsked.size();
    EXPECT_FALSE(MessageInterrupt("Hyper-Drive Active"));
    EXPECT_EQ(fp.messages.yesNoAsked.size(), asked);
    // Plain auto-roll: Yes stops the run.
    g.autoplay.HyperDriveActive = kOff;
    MessageInterrupt("Notice");
    EXPECT_EQ(fp.messages.yesNoAsked.back(), "Auto-Roll Active|Do you want to stop Auto-Rolling?");
    EXPECT_EQ(g.autoplay.AutoRollActive, kOff);
    // Nothing running: nothing asked.
    SetDefaultSettings();
    EXPECT_FALSE(MessageInterrupt("Notice"));
    EXPECT_EQ(fp.messages.yesNoAsked.size(), asked + 1);
}

TEST(MessageBox, ConfirmPrint) {
    FakePorts fp;
    SetDefaultSettings();
    fp.messages.answers = {{6}, {7}};
    EXPECT_TRUE(ConfirmPrint());
    EXPECT_FALSE(ConfirmPrint());
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_EQ(fp.messages.shown[0].text, "Confirm ready to print?");
    EXPECT_EQ(fp.messages.shown[0].title, "Print");
    // 0x2406 makes No the default, so neither Enter nor Esc starts a print by accident.
    EXPECT_EQ(fp.messages.shown[0].style, 0x2406);
    EXPECT_EQ(fp.messages.shown[0].help, 130);
}

TEST(MessageBox, ModelessNoticeIsShownAndHidden) {
    FakePorts fp;
    SetDefaultSettings();
    g.core.MsgText = "Printing...";
    g.core.MsgStyle = 0;
    // Style 0 has no buttons and the call does not wait for an answer, so the caller has to take
    // the notice down with HideMessage.
    ShowMessage(0);
    EXPECT_EQ(fp.messages.modelessOpen, 1);
    HideMessage();
    EXPECT_EQ(fp.messages.modelessOpen, 0);
}

}  // namespace
