/*
 * Checks that AudioIndexJson turns pairs of resource path and file into a JSON object keyed by
 * path, and throws when a path comes twice.
 */
#include "audio_index.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace velnora::synth {
namespace {

TEST(AudioIndex, MapsResourcePathsToAudioFiles) {
    // Comparing parsed values leaves spacing and key order out of the test.
    nlohmann::json index = nlohmann::json::parse(
        AudioIndexJson({{"Music/Main", "audio/Music/Main.ogg"}, {"Sounds/Click", "audio/Sounds/Click.ogg"}}));
    EXPECT_EQ(index, nlohmann::json::parse(R"({
        "Music/Main": { "type": "audio", "file": "audio/Music/Main.ogg" },
        "Sounds/Click": { "type": "audio", "file": "audio/Sounds/Click.ogg" } })"));
}

TEST(AudioIndex, RefusesAPathGivenTwice) {
    EXPECT_THROW(AudioIndexJson({{"Sounds/Click", "a.ogg"}, {"Sounds/Click", "b.ogg"}}), std::invalid_argument);
}

}  // namespace
}  // namespace velnora::synth
