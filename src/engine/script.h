#pragma once
#include <string>
#include <vector>

#include "platform/input.h"

namespace velnora {

class Engine;

// Runs a text script of player actions against the engine, one frame at a time. The backend
// calls Next() before each frame step and passes the events it returns to the step.
//
//   tap NAME                   down and up at the centre of NAME's rectangle (whatever is hit there)
//   drag NAME|X,Y to NAME|X,Y  press, move over several frames, release
//   back                       the back key
//   type TEXT                  committed text to the focused input field
//   wait SECONDS               frame steps until that much game time has passed (unscaled time while
//                              the time scale is 0, so a frozen game cannot hang a script)
//   frames N                   N frame steps
//   screenshot FILE.png        the drawn frame, saved as PNG
//   quit                       ends the run
// NAME is the name of an active scene object, or a path "a/b/c" from a top-level object.
// Blank lines and lines starting with '#' are skipped.
class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    ScriptRunner(Engine& engine, const std::string& script);
    // Events for the coming frame step. After the step, call AfterStep().
    std::vector<InputEvent> Next();
    void AfterStep();
    Status GetStatus() const { return status_; }
    // Real seconds the loop may wait before the runner has something to do: the rest of a wait (0 while
    // it steps frames, drags or takes a screenshot).
    double IdleSeconds() const;
    // "line N: reason" when the run failed.
    const std::string& Error() const { return error_; }

private:
    bool Begin(const std::string& line);
    bool ResolvePoint(const std::string& target, float* x, float* y);
    void Fail(const std::string& reason);

    Engine& engine_;
    std::vector<std::string> lines_;
    size_t line_ = 0;
    Status status_ = Status::Running;
    std::string error_;
    std::vector<std::vector<InputEvent>> queued_;  // events of the coming frames of the current action
    int framesLeft_ = 0;
    double secondsLeft_ = 0;
    std::string screenshot_;
};

}  // namespace velnora
