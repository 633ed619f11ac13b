// The life cycle that every tool window of the table shares: its place is
// kept in its remembered fields whatever moves or sizes it (the user's
// drag, a keyboard move or tiling by the window manager), losing activation
// and closing store it again, closing clears the window's open flag and
// showing a closed window again loads it again and sets the flag, the
// places of the windows still open are taken once more as the program ends,
// and the windows reopened with a game come up in front of the table.
#pragma once

#include <QCloseEvent>
#include <QEvent>
#include <QShowEvent>
#include <QWidget>

#include "core/Types.h"

// The remembered place of a window, as StoreWindowPlace keeps it; width and
// height only for a window that can be sized.
struct WindowPlaceFields {
    float* left = nullptr;
    float* top = nullptr;
    float* width = nullptr;
    float* height = nullptr;
};

// Keeps `window`'s place in `fields` from now on: every move and resize
// while it is shown and neither minimised nor maximised stores it. A move
// alone does not mark the game modified (the window system also moves a
// window as it maps it); the window's own deactivation and close still do.
void KeepWindowPlace(QWidget* window, WindowPlaceFields fields);

// Stores the place of every kept window that is shown, for the game file
// written at exit; a place that changed marks the game modified.
void StoreToolWindowPlaces();

// Raises every kept window that is shown above the table, in the order they
// were opened, unless a modal box is up (it stays in front).
void BringToolWindowsToFront();

// The remembered place and the open flag of one tool window.
struct ToolWindowLife {
    WindowPlaceFields place;
    Flag* open = nullptr;
};

namespace tool_window {
// Stores the window's place in `fields`; true when it changed.
bool StorePlace(const QWidget* window, const WindowPlaceFields& fields);
void MarkGameModified();
// The shared last step of closing: the open flag cleared, the game modified.
void MarkClosed(Flag* open);
// The open flag set (the game modified when it was clear).
void MarkOpen(Flag* open);
}  // namespace tool_window

// One tool window's life cycle over a Qt window class (QMainWindow, QDialog,
// QWidget): the place kept from construction on, the deactivate step on
// losing activation and before closing, then the window's own unload steps,
// then its open flag cleared and the game marked modified. A window keeps
// only what it does differently, as overrides of the hooks below.
template <class Base>
class ToolWindow : public Base {
protected:
    ToolWindow(ToolWindowLife life, QWidget* owner = nullptr, Qt::WindowFlags flags = {})
        : Base(owner, flags), life_(life) {
        KeepWindowPlace(this, life.place);
    }
    // A window released while shown is not open any more either. One that
    // was closed cleared its flag then, and leaves it alone now: the flag may
    // already be a newer window's of the same kind.
    ~ToolWindow() override {
        if (life_.open && this->isVisible()) *life_.open = kOff;
    }

    // Losing activation and closing: nothing while minimised; otherwise the
    // place is stored, a changed place marks the game modified, then
    // PlaceStored runs.
    virtual void Form_Deactivate() {
        if (this->isMinimized()) return;
        if (StorePlace()) tool_window::MarkGameModified();
        PlaceStored();
    }
    virtual void PlaceStored() {}
    // Gaining activation.
    virtual void Form_Activate() {}
    // Asked before closing; false keeps the window open.
    virtual bool Form_QueryUnload() { return true; }
    // The window's own closing steps: after the deactivate step, while its
    // open flag is still set.
    virtual void Form_Unload() {}
    // A window kept after closing and shown again loads again: what it did
    // from the game's state as it was made is done once more, its open flag
    // set among it. The default sets the flag alone.
    virtual void Reopened() { tool_window::MarkOpen(life_.open); }

    // Stores the place as it is now; true when it changed.
    bool StorePlace() const { return tool_window::StorePlace(this, life_.place); }

    void changeEvent(QEvent* e) override {
        Base::changeEvent(e);
        // A window that is closing, or closed and only being hidden, has
        // already run its deactivate step.
        if (e->type() != QEvent::ActivationChange || unloading_ || (life_.open && *life_.open == kOff)) return;
        if (this->isActiveWindow()) Form_Activate();
        else Form_Deactivate();
    }

    void closeEvent(QCloseEvent* e) override {
        if (!Form_QueryUnload()) {
            e->ignore();
            return;
        }
        unloading_ = true;
        Form_Deactivate();
        Form_Unload();
        tool_window::MarkClosed(life_.open);
        unloading_ = false;
        closed_ = true;
        Base::closeEvent(e);
    }

    void showEvent(QShowEvent* e) override {
        Base::showEvent(e);
        if (!closed_) return;
        closed_ = false;
        Reopened();
    }

private:
    ToolWindowLife life_;
    bool unloading_ = false;
    bool closed_ = false;  // closed and kept, not shown since
};
