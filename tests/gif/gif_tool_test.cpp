/*
 * Runs the command line tool as a separate process on small grey pictures and judges it by its
 * exit status, its standard error and the files it leaves. The fixture gives a test its own
 * temporary folder, Png fills it with input and Run starts the tool through the shell. One test
 * decodes the finished GIF, and the other goes through wrong arguments and unusable input.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/png.h"
#include "gif_decoder.h"

namespace velnora::testing {
namespace {

namespace fs = std::filesystem;

class GifToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the path, so the two tests do not share a folder.
        dir_ = fs::temp_directory_path() / ("velnora-gif-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left. A missing folder is not an error for
        // remove_all.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Png(const std::string& name, int w, int h, std::uint8_t shade) {
        ImageRgb image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3, shade)};
        const Bytes png = EncodePng(image);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the tool opens it.
        std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return (dir_ / name).string();
    }
    // Exit status and what went to standard error.
    std::pair<int, std::string> Run(const std::string& args) {
        const fs::path err = dir_ / "stderr.txt";
        // The shell splits the arguments at spaces, so the paths passed in must not contain any.
        const int status = std::system((std::string(VELNORA_GIF_TOOL) + " " + args + " 2>" + err.string()).c_str());
        std::ifstream in(err);
        // The value from system is a wait status, from which WEXITSTATUS takes the exit code.
        return {WEXITSTATUS(status), std::string(std::istreambuf_iterator<char>(in), {})};
    }
    fs::path dir_;
};

TEST_F(GifToolTest, FramesBecomeOneLoopingGifWithTheirDelay) {
    const std::string a = Png("a.png", 20, 10, 40), b = Png("b.png", 20, 10, 200);
    const auto out = dir_ / "out.gif";
    const auto [status, err] = Run("--fps 4 --quality 10 -o " + out.string() + " " + a + " " + b + " " + a);
    ASSERT_EQ(status, 0) << err;
    std::ifstream in(out, std::ios::binary);
    const auto gif = DecodeGif(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames.size(), 3u);
    // GIF delays count hundredths of a second: 100 / 4 frames a second gives 25.
    EXPECT_EQ(gif->frames[1].delay, 25);
    EXPECT_EQ(gif->repeat, 1);
    EXPECT_NEAR(gif->frames[1].rgb[0], 200, 2);
    EXPECT_NEAR(gif->frames[2].rgb[0], 40, 2);
    // Once the tool has succeeded, no partial file may remain beside the result.
    EXPECT_FALSE(fs::exists(dir_ / "out.gif.part"));
}

TEST_F(GifToolTest, BadInputGetsOneLineAndNoFile) {
    const std::string a = Png("a.png", 20, 10, 40), small = Png("small.png", 10, 10, 40);
    std::ofstream(dir_ / "text.png") << "not a picture";
    const std::string out = (dir_ / "out.gif").string();
    struct Case {
        std::string args, message;
    };
    // The cases share one output path, so a file left behind by one would also fail those after
    // it. The last case writes into a folder that does not exist and expects the tool to report
    // it.
    for (const Case& c : {Case{"-o " + out + " " + a + " " + (dir_ / "missing.png").string(), "cannot read"},
                          Case{"-o " + out + " " + a + " " + small, "small.png is 10 x 10, the first frame is 20 x 10"},
                          Case{"-o " + out + " " + (dir_ / "text.png").string(), "is not a PNG picture"},
                          Case{"--fps 0 -o " + out + " " + a, "--fps wants a whole number from 1 to 100"},
                          Case{"--fps ten -o " + out + " " + a, "--fps wants a whole number"},
                          Case{"--quality 31 -o " + out + " " + a, "--quality wants a whole number from 1 to 30"},
                          Case{"-o " + out, "no frames given"},
                          Case{a, "no output file"},
                          Case{"--fps", "--fps needs a value"},
                          Case{"-o " + (dir_ / "no-such-folder" / "x.gif").string() + " " + a, "cannot write"}}) {
        const auto [status, err] = Run(c.args);
        EXPECT_NE(status, 0) << c.args;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.args << "\n" << err;
        // Searching backwards from position 0 can only match at the very start, so this checks the
        // prefix.
        EXPECT_EQ(err.rfind("velnora-gif: ", 0), 0u) << err;
        EXPECT_FALSE(fs::exists(out)) << c.args;
    }
}

}  // namespace
}  // namespace velnora::testing
