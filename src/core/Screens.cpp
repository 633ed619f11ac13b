/*
 * Keeps one pointer per screen id, without owning it; every refresh goes through OpenScreen, so an
 * unregistered or closed screen is skipped. A screen must be unregistered before it is destroyed.
 */
#include "core/Screens.h"

#include <array>
#include <cstddef>

namespace {
std::array<SecondaryScreen*, size_t(ScreenId::Count)> screens{};
}  // namespace

SecondaryScreen* OpenScreen(ScreenId id) {
    SecondaryScreen* s = screens[size_t(id)];
    return s && s->IsOpen() ? s : nullptr;
}

void RegisterScreen(ScreenId id, SecondaryScreen* screen) { screens[size_t(id)] = screen; }

void RefreshScreen(ScreenId id) {
    if (SecondaryScreen* s = OpenScreen(id)) {
        s->Reload();
        s->Update();
    }
}

void UpdateScreen(ScreenId id) {
    if (SecondaryScreen* s = OpenScreen(id)) s->Update();
}
