/*
 * Returns the block, both sizes and the loaded flag to their defaults.
 */
#include "PictureBuffer.h"

void PictureBuffer::Release() {
    pictureData.reset();
    pictureCapacity = 0;
    pictureSize = 0;
    pictureLoaded = false;
}
