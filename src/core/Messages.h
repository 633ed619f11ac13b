// The program's message box, as the engine asks for it: the caller fills
// MsgText, MsgTitle, MsgHelpContext and MsgStyle in g.core, calls
// ShowMessage(1) and reads MsgResult and the Msg input fields.
#pragma once
#include <cstdint>
#include <string>

// 1 shows the box modally and returns once it has closed with the results
// set; 0 shows it modelessly (a notice without buttons that its caller
// closes with HideMessage) and returns at once.
int ShowMessage(int mode = 1);
// Fills the request and shows it modally; returns MsgResult.
int ShowMessage(const std::string& text, const std::string& title, int64_t style, int32_t helpContext);
// Closes a modeless notice.
void HideMessage();
// A failure that ends what it concerns (a recording, a log): the box (OK,
// stop icon), or while Hyper-Drive runs the run's stop reason, and the run
// stops so that the reason is shown.
void ReportStoppingFailure(const std::string& text, const std::string& title, int32_t helpContext);

// The common question before any printout: true to go on printing.
bool ConfirmPrint();

// What every amount box's reading goes through before it acts: a text whose
// "," does not separate groups of three digits ("2,5", "1,23") is refused
// with a message saying how amounts are typed. True when the text may be
// read (CurrencyConversionFunction).
bool AmountTextAccepted(const std::string& text);
// The text of that message for `text`.
std::string AmountRefusalText(const std::string& text);

// What the box does when it is closed by button k (0 OK .. 4 Help) with the
// Hide box ticked or not: the answer, stopping an interrupted script, the
// notices switched off.
void MessageButtonClicked(int button, bool hideTicked);
// What the box leaves behind when it unloads: the typed text and amounts.
void MessageUnloaded(const std::string& input0, const std::string& input1);
// A click on the box or F2 in it while a run or a script goes on: asks
// whether to stop it. `caption` is the box's own title. Returns true when
// the box must close (a script's own message after the question).
bool MessageInterrupt(const std::string& caption);

// Seconds since midnight, local time, with fractions.
double SecondsSinceMidnight();
