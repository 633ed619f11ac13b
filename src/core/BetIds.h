// The bet numbers, by name: the one table of bet identities that every
// rule, table and file indexes bets by. The bets on a point run in the
// order of the points 4, 5, 6, 8, 9, 10, six to a range, so the bet of a
// point in one range and the bet of the same point in another differ by
// the distance between the ranges' first bets. The names are qualified
// (bets::kPassLine), so that no other constant of the same name is hidden.
#pragma once

namespace bets {

// A run of consecutive bet numbers, one per point or per hop.
struct BetRange {
    int first, last;
    constexpr bool Has(int bet) const { return bet >= first && bet <= last; }
    // The bet of `point` (4, 5, 6, 8, 9 or 10) in a range of the points.
    constexpr int AtPoint(int point) const { return first + (point < 7 ? point - 4 : point - 5); }
};

inline constexpr BetRange kLayBets{1, 6};            // Lay 4 .. Lay 10
inline constexpr BetRange kDontComePoints{7, 12};    // Don't Come 4 .. 10
inline constexpr BetRange kDontComeOdds{13, 18};     // Don't Come 4 Odds .. 10 Odds
inline constexpr BetRange kComePoints{19, 24};       // Come 4 .. 10
inline constexpr BetRange kComeOdds{25, 30};         // Come 4 Odds .. 10 Odds
inline constexpr BetRange kPlaceBets{31, 36};        // Place 4 .. Place 10
inline constexpr BetRange kBuyBets{37, 42};          // Buy 4 .. Buy 10

inline constexpr int kPassLine = 43;
inline constexpr int kPassLineOdds = 44;
inline constexpr int kCome = 45;
inline constexpr int kDontPass = 46;
inline constexpr int kDontPassOdds = 47;
inline constexpr int kDontCome = 48;
inline constexpr int kField = 49;
inline constexpr int kBig6 = 50;
inline constexpr int kBig8 = 51;
inline constexpr BetRange kHardways{52, 55};         // Hard 4, 6, 8, 10
inline constexpr int kHard4 = 52, kHard6 = 53, kHard8 = 54, kHard10 = 55;
inline constexpr int kTwo = 56;
inline constexpr int kThree = 57;
inline constexpr int kSeven = 58;
inline constexpr int kEleven = 59;
inline constexpr int kTwelve = 60;
inline constexpr int kCraps = 61;
inline constexpr int kCAndE = 62;
inline constexpr int kHorn = 63;
inline constexpr int kWorld = 64;
inline constexpr int kOver7 = 65;
inline constexpr int kUnder7 = 66;
inline constexpr BetRange kHops{67, 83};             // Hop 13 .. Hop 55
inline constexpr int kHop13 = 67, kHop14 = 68, kHop15 = 69, kHop16 = 70, kHop22 = 71, kHop23 = 72, kHop24 = 73,
                     kHop25 = 74, kHop26 = 75, kHop33 = 76, kHop34 = 77, kHop35 = 78, kHop36 = 79, kHop44 = 80,
                     kHop45 = 81, kHop46 = 82, kHop55 = 83;
inline constexpr int kAllSmall = 84;
inline constexpr int kAllTall = 85;
inline constexpr int kMakeAll = 86;
inline constexpr int kFourRollsNo7 = 87;
inline constexpr int kPoint7 = 88;
inline constexpr int kSevenPoint7 = 89;
inline constexpr int kMidway = 90;
inline constexpr int kFire = 91;
inline constexpr BetRange kCheckStackBets{100, 200};  // the seats' check stacks (101..104 the rail slots)

// The distance from a point's Come bet to its odds, from a Don't Come bet
// to its odds, and from a Place bet to the Buy bet on the same number.
inline constexpr int kToComeOdds = kComeOdds.first - kComePoints.first;
inline constexpr int kToDontComeOdds = kDontComeOdds.first - kDontComePoints.first;
inline constexpr int kToBuy = kBuyBets.first - kPlaceBets.first;

}  // namespace bets
