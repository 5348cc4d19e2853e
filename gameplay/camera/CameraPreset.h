#pragma once

// How the rig frames its anchor: the camera orbits at `distance` behind a point `height` above the
// anchor, its pitch kept within the limits (degrees).
struct CameraPreset {
    float distance = 6;
    float height = 1.5f;
    float minPitch = -20;
    float maxPitch = 60;
};
