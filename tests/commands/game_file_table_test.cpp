// The game file's table: the subsystems that keep slots of one record keep
// slots of their own, so that a setting added to one subsystem's share
// cannot take a slot another subsystem's value lies in.
#include <gtest/gtest.h>

#include <map>

#include "commands/GameFileTable.h"
#include "program/Defaults.h"
#include "state/Globals.h"
#include "support/FakePorts.h"

namespace {

// The bytes of a record that `share` writes: those that differ from what
// the record held before, whether it held zeros or ones.
std::array<bool, 256> BytesWritten(const GameRecordShare& share, int seat) {
    std::array<bool, 256> written{};
    for (uint8_t fill : {uint8_t(0x00), uint8_t(0xff)}) {
        Record before;
        before.fill(fill);
        std::vector<Record> reserved{before}, out;
        RecordStream s(true, out);
        s.UseReserved(&reserved);
        GameFileRefs refs;
        s.Begin();
        share.transfer(s, g, refs, seat);
        s.End();
        for (size_t i = 0; i < 256; ++i) written[i] = written[i] || out.at(0)[i] != fill;
    }
    return written;
}

TEST(GameFileTable, SubsystemsSharingARecordWriteNoByteOfEachOther) {
    FakePorts fp;
    SetDefaultSettings();
    for (bool seatBlock : {false, true}) {
        // Who wrote each byte of each shared record.
        std::map<int, std::array<const char*, 256>> owner;
        for (const GameFileSubsystem* sub : GameFileSubsystems())
            for (const GameRecordShare& share : seatBlock ? sub->seat : sub->head) {
                if (share.whole > 0) continue;
                const std::array<bool, 256> written = BytesWritten(share, seatBlock ? 3 : 0);
                auto& by = owner.try_emplace(share.record).first->second;
                int count = 0;
                for (size_t i = 0; i < 256; ++i) {
                    if (!written[i]) continue;
                    ++count;
                    EXPECT_EQ(by[i], nullptr) << sub->name << " writes byte " << i << " of " << (seatBlock ? "seat place " : "record ")
                                              << share.record << ", which " << by[i] << " writes";
                    by[i] = sub->name;
                }
                EXPECT_GT(count, 0) << sub->name << " keeps nothing of record " << share.record;
            }
    }
}

}  // namespace
