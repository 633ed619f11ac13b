// The ON, OFF, BUY and LAY lammers and the ring round a picked-up lammer.
#pragma once

// Lammer images in picLammers (cells of side 2 LammerRadius at y 1).
enum LammerImage { kLammerMask = 0, kLammerOn = 1, kLammerOff = 2, kLammerBuy = 3, kLammerLay = 4 };

// The lammer phase of the image rebuild.
void BuildLammerStrip();
