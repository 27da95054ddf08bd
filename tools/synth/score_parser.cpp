/*
 * Reads the text of a score into a Score and stops with a ScoreError at the first problem.
 * Parser::Run walks the lines once: outside a block, TopLevel sets a header value, adds an
 * instrument or opens a block; inside one, BodyLine gathers notes and bar lines in body_ until
 * FinishBlock stores them as a pattern or a track. This single pass is why instruments and
 * patterns must be defined before use. Checks that need the whole score, such as the loop's
 * length, come last.
 */
#include "score_parser.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "patch_params.h"
#include "pitch.h"

namespace velnora::synth {

ScoreError::ScoreError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

namespace {

// Bar lines are checked where the notes land in a track, so a pattern keeps them for later.
struct BarLine {
    // In beats from the start of the sequence that holds it.
    double position = 0;
    // Where the bar line was written, so an error found while playing a pattern points into the
    // pattern.
    int line = 0;
};

// The body of a pattern or a track. length is also the write position: the next event starts
// there, and a rest moves it without adding a note.
struct Sequence {
    std::vector<Note> notes;
    std::vector<BarLine> barLines;
    double length = 0;
};

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    int depth = 0;  // a chord "[C4 E4 G4]:2" is one word
    for (char c : line) {
        if (c == '[') ++depth;
        if (c == ']') --depth;
        // Counting '\r' as a space lets files with Windows line ends read the same. A stray ']'
        // takes depth below 0, and words are still split there.
        if ((c == ' ' || c == '\t' || c == '\r') && depth <= 0) {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has no promised content, so it is cleared before reuse.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// A comment starts with '#' at the start of a line or after a space; elsewhere '#' is a sharp (F#4).
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// The whole text must be a finite number: "4x" and an empty text fail, and so do "inf" and "nan",
// which from_chars itself accepts. from_chars also ignores the locale, so the decimal sign is a
// point everywhere.
std::optional<double> ToNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "3", "0.75" or a fraction "3/2".
std::optional<double> ToBeats(std::string_view text) {
    // "3/2" gives 1.5, while "1/2/4" fails because "2/4" is not a plain number. A zero divisor is
    // refused before the division.
    std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return ToNumber(text);
    std::optional<double> top = ToNumber(text.substr(0, slash));
    std::optional<double> bottom = ToNumber(text.substr(slash + 1));
    if (!top || !bottom || *bottom == 0) return std::nullopt;
    return *top / *bottom;
}

// One object reads one text, since line_ and score_ are not reset between runs. It keeps only a
// view, so the text must stay alive until Run has read it.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}
    Score Run();

private:
    void TopLevel(const std::vector<std::string>& words);
    void Header(const std::vector<std::string>& words);
    void Instrument(const std::vector<std::string>& words);
    void Block(const std::vector<std::string>& words);
    void BodyLine(const std::vector<std::string>& words, Sequence& into, bool checkBars);
    void Event(const std::string& word, Sequence& into);
    void Append(const Sequence& pattern, Sequence& into, bool checkBars);
    void CheckBar(const BarLine& bar) const;
    void FinishBlock();
    void CheckLoopLength() const;
    std::map<std::string, double> Settings(const std::vector<std::string>& words, std::size_t first,
                                           const std::map<std::string, double>& defaults,
                                           const std::string& owner) const;
    double Number(const std::string& word, const std::string& what) const;
    std::vector<double> Pitches(const std::string& word) const;
    // Blames the line being read. Checks that concern an earlier line throw ScoreError directly
    // with that line's number.
    [[noreturn]] void Fail(const std::string& message) const { throw ScoreError(line_, message); }

    std::string_view text_;
    int line_ = 0;
    Score score_;
    // Finished patterns by name. Each play copies their notes, so the Score itself holds no
    // patterns.
    std::map<std::string, Sequence> patterns_;
    // The block being read: a pattern or a track, ended by "end".
    enum class BlockKind { None, Pattern, Track } block_ = BlockKind::None;
    std::string blockName_;
    // Set and read for tracks only.
    std::string blockPatch_;
    int blockLine_ = 0;
    Sequence body_;
};

Score Parser::Run() {
    // The defaults go in first, so a score without a reverb or delay line still has every key that
    // Param may look up.
    score_.reverb.params = DefaultReverbParams();
    score_.delay.params = DefaultDelayParams();
    std::istringstream lines{std::string(text_)};
    std::string raw;
    while (std::getline(lines, raw)) {
        ++line_;
        std::vector<std::string> words = SplitWords(WithoutComment(raw));
        if (words.empty()) continue;
        if (block_ == BlockKind::None) {
            TopLevel(words);
        } else if (words[0] == "end" && words.size() == 1) {
            FinishBlock();
        } else {
            // Bar lines are checked only in a track, where positions are final. An "end" followed
            // by more words also comes here and fails as an event without a length.
            BodyLine(words, body_, block_ == BlockKind::Track);
        }
    }
    // Names the line that opened the block, which is more use than the last line of the text.
    if (block_ != BlockKind::None) throw ScoreError(blockLine_, "'" + blockName_ + "' has no 'end'");
    if (score_.tracks.empty()) Fail("the score has no track");
    // Comes before CheckLoopLength, which relies on bars to know where the loop ends.
    if (score_.loop && score_.bars <= 0) Fail("a looping score needs 'bars'");
    CheckLoopLength();
    return score_;
}

void Parser::TopLevel(const std::vector<std::string>& words) {
    const std::string& word = words[0];
    if (word == "instrument") return Instrument(words);
    if (word == "pattern" || word == "track") return Block(words);
    if (word == "reverb") {
        // Starts from the defaults again, so a second reverb line replaces the first instead of
        // adding to it.
        score_.reverb.params = Settings(words, 1, DefaultReverbParams(), "reverb");
        return;
    }
    if (word == "delay") {
        score_.delay.params = Settings(words, 1, DefaultDelayParams(), "delay");
        return;
    }
    // Whatever is left must be a header word; an "end" outside a block is reported there as
    // unknown.
    Header(words);
}

void Parser::Header(const std::vector<std::string>& words) {
    const std::string& word = words[0];
    // The line is already split, so the words are joined again with one space each.
    auto rest = [&] {
        std::string joined;
        for (std::size_t i = 1; i < words.size(); ++i) joined += (i > 1 ? " " : "") + words[i];
        return joined;
    };
    // Checks the word count before it touches words[1], so a header word without its value gives a
    // message.
    auto single = [&]() -> const std::string& {
        if (words.size() != 2) Fail("'" + word + "' takes one value");
        return words[1];
    };
    if (word == "title") {
        score_.title = rest();
    } else if (word == "key") {
        score_.key = rest();
    } else if (word == "tempo") {
        score_.tempo = Number(single(), "tempo");
        if (score_.tempo <= 0) Fail("tempo must be above 0");
    } else if (word == "meter") {
        const std::string& meter = single();
        std::size_t slash = meter.find('/');
        // Without a slash, substr takes the whole word and bottom stays empty, so a plain "4" is
        // refused.
        std::optional<double> top = ToNumber(meter.substr(0, slash));
        std::optional<double> bottom =
            slash == std::string::npos ? std::nullopt : ToNumber(meter.substr(slash + 1));
        if (!top || !bottom || *top < 1 || *bottom < 1) Fail("meter is written like 4/4, not '" + meter + "'");
        score_.beatsPerBar = static_cast<int>(*top);
        score_.beatUnit = static_cast<int>(*bottom);
    } else if (word == "bars") {
        score_.bars = static_cast<int>(Number(single(), "bars"));
    } else if (word == "loop") {
        const std::string& value = single();
        if (value != "yes" && value != "no") Fail("loop is 'yes' or 'no'");
        score_.loop = value == "yes";
    } else if (word == "tail") {
        score_.tail = Number(single(), "tail");
    } else if (word == "ceiling") {
        score_.ceiling = Number(single(), "ceiling");
    } else if (word == "loudness") {
        // The size test comes first, so words[1] is read only when it exists.
        if (words.size() != 3 || (words[1] != "integrated" && words[1] != "momentary"))
            Fail("loudness is written 'loudness integrated -14' or 'loudness momentary -16'");
        score_.loudnessMode = words[1] == "integrated" ? LoudnessMode::Integrated : LoudnessMode::Momentary;
        score_.loudness = Number(words[2], "loudness");
    } else {
        Fail("unknown word '" + word + "'");
    }
}

void Parser::Instrument(const std::vector<std::string>& words) {
    if (words.size() < 3) Fail("an instrument needs a name and a kind: 'instrument keys fm ...'");
    std::optional<VoiceKind> kind = ParseVoiceKind(words[2]);
    if (!kind) Fail("unknown instrument kind '" + words[2] + "'");
    // Names stay unique, so the first match in Score::FindPatch is the only one.
    for (const Patch& patch : score_.patches)
        if (patch.name == words[1]) Fail("instrument '" + words[1] + "' is defined twice");
    // Settings start at the fourth word. The result holds every key of the kind, named in the
    // score or not.
    score_.patches.push_back({words[1], *kind, Settings(words, 3, DefaultParams(*kind), words[1])});
}

// Checks the opening line and remembers it; nothing reaches the score or patterns_ until "end".
void Parser::Block(const std::vector<std::string>& words) {
    bool isTrack = words[0] == "track";
    if (words.size() != (isTrack ? 3u : 2u))
        Fail(isTrack ? "a track is written 'track NAME INSTRUMENT'" : "a pattern is written 'pattern NAME'");
    if (isTrack) {
        bool known = false;
        for (const Patch& patch : score_.patches) known = known || patch.name == words[2];
        if (!known) Fail("no instrument named '" + words[2] + "' (define it before the track)");
        blockPatch_ = words[2];
    } else if (patterns_.contains(words[1])) {
        Fail("pattern '" + words[1] + "' is defined twice");
    }
    block_ = isTrack ? BlockKind::Track : BlockKind::Pattern;
    blockName_ = words[1];
    blockLine_ = line_;
    // FinishBlock moves only the notes out of a track's body, so without this reset the old length
    // would shift the next block.
    body_ = {};
}

void Parser::FinishBlock() {
    if (block_ == BlockKind::Pattern) {
        patterns_[blockName_] = std::move(body_);
    } else {
        // The bar lines of a track are dropped here, as they were checked while it was read; a
        // pattern keeps its own for later plays.
        score_.tracks.push_back({blockName_, blockPatch_, std::move(body_.notes)});
    }
    block_ = BlockKind::None;
}

void Parser::BodyLine(const std::vector<std::string>& words, Sequence& into, bool checkBars) {
    if (words[0] == "play") {
        if (words.size() < 2 || words.size() > 3) Fail("play is written 'play PATTERN' or 'play PATTERN x4'");
        auto found = patterns_.find(words[1]);
        // Only patterns defined earlier can be found, so a pattern can never play itself.
        if (found == patterns_.end()) Fail("no pattern named '" + words[1] + "' (define it before use)");
        int times = 1;
        if (words.size() == 3) {
            // The 'x' is tested before it is cut off: "x4" gives 4, while "4" alone is refused.
            std::optional<double> count = words[2].starts_with('x') ? ToNumber(words[2].substr(1)) : std::nullopt;
            // Rejects "x0" and "x2.5": a pattern is played a whole number of times, at least once.
            if (!count || *count < 1 || *count != std::floor(*count)) Fail("repeat count is written like x4");
            times = static_cast<int>(*count);
        }
        // A play inside a pattern is expanded at once, so stored patterns hold plain notes and
        // need no further lookup.
        for (int i = 0; i < times; ++i) Append(found->second, into, checkBars);
        return;
    }
    for (const std::string& word : words) {
        if (word == "|") {
            BarLine bar{into.length, line_};
            if (checkBars) CheckBar(bar);
            into.barLines.push_back(bar);
        } else {
            Event(word, into);
        }
    }
}

// Adds a copy of the pattern at the end of into. With 8 beats already there, a note at 1.5 lands
// at 9.5. The length grows only after both loops, since they shift by the old value, and it grows
// by the full pattern length, so rests at the end count too.
void Parser::Append(const Sequence& pattern, Sequence& into, bool checkBars) {
    // Copied by value, so the stored pattern keeps its own times for the next play.
    for (Note note : pattern.notes) {
        note.start += into.length;
        into.notes.push_back(note);
    }
    for (BarLine bar : pattern.barLines) {
        bar.position += into.length;
        if (checkBars) CheckBar(bar);
        into.barLines.push_back(bar);
    }
    into.length += pattern.length;
}

void Parser::CheckBar(const BarLine& bar) const {
    double bars = bar.position / score_.beatsPerBar;
    // Lengths such as 1/3 do not add up exactly, hence the tolerance. With 4 beats to a bar, beat
    // 8 gives 2 and passes, while beat 7 gives 1.75 and fails. Any whole number of bars will do,
    // so a left-out bar line is not an error.
    if (std::abs(bars - std::round(bars)) > 1e-9) {
        std::ostringstream message;
        message << "bar line at beat " << bar.position << " of track '" << blockName_ << "' is not at the end of a bar of "
                << score_.beatsPerBar << " beats";
        throw ScoreError(bar.line, message.str());
    }
}

// "D5:1", "r:2", "x:1/2", "[D4 F#4 A4]:4@0.7", "A5>E5:1" (a slide from A5 down to E5).
void Parser::Event(const std::string& word, Sequence& into) {
    std::size_t colon = word.rfind(':');
    if (colon == std::string::npos) Fail("'" + word + "' needs a length, like " + word + ":1");
    std::string what = word.substr(0, colon);
    std::string timing = word.substr(colon + 1);
    double velocity = 1;
    if (std::size_t at = timing.find('@'); at != std::string::npos) {
        velocity = Number(timing.substr(at + 1), "velocity");
        timing = timing.substr(0, at);
    }
    std::optional<double> beats = ToBeats(timing);
    // Lengths are above 0, so the write position moves forward with each event.
    if (!beats || *beats <= 0) Fail("'" + timing + "' is not a length in beats (write 1, 1/2 or 0.75)");
    if (what != "r") {
        std::size_t slide = what.find('>');
        std::vector<double> pitches = Pitches(what.substr(0, slide));
        // Without '>' the targets are the pitches themselves, which marks the notes as not
        // sliding.
        std::vector<double> targets = slide == std::string::npos ? pitches : Pitches(what.substr(slide + 1));
        // Pitches and targets pair up by position: in "[C4 E4]>[D4 F4]:1" C4 slides to D4 and E4
        // to F4.
        if (targets.size() != pitches.size()) Fail("a slide needs as many target pitches as it starts with");
        // All notes of a chord start together, because the position moves only once, after the
        // loop.
        for (std::size_t i = 0; i < pitches.size(); ++i)
            into.notes.push_back({into.length, *beats, pitches[i], targets[i], velocity, line_});
    }
    into.length += *beats;
}

// Gives one number for a single name and several for a chord, in the order written. The brackets
// are cut off first, so SplitWords now splits at the spaces it kept together before.
std::vector<double> Parser::Pitches(const std::string& word) const {
    std::vector<std::string> names = {word};
    if (word.starts_with('[')) {
        if (!word.ends_with(']')) Fail("chord '" + word + "' has no closing ']'");
        names = SplitWords(std::string_view(word).substr(1, word.size() - 2));
        if (names.empty()) Fail("empty chord");
    }
    std::vector<double> pitches;
    for (const std::string& name : names) {
        if (name == "x") {
            pitches.push_back(60);  // an unpitched hit
            continue;
        }
        std::optional<int> midi = ParsePitch(name);
        if (!midi) Fail("'" + name + "' is not a pitch (write C4, F#5, Bb3, or x for a drum hit)");
        pitches.push_back(*midi);
    }
    return pitches;
}

std::map<std::string, double> Parser::Settings(const std::vector<std::string>& words, std::size_t first,
                                               const std::map<std::string, double>& defaults,
                                               const std::string& owner) const {
    // Begins as a copy of the defaults, so settings the score leaves out keep theirs.
    std::map<std::string, double> settings = defaults;
    for (std::size_t i = first; i < words.size(); ++i) {
        std::size_t equals = words[i].find('=');
        if (equals == std::string::npos) Fail("'" + words[i] + "' should be a setting like name=value");
        std::string name = words[i].substr(0, equals);
        // Unknown names are refused, so a misspelt setting is reported along with the names that
        // exist.
        if (!defaults.contains(name)) {
            std::string known;
            for (const auto& [key, value] : defaults) known += " " + key;
            Fail("'" + owner + "' has no setting '" + name + "' (it has:" + known + ")");
        }
        // Fractions work here too: "beats=3/4" gives 0.75. If a name is repeated, the last value
        // wins.
        std::optional<double> value = ToBeats(words[i].substr(equals + 1));
        if (!value) Fail("setting '" + name + "' needs a number");
        settings[name] = *value;
    }
    return settings;
}

double Parser::Number(const std::string& word, const std::string& what) const {
    std::optional<double> value = ToNumber(word);
    if (!value) Fail(what + " needs a number, not '" + word + "'");
    return *value;
}

// Notes may end exactly at the loop's end: 4 bars of 4 beats allow up to beat 16, with a little
// room for rounding. A shorter track is accepted. The error carries the note's own line, which for
// a played pattern lies inside the pattern.
void Parser::CheckLoopLength() const {
    if (!score_.loop) return;
    double length = score_.LengthInBeats();
    for (std::size_t i = 0; i < score_.tracks.size(); ++i)
        for (const Note& note : score_.tracks[i].notes)
            if (note.start + note.length > length + 1e-9) {
                std::ostringstream message;
                message << "track '" << score_.tracks[i].name << "' runs past the loop's " << score_.bars
                        << " bars";
                throw ScoreError(note.line, message.str());
            }
}

}  // namespace

// A new parser for each call, so no state passes from one score to the next.
Score ParseScore(std::string_view text) { return Parser(text).Run(); }

}  // namespace velnora::synth
