#pragma once
// Assets in memory for the loaders' fuzz targets: a few pictures and data files at fixed names, and the
// fuzzer's input at another.
#include <map>
#include <string>

#include "engine/png.h"
#include "platform/files.h"

namespace velnora::fuzz {

class FuzzAssets : public IFileSystem {
  public:
    // "tex/page.png" (16 x 8) and "tex/page@2x.png" (32 x 16), "tex/small.png" (2 x 2), "data/list.json".
    FuzzAssets();
    void Put(const std::string& path, Bytes bytes) { files_[path] = std::move(bytes); }
    std::optional<Bytes> ReadAsset(const std::string& path) const override;
    bool AssetExists(const std::string& path) const override { return files_.contains(path); }
    std::vector<std::string> ListAssets(const std::string& folder) const override;
    std::string DataDir() const override { return ""; }
    std::optional<Bytes> ReadFile(const std::string&) const override { return std::nullopt; }
    bool WriteFileAtomic(const std::string&, const Bytes&) override { return false; }
    bool Exists(const std::string&) const override { return false; }
    bool MakeDirs(const std::string&) override { return false; }

  private:
    std::map<std::string, Bytes> files_;
};

// Drops every log line: the loaders' warnings about refused inputs would fill the fuzzer's output.
void SilenceLog();

}  // namespace velnora::fuzz
