// The compile driver and the linker: one slot's script through the seven
// stages, and every active seat's compiled script into one program.
#pragma once
#include "autobet/compiler/Tokens.h"

// Compiles slot `seat` (1..8 a seat, 0 the hot-key slot) into ScriptTokens
// and ScriptStrings. The caller sets the span to zeros; a start line above 0
// afterwards means a fault whose message is in MsgText.
void CompileAutobets(int seat, CompileSpan& span);

// Compiles and links every seat whose script is active into ProgramTokens
// and ProgramStrings; ScriptsCompiled is -1 afterwards only when every one
// compiled. The first seat that does not compile is named in a message.
void CompileALLAutobets();
