// Where the program's read-only resources (font, sound sets) are found.
#pragma once
#include <string>

// A read-only resource: in the program folder when it is there, else in AppFolder.
std::string ResourcePath(const std::string& name);
