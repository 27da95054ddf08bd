#pragma once
#include <cstdint>
#include <random>

namespace velnora {

// The random source of the surprise outfits: seeded from the clock when the editor starts, and by a
// test or benchmark that wants one outfit sequence every run.
class SurpriseRandom {
public:
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // An index below n, or 0 when there is nothing to choose from.
    int Pick(int n) { return n > 0 ? static_cast<int>(engine_() % static_cast<unsigned>(n)) : 0; }

private:
    std::mt19937 engine_;
};

}  // namespace velnora
