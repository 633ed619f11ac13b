// Names of function and variable codes as compiler and run-time messages
// show them, in double quotes.
#pragma once
#include <cstdint>
#include <string>

// The function's name in double quotes; empty (no quotes) for a code without one.
std::string FunctionDisplayName(int32_t code);
// The variable's name in double quotes; "Variable" for a code without one.
std::string VariableDisplayName(int32_t code);
