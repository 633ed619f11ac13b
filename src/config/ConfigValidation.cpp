/*
 * Finds the first configuration value that cannot be accepted and describes it as a ConfigRefusal
 * naming the tab, control and message. FindConfigRefusal runs CheckValues, Limits and Payoffs in
 * that order and stops at the first refusal; none of them changes a setting or shows a message,
 * which is left to ShowConfigRefusal. Separately, OfferComeOutStandard compares the house's
 * come-out settings with an earlier copy and can hand them on to seated players.
 */
#include "config/ConfigValidation.h"

#include "config/PayoffTables.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "game/Payoffs.h"

namespace {

constexpr int64_t kStopOk = 513;      // OK, stop icon
constexpr int64_t kStopOkHelp = 529;  // OK and Help, stop icon
constexpr int64_t kAskYesNo = 5126;   // Yes and No, question icon, Yes the default
constexpr int32_t kHelp = 130;
const char kCR = char(13);

ConfigRefusal Refuse(int tab, ConfigFocus focus, int index, std::string title, std::string text, int64_t style) {
    return ConfigRefusal{tab, focus, index, std::move(title), std::move(text), style};
}

// Values are stored from 1 while the focus index counts from 0, hence `l - 1`. Equal neighbours
// pass, as only a smaller value breaks the order. Values of 5, 25, 100 are fine so far, but 5, 12
// is refused because 12 is not a multiple of 5.
std::optional<ConfigRefusal> CheckValues() {
    const auto& d = g.bets.Denominations;
    for (int l = 1; l <= 5; ++l) {
        const Money v = d[size_t(l)];
        if (v == Money(0))
            return Refuse(kTabChecksDice, ConfigFocus::Denomination, l - 1, "Check Values",
                          "Check values must be greater than zero.", kStopOk);
        if (l > 1 && v < d[size_t(l - 1)])
            return Refuse(kTabChecksDice, ConfigFocus::Denomination, l - 1, "Check Values",
                          std::string("Checks must be listed in ascending order with the ") +
                              "smallest valued check in the leftmost position.",
                          kStopOkHelp);
        // The smallest check was found non-zero on the first pass, so it can be used as a divisor
        // here.
        if (l > 1 && !IsWholeMultiple(v, d[1]))
            return Refuse(kTabChecksDice, ConfigFocus::Denomination, l - 1, "Check Values",
                          "All checks must be wholly divisible by the smallest check.", kStopOkHelp);
    }
    return std::nullopt;
}

// Relies on CheckValues having passed, since the smallest check is the unit for the multiple
// tests. With a smallest check of 5, a minimum bet of 3 is too low, 12 is no multiple, and 15 is
// accepted. The maximum only has to reach the ordinary minimum and need not be a multiple.
std::optional<ConfigRefusal> Limits() {
    const auto& b = g.bets;
    const Money d = b.Denominations[1];
    const std::string least = "the smallest check denomination of " + PlainMoney(d);
    const std::string examples = "the smallest check denomination, such as " + PlainMoney(d) + ",  " +
                                 PlainMoney(d * 2) + ",  " + PlainMoney(d * 3) + ",  etc.";
    auto limit = [](ConfigFocus f, std::string text) {
        return Refuse(kTabBets, f, 0, "Configuration Limits", std::move(text), kStopOk);
    };
    if (b.MinPlacardBet < d) return limit(ConfigFocus::MinPlacardBet, "The minimum bet cannot be less than " + least);
    if (!IsWholeMultiple(b.MinPlacardBet, d))
        return limit(ConfigFocus::MinPlacardBet, "The minimum bet must be some multiple of " + examples);
    if (b.MinPlacardPropBet < d)
        return limit(ConfigFocus::MinPlacardPropBet, "The minimum prop bet cannot be less than " + least);
    if (!IsWholeMultiple(b.MinPlacardPropBet, d))
        return limit(ConfigFocus::MinPlacardPropBet, "The minimum prop bet must be some multiple of " + examples);
    if (b.MaxPlacardBet < b.MinPlacardBet)
        return limit(ConfigFocus::MaxPlacardBet,
                     std::string("The maximum bet must be greater than ") + "or equal to the minimum bet.");
    return std::nullopt;
}

ConfigRefusal PayoffRefusal(ConfigFocus focus, int index, const char* title, std::string text) {
    return Refuse(kTabPayoffs, focus, index, title, std::move(text), kStopOkHelp);
}

// The name a bet payoff row has in the messages.
std::string PayoffMessageName(int code) {
    if (code == 45 || code == 48 || (code >= 7 && code <= 12) || (code >= 19 && code <= 24)) return PayoffRowLabel(code);
    return g.bets.BetName[size_t(code)];
}

// Walks the payoff table from the top so that the first bad row is the one reported. Ordinary
// bets, SevenPoint7 and Midway must pay something on every row, whereas Fire and Field rows may
// lose or pay nothing as long as one row of the set wins.
std::optional<ConfigRefusal> Payoffs() {
    auto& b = g.bets;
    const auto& codes = PayoffRowCodes();
    for (int r = 1; r <= 80; ++r) {
        const int code = codes[size_t(r)];
        if (b.Payoffs[size_t(code)].Amount <= Money(0))
            return PayoffRefusal(ConfigFocus::PayoffRow, r, "Payoff ratio error",
                                 "The payoff on " + PayoffMessageName(code) + " must be a positive amount.");
    }
    // The focus index is a table row: SevenPoint7 takes 82 and 83, Midway 85 to 89 and Fire 91 to
    // 97. These offsets must follow the table if rows are added or moved.
    for (int c = 1; c <= 2; ++c)
        if (b.SevenPoint7Payoffs[size_t(c)].Amount <= Money(0))
            return PayoffRefusal(ConfigFocus::PayoffRow, 81 + c, "Payoff ratio error",
                                 "The payoffs on SevenPoint7 must be positive amounts.");
    for (int c = 1; c <= 5; ++c)
        if (b.MidwayPayoffs[size_t(c)].Amount <= Money(0))
            return PayoffRefusal(ConfigFocus::PayoffRow, 84 + c, "Payoff ratio error",
                                 "The payoffs on Midway must be positive amounts.");
    // A zero maximum matters only while the Fire bet is in play; the Fire payoffs below are
    // checked either way.
    if (b.UseFireBet == kOn && b.MaxFireBet == Money(0))
        return Refuse(kTabBets, ConfigFocus::MaxFireBet, 0, "Max Fire Bet", "The max Fire bet must be greater than zero.",
                      kStopOkHelp);
    bool positive = false;
    for (int n = 0; n <= 6; ++n) {
        const PayoffEntry& e = b.FirePayoffs[size_t(n)];
        // A negative amount is a loss on a wager of Base. With a base of 1, -1 loses the whole
        // wager and is allowed, while -2 would take more than was bet.
        if (e.Amount < -e.Base)
            return PayoffRefusal(ConfigFocus::PayoffRow, 91 + n, "Payoff ratio error",
                                 std::string("The loss on any Fire bet payoff cannot ") + "exceed the amount wagered.");
        positive = positive || e.Amount > Money(0);
    }
    if (!positive)
        return PayoffRefusal(ConfigFocus::PayoffRow, 91, "Payoff error",
                             "At least one of the Fire bet payoffs must be positive.");
    // Starts afresh, or a winning Fire row would hide a Field table with no winner.
    positive = false;
    for (int c = 1; c <= kFieldRows; ++c) {
        const PayoffEntry& e = b.FieldPayoffs[size_t(c)];
        if (e.Amount < -e.Base)
            return PayoffRefusal(ConfigFocus::FieldRow, c, "Payoff ratio error",
                                 std::string("The loss on any Field bet payoff cannot ") + "exceed the amount wagered.");
        positive = positive || e.Amount > Money(0);
    }
    // No single row is at fault here, so the user is sent to the first one.
    if (!positive)
        return PayoffRefusal(ConfigFocus::FieldRow, 1, "Payoff error",
                             "At least one of the Field bet payoffs must be postiive.");
    return std::nullopt;
}

}  // namespace

// The order matters: Limits divides by a check value that CheckValues has to accept first.
std::optional<ConfigRefusal> FindConfigRefusal() {
    if (auto r = CheckValues()) return r;
    if (auto r = Limits()) return r;
    return Payoffs();
}

void ShowConfigRefusal(const ConfigRefusal& r) { ShowMessage(r.text, r.title, r.style, kHelp); }

ComeOutStandard CurrentComeOutStandard() {
    // Zeroing the array gives the unused element 0 a fixed value, so comparing two standards
    // depends on bets 1 to 90 alone.
    ComeOutStandard s{};
    for (int bet = 1; bet <= 90; ++bet) s[size_t(bet)] = g.bets.WorkOnComeOut[size_t(BS(bet, 0))];
    return s;
}

void OfferComeOutStandard(ComeOutStandard& baseline) {
    const ComeOutStandard now = CurrentComeOutStandard();
    // Compares the whole standard, so a setting changed and then changed back raises no question.
    if (g.players.PlayerCount > 0 && now != baseline) {
        const std::string title = "Work On Come-out Roll";
        const std::string cr2 = std::string(2, kCR);
        const std::string question =
            "You've changed the house standard for bets that work on the come-out roll." + cr2 +
            "New players will be initialized to the new house standard when they buy-in, but players " +
            "who are already present will retain their personal settings unless you change them on the " +
            "Auto-play screen (at any time) or here now." + cr2 +
            "Would you like to make any of the present players' settings match the new house standard now?";
        if (ShowMessage(question, title, kAskYesNo, kHelp) == kAnswerYes) {
            for (int seat = 1; seat <= 8; ++seat) {
                const std::string& name = g.players.PlayerNames[size_t(seat)];
                // An empty name marks a seat without a player, which is passed over.
                if (name.empty()) continue;
                if (ShowMessage("Would you like to make " + name + "'s settings match the house standard?", title,
                                kAskYesNo, kHelp) != kAnswerYes)
                    continue;
                // Copies all 90 settings, not just those that changed, so a player who agrees
                // loses any personal choices.
                for (int bet = 1; bet <= 90; ++bet)
                    g.bets.WorkOnComeOut[size_t(BS(bet, seat))] = now[size_t(bet)];
            }
        }
    }
    // Reached whatever the answers were, and also when nobody is seated, so the same change is not
    // offered again later.
    baseline = now;
}
