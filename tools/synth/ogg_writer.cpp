/*
 * Compresses stereo audio into an Ogg Vorbis file. WriteOggVorbis opens a temporary file beside
 * the target, has an Encoder write the headers, take the audio in small chunks and finish the
 * stream, then flushes, closes and renames the file. Inside Encoder, samples become blocks, blocks
 * become packets and packets become Ogg pages, which are written out as they fill. The headers
 * must come before the first audio and Finish after the last.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace velnora::synth {

namespace {

constexpr float kQuality = 0.5f;  // about 160 kbit/s for stereo: transparent for this material
constexpr int kSerial = 0x56656c6e;
constexpr std::size_t kChunk = 1024;

// Owns the encoder state so every exit path releases it.
class Encoder {
public:
    // The order matters: dsp_ keeps a pointer to info_, and block_ one to dsp_, so each must be
    // ready before the next.
    Encoder(int sampleRate, const std::string& title) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, sampleRate, kQuality) != 0) {
            // A destructor does not run when its constructor throws, so info_ is cleared by hand;
            // nothing else is set up yet.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refused the format");
        }
        vorbis_comment_init(&comment_);
        vorbis_comment_add_tag(&comment_, "TITLE", title.c_str());
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kSerial);
    }
    // Releases in reverse order, with info_ last because clearing dsp_ still reads it.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // A copy would free the same library memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void WriteHeaders(std::ostream& out) {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The first audio page must start on a page of its own.
        while (ogg_stream_flush(&stream_, &page_)) WritePage(out);
    }

    // The library lends one float array per channel, and the samples count only once
    // vorbis_analysis_wrote reports them. count must be above 0, because 0 ends the stream.
    void Feed(const Stereo& audio, std::size_t begin, std::size_t count, std::ostream& out) {
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        std::copy_n(audio.left.begin() + begin, count, buffer[0]);
        std::copy_n(audio.right.begin() + begin, count, buffer[1]);
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        Drain(out);
    }

    void Finish(std::ostream& out) {
        vorbis_analysis_wrote(&dsp_, 0);  // marks the end of the stream
        Drain(out);
        while (ogg_stream_flush(&stream_, &page_)) WritePage(out);
    }

private:
    // A chunk may complete no block or several, so each loop runs until nothing is ready. A page
    // that is not yet full stays in stream_ for a later call or for the flush in Finish.
    void Drain(std::ostream& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page_)) WritePage(out);
            }
        }
    }
    void WritePage(std::ostream& out) {
        out.write(reinterpret_cast<const char*>(page_.header), page_.header_len);
        out.write(reinterpret_cast<const char*>(page_.body), page_.body_len);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    ogg_page page_;
};

}  // namespace

void WriteOggVorbis(const std::string& path, const Stereo& audio, int sampleRate, const std::string& title) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        Encoder encoder(sampleRate, title);
        encoder.WriteHeaders(out);
        // 2500 frames go in as 1024, 1024 and 452.
        for (std::size_t begin = 0; begin < audio.Frames(); begin += kChunk)
            encoder.Feed(audio, begin, std::min(kChunk, audio.Frames() - begin), out);
        encoder.Finish(out);
        // Stream errors stick, so this check also catches failed writes further up.
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    // The scope above has closed the stream by now. An exception skips the rename and leaves an
    // existing target untouched.
    std::filesystem::rename(temporary, target);
}

}  // namespace velnora::synth
