#pragma once
#include <cmath>

namespace velnora {

enum class Ease { Linear, OutCirc, InBack };

// Maps linear progress t in [0, 1] to eased progress.
inline float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InBack: {
            constexpr float kOvershoot = 1.70158f;
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        }
    }
    return t;
}

}  // namespace velnora
