// A default table with one player, Ann at seat 2, a program folder of the
// test's own and sessions logs written record by record.
#pragma once
#include <string>
#include <vector>

#include "core/Records.h"
#include "stats/SessionsLog.h"
#include "stats/StatsFixture.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

// A log written record by record: the header, then the sessions.
inline void WriteLog(const std::string& path, const std::vector<SessionRecord>& sessions, int32_t count = INT32_MIN,
              int extraRecords = 0, const std::string& text = kSessionsLogText) {
    std::vector<Record> records(1 + sessions.size() + size_t(extraRecords));
    PutText(records[0], 0, 92, text);
    PutLong(records[0], 23, count == INT32_MIN ? int32_t(sessions.size()) : count);
    for (size_t i = 0; i < sessions.size(); ++i)
        for (int f = 0; f < kSessionFields; ++f) PutCurrency(records[i + 1], f, sessions[i][size_t(f)].Raw());
    WriteRecordFile(path, records);
}

inline SessionRecord Session(Money net, Money rolls = 0) {
    SessionRecord r{};
    r[0] = rolls;
    r[kNetField] = net;
    return r;
}


struct SessionsFixture : StatsFixture {
    FakePorts fp;
    TempAppFolder folder{"sessions"};
    std::string log;
    void SetUp() override {
        StatsFixture::SetUp();
        g.core.AppFolder = folder.dir.string() + "/";
        g.players.PlayerNames[2] = "Ann";
        log = g.core.AppFolder + "ann.slg";
        UnloggedSessions().clear();
    }
    // Ann's log holds sessions of these values of the statistic (field 0)
    // and these nets; the window shows it.
    void ShowLog(const std::vector<SessionRecord>& sessions) {
        WriteLog(log, sessions);
        g.players.SessionsLogPaths[2] = log;
        g.stats.SessionsLogPlayer = 2;
    }
};
