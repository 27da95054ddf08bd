#pragma once
#include <string>

#include "stereo.h"

namespace velnora::synth {

// Encodes to Ogg Vorbis (variable bit rate) through a temporary file renamed into place, so a failed run
// never leaves a half-written clip behind. The stream serial number is fixed: same input, same bytes.
// Throws std::runtime_error when the file cannot be written.
void WriteOggVorbis(const std::string& path, const Stereo& audio, int sampleRate, const std::string& title);

}  // namespace velnora::synth
