// velnora_synth render SCORE OUT.ogg   renders a score and prints what it measured
// velnora_synth index OUT.json PATH=FILE...   writes the resource index of the clips
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "audio_index.h"
#include "ogg_writer.h"
#include "score_parser.h"
#include "synthesise.h"

namespace {

using namespace velnora::synth;

// Binary mode hands the parser the file's bytes unchanged. A file that cannot be opened throws,
// and main reports it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes to a temporary file beside the target and renames it at the end, so a failed write leaves
// an existing target as it was. Missing parent directories are created first.
void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        // This scope closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Flushing inside the check pushes buffered bytes out now, so a write error shows up here
        // and stops the rename.
        if (!(out << text).flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, target);
}

void PrintSummary(const Score& score, const Rendering& rendering) {
    const MasterReport& report = rendering.report;
    double seconds = static_cast<double>(rendering.audio.Frames()) / kSampleRate;
    std::printf("%s: %s, %g bpm, %s; %.2f s (%zu frames)%s\n", score.title.c_str(), score.key.c_str(), score.tempo,
                score.loop ? "loop" : "one-shot", seconds, rendering.audio.Frames(),
                score.loop ? ", loops from the last frame to frame 0" : "");
    std::printf("  integrated %.1f LUFS, loudest 400 ms %.1f LUFS, sample peak %.2f dBFS, gain %+.1f dB, "
                "limiter at most %.1f dB, over 1 dB for %.2f%% of the time\n",
                report.loudness.integrated, report.loudness.maxMomentary, report.loudness.samplePeak, report.gainDb,
                report.limiter.largestDb, 100 * report.limiter.busyShare);
}

// Parses, synthesises, writes the clip and only then prints the summary, so the figures do not
// appear if an earlier step throws.
int Render(const std::string& scorePath, const std::string& outPath) {
    std::string text = ReadFile(scorePath);
    Score score;
    try {
        score = ParseScore(text);
    } catch (const ScoreError& error) {
        // Score errors are caught here, not in main, so that the message can begin with the
        // score's path.
        std::cerr << scorePath << ": " << error.what() << "\n";
        return 1;
    }
    Rendering rendering = Synthesise(score);
    WriteOggVorbis(outPath, rendering.audio, kSampleRate, score.title);
    PrintSummary(score, rendering);
    return 0;
}

int Index(const std::string& outPath, const std::vector<std::string>& entries) {
    std::vector<std::pair<std::string, std::string>> clips;
    for (const std::string& entry : entries) {
        // Splits at the first equals sign: "a=b=c" gives path "a" and file "b=c", so a file name
        // may contain one but a resource path may not.
        std::size_t equals = entry.find('=');
        if (equals == std::string::npos) throw std::runtime_error("index entries are PATH=FILE, not " + entry);
        clips.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    }
    // The JSON is built before WriteFile runs, so a duplicate path throws without touching the
    // output.
    WriteFile(outPath, AudioIndexJson(clips));
    return 0;
}

}  // namespace

// Returns 0 on success, 1 when the work fails and 2 when the arguments match neither command.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "render") return Render(args[1], args[2]);
        // An index with no entries is accepted and writes an empty object.
        if (args.size() >= 2 && args[0] == "index") return Index(args[1], {args.begin() + 2, args.end()});
    } catch (const std::exception& error) {
        std::cerr << "velnora_synth: " << error.what() << "\n";
        return 1;
    }
    std::cerr << "usage: velnora_synth render SCORE OUT.ogg\n"
                 "       velnora_synth index OUT.json PATH=FILE...\n";
    return 2;
}
