#include "state/FileDialog.h"

#include "core/Ports.h"
#include "state/Globals.h"

namespace {
GameMenuPort gSilentMenu;
constinit PortSlot<GameMenuPort> gMenu{gSilentMenu};
}  // namespace

void GameMenuPort::ShowFileDialog(const FileDialogRequest&) { g.core.MsgResult = kAnswerCancel; }
void GameMenuPort::ShowNewSessionDialog() { g.core.MsgResult = kAnswerCancel; }

GameMenuPort& GameMenuWindows() { return *gMenu; }
void SetGameMenuPort(GameMenuPort* port) { gMenu.Set(port); }

int ShowFileDialog(const FileDialogRequest& request) {
    g.files.FileDialogKind = request.kind;
    g.files.FileDialogInitialName = request.initialName;
    gMenu->ShowFileDialog(request);
    g.files.FileDialogKind.clear();
    return g.core.MsgResult;
}
