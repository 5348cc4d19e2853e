#pragma once

// A value eased from `From` to `To` as progress is added.
struct LerpHelper {
    float From = 0;
    float To = 0;
    float LerpValue = 0;

    void Reset(float from, float to);
    // Adds to the progress (kept within 0 to 1) and answers the value at the new progress.
    float Process(float addition);
    bool Done() const { return LerpValue >= 0.999f; }
};
