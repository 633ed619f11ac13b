// The codes a compiled script carries in its function and command tokens,
// and the interpreter's run-time error codes. The numbers are those of the
// phrase table ("F126" is fn::Highest, "A481" cmd::Bet) and of the script
// files compiled before: keep them as they are.
#pragma once
#include <cstdint>

// Function codes: the value of a function token (kinds -1 and -2).
namespace fn {
// A bet of a family by its point: Lay(4) .. Buy(10).
inline constexpr int32_t Lay = 1, DontCome = 2, DontComeOdds = 3, Come = 4, ComeOdds = 5, Place = 6, Buy = 7;
inline constexpr int32_t Big = 8, Hardway = 9, Hop = 10;
inline constexpr int32_t Checkstack = 21, CheckstackName = 800;
// Roll statistics by the roll event of their argument: 31 to 39 name the
// variables 2501 to 2509, 40 to 45 the come-out figures 2600 to 2605, 46
// and 47 the points figures 4606 and 4607.
inline constexpr int32_t FirstRollFigure = 31, LastEventFigure = 39, LastComeOutFigure = 45, LastRollFigure = 47;
inline constexpr int32_t EventFigureVariables = 2501 - FirstRollFigure;
inline constexpr int32_t ComeOutFigureVariables = 2600 - (LastEventFigure + 1);
inline constexpr int32_t PointsFigureVariables = 4606 - (LastComeOutFigure + 1);
inline constexpr int32_t Player = 50, PlayerName = 850;
inline constexpr int32_t Sqr = 100, Int = 101, Abs = 102, Asc = 104, AverageBankroll = 110, Val = 117, Len = 118,
                         Input = 125, InputText = 825;
// The list functions: their argument is a list up to its terminator.
inline constexpr int32_t Highest = 126, Lowest = 127, Average = 128, StdDev = 129, Sum = 130, Count = 131,
                         HighestText = 132, LowestText = 133;
inline constexpr int32_t Die = 190, Instr = 203;
inline constexpr int32_t Left = 801, Right = 802, RemoveLeft = 803, RemoveRight = 804, Mid = 805, RemoveMid = 806,
                         Insert = 809, Str = 810, Chr = 811, Space = 812;

constexpr bool IsList(int32_t code) { return code >= Highest && code <= LowestText; }
constexpr bool IsTextList(int32_t code) { return code == HighestText || code == LowestText; }
constexpr bool IsPointBet(int32_t code) { return code >= Lay && code <= Buy; }
constexpr bool IsRollFigure(int32_t code) { return code >= FirstRollFigure && code <= LastRollFigure; }
// Left$, Right$, RemoveLeft$ and RemoveRight$: a text and a count.
constexpr bool IsTextEnd(int32_t code) { return code >= Left && code <= RemoveRight; }
}  // namespace fn

// Command codes: the value of a command token (kind -61).
namespace cmd {
inline constexpr int32_t NewSession = 100, NewSessionKeepCheckstacks = 101, NewSessionKeepRollFile = 102,
                         NewSessionKeepBoth = 103;
inline constexpr int32_t DeactivateProbabilityFile = 114, StopAutoRoll = 115, ShowSteps = 116, PassTheDice = 118,
                         DeactivateRollFile = 119, SeedRng = 130;
inline constexpr int32_t ShowMessage = 210, AskQuestion = 211, PlaySound = 212, ActivateProbabilityFile = 213;
inline constexpr int32_t OpenOutputToAppend = 220, OpenOutputCleared = 221, OutputToFile = 223;
inline constexpr int32_t AtmDeposit = 225, AtmWithdraw = 226, SeedRngWith = 230, Swap = 300, PlaybackRollFile = 310;
// Commands on targets: 450 to 499; those with an amount before their
// targets, 481 to 489.
inline constexpr int32_t BuyPlaceBet = 450, CallOff = 451, CallOn = 452, ResetWorking = 453, Clear = 460;
inline constexpr int32_t Bet = 481, MultiplyBy = 482, DivideBy = 483, Add = 484, Subtract = 485,
                         RoundToNearest = 487, RoundDown = 488, RoundUp = 489;
inline constexpr int32_t FirstOnTargets = 450, LastOnTargets = 499;

constexpr bool TakesAmount(int32_t code) { return code >= Bet && code <= RoundUp; }
constexpr bool TakesTargets(int32_t code) { return code >= FirstOnTargets && code <= LastOnTargets; }
constexpr bool StartsNewSession(int32_t code) { return code >= NewSession && code <= NewSessionKeepBoth; }
}  // namespace cmd

// Run-time error codes (RunErrorCode). A function that refuses its
// argument sets its own function code, which names its message; the
// other codes are these.
namespace rte {
inline constexpr int32_t None = 0;
inline constexpr int32_t NotAPlaceBet = 12;
inline constexpr int32_t NoWagers = 300, NoWins = 301, NoLosses = 302;
inline constexpr int32_t NoPlayerThere = 851, NotForOthers = 852, NoNewSessions = 853, NoProbabilityFiles = 854,
                         NotTheShooter = 855, NoRollFiles = 856;
inline constexpr int32_t WinningHandlingOutOfLimits = 860, LosingHandlingOutOfLimits = 861,
                         BankrollOnlyAtStart = 870;
inline constexpr int32_t RollsPerHourOutOfLimits = 900, SeedOutOfLimits = 905, RngOutOfLimits = 910,
                         CompRateOutOfLimits = 912;
inline constexpr int32_t MessagesOff = 990, SoundsOff = 992, NoText = 998;
inline constexpr int32_t VigNotLayOrBuy = 1000, RollsOutOfLimits = 1001, PointsOutOfLimits = 1002,
                         RollFileNotOpen = 1003, OutputFileNotOpen = 1004, FileNotFound = 1005, BadFileName = 1006,
                         NotARollFile = 1007, NotAProbabilityFile = 1008;
inline constexpr int32_t DivisionByZero = 9999;
inline constexpr int32_t TrappedFault = 10000;  // its message is the last-error text
}  // namespace rte
