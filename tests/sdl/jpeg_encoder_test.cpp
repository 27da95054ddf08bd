// The JPG encoder's output decodes back to the picture it was given.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/jpeg_encoder.h"

namespace velnora {
namespace {

// Smooth gradients with a sharp-edged block, like a drawn screen.
ImageRgb Screen(int width, int height) {
    // The cast comes first so the whole product is computed as size_t, and the vector starts
    // zeroed with three bytes for each pixel.
    ImageRgb image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            // Strict comparisons leave out the border: at 720 by 1280 the block covers x 181 to
            // 359 and y 321 to 639.
            const bool block = x > width / 4 && x < width / 2 && y > height / 4 && y < height / 2;
            p[0] = block ? 250 : static_cast<std::uint8_t>(x * 255 / width);
            p[1] = block ? 40 : static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 128;
        }
    }
    return image;
}

// Peak signal-to-noise ratio in decibels, from the mean squared error over every colour byte. A
// result of 35 means a mean squared error near 20.6, about 4.5 levels per channel. Identical
// pictures divide by zero and give infinity, which still passes a lower bound. The surface must be
// RGB24 and at least as large as the image.
double Psnr(const ImageRgb& a, SDL_Surface* b) {
    double error = 0;
    for (int y = 0; y < a.height; ++y) {
        // Surface rows may be padded, so they are stepped by pitch and not by width times three.
        const auto* row =
            static_cast<const std::uint8_t*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        for (int i = 0; i < a.width * 3; ++i) {
            const double d = a.pixels[static_cast<std::size_t>(y) * a.width * 3 + i] - row[i];
            error += d * d;
        }
    }
    return 10 * std::log10(255.0 * 255.0 / (error / (a.width * a.height * 3.0)));
}

TEST(JpegEncoderTest, DecodesBackCloseToTheOriginal) {
    const ImageRgb screen = Screen(720, 1280);
    const Bytes jpeg = EncodeJpeg(screen);
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(jpeg.data(), static_cast<int>(jpeg.size())), 1);
    ASSERT_TRUE(decoded) << IMG_GetError();
    // The decoder picks its own pixel format, while Psnr reads bytes in red, green, blue order.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
    EXPECT_EQ(rgb->w, 720);
    EXPECT_EQ(rgb->h, 1280);
    EXPECT_GT(Psnr(screen, rgb), 35);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(decoded);
    EXPECT_GT(EncodeJpeg(screen, 95).size(), jpeg.size() * 3 / 2);  // quality is applied
}

TEST(JpegEncoderTest, EmptyOrShortPicturesGiveNothing) {
    EXPECT_TRUE(EncodeJpeg(ImageRgb{}).empty());
    // Four by four pixels need 48 bytes, and only 10 are given.
    EXPECT_TRUE(EncodeJpeg(ImageRgb{4, 4, std::vector<std::uint8_t>(10)}).empty());
}

}  // namespace
}  // namespace velnora
