/*
 * Stands in for a device's services and keeps a record of what was asked of them. Clips and voices
 * are known by their position in growing lists, counted from one. The gallery writes into the
 * in-memory file system and the share sheet reads from it, so a saved picture can be shared by its
 * path. The device plugin queues its answers, which reach the receiver given to Create when
 * DeliverMessages runs.
 */
#include "platform/headless/headless_services.h"

#include "base/utf8.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace velnora {

TextImage BlockTextRasterizer::Render(const TextRequest& request, float density) {
    TextImage out;
    out.density = density;
    out.usedSize = request.fontSize;
    const int w = std::max(1, static_cast<int>(std::lround(request.boxWidth * density)));
    const int h = std::max(1, static_cast<int>(std::lround(request.boxHeight * density)));
    out.image = {w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
    // Cells are square, in pixels: font size 20 at density 2 gives 24, so a box 200 pixels wide
    // holds 8 to a line.
    const int cell = std::max(2, static_cast<int>(request.fontSize * 0.6f * density));
    const int perLine = std::max(1, w / cell);
    const int count = CodePointCount(request.utf8);
    // Rounds up, so 10 characters at 8 to a line take 2 lines; an empty text takes none.
    const int lines = (count + perLine - 1) / perLine;
    // Centres the lines in the box; text taller than the box starts at the top and loses its last
    // rows.
    const int y0 = std::max(0, (h - lines * cell) / 2);
    for (int i = 0; i < count; ++i) {
        const int cx = (i % perLine) * cell, cy = y0 + (i / perLine) * cell;
        // Leaves a pixel free on each side of the cell, so neighbouring blocks stay apart.
        for (int y = cy + 1; y < std::min(h, cy + cell - 1); ++y)
            for (int x = cx + 1; x < std::min(w, cx + cell - 1); ++x)
                for (int k = 0; k < 4; ++k) out.image.pixels[(static_cast<size_t>(y) * w + x) * 4 + k] = 255;
    }
    return out;
}

ClipId RecordingAudio::LoadClip(const std::string& file) {
    clips_.push_back(file);
    // The size after the push is the id, so the first clip is 1; loading a file twice gives two
    // ids.
    return static_cast<ClipId>(clips_.size());
}

VoiceId RecordingAudio::Play(ClipId clip, float volume, bool loop, bool ignoreListener) {
    if (clip == kNoClip || clip > clips_.size()) return kNoVoice;
    // Voices are not removed when stopped, so an id keeps pointing at the same entry.
    voices_.push_back({clip, clips_[clip - 1], volume, loop, ignoreListener, true, false});
    return static_cast<VoiceId>(voices_.size());
}

void RecordingAudio::Stop(VoiceId v) {
    if (v != kNoVoice && v <= voices_.size()) voices_[v - 1].playing = false;
}
void RecordingAudio::Pause(VoiceId v) {
    if (v != kNoVoice && v <= voices_.size()) voices_[v - 1].paused = true;
}
void RecordingAudio::Resume(VoiceId v) {
    if (v != kNoVoice && v <= voices_.size()) voices_[v - 1].paused = false;
}
bool RecordingAudio::IsPlaying(VoiceId v) const {
    // Paused and stopped are separate flags: resuming a stopped voice does not make it play again.
    return v != kNoVoice && v <= voices_.size() && voices_[v - 1].playing && !voices_[v - 1].paused;
}
void RecordingAudio::SetVolume(VoiceId v, float volume) {
    if (v != kNoVoice && v <= voices_.size()) voices_[v - 1].volume = volume;
}

float RecordingAudio::HeardLevel(VoiceId v) const {
    if (v == kNoVoice || v > voices_.size()) return 0;
    const Voice& voice = voices_[v - 1];
    // A volume of 0.5 under a listener at 0.5 is heard at 0.25. Whether the voice is playing is
    // not looked at.
    return voice.ignoreListener ? voice.volume : voice.volume * listener_;
}

std::optional<Bytes> MemoryFileSystem::ReadAsset(const std::string& relativePath) const {
    // Any ".." in the path is refused, even inside a name. An arriving asset reads as nothing
    // here, while AssetExists still says yes.
    if (assets_.empty() || relativePath.find("..") != std::string::npos || AssetArriving(relativePath)) return std::nullopt;
    std::ifstream in(assets_ + "/" + relativePath, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool MemoryFileSystem::AssetExists(const std::string& relativePath) const {
    std::error_code error;
    return !assets_.empty() && relativePath.find("..") == std::string::npos &&
           std::filesystem::is_regular_file(assets_ + "/" + relativePath, error);
}

std::vector<std::string> MemoryFileSystem::ListAssets(const std::string& relativeFolder) const {
    std::vector<std::string> names;
    std::error_code ec;
    // Every step asks for the error: a link that loops or leads nowhere is left out, never thrown.
    for (std::filesystem::directory_iterator it(assets_ + "/" + relativeFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    // A directory is walked in no promised order; sorting makes the list the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<Bytes> MemoryFileSystem::ReadFile(const std::string& path) const {
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool MemoryFileSystem::WriteFileAtomic(const std::string& path, const Bytes& data) {
    // Checked before the map is touched, so a failed write keeps the earlier content.
    if (full) return false;
    files_[path] = data;
    return true;
}

MediaPermission FakeGallery::CheckPermission(bool addOnly) {
    checks.push_back(addOnly);
    return permission;
}

bool FakeGallery::Save(const Bytes& data, const std::string& folder, const std::string& fileName,
                       const std::string& extension, MediaKind kind) {
    const std::string path = folder + "/" + fileName + extension;
    // The order matters for the records: with failSaves set no folder is asked for, while a full
    // disk still leaves the folder in madeDirs.
    if (failSaves || !files_.MakeDirs(folder) || !files_.WriteFileAtomic(path, data)) return false;
    saved.push_back({path, kind});
    return true;
}

bool FakeGallery::ScanFile(const std::string& uri) {
    scanned.push_back(uri);
    return true;
}

bool FakeShareSheet::ShareImage(const std::string& imagePath, const std::string& text) {
    const auto image = files_.ReadFile(imagePath);
    if (!image) return false;
    shared.push_back({imagePath, text, *image});
    return true;
}

bool FakeDevicePlugin::Create(Receiver receiver) {
    // Without the plugin the receiver is not kept and `created` stays false, which turns the
    // recording calls below into no-ops.
    if (!present) return false;
    created = true;
    receiver_ = std::move(receiver);
    return true;
}

void FakeDevicePlugin::Release() {
    created = false;
    receiver_ = nullptr;
    std::lock_guard lock(mutex_);
    // Drops messages not yet delivered, so they cannot reach the receiver of a later Create.
    queue_.clear();
}

void FakeDevicePlugin::DeliverMessages() {
    std::vector<std::pair<std::string, std::string>> messages;
    {
        std::lock_guard lock(mutex_);
        // The queue is emptied under the lock but the receiver runs outside it, since a receiver
        // that calls Send would otherwise lock the same mutex twice. What it sends then waits for
        // the next delivery.
        messages.swap(queue_);
    }
    for (const auto& [message, argument] : messages)
        if (receiver_) receiver_(message, argument);
}

void FakeDevicePlugin::CheckAndroidSDK() {
    if (!created) return;
    ++apiQuestions;
    // Queued, not answered on the spot; with no answer set the question is still counted.
    if (apiAnswer) Send("CallbackAndroidSDK", *apiAnswer);
}

void FakeDevicePlugin::SaveImageAndroid(const std::string& sFileName, const Bytes& bData) {
    if (created) savedImages.push_back({sFileName, bData});
}

void FakeDevicePlugin::SendShare(const std::string& sImagePath, const std::string& sText) {
    if (created) shares.push_back({sImagePath, sText});
}

void FakeDevicePlugin::CheckWriteExternalStorage(int iFlag) {
    if (created) storageChecks.push_back(iFlag);
}

void FakeDevicePlugin::Send(const std::string& message, const std::string& argument) {
    // Takes messages whether or not the plugin was created; those delivered while there is no
    // receiver are lost.
    std::lock_guard lock(mutex_);
    queue_.emplace_back(message, argument);
}

}  // namespace velnora
