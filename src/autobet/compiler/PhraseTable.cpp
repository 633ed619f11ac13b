/*
 * Assembles the ordered list of phrases and replacement codes that the auto-bet compiler reads its
 * scripts by. Two constant blocks of rows stand around a generated block for the numbered
 * checkstacks; all three are joined once, on first use, into a list that is kept for the life of
 * the program. Each build copies that list and can add rows for the current player names at its
 * end. Every phrase is stored with a two-character key worked out from its final text, so the key
 * has to be taken after blanks are added. Later rows match codes that earlier rows write, so
 * moving a row can change what a script means.
 */
#include "autobet/compiler/PhraseTable.h"

#include <cstdlib>

#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

// A row as written: a plain phrase or code stands with one blank before and
// after it; an exact one (flag kP for the phrase, kC for the code) stands as
// written, blanks included.
struct FixedRow {
    // The added blanks make a plain phrase match whole words: " no " is not found inside " not ".
    // A phrase may contain codes as well as words, because the rows before it have already run;
    // "open L062 append file for output" relies on the slash row having turned "/" into L062.
    const char* phrase;
    // May hold several codes, or one that a later row reads again. "%" gives "L061 .01" and "of"
    // gives L061, the code for "*", so "50% of bankroll" ends as 50 L061 .01 L061 V1301, which is
    // 50 times .01 times the bankroll.
    const char* code;
    // Left at 0 in most word rows, which pads both texts. The symbol rows set kP so that "(" is
    // found even when it touches a word, while its code still gets blanks that keep it apart from
    // its neighbours.
    int exact = 0;
};
// Separate bits, so kPC is both together. It suits rows that change only the start of a word: "
// hour" becomes " hr" and whatever follows stays, so " hours " turns into " hrs ", which the later
// "hrs" row then matches.
constexpr int kP = 1, kC = 2, kPC = 3;

// Blocks 1 to 10: symbols, canonical forms, automatic play, hand records,
// files and messages, roll counts, rolls and the point, hands and bankroll,
// players, checkstack forms.
const FixedRow kHeadRows[] = {
    {"(", "L020", kP}, {"[", "L020", kP}, {"{", "L020", kP},
    {")", "L021", kP}, {"]", "L021", kP}, {"}", "L021", kP},
    {"<>", "L051", kP},
    {"<=", "L054", kP}, {"=<", "L054", kP},
    {">=", "L055", kP}, {"=>", "L055", kP},
    {"=", "L050", kP},
    {"<", "L052", kP},
    {">", "L053", kP},
    {"^", "L060", kP},
    {"*", "L061", kP},
    {"/", "L062", kP},
    {"\\", "L063", kP},
    {"mod", "L064"},
    {"+", "L065", kP},
    {"-", "L066", kP},
    {"%", "L061 .01", kP},
    {"&", "L074", kP},
    {",", "L075", kP}, {";", "L075", kP},
    {":", "L100", kP},

    {" hour", " hr", kPC},
    {" average", " avg", kPC},
    {"number", "#"},
    {"autorolling", "autoroll"},

    {"stop autoroll L062 hyperdrive", "A115"},
    {"autohandle winning bets", "V670"},
    {"autohandle losing bets", "V671"},
    {"autotake full odds", "V700"},
    {"autolay full odds", "V701"},
    {"autodown place bets", "V702"},
    {"autopass the dice", "V703"},
    {"pass the dice", "A118"},

    {"most rolls in a hand", "V1501"},
    {"avg rolls per hand", "V1502"},
    {"most comeout rolls in a hand", "V1503"},
    {"avg comeout rolls per hand", "V1504"},
    {"most passes in a hand", "V1505"},
    {"avg passes per hand", "V1506"},
    {"most misses in a hand", "V1507"},
    {"avg misses per hand", "V1508"},

    {"open L062 append file for output", "A220"},
    {"open L062 clear file for output", "A221"},
    {"output to file", "A223"},
    {"atm deposit", "A225"}, {"deposit atm", "A225"},
    {"atm withdraw", "A226"}, {"withdraw atm", "A226"},
    {"show message", "A210"},
    {"ask yes L062 no question", "A211"}, {"yes L062 no question", "A211"},
    {"answer", "V3697"},
    {"play sound", "A212"},
    {"playback dice roll file", "A310"},
    {"deactivate dice roll file", "A119"},
    {"from roll", "EX1"},
    {"dice roll file end reached", "V3005"},
    {"dice roll file next roll", "V3006"},
    {"dice roll file length", "V3007"},
    {"activate probability file", "A213"},
    {"deactivate probability file", "A114"},
    {"show steps", "A116"},
    {"seed rng with", "A230"},
    {"seed rng", "A130"},
    {"seed", "V3655"},
    {"select rng", "V3672 L050"},
    {"rng", "V3672"},

    {"# of", "#"},
    {"probable", "prob"},
    {"rolled", "rolls"},
    {"rolls prob", "prob"},
    {"L061 .01 of prob skew", "V2509"}, {"L061 .01 prob skew", "V2509"},
    {"V2509 L020", "F039 L020"},
    {"L061 .01 of prob true", "V2506"}, {"L061 .01 prob true", "V2506"},
    {"V2506 L020", "F036 L020"},
    {"L061 .01 of prob", "V2501"}, {"L061 .01 prob", "V2501"},
    {"V2501 L020", "F031 L020"},
    {"L061 .01 of rolls", "V2503"}, {"L061 .01 rolls", "V2503"},
    {"V2503 L020", "F033 L020"},
    {"# prob skew", "V2508"},
    {"V2508 L020", "F038 L020"},
    {"# prob true", "V2507"},
    {"V2507 L020", "F037 L020"},
    {"# prob", "V2502"},
    {"V2502 L020", "F032 L020"},
    {" # rolls since last", "Y27", kP},
    {"# rolls since", "Y27"},
    {"Y27 L020", "F035 L020"},
    {"# rolls", "V2504"},
    {"V2504 L020", "F034 L020"},

    {"rolls per hr", "V3603"},
    {"next roll is a comeout roll", "V3704"},
    {"next roll is not a comeout roll", "V3705"},
    {"last roll was a comeout roll", "V3706"},
    {"last roll was not a comeout roll", "V3707"},
    {"minimum bet", "V3610"},
    {"maximum bet", "V3611"},
    {"# comeout rolls", "V2600"},
    {"V2600 L020", "F040 L020"},
    {"L061 .01 of comeout rolls", "V2601"}, {"L061 .01 comeout rolls", "V2601"},
    {"V2601 L020", "F041 L020"},
    {"# passes", "V2602"},
    {"V2602 L020", "F042 L020"},
    {"L061 .01 of passes", "V2603"}, {"L061 .01 passes", "V2603"},
    {"V2603 L020", "F043 L020"},
    {"# misses", "V2604"},
    {"V2604 L020", "F044 L020"},
    {"L061 .01 of misses", "V2605"}, {"L061 .01 misses", "V2605"},
    {"V2605 L020", "F045 L020"},
    {"shooter passes", "V3300"},
    {"shooter misses", "V3301"},
    {"comeout roll", "V3704"},
    {"point is decided against or for", "V3500 L050 0 L071 V3502 L050"},
    {"point is decided for or against", "V3500 L050 0 L071 V3502 L050"},
    {"point is decided against", "V3500 L050 0 L071 V3510 L050 7 L071 V3502 L050"},
    {"point is decided for", "V3500 L050 0 L071 V3510 L051 7 L071 V3502 L050"},
    {"point is decided", "V3709"},
    {"point is not established on", "V3500 L051"},
    {"point is established on", "V3500 L050"},
    {"point is not established", "V3711"},
    {"point is established", "V3710"},

    {"# hands completed", "V2604 Y15"},
    {"# hands", "V1500"},
    {"# seven outs", "V2604 Y15"},
    {"# points", "V4606"},
    {"V4606 L020", "F046 L020"},
    {"L061 .01 of points", "V4607"}, {"L061 .01 points", "V4607"},
    {"V4607 L020", "F047 L020"},
    {"does not exist", "L050 0"},
    {"exists", "L051 0"}, {"exist", "L051 0"},
    {"shooters last point", "V3501"}, {"last point", "V3501"},
    {"shooters point", "V3500"}, {"point", "V3500"},
    {"seven out", "V3708"}, {"sevenout", "V3708"},
    {"dice faces", "V3511"}, {"dice combination", "V3511"}, {"dice combo", "V3511"},
    {"dice total", "V3510"},
    {"avg bankroll", "F110"},
    {"last available bankroll", "V655"},
    {"available bankroll", "V651"},
    {"high bankroll", "V1302"},
    {"low bankroll", "V1303"},
    {"beginning bankroll", "V1300"},
    {"bankroll", "V1301"},
    {"simulated hrs", "V1200"}, {"hrs", "V1200"},
    {"comp rate", "V3691"},
    {"comps", "V1100"},

    {"player1", "P1"}, {"player2", "P2"}, {"player3", "P3"}, {"player4", "P4"},
    {"player5", "P5"}, {"player6", "P6"}, {"player7", "P7"}, {"player8", "P8"},
    {"player name", "F850"},
    {"player", "F050"},
    {"new shooter", "V3002"},
    {"original shooter", "P12"},
    {"last shooter", "P11"},
    {"shooter", "P10"},
    {"autobettor", "P14"},
    {"bettor", "P13"},
    {"all players", "P15"},

    {" checkstack", " cs", kPC},
    {" cs name", " csn", kPC}, {" csname", " csn", kPC}, {" name cs", " csn", kPC},
    {"css", "V980"},
    {"csns", "V990"},
    {" cs#", " cs", kPC},
    {" csn#", " csn", kPC},
};

// Blocks 12 to 24: script events and table commands, bets, periods,
// aspects, qualifiers, dice and list functions, rounding, relations and
// keywords, prepositions, maths and strings, actions, logic and loops,
// empty input prompts.
const FixedRow kTailRows[] = {
    {"initializing script", "V3000"},
    {"beginning new session", "V3001"},
    {"beginning new hand", "V3002"},
    {"start new session L020 preserve V980 L021", "A101"},
    {"start new session L020 preserve dice roll file L021", "A102"},
    {"start new session L020 preserve V980 L075 dice roll file L021", "A103"},
    {"start new session L020 preserve dice roll file L075 V980 L021", "A103"},
    {"start new session", "A100"},
    {" buy the place bet on", "A450", kP},
    {"call off", "A451"},
    {"call on", "A452"},
    {"remove on L062 off button from", "A453"}, {"remove on L062 off button", "A453"},
    {"swap", "A300"},

    {"outside lay bets", "V4002"}, {"inside lay bets", "V4001"}, {"lay bets", "V4000"},
    {"lay4", "V001"}, {"lay5", "V002"}, {"lay6", "V003"}, {"lay8", "V004"}, {"lay9", "V005"}, {"lay10", "V006"},
    {"lay", "F001"},
    {"outside dontcomeodds bets", "V4022"}, {"inside dontcomeodds bets", "V4021"}, {"dontcomeodds bets", "V4020"},
    {"dontcomeodds4", "V013"}, {"dontcomeodds5", "V014"}, {"dontcomeodds6", "V015"},
    {"dontcomeodds8", "V016"}, {"dontcomeodds9", "V017"}, {"dontcomeodds10", "V018"},
    {"dontcomeodds", "F003"},
    {"outside dontcome bets", "V4012"}, {"inside dontcome bets", "V4011"}, {"dontcome bets", "V4010"},
    {"dontcome4", "V007"}, {"dontcome5", "V008"}, {"dontcome6", "V009"},
    {"dontcome8", "V010"}, {"dontcome9", "V011"}, {"dontcome10", "V012"},
    {"dontcome L020", "F002 L020"},
    {"dontcome", "V048"},
    {"outside comeodds bets", "V4042"}, {"inside comeodds bets", "V4041"}, {"comeodds bets", "V4040"},
    {"comeodds4", "V025"}, {"comeodds5", "V026"}, {"comeodds6", "V027"},
    {"comeodds8", "V028"}, {"comeodds9", "V029"}, {"comeodds10", "V030"},
    {"comeodds", "F005"},
    {"outside come bets", "V4032"}, {"inside come bets", "V4031"}, {"come bets", "V4030"},
    {"come4", "V019"}, {"come5", "V020"}, {"come6", "V021"}, {"come8", "V022"}, {"come9", "V023"}, {"come10", "V024"},
    {"come L020", "F004 L020"},
    {"come", "V045"},
    {"outside place bets", "V4052"}, {"inside place bets", "V4051"}, {"place bets", "V4050"},
    {"place4", "V031"}, {"place5", "V032"}, {"place6", "V033"},
    {"place8", "V034"}, {"place9", "V035"}, {"place10", "V036"},
    {"place", "F006"},
    {"outside buy bets", "V4062"}, {"inside buy bets", "V4061"}, {"buy bets", "V4060"},
    {"buy4", "V037"}, {"buy5", "V038"}, {"buy6", "V039"}, {"buy8", "V040"}, {"buy9", "V041"}, {"buy10", "V042"},
    {"buy", "F007"},
    {"passlineodds", "V044"},
    {"passline", "V043"},
    {"dontpassodds", "V047"},
    {"dontpass", "V046"},
    {"field", "V049"},
    {"big bets", "V4070"},
    {"big6", "V050"},
    {"big8", "V051"},
    {"big", "F008"},
    {"hardway bets", "V4071"}, {"hard bets", "V4071"},
    {"hard4", "V052"}, {"hard6", "V053"}, {"hard8", "V054"}, {"hard10", "V055"},
    {"hard", "F009"},
    {"two", "V056"},
    {"three", "V057"},
    {"seven", "V058"},
    {"eleven", "V059"},
    {"twelve", "V060"},
    {"craps", "V061"},
    {"cande", "V062"},
    {"world", "V064"}, {"whirl", "V064"},
    {"horn", "V063"},
    {"under7", "V066"},
    {"over7", "V065"},
    {"hop bets", "V4072"},
    {"hop13", "V067"}, {"hop31", "V067"},
    {"hop14", "V068"}, {"hop41", "V068"},
    {"hop15", "V069"}, {"hop51", "V069"},
    {"hop16", "V070"}, {"hop61", "V070"},
    {"hop22", "V071"},
    {"hop23", "V072"}, {"hop32", "V072"},
    {"hop24", "V073"}, {"hop42", "V073"},
    {"hop25", "V074"}, {"hop52", "V074"},
    {"hop26", "V075"}, {"hop62", "V075"},
    {"hop33", "V076"},
    {"hop34", "V077"}, {"hop43", "V077"},
    {"hop35", "V078"}, {"hop53", "V078"},
    {"hop36", "V079"}, {"hop63", "V079"},
    {"hop44", "V080"},
    {"hop45", "V081"}, {"hop54", "V081"},
    {"hop46", "V082"}, {"hop64", "V082"},
    {"hop55", "V083"},
    {"hop", "F010"},
    {"allsmall", "V084"},
    {"makeall", "V086"},
    {"alltall", "V085"},
    {"4rollsno7", "V087"},
    {"point7", "V088"},
    {"7point7", "V089"},
    {"midway", "V090"},
    {"fire", "V091"},
    {"bets", "V4100"},

    {"current hand", "H1"},
    {"last hand", "H2"},
    {"all hands", "H3"},
    {"current session", "H3"},
    {"last session", "H4"},
    {"all sessions", "H5"},

    {"tendered", "X0"},
    {"wagered", "X1"}, {"wagers", "X1"}, {"wager", "X1"},
    {"resolutions", "X10"}, {"resolved", "X10"}, {"resolves", "X10"}, {"resolve", "X10"},
    {"decided", "X10"}, {"decisions", "X10"}, {"decision", "X10"},
    {"wins", "X2"}, {"win", "X2"}, {"has won", "X2"}, {"won", "X2"},
    {"losses", "X3"}, {"loss", "X3"}, {"loses", "X3"}, {"lose", "X3"}, {"has lost", "X3"}, {"lost", "X3"},
    {"net L061 .01", "X5"},
    {"net", "X4"},
    {"established", "X6"},
    {"passed", "X7"},
    {"missed", "X8"},

    {"current #", "Y33"}, {"current#", "Y33"},
    {"current $", "Y34"}, {"current$", "Y34"}, {"current", "Y34"},
    {"prior roll #", "Y35"}, {"prior roll#", "Y35"},
    {"prior roll $", "Y36"}, {"prior roll$", "Y36"}, {"prior roll", "Y36"}, {"prior", "Y36"},
    {"total #", "Y21"}, {"total#", "Y21"},
    {"total $", "Y22"}, {"total$", "Y22"},
    {"total", "Y0"},
    {"naturals", "Y14"}, {"natural", "Y14"},
    {"points", "Y15"},
    {"high $", "Y23"}, {"high$", "Y23"}, {"high", "Y23"},
    {"low $", "Y24"}, {"low$", "Y24"}, {"low", "Y24"},
    {"avg # L062 hr", "Y30"}, {"avg# L062 hr", "Y30"},
    {"avg $ L062 hr", "Y31"}, {"avg$ L062 hr", "Y31"}, {"avg L062 hr", "Y31"},
    {"avg $", "Y25"}, {"avg$", "Y25"},
    {"last roll #", "Y28"}, {"last roll#", "Y28"},
    {"last roll $", "Y29"}, {"last roll$", "Y29"}, {"last roll", "Y29"},
    {"last $", "Y26"}, {"last$", "Y26"}, {"last", "Y26"},
    {"expctd value", "Y32"}, {"expected value", "Y32"},
    {"working", "Y37"},
    {"called on", "Y38"},
    {"called off", "Y39"},
    {"vig", "Y40"},
    {"die1 face1", "Y78"}, {"die1 face2", "Y79"}, {"die1 face3", "Y80"},
    {"die1 face4", "Y81"}, {"die1 face5", "Y82"}, {"die1 face6", "Y83"},
    {"die2 face1", "Y84"}, {"die2 face2", "Y85"}, {"die2 face3", "Y86"},
    {"die2 face4", "Y87"}, {"die2 face5", "Y88"}, {"die2 face6", "Y89"},

    {"die1", "V3512"},
    {"die2", "V3513"},
    {"die", "F190"},
    {"all rolls", "0"},
    {"one", "1"}, {"once", "1"},
    {"twice", "2"},
    {"date L062 time", "V3693"},
    {"date$", "S-01"},
    {"time$", "S-02"},
    {"timer", "V3696"},
    {"input$", "F825"},
    {"input", "F125"},
    {" greatest", " highest", kPC}, {" largest", " highest", kPC},
    {"highest$", "F132"},
    {"highest", "F126"},
    {" least", " lowest", kPC}, {" smallest", " lowest", kPC},
    {"lowest$", "F133"},
    {"lowest", "F127"},
    {"avg", "F128"}, {"mean", "F128"},
    {"standard deviation", "F129"}, {"stddev", "F129"},
    {"sum", "F130"},
    {"count", "F131"},
    {"length", "F118"}, {"len", "F118"},

    {"round up to the nearest", "A489"},
    {"round down to the nearest", "A488"},
    {"round to the nearest", "A487"},

    {"are greater than or equal to", "L055"}, {"is greater than or equal to", "L055"},
    {"greater than or equal to", "L055"}, {"are not less than", "L055"},
    {"is not less than", "L055"}, {"not less than", "L055"},
    {"are less than or equal to", "L054"}, {"is less than or equal to", "L054"},
    {"less than or equal to", "L054"}, {"are not greater than", "L054"},
    {"is not greater than", "L054"}, {"not greater than", "L054"},
    {"are greater than", "L053"}, {"is greater than", "L053"}, {"greater than", "L053"},
    {"are more than", "L053"}, {"is more than", "L053"}, {"more than", "L053"},
    {"are less than", "L052"}, {"is less than", "L052"}, {"less than", "L052"},
    {"are not equal to", "L051"}, {"is not equal to", "L051"}, {"not equal to", "L051"},
    {"does not equal", "L051"}, {"doesnt equal", "L051"},
    {"are equal to", "L050"}, {"is equal to", "L050"}, {"equal to", "L050"},
    {"equals", "L050"}, {"equal", "L050"},
    {"endif", "L012"},
    {"if", "L001"},
    {"then", "L009"},
    {"elseif", "L011"},
    {"else", "L010"},
    {"goto", "L014"}, {"go to", "L014"},
    {"gosub", "L015"},
    {"return", "L013"},
    {"is not", "L051"}, {"isnt", "L051"}, {"are not", "L051"}, {"arent", "L051"},
    {"was not", "L051"}, {"wasnt", "L051"}, {"were not", "L051"}, {"werent", "L051"},
    {"have not", "L051"}, {"havent", "L051"}, {"has not", "L051"}, {"hasnt", "L051"},
    {"were", "L050"}, {"was", "L050"}, {"are", "L050"}, {"have", "L050"},
    {"has", "L050"}, {"is", "L050"}, {"as", "L050"},

    {"on", "L057"}, {"to", "L057"},
    {"from", "L059"},

    {"sqr", "F100"},
    {"int", "F101"},
    {"abs", "F102"},
    {"asc", "F104"},
    {"rnd", "V3698"},
    {"right$", "F802"},
    {"left$", "F801"},
    {"mid$", "F805"},
    {"removeleft$", "F803"},
    {"removeright$", "F804"},
    {"removemid$", "F806"},
    {"insert$", "F809"},
    {"instr", "F203"},
    {"val", "F117"},
    {"str$", "F810"},
    {"chr$", "F811"},
    {"space$", "F812"},
    {"cr", "F811 L020 13 L021 L074 F811 L020 10 L021"},
    {"newline", "F811 L020 13 L021 L074 F811 L020 10 L021"},
    {"new line", "F811 L020 13 L021 L074 F811 L020 10 L021"},
    {"tab", "F811 L020 9 L021"},

    {"bet", "A481"},
    {"multiply by", "A482"}, {"multiply", "A482"},
    {"divide by", "A483"}, {"divide", "A483"},
    {"add", "A484"},
    {"subtract", "A485"},
    {"clear", "A460"}, {"remove", "A460"}, {"take down", "A460"}, {"takedown", "A460"},

    {"not", "L070"},
    {"and", "L071"},
    {"xor", "L073"},
    {"or", "L072"},
    {"EX1", "S-15"},
    {"true", "-1"},
    {"false", "0"},
    {"yes", "6"},
    {"no", "7"},
    {"of", "L061"},
    {"exitdo", "L018"},
    {"do", "L016"},
    {"loop", "L017"},
    {"any", "I002"},
    {"all", "I003"},

    {"F125 L020 L021", "F125 L020 S000 L021"},
    {"F825 L020 L021", "F825 L020 S000 L021"},
};

// Gives "mod" as " mod " when not exact. An exact text is copied unchanged, so any blank it needs
// must be in the row itself.
std::string Padded(const char* text, bool exact) { return exact ? std::string(text) : " " + std::string(text) + " "; }

// Turns one written row into its stored form at the end of the list. Rows keep the order of the
// calls, and that order is the matching order.
void Append(std::vector<PhraseRow>& rows, const FixedRow& r) {
    // The mask leaves 0 or the flag's own bit, and any nonzero value converts to true, so kP and
    // kPC both leave the phrase as written, while kC alone still pads it.
    std::string phrase = Padded(r.phrase, r.exact & kP);
    // Taken while the phrase still holds its text. The move in the next statement may leave the
    // string empty, and a key computed after it would be wrong.
    const uint32_t pair = CharacterPair(phrase);
    rows.push_back({std::move(phrase), Padded(r.code, r.exact & kC), pair});
}

// Writes a number with at least three digits, so 7 gives "007", the width used by codes such as
// V007. Longer numbers pass through uncut.
std::string Three(int n) {
    std::string s = std::to_string(n);
    while (s.size() < 3) s = "0" + s;
    return s;
}

// Block 11: the checkstacks by number, in amounts and in names, plain and
// followed by a point.
void AppendCheckstackRows(std::vector<PhraseRow>& rows) {
    // Takes finished texts, blanks or point included, so it goes round Padded. As in Append, the
    // key is computed before the phrase is moved away.
    const auto row = [&](std::string phrase, std::string code) {
        const uint32_t pair = CharacterPair(phrase);
        rows.push_back({std::move(phrase), std::move(code), pair});
    };
    // Checkstack n becomes variable 100 + n, so the amounts fill V100 to V199. The head rows have
    // already shortened the long forms: " checkstack5 " and " cs#5 " both become " cs5 ", which
    // gives " V105 " here. The blank after the number ends it, so " cs1 " cannot match the start
    // of " cs12 ".
    for (int n = 99; n >= 0; --n) row(" cs" + std::to_string(n) + " ", " V" + Three(100 + n) + " ");
    // The name of checkstack n is variable 800 + n, so the names fill V800 to V899 and " csn5 "
    // gives " V805 ". The same n therefore links an amount to its name, 700 apart; changing either
    // base breaks that pairing.
    for (int n = 99; n >= 0; --n) row(" csn" + std::to_string(n) + " ", " V" + Three(800 + n) + " ");
    // The bare words, with no number joined to them, become function codes instead of a fixed
    // variable: F800 for names and F021 for amounts. They cannot catch " csn5 " or " cs5 ", since
    // a blank or point must follow the word directly.
    row(" csn ", " F800 ");
    row(" csn.", " F800.");
    row(" cs ", " F021 ");
    row(" cs.", " F021.");
    // The same numbers with a point directly behind them, which the blank-ended rows would miss.
    // The point is written back straight after the code, so " cs5." gives " V105." and what
    // follows the point stays attached.
    for (int n = 99; n >= 0; --n) row(" cs" + std::to_string(n) + ".", " V" + Three(100 + n) + ".");
    for (int n = 99; n >= 0; --n) row(" csn" + std::to_string(n) + ".", " V" + Three(800 + n) + ".");
}

// The fixed rows are the same at every build, so they are written out once.
const std::vector<PhraseRow>& FixedPhraseRows() {
    // A function-local static runs its initializer on the first call only, and the language makes
    // that safe when several threads call at once. Later calls return the same list.
    static const std::vector<PhraseRow> rows = [] {
        // Starts with one default row, so the first real row lands at index 1. That row has empty
        // texts and kNoPair, and a loop over the table must start after it.
        std::vector<PhraseRow> r(1);
        // Room for index 0 plus the row maximum, which spares repeated regrowth while the blocks
        // are added. It sets capacity and not a limit.
        r.reserve(kPhraseRowsMax + 1);
        // The array order matters within the block: "<=" has to be replaced before "<" and "=", or
        // it would break into two separate relation codes.
        for (const FixedRow& f : kHeadRows) Append(r, f);
        // Must follow the head rows, which bring "checkstack", "cs name", "csname" and "cs#" down
        // to the short "cs" and "csn" forms that these rows look for.
        AppendCheckstackRows(r);
        // Has to come last of the three, since it reads codes written by the head rows. "css" is
        // already V980 when the "start new session" rows look for it, and "from roll" is already
        // EX1 before the single word "from" is taken as L059. The closing rows likewise need
        // "input" turned into F125 first.
        for (const FixedRow& f : kTailRows) Append(r, f);
        return r;
    }();
    return rows;
}

}  // namespace

// Folds a name while copying it. " Red  Dog" gives " red dog ": the leading blank is dropped
// because the phrase already ends in one, and of the two inner blanks only the first is kept.
std::string PlayerNamePhrase(const std::string& name) {
    // The first blank serves as the left word edge and also guarantees that back() has a character
    // to look at, even for an empty name.
    std::string phrase = " ";
    for (char c : ToLower(name))
        if (c != ' ' || phrase.back() != ' ') phrase += c;
    // A name that ends in a blank has already supplied the right edge; adding another would make a
    // phrase with two blanks in a row.
    if (phrase.back() != ' ') phrase += ' ';
    return phrase;
}

// The fixed part comes from the kept list, but names are read from the global state at each call.
// The result is a snapshot, so a name changed afterwards takes effect only in a table built again.
std::vector<PhraseRow> BuildPhraseTable(bool withPlayers) {
    // A full copy, needed because name rows are added below; appending to the shared list would
    // leave old names in every later table.
    std::vector<PhraseRow> rows = FixedPhraseRows();
    if (withPlayers) {
        // Seats count from 1 to 8, the same numbers as in the "player1" to "player8" rows. If two
        // seats share a name, both rows are added, the lower seat first.
        for (int s = 1; s <= 8; ++s) {
            const std::string& name = g.players.PlayerNames[size_t(s)];
            // An empty name would give a phrase of one blank, which matches between any two words.
            if (name.empty()) continue;
            std::string phrase = PlayerNamePhrase(name);
            const uint32_t pair = CharacterPair(phrase);
            // The code equals that of the "playerN" row, so a name in seat 3 and the word
            // "player3" both come out as " P3 ".
            rows.push_back({std::move(phrase), " P" + std::to_string(s) + " ", pair});
        }
    }
    return rows;
}

// Gives a cheap way to rule a phrase out: a line without these two characters side by side cannot
// contain it, though a line that has them still needs the full search. For " # of " the "#" stands
// alone, so the key comes from "of": 111 * 256 + 102 = 28518.
uint32_t CharacterPair(const std::string& text) {
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
    // text.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] != ' ' && text[i + 1] != ' ')
            return uint32_t(static_cast<unsigned char>(text[i])) << 8 | static_cast<unsigned char>(text[i + 1]);
    // Reached for empty texts and single characters such as "(". The value lies one above the
    // largest possible pair, 0xFFFF, so it cannot equal a real one; such a phrase cannot be ruled
    // out by its key.
    return kNoPair;
}

// Judges a replacement text by its first code alone. It expects the padded form, with the blank in
// front; a bare "L012" is refused.
bool IsKeywordCode(const std::string& code) {
    if (code.size() < 3 || code[0] != ' ' || code[1] != 'L') return false;
    // atoi reads decimal despite the leading zeros and stops at the first character that is not a
    // digit. " L012 " gives 12, and " L061 .01 " gives 61 without touching the .01.
    const int n = std::atoi(code.c_str() + 2);
    // The bound separates the flow words, L001 for "if" up to L018 for "exitdo", from L020, the
    // opening bracket, and the operators above it. 100 is the colon, so " L100 " passes while "
    // L020 " does not.
    return n < 20 || n == 100;
}
