#include "ProjectionState.h"

ProjectionState::ProjectionState() {
    Solve();
}

void ProjectionState::Solve() {
    switch (resultType) {
    case ResultFocalLength:
        focalLength = distance * slideWidth / imageWidth;
        break;
    case ResultDistance:
        distance = imageWidth * focalLength / slideWidth;
        break;
    default:
        imageWidth = distance * slideWidth / focalLength;
        break;
    }
}
