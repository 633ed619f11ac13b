/*
 * Hands each file dialog request to the port now set and returns the answer left in
 * g.core.MsgResult. With no port set, the base GameMenuPort methods answer, so a command sees a
 * cancelled dialog.
 */
#include "state/FileDialog.h"

#include <iterator>

#include "core/Ports.h"
#include "state/Globals.h"

namespace {

// The caption of each purpose, in the order of FileDialogPurpose.
constexpr const char* kCaptions[] = {
    "Files",
    "Open Session File",
    "Save Session File As",
    "Open Auto-Bet File",
    "Save Auto-Bet File As",
    "Copy Auto-Bets To File",
    "Paste From Auto-Bet File",
    "Select Auto-Bet File for Hot-Key",
    "Open Probability File",
    "Save Probability File As",
    "Open Events Log",
    "Save Events Log As",
    "Open Sessions Log",
    "Save Sessions Log As",
    "Rename Sessions Log",
    "Open Dice Roll File  or  Enter Name For A New File",
    "Copy To Dice Roll File",
    "Copy Dice Rolls To Text File",
    "Paste From Dice Roll File",
    "Paste From Ascii/Text File",
};
// This proves the number of captions, not their order: a purpose added mid-enum needs its caption
// at the same place.
static_assert(std::size(kCaptions) == size_t(FileDialogPurpose::Count), "a caption for every purpose");

GameMenuPort gSilentMenu;
constinit PortSlot<GameMenuPort> gMenu{gSilentMenu};
}  // namespace

void GameMenuPort::ShowFileDialog(const FileDialogRequest&) { g.core.MsgResult = kAnswerCancel; }
void GameMenuPort::ShowNewSessionDialog() { g.core.MsgResult = kAnswerCancel; }

const char* FileDialogCaption(FileDialogPurpose purpose) {
    const size_t i = size_t(purpose);
    // Count or a larger value gets "Files" instead of reading past the array.
    return i < std::size(kCaptions) ? kCaptions[i] : kCaptions[0];
}

GameMenuPort& GameMenuWindows() { return *gMenu; }
void SetGameMenuPort(GameMenuPort* port) { gMenu.Set(port); }

int ShowFileDialog(const FileDialogRequest& request) {
    // Kind and name are set before the call so that the port can find them in g.files; the name
    // stays there afterwards.
    g.files.FileDialogKind = request.kind;
    g.files.FileDialogInitialName = request.initialName;
    gMenu->ShowFileDialog(request);
    g.files.FileDialogKind.clear();
    return g.core.MsgResult;
}
