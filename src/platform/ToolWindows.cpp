/*
 * Remembers where tool windows stand and raises them together. KeepWindowPlace attaches a
 * PlaceKeeper to a window, which stores the place on moves and resizes, and a shared list of
 * keepers serves the two functions that go through all windows. The tool_window helpers set the
 * open flags and the modified mark for the ToolWindow template.
 */
#include "platform/ToolWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/WindowHelpers.h"
#include "state/Globals.h"

namespace tool_window {
// The left and top pointers must not be null, as they are dereferenced here.
bool StorePlace(const QWidget* window, const WindowPlaceFields& fields) {
    return StoreWindowPlace(window, *fields.left, *fields.top, fields.width, fields.height);
}
void MarkGameModified() { g.files.GameModified = kOn; }
void MarkClosed(Flag* open) {
    if (open) *open = kOff;
    g.files.GameModified = kOn;
}
void MarkOpen(Flag* open) {
    if (open) MarkWindowOpen(*open);
}
}  // namespace tool_window

namespace {

class PlaceKeeper final : public QObject {
public:
    // The window is the parent and deletes its keeper, so window_ stays usable for as long as the
    // keeper is in use.
    PlaceKeeper(QWidget* window, WindowPlaceFields fields) : QObject(window), window_(window), fields_(fields) {
        window->installEventFilter(this);
    }
    // True when the place changed.
    bool Store() const {
        if (!window_->isVisible() || window_->isMinimized() || window_->isMaximized()) return false;
        return tool_window::StorePlace(window_, fields_);
    }
    QWidget* Window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == window_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) Store();
        // False lets the event go on to the window itself.
        return false;
    }

private:
    QWidget* window_;
    WindowPlaceFields fields_;
};

std::vector<QPointer<PlaceKeeper>>& Keepers() {
    static std::vector<QPointer<PlaceKeeper>> keepers;
    // Keepers deleted with their windows leave null pointers, dropped here on every call so that
    // callers can use each entry unchecked.
    std::erase_if(keepers, [](const QPointer<PlaceKeeper>& k) { return k.isNull(); });
    return keepers;
}

}  // namespace

void KeepWindowPlace(QWidget* window, WindowPlaceFields fields) {
    if (!window || !fields.left || !fields.top) return;
    Keepers().push_back(new PlaceKeeper(window, fields));
}


void StoreToolWindowPlaces() {
    for (const auto& k : Keepers())
        if (k->Store()) g.files.GameModified = kOn;
}

void BringToolWindowsToFront() {
    if (QApplication::activeModalWidget()) return;
    for (const auto& k : Keepers()) {
        QWidget* w = k->Window();
        if (w->isVisible() && !w->isMinimized()) w->raise();
    }
}
