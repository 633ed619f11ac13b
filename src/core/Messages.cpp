/*
 * Carries message requests and answers through the state that Core() returns. ShowMessage fills
 * the request and hands it to the Messages() port; MessageButtonClicked stores the answer, and
 * MessageUnloaded stores the typed input and resets the field settings. Since one set of fields
 * serves every box, a box raised over another has to save and restore them.
 */
#include "core/Messages.h"

#include <chrono>
#include <ctime>

#include "core/CoreState.h"
#include "core/MessageStyle.h"
#include "core/Ports.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"

int ShowMessage(int mode) {
    if (mode == 0) {
        Messages().ShowModeless(Core());
        return Core().MsgResult;
    }
    Messages().Show(Core());
    return Core().MsgResult;
}

// Only the four request fields are written; input preset, width and maximum length stay as the
// caller left them.
int ShowMessage(const std::string& text, const std::string& title, int64_t style, int32_t helpContext) {
    auto& c = Core();
    c.MsgText = text;
    c.MsgTitle = title;
    c.MsgStyle = style;
    c.MsgHelpContext = helpContext;
    return ShowMessage(1);
}

void HideMessage() { Messages().HideModeless(); }

// Style 513 is 0x201: an OK button, default as well, and the stop icon. During Hyper-Drive only
// the text is passed on; title and help context are dropped.
void ReportStoppingFailure(const std::string& text, const std::string& title, int32_t helpContext) {
    if (!Runs().HyperDriveActive()) {
        ShowMessage(text, title, 513, helpContext);
        return;
    }
    Runs().StopHyperDrive(text);
}

bool ConfirmPrint() {
    // No is the default button here, so Enter or Esc declines the printout.
    return ShowMessage("Confirm ready to print?", "Print", 0x2406, 130) != kAnswerNo;
}

std::string AmountRefusalText(const std::string& text) {
    return "\"" + Trim(text) + "\" is not an amount.\r\r"
           "Type decimals with a point (2.5). A comma only separates thousands (1,000).";
}

bool AmountTextAccepted(const std::string& text) {
    if (CommasGroupThousands(text)) return true;
    // The notice may come up over a box that is still open (an amount
    // typed into the message box's own field): that box's message, style
    // and inputs stay as they were.
    CoreState& c = Core();
    // The copy must come before ShowMessage, which overwrites the request. Only the Msg fields are
    // put back, so other changes to the state made while the notice is up survive.
    const CoreState open = c;
    ShowMessage(AmountRefusalText(text), "Amount Not Accepted", 513, 130);
    c.MsgText = open.MsgText;
    c.MsgTitle = open.MsgTitle;
    c.MsgHelpContext = open.MsgHelpContext;
    c.MsgStyle = open.MsgStyle;
    c.MsgResult = open.MsgResult;
    c.MsgInputText = open.MsgInputText;
    c.MsgInputValue = open.MsgInputValue;
    c.MsgInputValue2 = open.MsgInputValue2;
    c.MsgInputPreset = open.MsgInputPreset;
    c.MsgInputWidth = open.MsgInputWidth;
    c.MsgInputMaxLength = open.MsgInputMaxLength;
    return false;
}

double SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds and fraction come from the same clock reading, so they belong together: 01:02:03.250
    // gives 3723.25.
    const double frac = double(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000) / 1000.0;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

void MessageButtonClicked(int button, bool hideTicked) {
    auto& c = Core();
    // An index outside the button row counts as OK and never reaches the answer table. Help also
    // answers 1, as OK does, besides opening its topic.
    c.MsgResult = (button >= 0 && button < kMsgButtons) ? kMsgButtonAnswers[button] : kAnswerOK;
    if (button == kBtnHelp) Help().ShowTopic(c.MsgHelpContext);

    Runs().MessageAnswered(c);
    if (hideTicked) {
        // MsgStyle must still be this box's style here, as its category bits choose which notices
        // go off.
        c.NoticeFlags = NoticeFlagsAfterHide(c.NoticeFlags, c.MsgStyle, Runs().HyperDriveActive());
        Screens().RefreshAllScreens();
    }
    Runs().MessageClosed();
}

// The first field leaves both its text and its amount, the second only its amount.
void MessageUnloaded(const std::string& input0, const std::string& input1) {
    auto& c = Core();
    c.MsgInputText = input0;
    c.MsgInputValue = CurrencyConversionFunction(input0);
    c.MsgInputValue2 = CurrencyConversionFunction(input1);
    // The next message opens a fresh box: empty fields of the designed size.
    c.MsgInputPreset = {};
    c.MsgInputWidth = 81;
    c.MsgInputMaxLength = 19;
    Runs().MessageClosed();
}

bool MessageInterrupt(const std::string& caption) { return Runs().MessageInterrupt(Core(), caption); }
