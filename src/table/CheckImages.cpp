/*
 * Builds the picture strip that checks are pasted from, and pastes them. DrawChecksNDice settles
 * the radii, sizes the pictures and then has the check, lammer and dice images rebuilt. Each check
 * face is painted as a square on the shared tools picture, labelled there and copied through a
 * round mask into its cell. DrawCheck later combines the mask cell and an image cell on the
 * target. The strip depends on the radius and style in g.table, so it has to be rebuilt when
 * either changes.
 */
#include "table/CheckImages.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "table/CheckArt.h"
#include "table/ChipStacks.h"
#include "table/DiceImages.h"
#include "table/LammerImages.h"
#include "table/Pictures.h"
#include "table/Surface.h"

namespace {

constexpr Color kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// Runs one step of the image rebuild; a failure is recorded and the rebuild goes on.
template <class F>
void Step(F&& f) { TrapStep("DrawChecksNDice", 5, f); }

void Figure(Surface& s, std::initializer_list<Surface::PointF> corners, Color c) {
    s.FillFigure(corners.begin(), int(corners.size()), c);
}

// Fits `text` into maxWidth x size in `face`, a point at a time, down to
// the smallest size the text engine takes.
void FitLabel(Surface& tools, const std::string& face, const std::string& text, int maxWidth, int size) {
    // The tools picture is shared and keeps its font, so every property is set anew. The size that
    // fits is left in tools.FontSize, where DrawCheckLabel reads it.
    tools.FontName = face;
    tools.FontSize = size;
    tools.FontBold = false;
    tools.FontItalic = false;
    while (tools.TextWidth(text) > maxWidth && tools.FontSize > 1) tools.FontSize -= 1;
    while (tools.TextHeight(text) > size && tools.FontSize > 1) tools.FontSize -= 1;
}


}  // namespace

void DrawFilledDisc(Surface& picture, double x, double y, double radius, Color colour) {
    // Pixel (i, j) is set when its centre (i + 0.5, j + 0.5) lies within the radius.
    picture.FillDisc(x - 0.5, y - 0.5, radius, colour);
}

// Prints on the tools picture, over the face just painted there, so it must run before that face
// is copied into the strip.
void DrawCheckLabel(int kind, int maxWidth, int size, Color colour, int cx, int cy) {
    Surface& tools = Picture(Pic::Tools);
    const std::string text = CheckLabelText(kind);
    FitLabel(tools, g.core.TableFontName, text, maxWidth, size);
    // When the table's font has to shrink below 6, the label is fitted again in Arial, starting
    // from the full size.
    if (tools.FontSize < 6) FitLabel(tools, "Arial", text, maxWidth, size);
    tools.ForeColor = colour;
    // A label that fits at no size is left off; the check still shows.
    if (tools.TextWidth(text) > maxWidth) return;
    const double w = tools.TextWidth(text), h = tools.TextHeight(text);
    // Cells begin at pixel 1, not 0, so the middle of the face is one further than cx and cy.
    tools.CurrentX = (cx + 1) - w / 2;
    tools.CurrentY = (cy + 1) - h / 2;
    tools.Print(text);
}

void DrawShadedDisc(Surface& t, int r, int total, int start, int limit, int mainChannels) {
    // Circles come largest first and each paints over the middle of the one before. Their centre
    // at 0.7 r puts the bright spot up and to the left. The first radius of 1.5 r still covers the
    // whole round check, whose farthest edge is about 1.42 r away; the corners of the square are
    // cut off later by the mask.
    for (const ShadeStep& st : ShadeSteps(r, total, start, limit, mainChannels == 0)) {
        // A set bit gives that channel the main value and a clear bit the side value: 5 makes red
        // and blue main and leaves green as side. With 0 all three carry the side value, which
        // gives greys.
        const auto ch = [&](int bit) { return (mainChannels >> bit) & 1 ? st.main : st.side; };
        const Color c = RGB(ch(0), ch(1), ch(2));
        t.Circle(0.7 * r, 0.7 * r, st.radius, c, true, c);
    }
}

// Paints one face as a square of 2r from pixel 1 on the tools picture; the round shape comes when
// it is copied into the strip. `kind` must be 1 to 6, as it indexes six-entry tables. The three
// references tell DrawCheckLabel how much room the design leaves and which colour can be read on
// it; an unknown style leaves them unchanged.
void DrawCheckFace(int style, int kind, int& maxWidth, int& size, Color& labelColour) {
    Surface& t = Picture(Pic::Tools);
    const int r = g.table.CheckRadius;
    const int k = kind - 1;
    auto box = [&](Color c) { t.FillBox(1, 1, 2 * r, 2 * r, c); };
    switch (style) {
        case 1: {
            static const Color base[6] = {RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 0), RGB(255, 255, 0), RGB(255, 0, 255)};
            static const Color spot[6] = {RGB(0, 0, 255), RGB(0, 0, 0), RGB(0, 115, 230), RGB(0, 255, 255), RGB(255, 0, 0), RGB(0, 0, 0)};
            static const Color label[6] = {kBlack, kWhite, kBlack, kWhite, kBlack, kBlack};
            // For r = 20 these are 10, 14 and 27. The four triangles below use them to put one
            // spot at each edge, in the order left, right, top and bottom.
            const double o = RoundEven(0.5 * r), a = RoundEven(0.7 * r), b = RoundEven(1.3 * r + 1);
            box(base[k]);
            Figure(t, {{1, a}, {r - o, a}, {1, 2.0 * r}}, spot[k]);
            Figure(t, {{2.0 * r, b}, {r + o + 1, b}, {2.0 * r, 1}}, spot[k]);
            Figure(t, {{b, 1}, {b, r - o}, {1, 1}}, spot[k]);
            Figure(t, {{a, 2.0 * r}, {a, r + o + 1}, {2.0 * r, 2.0 * r}}, spot[k]);
            maxWidth = RoundEven(1.3 * r), size = RoundEven(1.3 * r), labelColour = label[k];
            break;
        }
        case 2: {
            static const Color base[6] = {RGB(0, 96, 255), RGB(255, 0, 0), RGB(0, 230, 0), RGB(96, 96, 96), RGB(255, 0, 255), RGB(255, 255, 0)};
            static const Color quarter[6] = {RGB(0, 0, 200), RGB(162, 0, 0), RGB(0, 162, 0), RGB(0, 0, 0), RGB(142, 0, 142), RGB(192, 192, 0)};
            box(base[k]);
            // The top right and bottom left quarters are darkened, while the other two keep the
            // base colour.
            t.FillBox(r + 1, 1, 2 * r, r, quarter[k]);
            t.FillBox(1, r + 1, r, 2 * r, quarter[k]);
            maxWidth = RoundEven(1.6 * r), size = RoundEven(1.2 * r), labelColour = kind == 6 ? kBlack : kWhite;
            break;
        }
        case 3: {
            struct Shade { int total, start, limit; int channels; Color label; };  // channels: bit 0 red, 1 green, 2 blue carry main
            // The fourth entry has no main channel, so its start of 0 has no effect and only the
            // side value rises, to 100 at most.
            static const Shade shades[6] = {{180, 150, 130, 4, kWhite}, {255, 180, 160, 1, kBlack}, {295, 100, 200, 2, kBlack},
                                            {75, 0, 100, 0, kWhite},    {295, 100, 200, 3, kBlack}, {295, 100, 200, 5, kBlack}};
            const Shade& s = shades[k];
            DrawShadedDisc(t, r, s.total, s.start, s.limit, s.channels);
            maxWidth = RoundEven(1.6 * r), size = RoundEven(1.3 * r), labelColour = s.label;
            break;
        }
        case 4: {
            static const Color base[6] = {RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 0), RGB(255, 0, 255), RGB(255, 255, 0)};
            static const Color label[6] = {kBlack, kWhite, kBlack, kWhite, kBlack, kBlack};
            box(base[k]);
            maxWidth = RoundEven(1.6 * r), size = RoundEven(1.2 * r), labelColour = label[k];
            break;
        }
        case 5: {
            struct Facets { Color base, light, dark, darker, pale; };
            static const Facets f[6] = {
                {RGB(28, 154, 228), RGB(68, 171, 232), RGB(23, 128, 191), RGB(19, 108, 161), RGB(143, 205, 241)},
                {RGB(228, 28, 28), RGB(232, 68, 68), RGB(191, 23, 23), RGB(161, 19, 19), RGB(241, 143, 143)},
                {RGB(34, 228, 28), RGB(73, 232, 68), RGB(28, 191, 23), RGB(24, 161, 19), RGB(146, 241, 143)},
                {RGB(128, 128, 128), RGB(150, 150, 150), RGB(107, 107, 107), RGB(90, 90, 90), RGB(192, 192, 192)},
                {RGB(228, 227, 28), RGB(255, 255, 0), RGB(191, 190, 23), RGB(161, 160, 19), RGB(241, 240, 143)},
                {RGB(228, 28, 183), RGB(232, 68, 195), RGB(191, 23, 153), RGB(161, 19, 129), RGB(241, 143, 219)},
            };
            // With r = 20, o is 10 and c is 30: the points near each corner where a facet begins.
            // Each facet narrows towards the centre, and the 2 or 3 pixels left there keep it
            // short of the middle.
            const double o = RoundEven(0.5 * r), c = RoundEven(2 * r - 0.5 * r), R = r, D = 2.0 * r;
            box(f[k].base);
            t.FillBox(r + 1, 1, 2 * r, r, f[k].light);
            t.FillBox(1, r + 1, r, 2 * r, f[k].light);
            Figure(t, {{1, o}, {o, 1}, {R - 2, R - 2}}, f[k].dark);
            Figure(t, {{D, c}, {c, D}, {R + 3, R + 3}}, f[k].dark);
            // Each diagonal is drawn after the facets it crosses, as they would cover it
            // otherwise.
            t.Line(D, D, 1, 1, f[k].darker);
            Figure(t, {{c, 1}, {D, o}, {R + 3, R - 2}}, f[k].pale);
            Figure(t, {{o, D}, {1, c}, {R - 2, R + 3}}, f[k].pale);
            t.Line(1, D, D, 1, kWhite);
            maxWidth = RoundEven(1.6 * r), size = RoundEven(1.2 * r), labelColour = kBlack;
            break;
        }
        case 6: {
            static const Color base[6] = {RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 0), RGB(255, 255, 0), RGB(255, 0, 255)};
            static const Color inlay[6] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(96, 96, 96), RGB(0, 255, 255), RGB(0, 0, 0)};
            static const Color label[6] = {kBlack, kWhite, kWhite, kWhite, kBlack, kWhite};
            const int o = RoundEven(0.2 * g.table.CheckRadius);
            box(base[k]);
            // The base colour stays visible as a rim around the inlay: with r = 20, o is 4 and the
            // ellipse runs from 6 to 36 in a face of 40.
            t.FillEllipse(o + 2, o + 2, 2 * r - o, 2 * r - o, inlay[k], inlay[k]);
            maxWidth = RoundEven(1.3 * r), size = RoundEven(1.3 * r), labelColour = label[k];
            break;
        }
        case 7: {
            static const Color base[6] = {RGB(0, 0, 255), RGB(20, 20, 20), RGB(255, 255, 255), RGB(0, 255, 255), RGB(235, 0, 235), RGB(0, 0, 0)};
            static const Color band[6] = {RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 230, 0), RGB(0, 0, 0), RGB(255, 255, 0), RGB(255, 128, 0)};
            static const Color label[6] = {kBlack, kWhite, kBlack, kWhite, kBlack, kBlack};
            box(base[k]);
            // A level band across the middle, from 12 to 29 when r is 20.
            t.FillBox(1, RoundEven(r - 0.4 * r), 2 * r, RoundEven(0.4 * r + r + 1), band[k]);
            // At a radius of 3 or less this is zero or negative, and DrawCheckLabel then leaves
            // the label off.
            maxWidth = 2 * r - 6, size = RoundEven(1.2 * r), labelColour = label[k];
            break;
        }
        default: break;
    }
}

// Fills the strip's second row with a ring mask and four coloured frames. Cells are 2k wide, two
// pixels more than a check on each side. For r = 20, k is 22, the row starts at 41 and the frames
// at 45, 89, 133 and 177. The check mask must already be in the strip's first cell, and the
// drawing on the tools picture is overwritten.
void BuildRing(Surface& strip, int r) {
    Surface& t = Picture(Pic::Tools);
    const int k = r + 2, top = 2 * r + 1;
    // Mask and frames pure: a smoothed edge would paste as a coloured fringe.
    const UnsmoothedDrawing sharpStrip(strip), sharpTools(t);
    // Ring mask: a white disc filling the cell, the check mask cut out of its middle, inverted.
    strip.FillBox(1, top, 2 * r + 4, 4 * r + 4, kBlack);
    strip.FillEllipse(1, top, 2 * r + 5, 4 * r + 5, kWhite, kWhite);
    // The check mask is black inside its disc, so And blackens the middle and leaves a white ring.
    // The inversion that follows makes the ring black and the rest white, which is what a mask for
    // And needs.
    strip.Blit(3, top + 2, 2 * r, 2 * r, strip, 1, 1, RasterOp::And);
    strip.Invert(1, top, 2 * k, 2 * k);
    // Four frames: the ring in sixteen wedges, turned one wedge clockwise each.
    for (int n = 2; n <= 8; n += 2) strip.Blit(k * n + 1, top, 2 * k, 2 * k, strip, 1, top, RasterOp::Xor);
    const Color red = RGB(255, 1, 1), yellow = RGB(255, 255, 0), blue = RGB(1, 1, 255), green = RGB(0, 255, 0);
    const Color frames[4][4] = {{red, yellow, blue, green}, {green, red, yellow, blue},
                                {blue, green, red, yellow}, {yellow, blue, green, red}};
    const double K1 = RoundEven(k - k / 2.0), K3 = RoundEven(k + k / 2.0), K = k, S = 2.0 * k;
    for (int m = 1; m <= 4; ++m) {
        const Color A = frames[m - 1][0], B = frames[m - 1][1], C = frames[m - 1][2], D = frames[m - 1][3];
        t.FillBox(1, 1, 2 * k, 2 * k, A);
        // The outline crosses itself at the centre, so each of these six figures fills two
        // opposite wedges. That makes twelve; the four wedges left uncovered keep colour A from
        // the box.
        Figure(t, {{1, K1}, {S, K3}, {S, S}, {1, 1}}, B);
        Figure(t, {{1, 1}, {S, S}, {K3, S}, {K1, 1}}, C);
        Figure(t, {{K1, 1}, {K3, S}, {K, S}, {K, 1}}, D);
        Figure(t, {{K3, 1}, {K1, S}, {1, S}, {S, 1}}, B);
        Figure(t, {{S, 1}, {1, S}, {1, K3}, {S, K1}}, C);
        Figure(t, {{S, K1}, {1, K3}, {1, K}, {S, K}}, D);
        // The frame cell is white only in its ring, so And keeps the colours there and leaves
        // black around them.
        strip.Blit(2 * k * m + 1, top, 2 * k, 2 * k, t, 1, 1, RasterOp::And);
    }
}

void BuildCheckStrip() {
    Surface& strip = Picture(Pic::Checks);
    Surface& t = Picture(Pic::Tools);
    const int r = g.table.CheckRadius;
    Step([&] {
        // Cell 0 becomes the mask, a black disc on the white ground. Cells 1 to 7 become white
        // discs on black, centred at 3r + 1, 5r + 1 and so on to 15r + 1. Their radius is one less
        // than the mask's, so a pasted check keeps a thin black edge.
        DrawFilledDisc(strip, r + 1, r + 1, r, kBlack);
        strip.FillBox(2 * r + 1, 1, 16 * r, 2 * r, kBlack);
        for (int c = 3; c <= 15; c += 2) DrawFilledDisc(strip, c * r + 1, r + 1, r - 1, kWhite);
    });
    const int style = g.table.CheckStyle;
    for (int kind = 1; kind <= 6; ++kind) {
        if (style < 1 || style > 7) break;  // no style: plain white checks
        int maxWidth = 0, size = 0;
        Color label = kBlack;
        // Painting, labelling and copying are trapped one by one, so a label that fails does not
        // lose the face. If painting fails before it sets the sizes, they stay 0 and the label is
        // left off.
        Step([&] { DrawCheckFace(style, kind, maxWidth, size, label); });
        Step([&] { DrawCheckLabel(kind, maxWidth, size, label, r, r); });
        // And with the white disc keeps the face inside it and leaves black outside, which Xor
        // will not change when the check is pasted.
        Step([&] { strip.Blit(2 * r * kind + 1, 1, 2 * r, 2 * r, t, 1, 1, RasterOp::And); });
    }
    Step([&] {
        for (const ShadeStep& st : GreyCheckSteps(r)) {
            const Color grey = RGB(st.main, st.main, st.main);
            t.Circle(r, r, st.radius, grey, true, grey);
        }
        // The grey check is image 7, hence 2 * r * 7 + 1.
        strip.Blit(14 * r + 1, 1, 2 * r, 2 * r, t, 1, 1, RasterOp::And);
    });
    // Runs last because it needs the mask from the first step and paints over the tools picture
    // that the faces use.
    Step([&] { BuildRing(strip, r); });
}

void DrawChecksNDice() {
    const int r = std::clamp(g.table.CheckRadius, 1, 50);
    const int lr = std::clamp(g.table.LammerRadius, 1, 50);
    // The limited radii are written back because the builders and DrawCheck read them from
    // g.table, and cells and strip must agree on the size.
    g.table.CheckRadius = r;
    g.table.LammerRadius = lr;
    Step([&] {
        // Each strip is made large enough for every image at these radii.
        const StripSize cs = CheckStripSize(r), ls = CheckStripSize(lr);
        Surface& tools = Picture(Pic::Tools);
        Surface& checks = Picture(Pic::Checks);
        Surface& lammers = Picture(Pic::Lammers);
        // The tools picture only ever grows here, while the two strips are sized again on each
        // rebuild. At the largest radius, 50, a strip needs 802 by 206, so the check strip becomes
        // 802 by 210.
        if (tools.Width() < cs.width || tools.Height() < cs.height) tools.Resize(std::max(500, cs.width), std::max(500, cs.height));
        tools.Cls();
        checks.BackColor = kWhite;
        checks.Resize(std::max(801, cs.width), std::max(210, cs.height));
        lammers.BackColor = kWhite;
        lammers.Resize(std::max(400, ls.width), std::max(170, ls.height));
    });
    // Called without a Step of its own because it traps its parts separately; a failure in one
    // check kind does not stop the others.
    BuildCheckStrip();
    Step([] { BuildLammerStrip(); });
    Step([] { BuildDiceImages(); });
}

// x and y are the centre of the check in pixels, not its corner. The mask is applied with And
// before the image with Xor, since Xor gives the right colours only on pixels already cleared to
// black.
void DrawCheck(Surface& dc, int x, int y, int kind) {
    const Surface& strip = Picture(Pic::Checks);
    const int r = g.table.CheckRadius;
    // Keeps the source cell within the strip's images. For r = 20, kind 3 is read from x = 121.
    kind = std::clamp(kind, 0, kGreyCheck);
    dc.Blit(x - r, y - r, 2 * r, 2 * r, strip, 1, 1, RasterOp::And);
    dc.Blit(x - r, y - r, 2 * r, 2 * r, strip, 2 * r * kind + 1, 1, RasterOp::Xor);
}

// The style argument is ignored: the look is that of the strip as last built.
void DrawCheckOnLayout(Surface& dc, double x, double y, int kind, int /*style*/) {
    const int r = g.table.CheckRadius;
    const PixelCorner c = SquareCorner(x, y, r);
    // DrawCheck takes a centre, so r is added back to the corner. Rounding is done on the corner,
    // as for lammers, which keeps both aligned in the same way.
    DrawCheck(dc, c.x + r, c.y + r, kind);
}
