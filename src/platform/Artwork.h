// The program's own small pictures, drawn once: the spinning dice of the
// message box and the About box, the message box's icons and the logo.
#pragma once
#include <QImage>
#include <vector>

#include "core/MessageStyle.h"

inline constexpr int kDiceFrameWidth = 47, kDiceFrameHeight = 41, kDiceFrames = 16;

// Sixteen 47 x 41 frames of a spinning pair of dice (or one die), on a
// transparent ground; `blue` gives the blue dice used on reddish grounds.
const std::vector<QImage>& RotatingDiceFrames(bool blue, bool pair = true);
// The 40 x 40 icons of the message box.
QImage MessageIcon(MsgIcon icon);
// The product logo, `width` x `height` pixels.
QImage RollwiseLogo(int width, int height);
