// The functions of web_bridge.h. Each hands its work to the page's runtime (page/velnora_runtime.js,
// the global Velnora object) and converts between the module's memory and JavaScript values.
var velnoraLibrary = {
  $VelnoraBytes: function (bytes, sizePtr) {
    var ptr = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, ptr);
    if (sizePtr) HEAP32[sizePtr >> 2] = bytes.length;
    return ptr;
  },
  $VelnoraBytes__deps: ['malloc'],
  $VelnoraString: function (text) {
    var size = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
  },
  $VelnoraString__deps: ['malloc'],

  velnora_web_read_asset__deps: ['$VelnoraBytes'],
  velnora_web_read_asset: function (path, sizePtr) {
    var bytes = Velnora.readAsset(UTF8ToString(path));
    return bytes ? VelnoraBytes(bytes, sizePtr) : 0;
  },
  velnora_web_asset_arriving: function (path) {
    return Velnora.assetArriving(UTF8ToString(path)) ? 1 : 0;
  },
  velnora_web_take_arrivals: function () { return Velnora.takeArrivals(); },
  velnora_web_asset_exists: function (path) {
    return Velnora.assetExists(UTF8ToString(path)) ? 1 : 0;
  },
  velnora_web_list_assets__deps: ['$VelnoraString'],
  velnora_web_list_assets: function (folder) {
    return VelnoraString(Velnora.listAssets(UTF8ToString(folder)).join('\n'));
  },

  velnora_web_render_text__deps: ['$VelnoraBytes'],
  velnora_web_render_text: function (utf8, fontSize, boxWidth, boxHeight, align, wrap, bestFit, minSize, bold,
                                     language, density, widthPtr, heightPtr, usedPtr) {
    var image = Velnora.text.render({
      text: UTF8ToString(utf8), fontSize: fontSize, boxWidth: boxWidth, boxHeight: boxHeight, align: align,
      wrap: !!wrap, bestFit: !!bestFit, minSize: minSize, bold: !!bold, language: UTF8ToString(language),
      density: density
    });
    HEAPF32[usedPtr >> 2] = image.usedSize;
    if (!image.width || !image.height) return 0;
    HEAP32[widthPtr >> 2] = image.width;
    HEAP32[heightPtr >> 2] = image.height;
    return VelnoraBytes(image.pixels, 0);
  },
  velnora_web_font_revision: function () { return Velnora.text.revision; },

  velnora_web_load_clip: function (path) { return Velnora.audio.loadClip(UTF8ToString(path)); },
  velnora_web_play: function (clip, volume, loop, ignoreListener) {
    return Velnora.audio.play(clip, volume, !!loop, !!ignoreListener);
  },
  velnora_web_stop: function (voice) { Velnora.audio.stop(voice); },
  velnora_web_pause: function (voice) { Velnora.audio.pause(voice); },
  velnora_web_resume: function (voice) { Velnora.audio.resume(voice); },
  velnora_web_is_playing: function (voice) { return Velnora.audio.isPlaying(voice) ? 1 : 0; },
  velnora_web_set_volume: function (voice, volume) { Velnora.audio.setVolume(voice, volume); },
  velnora_web_set_listener_volume: function (volume) { Velnora.audio.setListenerVolume(volume); },

  velnora_web_start_text_input: function (cx, cy, w, h) { Velnora.input.startText(cx, cy, w, h); },
  velnora_web_stop_text_input: function () { Velnora.input.stopText(); },

  velnora_web_pref_type: function (key) { return Velnora.prefs.type(UTF8ToString(key)); },
  velnora_web_pref_number: function (key) { return Velnora.prefs.number(UTF8ToString(key)); },
  velnora_web_pref_string__deps: ['$VelnoraString'],
  velnora_web_pref_string: function (key) { return VelnoraString(Velnora.prefs.string(UTF8ToString(key))); },
  velnora_web_pref_keys__deps: ['$VelnoraString'],
  velnora_web_pref_keys: function (prefix) { return VelnoraString(Velnora.prefs.keys(UTF8ToString(prefix)).join('\n')); },
  velnora_web_pref_write: function (changes) { return Velnora.prefs.write(JSON.parse(UTF8ToString(changes))) ? 1 : 0; },
  velnora_web_pref_blocked: function () { return Velnora.prefs.blocked(); },
  velnora_web_pref_notice__deps: ['$VelnoraString'],
  velnora_web_pref_notice: function () { return VelnoraString(Velnora.prefs.takeNotice()); },

  velnora_web_language__deps: ['$VelnoraString'],
  velnora_web_language: function () { return VelnoraString(Velnora.language()); },
  velnora_web_open_url: function (url) { return Velnora.openUrl(UTF8ToString(url)) ? 1 : 0; },
  velnora_web_a11y_show: function (json) { Velnora.a11y.show(JSON.parse(UTF8ToString(json))); },
  velnora_web_a11y_focus: function (index) { Velnora.a11y.focus(index); },
  velnora_web_a11y_announce: function (text) { Velnora.a11y.announce(UTF8ToString(text)); },
  velnora_web_a11y_language: function (tag) { document.documentElement.lang = UTF8ToString(tag); },
  velnora_web_reduced_motion: function () {
    return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },
  velnora_web_closed: function () { Velnora.closed(); },
  velnora_web_offer_file: function (name, data, size) {
    Velnora.offerFile(UTF8ToString(name), HEAPU8.slice(data, data + size));
  },

  velnora_web_share: function (name, data, size, text) {
    return Velnora.share(UTF8ToString(name), HEAPU8.slice(data, data + size), UTF8ToString(text)) ? 1 : 0;
  },

  velnora_web_take_link_code__deps: ['$VelnoraString'],
  velnora_web_take_link_code: function () { return VelnoraString(Velnora.page.takeLinkCode()); },
  velnora_web_code_link__deps: ['$VelnoraString'],
  velnora_web_code_link: function (code) { return VelnoraString(Velnora.page.codeLink(UTF8ToString(code))); },
  velnora_web_choose_picture: function () { Velnora.page.choosePicture(); },
  velnora_web_outfit_saved: function () { Velnora.page.outfitSaved(); },
  velnora_web_store_persistent: function () { return Velnora.page.storePersistent() ? 1 : 0; },
  velnora_web_copy_text: function (text) { return Velnora.page.copyText(UTF8ToString(text)) ? 1 : 0; },
  velnora_web_copy_answer: function () { return Velnora.page.copyAnswer(); },

  velnora_web_canvas_size: function (widthPtr, heightPtr) {
    var size = Velnora.canvasSize();
    HEAP32[widthPtr >> 2] = size.width;
    HEAP32[heightPtr >> 2] = size.height;
  },

  velnora_web_arguments__deps: ['$VelnoraString'],
  velnora_web_arguments: function () { return VelnoraString(Velnora.arguments().join('\n')); },
  velnora_web_script__deps: ['$VelnoraString'],
  velnora_web_script: function () { return VelnoraString(Velnora.script || ''); },
  velnora_web_script_done__deps: ['$FS'],
  velnora_web_script_done: function (status, error) {
    var shots = {};
    FS.readdir('/shots').forEach(function (name) {
      if (name !== '.' && name !== '..') shots[name] = FS.readFile('/shots/' + name);
    });
    Velnora.scriptDone(status, UTF8ToString(error), shots);
  },
  velnora_web_first_frame: function () { Velnora.firstFrame(); },
  velnora_web_scene_shown: function (name) { Velnora.sceneShown(UTF8ToString(name)); }
};
// The runtime lives on the page's thread; a worker thread (the doll picture's readers read assets) has
// its call run there and waits for the answer.
Object.keys(velnoraLibrary).forEach(function (name) {
  if (name.indexOf('__') < 0 && name.indexOf('velnora_web_') === 0) velnoraLibrary[name + '__proxy'] = 'sync';
});
mergeInto(LibraryManager.library, velnoraLibrary);
