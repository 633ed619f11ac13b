// A game file holding an amount the program would not save: the game is
// saved twice with two amounts it takes, one ten-thousandth apart, and
// every money slot where the two files differ is given `wanted`. So a test
// makes a stranger's file from the program's own save.
#pragma once
#include <cstring>
#include <fstream>
#include <string>

#include "core/Money.h"
#include "commands/GameFile.h"

// `field` is the amount in the running game (an amount, a setting or a
// place that takes one); it is left at `valid`.
template <class Field> bool SaveGameFileWithAmount(const std::string& path, Field&& field, Money valid, Money wanted) {
    const auto bytes = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const Money other = valid.Raw() > 0 ? Money::FromRaw(valid.Raw() - 1) : Money::FromRaw(valid.Raw() + 1);
    field = other;
    if (!SaveGameFile(path)) return false;
    const std::string first = bytes(path);
    field = valid;
    if (!SaveGameFile(path)) return false;
    std::string file = bytes(path);
    if (file.size() != first.size()) return false;
    bool patched = false;
    const int64_t raw = wanted.Raw();
    for (size_t i = 0; i < file.size(); ++i)
        if (file[i] != first[i] && i % 8 == 0) {   // the low byte of a money slot
            std::memcpy(file.data() + i, &raw, sizeof raw);
            patched = true;
        }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
    return patched;
}
