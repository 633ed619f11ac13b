/*
 * Compiles the scripts of the active seats, links them into one program and checks its tokens, its
 * strings and the message for a script that fails. Seats are taken in ascending order, and the
 * positions and string numbers of a later seat are moved past those already linked. Scripts are
 * written straight into the globals, and the linked result is compared as text. The last test goes
 * through a dice roll, which links changed scripts itself before rolling.
 */
#include "CompilerFixture.h"

#include "autobet/interpreter/Interpreter.h"
#include "game/RollDice.h"
#include "game/RollStats.h"

namespace {

struct LinkTest : CompilerTest {
    void Script(int seat, const char* player, std::vector<std::string> lines) {
        g.players.PlayerNames[size_t(seat)] = player;
        g.autobet.ScriptLines[size_t(seat)] = std::move(lines);
        g.autobet.ScriptActive[size_t(seat)] = g.autobet.ScriptActive[0] = kOn;
    }
    std::string ProgramStringsText() const {
        std::string s;
        // Entry 0 is not a script's text, so the list starts at 1. The number after the @ is the
        // token position of a label, or 0 for a text that marks none.
        for (size_t i = 1; i < g.autobet.Linked.ProgramStrings().size(); ++i)
            s += (i > 1 ? " " : "") + g.autobet.Linked.ProgramStrings()[i].text + "@" +
                 GeneralNumberText(g.autobet.Linked.ProgramStrings()[i].labelIndex);
        return s;
    }
};

TEST_F(LinkTest, NoActiveSeatLinksAnEmptyProgram) {
    // An older program is put in place first, so the sizes of 1 show that the link clears it.
    LinkProgram(TokenArray(5), StringTable(3));
    CompileALLAutobets();
    EXPECT_EQ(g.autobet.Linked.ProgramTokens().size(), 1u);
    EXPECT_EQ(g.autobet.Linked.ProgramStrings().size(), 1u);
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOn);
}

TEST_F(LinkTest, LaterSeatsAreMovedBehindTheEarlierOnes) {
    Script(2, "Ann", {": \"A\" :", "goto \"A\""});
    Script(3, "Bob", {"bet 5 on field"});
    Script(5, "Cy", {": \"B\" :", "show message \"\" & \"x\"", "if 1 = 1 then", "goto \"B\"", "endif"});
    CompileALLAutobets();
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOn);
    // Positions count through the whole program from 1. Seat 5's label is token 23, hence goto
    // S23, and its endif is token 41, hence then>41. Seat 2 brought two strings, so seat 5's begin
    // at 3.
    EXPECT_EQ(TokensText(g.autobet.Linked.ProgramTokens()),
              "@2 |1.0 |1.1 #1 |2.0 goto S4 |3.0 "
              "@3 |1.0 A481 5 to v49 P3 H3 X1 Y34 |2.0 "
              "@5 |1.0 |1.1 #3 |2.0 A210 S0 & S4 |3.0 if |3.2 1 = 1 |3.9 then>41 |4.0 goto S23 |5.0 endif |6.0");
    EXPECT_EQ(ProgramStringsText(), "A@4 A@0 B@23 x@0 B@0");
}

TEST_F(LinkTest, TheFirstSeatThatDoesNotCompileStopsTheLink) {
    Script(1, "Ann", {"bet 5 on field"});
    Script(2, "Bob", {"bet 5 on passline"});
    Script(4, "Dee", {"betz 5"});
    // A correct script behind the faulty one: it is not linked, as the link ends at seat 4, while
    // seats 1 and 2 remain in the program.
    Script(6, "Eve", {"bet 5 on field"});
    CompileALLAutobets();
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOff);
    EXPECT_EQ(TokensText(g.autobet.Linked.ProgramTokens()),
              "@1 |1.0 A481 5 to v49 P1 H3 X1 Y34 |2.0 @2 |1.0 A481 5 to v43 P2 H3 X1 Y34 |2.0");
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text,
              "Dee's auto-bet script contains an error which must be corrected before you can run it.\r\rSelect Dee on "
              "the auto-bet screen and click the \"Check Script\" button to see the error.");
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-bet script error");
    EXPECT_EQ(fp.messages.shown[0].style, 513);
}

TEST_F(LinkTest, TheRollLinksChangedScriptsAndRefusesAFaultyOne) {
    g.players.Bankroll[1] = g.players.BankrollLastLogged[1] = Money(500);
    g.players.PlayerCount = 1;
    g.players.Shooter = g.players.HandStarter = 1;
    g.bets.BetAmount[size_t(BS(43, 1))] = Money(5);
    g.bets.TotalBetsUp[1] = Money(5);
    Script(1, "Ann", {"bet 5 on passline", "bankroll = 5 +"});
    g.dice.PadRollPending = kOn;
    g.dice.PadDie1 = 2;
    g.dice.PadDie2 = 3;
    RollDice();
    // The refused roll is not counted.
    EXPECT_EQ(SessionRollCount(), 0);
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOff);
    ASSERT_FALSE(fp.messages.shown.empty());
    EXPECT_EQ(fp.messages.shown.back().title, "Auto-bet script error");

    // Only the script is replaced. ScriptsCompiled is still off from the refused roll, so the next
    // roll links again.
    g.autobet.ScriptLines[1] = {"bet 5 on passline"};
    RollDice();
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOn);
    EXPECT_EQ(TokensText(g.autobet.Linked.ProgramTokens()), "@1 |1.0 A481 5 to v43 P1 H3 X1 Y34 |2.0");
}

}  // namespace
