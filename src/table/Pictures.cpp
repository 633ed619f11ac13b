#include "table/Pictures.h"

namespace {
PicturePort* thePictures = nullptr;
NullSurface nullSurfaces[int(Pic::Count)];
}  // namespace

void SetPicturePort(PicturePort* port) { thePictures = port; }

Surface& Picture(Pic p) {
    if (thePictures) return thePictures->Picture(p);
    return nullSurfaces[int(p)];
}
