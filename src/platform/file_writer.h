#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace velnora {

// A file made a part at a time, so that a large one never sits in memory whole: nothing is at its
// path until Commit puts the whole file there at once; a writer dropped uncommitted leaves nothing.
class IFileWriter {
public:
    virtual ~IFileWriter() = default;
    virtual bool Append(std::string_view part) = 0;
    // False when the file is not in place afterwards.
    virtual bool Commit() = 0;
};

// For a backend that can only store a file whole (the browser's download, a device plugin): the parts
// are kept and handed over together on Commit.
class GatheringFileWriter final : public IFileWriter {
public:
    explicit GatheringFileWriter(std::function<bool(const std::vector<std::uint8_t>&)> store)
        : store_(std::move(store)) {}
    bool Append(std::string_view part) override {
        data_.insert(data_.end(), part.begin(), part.end());
        return true;
    }
    bool Commit() override { return store_(data_); }

private:
    std::function<bool(const std::vector<std::uint8_t>&)> store_;
    std::vector<std::uint8_t> data_;
};

}  // namespace velnora
