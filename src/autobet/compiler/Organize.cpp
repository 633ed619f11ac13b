/*
 * Brings each reference to a variable or function into a fixed token order: head, player, period,
 * aspect, qualifier. How many of these follow the head depends on its binding class, and slots the
 * script left out are filled with defaults. Run cuts the program into bracketed groups and the
 * text around them, Scan walks one such stretch, Fill collects a term's tokens, Check tests the
 * combination, and Write puts out the finished term. A combination that cannot be resolved throws
 * OrganizeFault, which CompileVariablesOrganize turns into a message and span.
 */
#include "autobet/compiler/Organize.h"

#include <algorithm>
#include <cmath>

#include "autobet/compiler/DisplayNames.h"
#include "autobet/compiler/StageSupport.h"
#include "state/Globals.h"

namespace {

constexpr const char* kAmbiguous = "Ambiguous variable references";

struct OrganizeFault {
    std::string text;
    int at;  // scan position the span's end is looked for from
};

// The class settles which slots follow the head: 0 none, 1 the player, 2 also the period, 3 also
// the qualifier, 4 also the aspect, written before the qualifier. Codes not listed take no slots.
// Code 50 never becomes a head, because Fill puts it in the player slot.
int FunctionBindingClass(int32_t code) {
    if (code >= 1 && code <= 10) return 4;
    if (code == 21 || code == 800) return 1;
    if (code >= 31 && code <= 45) return 3;
    if (code == 46 || code == 47) return 4;
    return 0;
}

// The term being collected: which token filled each slot, and copies of them.
struct Term {
    // These are positions in the output stretch out_, not in the stretch being read, since Write
    // removes the tokens from there.
    std::vector<int> own;  // indexes of the term's tokens
    // Arrays, because a function brings its whole argument group along, brackets included.
    TokenArray head, player;
    AutoBetToken period{}, aspect{}, qualifier{}, number{};
    bool hasPeriod = false, hasAspect = false, hasQualifier = false, hasNumber = false;
    bool headIsFunction = false;
    int cls = 0;
    bool Open() const { return !own.empty(); }
    // Needs a term that is open; own must not be empty.
    int First() const { return *std::min_element(own.begin(), own.end()); }
};

// A run of tokens, each with the index it has in the compiled array as the
// stage found it, so that a fault can be placed there.
struct Stretch {
    TokenArray tokens;
    // Runs parallel to tokens: each change to one has to be made to the other, or faults would be
    // placed at the wrong token.
    std::vector<int> from;
    int Size() const { return int(tokens.size()); }
    void Add(const AutoBetToken& t, int origin) {
        tokens.push_back(t);
        from.push_back(origin);
    }
    void Add(const Stretch& s, int i) { Add(s.tokens[size_t(i)], s.from[size_t(i)]); }
    // Copies the tokens from begin up to but not including end.
    void Append(const Stretch& s, int begin, int end) {
        tokens.insert(tokens.end(), s.tokens.begin() + begin, s.tokens.begin() + end);
        from.insert(from.end(), s.from.begin() + begin, s.from.begin() + end);
    }
};

class Organizer {
public:
    explicit Organizer(int seat) : seat_(seat) {}

    // Every bracketed group is organised when its closing bracket is
    // reached, innermost and leftmost first, then the statements around
    // the groups; the output is written into new runs as it goes, so no
    // term moves the tokens after it.
    void Run() {
        TokenArray& t = g.autobet.ScriptTokens;
        std::vector<Stretch> open(1);  // the whole program, then each group not yet closed
        for (int i = 0; i < int(t.size()); ++i) {
            const AutoBetToken& x = t[size_t(i)];
            // The first two tokens are copied as they are; this matches the final Scan, which
            // starts reading at index 2.
            if (i < 2) {
                open.back().Add(x, i);
            } else if (tk::IsEnd(x.kind)) {
                SetStart(x);
                // Groups are scanned during this loop, so the statement's place must be known
                // before its first group closes.
                open.back().Add(x, i);
            } else if (x.kind == tk::Open && x.value == 0) {
                // A bracket with value 0 has not been organised yet; one with another value is
                // copied like an ordinary token.
                open.emplace_back().Add(x, i);
            } else if (x.kind == tk::Close && x.value == 0 && open.size() > 1) {
                Stretch group = std::move(open.back());
                open.pop_back();
                group.Add(x, i);
                // Both brackets stay outside the scanned range, so after the scan they are still
                // the first and last token of the group and can be marked below.
                Scan(group, 0, group.Size() - 1);
                group.tokens.front().value = 1;
                group.tokens.back().value = 1;
                open.back().Append(group, 0, group.Size());
            } else {
                open.back().Add(x, i);
            }
        }
        // A bracket left open stays as it is, its tokens where they were.
        while (open.size() > 1) {
            // Innermost first: each unclosed group is added to the end of the one around it, which
            // restores the order of the tokens.
            const Stretch group = std::move(open.back());
            open.pop_back();
            open.back().Append(group, 0, group.Size());
        }
        end_ = int(t.size());
        Scan(open[0], 1, open[0].Size());
        // The shared array is replaced only here. A fault thrown earlier leaves it as the stage
        // found it, so the origin indexes in OrganizeFault still fit it.
        t = std::move(open[0].tokens);
    }

    int32_t startLine = 0, startColumn = 0;

private:
    void SetStart(const AutoBetToken& end) {
        startLine = EndLine(end);
        startColumn = EndColumn(end);
    }

    // Index just past the group that opens at `i` of `s` (i + 1 when none opens there).
    static int PastGroup(const Stretch& s, int i) {
        // The bracket is looked for one past i, because i is the function token itself: for a
        // function at 4 with brackets at 5 and 8 the result is 9. A group that never closes runs
        // to the end of the stretch.
        const TokenArray& t = s.tokens;
        if (i + 1 >= int(t.size()) || t[size_t(i + 1)].kind != tk::Open) return i + 1;
        int depth = 0;
        for (int k = i + 1; k < int(t.size()); ++k) {
            if (t[size_t(k)].kind == tk::Open) ++depth;
            else if (t[size_t(k)].kind == tk::Close && --depth == 0) return k + 1;
        }
        return int(t.size());
    }

    // Collects the terms of `in` strictly between `open` and `close`, the
    // groups inside passed over, writing `in` again with each term in slot
    // order.
    void Scan(Stretch& in, int open, int close) {
        Stretch out;
        out.tokens.reserve(in.tokens.size() + in.tokens.size() / 2);
        out.from.reserve(out.tokens.capacity());
        out.Append(in, 0, open + 1);
        out_ = &out;
        // For a group this is its closing bracket; for the whole program close lies past the last
        // token, so end_ is used instead.
        const int closeOrigin = close < in.Size() ? in.from[size_t(close)] : end_;
        Term term;
        int depth = 0;
        for (int k = open + 1; k < close;) {
            const AutoBetToken x = in.tokens[size_t(k)];
            // A free-standing bracket does not end the open term. The group is copied through, and
            // tokens after it can still fill the same term; Write later moves the group behind the
            // term. Argument groups do not get here, as Fill takes them with their function.
            if (x.kind == tk::Open || x.kind == tk::Close) {
                depth += x.kind == tk::Open ? 1 : -1;
                out.Add(in, k++);
                continue;
            }
            if (depth > 0) {
                out.Add(in, k++);
                continue;
            }
            if (Fill(term, in, k)) continue;
            // A token that fits no slot ends the term. It is copied only after Write, so that the
            // term's tokens are still in the last part of the output.
            if (term.Open()) Write(term, in.from[size_t(k)]);
            // Comes after Write, so a fault in the finished term is still reported with the start
            // of its own statement.
            if (tk::IsEnd(x.kind)) SetStart(x);
            out.Add(in, k++);
        }
        if (term.Open()) Write(term, closeOrigin);
        out.Append(in, close, in.Size());
        out_ = nullptr;
        in = std::move(out);
    }

    // Adds token k of `in` to the open term when it is one of its kinds,
    // copying it out; moves k past it.
    bool Fill(Term& term, const Stretch& in, int& k) {
        const TokenArray& t = in.tokens;
        const AutoBetToken x = t[size_t(k)];
        const int at = in.from[size_t(k)];
        // Copies tokens k up to end into both the slot and the output, noting each output position
        // before the token is added there.
        auto take = [&](TokenArray& slot, int end) {
            for (int i = k; i < end; ++i) {
                slot.push_back(t[size_t(i)]);
                term.own.push_back(out_->Size());
                out_->Add(in, i);
            }
            k = end;
        };
        // For slots that hold a single token: a second one of the same kind in one term is a
        // fault.
        auto one = [&](AutoBetToken& slot, bool& has, const char* twice) {
            if (has) throw OrganizeFault{twice, at};
            slot = x;
            has = true;
            term.own.push_back(out_->Size());
            out_->Add(in, k++);
        };
        // Function 50 with its argument group names a player, so it shares the slot of the plain
        // player token and the two exclude each other.
        if (x.kind == tk::Function && int(x.value) == 50) {
            if (!term.player.empty()) throw OrganizeFault{"Ambiguous player references\r", at};
            take(term.player, PastGroup(in, k));
        } else if (x.kind == tk::Function && (x.value < 50 || int(x.value) == 800)) {
            // Two heads with no separating token between them cannot be told apart, so the second
            // one is refused.
            if (!term.head.empty()) throw OrganizeFault{std::string(kAmbiguous) + "\r", at};
            term.cls = FunctionBindingClass(int32_t(x.value));
            term.headIsFunction = true;
            take(term.head, PastGroup(in, k));
        } else if (x.kind == tk::Variable) {
            if (!term.head.empty()) throw OrganizeFault{kAmbiguous, at};
            term.cls = VariableBindingClass(int32_t(x.value));
            term.headIsFunction = false;
            take(term.head, k + 1);
        } else if (x.kind == tk::Player) {
            if (!term.player.empty()) throw OrganizeFault{"Ambiguous player references", at};
            take(term.player, k + 1);
        } else if (x.kind == tk::Period) {
            one(term.period, term.hasPeriod, "Ambiguous hand references");
        } else if (x.kind == tk::Aspect) {
            one(term.aspect, term.hasAspect, "Ambiguous variable modifiers");
        } else if (x.kind == tk::Qualifier) {
            one(term.qualifier, term.hasQualifier, kAmbiguous);
        } else if (x.kind == tk::Number) {
            one(term.number, term.hasNumber, kAmbiguous);
        } else {
            // Everything else, including functions with other codes, separates terms.
            return false;
        }
        return true;
    }

    static std::string PeriodOnly(const std::string& name, const char* periods) {
        return std::string(kAmbiguous) + "\r\r" + name + " only applies to\r" + periods;
    }

    // The number of the term as its qualifier, by the rule that applies to the head.
    enum class NumberRule { Dice, Totals, Points };
    void NumberToQualifier(Term& term, NumberRule rule, int at) {
        // When a qualifier is present the number is left alone, and Write then refuses the term
        // because hasNumber is still set.
        if (term.hasQualifier || !term.hasNumber) return;
        const double n = term.number.value;
        const bool whole = n == std::floor(n);
        bool ok = false;
        std::string text = kAmbiguous;
        if (rule == NumberRule::Dice) {
            const double a = std::floor(n);
            // A fractional number is read as two dice faces: 3.4 gives a = 3 and face = 34 - 30 =
            // 4. Multiplying before subtracting matters: 10 * 3.4 rounds to exactly 34, while (3.4
            // - 3) * 10 falls just short of 4 and would fail the whole-number test. 3.45 gives 4.5
            // and is refused.
            const double face = 10 * n - 10 * a;
            ok = whole ? n >= 2 && n <= 12 : a >= 1 && a <= 6 && face == std::floor(face) && face >= 1 && face <= 6;
            text += "\rReference to rolls out of limits.";
            if (!whole && (a < 1 || a > 6)) text += "\r";
        } else if (rule == NumberRule::Totals) {
            ok = whole && n >= 2 && n <= 12;
        } else {
            // Leaves 4, 5, 6, 8, 9 and 10.
            ok = whole && n >= 4 && n <= 10 && n != 7;
        }
        if (!ok) throw OrganizeFault{text, at};
        // Only the term's copy changes. The number token is still listed in own, so Write removes
        // it when it puts the qualifier in.
        term.qualifier = {tk::Qualifier, n};
        term.hasQualifier = true;
        term.hasNumber = false;
    }

    // Tests a bet's qualifier against the aspect and period given with it. A slot that was left
    // out passes, since Write chooses its default later. A plain number is not turned into a
    // qualifier for bets, so it ends as a fault in Write.
    void CheckBetQualifier(Term& term, int at) {
        if (!term.hasQualifier) return;
        double& q = term.qualifier.value;
        if (q == 0) {
            // A qualifier of 0 is changed to 22 in the term and in the output alike, and then goes
            // through the same tests as a written 22.
            q = 22;
            for (int i : term.own)
                if (out_->tokens[size_t(i)].kind == tk::Qualifier) out_->tokens[size_t(i)].value = 22;
        }
        const double asp = term.aspect.value, per = term.period.value;
        const bool hasA = term.hasAspect, hasP = term.hasPeriod;
        const std::string amb = std::string(kAmbiguous) + "\r\r";
        auto aspectIn = [&](std::initializer_list<double> allowed) {
            return !hasA || std::find(allowed.begin(), allowed.end(), asp) != allowed.end();
        };
        auto periodIn = [&](std::initializer_list<double> allowed) {
            return !hasP || std::find(allowed.begin(), allowed.end(), per) != allowed.end();
        };
        if (q >= 21 && q <= 25) {
            static const char* const kNames[] = {"'Total'", "'Total'", "'High'", "'Low'", "'Average'"};
            if (!aspectIn({1, 2, 3, 4, 5})) throw OrganizeFault{amb + kNames[int(q) - 21] + " only applies to resolved wagers.", at};
        } else if (q == 27) {
            if (!aspectIn({1, 2, 3, 10}))
                throw OrganizeFault{amb + "'# rolls since last'\ronly applies to wagers, wins, and losses.", at};
        } else if (q == 32) {
            if (!aspectIn({4, 5})) throw OrganizeFault{amb + "'Expected value'\ronly available as net or net %", at};
        } else if (q == 33 || q == 34 || q == 35 || q == 36) {
            const std::string word = q <= 34 ? "'Current'" : "'Prior'";
            if (!aspectIn({0, 1})) throw OrganizeFault{amb + word + " only applies to tendered wagers.", at};
            if (!periodIn({1, 3, 5}))
                throw OrganizeFault{amb + word + " only applies to" + (q <= 34 ? "\r" : " ") +
                                        "current hand, current session, or all sessions.",
                                    at};
        } else if (q >= 37 && q <= 40) {
            static const char* const kWords[] = {"'Working'", "'Called on'", "'Called off'", "'Vig'"};
            if (!aspectIn({1})) throw OrganizeFault{kAmbiguous, at};
            if (!periodIn({1, 3}))
                throw OrganizeFault{std::string(kAmbiguous) + ".\r\r" + kWords[int(q) - 37] +
                                        " only applies to current hand or session.",
                                    at};
        } else if (!(q == 26 || (q >= 28 && q <= 31))) {
            // Qualifiers 26 and 28 to 31 carry no limits of their own here; other codes that reach
            // this point do not go with a bet.
            throw OrganizeFault{std::string(kAmbiguous) + ".", at};
        }
    }

    // Needs a term with a head. Each class refuses the slots it does not write, then tests the
    // values in those it does; for some heads it also turns a number into the qualifier.
    void Check(Term& term, int at) {
        const int32_t code = int32_t(term.head[0].value);
        const bool fn = term.headIsFunction;
        const bool hasPlayer = !term.player.empty();
        const auto fail = [&] { throw OrganizeFault{kAmbiguous, at}; };
        const double per = term.period.value, asp = term.aspect.value, q = term.qualifier.value;
        switch (term.cls) {
            case 0:
                if (hasPlayer || term.hasPeriod || term.hasAspect || term.hasQualifier || term.hasNumber) fail();
                break;
            case 1:
                if (term.hasPeriod || term.hasAspect || term.hasQualifier || term.hasNumber) fail();
                break;
            case 2:
                if (term.hasAspect || term.hasQualifier || term.hasNumber) fail();
                // For these variables periods 1 and 2 are refused; a period left out is accepted
                // and becomes 3 in Write.
                if (!fn && code >= 1501 && code <= 1508 && term.hasPeriod && (per == 1 || per == 2))
                    throw OrganizeFault{PeriodOnly(VariableDisplayName(code), "current session, last session, or all sessions."), at};
                break;
            case 3:
                if (term.hasAspect) fail();
                if (fn) {
                    if (term.hasQualifier || term.hasNumber) fail();
                    if (code == 35 && term.hasPeriod && per != 3 && per != 5)
                        throw OrganizeFault{PeriodOnly(FunctionDisplayName(code), "current session or all sessions."), at};
                } else if (code >= 2501 && code <= 2509) {
                    if (code == 2505 && term.hasPeriod && per != 3 && per != 5)
                        throw OrganizeFault{PeriodOnly(VariableDisplayName(code), "current session or all sessions."), at};
                    // The numeric range is tested before the conversion, so it applies to a
                    // qualifier written in the script, while a plain number is tested by the dice
                    // rule.
                    if (term.hasQualifier && !(q == 0 || (q >= 2 && q <= 12) || (q >= 78 && q <= 89))) fail();
                    NumberToQualifier(term, NumberRule::Dice, at);
                } else {
                    if (term.hasQualifier && !(q == 0 || q == 14 || q == 15)) fail();
                    NumberToQualifier(term, NumberRule::Totals, at);
                }
                break;
            default:
                if (fn) {
                    // Among functions of class 4 only 46 and 47 are limited here.
                    if (code == 46 || code == 47) {
                        if (term.hasAspect && asp != 6 && asp != 7 && asp != 8) fail();
                        if (term.hasQualifier || term.hasNumber) fail();
                    }
                } else if (code == 4606 || code == 4607) {
                    // Only qualifier 0 is accepted as written; a particular point has to come as a
                    // number, so 6 becomes qualifier 6 and 7 is refused.
                    if (term.hasQualifier && term.qualifier.value != 0)
                        throw OrganizeFault{std::string(kAmbiguous) + ".", at};
                    NumberToQualifier(term, NumberRule::Points, at);
                    if (term.hasAspect && asp != 6 && asp != 7 && asp != 8) fail();
                } else {
                    CheckBetQualifier(term, at);
                    if (term.hasAspect && !((asp >= 0 && asp <= 5) || asp == 10)) fail();
                }
                break;
        }
    }

    // Resolves the term that the token from `at` ended and writes it out in
    // slot order, in place of its tokens; what lay between them follows it.
    void Write(Term& term, int at) {
        TokenArray& t = out_->tokens;
        if (term.head.empty()) {
            const bool onlyPlayer = !term.player.empty() && !term.hasPeriod && !term.hasAspect && !term.hasQualifier &&
                                    !term.hasNumber;
            // A number on its own is a plain value: it stays in the output as it is, and only the
            // term is reset.
            if (term.hasNumber && term.player.empty() && !term.hasPeriod && !term.hasAspect && !term.hasQualifier) {
                term = Term{};
                return;
            }
            // A qualifier on its own also stays untouched.
            if (term.hasQualifier && term.player.empty() && !term.hasPeriod && !term.hasAspect && !term.hasNumber) {
                term = Term{};
                return;
            }
            if (onlyPlayer) {
                AutoBetToken& p = t[size_t(term.own.front())];
                const int v = int(p.value);
                // A player token on its own stands for a value. Player 12 becomes variable 3202,
                // and player 3 becomes the number 3.
                if (p.kind == tk::Player && v >= 10 && v <= 14) p = {tk::Variable, double(3200 + v - 10)};
                else p = {tk::Number, p.value};
                term = Term{};
                return;
            }
            // Qualifier 27 without a head supplies one itself: it becomes variable 2505 and is
            // used up, which frees the qualifier slot. A number in the same term can then take
            // that slot, so 27 with the number 7 gives 2505 with qualifier 7.
            if (term.hasQualifier && term.qualifier.value == 27) {
                term.head = {{tk::Variable, 2505}};
                term.cls = 3;
                term.hasQualifier = false;
            } else {
                throw OrganizeFault{kAmbiguous, at};
            }
        }
        Check(term, at);
        // By now Check has turned each number it could use into a qualifier; one still left has no
        // slot to go to.
        if (term.hasNumber) throw OrganizeFault{kAmbiguous, at};
        const int32_t code = int32_t(term.head[0].value);
        const bool fn = term.headIsFunction;
        const bool points = (fn && (code == 46 || code == 47)) || (!fn && (code == 4606 || code == 4607));
        TokenArray written = term.head;
        if (term.cls >= 1) {
            if (!term.player.empty()) {
                written.insert(written.end(), term.player.begin(), term.player.end());
            } else {
                // Heads in this set get player 0 when none is named; the others get the seat the
                // organizer was made for.
                const bool table = (fn && code >= 30 && code <= 47) || (!fn && code >= 1501 && code <= 1508) ||
                                   (!fn && term.cls == 3) || (!fn && (code == 4606 || code == 4607));
                written.push_back({tk::Player, table ? 0.0 : double(seat_)});
            }
        }
        if (term.cls >= 2) {
            written.push_back(term.hasPeriod ? term.period : AutoBetToken{tk::Period, 3});
        }
        double aspect = term.aspect.value;
        if (term.cls == 4) {
            if (!term.hasAspect) {
                // Qualifier 32 is accepted only with aspects 4 and 5, so its default has to be 5
                // and not the usual 1.
                aspect = points ? 6 : (term.hasQualifier && term.qualifier.value == 32 ? 5 : 1);
            }
            written.push_back({tk::Aspect, aspect});
        }
        if (term.cls >= 3) {
            // The default follows the aspect chosen above. Variable 5 alone, for seat 2, is
            // written as variable 5, player 2, period 3, aspect 1, qualifier 34; with aspect 2
            // given the qualifier would be 29. Class 3 and the point heads keep 0.
            double q = 0;
            if (term.hasQualifier) q = term.qualifier.value;
            else if (term.cls == 4 && !points) q = (aspect == 0 || aspect == 1) ? 34 : 29;
            written.push_back({tk::Qualifier, q});
        }
        // The term's tokens all lie in the last stretch of the output: it is
        // written again from the term's first token on.
        const int first = term.First();
        std::vector<int> own = term.own;
        // The walk below compares positions in step with own, which works only when they are in
        // ascending order.
        std::sort(own.begin(), own.end());
        Stretch rest;
        // Sorts out the tokens that do not belong to the term. With the term at 10, 11 and 14, the
        // tokens at 12 and 13 go to rest and are put back after the written slots.
        for (int i = first, j = 0; i < out_->Size(); ++i) {
            if (j < int(own.size()) && own[size_t(j)] == i) ++j;
            else rest.Add(*out_, i);
        }
        // All written tokens take the origin of the term's first token, so that even slots filled
        // by default point to a place in the script.
        const int origin = out_->from[size_t(first)];
        out_->tokens.resize(size_t(first));
        out_->from.resize(size_t(first));
        for (const AutoBetToken& w : written) out_->Add(w, origin);
        out_->Append(rest, 0, rest.Size());
        term = Term{};
    }

    int seat_;
    int end_ = 0;               // the compiled array's length, where a fault past its last token is placed
    Stretch* out_ = nullptr;    // the stretch the scan writes
};

}  // namespace

// The order of the tests matters: codes 1 to 91 are picked out first, so that the test below 1000
// catches only the others, 0 included. Codes from 4000 on are class 4 again.
int VariableBindingClass(int32_t code) {
    if (code >= 1 && code <= 91) return 4;
    if (code < 1000) return 1;
    if (code < 2000) return 2;
    if (code < 3000) return 3;
    if (code < 4000) return 0;
    return 4;
}

void CompileVariablesOrganize(int seat, CompileSpan& span) {
    // Seat 0 stands for the current g.players.Bettor.
    Organizer organizer(seat == 0 ? g.players.Bettor : seat);
    try {
        organizer.Run();
    } catch (const OrganizeFault& f) {
        SetCompileMessage(f.text);
        // The span ends by the token where the fault arose and starts where the organizer last
        // noted a statement's start.
        SetSpanEnd(g.autobet.ScriptTokens, f.at, span);
        span.startLine = organizer.startLine;
        span.startColumn = organizer.startColumn;
    } catch (const std::exception& e) {
        TrapCompileError("CompileVariablesOrganize", e, span);
    }
}
