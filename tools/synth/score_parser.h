#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "score.h"

namespace velnora::synth {

// A score that cannot be read; the message starts with "line N:" so an author finds the place.
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message);
    int Line() const { return line_; }

private:
    int line_;
};

Score ParseScore(std::string_view text);

}  // namespace velnora::synth
