#pragma once
#include <optional>
#include <string>

namespace velnora {

struct CommandLine {
    std::string dataDir;         // empty: the user's data folder
    std::string assetsDir;       // empty: the folder the build wrote
    bool headless = false;
    std::string scriptFile;
    std::string startScene;
    std::string openPicture;     // a picture whose outfit the editor wears when it opens
    std::string systemLanguage;  // empty: what the device reports
    std::optional<int> market;
    bool advertPreview = false;  // the window draws placeholder adverts (--adverts preview)
    bool help = false;
};

// Parses the arguments; on a bad argument returns nothing and sets the reason.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string* error);
const char* Usage();

}  // namespace velnora
