#include "game/PlayerRecords.h"

#include "core/Ports.h"
#include "core/SafeOpen.h"
#include "core/TextHelpers.h"
#include "game/CheckStacks.h"
#include "game/Seats.h"
#include "state/PathPolicy.h"

namespace {

using S = RecordStream;
using Strip = RecordStream::Strip;
constexpr char kCR[] = "\r";

constexpr GameRecordShare kHead[] = {
    {11, 0, [](S& s, Globals& G, GameFileRefs& f, int) {  // the seats in play and the check stacks shown
         auto& p = G.players;
         s.Long(0, f.seats);
         s.Long(1, p.Bettor);
         s.Long(2, p.Shooter);
         s.Long(3, p.LastShooter);
         s.Long(4, p.HandStarter);
         s.Long(24, p.CheckStacksPlayer);
         // The seat blocks that follow name the players.
         if (!s.Writing())
             for (int seat = 1; seat <= 8; ++seat) p.PlayerNames[size_t(seat)].clear();
     }},
    {14, 1, [](S& s, Globals&, GameFileRefs& f, int) {  // the events log in use
         s.One([&] {
             s.Path(0, 200, f.eventsLog.path);
             s.Text(200, 56, f.eventsLog.stamp, Strip::Both);
         });
     }},
    {15, 1, [](S& s, Globals& G, GameFileRefs&, int) {  // events log options
         auto& p = G.players;
         s.One([&] {
             s.Long(0, p.RecordEvents);
             s.Long(1, p.ClearLogOnNewSession);
             s.Long(2, p.ScrollNewRollsToTop);
             s.Long(3, p.EventsLogFontSize);
             s.Long(4, p.EventsLogFontBold);
             s.Long(5, p.EventsLogFontItalic);
             s.Long(6, p.RecordBetsWon);
             s.Long(7, p.RecordBetsLost);
             s.Long(8, p.RecordBetChanges);
             s.Long(9, p.RecordCheckStackChanges);
             s.Long(10, p.RecordPassesMisses);
             s.Long(11, p.RecordShooterChanges);
             s.Long(12, p.RecordBankrollChanges);
             s.Long(13, p.RecordRolls);
         });
     }},
    {16, 0, [](S& s, Globals& G, GameFileRefs&, int) { s.LongCur(27, G.players.ReseedNewSessions); }},
    {419, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the check stacks window
         auto& p = G.players;
         s.Long(7, p.CheckStacksDisplayZero);
         s.Long(8, p.CheckStacksScroll);
         s.Long(9, p.CheckStacksFontSize);
         s.Long(35, p.CheckStacksFontItalic);
         s.Long(36, p.CheckStacksFontBold);
     }},
};

constexpr GameRecordShare kSeat[] = {
    {0, 0, [](S& s, Globals& G, GameFileRefs&, int seat) {
         for (int n = 1; n <= 4; ++n) s.LongCur(5 + n, G.players.CheckStackSlots[size_t(n)][size_t(seat)]);
     }},
    {1, 1, [](S& s, Globals& G, GameFileRefs&, int seat) {
         s.One([&] { s.Text(0, 200, G.players.PlayerNames[size_t(seat)], Strip::Both); });
     }},
    {4, 1, [](S& s, Globals& G, GameFileRefs&, int seat) {
         s.One([&] { s.Path(0, 200, G.players.SessionsLogPaths[size_t(seat)]); });
     }},
    {5, 0, [](S& s, Globals& G, GameFileRefs&, int seat) {  // the seat's bankroll settings
         auto& p = G.players;
         const size_t ss = size_t(seat);
         s.LongCur(0, p.AllowNegBankroll[ss - 1]);
         s.LongCur(1, p.BankrollInitType[ss - 1]);
         s.Cur(2, p.BankrollInitAmount[ss - 1]);
         s.Cur(3, p.AtmAmount);
         s.Cur(4, p.BankrollRollSum[ss]);
         s.Cur(5, p.InvestedBankroll[ss]);
     }},
    {40, 100, [](S& s, Globals& G, GameFileRefs&, int seat) {
         for (int n = 0; n < 100; ++n)
             s.One([&] { s.Text(0, 256, G.players.CheckStackNames[size_t(seat + kSeats * n)], Strip::Trailing); });
     }},
    // The table's bankrolls of every seat and span, alike in every block:
    // the last block read wins.
    {457, 8, [](S& s, Globals& G, GameFileRefs&, int) {
         auto& p = G.players;
         for (auto* a : {&p.BeginningBankroll, &p.Bankroll, &p.BankrollHigh, &p.BankrollLow}) {
             s.One([&] {
                 for (int i = 0; i < 32; ++i) s.Cur(i, (*a)[size_t(i)]);
             });
             s.One([&] {
                 for (int i = 0; i < 13; ++i) s.Cur(i, (*a)[size_t(32 + i)]);
             });
         }
     }},
};

void Saving(GameFileRefs& f) {
    f.seats = 0;
    for (int seat = 1; seat <= 8; ++seat) f.seats += SeatHeld(g, seat);
    if (FileExists(g.players.EventsLogPath)) {
        f.eventsLog.path = g.players.EventsLogPath;
        f.eventsLog.stamp = FileStamp(f.eventsLog.path);
    }
}

void Check(Globals& G) {
    auto& p = G.players;
    for (auto [v, what] : {std::pair{p.Bettor, "Bettor"}, {p.Shooter, "Shooter"}, {p.LastShooter, "LastShooter"},
                           {p.HandStarter, "HandStarter"}, {p.CheckStacksPlayer, "CheckStacksPlayer"}})
        CheckGameFileSeat(v, what);
    p.PlayerCount = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        if (!SeatHeld(G, seat)) continue;
        ++p.PlayerCount;
        for (int n = 1; n <= 4; ++n) {
            const int slot = p.CheckStackSlots[size_t(n)][size_t(seat)];
            if (slot < 100 || slot > 199) GameFileOutOfRange("checkstack slot");
        }
        CheckGameFileAmount(p.BankrollInitAmount[size_t(seat - 1)], -kMostTyped, kMostTyped, "starting bankroll");
    }
    CheckGameFileAmount(p.AtmAmount, 0, kMostTyped, "ATM amount");
    for (const auto* a : {&p.BeginningBankroll, &p.Bankroll, &p.BankrollHigh, &p.BankrollLow})
        for (Money v : *a) CheckGameFileAmount(v, -kMostAmount, kMostAmount, "bankroll");
    // Settings that fall back to a safe value.
    for (int seat = 1; seat <= 8; ++seat)
        if (p.BankrollInitType[size_t(seat - 1)] < 0 || p.BankrollInitType[size_t(seat - 1)] > 2)
            p.BankrollInitType[size_t(seat - 1)] = 0;
    // The screens' options: flags are true or false, font sizes ones the
    // windows can show, scroll positions not before the first row.
    for (Flag* fl : {&p.EventsLogFontBold, &p.EventsLogFontItalic, &p.CheckStacksDisplayZero, &p.CheckStacksFontBold,
                     &p.CheckStacksFontItalic})
        *fl = ToFlag(*fl != 0);
    if (p.EventsLogFontSize < 0 || p.EventsLogFontSize > 200) p.EventsLogFontSize = 0;
    p.CheckStacksFontSize = CheckStacksFontSizeToShow(p.CheckStacksFontSize);
    if (p.CheckStacksScroll < 0) p.CheckStacksScroll = 0;
}

// The events log the file names, if it is still there and the program knows it.
void Opened(const GameFileRefs& f) {
    auto& p = g.players;
    const std::string byDefault = g.core.AppFolder + "Events Log.txt";
    EventsLog().Flush();
    p.EventsLogPath = f.eventsLog.path;
    if (p.EventsLogPath.empty()) p.EventsLogPath = byDefault;
    else if (!FileExists(p.EventsLogPath)) {
        GameFileNotice(FileInUseText("Events Log", "open", "was not found.", p.EventsLogPath), "Missing Events Log");
        p.EventsLogPath = byDefault;
    } else if (!StoredPathWritable(StoredFile::EventsLog, p.EventsLogPath)) {
        // Events are appended here and a new session may delete it: a file
        // the program does not know as its own is left alone.
        GameFileNotice(EscapeAmpersands(p.EventsLogPath) + kCR +
                           "is either from an older version, has been corrupted, or is not a true Rollwise Events Log." +
                           kCR + kCR + "The following Events Log will be used instead:" + kCR + kCR + byDefault +
                           kCR + kCR + "To use it as the log, open it from the Events Log window.",
                       "Unable to Open Rollwise Events Log");
        p.EventsLogPath = byDefault;
    }
}

// The seat's sessions log: one the program does not know, or one gone from where the
// player kept it, gives way to the log by the player's name.
void SeatOpened(const GameFileRefs&, int seat) {
    auto& p = g.players;
    const std::string name = p.PlayerNames[size_t(seat)];
    std::string& log = p.SessionsLogPaths[size_t(seat)];
    const std::string byName = PlayerSessionsLogPath(name);
    // The player's default log is the program's by its name; any other
    // must be a file the program knows.
    const bool byDefault = log == DefaultSessionsLogPath(name) || log == byName;
    const bool writable = byDefault ? !IsLinkedName(log) : StoredPathWritable(StoredFile::SessionsLog, log);
    if (FileExists(log) && !writable) {
        // A finished session is appended here: a file the program does not
        // know as its own is left alone.
        GameFileNotice(EscapeAmpersands(log) + kCR +
                           "is either from an older version, has been corrupted, or is not a true Rollwise Sessions Log." +
                           kCR + kCR + "The following Sessions Log will be used instead:" + kCR + kCR + byName +
                           kCR + kCR + "To use it, open it from the Sessions window.",
                       "Unable to Open Rollwise Sessions Log");
        log = byName;
    } else if (!FileExists(log) && !byDefault) {
        GameFileNotice("The following Sessions Log for " + name + " was not found: " + kCR + kCR + log + kCR + kCR +
                           (FileExists(byName) ? "The following existing Sessions Log will be opened instead:"
                                               : "The following new Sessions Log will be created and opened instead:") +
                           kCR + kCR + byName,
                       "Sessions Log Not Found");
        log = byName;
    }
}

}  // namespace

const GameFileSubsystem kPlayersGameFile = {.name = "players",
                                            .head = kHead,
                                            .seat = kSeat,
                                            .saving = Saving,
                                            .check = Check,
                                            .opened = Opened,
                                            .seatOpened = SeatOpened};
