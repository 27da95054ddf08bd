#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "image.h"
#include "svg_raster.h"

namespace velnora::content {

// Pictures rendered by earlier builds, kept beside the assets and found again by a hash of everything that
// decides their pixels (an SVG's text and what is asked of it), so that after one SVG changed a rebuild
// renders only that one. The pixels are kept exactly as rendered (premultiplied, zlib-packed), so a kept
// picture builds what a fresh one would. The folder is the tool's own: another build of the tool starts
// from an empty one and removes the others.
class RenderCache {
  public:
    // `root` holds a folder for each build of the tool, `area` names this area's within it.
    RenderCache(const std::filesystem::path& root, const std::string& area);

    static std::string Key(std::initializer_list<std::string_view> parts);

    // The raster kept under `key`, or the one `render` makes, which is then kept unless it failed.
    Raster Get(const std::string& key, const std::function<Raster()>& render) const;

    // A texture page's stamp: a hash of its pixels at both densities.
    static std::string PageStamp(const Image& x1, const Image& x2);
    // Whether the page `name` was last written with this stamp, and remembering that it was: lets a rebuild
    // leave a page alone when its pixels did not change.
    bool Written(const std::string& name, const std::string& stamp) const;
    void RememberWritten(const std::string& name, const std::string& stamp) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace velnora::content
