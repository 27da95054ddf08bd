/*
 * Runs the gallery service on a headless desktop, iOS and Android device and compares what the
 * backend recorded with a table of expected results. The Android API level decides between a
 * folder and the plugin: up to 28, or 0 for unknown, a file goes into a folder, and from 29 the
 * plugin stores it. Each case builds its own backend, so the recorded folders, files, scans and
 * permission questions start empty. The service works on that backend's platform and device, so
 * the backend has to outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/gallery_service.h"
#include "platform/headless/headless_backend.h"

namespace velnora::testing {
namespace {

// A device of that kind; an Android one has its data folder under "/Android" and the plugin object.
void Play(HeadlessBackend& backend, PlatformKind kind) {
    // Only Android needs its data folder and device object set up; the callback given to the
    // device ignores whatever it is sent. The kind is set for every device.
    if (kind == PlatformKind::Android) {
        backend.PlayAndroid(std::nullopt);
        backend.device.Create([](const std::string&, const std::string&) {});
    }
    backend.system.kind = kind;
}

TEST(GalleryServiceTest, TheFolderFollowsTheDeviceAndItsApiLevel) {
    const struct {
        PlatformKind device;
        int api;
        MediaKind kind;
        const char* folder;
        // True in one row only: a picture's folder, or a folder on another device, is named
        // without being made.
        bool made;  // the folder is made before the movie is recorded into it
    } cases[] = {
        {PlatformKind::Desktop, 0, MediaKind::Image, "/data/Velnora/Pictures", false},
        {PlatformKind::Desktop, 0, MediaKind::Movie, "/data/Velnora/Movies", false},
        {PlatformKind::Ios, 0, MediaKind::Image, "/data", false},
        {PlatformKind::Ios, 0, MediaKind::Movie, "Velnora", false},  // the photo album
        {PlatformKind::Android, 0, MediaKind::Image, "/storage/emulated/0/Velnora/Pictures", false},
        {PlatformKind::Android, 28, MediaKind::Movie, "/storage/emulated/0/Velnora/Movies", true},
        {PlatformKind::Android, 29, MediaKind::Image, "", false},  // the plugin stores it
        {PlatformKind::Android, 33, MediaKind::Movie, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.device)) + " at " + std::to_string(c.api));
        HeadlessBackend backend("");
        Play(backend, c.device);
        const GalleryService gallery(backend.GetPlatform(), &backend.device, c.api);
        EXPECT_EQ(gallery.Folder(c.kind), c.folder);
        // The whole list is compared, so an additional folder fails the case as well. Android 28
        // with a movie expects exactly one entry, and Android 0 with a picture expects none.
        EXPECT_EQ(backend.files.madeDirs, c.made ? std::vector<std::string>{c.folder} : std::vector<std::string>{});
    }
}

TEST(GalleryServiceTest, AFileGoesThroughTheGalleryOrThePluginAndOnlyAFolderFileOnAndroidIsAnnounced) {
    using Stored = GalleryService::Stored;
    const Bytes data{1, 2, 3};
    const struct {
        const char* what;
        PlatformKind device;
        int api;
        // False hands the service a null device although the backend has one, which at level 29
        // leaves nowhere to store the file.
        bool plugin;
        Bytes data;
        Stored stored;
    } cases[] = {
        {"desktop", PlatformKind::Desktop, 0, false, data, Stored::InFolder},
        {"Android, level unknown", PlatformKind::Android, 0, true, data, Stored::InFolder},
        {"Android 28", PlatformKind::Android, 28, true, data, Stored::InFolder},
        {"Android 29", PlatformKind::Android, 29, true, data, Stored::ByPlugin},
        {"Android 29 without the plugin object", PlatformKind::Android, 29, false, data, Stored::No},
        {"nothing to store", PlatformKind::Android, 28, true, {}, Stored::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessBackend backend("");
        Play(backend, c.device);
        const GalleryService gallery(backend.GetPlatform(), c.plugin ? &backend.device : nullptr, c.api);
        const Stored stored = gallery.Store(c.data, "/pictures", "20240302140307", ".jpg", MediaKind::Image);
        // Called for every outcome, so Announce itself has to pass over a file that was not
        // stored, one the plugin took, and one on a desktop.
        gallery.Announce(stored, "/pictures/20240302140307.jpg");
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(backend.gallery.saved.size(), c.stored == Stored::InFolder ? 1u : 0u);
        // An assertion rather than an expectation, because the name check below reads the first
        // element.
        ASSERT_EQ(backend.device.savedImages.size(), c.stored == Stored::ByPlugin ? 1u : 0u);
        if (c.stored == Stored::ByPlugin) {
            EXPECT_EQ(backend.device.savedImages[0].name, "20240302140307.jpg");
        }
        const bool announced = c.stored == Stored::InFolder && c.device == PlatformKind::Android;
        EXPECT_EQ(backend.gallery.scanned,
                  announced ? std::vector<std::string>{"file:///pictures/20240302140307.jpg"} : std::vector<std::string>{});
    }
}

TEST(GalleryServiceTest, OnlyIosIsAskedTheAddOnlyFormAndARefusalAsksInFull) {
    for (const PlatformKind device : {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::Ios}) {
        SCOPED_TRACE(static_cast<int>(device));
        HeadlessBackend backend("");
        Play(backend, device);
        const GalleryService gallery(backend.GetPlatform(), nullptr, 0);
        EXPECT_TRUE(gallery.Permitted());
        backend.gallery.permission = MediaPermission::Ask;
        EXPECT_FALSE(gallery.Permitted());
        const bool addOnly = device == PlatformKind::Ios;
        // Two calls to Permitted give two checks, both in the same form, but only the refused one
        // leads to a request. That request is recorded as false, the full form, even on iOS where
        // the checks were add-only.
        EXPECT_EQ(backend.gallery.checks, (std::vector<bool>{addOnly, addOnly}));
        EXPECT_EQ(backend.gallery.requests, std::vector<bool>{false});
    }
}

}  // namespace
}  // namespace velnora::testing
