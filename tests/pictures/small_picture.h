// The smallest fish picture the picture tests draw: picture 1 is 4 x 2 with transparent
// colour 13, its pixels  1 . 2 F  /  . 4 5 .  (8 x 2 on the 640 x 200 screen).
#pragma once

#include "catalog/catalog.h"

namespace trollwick::testing {

inline void PutSmallPicture(Catalog& catalog) {
  catalog.PictureBuffer.assign(kPictureBufferSize, 0);
  catalog.PictureBuffer[0] = 0x1D;
  catalog.PictureBuffer[1] = 0x2F;
  catalog.PictureBuffer[2] = 0xD4;
  catalog.PictureBuffer[3] = 0x5D;
  catalog.PictureDir[1] = {4, 2, 1, 13};
  catalog.SpeciesTable[1].SizeBounds[3] = 10;
}

}  // namespace trollwick::testing
