/*
 * Speaks through a Speech Dispatcher connection and reads GNOME's screen reader setting.
 * OpenSpeechVoice connects and hands the connection to a DispatcherVoice, which closes it when
 * destroyed. DesktopWantsScreenReader is independent of that connection.
 */
#include <gio/gio.h>
#include <libspeechd.h>

#include "base/log.h"
#include "platform/sdl/speech_voice.h"

namespace velnora::sdl {

namespace {

class DispatcherVoice : public SpeechVoice {
  public:
    explicit DispatcherVoice(SPDConnection* connection) : connection_(connection) {}
    ~DispatcherVoice() override { spd_close(connection_); }
    void Say(const std::string& text) override {
        // Cancelling first keeps the new text from queueing behind the old.
        spd_cancel(connection_);
        spd_say(connection_, SPD_TEXT, text.c_str());
    }
    // Speech Dispatcher names languages by their primary subtag, or with a region ("pt-BR").
    void SetLanguage(const std::string& tag) override {
        // "pt-BR" becomes "pt"; a tag without a hyphen is passed whole.
        const std::string primary = tag.substr(0, tag.find('-'));
        spd_set_language(connection_, primary.c_str());
    }

  private:
    SPDConnection* connection_;
};

}  // namespace

std::unique_ptr<SpeechVoice> OpenSpeechVoice() {
    char* error = nullptr;
    SPDConnection* connection = spd_open2("velnora", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!connection) {
        LogWarning(std::string("speech: Speech Dispatcher cannot be reached, nothing is read aloud: ") +
                   (error ? error : "no reason given"));
        // The error text is the caller's to free, and is released only after the log line has used
        // it.
        free(error);
        return nullptr;
    }
    return std::make_unique<DispatcherVoice>(connection);
}

bool DesktopWantsScreenReader() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return false;
    // GSettings aborts the program on a missing schema or key, so both are looked up before the
    // setting is read.
    GSettingsSchema* schema =
        g_settings_schema_source_lookup(source, "org.gnome.desktop.a11y.applications", TRUE);
    if (!schema) return false;
    const bool has = g_settings_schema_has_key(schema, "screen-reader-enabled");
    g_settings_schema_unref(schema);
    if (!has) return false;
    GSettings* settings = g_settings_new("org.gnome.desktop.a11y.applications");
    const bool on = g_settings_get_boolean(settings, "screen-reader-enabled");
    g_object_unref(settings);
    return on;
}

}  // namespace velnora::sdl
