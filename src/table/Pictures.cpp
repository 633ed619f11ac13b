/*
 * Hands out surfaces through one replaceable port, which starts on a set of null surfaces so
 * drawing works before any registration.
 */
#include "table/Pictures.h"

#include "core/Ports.h"

namespace {
NullSurface nullSurfaces[int(Pic::Count)];
struct NoPictures final : PicturePort {
    Surface& Picture(Pic p) override { return nullSurfaces[int(p)]; }
};
NoPictures noPictures;
constinit PortSlot<PicturePort> thePictures{noPictures};
}  // namespace

void SetPicturePort(PicturePort* port) { thePictures.Set(port); }

Surface& Picture(Pic p) { return thePictures->Picture(p); }
