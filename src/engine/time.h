#pragma once

namespace velnora {

// Frame timing. Game time is scaled by the time scale (0 freezes it); unscaled time is not.
struct Time {
    static constexpr double kMaxDelta = 1.0 / 3.0;  // a long stall counts as at most this much
    double timeScale = 1;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    long frameCount = 0;
    int targetFrameRate = 60;

    void Advance(double realSeconds) {
        if (realSeconds < 0) realSeconds = 0;
        if (realSeconds > kMaxDelta) realSeconds = kMaxDelta;
        unscaledDeltaTime = realSeconds;
        deltaTime = realSeconds * timeScale;
        time += deltaTime;
        unscaledTime += realSeconds;
        ++frameCount;
    }
};

}  // namespace velnora
