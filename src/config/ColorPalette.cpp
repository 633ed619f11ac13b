/*
 * Reads, writes and repaints the palette's colour sets, choosing the array in the shared state by
 * client number. Applying and restoring pass through ForGroups to SetGroup for the six-group
 * clients, while client 4 has a single colour and bypasses both. Either path ends in
 * RedrawColorPaletteClient, which runs the client's registered hook or else refreshes its screen.
 */
#include "config/ColorPalette.h"

#include "core/Colors.h"
#include "state/Globals.h"
#include "core/Screens.h"

namespace {

// Indexed directly by client number, so slot 0 stays empty.
std::array<std::function<void()>, 5> gRedraw;

// Sets colour `c` into group g of the client's set.
void SetGroup(int client, int g_, Color c) {
    const size_t i = size_t(g_);
    switch (client) {
        case 1: g.rollfiles.RyonButtonColors[i] = c; break;
        case 2:
            // A group owns two slots, button colour then text colour: group 3 fills 6 and 7.
            // Writing both together keeps the text readable on the new colour.
            g.rollfiles.RollButtonColors[2 * i] = c;
            g.rollfiles.RollButtonColors[2 * i + 1] = ContrastTextColor(c);
            break;
        case 3: g.stats.RollTotalsBarColors[i] = c; break;
        default: break;
    }
}

template <class F>
void ForGroups(int group, F&& f) {
    if (group == kPaletteAllGroups)
        for (int i = 0; i < 6; ++i) f(i);
    else if (group >= 0 && group < 6)
        f(group);
}

}  // namespace

std::array<Color, 6> ColorPaletteClientColors(int client) {
    std::array<Color, 6> c{};
    for (size_t i = 0; i < 6; ++i) switch (client) {
            case 1: c[i] = g.rollfiles.RyonButtonColors[i]; break;
            case 2: c[i] = g.rollfiles.RollButtonColors[2 * i]; break;
            case 3: c[i] = g.stats.RollTotalsBarColors[i]; break;
            default: break;
        }
    if (client == 4) c[0] = g.stats.RollTotalsBackColor;
    return c;
}

void ApplyColorPaletteColors(int client, int group, const std::array<Color, 6>& working) {
    if (client == 4) g.stats.RollTotalsBackColor = working[0];
    else ForGroups(group, [&](int i) { SetGroup(client, i, working[size_t(i)]); });
    RedrawColorPaletteClient(client);
    g.files.GameModified = kOn;
}

void RestoreColorPaletteDefaults(int client, int group) {
    if (client == 4) {
        g.stats.RollTotalsBackColor = 0;
    } else {
        // A freshly built state supplies the start-up colours, and the bar colours serve as
        // defaults for clients 1 to 3 alike.
        const auto defaults = StatsState().RollTotalsBarColors;
        ForGroups(group, [&](int i) { SetGroup(client, i, defaults[size_t(i)]); });
    }
    RedrawColorPaletteClient(client);
}

void SetColorPaletteRedraw(int client, std::function<void()> redraw) {
    // Storing an empty function brings back the plain screen refresh.
    if (client >= 1 && client <= 4) gRedraw[size_t(client)] = std::move(redraw);
}

void RedrawColorPaletteClient(int client) {
    if (client < 1 || client > 4) return;
    if (gRedraw[size_t(client)]) {
        gRedraw[size_t(client)]();
        return;
    }
    // Without a hook of its own the client's screen is reloaded when open.
    static constexpr ScreenId kScreens[5] = {ScreenId::Count, ScreenId::DiceRolls, ScreenId::RollFiles,
                                             ScreenId::RollTotals, ScreenId::RollTotals};
    RefreshScreen(kScreens[client]);
}
