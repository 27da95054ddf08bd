// Locale tags, safe addresses, the data folder and atomic writes, the frame pacer.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/sdl/desktop_file_system.h"
#include "platform/sdl/desktop_media.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/common/locale_tag.h"
#include "platform/sdl/sdl_system.h"
#include "temp_folder.h"

namespace velnora::sdl {
namespace {

namespace fs = std::filesystem;

// The encoding after the dot and the modifier after the @ are dropped, and the underscore becomes
// a hyphen. Chinese is told apart by script rather than region: CN and SG give Hans, while TW, HK
// and MO give Hant. Without a region the script is unknown, so zh stays as it is. C and POSIX name
// no language and give an empty tag.
TEST(LocaleTagTest, PosixLocalesBecomeLanguageTags) {
    const std::pair<const char*, const char*> cases[] = {{"fr_FR.UTF-8", "fr-FR"},
                                                         {"pt_BR.UTF-8", "pt-BR"},
                                                         {"de_DE@euro", "de-DE"},
                                                         {"ja", "ja"},
                                                         {"zh_CN.UTF-8", "zh-Hans"},
                                                         {"zh_SG", "zh-Hans"},
                                                         {"zh_TW.UTF-8", "zh-Hant"},
                                                         {"zh_HK", "zh-Hant"},
                                                         {"zh_MO", "zh-Hant"},
                                                         {"zh", "zh"},
                                                         {"C", ""},
                                                         {"POSIX", ""},
                                                         {"C.UTF-8", ""},
                                                         {"", ""}};
    for (const auto& [posix, tag] : cases) EXPECT_EQ(TagFromPosixLocale(posix), tag) << posix;
    // Letter case does not matter in the parts, and an empty region leaves the language alone
    // without a trailing hyphen.
    EXPECT_EQ(TagFromLocale("ZH", "tw"), "zh-Hant");
    EXPECT_EQ(TagFromLocale("th", ""), "th");
}

TEST(SdlSystemTest, OverrideWinsAndOnlyWebAddressesOpen) {
    EXPECT_EQ(SdlSystem("zh-Hant").SystemLanguage(), "zh-Hant");
    EXPECT_EQ(SdlSystem("").Kind(), PlatformKind::Desktop);
    EXPECT_TRUE(IsOpenableUrl("https://example.org/games?id=1&from=menu"));
    EXPECT_TRUE(IsOpenableUrl("mailto:help@example.org"));
    // The list covers what would act as a command-line option, a local file, a script or a program
    // path. Two entries do begin with https but hold a space or a line break, so a check of the
    // scheme alone would let them through.
    for (const char* refused : {"--help", "file:///etc/passwd", "javascript:alert(1)", "https://a b",
                                "https://a\n--x", "/usr/bin/xterm", ""}) {
        EXPECT_FALSE(IsOpenableUrl(refused)) << refused;
    }
}

// Each test gets its own folder with one asset inside `assets` and a file named `secret` beside
// it, for the tests that try to reach out. The data folder is not made here, since some tests
// check or rely on its being created on demand.
class DesktopFileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = FreshTestFolder();
        fs::create_directories(root_ / "assets/index");
        std::ofstream(root_ / "assets/index/a.json") << "{}";
        std::ofstream(root_ / "secret") << "x";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(DesktopFileSystemTest, AtomicWriteReplacesWholeFilesAndLeavesNoTemporaries) {
    DesktopFileSystem files((root_ / "assets").string(), (root_ / "data/velnora").string());
    EXPECT_FALSE(fs::exists(root_ / "data"));  // made on first use
    // A relative path is taken from the data folder. The next write names the same file by its
    // full path, so it must replace the first one and not make a second.
    ASSERT_TRUE(files.WriteFileAtomic("pictures/one.jpg", {1, 2, 3}));
    ASSERT_TRUE(files.WriteFileAtomic(files.DataDir() + "/pictures/one.jpg", {4}));
    EXPECT_EQ(files.ReadFile("pictures/one.jpg"), (Bytes{4}));
    EXPECT_TRUE(files.Exists("pictures/one.jpg"));
    std::vector<std::string> names;
    // A temporary left behind by either write would show up as another name in this listing.
    for (const auto& entry : fs::directory_iterator(root_ / "data/velnora/pictures"))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"one.jpg"});
    EXPECT_FALSE(files.WriteFileAtomic((root_ / "secret/inside").string(), {1}));  // parent is a file
}

// A file written in parts is not at its path until it is whole; one dropped uncommitted leaves the file
// before it, and no temporary. Reading a part at a time gives the bytes back.
TEST_F(DesktopFileSystemTest, AFileWrittenAndReadInPartsIsWholeOrNotThere) {
    DesktopFileSystem files((root_ / "assets").string(), (root_ / "data/velnora").string());
    ASSERT_TRUE(files.WriteFileAtomic("backup.txt", {9}));
    {
        // The inner block matters: the writer is destroyed at its end without a Commit, which is
        // what dropping a file means here.
        auto dropped = files.WriteFileInParts("backup.txt");
        ASSERT_TRUE(dropped->Append("half"));
    }
    auto writer = files.WriteFileInParts("backup.txt");
    ASSERT_TRUE(writer->Append("abc"));
    ASSERT_TRUE(writer->Append("defg"));
    // The earlier content is still read while the new parts wait, since only Commit puts them in
    // place.
    EXPECT_EQ(files.ReadFile("backup.txt"), (Bytes{9}));
    ASSERT_TRUE(writer->Commit());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / "data/velnora")) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"backup.txt"});
    // The word "unread" keeps a failed read apart from a read that succeeds with no bytes.
    const auto part = [&files](std::uint64_t at, std::size_t size) {
        const auto bytes = files.ReadFilePart("backup.txt", at, size);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "unread";
    };
    // The file now holds the seven bytes abcdefg. A read past the end is cut to what is left, so
    // 10 bytes from 3 gives the last four, and a read starting right at the end gives an empty
    // part. A missing file gives no value at all.
    EXPECT_EQ(part(0, 3), "abc");
    EXPECT_EQ(part(3, 10), "defg");
    EXPECT_EQ(part(7, 10), "");
    EXPECT_EQ(files.ReadFilePart("missing.txt", 0, 1), std::nullopt);
}

// A write the disk refuses (past the file-size limit, as on a full disk) fails and leaves the file it was
// to replace whole, with no temporary beside it.
TEST_F(DesktopFileSystemTest, AWriteOnAFullDiskFailsAndLeavesTheFileBefore) {
    DesktopFileSystem files((root_ / "assets").string(), (root_ / "data").string());
    ASSERT_TRUE(files.WriteFileAtomic("ShareScreenshot.jpg", {1, 2, 3}));
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write call returns an error instead, which is the path under test. This has to
    // happen before the limit is lowered.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    // The 4096 bytes written below are well past it.
    full.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = files.WriteFileAtomic("ShareScreenshot.jpg", Bytes(4096, 7));
    // The limit applies to the whole process, so it is put back before any check runs; a report
    // written to a log file could otherwise fail too. The signal handler follows once the limit
    // can no longer be hit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(files.ReadFile("ShareScreenshot.jpg"), (Bytes{1, 2, 3}));
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "data"), fs::directory_iterator()), 1);
}

TEST_F(DesktopFileSystemTest, AssetsStayInsideTheirFolder) {
    DesktopFileSystem files((root_ / "assets").string(), (root_ / "data").string());
    EXPECT_EQ(files.ReadAsset("index/a.json"), (Bytes{'{', '}'}));
    EXPECT_EQ(files.ListAssets("index"), std::vector<std::string>{"a.json"});
    // The link points to its own name, so following it never reaches a file. The listing must pass
    // over it and still return the good entry.
    fs::create_symlink("loop.json", root_ / "assets/index/loop.json");
    EXPECT_EQ(files.ListAssets("index"), std::vector<std::string>{"a.json"}) << "a link that loops is no file";
    // The file exists at both of these paths, so the refusal comes from where they lead and not
    // from a missing file.
    EXPECT_FALSE(files.ReadAsset("../secret"));
    EXPECT_FALSE(files.ReadAsset((root_ / "secret").string()));
    EXPECT_FALSE(files.ReadAsset("index/missing.json"));
}

TEST_F(DesktopFileSystemTest, TheGalleryStoresIntoItsFolderAndReportsAFailedStore) {
    DesktopFileSystem files((root_ / "assets").string(), (root_ / "data").string());
    DesktopGallery gallery(files);
    // This folder does not exist yet; the first Save has to create it.
    const std::string movies = files.DataDir() + "/Velnora/Movies";
    ASSERT_TRUE(gallery.Save({1, 2}, movies, "20240302140307", ".gif", MediaKind::Movie));
    ASSERT_TRUE(gallery.Save({3}, movies, "20240302140307", ".gif", MediaKind::Movie));  // the same second
    // Two saves under one name leave one file with the later bytes, so names made from a time to
    // the second replace each other within that second.
    EXPECT_EQ(files.ReadFile(movies + "/20240302140307.gif"), (Bytes{3}));
    EXPECT_EQ(std::distance(fs::directory_iterator(movies), fs::directory_iterator()), 1);
    // `secret` is a plain file, so no folder can be made beneath it and the store reports failure.
    // On the next line the folder is fine, but the name would climb out of it.
    EXPECT_FALSE(gallery.Save({1}, (root_ / "secret/Pictures").string(), "a", ".jpg", MediaKind::Image));
    EXPECT_FALSE(gallery.Save({1}, movies, "../escape", ".gif", MediaKind::Movie));
}

TEST_F(DesktopFileSystemTest, OnlyPicturesTheGameWroteInItsDataFolderAreShared) {
    const fs::path data = root_ / "data";
    // `sub` has to exist, because the accepted path below goes through it and back, and resolving
    // such a path needs the real folder.
    fs::create_directories(data / "sub");
    std::ofstream(data / "Share.jpg") << "x";
    std::ofstream(data / "notes.txt") << "x";
    std::ofstream(root_ / "outside.jpg") << "x";
    fs::create_symlink(root_ / "outside.jpg", data / "link.jpg");
    fs::create_directories(data / "folder.jpg");
    // The name data2 begins with data, so comparing the paths as plain text would wrongly take its
    // picture to be inside the data folder.
    fs::create_directories(root_ / "data2");
    std::ofstream(root_ / "data2/x.jpg") << "x";
    const std::string canonical = fs::canonical(data / "Share.jpg").string();
    // The answer is the resolved path, not the one passed in. Resolving first also exposes
    // link.jpg, which sits in the folder but leads to a picture outside it.
    EXPECT_EQ(ShareableFile(data.string(), (data / "sub/../Share.jpg").string()), canonical);
    for (const fs::path& refused : {data / "notes.txt", root_ / "outside.jpg", data / "link.jpg", data / "folder.jpg",
                                    data / "missing.jpg", data / "../outside.jpg", root_ / "data2/x.jpg"})
        EXPECT_FALSE(ShareableFile(data.string(), refused.string())) << refused;
}

TEST(FileAddressTest, EveryByteThatCouldEndOrBendTheAddressIsEncoded) {
    // Letters, digits, slashes and the marks - _ . ~ stay as they are, while the space becomes
    // %20.
    EXPECT_EQ(FileAddress("/home/a b/Velnora-1_x.~/Share.jpg"), "file:///home/a%20b/Velnora-1_x.~/Share.jpg");
    // Encoding works byte by byte: é is two bytes in UTF-8 and becomes %C3%A9. The percent sign is
    // encoded as well, or the text after it could be read as an escape.
    EXPECT_EQ(FileAddress("/d/%#?;\n\"é"), "file:///d/%25%23%3F%3B%0A%22%C3%A9");
}

TEST(DataDirTest, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may not survive the setenv calls below.
    // After that, `saved` only tells whether the variable was set, so that an unset one is removed
    // again and not left empty.
    const std::string restore = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/srv/share", 1);
    EXPECT_EQ(DesktopFileSystem::DefaultDataDir(), "/srv/share/velnora");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the XDG rules say relative values are invalid
    EXPECT_EQ(DesktopFileSystem::DefaultDataDir(),
              std::string(std::getenv("HOME")) + "/.local/share/velnora");
    if (saved)
        setenv("XDG_DATA_HOME", restore.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// The pacer's clock, moved on by its sleeps and by its waits for input (which end early once input arrives).
struct PacerClock {
    // Times are in seconds. `inputAt` starts far in the future, which means no input comes unless
    // a test sets it, and a test must set it later than `now` or the clock would run backwards.
    double now = 0;
    double inputAt = 1e9;
    std::vector<double> sleeps, awaits;
    // The pacer's functions hold a pointer to this clock, so the clock must outlive the pacer and
    // stay where it is.
    FramePacer Pacer(double framesPerSecond) {
        return FramePacer(
            framesPerSecond, [this] { return now; }, [this](double s) { sleeps.push_back(s), now += s; },
            [this](double s) { awaits.push_back(s), now = std::min(now + s, inputAt); });
    }
};

// At 50 frames a second the period is 0.02. The first Wait ends at 0.02; the quick frame reaches
// 0.025 and sleeps 0.015, to 0.04. The long frame ends at 0.14, past its time, and does not sleep.
// The schedule starts again from there, so the last frame sleeps 0.015, to 0.16. Wait returns the
// time since the previous one ended.
TEST(FramePacerTest, SleepsToTheScheduleAndDoesNotCatchUpAfterALateFrame) {
    PacerClock clock;
    FramePacer pacer = clock.Pacer(50);
    pacer.Wait();  // starts the schedule: one period
    clock.now += 0.005;  // a quick frame
    EXPECT_NEAR(pacer.Wait(), 0.02, 1e-9);
    clock.now += 0.1;  // a long frame: no sleep, and the next frame gets a full period again
    EXPECT_NEAR(pacer.Wait(), 0.1, 1e-9);
    clock.now += 0.005;
    EXPECT_NEAR(pacer.Wait(), 0.02, 1e-9);
    // Four waits but three sleeps: the late frame added none.
    ASSERT_EQ(clock.sleeps.size(), 3u);
    EXPECT_NEAR(clock.sleeps[1], 0.015, 1e-9);
    EXPECT_NEAR(clock.sleeps[2], 0.015, 1e-9);
    EXPECT_TRUE(clock.awaits.empty());
}

TEST(FramePacerTest, AnIdleGameWaitsForInputAtMostItsIdleTimeAndTheFramesStartAgainFromThere) {
    PacerClock clock;
    FramePacer pacer = clock.Pacer(50);
    pacer.Wait();
    clock.now += 0.005;
    EXPECT_NEAR(pacer.Wait(0.5), 0.5, 1e-9) << "nothing came: half a second after the last frame began";
    ASSERT_EQ(clock.awaits.size(), 1u);
    // The idle time counts from the start of the frame, so the 0.005 already spent is taken off
    // the half second.
    EXPECT_NEAR(clock.awaits[0], 0.495, 1e-9);
    // The clock stands at 0.52, so input comes at 0.72. The wait could have lasted until 1.02 and
    // stops at the tap.
    clock.inputAt = clock.now + 0.2;
    EXPECT_NEAR(pacer.Wait(0.5), 0.2, 1e-9) << "a tap ends the wait";
    clock.now += 0.005;
    EXPECT_NEAR(pacer.Wait(), 0.02, 1e-9) << "a full frame after the tap";
    EXPECT_NEAR(pacer.Wait(0.01), 0.02, 1e-9) << "idle for less than a frame: frames as before";
    // The count is still two, so the short idle time was handled by an ordinary sleep and not by a
    // wait for input.
    EXPECT_EQ(clock.awaits.size(), 2u);
}

}  // namespace
}  // namespace velnora::sdl
