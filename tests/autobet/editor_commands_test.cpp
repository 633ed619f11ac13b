/*
 * Runs the editor's menu commands on a buffer in g.autobet and checks the text, the selection and
 * the marks they leave. The window, the message box and the file dialog are replaced by recorders,
 * and replies are queued before the command that asks. Commands that destroy text are also tried
 * where the user declines or a file or clipboard fails, since the text must then stay as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "autobet/EditorFixture.h"
#include "autobet/editor/EditCommands.h"
#include "commands/GameMenu.h"
#include "support/TempAppFolder.h"

namespace {

class EditCommands : public EditorTest {};

// Reads in binary mode so that "\r\n" reaches the comparison unchanged. A file that cannot be
// opened gives an empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(EditCommands, CopyJoinsTheSelectedLinesEitherWayRound) {
    Script({"l1", "l2", "abcdef", "middle", "wxyz12", "l6"}, {3, 2}, {5, 4});
    ASSERT_TRUE(mnuCopy_Click());
    EXPECT_EQ(window.clipboard, "cdef\r\nmiddle\r\nwxyz");
    window.clipboard = "kept";
    Select({5, 4}, {3, 2});
    mnuCopy_Click();
    EXPECT_EQ(window.clipboard, "cdef\r\nmiddle\r\nwxyz");
    window.clipboard = "kept";
    Select({2, 1}, {2, 1});
    mnuCopy_Click();
    EXPECT_EQ(window.clipboard, "kept");  // an empty selection copies nothing
    Select({1, 0}, {1, 9});               // a column beyond the end is the line's end
    mnuCopy_Click();
    EXPECT_EQ(window.clipboard, "l1");
}

// With an empty selection one character goes, or the line end if the caret stands there. With a
// selection, what is left of the first line and of the last are joined: 1.2 to 3.1 leaves "ab" and
// "hi", giving "abhi". The caret ends at the upper end whichever way the selection was made.
TEST_F(EditCommands, DeleteRemovesTheSelectionOrOneCharacter) {
    struct Case {
        const char* name;
        TextLines before;
        TextPos anchor, caret;
        TextLines after;
        const char* sel;
    } cases[] = {
        {"at a line's end joins the next", {"ab", "cd"}, {1, 2}, {1, 2}, {"abcd"}, "1.2 1.2"},
        {"at the end of the last line", {"ab", "cd"}, {2, 2}, {2, 2}, {"ab", "cd"}, "2.2 2.2"},
        {"an empty line that is not the last", {"ab", "", "cd"}, {2, 0}, {2, 0}, {"ab", "cd"}, "2.0 2.0"},
        {"one character", {"abc"}, {1, 1}, {1, 1}, {"ac"}, "1.1 1.1"},
        {"within a line", {"abcdef"}, {1, 4}, {1, 1}, {"aef"}, "1.1 1.1"},
        {"over lines, from the bottom up", {"abc", "def", "ghi"}, {3, 1}, {1, 2}, {"abhi"}, "1.2 1.2"},
        {"a bottom column beyond the end", {"abc", "def"}, {1, 1}, {2, 9}, {"a"}, "1.1 1.1"},
    };
    for (const Case& c : cases) {
        Script(c.before, c.anchor, c.caret);
        // Set again for each case: the block mark must be cleared even at the end of the last
        // line, where no text is removed.
        g.autobet.EditorLineBlock[1] = 1;
        mnuDelete_Click();
        EXPECT_EQ(Text(), c.after) << c.name;
        EXPECT_EQ(Sel(), c.sel) << c.name;
        EXPECT_EQ(g.autobet.EditorLineBlock[1], 0) << c.name;
        EXPECT_EQ(g.autobet.ScriptModified[1], kOn) << c.name;
    }
}

// An empty script without a file holds nothing to save, so its mark is taken off. With a file path
// the same deletion counts as a change.
TEST_F(EditCommands, AnUntitledScriptDeletedToNothingIsNotModified) {
    Script({"ab"}, {1, 0}, {1, 2});
    mnuDelete_Click();
    EXPECT_EQ(g.autobet.ScriptModified[1], kOff);
    g.autobet.AutoBetFilePaths[1] = "/tmp/a.bet";
    Script({"ab"}, {1, 0}, {1, 2});
    mnuDelete_Click();
    EXPECT_EQ(g.autobet.ScriptModified[1], kOn);
}

TEST_F(EditCommands, PasteInsertsPrintableTextAndBreaksLinesAtCR) {
    struct Case {
        const char* clip;
        TextLines after;
        const char* sel;
    } cases[] = {
        {"abc\r\ndef", {"xyabc", "defz"}, "2.3 2.3"},
        {"a\nb\nc", {"xyabcz"}, "1.5 1.5"},
        {"a\tb\xe9", {"xyabz"}, "1.4 1.4"},
        {"1\r2\r3\r", {"xy1", "2", "3", "z"}, "4.0 4.0"},
    };
    for (const Case& c : cases) {
        Script({"xyz"}, {1, 2});
        window.clipboard = c.clip;
        mnuPaste_Click();
        EXPECT_EQ(Text(), c.after) << c.clip;
        EXPECT_EQ(Sel(), c.sel) << c.clip;
    }
    Script({"ab"}, {1, 9});  // a caret beyond the end pastes at the end
    window.clipboard = "c";
    mnuPaste_Click();
    EXPECT_EQ(Text(), TextLines{"abc"});
    Script({"ab"}, {1, 1});
    g.autobet.ScriptsCompiled = kOn;
    // Nothing in this clipboard can be inserted, yet the paste still cancels the compiled state.
    window.clipboard = "\t\n";
    mnuPaste_Click();
    EXPECT_EQ(Text(), TextLines{"ab"});
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOff);  // still marked
    EXPECT_EQ(g.autobet.ScriptModified[1], kOn);
}

// "\line" becomes a carriage return and keeps the blank after it, whereas "\par" is dropped
// together with its blank, so "6" follows "on" directly. The font table leaves no text. With
// "\par" alone the plain clipboard text is pasted; with "\line" the rich text wins, although the
// plain text is still there.
TEST_F(EditCommands, RichTextIsReadOnlyWhenItHoldsLineBreaks) {
    EXPECT_EQ(RichTextToPlain("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 bet 5\\line on\\par 6}"), "bet 5\r on6");
    EXPECT_EQ(RichTextToPlain("{\\rtf1 \\b bold\\b0 x\\line y}"), "boldx\r y");
    Script({""}, {1, 0});
    window.clipboard = "plain";
    window.rich = "{\\rtf1 rich\\par}";
    mnuPaste_Click();
    EXPECT_EQ(Text(), TextLines{"plain"});
    Script({""}, {1, 0});
    window.rich = "{\\rtf1 one\\line two}";
    mnuPaste_Click();
    EXPECT_EQ(Text(), (TextLines{"one", " two"}));
}

// Cut copies before it asks, so a No leaves the text alone but the clipboard already filled. A Yes
// stops auto-betting, and the later cut needs no reply.
TEST_F(EditCommands, CutAndPasteAskWhileAScriptRuns) {
    Script({"abcd"}, {1, 1}, {1, 3});
    g.autobet.AutoBetRunning = kOn;
    fp.messages.answers.push_back({kAnswerNo});
    mnuCut_Click();
    EXPECT_EQ(window.clipboard, "bc");  // copied, but the text stays
    EXPECT_EQ(Text(), TextLines{"abcd"});
    EXPECT_EQ(fp.messages.shown.back().text,
              "You can't edit a script while auto-betting is active.\r\rDo you want to interrupt auto-betting?");
    EXPECT_EQ(fp.messages.shown.back().style, 9222);
    fp.messages.answers.push_back({kAnswerYes});
    mnuPaste_Click();
    EXPECT_EQ(Text(), TextLines{"abcd"});  // the selection replaced by the copied text
    EXPECT_EQ(Sel(), "1.3 1.3");
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
    window.clipboardFails = true;
    Select({1, 0}, {1, 2});
    mnuCut_Click();  // a clipboard that cannot be written deletes nothing
    EXPECT_EQ(Text(), TextLines{"abcd"});
}

// The trailing blanks of the last line stay out: "y = 2" ends at column 5.
TEST_F(EditCommands, SelectAllStopsBeforeTrailingBlanks) {
    Script({"x = 1", "y = 2   "}, {1, 2});
    mnuSelectAll_Click();
    EXPECT_EQ(Sel(), "1.0 2.5");
}

// Unlike the clipboard, the file gets a line end after the last piece too. From 1.1 to 2.0 the
// pieces are "bc" and an empty one, which gives two line ends.
TEST_F(EditCommands, CopyToFileWritesEveryPieceAsALine) {
    TempAppFolder folder("editor-copy");
    const std::string path = g.core.AppFolder + "part.bet";
    Script({"abc", "def"}, {1, 1}, {2, 0});
    ASSERT_TRUE(CopySelectionToFile(path));
    EXPECT_EQ(ReadFile(path), "bc\r\n\r\n");
    EXPECT_FALSE(CopySelectionToFile(g.core.AppFolder + "no such folder/part.bet"));
}

// Cut and both copies need a selection and Paste needs clipboard text, while Delete works at a
// bare caret and Paste from brings its own text.
TEST_F(EditCommands, MenusEnableWhatCanBeDone) {
    Script({"abc"}, {1, 0});
    window.clipboard.clear();
    EditMenuState e = EditMenuEnabled();
    EXPECT_TRUE(e.del && e.selectAll && e.find && e.pasteFrom);
    EXPECT_FALSE(e.cut || e.copy || e.copyTo || e.paste);
    Select({1, 0}, {1, 1});
    window.clipboard = "x";
    e = EditMenuEnabled();
    EXPECT_TRUE(e.cut && e.copy && e.copyTo && e.paste);

    FileMenuState f = FileMenuEnabled();
    EXPECT_TRUE(f.newScript && f.open && f.save && f.saveAs && f.print);
    // Without a seat in the editor the commands are off, even with text on the clipboard.
    g.autobet.AutoBetEditorPlayer = 0;
    e = EditMenuEnabled();
    f = FileMenuEnabled();
    EXPECT_FALSE(e.del || e.pasteFrom || e.paste || f.newScript || f.open || f.save);
    // Asking for the state of the File menu is enough to raise the question while a script runs,
    // and `asked` tells the caller that it was shown.
    g.autobet.AutoBetRunning = kOn;
    fp.messages.answers.push_back({kAnswerYes});
    f = FileMenuEnabled();
    EXPECT_TRUE(f.asked);
    EXPECT_EQ(fp.messages.shown.back().text, "Do you want to interrupt auto-betting?");
}

// Answers a file dialog at once. The result travels through globals: the path in
// g.files.FileDialogPath and OK or Cancel in g.core.MsgResult. The captions show which dialogs
// were opened.
struct ChosenFile final : GameMenuPort {
    std::string path;  // "" cancels
    std::vector<std::string> captions;
    void ShowFileDialog(const FileDialogRequest& r) override {
        captions.push_back(FileDialogCaption(r.purpose));
        g.files.FileDialogPath = path;
        g.core.MsgResult = path.empty() ? kAnswerCancel : kAnswerOK;
    }
};

// New goes on only if the save succeeded. An untitled script needs a name, so cancelling Save as
// abandons New and keeps the text. With a name the file is written first, then the buffer is left
// with one empty line and the game is marked as modified.
TEST_F(EditCommands, NewAsksToSaveAndEmptiesTheScript) {
    TempAppFolder folder("editor-new");
    ChosenFile dialog;
    SetGameMenuPort(&dialog);
    auto& a = g.autobet;
    Script({"bet 5 on passline"}, {1, 3});
    a.ScriptModified[1] = kOn;
    fp.messages.answers.push_back({kAnswerYes});  // save: an untitled script goes to Save as, cancelled
    EditorNew_Click();
    EXPECT_EQ(Text(), TextLines{"bet 5 on passline"});
    EXPECT_EQ(dialog.captions, std::vector<std::string>{"Save Auto-Bet File As"});

    dialog.path = g.core.AppFolder + "mine.bet";
    fp.messages.answers.push_back({kAnswerYes});
    EditorNew_Click();
    EXPECT_EQ(ReadFile(dialog.path), "bet 5 on passline\r\n");
    EXPECT_EQ(Text(), TextLines{""});
    EXPECT_EQ(window.caption, "Auto-Bet");
    EXPECT_EQ(a.ScriptModified[1], kOff);
    EXPECT_EQ(g.files.GameModified, kOn);

    g.files.GameModified = kOff;
    Script({"   "});
    EditorNew_Click();  // blanks only: nothing held
    EXPECT_EQ(g.files.GameModified, kOff);
    // The dialog is a local of this test, so the port must let go of it before the test returns.
    SetGameMenuPort(nullptr);
}

// The modified mark is cleared by a successful write, not by the command, so the user can save
// again after a failure. The second save uses the path already set for the seat.
TEST_F(EditCommands, AFailedSaveIsReportedAndKeepsTheScriptModified) {
    TempAppFolder folder("editor-save");
    auto& a = g.autobet;
    Script({"x = 1"});
    a.ScriptModified[1] = kOn;
    a.AutoBetFilePaths[1] = g.core.AppFolder + "missing folder/x.bet";
    EditorSave_Click();
    EXPECT_EQ(a.ScriptModified[1], kOn);
    EXPECT_EQ(fp.messages.shown.back().title, "Save Auto-Bets");
    a.AutoBetFilePaths[1] = g.core.AppFolder + "x.bet";
    EditorSave_Click();
    EXPECT_EQ(a.ScriptModified[1], kOff);
    EXPECT_EQ(ReadFile(a.AutoBetFilePaths[1]), "x = 1\r\n");
}

// Open replaces the script and shows the file's name, without its folder, in the caption. Neither
// command changes the text when the file is missing.
TEST_F(EditCommands, OpenAndPasteFromFileReadScriptFiles) {
    TempAppFolder folder("editor-open");
    ChosenFile dialog;
    SetGameMenuPort(&dialog);
    auto& a = g.autobet;
    const std::string path = g.core.AppFolder + "Press.bet";
    {
        std::ofstream out(path, std::ios::binary);
        out << "bet 5 on field\r\nbet 6 on place6\r\n";
    }
    Script({"x"}, {1, 0});
    dialog.path = path;
    EditorOpen_Click();
    EXPECT_EQ(Text(), (TextLines{"bet 5 on field", "bet 6 on place6"}));
    EXPECT_EQ(window.caption, "Auto-Bet (Press.bet)");
    EXPECT_EQ(g.files.GameModified, kOn);

    // Taking out "bc" leaves "a" and "d" around the caret; the first file line joins "a" and the
    // last takes "d". The line end closing the file adds no empty line, unlike a closing return on
    // the clipboard.
    Script({"abcd"}, {1, 1}, {1, 3});
    EditorWindow().Redraw(false);
    mnuPasteFrom_Click();  // the selection goes, the file comes in at the caret
    EXPECT_EQ(Text(), (TextLines{"abet 5 on field", "bet 6 on place6d"}));
    EXPECT_EQ(a.PasteMode, kOff);
    EXPECT_EQ(a.ScriptModified[1], kOn);

    dialog.path = g.core.AppFolder + "missing.bet";
    const TextLines before = Text();
    mnuPasteFrom_Click();
    EditorOpen_Click();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(fp.messages.shown.back().title, "Open Auto-Bet File");
    SetGameMenuPort(nullptr);
}

// The selected text may go only once the replacement has been read. Each case therefore expects
// the buffer, the stored script lines and the selection untouched. Cancelling is silent, while a
// file that fails is reported once.
TEST_F(EditCommands, PasteFromAFileThatCannotBeReadKeepsTheSelectedText) {
    TempAppFolder folder("editor-paste-unread");
    ChosenFile dialog;
    SetGameMenuPort(&dialog);
    // An old-format file whose one record cannot be converted.
    const std::string header = "Rollwise AutoBets, Data Format 5.0";
    // The header is padded to 256 bytes, and the one record fills the rest of the 512. Its text
    // starts at byte 256, and the two zeroed bytes lie 128 bytes further on.
    std::string damaged = header + std::string(256 - header.size(), ' ') + "highest of a";
    damaged.resize(512, ' ');
    damaged[384] = damaged[385] = 0;
    const std::string damagedPath = g.core.AppFolder + "damaged.bet";
    // The unnamed stream is closed at the end of this statement, so the file is complete before a
    // command reads it.
    std::ofstream(damagedPath, std::ios::binary) << damaged;
    const struct { const char* name; std::string path; bool reported; } cases[] = {
        {"cancelled", "", false},
        {"missing", g.core.AppFolder + "missing.bet", true},
        {"cannot be converted", damagedPath, true},
    };
    for (const auto& c : cases) {
        Script({"abcd", "efgh"}, {1, 1}, {2, 2});
        // The seat's stored lines are set as well, to show that a failed read does not pass
        // through them.
        g.autobet.ScriptLines[1] = {"abcd", "efgh"};
        fp.messages.shown.clear();
        dialog.path = c.path;
        mnuPasteFrom_Click();
        EXPECT_EQ(Text(), (TextLines{"abcd", "efgh"})) << c.name;
        EXPECT_EQ(g.autobet.ScriptLines[1], (TextLines{"abcd", "efgh"})) << c.name;
        EXPECT_EQ(Sel(), "1.1 2.2") << c.name;
        EXPECT_EQ(fp.messages.shown.size(), c.reported ? 1u : 0u) << c.name;
    }
    SetGameMenuPort(nullptr);
}

}  // namespace
