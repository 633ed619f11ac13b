// The compile driver and the linker: one slot's script through the seven
// stages, and every active seat's compiled script into one program.
#pragma once
#include "state/Tokens.h"

// Compiles slot `seat` (1..8 a seat, 0 the hot-key slot) into ScriptTokens
// and ScriptStrings. The caller sets the span to zeros; a start line above 0
// afterwards means a fault whose message is in MsgText. A compile asked for
// while another is under way is refused that way too.
void CompileAutobets(int seat, CompileSpan& span);

// Compiles and links every seat whose script is active into the linked
// program (its tokens and strings, prepared for running); ScriptsCompiled is -1 afterwards only when every one
// compiled. The first seat that does not compile is named in a message.
// Seats whose script holds no statement are left out. Nothing is done
// while ProgramBusy().
void CompileALLAutobets();

// A compile or link is under way (its dry run yields to window events
// between statements): nothing may start another compile.
bool CompilerBusy();
// As CompilerBusy, or a run of the program has not yet returned, even once
// interrupted: the program may then be neither linked again, replaced nor
// run.
bool ProgramBusy();
