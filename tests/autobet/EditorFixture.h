// The script editor's engine with an open, recording window: a seat with a
// player, its script in the buffer, and the clipboard, redraws and the
// placing state of the syntax panel as the window would report them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorPort.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"

// A window without a screen. Tests set the fields the engine asks about, then read back what the
// engine reported. `clipboard` belongs to the port itself, so both sides use the same text.
struct FakeEditorWindow final : EditorWindowPort {
    std::string rich;
    std::string caption = "Auto-Bet";
    bool clipboardFails = false;
    bool placing = false;
    bool activeBox = false;
    int redraws = 0, panelResets = 0, popUps = 0;
    void Redraw(bool) override { ++redraws; }
    void SetCaption(const std::string& c) override { caption = c; }
    std::string ClipboardRichText() override { return rich; }
    // A refused write returns before `clipboard` changes, so the earlier text is still there to
    // compare.
    bool SetClipboardText(const std::string& text) override {
        if (clipboardFails) return false;
        clipboard = text;
        return true;
    }
    // A reset also ends placing, as EndPlacing does, but is counted as well.
    void PanelReset() override {
        ++panelResets;
        placing = false;
    }
    void EndPlacing() override { placing = false; }
    bool Placing() override { return placing; }
    void PopUpEditMenu() override { ++popUps; }
    void ShowActiveBox(bool ticked) override { activeBox = ticked; }
};

// Puts the engine on seat 1 with the recording window attached. The script lives in g.autobet, so
// tests set it with Script or Select, run a command, and compare Text and Sel.
class EditorTest : public ::testing::Test {
protected:
    FakePorts fp;
    FakeEditorWindow window;

    void SetUp() override {
        SetDefaultSettings();
        // The engine keeps a pointer to a member of this fixture, so TearDown must clear it before
        // the window is destroyed.
        SetEditorWindowPort(&window);
        g.players.PlayerNames[1] = "Ann";
        g.autobet.AutoBetEditorPlayer = 1;
        g.autobet.AutoBetWindowOpen = kOn;
        g.autobet.EditorVPage = 10;
    }
    void TearDown() override { SetEditorWindowPort(nullptr); }

    // The buffer holds `lines`; anchor and caret as given (line, column).
    void Script(const std::vector<std::string>& lines, TextPos anchor = {1, 0}, TextPos caret = {0, -1}) {
        auto& a = g.autobet;
        // Element 0 is a filler, so line numbers index the buffer directly; the indent and block
        // arrays get the same extra element.
        a.EditorLines.assign(1, "");
        a.EditorLines.insert(a.EditorLines.end(), lines.begin(), lines.end());
        a.EditorLineIndent.assign(lines.size() + 1, 0);
        a.EditorLineBlock.assign(lines.size() + 1, 0);
        a.EditorLineCount = int(lines.size());
        a.EditorVScrollMax = std::max(1, a.EditorLineCount);
        // The default caret column of -1 means "same as the anchor", so one position gives an
        // empty selection.
        Select(anchor, caret.column < 0 ? anchor : caret);
    }
    void Select(TextPos anchor, TextPos caret) {
        auto& a = g.autobet;
        a.SelStartY = anchor.line;
        a.SelStartX = anchor.column;
        a.SelEndY = caret.line;
        a.SelEndX = caret.column;
    }
    std::vector<std::string> Text() const {
        const auto& a = g.autobet;
        // The line count decides where the text ends, so elements beyond it are not compared.
        return {a.EditorLines.begin() + 1, a.EditorLines.begin() + 1 + a.EditorLineCount};
    }
    // "anchor line.column caret line.column"
    std::string Sel() const {
        const auto& a = g.autobet;
        return std::to_string(a.SelStartY) + "." + std::to_string(a.SelStartX) + " " + std::to_string(a.SelEndY) +
               "." + std::to_string(a.SelEndX);
    }
};

using TextLines = std::vector<std::string>;
