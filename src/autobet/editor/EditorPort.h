// What the script editor's engine needs of its window: redraws, the
// caption, the clipboard, the focus, the pointer of the syntax panel's
// placing state and the controls the program itself sets. The window
// implements it while it is loaded; with none set everything is silent,
// the clipboard is empty and nothing is drawn.
#pragma once
#include <string>

struct EditorWindowPort {
    virtual ~EditorWindowPort() = default;
    // Redraws the canvas from the buffer and the view (and the row numbers
    // when `numbers` and line numbers are shown).
    virtual void Redraw(bool numbers) {}
    virtual void SetCaption(const std::string& caption) {}
    // The clipboard's plain text, its rich text ("" when it holds none), and
    // a new plain text for it (false when it cannot be written).
    virtual std::string ClipboardText() { return clipboard; }
    virtual std::string ClipboardRichText() { return {}; }
    virtual bool SetClipboardText(const std::string& text) {
        clipboard = text;
        return true;
    }
    virtual void FocusCanvas() {}
    virtual bool CanvasHasFocus() { return false; }
    // The syntax panel: closes the open lists and ends the placing state
    // (the window's own press); ends the placing state alone; tells whether
    // a word waits to be placed.
    virtual void PanelReset() {}
    virtual void EndPlacing() {}
    virtual bool Placing() { return false; }
    // The Edit menu as a pop-up at the pointer.
    virtual void PopUpEditMenu() {}
    // Ticks the Active box without running its click handling, and colours it.
    virtual void ShowActiveBox(bool ticked) {}
    // Shows the seat as the player list's chosen entry, without switching again.
    virtual void ShowSeatInList(int seat) {}
    // Enables the Active box and the two activation commands.
    virtual void EnableActivation(bool enabled) {}
    virtual void SetBusyPointer(bool busy) {}

    std::string clipboard;  // the silent window's own clipboard
};

// The editor window while it is loaded, else a silent one.
EditorWindowPort& EditorWindow();
void SetEditorWindowPort(EditorWindowPort* port);  // nullptr restores the silent one
