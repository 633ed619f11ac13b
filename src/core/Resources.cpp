/*
 * The folder strings are joined to the name with no separator added, so they must end in one.
 */
#include "core/Resources.h"

#include <filesystem>
#include <system_error>

#include "core/CoreState.h"

std::string ResourcePath(const std::string& name) {
    const CoreState& c = Core();
    std::error_code ec;
    if (!c.ProgramFolder.empty() && std::filesystem::exists(c.ProgramFolder + name, ec)) return c.ProgramFolder + name;
    return c.AppFolder + name;
}
