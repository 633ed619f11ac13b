/*
 * Builds the five word lists afresh on each call and interprets the entries picked from them. The
 * entry strings carry their own markup: leading dashes make a separator, leading blanks a
 * Modifiers heading, and a "<" starts a tag that the picker drops. SyntaxEntryChoosable,
 * SyntaxPickerText and SyntaxClipboardText read that markup back, so the builders and these three
 * functions must change together. Part of the Variables list comes from the global bet names,
 * which therefore have to be filled in before the list is requested.
 */
#include "autobet/editor/SyntaxLists.h"

#include "state/Globals.h"

namespace {

using List = std::vector<std::string>;

void Add(List& list, std::initializer_list<const char*> entries) {
    for (const char* e : entries) list.emplace_back(e);
}
// SyntaxEntryChoosable knows a separator by its first three dashes, so a length below 3 would make
// the line choosable.
void Separator(List& list, int length) { list.emplace_back(size_t(length), '-'); }

// One of the seven numbered bet families: totals, then 4 to 10 without 7.
void BetFamily(List& list, const std::string& stem) {
    // Adds ten entries. For the stem "Lay" they run "Lay bets ", "Inside Lay bets ", "Outside Lay
    // bets ", "Lay4 " to "Lay10 " and "Lay() ".
    list.push_back(stem + " bets ");
    list.push_back("Inside " + stem + " bets ");
    list.push_back("Outside " + stem + " bets ");
    for (int n : {4, 5, 6, 8, 9, 10}) list.push_back(stem + std::to_string(n) + " ");
    list.push_back(stem + "() ");
}

std::string Quoted(const char* name) { return std::string("\"") + name + "\""; }

List Logic() {
    List l;
    // The last two entries name block templates. SyntaxClipboardText compares them letter for
    // letter, so their spelling, without a trailing blank, must be the same in both places.
    Add(l, {"If ", "Then ", "Else ", "ElseIf ", "EndIf ", "If/Then/EndIf", "If/Then/Else/EndIf"});
    Separator(l, 47);
    Add(l, {"And ", "Or ", "Xor ", "Not "});
    Separator(l, 47);
    Add(l, {"Do ", "Loop ", "ExitDo ", "GoTo ", "GoSub ", "Return "});
    return l;
}

List Variables() {
    const auto& names = g.bets.BetName;
    List l;
    Add(l, {"Initializing script ", "Beginning new session ", "Beginning new hand ", "New shooter"});
    Separator(l, 55);
    Add(l, {"Dice total ", "Dice combo ", "Die1 ", "Die2 ", "Die() ", "Next roll is a comeout roll ",
            "Next roll is NOT a comeout roll ", "Last roll was a comeout roll ", "Last roll was NOT a comeout roll ",
            "Rolls per hour ", "# of rolls ", "# of rolls since last", "# of rolls probable ", "% of rolls ",
            "% of rolls probable "});
    Separator(l, 55);
    Add(l, {"Point ", "Last Point ", "A point is established ", "A point is NOT established ",
            "A point is established on X ", "A point is NOT established on X ", "A point is decided ",
            "A point is decided FOR X ", "A point is decided AGAINST X ", "A point is decided FOR or AGAINST X ",
            "Shooter passes ", "Shooter misses ", "Seven out ", "# of seven outs "});
    Separator(l, 55);
    Add(l, {"# of hands ", "# of hands completed ", "Most rolls in a hand ", "Avg rolls per hand ",
            "Most comeout rolls in a hand ", "Avg comeout rolls per hand ", "Most passes in a hand ",
            "Avg passes per hand ", "Most misses in a hand ", "Avg misses per hand ", "# of comeout rolls ",
            "# of passes ", "# of misses ", "# of points ", "% of comeout rolls ", "% of passes ", "% of misses ",
            "% of points "});
    Separator(l, 55);
    Add(l, {"Bankroll ", "High bankroll ", "Low bankroll ", "Average bankroll() ", "Available bankroll ",
            "Beginning bankroll "});
    Separator(l, 55);
    Add(l, {"Rnd ", "Date$ ", "Time$ ", "Timer ", "Simulated hours ", "Answer ", "Comps ", "Comp rate ", "RNG ",
            "Seed ", "Minimum bet ", "Maximum bet "});
    Separator(l, 55);
    Add(l, {"AutoHandle Winning Bets ", "AutoHandle Losing Bets ", "AutoTake Full Odds ", "AutoLay Full Odds ",
            "AutoDown Place Bets ", "AutoPass the Dice "});
    Separator(l, 61);
    Add(l, {"Dice roll file next roll # ", "Dice roll file length ", "Dice roll file end reached "});
    Separator(l, 61);
    Add(l, {"CheckStackX ", "CheckStack() ", "CSX ", "CS() ", "CheckStackNameX ", "CheckStackName() ", "CSNX ",
            "CSN() "});
    Separator(l, 55);
    Add(l, {"Bets "});
    // The stems are joined directly to the numbers, as in "DontComeOdds4 ", so they must be
    // written without a trailing blank.
    for (const char* stem : {"Lay", "DontCome", "DontComeOdds", "Come", "ComeOdds", "Place", "Buy"}) {
        Separator(l, 55);
        BetFamily(l, stem);
    }
    Separator(l, 55);
    Add(l, {"PassLine ", "PassLineOdds ", "Come ", "DontPass ", "DontPassOdds ", "DontCome ", "Field "});
    Separator(l, 55);
    Add(l, {"Big bets ", "Big6 ", "Big8 ", "Big() "});
    Separator(l, 55);
    l.emplace_back("Hardway bets ");
    for (int n : {4, 6, 8, 10}) l.push_back("Hard" + std::to_string(n) + " ");
    l.emplace_back("Hard() ");
    Separator(l, 55);
    // These six entries take their wording from the bet table, indexes 56 to 61 inclusive; a
    // changed name or order there changes this list too.
    for (int bet = 56; bet <= 61; ++bet) l.push_back(names[size_t(bet)] + " ");
    Add(l, {"CandE ", "Horn ", "World ", "Over7 ", "Under7 ", "AllSmall", "AllTall", "MakeAll", "4RollsNo7", "Point7",
            "7Point7", "Midway ", "Fire "});
    Separator(l, 55);
    l.emplace_back("Hop bets ");
    // Seventeen entries, indexes 67 to 83, are made from the last two characters of the bet's
    // name: one ending in "64" gives "Hop64". A name shorter than two characters is taken whole,
    // because size() - 2 would wrap around and make substr throw.
    for (int bet = 67; bet <= 83; ++bet) {
        const std::string& name = names[size_t(bet)];
        l.push_back("Hop" + (name.size() >= 2 ? name.substr(name.size() - 2) : name));
    }
    l.emplace_back("Hop() ");
    return l;
}

List Actions() {
    List l;
    Add(l, {"Bet X on Y ", "Add X to Y ", "Subtract X from Y ", "Multiply by X on Y ", "Divide by X on Y ",
            "Name CheckStackX as Y", "Clear X ", "Remove X ", "Take down X ", "Swap X,Y ",
            "Round up to the nearest X on Y ", "Round down to the nearest X on Y ", "Round to the nearest X on Y ",
            "Buy the Place bet on X ", "Call OFF X ", "Call ON X ", "Remove ON/OFF button from X "});
    Separator(l, 61);
    Add(l, {"Yes/No question X ", "Show message X ", "Stop AutoRolling/HyperDrive ", "Pass the dice "});
    // Entries with a quoted file name are built as std::string and pushed one by one, since Add
    // accepts plain character pointers.
    l.push_back("Play sound " + Quoted("filename.wav") + " ");
    l.emplace_back("Show steps ");
    Separator(l, 61);
    l.push_back("Activate probability file " + Quoted("filename.prb") + " ");
    l.emplace_back("Deactivate probability file ");
    Separator(l, 61);
    l.push_back("Playback dice roll file " + Quoted("filename.rol") + " from roll # X ");
    l.emplace_back("Deactivate dice roll file ");
    Separator(l, 61);
    Add(l, {"ATM withdraw X ", "ATM deposit X "});
    Separator(l, 61);
    Add(l, {"Select RNG X ", "Seed RNG ", "Seed RNG with X "});
    Separator(l, 61);
    l.push_back("Open/clear file for output " + Quoted("filename.txt") + " ");
    l.push_back("Open/append file for output " + Quoted("filename.txt") + " ");
    l.emplace_back("Output to file X ");
    Separator(l, 61);
    Add(l, {"Start new session ", "Start new session(preserve checkstacks) ",
            "Start new session(preserve dice roll file) ", "Start new session(preserve checkstacks, dice roll file) "});
    return l;
}

List Modifiers() {
    List l;
    // A heading is three entries: a separator, the word behind eight blanks, and another
    // separator. The blanks are what make SyntaxEntryChoosable refuse the word, so ordinary
    // entries of this list must not start with three blanks.
    auto heading = [&l](const char* word) {
        Separator(l, 46);
        l.push_back(std::string(8, ' ') + word);
        Separator(l, 46);
    };
    // The "<def>" tag is visible in the list but cut off by SyntaxPickerText, so it can be moved
    // to another entry without changing the text that is picked.
    Add(l, {"playerX ", "player() ", "player name() ", "autobettor <def> ", "bettor ", "shooter ", "last shooter ",
            "original shooter "});
    Separator(l, 46);
    Add(l, {"current hand ", "last hand ", "current session <def> ", "last session ", "all sessions "});
    heading("Bets");
    Add(l, {"current # ", "current $ <def> ", "prior roll # ", "prior roll $ ", "total # ", "total $ ", "high $ ",
            "low $ ", "avg $ ", "last $ ", "# rolls since last ", "last roll # ", "last roll $ <def> ", "avg # / hr ",
            "avg $ / hr ", "expected value "});
    Separator(l, 46);
    Add(l, {"wagers <def> ", "wins ", "losses ", "net ", "net % "});
    Separator(l, 46);
    Add(l, {"resolves ", "working ", "called on ", "called off ", "vig "});
    heading("Hands");
    Add(l, {"2 thru 12 ", "total <def> ", "naturals ", "points "});
    heading("Points");
    Add(l, {"established <def> ", "passed ", "missed "});
    Separator(l, 46);
    Add(l, {"4,5,6,8,9,10 ", "total <def> "});
    heading("Rolls");
    Add(l, {"2 thru 12 ", "1.1 thru 6.6 ", "DieX faceX ", "total <def> "});
    return l;
}

List Functions() {
    List l;
    Add(l, {"Highest() ", "Lowest() ", "Average() ", "Sum() ", "Count() ", "StdDev() ", "Abs(#) ", "Int(#) ", "Sqr(#) ",
            "Asc(s) ", "Val(s) ", "Len(s) ", "Instr(#,ss,sf) ", "Input() "});
    Separator(l, 47);
    Add(l, {"Highest$() ", "Lowest$() ", "Input$() ", "Chr$(#) ", "Str$(#) ", "Space$(#) ", "Left$(s,#) ",
            "Right$(s,#) ", "Mid$(s,#s,#c) ", "Insert$(ss,#,si) ", "RemoveLeft$(s,#) ", "RemoveRight$(s,#) ",
            "RemoveMid$(s,#s,#c) "});
    return l;
}

}  // namespace

std::vector<std::string> SyntaxListEntries(SyntaxFamily family) {
    switch (family) {
    case SyntaxFamily::Logic: return Logic();
    case SyntaxFamily::Variables: return Variables();
    case SyntaxFamily::Modifiers: return Modifiers();
    case SyntaxFamily::Functions: return Functions();
    case SyntaxFamily::Actions: return Actions();
    }
    // Reached just for a value outside the enumerators; the caller then gets an empty list.
    return {};
}

bool SyntaxEntryChoosable(SyntaxFamily family, const std::string& entry) {
    // rfind with position 0 tests the start of the entry alone, so dashes or blanks further along
    // do not matter.
    if (entry.rfind("---", 0) == 0) return false;
    return !(family == SyntaxFamily::Modifiers && entry.rfind("   ", 0) == 0);
}

std::string SyntaxPickerText(SyntaxFamily family, const std::string& entry) {
    if (family != SyntaxFamily::Modifiers) return entry;
    const size_t lt = entry.find('<');
    // The blank before the tag stays: "autobettor <def> " becomes "autobettor ". An entry without
    // "<" is returned whole.
    return lt == std::string::npos ? entry : entry.substr(0, lt);
}

std::string SyntaxClipboardText(SyntaxFamily family, const std::string& picker) {
    if (family == SyntaxFamily::Logic) {
        // The template puts a line holding a single blank under each keyword as room for the
        // user's own text, except after the closing EndIf. Lines end in CR LF. Any other Logic
        // entry falls through and is copied as it stands.
        if (picker == "If/Then/EndIf") return "If\r\n \r\nThen\r\n \r\nEndIf\r\n";
        if (picker == "If/Then/Else/EndIf") return "If\r\n \r\nThen\r\n \r\nElse\r\n \r\nEndIf\r\n";
    }
    return picker;
}
