#include "core/Messages.h"

#include "core/Globals.h"
#include "core/Ports.h"

int ShowMessage(int) {
    Messages().Show(g.core);
    return g.core.MsgResult;
}

int ShowMessage(const std::string& text, const std::string& title, int64_t style, int32_t helpContext) {
    g.core.MsgText = text;
    g.core.MsgTitle = title;
    g.core.MsgStyle = style;
    g.core.MsgHelpContext = helpContext;
    return ShowMessage(1);
}
