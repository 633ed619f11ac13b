#include "rollfiles/DiceRollFile.h"

#include <cstdio>

#include "autoplay/AutoRoll.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "game/RollCode.h"

namespace {

std::FILE* gFile = nullptr;
int64_t gRolls = 0;  // length of the open file

constexpr char kCR[] = "\r";

}  // namespace

bool OpenDiceRollFile(const std::string& path, int recorderState) {
    CloseDiceRollFile();
    auto& r = g.rollfiles;
    gFile = std::fopen(path.c_str(), "r+b");
    if (!gFile && recorderState == 1) gFile = std::fopen(path.c_str(), "w+b");
    if (!gFile) return false;
    if (std::fseek(gFile, 0, SEEK_END) != 0) {
        CloseDiceRollFile();
        return false;
    }
    const long length = std::ftell(gFile);
    gRolls = length > 0 ? length : 0;
    r.DiceRollFilePath = path;
    r.RecorderState = recorderState;
    r.NextRollNumber = 1;
    r.RollSelectionEnd = 1;
    return true;
}

void CloseDiceRollFile() {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
    gRolls = 0;
    g.rollfiles.RecorderState = 0;
}

int64_t DiceRollFileRolls() { return gFile ? gRolls : 0; }

bool ReadRollRecord(int64_t n) {
    if (!gFile || n < 1 || n > gRolls) return false;
    if (std::fseek(gFile, long(n - 1), SEEK_SET) != 0) return false;
    const int c = std::fgetc(gFile);
    if (c == EOF) return false;
    g.rollfiles.RollByte = uint8_t(c);
    return true;
}

bool WriteRollRecord(int64_t n, uint8_t code) {
    if (!gFile || n < 1 || n > gRolls + 1) return false;
    if (std::fseek(gFile, long(n - 1), SEEK_SET) != 0) return false;
    if (std::fputc(code, gFile) == EOF || std::fflush(gFile) != 0) return false;
    if (n > gRolls) gRolls = n;
    return true;
}

int CheckRollFileValue() {
    int die1 = 0, die2 = 0;
    if (DecodeRollCode(g.rollfiles.RollByte, die1, die2)) return -1;
    g.rollfiles.RecorderState = 0;
    ShowMessage(std::string("A dice roll value has been found to be out of limits. ") + kCR + kCR +
                    "Playback of this Dice Roll File has ceased so that you can check the file or continue without it.",
                "Dice Roll File Error", 513, 210);
    return 0;
}

void StopRollFile() {
    auto& r = g.rollfiles;
    if (g.autoplay.AutoRollActive) ToggleAutoRoll();
    const bool playing = r.RecorderState == 2;
    const int answer = ShowMessage(std::string(playing ? "Playback stopped." : "Recording stopped.") + kCR + kCR +
                                       "Rewind for playback?",
                                   "Dice Roll File", 2 + 4 + 0x400, 210);
    if (answer == kAnswerYes) {
        r.RecorderState = 2;
        r.NextRollNumber = 1;
        r.RollSelectionEnd = 1;
    } else {
        r.RecorderState = 0;
    }
}
