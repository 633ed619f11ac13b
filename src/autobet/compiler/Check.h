// Last compile stage: a dry run of every statement through the reduction
// the interpreter applies, on kinds only (no value is computed), refusing
// the first statement whose form, operators, arguments or targets are wrong.
#pragma once
#include "state/Tokens.h"

void CompileCheck(int seat, CompileSpan& span);
