#include "autobet/editor/EditorPort.h"

namespace {
EditorWindowPort gSilent;
EditorWindowPort* gWindow = &gSilent;
}  // namespace

EditorWindowPort& EditorWindow() { return *gWindow; }
void SetEditorWindowPort(EditorWindowPort* port) { gWindow = port ? port : &gSilent; }
