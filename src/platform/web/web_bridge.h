#pragma once
// The browser functions the web backend calls (web_library.js, linked with --js-library).
// Strings are UTF-8. Buffers returned by the page are malloc'ed and freed by the caller.
#include <cstdint>

extern "C" {
// Assets: the files served beside the page. A file not fetched yet reads as nothing (0) and is
// fetched; until it has arrived it is arriving.
std::uint8_t* velnora_web_read_asset(const char* path, int* size);
int velnora_web_asset_exists(const char* path);
int velnora_web_asset_arriving(const char* path);
// How many files arrived since the last call.
int velnora_web_take_arrivals(void);
// Names of the files directly inside a folder, separated by '\n'; malloc'ed.
char* velnora_web_list_assets(const char* folder);

// Text: Canvas 2D with the bundled fonts. Fills *width, *height and *usedSize; RGBA, malloc'ed.
std::uint8_t* velnora_web_render_text(const char* utf8, float fontSize, float boxWidth, float boxHeight,
                                      int align, int wrap, int bestFit, float minSize, int bold,
                                      const char* language, float density, int* width, int* height,
                                      float* usedSize);
// Bumped when a font arrived that texts drawn before it would have used.
int velnora_web_font_revision(void);

// Audio: Web Audio.
int velnora_web_load_clip(const char* path);
int velnora_web_play(int clip, float volume, int loop, int ignoreListener);
void velnora_web_stop(int voice);
void velnora_web_pause(int voice);
void velnora_web_resume(int voice);
int velnora_web_is_playing(int voice);
void velnora_web_set_volume(int voice, float volume);
void velnora_web_set_listener_volume(float volume);

// Text input through the page's hidden input element.
void velnora_web_start_text_input(float left, float top, float width, float height);
void velnora_web_stop_text_input(void);

// Preferences in IndexedDB, read whole before the game starts.
// Type of a stored key: 0 none, 1 int, 2 float, 3 bool, 4 string.
int velnora_web_pref_type(const char* key);
double velnora_web_pref_number(const char* key);
char* velnora_web_pref_string(const char* key);  // malloc'ed
// The stored keys that start with the prefix, separated by '\n'; malloc'ed.
char* velnora_web_pref_keys(const char* prefix);
// Starts one transaction with every change, given as JSON; 0 when the store cannot take it.
int velnora_web_pref_write(const char* changesJson);
char* velnora_web_pref_notice(void);  // malloc'ed; empty when the store opened cleanly
// Why the store cannot be written now: 0 it can, 1 another tab holds it, 2 the storage is full.
int velnora_web_pref_blocked(void);

// The page's parallel controls over the canvas (web_reader.h): the controls on screen as JSON, the
// one with the focus (-1 none), an announcement for the live region, the language they are in.
void velnora_web_a11y_show(const char* controlsJson);
void velnora_web_a11y_focus(int index);
void velnora_web_a11y_announce(const char* text);
void velnora_web_a11y_language(const char* tag);

// The system.
char* velnora_web_language(void);  // malloc'ed
int velnora_web_open_url(const char* url);
int velnora_web_reduced_motion(void);  // 1 when the browser reports prefers-reduced-motion: reduce
void velnora_web_closed(void);
// Offers a file the game made (a picture, a movie) to the player as a download.
void velnora_web_offer_file(const char* name, const std::uint8_t* data, int size);
// Opens the share sheet with a JPG picture and a text (or, without one, downloads the picture and
// copies the text); 0 when nothing could be offered.
int velnora_web_share(const char* name, const std::uint8_t* data, int size, const char* text);

// The page: the outfit code its address carried (taken once; malloc'ed), its address that wears a code
// (malloc'ed), the browser's file chooser for a picture (which arrives through velnora_web_open_picture),
// and an outfit saved (the page may offer to be added to the home screen).
char* velnora_web_take_link_code(void);
char* velnora_web_code_link(const char* code);
void velnora_web_choose_picture(void);
void velnora_web_outfit_saved(void);
int velnora_web_store_persistent(void);
// The asynchronous Clipboard API: 0 when it cannot be asked; the answer of the last copy: 0 copied,
// 1 refused, 2 not yet.
int velnora_web_copy_text(const char* text);
int velnora_web_copy_answer(void);

// The canvas's size in device pixels (the drawing buffer follows it) and the page's pixel ratio.
void velnora_web_canvas_size(int* width, int* height);
}

extern "C" {
// The command line the page was opened with (from its address), one argument a line; malloc'ed.
char* velnora_web_arguments(void);
// The script of player actions the page was asked to run; empty for none. malloc'ed.
char* velnora_web_script(void);
// A script run ended: status 0 finished, 1 failed (with a reason). The screenshots are in /shots.
void velnora_web_script_done(int status, const char* error);
// The first frame has been drawn.
void velnora_web_first_frame(void);
// A scene has become the active one (for the page's timings).
void velnora_web_scene_shown(const char* name);
}
