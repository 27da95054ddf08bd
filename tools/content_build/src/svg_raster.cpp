#include "svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace velnora::content {

namespace {

struct GObjectUnref {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Takes ownership of the error and frees it, so the caller must not use it afterwards; null gives
// a general message.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown librsvg error";
    if (error) g_error_free(error);
    return message;
}

Image CopyOut(cairo_surface_t* surface) {
    // Cairo needs the flush before its pixels are read directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row because cairo's stride may be larger than width * 4. The premultiplied
        // ARGB values are kept as they are.
        std::memcpy(&image.At(0, y), data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(image.width) * 4);
    }
    return image;
}

Raster RenderHandle(RsvgHandle* made, GError* error, int scale, const std::optional<Box>& region) {
    Raster raster;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(made);
    if (!handle) {
        raster.error = TakeMessage(error);
        return raster;
    }
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        raster.error = "the document has no width and height";
        return raster;
    }
    raster.boardWidth = static_cast<int>(std::lround(width));
    raster.boardHeight = static_cast<int>(std::lround(height));
    const Box area = region.value_or(Box{0, 0, raster.boardWidth * scale, raster.boardHeight * scale});
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.width, area.height));
    std::unique_ptr<cairo_t, ContextDestroy> context(cairo_create(surface.get()));
    cairo_translate(context.get(), -area.x, -area.y);
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        raster.error = TakeMessage(error);
        return raster;
    }
    raster.image = CopyOut(surface.get());
    return raster;
}

}  // namespace

Raster RenderSvg(const std::filesystem::path& path, int scale, const std::optional<Box>& region) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    return RenderHandle(handle, error, scale, region);
}

Raster RenderSvgText(const std::string& text, int scale, const std::optional<Box>& region) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    return RenderHandle(handle, error, scale, region);
}

}  // namespace velnora::content
