/*
 * Turns a text script of player actions into input events, paced by the engine's frame steps. Next
 * starts lines through Begin until one leaves something pending: queued batches of events, frames
 * to count or seconds to run down. It hands out one batch per step, and AfterStep, which must
 * follow that step, counts the frames and seconds down and saves a requested picture. A failure
 * goes through Fail, which ends the run and keeps the reason with its line number.
 */
#include "engine/script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/png.h"

namespace velnora {

namespace {
constexpr int kDragFrames = 12;

// Stripping the carriage return lets scripts with Windows line ends work. An all-blank text is
// answered first, since the last search would find nothing to measure to.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

InputEvent Pointer(InputEvent::Kind kind, float x, float y) {
    InputEvent e;
    e.kind = kind;
    e.position = {x, y};
    return e;
}
}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, const std::string& script) : engine_(engine) {
    std::istringstream in(script);
    for (std::string l; std::getline(in, l);) lines_.push_back(l);
}

// Next has advanced line_ past the line before Begin runs it, so the number counts from one. A
// screenshot that fails in AfterStep still names its own line, as no later one has begun.
void ScriptRunner::Fail(const std::string& reason) {
    status_ = Status::Failed;
    error_ = "line " + std::to_string(line_) + ": " + reason;
}

// A text with a comma and no slash is tried as coordinates first: "120,40" gives x 120 and y 40.
// One that does not parse falls through to the lookup by name. On false, Fail has already been
// called, so callers only return.
bool ScriptRunner::ResolvePoint(const std::string& target, float* x, float* y) {
    if (target.find(',') != std::string::npos && target.find('/') == std::string::npos) {
        std::istringstream in(target);
        char comma = 0;
        if (in >> *x >> comma >> *y && comma == ',') return true;
    }
    const bool isPath = target.find('/') != std::string::npos;
    GameObject* object = isPath ? engine_.FindPath(target) : engine_.Find(target);
    if (!object && !isPath) object = engine_.FindAny(target);
    if (!object) {
        Fail("no object named \"" + target + "\"");
        return false;
    }
    if (!object->ActiveInHierarchy()) {
        Fail("\"" + target + "\" is hidden");
        return false;
    }
    const Rect r = object->WorldRect();
    *x = r.cx;
    *y = r.cy;
    return true;
}

namespace {

// A script waits at most an hour of game time at once: a longer wait is a mistake, not a plan.
constexpr double kMaxWaitSeconds = 3600;
constexpr int kMaxWaitFrames = 3600 * 60;

// The whole text as a finite number from lo to hi; nothing when it is anything else.
template <typename T>
std::optional<T> ParseNumber(const std::string& text, T lo, T hi) {
    T value{};
    if (text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // Not every standard library has from_chars for floating point (the browser build's has not):
        // strtod, held to what from_chars takes (no leading space or plus sign, no hexadecimal).
        if (std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
            text.find_first_of("xX") != std::string::npos)
            return std::nullopt;
        char* stop = nullptr;
        // strtod reports overflow through errno and never resets it, so a value left by an earlier
        // call would refuse a good number.
        errno = 0;
        const double parsed = std::strtod(text.c_str(), &stop);
        // Stopping before the end means trailing text: "2s" stops at the s and is refused.
        if (stop != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
        value = static_cast<T>(parsed);
    } else {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || stop != end) return std::nullopt;
    }
    if (!(value >= lo && value <= hi)) return std::nullopt;  // also refuses a NaN
    return value;
}

}  // namespace

namespace {

// "Tab", "Shift+Tab", "Enter", ...: a key of the keyboard's focus.
bool ParseKey(const std::string& text, InputEvent* out) {
    using K = InputEvent::Key;
    static const std::pair<const char*, K> kKeys[] = {{"Tab", K::Tab},     {"Up", K::Up},       {"Down", K::Down}, {"Left", K::Left},
                                                     {"Right", K::Right}, {"Enter", K::Enter}, {"Space", K::Space}};
    const std::string shift = "Shift+";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "Shift+Tab" leaves "Tab"; "Shift+" alone leaves an empty name, which matches no key.
    const bool shifted = text.rfind(shift, 0) == 0;
    const std::string name = shifted ? text.substr(shift.size()) : text;
    for (const auto& [word, key] : kKeys) {
        if (name != word) continue;
        out->kind = InputEvent::Kind::Key;
        out->key = key;
        out->shift = shifted;
        return true;
    }
    return false;
}

}  // namespace

// False only for blank lines and comments; a failed action still returns true and is told by
// status_. Targets are resolved when the line starts, so an object that moves during a drag is not
// followed.
bool ScriptRunner::Begin(const std::string& raw) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') return false;
    const size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));
    float x = 0, y = 0;
    if (verb == "tap") {
        if (!ResolvePoint(rest, &x, &y)) return true;
        // Press and release share one batch, so both go to the same frame step.
        queued_.push_back({Pointer(InputEvent::Kind::PointerDown, x, y), Pointer(InputEvent::Kind::PointerUp, x, y)});
    } else if (verb == "drag") {
        const size_t to = rest.find(" to ");
        float x2 = 0, y2 = 0;
        if (to == std::string::npos) {
            Fail("drag needs \"FROM to TO\"");
            return true;
        }
        // Both ends are resolved before anything is queued, so a bad end leaves no press without
        // its release. The 4 skips " to ".
        if (!ResolvePoint(Trim(rest.substr(0, to)), &x, &y) || !ResolvePoint(Trim(rest.substr(to + 4)), &x2, &y2))
            return true;
        queued_.push_back({Pointer(InputEvent::Kind::PointerDown, x, y)});
        for (int i = 1; i <= kDragFrames; ++i) {
            // From x 0 to 240 the moves go 20, 40 and so on, and the twelfth lands on the end
            // itself. With press and release a drag takes 14 steps.
            const float t = static_cast<float>(i) / kDragFrames;
            queued_.push_back({Pointer(InputEvent::Kind::PointerMove, x + (x2 - x) * t, y + (y2 - y) * t)});
        }
        queued_.push_back({Pointer(InputEvent::Kind::PointerUp, x2, y2)});
    } else if (verb == "back") {
        queued_.push_back({InputEvent{InputEvent::Kind::Back, {}, "", 0}});
    } else if (verb == "key") {
        InputEvent e;
        if (!ParseKey(rest, &e)) {
            Fail("key needs Tab, Shift+Tab, Up, Down, Left, Right, Enter or Space");
            return true;
        }
        queued_.push_back({e});
    } else if (verb == "type") {
        queued_.push_back({InputEvent{InputEvent::Kind::TextInput, {}, rest, 0}});
    } else if (verb == "wait") {
        const auto seconds = ParseNumber<double>(rest, 0, kMaxWaitSeconds);
        if (seconds) secondsLeft_ = *seconds;
        else Fail("wait needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)));
    } else if (verb == "frames") {
        const auto frames = ParseNumber<int>(rest, 0, kMaxWaitFrames);
        if (frames) framesLeft_ = *frames;
        else Fail("frames needs a whole number from 0 to " + std::to_string(kMaxWaitFrames));
    } else if (verb == "screenshot") {
        if (rest.empty()) Fail("screenshot needs a file name");
        screenshot_ = rest;
        framesLeft_ = 1;  // the picture is of the next drawn frame
    } else if (verb == "quit") {
        status_ = Status::Finished;
    } else {
        Fail("unknown action \"" + verb + "\"");
    }
    return true;
}

std::vector<InputEvent> ScriptRunner::Next() {
    // "wait 0" and "frames 0" leave nothing pending, so the following line starts within the same
    // call. Seconds may end slightly below zero, which counts as over.
    while (status_ == Status::Running && queued_.empty() && framesLeft_ <= 0 && secondsLeft_ <= 0) {
        if (line_ >= lines_.size()) {
            status_ = Status::Finished;
            break;
        }
        ++line_;
        Begin(lines_[line_ - 1]);
    }
    if (status_ != Status::Running) return {};
    if (!queued_.empty()) {
        std::vector<InputEvent> events = std::move(queued_.front());
        queued_.erase(queued_.begin());
        return events;
    }
    return {};
}

// Converts the rest of a wait to real time: 3 game seconds at time scale 2 are 1.5 real ones. At
// scale 0 the wait runs on unscaled time, so it is returned undivided.
double ScriptRunner::IdleSeconds() const {
    const double scale = engine_.GetTime().timeScale;
    return std::max(0.0, scale > 0 ? secondsLeft_ / scale : secondsLeft_);
}

void ScriptRunner::AfterStep() {
    if (status_ != Status::Running) return;
    if (framesLeft_ > 0) --framesLeft_;
    if (secondsLeft_ > 0) {
        const Time& t = engine_.GetTime();
        secondsLeft_ -= t.timeScale > 0 ? t.deltaTime : t.unscaledDeltaTime;
    }
    // The count set by the screenshot action reaches 0 in the AfterStep of the very next step,
    // once that frame is drawn. Clearing the name afterwards keeps it from being saved again.
    if (!screenshot_.empty() && framesLeft_ == 0 && engine_.GetPlatform().renderer) {
        const Bytes png = EncodePng(engine_.GetPlatform().renderer->ReadScreen());
        std::ofstream out(screenshot_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Tested after the write, so a file that could not be opened is caught here too.
        if (!out) Fail("cannot write " + screenshot_);
        screenshot_.clear();
    }
}

}  // namespace velnora
