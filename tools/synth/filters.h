/*
 * Sample-by-sample filters that carry their history between calls, so each signal needs its own
 * instance and must be fed in order. A new filter starts as if silence had come before.
 */
#pragma once

namespace velnora::synth {

// Second-order section in direct form I; the designs follow the usual bilinear-transform recipes.
class Biquad {
public:
    static Biquad LowPass(double hz, double q, double sampleRate);
    static Biquad HighPass(double hz, double q, double sampleRate);
    static Biquad BandPass(double hz, double q, double sampleRate);
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

    float Process(float x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older value must move first, or x1_ would be lost. The history keeps y in double
        // precision; only the returned sample is rounded.
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class OnePoleLowPass {
public:
    OnePoleLowPass(double hz, double sampleRate);
    float Process(float x) {
        // Moves a fixed fraction towards the input: with coefficient 0.25, a step to 1 gives 0.25,
        // then 0.4375.
        state_ += coefficient_ * (x - state_);
        return static_cast<float>(state_);
    }

private:
    double coefficient_;
    double state_ = 0;
};

}  // namespace velnora::synth
