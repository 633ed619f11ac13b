// The tokenizer, first compile stage and the only one that reads script
// text: prepares each line of the slot, rewrites every phrase into its code
// and turns the words into tokens with their statement ends.
#pragma once
#include <string>

#include "state/Tokens.h"

// With an empty `name` compiles slot `seat` (0 the hot-key slot) into
// ScriptTokens and ScriptStrings; a fault sets span.startLine and MsgText.
// With a name only checks it: a name that reads as a number or holds a
// phrase of the language comes back as ">>>reserved word<<<".
void CompileBuild(int seat, CompileSpan& span, std::string& name);

// The check of a proposed player name, as the seat routines call it.
void CheckNameAgainstVocabulary(int seat, std::string& name);
