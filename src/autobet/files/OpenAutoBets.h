// Reading an auto-bet script file into a script slot, or, in paste mode,
// into the editor's text at the caret. Plain text files and the older
// record format (converted on the way in) are both read.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of a script text file: a line ends at a carriage return or a
// carriage return and line feed (a line feed alone is part of the line);
// the last line needs no line end; nothing is trimmed.
std::vector<std::string> SplitScriptText(std::string_view bytes);

// Reads the file at `path` (blanks at its end are no part of the name) into
// `slot` (0 the hot-key slot, 1..8 the seats). Replace mode (PasteMode 0):
// the file becomes the slot's script with a fresh view; its path is
// recorded unless a hot-key is loading. Paste mode (PasteMode -1, the
// editor's shown seat): the file's lines go in at the editor's caret, which
// ends right after them. When the slot is the one the editor shows, the
// editor shows the result. Returns -1 when read and stored; 0 when there is
// no such file, or when it could not be read or converted (the last error
// then names "OpenAutoBets" and the slot, its path and the editor are as
// they were). It shows no message: the callers tell the user.
int32_t OpenAutoBets(int slot, const std::string& path);
