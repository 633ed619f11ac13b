// Sixth compile stage: checks the order and nesting of IF/THEN/ELSE/ELSEIF/
// ENDIF and DO/LOOP/EXIT DO, writes every jump target, resolves the labels
// of GOTO and GOSUB, and indents the editor's lines by block.
#pragma once
#include "state/Tokens.h"

void CompileLogic(int seat, CompileSpan& span);
