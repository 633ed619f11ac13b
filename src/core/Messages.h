// The program's message box, as the engine asks for it: the caller fills
// MsgText, MsgTitle, MsgHelpContext and MsgStyle in g.core, calls
// ShowMessage(1) and reads MsgResult and the Msg input fields.
#pragma once
#include <cstdint>
#include <string>

int ShowMessage(int mode = 1);
// Fills the request and shows it; returns MsgResult.
int ShowMessage(const std::string& text, const std::string& title, int64_t style, int32_t helpContext);
