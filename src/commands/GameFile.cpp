#include "commands/GameFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "autobet/ScriptSlots.h"
#include "autobet/files/OpenAutoBets.h"
#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "state/PathPolicy.h"
#include "files/ProbabilityFile.h"
#include "core/RecordStream.h"
#include "core/SafeOpen.h"
#include "game/BetStats.h"
#include "game/CheckStacks.h"
#include "game/Seats.h"
#include "game/Payoffs.h"
#include "game/RollStats.h"
#include "game/Stickman.h"
#include "game/WorkingStates.h"
#include "rollfiles/DiceRollFile.h"
#include "stats/BankrollScale.h"
#include "table/CheckArt.h"
#include "table/ChipSpots.h"
#include "table/ChipStacks.h"
#include "table/TableView.h"

namespace {

using S = RecordStream;

GameFilePort gSilentPort;
constinit PortSlot<GameFilePort> gPort{gSilentPort};

constexpr char kCR[] = "\r";
constexpr int kHelpGameFile = 105;
constexpr int64_t kStopBox = 513;

// What the records hold beside the shared state: the files in use with
// their stamps, and the open flags and place of the windows.
struct FileRefs {
    std::string header;
    TableWindowPlace table;
    std::array<int32_t, kGameWindows> open{};  // the secondary windows' open flags, by GameWindow
    std::string rollPath, rollStamp, probPath, probStamp, logPath, logStamp;
    std::array<std::string, kSeats> betStamp{};
};

// A secondary window's entry in the window table and where records 2 and 3
// keep it: the open flag in `slot`, then Top, Left and, for a sizable
// window, Height and Width.
struct WindowEntry {
    GameWindow window;
    int record, slot;
    Flag* open;
    float *top, *left, *height = nullptr, *width = nullptr;
};

// The window table, in the order the windows are reopened.
std::array<WindowEntry, kGameWindows> WindowTable(Globals& G) {
    auto& st = G.stats;
    auto& p = G.players;
    auto& t = G.table;
    auto& ab = G.autobet;
    auto& rf = G.rollfiles;
    auto& ap = G.autoplay;
    using W = GameWindow;
    return {{
        {W::RollFiles, 2, 5, &rf.RollFilesWindowOpen, &rf.RollFilesWindowTop, &rf.RollFilesWindowLeft,
         &rf.RollFilesWindowHeight, &rf.RollFilesWindowWidth},
        {W::AutoPlay, 2, 10, &ap.AutoPlayWindowOpen, &ap.AutoPlayWindowTop, &ap.AutoPlayWindowLeft},
        {W::AutoBet, 2, 15, &ab.AutoBetWindowOpen, &ab.AutoBetWindowTop, &ab.AutoBetWindowLeft, &ab.AutoBetWindowHeight,
         &ab.AutoBetWindowWidth},
        {W::DiceRolls, 2, 20, &t.DiceRollsWindowOpen, &t.DiceRollsWindowTop, &t.DiceRollsWindowLeft,
         &t.DiceRollsWindowHeight, &t.DiceRollsWindowWidth},
        {W::Sessions, 3, 0, &st.SessionsWindowOpen, &st.SessionsWindowTop, &st.SessionsWindowLeft,
         &st.SessionsWindowHeight, &st.SessionsWindowWidth},
        {W::EventsLog, 3, 5, &p.EventsLogWindowOpen, &p.EventsLogWindowTop, &p.EventsLogWindowLeft,
         &p.EventsLogWindowHeight, &p.EventsLogWindowWidth},
        {W::Summary, 3, 10, &st.SummaryWindowOpen, &st.SummaryWindowTop, &st.SummaryWindowLeft},
        {W::Bankroll, 3, 15, &st.BankrollWindowOpen, &st.BankrollWindowTop, &st.BankrollWindowLeft,
         &st.BankrollWindowHeight, &st.BankrollWindowWidth},
        {W::RollTotals, 3, 20, &st.RollTotalsWindowOpen, &st.RollTotalsWindowTop, &st.RollTotalsWindowLeft,
         &st.RollTotalsWindowHeight, &st.RollTotalsWindowWidth},
        {W::RollFreqs, 3, 26, &st.RollFreqsWindowOpen, &st.RollFreqsWindowTop, &st.RollFreqsWindowLeft},
        {W::BetResults, 3, 31, &st.BetResultsWindowOpen, &st.BetResultsWindowTop, &st.BetResultsWindowLeft},
        {W::BetTrends, 3, 36, &st.BetTrendsWindowOpen, &st.BetTrendsWindowTop, &st.BetTrendsWindowLeft,
         &st.BetTrendsWindowHeight, &st.BetTrendsWindowWidth},
        {W::CheckStacks, 3, 41, &p.CheckStacksWindowOpen, &p.CheckStacksWindowTop, &p.CheckStacksWindowLeft,
         &p.CheckStacksWindowHeight, &p.CheckStacksWindowWidth},
        {W::Hands, 3, 46, &st.HandsWindowOpen, &st.HandsWindowTop, &st.HandsWindowLeft},
        {W::HotKeys, 3, 51, &ab.HotKeysWindowOpen, &ab.HotKeysWindowTop, &ab.HotKeysWindowLeft,
         &ab.HotKeysWindowHeight, &ab.HotKeysWindowWidth},
        {W::Move, 3, 61, &t.MoveWindowOpen, &t.MoveWindowTop, &t.MoveWindowLeft},
    }};
}

// The windows of one record: open flag, Top, Left, then Height and Width.
void WindowSlots(S& s, Globals& G, FileRefs& f, int record) {
    for (const WindowEntry& e : WindowTable(G)) {
        if (e.record != record) continue;
        s.FlagSingle(e.slot, f.open[size_t(e.window)]);
        s.Single(e.slot + 1, *e.top);
        s.Single(e.slot + 2, *e.left);
        if (e.height) s.Single(e.slot + 3, *e.height);
        if (e.width) s.Single(e.slot + 4, *e.width);
    }
}

using Strip = RecordStream::Strip;

// The windows' names, by GameWindow.
constexpr const char* kWindowNames[kGameWindows] = {
    "frmDiceRollFiles", "frmAutoPlay", "frmAutoBet", "frmRYON", "frmSessions", "frmEventsLog", "frmSummary", "frmBankroll",
    "frmRollTotals", "frmRollFreqs", "frmBetResults", "frmBetTrends", "frmCheckStacks", "frmHands", "frmHotKeys", "frmMove"};

[[noreturn]] void OutOfRange(const std::string& what) { throw FileFault("Subscript out of range (" + what + ")", 9); }

Money& Item(PayoffEntry& e, int item) { return item == 1 ? e.Amount : item == 2 ? e.Form : e.Base; }

// Records 2 to 4: windows, status boxes and saved views.
void WindowRecords(S& s, Globals& G, FileRefs& f) {
    auto& t = G.table;
    const double tx = G.core.TwipsPerPixelX > 0 ? G.core.TwipsPerPixelX : 15;
    const double ty = G.core.TwipsPerPixelY > 0 ? G.core.TwipsPerPixelY : 15;
    s.One([&] {
        s.LongSingle(0, f.table.state);
        s.Single(1, f.table.top);
        s.Single(2, f.table.left);
        s.Single(3, f.table.height);
        s.Single(4, f.table.width);
        WindowSlots(s, G, f, 2);
        for (int seat = 1; seat <= 8; ++seat) {
            float left = float(t.StatusBoxLeft[size_t(seat)] * tx), top = float(t.StatusBoxTop[size_t(seat)] * ty);
            s.Single(29 + seat, left);
            s.Single(37 + seat, top);
            if (!s.Writing()) {
                t.StatusBoxLeft[size_t(seat)] = left / tx;
                t.StatusBoxTop[size_t(seat)] = top / ty;
            }
        }
    });
    s.One([&] {
        WindowSlots(s, G, f, 3);
        s.Single(25, G.stats.RollTotalsSplit);
        s.Single(56, G.files.FileDialogTop);
        s.Single(57, G.files.FileDialogLeft);
        s.Single(58, G.files.FileDialogHeight);
        s.Single(59, G.files.FileDialogWidth);
        s.LongSingle(60, G.files.FileDialogFolderWidth);
    });
    s.One([&] {
        for (int v = 0; v <= 9; ++v)
            for (int i = 0; i <= 3; ++i) s.Long(4 * v + i, t.SavedViews[size_t(v + 10 * i)]);
    });
}

// Records 1 to 423. `fileRecords` is the length of the file being read
// (0 when writing): it is checked against the counts of record 11.
void HeadRecords(S& s, Globals& G, FileRefs& f, size_t fileRecords) {
    auto& b = G.bets;
    auto& d = G.dice;
    auto& p = G.players;
    auto& t = G.table;
    auto& c = G.core;
    auto& st = G.stats;
    auto& ap = G.autoplay;
    auto& ab = G.autobet;
    auto& rf = G.rollfiles;
    auto& cf = G.config;

    s.One([&] {
        s.Text(0, 200, f.header, Strip::None);
        std::string none;
        s.Text(200, 56, none, Strip::Both);
    });
    WindowRecords(s, G, f);
    for (std::string* folder : {&c.SessionFileFolder, &c.AutoBetFileFolder, &c.RollFileFolder, &c.ProbFileFolder,
                                &c.SessionsLogFolder, &c.EventsLogFolder})
        s.One([&] {
            s.Path(0, 200, *folder);
            std::string blank;
            s.Text(200, 56, blank, Strip::Both);
        });

    // Record 11: the game position.
    int32_t looseCount = int32_t(std::min<size_t>(t.LooseChips.size(), 0x7fffffff));
    int32_t seats = 0;
    for (int seat = 1; seat <= 8; ++seat) seats += !p.PlayerNames[size_t(seat)].empty();
    s.One([&] {
        s.Long(0, seats);
        s.Long(1, p.Bettor);
        s.Long(2, p.Shooter);
        s.Long(3, p.LastShooter);
        s.Long(4, p.HandStarter);
        s.Long(5, d.Point);
        s.Long(6, d.PointBeforeRoll);
        s.Long(7, d.PointBeforeLastRoll);
        s.Long(8, d.Die1);
        s.Long(9, d.Die2);
        s.Long(12, d.FirePointsMade);
        s.Long(13, d.LcgSeed);
        s.Long(14, d.LastSeed);
        s.Long(15, t.ViewAngle);
        s.Long(16, t.ViewOriginX);
        s.Long(17, t.ViewOriginY);
        s.Long(18, t.ViewWidth);
        s.Long(19, looseCount);
        s.Long(21, ap.AutoPlayPlayerMask);
        s.Long(22, st.SummaryPlayerMask);
        s.Long(23, st.BetResultsPlayerMask);
        s.Long(24, p.CheckStacksPlayer);
        s.Long(25, cf.ConfigurePlayer);
        s.Long(26, st.BankrollGraphPlayer);
        s.Long(27, ab.AutoBetEditorPlayer);
        s.Long(28, st.SessionsLogPlayer);
        s.Long(29, st.HandsPlayerMask);
        s.Long(30, st.BetTrendsPlayer);
        s.Long(31, d.AllSmallTallMask);
        s.Long(32, d.RollsWithoutSeven);
    });
    if (!s.Writing()) {
        if (seats < 0 || seats > 8) OutOfRange("number of players");
        if (looseCount < 0) OutOfRange("number of loose checks");
        const size_t expected = size_t(kGameHeadRecords) + size_t(kSeatBlockRecords) * size_t(seats) +
                                (size_t(looseCount) + kLooseChipsPerRecord - 1) / kLooseChipsPerRecord;
        if (fileRecords < expected) throw FileFault("Input past end of file", 62);
        if (fileRecords > expected) throw FileFault("Bad record length", 59);
        p.PlayerCount = seats;
        t.LooseChips.assign(size_t(looseCount), LooseChip{});
    }

    // Records 12 to 14: the files in use.
    for (auto [path, stamp] : {std::pair{&f.rollPath, &f.rollStamp}, std::pair{&f.probPath, &f.probStamp},
                               std::pair{&f.logPath, &f.logStamp}})
        s.One([&] {
            s.Path(0, 200, *path);
            s.Text(200, 56, *stamp, Strip::Both);
        });

    s.One([&] {  // 15: events log options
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
    s.One([&] {  // 16: options
        s.LongCur(0, cf.ConfigTab);
        s.LongCur(1, b.SelectedCheck);
        s.LongCur(2, t.CheckStyle);
        s.LongCur(3, t.DiceStyle);
        s.LongCur(4, t.DiceAction);
        s.Cur(5, cf.RollsPerHour);
        s.LongCur(6, t.UseCentsSymbol);
        s.LongCur(7, t.AutoArrangeChips);
        s.LongCur(8, d.StickPersonVoice);
        s.LongCur(9, d.DiceSound);
        s.LongCur(10, d.CheckSound);
        s.LongCur(11, d.WinSound);
        s.LongCur(12, d.DisableAutoBetSounds);
        s.LongCur(13, d.DisableAllSound);
        for (int w = 1; w <= 3; ++w) {
            int32_t mask = int32_t(cf.CompBets[size_t(w)]);
            s.LongCur(13 + w, mask);
            cf.CompBets[size_t(w)] = uint32_t(mask);
        }
        s.LongCur(17, cf.BaseComps);
        s.LongCur(18, cf.CompsUseTrueProbs);
        s.Cur(19, cf.CompRate);
        s.LongCur(20, c.NoticeFlags);
        s.LongCur(21, t.PrintPositiveColor);
        s.LongCur(22, t.PrintNegativeColor);
        s.LongCur(23, t.PrintAccentColor);
        s.LongCur(24, c.SnapMouse);
        s.LongCur(25, d.RngChoice);
        s.LongCur(26, d.UserSeedMode);
        s.LongCur(27, p.ReseedNewSessions);
        s.LongCur(28, d.UseSkewedProbability);
        s.LongCur(29, cf.ProbabilityDisplay);
        Money outOfN = Money::FromDouble(d.RollsOutOfN);
        s.Cur(30, outOfN);
        if (!s.Writing()) d.RollsOutOfN = outOfN.ToDouble();
    });
    s.One([&] {  // 17: table rules and limits
        s.Cur(0, b.MinPlacardBet.Write());
        s.Cur(1, b.MinPlacardPropBet.Write());
        s.Cur(2, b.MaxPlacardBet.Write());
        s.Cur(3, b.MaxPropBetPayoff.Write());
        s.Cur(4, b.MaxOddsBet.Write());
        s.Cur(5, b.OddsAllowed410.Write());
        s.Cur(6, b.OddsAllowed59.Write());
        s.Cur(7, b.OddsAllowed68.Write());
        s.LongCur(8, b.OddsCalcMethod.Write());
        s.LongCur(9, b.BarDont.Write());
        s.Cur(10, b.LayVigPct.Write());
        s.LongCur(11, b.RoundLayVig.Write());
        s.LongCur(12, b.LayVigAllBets.Write());
        s.Cur(13, b.BuyVigPct.Write());
        s.LongCur(14, b.RoundBuyVig.Write());
        s.LongCur(15, b.BuyVigAllBets.Write());
        s.LongCur(16, b.AllowPutBets.Write());
        s.LongCur(17, b.BetNeededToShoot.Write());
        s.LongCur(18, b.UseBig68.Write());
        s.LongCur(19, b.UseMidwayBet.Write());
        s.LongCur(20, b.UseSpecialPropBets.Write());
        s.LongCur(21, b.UseFireBet.Write());
        s.Cur(22, b.MaxFireBet.Write());
        s.LongCur(23, cf.ReturnAbandonedBets);
    });
    s.One([&] {  // 18: advantage and payoff table options, check denominations
        s.LongCur(0, st.IncludeZeroOutcomes);
        s.LongCur(1, st.ShowMiscData);
        s.LongCur(2, cf.AdvantageScroll);
        s.LongCur(3, cf.PayoffsScroll);
        for (int i = 1; i <= 5; ++i) s.Cur(3 + i, b.Denominations[size_t(i)].Write());
    });

    // Records 19 to 33: the payoff tables, items 1 to 3 of each entry.
    s.PackedCur(32, 300, [&](int v) -> Money& { return Item(b.Payoffs[size_t(1 + v % 100)].Write(), 1 + v / 100); });
    s.PackedCur(32, 6, [&](int v) -> Money& { return Item(b.SevenPoint7Payoffs[size_t(1 + v % 2)].Write(), 1 + v / 2); });
    s.PackedCur(32, 15, [&](int v) -> Money& { return Item(b.MidwayPayoffs[size_t(1 + v % 5)].Write(), 1 + v / 5); });
    s.PackedCur(32, 18, [&](int v) -> Money& { return Item(b.FirePayoffs[size_t(1 + v % 6)].Write(), 1 + v / 6); });
    s.PackedCur(32, 63, [&](int v) -> Money& { return Item(b.FieldPayoffs[size_t(1 + v % 21)].Write(), 1 + v / 21); });

    s.One([&] {  // 34, 35: colours and textures
        for (int i = 0; i <= 44; ++i) s.Long(i, t.TableColors[size_t(i)]);
    });
    s.One([&] {
        for (int i = 0; i <= 4; ++i) s.Long(i, t.TableTextures[size_t(i)]);
        s.Long(5, t.SpotlightLevel);
    });
    s.One([&] {  // 36: the table's working defaults
        for (int bet = 0; bet <= 100; ++bet) s.Int16(bet, b.WorkOnComeOut[size_t(BS(bet, 0))]);
    });

    // Records 37 to 416: roll statistics.
    s.PackedLong(64, 45 * 91, [&](int v) -> int64_t& { return d.RollEventCounts[size_t(v / 91 + 45 * (v % 91))]; });
    auto since = d.RollsSinceEvent.Values();
    s.PackedLong(32, 91, [&](int v) -> int64_t& { return since[size_t(v)]; });
    d.RollsSinceEvent.Assign(since);
    s.PackedLong(64, 90 * 201,
                 [&](int v) -> int64_t& { return d.EventGapCounts[size_t(1 + v / 201 + 91 * (v % 201))]; });
    s.PackedLong(64, 45 * 33, [&](int v) -> int64_t& {
        const int col = v / 33, total = 2 + (v % 33) / 3, kind = 1 + v % 3;
        return d.ComeOutResults[size_t(col + 45 * (total - 2) + 495 * (kind - 1))];
    });
    for (auto* a : {&d.HandCount, &d.RollCount.Settled(), &d.MostRollsInHand, &d.MostComeOutRollsInHand, &d.MostPassesInHand,
                    &d.MostMissesInHand})
        s.One([&] {
            for (int i = 0; i < 45; ++i) s.Long(i, (*a)[size_t(i)]);
        });

    s.One([&] {  // 417: screen settings and hand counters
        s.Long(1, st.RollTotalsDisplay);
        s.Long(2, st.RollTotalsBackColor);
        s.Long(3, st.RollTotalsAreaWidth);
        s.Long(4, st.RollTotalsHScroll);
        s.Long(5, st.RollTotalsVScroll);
        s.Long(6, st.RollTotalsShowSkew);
        s.Long(7, st.RollTotalsSpan);
        s.Long(8, st.RollTotalsPlayerMask);
        s.Long(9, st.BetResultsSpan);
        s.Long(10, d.ComeOutRollsThisHand);
        s.Long(11, d.PassesThisHand);
        s.Long(12, d.MissesThisHand);
        s.Long(13, st.HandsShowPercent);
        s.Long(14, st.HandsSpan);
        s.Long(15, st.SummarySpan);
        s.Long(16, st.HideProbabilityBars);
        for (int i = 0; i < 6; ++i) s.Long(17 + i, st.RollTotalsBarColors[size_t(i)]);
        s.Long(23, st.RollTotalsAreaHeight);
    });
    s.One([&] { s.Text(0, 256, st.BetResultsSelection, Strip::None); });  // 418: the bet results selection
    s.One([&] {    // 419: table window menus, status boxes, roll file, graph
        s.Long(0, t.AutoSizeChecked);
        s.Long(1, t.EnterBetVisible);
        s.Long(2, t.DisplayBetAmounts);
        s.Long(4, t.EnterBetTag);
        s.Long(5, t.PropPanel);
        s.Long(6, t.StatusBoxPlacement);
        s.Long(7, p.CheckStacksDisplayZero);
        s.Long(8, p.CheckStacksScroll);
        s.Long(9, p.CheckStacksFontSize);
        s.Long(10, st.RollFreqsNumber);
        s.Long(11, st.SessionsDisplayFlags);
        s.Long(12, st.SessionsStat);
        s.Long(13, rf.RyonDisplayFlags);
        s.Long(15, rf.RecorderState);
        s.Long(16, rf.RollEntryMode);
        s.Long(17, rf.RollAutoScroll);
        s.Long(18, rf.RollDisplayFlags);
        s.Long(19, rf.RollColumns);
        s.Long(20, rf.RollListFontSize);
        s.Long(21, rf.RollPrintFontSize);
        s.Long(22, rf.NextRollNumber);
        s.Long(23, rf.LastRollNumber);
        s.Long(24, st.GraphPoints);
        s.Long(25, st.BankrollAutoPrint);
        s.Long(26, st.DisplayRefLines);
        s.Long(27, st.GraphColor);
        s.Long(28, st.GraphPlotType);
        s.Long(29, st.GraphAdjustType);
        s.Long(30, st.GraphStyle);
        s.Long(31, st.DisplayGridLines);
        s.Long(32, st.DisplayAverage);
        s.Long(33, st.BankrollAverageRolls);
        s.Long(34, ap.Throttle);
        s.Long(35, p.CheckStacksFontItalic);
        s.Long(36, p.CheckStacksFontBold);
        s.Long(38, t.StatusBoxSize);
        for (int i = 0; i < 6; ++i) s.Long(39 + i, rf.RyonButtonColors[size_t(i)]);
    });
    s.One([&] { s.Text(0, 256, rf.RollOutputFormat, Strip::Trailing); });  // 420
    s.One([&] {  // 421: script editor options and permissions
        s.Long(0, ab.ShowSteps);
        s.Long(1, ab.ShowLineNumbers);
        s.Long(2, ab.ShowSyntaxLists);
        s.Long(3, ab.AutoIndent);
        s.Long(4, ab.EditorHighlight);
        s.Long(5, ab.EditorFontItalic);
        s.Long(6, ab.EditorFontBold);
        s.Long(7, ab.EditorFontSize);
        s.Long(8, ab.ScriptActive[0]);
        for (int seat = 1; seat <= 8; ++seat) {
            s.Long(9 + seat, ab.AllowReset[size_t(seat)]);
            s.Long(17 + seat, ab.AllowActForOthers[size_t(seat)]);
            s.Long(25 + seat, ab.AllowActivateFiles[size_t(seat)]);
        }
    });
    s.One([&] {  // 422: bankroll graph scale and auto-roll
        s.Cur(0, st.GraphScale);
        s.Cur(1, st.GraphBaseScale);
        s.Cur(2, st.GraphTop);
        s.Cur(3, ap.AutoRollDelay);
        s.Cur(4, ap.AutoStopRolls);
    });
    s.One([&] {  // 423: highlighted dice combinations and roll button colours
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) s.Long(6 * (d1 - 1) + d2, rf.RollHighlight[size_t(d1 + 7 * d2)]);
        for (int i = 0; i < 12; ++i) s.Long(37 + i, rf.RollButtonColors[size_t(i)]);
    });
}

// One seat's block of 466 records.
void SeatBlock(S& s, Globals& G, int32_t& seat, FileRefs& f) {
    auto& b = G.bets;
    auto& p = G.players;
    auto& st = G.stats;
    auto& ap = G.autoplay;
    auto& ab = G.autobet;
    s.One([&] {
        s.LongCur(0, seat);
        if (seat < 1 || seat > 8) OutOfRange("seat number");
        s.Cur(1, b.TotalBetsUp[size_t(seat)]);
        s.LongCur(2, ab.ScriptActive[size_t(seat)]);
        s.LongCur(3, ab.LoggedScriptActive[size_t(seat)]);
        for (int n = 1; n <= 4; ++n) s.LongCur(5 + n, p.CheckStackSlots[size_t(n)][size_t(seat)]);
    });
    const size_t ss = size_t(seat);
    s.One([&] { s.Text(0, 200, p.PlayerNames[ss], Strip::Both); });
    s.One([&] {
        s.Path(0, 200, ab.AutoBetFilePaths[ss]);
        s.Text(200, 56, f.betStamp[ss], Strip::Both);
    });
    s.One([&] { s.Path(0, 200, ab.ScriptOutputFiles[ss]); });
    s.One([&] { s.Path(0, 200, p.SessionsLogPaths[ss]); });
    s.One([&] {
        s.LongCur(0, p.AllowNegBankroll[ss - 1].Write());
        s.LongCur(1, p.BankrollInitType[ss - 1]);
        s.Cur(2, p.BankrollInitAmount[ss - 1]);
        s.Cur(3, p.AtmAmount);
        s.Cur(4, p.BankrollRollSum[ss]);
        s.Cur(5, p.InvestedBankroll[ss]);
        s.LongCur(6, ap.AutoAdjustBetAmounts[ss].Write());
        s.LongCur(7, ap.AutoTakeFullOdds[ss]);
        s.LongCur(8, ap.AutoLayFullOdds[ss]);
        s.LongCur(9, ap.AutoDownPlaceBets[ss]);
        s.LongCur(10, ap.AutoPassDice[ss]);
        s.LongCur(11, ap.HandleWinningBets[ss]);
        s.LongCur(12, ap.HandleLosingBets[ss]);
        s.LongCur(13, ap.LayBias[ss].Write());
        s.LongCur(14, ap.PlaceBias[ss].Write());
        s.LongCur(15, ap.DoBias[ss].Write());
        s.LongCur(16, ap.DontBias[ss].Write());
    });
    // Element 0 (no bet) of the two kept arrays carries the bankrolls the
    // events log compares with.
    if (s.Writing()) {
        b.PrevBetAmount[size_t(BS(0, seat))] = p.BankrollBeforeRoll[ss];
        b.BetAmountAfterRoll[size_t(BS(0, seat))] = p.BankrollLastLogged[ss];
    }
    for (BetTable* a : {&b.BetAmount, &b.PrevBetAmount, &b.BetAmountAfterRoll})
        s.PackedCur(32, kBets, [&](int v) -> Money& { return (*a)[size_t(BS(v, seat))]; });
    if (!s.Writing()) {
        p.BankrollBeforeRoll[ss] = b.PrevBetAmount[size_t(BS(0, seat))];
        p.BankrollLastLogged[ss] = b.BetAmountAfterRoll[size_t(BS(0, seat))];
    }
    s.PackedCur(32, 88, [&](int v) -> Money& { return b.EstablishedBets[size_t(BS(1 + v, seat))]; });
    s.One([&] {
        for (int n = 1; n <= 6; ++n) {
            s.Cur(n, b.LayVigUpFront[size_t((n - 1) * kSeats + seat)]);
            s.Cur(6 + n, b.BuyVigUpFront[size_t((n - 1) * kSeats + seat)]);
        }
    });
    s.PackedLong(32, 200, [&](int v) -> int32_t& { return b.BetStreaks[size_t(seat + 9 * (1 + v % 100) + 909 * (v / 100))]; });
    auto states = [&](auto& table) {
        s.One([&] {
            for (int bet = 0; bet <= 100; ++bet) s.Int16(bet, table[size_t(BS(bet, seat))]);
        });
    };
    states(b.WorkOnComeOut);
    states(b.BetWorkingState);
    for (int n = 0; n < 100; ++n)
        s.One([&] { s.Text(0, 256, p.CheckStackNames[size_t(seat + kSeats * n)], Strip::Trailing); });
    if (st.BankrollHistory.size() < size_t(1051 * kSeats)) st.BankrollHistory.resize(size_t(1051 * kSeats));
    s.PackedCur(32, 1051, [&](int v) -> Money& { return st.BankrollHistory[size_t(v * kSeats + seat)]; });
    for (auto* a : {&st.BetsDecidedStats, &st.BetsWonStats, &st.BetsLostStats})
        s.PackedCur(32, 3000, [&](int v) -> Money& {
            const int span = v / 600, bet = 1 + (v % 600) / 6, stat = 1 + v % 6;
            return (*a)[BetStatIndex(seat, span, bet, stat)];
        });
    s.PackedCur(32, 30, [&](int v) -> Money& {
        return st.ComePointResults[ComePointResultIndex(seat, v / 6, bets::kComePoints.first + v % 6)];
    });
    s.One([&] {
        for (int bet = 19; bet <= 24; ++bet) s.Cur(bet - 18, b.ComePointFlatAmount[size_t((bet - 19) * kSeats + seat)]);
    });
    for (auto* a : {&p.BeginningBankroll, &p.Bankroll, &p.BankrollHigh, &p.BankrollLow}) {
        s.One([&] {
            for (int i = 0; i < 32; ++i) s.Cur(i, (*a)[size_t(i)]);
        });
        s.One([&] {
            for (int i = 0; i < 13; ++i) s.Cur(i, (*a)[size_t(32 + i)]);
        });
    }
    s.One([&] {
        const int opRows[] = {5, 7, 9, 10};
        for (int i = 0; i < 4; ++i) s.LongCur(i, ap.HandleModifierOperator[size_t(seat + 9 * (opRows[i] - 5))]);
        for (int row = 5; row <= 12; ++row) s.Cur(4 + row - 5, ap.HandleModifierAmount[size_t(seat + 9 * (row - 5))]);
        for (int row = 5; row <= 10; ++row) s.Cur(12 + row - 5, ap.HandleModifierUnits[size_t(seat + 9 * (row - 5))]);
    });
}

void LooseChipRecords(S& s, Globals& G) {
    auto& chips = G.table.LooseChips;
    for (size_t n = 0; n < chips.size(); ++n) {
        const int m = int(n % kLooseChipsPerRecord);
        if (m == 0) s.Begin();
        LooseChip& c = chips[n];
        s.Int16(5 * m, c.seat);
        s.Int16(5 * m + 1, c.bet);
        s.Int16(5 * m + 2, c.kind);
        s.Int16(5 * m + 3, c.x);
        s.Int16(5 * m + 4, c.y);
        if (m == kLooseChipsPerRecord - 1 || n + 1 == chips.size()) s.End();
    }
}

// The whole file in order: the head, the seat blocks, the loose checks.
void AllRecords(S& s, Globals& G, FileRefs& f, size_t fileRecords) {
    s.UseReserved(&G.files.ReservedHead);
    HeadRecords(s, G, f, fileRecords);
    if (s.Writing()) {
        for (int32_t seat = 1; seat <= 8; ++seat) {
            if (G.players.PlayerNames[size_t(seat)].empty()) continue;
            s.UseReserved(&G.files.ReservedSeatBlocks[size_t(seat)]);
            int32_t at = seat;
            SeatBlock(s, G, at, f);
        }
    } else {
        // A seat the file holds no block for keeps nothing of an earlier
        // game's: a player seated there later is saved from this game alone.
        for (int seat = 1; seat <= 8; ++seat) {
            G.players.PlayerNames[size_t(seat)].clear();
            G.files.ReservedSeatBlocks[size_t(seat)].clear();
        }
        int32_t last = 0;
        for (int k = 0; k < G.players.PlayerCount; ++k) {
            std::vector<Record> kept;
            s.UseReserved(&kept);
            int32_t seat = 0;
            SeatBlock(s, G, seat, f);
            if (seat <= last) OutOfRange("seat order");
            if (G.players.PlayerNames[size_t(seat)].empty()) OutOfRange("player name");
            last = seat;
            G.files.ReservedSeatBlocks[size_t(seat)] = std::move(kept);
        }
    }
    s.UseReserved(nullptr);
    LooseChipRecords(s, G);
}

bool InList(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

void CheckSeatIndex(int v, const char* what) {
    if (v < 0 || v > 8) OutOfRange(what);
}

[[noreturn]] void AmountOutOfRange(const std::string& what) { throw FileFault("Overflow (" + what + ")", 6); }

// The configuration's amount boxes hold seven characters.
const Money kMostTyped = 9999999;

// How many times the largest limit a bet may hold at most: room for bets
// placed before the limits or payoffs were lowered.
constexpr int kLoweredLimitRoom = 100;

Money MostOnABet(const BetState& b) {
    const Money stake = std::max(PayoffReachOf(b).stake, Money(kLoweredLimitRoom));
    const __int128 most = __int128(kMostTyped.Raw()) * stake.Raw() / Money::kScale;
    return most > kMostAmount.Raw() ? kMostAmount : Money::FromRaw(int64_t(most));
}

// Every amount of a file read lies within what the program itself gives it:
// the table's rules, limits and payoffs within what their configuration
// boxes take, bets, bankrolls and the amounts that follow them within the
// amounts the program holds. Anything else is a damaged file: taken, it
// would carry sums past the range of Money.
void CheckReadAmounts(const Globals& G) {
    const auto& b = G.bets;
    const auto& p = G.players;
    const auto& st = G.stats;
    const auto within = [](Money v, Money least, Money most, const char* what) {
        if (v < least || v > most) AmountOutOfRange(what);
    };
    // The odds multiples' boxes hold four characters, the vig percentages'
    // three, the comp rate's and the payoffs' five.
    const Money kMostOdds = 9999, kMostVig = Money::Ratio(999, 100), kMostFive = 99999;
    for (Money v : {b.MinPlacardBet, b.MinPlacardPropBet, b.MaxPlacardBet, b.MaxPropBetPayoff, b.MaxOddsBet, b.MaxFireBet})
        within(v, 0, kMostTyped, "table limit");
    for (Money v : {b.OddsAllowed410, b.OddsAllowed59, b.OddsAllowed68}) within(v, 0, kMostOdds, "odds allowed");
    for (Money v : {b.LayVigPct, b.BuyVigPct}) within(v, 0, kMostVig, "vig");
    within(G.config.CompRate, 0, kMostFive, "comp rate");
    const auto payoffs = [&](const auto& table, int first, int last) {
        for (int i = first; i <= last; ++i) {
            const PayoffEntry& e = table[size_t(i)];
            within(e.Amount, -kMostFive, kMostFive, "payoff");
            within(e.Base, 0, kMostFive, "payoff base");
        }
    };
    payoffs(b.Payoffs, 1, 100);
    payoffs(b.SevenPoint7Payoffs, 1, 2);
    payoffs(b.MidwayPayoffs, 1, 5);
    payoffs(b.FirePayoffs, 1, 6);
    payoffs(b.FieldPayoffs, 1, 21);  // the dice combinations
    within(p.AtmAmount, 0, kMostTyped, "ATM amount");

    const auto held = [&](Money v, const char* what) { within(v, -kMostAmount, kMostAmount, what); };
    // A layout bet holds at most what the table can put on one: the largest
    // limit its configuration takes, as far past it as the file's payoffs
    // let a lay or a proposition go, with room for bets placed before the
    // limits or payoffs were lowered. Within that, every roll the table
    // makes keeps the amounts within what a saved game holds.
    const Money onABet = MostOnABet(b);
    const auto bet = [&](Money v) { within(v, -onABet, onABet, "bet amount"); };
    for (int seat = 1; seat <= 8; ++seat) {
        if (p.PlayerNames[size_t(seat)].empty()) continue;
        within(p.BankrollInitAmount[size_t(seat - 1)], -kMostTyped, kMostTyped, "starting bankroll");
        held(b.TotalBetsUp[size_t(seat)], "bets up");
        for (int n = 0; n < kBets; ++n)
            for (const BetTable* a : {&b.BetAmount, &b.PrevBetAmount, &b.BetAmountAfterRoll}) {
                // Element 0 of the kept tables carries a bankroll; the check
                // stacks hold any amount the table holds.
                const Money v = std::as_const(*a)[size_t(BS(n, seat))];
                if (n >= 1 && n <= kLastBet) bet(v);
                else held(v, "bet amount");
            }
        // The seat's bets up, by which a roll weighs what it could win, hold
        // at least its layout bets, as the table keeps them.
        __int128 layout = 0;
        for (int n = 1; n <= kLastBet; ++n) layout += std::as_const(b.BetAmount)[size_t(BS(n, seat))].Raw();
        if (layout > b.TotalBetsUp[size_t(seat)].Raw()) AmountOutOfRange("bets up");
        for (int n = 1; n <= 88; ++n) bet(b.EstablishedBets[size_t(BS(n, seat))]);
        for (int n = 0; n < 6; ++n) {
            bet(b.LayVigUpFront[size_t(n * kSeats + seat)]);
            bet(b.BuyVigUpFront[size_t(n * kSeats + seat)]);
            bet(b.ComePointFlatAmount[size_t(n * kSeats + seat)]);
        }
        for (size_t v = 0; v < 1051 && v * kSeats + size_t(seat) < st.BankrollHistory.size(); ++v)
            held(st.BankrollHistory[v * kSeats + size_t(seat)], "bankroll");
        // The handling amounts may hold any amount: the requests made from
        // them are held within range, negative ones go to 0 when the game
        // is taken, and that of row 5 to its size, which the lowest has not.
    }
    for (const auto* a : {&p.BeginningBankroll, &p.Bankroll, &p.BankrollHigh, &p.BankrollLow})
        for (Money v : *a) held(v, "bankroll");
}

// Every index, enum and count of a file read, before the game takes it:
// values that index arrays refuse the file; settings with a safe default
// come back in range.
void CheckReadGame(Globals& G) {
    auto& p = G.players;
    auto& d = G.dice;
    auto& t = G.table;
    auto& b = G.bets;
    for (auto [v, what] : {std::pair{p.Bettor, "Bettor"}, {p.Shooter, "Shooter"}, {p.LastShooter, "LastShooter"},
                           {p.HandStarter, "HandStarter"}, {p.CheckStacksPlayer, "CheckStacksPlayer"},
                           {G.config.ConfigurePlayer, "ConfigurePlayer"}, {G.stats.BankrollGraphPlayer, "BankrollGraphPlayer"},
                           {G.autobet.AutoBetEditorPlayer, "AutoBetEditorPlayer"}, {G.stats.SessionsLogPlayer, "SessionsLogPlayer"},
                           {G.stats.BetTrendsPlayer, "BetTrendsPlayer"}})
        CheckSeatIndex(v, what);
    for (int v : {d.Point, d.PointBeforeRoll, d.PointBeforeLastRoll})
        if (!InList(v, {0, 4, 5, 6, 8, 9, 10})) OutOfRange("Point");
    if (d.Die1 < 1 || d.Die1 > 6 || d.Die2 < 1 || d.Die2 > 6) OutOfRange("dice");
    if (d.RngChoice < 0 || d.RngChoice > 7) OutOfRange("RngChoice");
    if (!(b.SelectedCheck >= 0 && b.SelectedCheck <= 10 && b.SelectedCheck != 6) && !InList(b.SelectedCheck, {990, 991, 992}))
        OutOfRange("SelectedCheck");
    if (G.stats.GraphPoints < 0 || G.stats.GraphPoints > 525) OutOfRange("GraphPoints");
    if (G.rollfiles.NextRollNumber < 0 || G.rollfiles.LastRollNumber < 0) OutOfRange("roll number");
    for (int seat = 1; seat <= 8; ++seat) {
        if (p.PlayerNames[size_t(seat)].empty()) continue;
        for (int n = 1; n <= 4; ++n) {
            const int slot = p.CheckStackSlots[size_t(n)][size_t(seat)];
            if (slot < 100 || slot > 199) OutOfRange("checkstack slot");
        }
        // The handling choices pick a settlement step 0..7 for every decided bet.
        for (int32_t choice : {G.autoplay.HandleWinningBets[size_t(seat)], G.autoplay.HandleLosingBets[size_t(seat)]})
            if (choice < 0 || choice > 7) OutOfRange("handling choice");
        // Only a CheckStack may hold less than nothing; the gate steps a
        // layout bet down from what it holds.
        for (int bet = 1; bet <= kLastBet; ++bet)
            if (std::as_const(b.BetAmount)[size_t(BS(bet, seat))] < Money()) OutOfRange("bet amount");
        for (int bet = 0; bet <= 100; ++bet) {
            if (!InList(b.BetWorkingState[size_t(BS(bet, seat))], {-1, 0, 1, 2})) OutOfRange("working state");
            if (!InList(b.WorkOnComeOut[size_t(BS(bet, seat))], {-1, 0, 1})) OutOfRange("working default");
        }
    }
    for (const LooseChip& c : t.LooseChips)
        if (!IsValidLooseChip(c.seat, c.bet, c.kind)) OutOfRange("loose check");
    CheckReadAmounts(G);

    // Settings that fall back to a safe value.
    t.ViewWidth = CheckedViewWidth(t.ViewWidth);
    t.ViewAngle = ((t.ViewAngle % 360) + 360) % 360;
    if (t.CheckStyle < 1 || t.CheckStyle > 7) t.CheckStyle = 2;
    t.DiceStyle = CheckedDiceStyle(t.DiceStyle);
    if (t.DiceAction < 0 || t.DiceAction > 2) t.DiceAction = 0;
    if (G.config.ProbabilityDisplay < 0 || G.config.ProbabilityDisplay > 3) G.config.ProbabilityDisplay = 0;
    if (t.PropPanel < 1 || t.PropPanel > 3) t.PropPanel = 1;
    if (!InList(t.StatusBoxPlacement, {0, 94, 95, 96, 97, 98, 99})) t.StatusBoxPlacement = 95;
    if (t.SpotlightLevel < 0 || t.SpotlightLevel > 3) t.SpotlightLevel = 1;
    for (int32_t& x : t.TableTextures)
        if (x < 0 || x > 15) x = 0;
    // A sound choice names an entry of its list, or past the last entry
    // "< random >" (the dice, check and win lists with more than one entry).
    auto sound = [](int32_t& v, const std::vector<std::string>& list, bool random) {
        const int32_t n = int32_t(list.size()) - 1;
        if (v < 0 || v > n + (random && n > 1 ? 1 : 0)) v = 0;
    };
    sound(d.StickPersonVoice, d.StickPersonVoices, false);
    sound(d.DiceSound, d.DiceSounds, true);
    sound(d.CheckSound, d.CheckSounds, true);
    sound(d.WinSound, d.WinSounds, true);
    if (G.config.BaseComps < 0 || G.config.BaseComps > 2) G.config.BaseComps = 0;
    if (b.BarDont != 2 && b.BarDont != 12) b.BarDont = 12;
    if (b.BetNeededToShoot < 0 || b.BetNeededToShoot > 2) b.BetNeededToShoot = 1;
    if (b.RoundBuyVig < 0 || b.RoundBuyVig > 2) b.RoundBuyVig = 0;
    if (b.RoundLayVig < 0 || b.RoundLayVig > 2) b.RoundLayVig = 0;
    if (G.rollfiles.RecorderState < 0 || G.rollfiles.RecorderState > 2) G.rollfiles.RecorderState = 0;
    for (int seat = 1; seat <= 8; ++seat)
        if (p.BankrollInitType[size_t(seat - 1)] < 0 || p.BankrollInitType[size_t(seat - 1)] > 2)
            p.BankrollInitType[size_t(seat - 1)] = 0;
    // The screens' options: flags are true or false, font sizes ones the
    // windows can show, scroll positions not before the first row.
    auto& st = G.stats;
    for (Flag* fl : {&p.EventsLogFontBold, &p.EventsLogFontItalic, &p.CheckStacksDisplayZero, &p.CheckStacksFontBold,
                     &p.CheckStacksFontItalic, &st.IncludeZeroOutcomes, &st.ShowMiscData, &st.HandsShowPercent,
                     &st.DisplayRefLines})
        *fl = ToFlag(*fl != 0);
    if (p.EventsLogFontSize < 0 || p.EventsLogFontSize > 200) p.EventsLogFontSize = 0;
    p.CheckStacksFontSize = CheckStacksFontSizeToShow(p.CheckStacksFontSize);
    for (int32_t* row : {&p.CheckStacksScroll, &G.config.AdvantageScroll, &G.config.PayoffsScroll})
        if (*row < 0) *row = 0;
    if (G.config.ConfigTab < 0 || G.config.ConfigTab > 9) G.config.ConfigTab = 0;
    if (st.GraphColor < 0 || st.GraphColor > 9) st.GraphColor = 0;
}

std::string Escaped(const std::string& path) { return EscapeAmpersands(path); }

bool IsEmptyFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::file_size(path, ec) == 0 && !ec;
}

void Notice(const std::string& text, const std::string& title) { ShowMessage(text, title, 1, kHelpGameFile); }

std::string FileInUseText(const char* what, const char* verb, const char* change, const std::string& path) {
    return std::string("The following ") + what + " (that was " + verb + " when this game " + "was saved) " + change +
           kCR + kCR + path;
}

// Steps after the records have been taken: the files in use, the values
// the file does not hold, and the windows.
void AfterOpening(const std::string& path, FileRefs& f, bool defaultFile) {
    auto& p = g.players;
    auto& rf = g.rollfiles;
    auto& c = g.core;
    auto& ab = g.autobet;
    // A seat the file holds no player for keeps nothing of the game before.
    for (int seat = 1; seat <= 8; ++seat) EmptyUnheldSeat(seat);
    g.dice.DiceTotal = g.dice.Die1 + g.dice.Die2;
    // The Fire bet pays by how many different points were made: one bit of
    // the stored mask for each of the six.
    g.dice.FirePointCount = std::popcount(uint32_t(g.dice.FirePointsMade) & 0x3fu);
    MarkAllBetRowsHeld();  // the bet tables came from the file
    MarkAllHandRowsHeld();
    BankrollMarksChanged();
    SetViewAngle(g.table.ViewAngle);
    UpdateViewScales();
    SetBankrollGraphColors(g.stats.GraphColor);  // the graph's colours follow its scheme

    // The dice roll file.
    bool resetRolls = false;
    const int32_t recorder = rf.RecorderState;
    const int64_t next = rf.NextRollNumber, last = rf.LastRollNumber;
    CloseDiceRollFile();
    rf.DiceRollFilePath = f.rollPath;
    if (!f.rollPath.empty()) {
        const bool exists = FileExists(f.rollPath);
        const RollFileUse use = exists ? StoredRollFileUse(f.rollPath) : RollFileUse::Refused;
        if (exists && use == RollFileUse::Refused) {
            // Recording writes into this file: one of another kind, or an
            // empty one outside the program folder (nothing in it shows that
            // the program made it), is left alone.
            Notice(IsEmptyFile(f.rollPath)
                       ? FileInUseText("Dice Roll file", "in use", "holds no rolls yet:", f.rollPath) + kCR + kCR +
                             "An empty file outside the Rollwise folder may belong to another program, so it has not " +
                             "been opened. Open it again from the Dice Roll Files window to record into it."
                       : f.rollPath + kCR + "is either from an earlier version, has been corrupted, or is " +
                             "not a true Rollwise dice roll file.",
                   "Unable to Open Dice Roll File");
            rf.DiceRollFilePath.clear();
            resetRolls = true;
        } else if (!exists || !OpenDiceRollFile(f.rollPath, 0, use == RollFileUse::PlaybackOnly)) {
            Notice(FileInUseText("Dice Roll file", "in use", "was not found:", f.rollPath), "Missing Dice Roll File");
            rf.DiceRollFilePath.clear();
            resetRolls = true;
        } else {
            rf.RecorderState = use == RollFileUse::PlaybackOnly && recorder == 1 ? 0 : recorder;
            if (use == RollFileUse::PlaybackOnly)
                Notice(f.rollPath + kCR + "holds bytes that are not dice rolls as Rollwise records them, so it has " +
                           "been opened for playback only: no rolls will be recorded into it or changed in it.",
                       "Dice Roll File Opened for Playback Only");
            if (FileStamp(f.rollPath) != f.rollStamp) {
                Notice(FileInUseText("Dice Roll file", "in use", "has been changed:", f.rollPath), "Altered Dice Roll File");
                resetRolls = true;
            }
        }
    }
    rf.NextRollNumber = next;
    rf.LastRollNumber = last;
    rf.RollSelectionEnd = next;
    if (rf.DiceRollFilePath.empty()) rf.RecorderState = 0;

    // The probability file: one that is there but cannot be read counts as
    // missing, as the game has already been taken.
    if (!f.probPath.empty()) {
        bool read = false;
        try {
            read = FileExists(f.probPath) && OpenProbabilityFile(f.probPath, false) != 0;
        } catch (const FileFault&) {
        }
        if (!read)
            Notice(FileInUseText("Probability file", "in use", "was not found:", f.probPath), "Missing Probability File");
        else if (FileStamp(f.probPath) != f.probStamp)
            Notice(FileInUseText("Probability file", "in use", "has been changed:", f.probPath), "Altered Probability File");
    }

    // The events log.
    EventsLog().Flush();
    p.EventsLogPath = f.logPath;
    if (p.EventsLogPath.empty()) p.EventsLogPath = c.AppFolder + "Events Log.txt";
    else if (!FileExists(p.EventsLogPath)) {
        Notice(FileInUseText("Events Log", "open", "was not found.", p.EventsLogPath), "Missing Events Log");
        p.EventsLogPath = c.AppFolder + "Events Log.txt";
    } else if (!StoredPathWritable(StoredFile::EventsLog, p.EventsLogPath)) {
        // Events are appended here and a new session may delete it: a file
        // that does not begin as a log does is left alone.
        const std::string byDefault = c.AppFolder + "Events Log.txt";
        Notice(EscapeAmpersands(p.EventsLogPath) + kCR +
                   "is either from an older version, has been corrupted, or is not a true Rollwise Events Log." + kCR +
                   kCR + "The following Events Log will be used instead:" + kCR + kCR + byDefault,
               "Unable to Open Rollwise Events Log");
        p.EventsLogPath = byDefault;
    }

    SetStickPersonSounds();
    // Check values the configuration window would refuse (not above zero,
    // out of order, not whole multiples of the smallest, beyond what their
    // boxes take) go back to the defaults: the window's tab for them is where
    // the user would have to mend them.
    {
        const auto& d = g.bets.Denominations;
        bool usable = true;
        for (int i = 1; i <= 5; ++i) {
            if (d[size_t(i)].Raw() <= 0 || d[size_t(i)] > kMostTyped) usable = false;
            else if (i > 1 && (d[size_t(i)] < d[size_t(i - 1)] || !IsWholeMultiple(d[size_t(i)], d[1]))) usable = false;
        }
        if (!usable) RestoreDefaultDenominations();
    }
    // The whole-payoff units follow the payoff tables and the smallest check
    // the file brought.
    ComputePayoffUnits();

    // The table window's menus and the bet entry box.
    auto& t = g.table;
    for (Flag* fl : {&t.AutoSizeChecked, &t.EnterBetVisible, &t.DisplayBetAmounts}) *fl = ToFlag(*fl != 0);
    if (!((t.EnterBetTag >= 1 && t.EnterBetTag <= 83) || (t.EnterBetTag >= 101 && t.EnterBetTag <= 104))) t.EnterBetTag = 1;
    if (t.StatusBoxSize < 0 || t.StatusBoxSize > 3) t.StatusBoxSize = 0;
    for (int seat = 1; seat <= 8; ++seat)
        for (int32_t* a : {&ab.AllowReset[size_t(seat)], &ab.AllowActForOthers[size_t(seat)], &ab.AllowActivateFiles[size_t(seat)]})
            *a = ToFlag(*a != 0);
    auto& st = g.stats;
    if (st.GraphScale.Raw() <= 0) st.GraphScale = Money::FromRaw(2000);
    if (st.GraphBaseScale.Raw() <= 0) st.GraphBaseScale = st.GraphScale;
    CheckRunSettings();

    // The seats: script files, sessions logs, working states, modifiers.
    PerSeatBet<int32_t> working = g.bets.BetWorkingState;
    for (int seat = 1; seat <= 8; ++seat) {
        const std::string name = p.PlayerNames[size_t(seat)];
        if (name.empty()) continue;
        const std::string script = ab.AutoBetFilePaths[size_t(seat)], output = ab.ScriptOutputFiles[size_t(seat)];
        ClearAutoBets(seat);
        if (!script.empty()) {
            if (!FileExists(script)) {
                Notice(name + "'s auto-bet file was not found:" + kCR + kCR + script, "Auto-Bet File Not Found");
            } else if (!StoredPathWritable(StoredFile::ScriptFile, script)) {
                // Saving the script writes here: a file that is no script is not taken.
                Notice("An error occurred while attempting to load " + name + "'s auto-bet file:" + kCR + kCR + script,
                       "Unable To Open Auto-Bet File");
            } else if (OpenAutoBets(seat, script) != -1) {
                Notice(name + "'s auto-bet file could not be opened:" + kCR + kCR + script + kCR + kCR + c.LastErrorText,
                       "Auto-Bet File Not Opened");
            } else if (FileStamp(script) != f.betStamp[size_t(seat)]) {
                Notice(name + "'s auto-Bet file has been changed:" + kCR + kCR + script, "Auto-Bet File Changed");
            }
        }
        // The next output command appends to this file without the script
        // opening it again: one outside the program folder is not kept.
        if (StoredPathWritable(StoredFile::ScriptOutput, output)) ab.ScriptOutputFiles[size_t(seat)] = output;
        // An empty script (never saved, or its file gone) runs nothing.
        if (ScriptIsEmpty(seat)) ab.ScriptActive[size_t(seat)] = kOff;
        std::string& log = p.SessionsLogPaths[size_t(seat)];
        const std::string byName = PlayerSessionsLogPath(name);
        if (FileExists(log) && !StoredPathWritable(StoredFile::SessionsLog, log)) {
            // A finished session is appended here: a file of another kind is left alone.
            Notice(EscapeAmpersands(log) + kCR +
                       "is either from an older version, has been corrupted, or is not a true Rollwise Sessions Log." +
                       kCR + kCR + "The following Sessions Log will be used instead:" + kCR + kCR + byName,
                   "Unable to Open Rollwise Sessions Log");
            log = byName;
        } else if (!FileExists(log) && log != DefaultSessionsLogPath(name) && log != byName) {
            Notice("The following Sessions Log for " + name + " was not found: " + kCR + kCR + log + kCR + kCR +
                       (FileExists(byName) ? "The following existing Sessions Log will be opened instead:"
                                           : "The following new Sessions Log will be created and opened instead:") +
                       kCR + kCR + byName,
                   "Sessions Log Not Found");
            log = byName;
        }
        auto& ap = g.autoplay;
        // Row 5 keeps its size; the lowest amount has none and goes to 0
        // below with the other negative amounts.
        if (Money& first = ap.HandleModifierAmount[size_t(seat)]; first != Money::Min()) first = first.Abs();
        for (int row = 5; row <= 12; ++row) {
            const size_t i = size_t(seat + 9 * (row - 5));
            if (ap.HandleModifierOperator[i] < 0 || ap.HandleModifierOperator[i] > 3) ap.HandleModifierOperator[i] = 0;
            if (ap.HandleModifierAmount[i].Raw() < 0) ap.HandleModifierAmount[i] = Money();
            if (row <= 10 && (ap.HandleModifierUnits[i] < 0 || ap.HandleModifierUnits[i] > 6)) ap.HandleModifierUnits[i] = Money();
        }
    }
    UpdateAnyScriptActive();
    if (p.PlayerCount > 0) {
        ApplyWorkingDefaults();
        for (int seat = 1; seat <= 8; ++seat)
            if (!p.PlayerNames[size_t(seat)].empty())
                for (int bet = 0; bet <= 100; ++bet) g.bets.BetWorkingState[size_t(BS(bet, seat))] = working[size_t(BS(bet, seat))];
    }

    g.files.GameFilePath = defaultFile ? "" : TrimSpaces(path);
    if (resetRolls) {
        rf.NextRollNumber = 1;
        rf.LastRollNumber = 0;
        rf.RollSelectionEnd = 1;
        rf.RecorderState = 0;
    }
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= kLastBet; ++bet)
            g.bets.LoggedWorkingState[size_t(BS(bet, seat))] = g.bets.BetWorkingState[size_t(BS(bet, seat))];

    if (defaultFile) {
        t.TableWindowTop = f.table.top;
        t.TableWindowLeft = f.table.left;
        t.TableWindowHeight = f.table.height;
        t.TableWindowWidth = f.table.width;
        g.files.WindowsToRestore = kOn;
        g.files.RestoreTableState = f.table.state;
        for (int w = 0; w < kGameWindows; ++w) g.files.RestoreWindowOpen[size_t(w)] = ToFlag(f.open[size_t(w)] != 0);
        RestoreGameWindows();
    }

    ab.ScriptsCompiled = kOff;
    SetMidwaySpots();
    Screens().DrawTable();
    Screens().RefreshAllScreens();
    g.files.GameModified = kOff;
    gPort->GameChanged();
}

// The refs of the state as it is now, for writing.
FileRefs CurrentRefs() {
    FileRefs f;
    f.header = kGameFileHeader;
    f.table = gPort->CurrentTablePlace();
    for (const WindowEntry& e : WindowTable(g)) f.open[size_t(e.window)] = *e.open;
    f.rollPath = g.rollfiles.DiceRollFilePath;
    if (!f.rollPath.empty()) f.rollStamp = FileStamp(f.rollPath);
    if (FileExists(g.players.EventsLogPath)) {
        f.logPath = g.players.EventsLogPath;
        f.logStamp = FileStamp(f.logPath);
    }
    for (int seat = 1; seat <= 8; ++seat)
        if (!g.autobet.AutoBetFilePaths[size_t(seat)].empty())
            f.betStamp[size_t(seat)] = FileStamp(g.autobet.AutoBetFilePaths[size_t(seat)]);
    return f;
}

void RefuseOpen(const std::string& path, const FileFault& e) {
    SetLastError(e.what(), e.number, "Open Game");
    if (e.number == 53)
        ShowMessage(Escaped(path) + kCR + kCR + "File not found." + kCR + kCR + "Check path, filename, or device.",
                    "Game File Not Found", kStopBox, kHelpGameFile);
    else
        ShowMessage(std::string("An error occurred while attempting to open:") + kCR + kCR + Escaped(path) + kCR + kCR +
                        "It may be corrupted or not a true Rollwise game file. " + kCR + kCR +
                        "Check path, filename, or device.",
                    "Unable to Open Rollwise Game File", kStopBox, kHelpGameFile);
}

}  // namespace

TableWindowPlace GameFilePort::CurrentTablePlace() {
    const auto& t = g.table;
    return {0, t.TableWindowTop, t.TableWindowLeft, t.TableWindowHeight, t.TableWindowWidth};
}

GameFilePort& GameFileWindows() { return *gPort; }
void SetGameFilePort(GameFilePort* port) { gPort.Set(port); }

bool IsDefaultGameFile(const std::string& path) { return EqualsNoCase(FileNameOf(path), "default.crp"); }

bool SaveGameFile(const std::string& pathGiven, std::string* failure) {
    const std::string path = TrimSpaces(pathGiven);
    // Whether a failure leaves a file of the user's that can be called unchanged.
    std::error_code ec;
    const auto there = std::filesystem::symlink_status(path, ec).type();
    const bool existed = there == std::filesystem::file_type::regular || there == std::filesystem::file_type::symlink;
    try {
        FileRefs f = CurrentRefs();
        // Changed probabilities of the default game go to "default.prb" first.
        if (g.files.ProbModified) {
            if (IsDefaultGameFile(path)) {
                SaveProbabilityFile(g.core.AppFolder + "default.prb");
                f.probPath = g.files.ProbFilePath;
                f.probStamp = FileStamp(f.probPath);
            }
        } else if (FileExists(g.files.ProbFilePath)) {
            f.probPath = g.files.ProbFilePath;
            f.probStamp = FileStamp(f.probPath);
        }
        std::vector<Record> records;
        records.reserve(size_t(kGameHeadRecords + 8 * kSeatBlockRecords));
        RecordStream s(true, records);
        AllRecords(s, g, f, 0);
        // What is written opens again: the records are read back as an
        // opening reads them, and a game the opening would refuse is not
        // saved over the file that is there.
        try {
            const auto back = std::make_unique<Globals>(g);
            FileRefs refs;
            RecordStream r(false, records);
            AllRecords(r, *back, refs, records.size());
            CheckReadGame(*back);
        } catch (const FileFault& e) {
            throw FileFault(std::string("the game would not open again: ") + e.what(), e.number);
        }
        WriteRecordFile(path, records);
    } catch (const FileFault& e) {
        SetLastError(e.what(), e.number, "Save Game File");
        std::string text = Escaped(path) + kCR + kCR + "could not be saved: " + e.what() + ".";
        if (existed) text += "\r\rThe file that was there before is unchanged.";
        if (failure) *failure = text;
        else ShowMessage(text, "Unable to Save Game File", kStopBox, kHelpGameFile);
        return false;
    }
    g.files.GameFilePath = IsDefaultGameFile(path) ? "" : path;
    g.files.GameModified = kOff;
    gPort->GameChanged();
    return true;
}

int32_t OpenGame(const std::string& pathGiven) {
    const std::string path = TrimSpaces(pathGiven);
    const bool defaultFile = IsDefaultGameFile(path);
    // The header is the test of the file's kind. It is read first, so that
    // a long file of another kind is never read whole.
    std::string text;
    try {
        if (!FileExists(path)) throw FileFault("File not found", 53);
        text = ReadFileStart(path, 200);
        if (text.empty() && !std::ifstream(path, std::ios::binary)) throw FileFault("Path/File access error", 75);
    } catch (const FileFault& e) {
        RefuseOpen(path, e);
        return 0;
    }
    RemoveSaveLeftover(path);   // a copy a save cut short left beside it
    if (text.find("Rollwise") == std::string::npos) {
        ShowMessage(Escaped(path) + kCR + kCR + "This is not a Rollwise game file.", "Unable to Open File", kStopBox,
                    kHelpGameFile);
        return 0;
    }
    if (text.find(kGameFileHeader) == std::string::npos) {
        ShowMessage(Escaped(path) + kCR + kCR +
                        "This file appears to be from an incompatible version or is not a true Rollwise game file.",
                    "Unable to Open Rollwise Game File", kStopBox, kHelpGameFile);
        return 0;
    }
    // A file cut inside a record, or longer than any game the program
    // writes (a few MiB at most), is a damaged game file; a long one is
    // refused by its length alone, before anything is read into memory.
    constexpr uintmax_t kLongestGameFile = uintmax_t(256) << 20;
    FileRefs f;
    std::unique_ptr<Globals> staged;
    try {
        std::error_code ec;
        if (std::filesystem::file_size(path, ec) > kLongestGameFile && !ec) throw FileFault("Out of memory", 7);
        std::vector<Record> records = ReadRecordFile(path);
        staged = std::make_unique<Globals>(g);
        if (records.size() < 4) throw FileFault("Input past end of file", 62);
        if (!defaultFile) {
            // Another game file keeps the windows where they are and the
            // saved views as they are: its records 2 to 4 are read as the
            // current ones.
            std::vector<Record> current, reserved;
            for (size_t i = 1; i < 4 && i < g.files.ReservedHead.size(); ++i) reserved.push_back(g.files.ReservedHead[i]);
            RecordStream w(true, current);
            w.UseReserved(&reserved);
            FileRefs now = CurrentRefs();
            WindowRecords(w, g, now);
            std::copy(current.begin(), current.end(), records.begin() + 1);
        }
        RecordStream s(false, records);
        AllRecords(s, *staged, f, records.size());
        CheckReadGame(*staged);
    } catch (const FileFault& e) {
        RefuseOpen(path, e);
        return 0;
    } catch (const std::exception& e) {
        RefuseOpen(path, FileFault(e.what(), 7));
        return 0;
    }
    g = std::move(*staged);
    staged.reset();
    AfterOpening(path, f, defaultFile);
    return -1;
}

const char* GameWindowName(GameWindow w) { return kWindowNames[size_t(w)]; }

Flag& WindowOpenFlag(GameWindow w) { return *WindowTable(g)[size_t(w)].open; }

void RestoreGameWindows() {
    auto& files = g.files;
    if (!files.WindowsToRestore || !gPort.IsSet()) return;  // no windows yet
    files.WindowsToRestore = kOff;
    const auto& t = g.table;
    gPort->PlaceTableWindow({files.RestoreTableState, t.TableWindowTop, t.TableWindowLeft, t.TableWindowHeight,
                             t.TableWindowWidth});
    std::string failed;
    for (const WindowEntry& e : WindowTable(g)) {
        const bool open = files.RestoreWindowOpen[size_t(e.window)] != 0;
        gPort->RestoreWindow(e.window, open);
        // A window sets its open flag as it loads: one that did not is
        // closed again rather than left half made.
        if (open && !*e.open) {
            gPort->RestoreWindow(e.window, false);
            failed += std::string(failed.empty() ? "" : ", ") + GameWindowName(e.window);
        }
    }
    if (!failed.empty()) SetLastError("Windows that could not be reopened: " + failed, 0, "Restore Game Windows");
}

void OpenStartupGameFile(const std::string& commandLine) {
    std::string line = TrimSpaces(Trim(commandLine));
    const std::string defaultPath = g.core.AppFolder + "default.crp";
    if (!line.empty()) {
        std::string path = line;
        if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = Trim(path.substr(1, path.size() - 2));
        const std::string name = ToLower(FileNameOf(path));
        const std::string lower = ToLower(path);
        if (name.find(".crp") != std::string::npos && lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".crp") == 0 &&
            OpenGame(path) != 0)
            return;
        std::string text = line + kCR + kCR + "This is not a recognized as a Rollwise game filename.";
        if (FileExists(defaultPath)) text += std::string(kCR) + "The last default game file will be opened instead.";
        ShowMessage(text, "Unable to Open Rollwise Game File", kStopBox, kHelpGameFile);
    }
    if (FileExists(defaultPath) && OpenGame(defaultPath) != 0) return;
    gPort->FitNewGame();
    Screens().DrawTable();
    Screens().RefreshAllScreens();
}
