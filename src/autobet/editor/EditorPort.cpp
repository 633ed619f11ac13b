/*
 * Holds the one slot through which the editor's engine reaches whichever window port is set.
 */
#include "autobet/editor/EditorPort.h"

#include "core/Ports.h"

namespace {
EditorWindowPort gSilent;
constinit PortSlot<EditorWindowPort> gWindow{gSilent};
}  // namespace

EditorWindowPort& EditorWindow() { return *gWindow; }
void SetEditorWindowPort(EditorWindowPort* port) { gWindow.Set(port); }
