// The life cycle that every tool window of the table shares: its place is
// kept in its remembered fields whatever moves or sizes it (the user's
// drag, a keyboard move or tiling by the window manager), the places of the
// windows still open are taken once more as the program ends, and the
// windows reopened with a game come up in front of the table.
#pragma once

class QWidget;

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
