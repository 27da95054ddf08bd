/*
 * Draws textured quads with WebGL 2 into an off-screen target, the layout canvas times the
 * density, then copies that picture to the page. A frame runs BeginFrame, Draw calls, EndFrame.
 * Draw turns quads into vertices in batch_, and Flush sends them in one GL call, for instance when
 * the texture changes or the buffer is full. EndFrame scales the target into the page's canvas
 * over a black ground. ReadScreen reads the target, not the page, so the picture is still there
 * after EndFrame. Colours are premultiplied by alpha from upload to blending.
 */
#include "platform/web/web_renderer.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/common/canvas_mapping.h"
#include "platform/web/web_bridge.h"

namespace velnora::web {
namespace {

// Sizes both buffers. 4096 quads make 16384 vertices, so the highest index, 16383, fits the 16-bit
// indices.
constexpr int kMaxQuads = 4096;

// #version has to be the very first text of the source, so it follows the opening bracket
// directly. Positions are in canvas units: x = 360 divided by 720 * 0.5 gives 1, the right edge.
// The tint comes straight and is premultiplied here.
const char* kVertexShader = R"(#version 300 es
uniform vec2 uCanvas;
in vec2 aPosition;
in vec2 aUv;
in vec4 aTint;
out vec2 vUv;
out vec4 vTint;
void main() {
    vUv = aUv;
    vTint = vec4(aTint.rgb * aTint.a, aTint.a);
    gl_Position = vec4(aPosition / (uCanvas * 0.5), 0.0, 1.0);
})";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vTint;
out vec4 colour;
void main() { colour = texture(uTexture, vUv) * vTint; })";

// Returns 0 on failure and puts the log, cut to 511 characters, in *error, which must not be null.
GLuint Compile(GLenum kind, const char* source, std::string* error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        *error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Returns null with a reason in *error when there is no WebGL 2 or Setup fails. On success the new
// context is the current one, which the other methods rely on.
std::unique_ptr<WebRenderer> WebRenderer::Create(int density, std::string* error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: the page behind it never shows through.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    // EndFrame's blit needs this: GL ES 3 refuses to blit into a multisampled framebuffer.
    attributes.antialias = false;
    attributes.premultipliedAlpha = true;
    // The page's buffer need not outlive a frame, because the picture stays in frame_.
    attributes.preserveDrawingBuffer = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) {
        *error = "this browser has no WebGL 2";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebRenderer> renderer(new WebRenderer(std::clamp(density, 1, 2)));
    // Stored before Setup, so that a failure there destroys the context through the destructor.
    renderer->context_ = static_cast<int>(context);
    if (!renderer->Setup(error)) return nullptr;
    // One opaque white pixel takes the first id; a quad drawn with it shows its plain tint.
    renderer->CreateTexture(ImageRgba{1, 1, {255, 255, 255, 255}});
    return renderer;
}

// Builds the program, the buffers and the off-screen target once. False leaves the reason in
// *error.
bool WebRenderer::Setup(std::string* error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fragment) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Locations take effect only at linking, so they are bound before it; the attribute pointers
    // below use the same 0, 1 and 2.
    glBindAttribLocation(program_, 0, "aPosition");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aTint");
    glLinkProgram(program_);
    // The linked program keeps the shaders; these calls only give up our own names for them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        *error = "the shader program does not link";
        return false;
    }
    glUseProgram(program_);
    canvasUniform_ = glGetUniformLocation(program_, "uCanvas");
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);

    // The vertex array records the attribute pointers and the index buffer, so BeginFrame restores
    // them with one bind.
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    // A vertex is 8 floats: position, texture coordinates at byte 8, tint at byte 16.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(4 * sizeof(float)));
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        // Two triangles over the corners in the order top left, top right, bottom left, bottom
        // right. Quad 1 gets 4, 5, 6 and 6, 5, 7. The pushes in Draw and AppendTurned must keep
        // that order.
        for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(base + i));
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glGenTextures(1, &frameColour_);
    glBindTexture(GL_TEXTURE_2D, frameColour_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, static_cast<int>(kCanvasWidth) * density_,
                   static_cast<int>(kCanvasHeight) * density_);
    glGenFramebuffers(1, &frame_);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColour_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        *error = "the canvas target cannot be made";
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha. Red at alpha 0.5 arrives as (0.5, 0, 0, 0.5)
    // and over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

WebRenderer::~WebRenderer() {
    // The textures and buffers go with their context, so they are not deleted one by one.
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

TextureId WebRenderer::CreateTexture(const ImageRgba& image) {
    Texture texture{0, image.width, image.height};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    constexpr GLenum kUnpackPremultiply = 0x9241;  // WebGL's UNPACK_PREMULTIPLY_ALPHA_WEBGL
    // Has the browser multiply the straight-alpha pixels by their alpha during the upload, as the
    // blending expects.
    glPixelStorei(kUnpackPremultiply, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The upload reads width * height * 4 bytes, 16 for a 2 x 2 image, so a shorter vector is not
    // passed on. An image of zero size still gets an id, and Draw skips it.
    if (image.width > 0 && image.height > 0 &&
        image.pixels.size() >= static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    batchTexture_ = 0;
    const TextureId id = next_++;
    textures_[id] = texture;
    return id;
}

void WebRenderer::DestroyTexture(TextureId id) {
    if (id == kWhiteTexture) return;
    const auto found = textures_.find(id);
    if (found == textures_.end()) return;
    // Quads still waiting in the batch need this texture, so they are drawn before it goes.
    if (batchTexture_ == found->second.name) Flush();
    glDeleteTextures(1, &found->second.name);
    textures_.erase(found);
}

// Starts a frame: quads still batched are dropped, and the clear colour's alpha is ignored.
void WebRenderer::BeginFrame(Color clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    // EndFrame leaves the viewport at the page canvas's size, so it is set back here.
    glViewport(0, 0, static_cast<int>(kCanvasWidth) * density_, static_cast<int>(kCanvasHeight) * density_);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glUniform2f(canvasUniform_, kCanvasWidth, kCanvasHeight);
    batch_.clear();
    batchTexture_ = 0;
}

// Adds quads in the order given, so later ones cover earlier ones. A quad whose texture is unknown
// or has no width is skipped.
void WebRenderer::Draw(std::span<const DrawQuad> quads) {
    for (const DrawQuad& quad : quads) {
        const auto found = textures_.find(quad.texture);
        if (found == textures_.end() || found->second.width <= 0) continue;
        const Texture& texture = found->second;
        if (texture.name != batchTexture_ || batch_.size() >= kMaxQuads * 4) {
            // Flush binds batchTexture_, so it has to run before the new name is stored.
            Flush();
            batchTexture_ = texture.name;
        }
        // A source without a size means the whole texture.
        const PixelRect source = quad.source.w > 0 && quad.source.h > 0
                                     ? quad.source
                                     : PixelRect{0, 0, texture.width, texture.height};
        // Pixels to 0..1: a source at x = 50, 100 wide, in a texture 200 wide gives 0.25 to 0.75.
        float u0 = static_cast<float>(source.x) / texture.width;
        float u1 = static_cast<float>(source.x + source.w) / texture.width;
        // Texture rows go top to bottom; canvas y goes up.
        float vTop = static_cast<float>(source.y) / texture.height;
        float vBottom = static_cast<float>(source.y + source.h) / texture.height;
        // A negative width mirrors the picture: the coordinates swap and the edges use the
        // absolute width.
        if (quad.dest.w < 0) std::swap(u0, u1);
        const float halfW = std::abs(quad.dest.w) / 2, halfH = quad.dest.h / 2;
        float left = quad.dest.cx - halfW, right = quad.dest.cx + halfW;
        float bottom = quad.dest.cy - halfH, top = quad.dest.cy + halfH;
        if (quad.turn != 0) {
            AppendTurned(quad, {left, top, right, bottom}, u0, u1, vTop, vBottom);
            continue;
        }
        if (quad.clipped) {
            // Cut the rectangle and its texture coordinates in proportion (the quad is upright).
            const float cl = std::max(left, quad.clip.cx - quad.clip.w / 2);
            const float cr = std::min(right, quad.clip.cx + quad.clip.w / 2);
            const float cb = std::max(bottom, quad.clip.cy - quad.clip.h / 2);
            const float ct = std::min(top, quad.clip.cy + quad.clip.h / 2);
            // Nothing is left to show. Past this test w and h are above zero, so the divisions
            // below hold.
            if (cl >= cr || cb >= ct) continue;
            const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
            const float w = right - left, h = top - bottom;
            // With edges 0 to 100 and u from 0 to 1, a clip starting at 25 moves u0 to 0.25. New
            // names are needed because both ends are computed from the old pair.
            const float nu0 = lerp(u0, u1, (cl - left) / w), nu1 = lerp(u0, u1, (cr - left) / w);
            const float nvTop = lerp(vTop, vBottom, (top - ct) / h), nvBottom = lerp(vTop, vBottom, (top - cb) / h);
            u0 = nu0, u1 = nu1, vTop = nvTop, vBottom = nvBottom;
            left = cl, right = cr, bottom = cb, top = ct;
        }
        const Color c = quad.tint;
        batch_.push_back({left, top, u0, vTop, c.r, c.g, c.b, c.a});
        batch_.push_back({right, top, u1, vTop, c.r, c.g, c.b, c.a});
        batch_.push_back({left, bottom, u0, vBottom, c.r, c.g, c.b, c.a});
        batch_.push_back({right, bottom, u1, vBottom, c.r, c.g, c.b, c.a});
    }
}

// A turned quad cannot be cut as a rectangle: it is drawn alone under a scissor of its clip.
void WebRenderer::AppendTurned(const DrawQuad& quad, const Edges& e, float u0, float u1, float vTop, float vBottom) {
    // The quads already waiting are not under this clip, so they are drawn before the scissor is
    // on.
    if (quad.clipped) {
        Flush();
        const float d = Density();
        const Rect& c = quad.clip;
        glEnable(GL_SCISSOR_TEST);
        // Scissor pixels count from the target's lower left corner. A 200 x 100 clip at the centre
        // with density 2 starts at (520, 1180) and is 400 x 200.
        glScissor(static_cast<GLint>(std::floor((c.cx - c.w / 2 + kCanvasWidth / 2) * d)),
                  static_cast<GLint>(std::floor((c.cy - c.h / 2 + kCanvasHeight / 2) * d)),
                  static_cast<GLsizei>(std::ceil(c.w * d)), static_cast<GLsizei>(std::ceil(c.h * d)));
    }
    const Vec2 centre{quad.dest.cx, quad.dest.cy};
    const Color c = quad.tint;
    const auto push = [&](float x, float y, float u, float v) {
        const Vec2 p = TurnAbout({x, y}, centre, quad.turn);
        batch_.push_back({p.x, p.y, u, v, c.r, c.g, c.b, c.a});
    };
    push(e.left, e.top, u0, vTop);
    push(e.right, e.top, u1, vTop);
    push(e.left, e.bottom, u0, vBottom);
    push(e.right, e.bottom, u1, vBottom);
    // Drawn while the scissor is still on. It is then turned off, or it would also cut later
    // quads, the clears and the blit.
    if (quad.clipped) {
        Flush();
        glDisable(GL_SCISSOR_TEST);
    }
}

// Draws the waiting vertices with batchTexture_ and empties the batch; batchTexture_ stays, so
// more quads of that texture can follow.
void WebRenderer::Flush() {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data());
    // Four vertices make six indices, read from the start of the fixed index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    batch_.clear();
}

// Draws what is left in the batch, then shows the target on the page, scaled to the box from
// FitCanvas.
void WebRenderer::EndFrame() {
    Flush();
    int width = 0, height = 0;
    velnora_web_canvas_size(&width, &height);
    const Letterbox box = FitCanvas(static_cast<float>(width), static_cast<float>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The target's row 0 is the canvas's bottom, as the page's drawing buffer's is.
    const int x0 = static_cast<int>(std::lround(box.x)), x1 = static_cast<int>(std::lround(box.x + box.w));
    // box.y is measured from the top, GL rows from the bottom. With height 1000, box.y 50 and
    // box.h 800, the rows run from 150 to 950.
    const int y0 = static_cast<int>(std::lround(height - box.y - box.h)), y1 = static_cast<int>(std::lround(height - box.y));
    glBlitFramebuffer(0, 0, static_cast<int>(kCanvasWidth) * density_, static_cast<int>(kCanvasHeight) * density_, x0,
                      y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
}

// Returns the target at one pixel per canvas unit, whatever the density. Quads still waiting in
// the batch are not in it.
ImageRgb WebRenderer::ReadScreen() {
    const int width = static_cast<int>(kCanvasWidth) * density_, height = static_cast<int>(kCanvasHeight) * density_;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    ImageRgb out{static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    const int area = density_ * density_;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int v = 0; v < density_; ++v) {
                    // Row 0 read back is the bottom of the canvas.
                    const int row = height - 1 - (y * density_ + v);
                    for (int u = 0; u < density_; ++u)
                        sum += rgba[(static_cast<std::size_t>(row) * width + x * density_ + u) * 4 + c];
                }
                // The mean of density x density samples, rounded to nearest: at density 2 a sum of
                // 10 gives (10 + 2) / 4 = 3.
                out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 3 + c] =
                    static_cast<std::uint8_t>((sum + area / 2) / area);
            }
        }
    }
    return out;
}

}  // namespace velnora::web
