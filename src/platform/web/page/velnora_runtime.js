// The page side of the browser build: assets, text, audio, input, preferences and the start-up.
// The module (velnora.js) reaches these through web_library.js.
'use strict';

var Velnora = (function () {
  var V = {};
  var params = new URLSearchParams(location.search);
  var canvas = document.getElementById('canvas');
  var CANVAS_W = 720, CANVAS_H = 1280;

  // ---- Assets ------------------------------------------------------------------------------
  // manifest.json (written by the web build): every asset's size, and the files the intro, the
  // menu and the editor's first view need, fetched before the game starts.
  var manifest = { files: {}, first: [] };
  var assets = new Map();
  var density = 1;

  function assetWanted(path) {
    if (!path.startsWith('tex/')) return true;
    var high = path.endsWith('@2x.png');
    if (density >= 2) return high || !(path.replace(/\.png$/, '@2x.png') in manifest.files);
    return !high;
  }

  // Every download goes through here. A download that fails for the network is tried again after a
  // wait that doubles up to 16 s, for as long as it takes, and the page says that the connection is lost
  // until one gets through; the game keeps running meanwhile. A file the server does not have fails.
  var RETRY_FIRST_MS = 500, RETRY_LONGEST_MS = 16000;
  var downloads = new Map();  // path -> promise of its bytes, while under way
  V.network = { failing: 0, retries: 0 };
  function showNetwork() {
    document.getElementById('network').style.display = V.network.failing ? 'block' : 'none';
  }
  function download(url) {
    var wait = RETRY_FIRST_MS, failed = false;
    return new Promise(function (resolve, reject) {
      (function attempt() {
        fetch(url).then(function (r) {
          if (r.status === 404 || r.status === 410) throw { missing: url + ': ' + r.status };
          if (!r.ok) throw new Error(url + ': ' + r.status);
          return r.arrayBuffer();
        }).then(function (b) {
          if (failed) { V.network.failing--; showNetwork(); }
          resolve(new Uint8Array(b));
        }, function (e) {
          if (e && e.missing) {
            if (failed) { V.network.failing--; showNetwork(); }
            reject(new Error(e.missing));
            return;
          }
          if (!failed) { failed = true; V.network.failing++; showNetwork(); }
          V.network.retries++;
          setTimeout(attempt, wait);
          wait = Math.min(RETRY_LONGEST_MS, wait * 2);
        });
      })();
    });
  }

  // A texture's file stays here after the engine decoded it, up to this many bytes of them (the oldest
  // go first): the engine decodes a page again after it was long undrawn, and the doll's picture reads
  // the worn pictures' files.
  var KEEP_TEXTURE_BYTES = 32 << 20;
  var keptTextures = [], keptBytes = 0;
  function keepTexture(path) {
    var at = keptTextures.indexOf(path);
    if (at >= 0) keptTextures.splice(at, 1);
    else keptBytes += assets.get(path).length;
    keptTextures.push(path);
    while (keptBytes > KEEP_TEXTURE_BYTES && keptTextures.length > 1) {
      var old = keptTextures.shift();
      keptBytes -= assets.get(old).length;
      assets.delete(old);
    }
  }

  // Fetches an asset into memory (once, however often it is asked for).
  function fetchAsset(path) {
    if (assets.has(path)) return Promise.resolve(assets.get(path));
    if (!downloads.has(path)) {
      downloads.set(path, download('assets/' + path).then(function (bytes) {
        downloads.delete(path);
        assets.set(path, bytes);
        V.stats.arrived++;
        reportMeasure();
        return bytes;
      }, function (e) {
        downloads.delete(path);
        missing.add(path);
        throw e;
      }));
    }
    return downloads.get(path);
  }
  var missing = new Set();  // files the server does not have

  // The game reads synchronously; a file not here yet is fetched and reads as nothing until it has
  // arrived (the engine draws nothing in its place and asks again, see velnora_web_take_arrivals).
  V.stats = { waits: [], arrived: 0, firstBytes: 0, reads: [] };
  var waitedFor = new Set();
  V.scene = '';
  V.readAsset = function (path) {
    if (!(path in manifest.files) || missing.has(path)) return null;
    var bytes = assets.get(path);
    if (!bytes) {
      if (!waitedFor.has(path)) { waitedFor.add(path); V.stats.waits.push({ path: path, scene: V.scene }); }
      fetchAsset(path).catch(function () {});
      return null;
    }
    V.stats.reads.push(path);
    if (path.startsWith('tex/')) keepTexture(path);
    return bytes;
  };
  V.assetArriving = function (path) { return path in manifest.files && !missing.has(path) && !assets.has(path); };
  V.takeArrivals = function () { var n = V.stats.arrived; V.stats.arrived = 0; return n; };
  V.assetExists = function (path) { return path in manifest.files; };
  V.listAssets = function (folder) {
    var prefix = folder.replace(/\/+$/, '') + '/', names = [];
    Object.keys(manifest.files).forEach(function (p) {
      if (p.startsWith(prefix) && p.indexOf('/', prefix.length) < 0) names.push(p.substring(prefix.length));
    });
    return names;
  };

  // ---- Text ----------------------------------------------------------------------------------
  // Canvas 2D in the bundled Noto fonts (fonts.css, WOFF2 slices). A font the browser has not loaded yet is
  // fetched when a text needs it; until then the text is drawn with what is there, and when it
  // arrives the revision changes and the engine renders its texts again.
  var textCanvas = document.createElement('canvas');
  var text2d = textCanvas.getContext('2d', { willReadFrequently: true });
  var FAMILIES = '"Velnora Sans", "Velnora Thai", "Velnora Arabic", "Velnora Hebrew", "Velnora CJK", ' +
    '"Velnora Symbols", "Velnora Emoji", sans-serif';
  var segmenters = {};
  var pendingFonts = {};
  V.text = { revision: 0 };

  function fontFor(pixels, bold) { return (bold ? 'bold ' : '') + pixels + 'px ' + FAMILIES; }

  function ensureFonts(font, text) {
    var key = font.replace(/^\S*\s*\d+(\.\d+)?px/, '') + '|' + text;
    if (pendingFonts[key] || document.fonts.check(font, text)) return;
    pendingFonts[key] = true;
    document.fonts.load(font, text).then(function (faces) {
      if (faces.length) V.text.revision++;
    }, function () {});
  }

  // Closing punctuation and small kana never start a line; opening punctuation never ends one.
  var NO_START = /^[\s)\]}»"'”’、。，．,.!?！？:;：；…‥ーｰ々〻ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰ-ㇿｧ-ｯ）］｝」』】〉》〕〗〙｣]/;
  var NO_END = /[(\[{«“‘（「『【〈《〔]$/;

  function segmentsOf(text, language) {
    var lang = language || undefined;
    if (!segmenters[lang]) segmenters[lang] = new Intl.Segmenter(lang, { granularity: 'word' });
    var out = [];
    for (var s of segmenters[lang].segment(text)) out.push(s.segment);
    // Join pieces no line may break between.
    var joined = [];
    out.forEach(function (piece) {
      var last = joined.length - 1;
      if (last >= 0 && (NO_START.test(piece) && !/^\s/.test(piece) || NO_END.test(joined[last]))) joined[last] += piece;
      else joined.push(piece);
    });
    return joined;
  }

  function graphemes(text) {
    var out = [];
    for (var s of new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(text)) out.push(s.segment);
    return out;
  }

  function wrapLines(paragraph, width, language) {
    var lines = [], line = '';
    var push = function () { lines.push(line.replace(/\s+$/, '')); line = ''; };
    segmentsOf(paragraph, language).forEach(function (piece) {
      if (line && /^\s+$/.test(piece)) { line += piece; return; }
      if (!line && /^\s+$/.test(piece)) return;
      if (text2d.measureText((line + piece).replace(/\s+$/, '')).width <= width) { line += piece; return; }
      if (line) push();
      if (text2d.measureText(piece).width <= width) { line = piece; return; }
      // A word wider than the box breaks between its characters, but a character that may not start
      // a line takes the one before it along.
      graphemes(piece).forEach(function (g) {
        if (line && text2d.measureText(line + g).width > width) {
          var kept = graphemes(line);
          var carried = NO_START.test(g) && kept.length > 1 ? kept.pop() : '';
          line = kept.join('');
          push();
          line = carried;
        }
        line += g;
      });
    });
    if (line || !lines.length) push();
    return lines;
  }

  function layout(req, pixels, width) {
    text2d.font = fontFor(pixels, req.bold);
    var paragraphs = req.text.split('\n'), lines = [];
    paragraphs.forEach(function (p) {
      if (req.wrap && width > 0) lines = lines.concat(wrapLines(p, width, req.language));
      else lines.push(p);
    });
    var metrics = text2d.measureText('Hg');
    var ascent = Math.ceil(metrics.fontBoundingBoxAscent), descent = Math.ceil(metrics.fontBoundingBoxDescent);
    var widest = 0;
    lines.forEach(function (l) { widest = Math.max(widest, text2d.measureText(l).width); });
    return { lines: lines, ascent: ascent, lineHeight: ascent + descent, height: lines.length * (ascent + descent), width: widest };
  }

  V.text.render = function (req) {
    var d = req.density;
    var width = Math.max(1, Math.round(req.boxWidth * d)), height = Math.max(1, Math.round(req.boxHeight * d));
    if (!(req.boxWidth > 0 && req.boxHeight > 0)) return { width: 0, height: 0, usedSize: req.fontSize };
    var pixels = Math.max(1, Math.round(req.fontSize * d));
    ensureFonts(fontFor(pixels, req.bold), req.text);
    if (req.lang !== req.language) text2d.lang = req.language || document.documentElement.lang || '';
    var shaped = layout(req, pixels, width);
    if (req.bestFit) {
      var low = Math.min(pixels, Math.max(1, Math.round(req.minSize * d))), high = pixels;
      var fits = function (p) {
        var l = layout(req, p, width);
        return l.height <= height && l.width <= width ? l : null;
      };
      if (!fits(high)) {
        var best = low;
        while (low <= high) {
          var mid = (low + high) >> 1;
          if (fits(mid)) { best = mid; low = mid + 1; } else high = mid - 1;
        }
        pixels = best;
        shaped = layout(req, pixels, width);
      }
    }
    textCanvas.width = width;
    textCanvas.height = height;
    text2d.font = fontFor(pixels, req.bold);
    if ('lang' in text2d) text2d.lang = req.language || '';
    text2d.fillStyle = '#fff';
    text2d.textBaseline = 'alphabetic';
    var column = req.align % 3, row = Math.floor(req.align / 3);
    var top = Math.floor((height - shaped.height) * row / 2);
    shaped.lines.forEach(function (line, i) {
      var w = text2d.measureText(line).width;
      var x = Math.round((width - w) * column / 2);
      text2d.fillText(line, x, top + i * shaped.lineHeight + shaped.ascent);
    });
    var data = text2d.getImageData(0, 0, width, height).data;
    // Canvas pixels are premultiplied by the browser; the engine's pictures are white with alpha.
    for (var p = 0; p < data.length; p += 4) { data[p] = 255; data[p + 1] = 255; data[p + 2] = 255; }
    return { width: width, height: height, usedSize: pixels / d, pixels: data };
  };

  // ---- Audio ---------------------------------------------------------------------------------
  // Web Audio. The music (a voice that ignores the listener volume) has its own volume; every
  // effect plays at its volume times the listener volume. Browsers start audio only after a touch.
  var audio = { context: null, clips: [null], voices: {}, nextVoice: 1, listener: 1, music: 0 };
  V.audio = {};
  function context() {
    if (!audio.context) {
      var C = window.AudioContext || window.webkitAudioContext;
      if (!C) return null;
      audio.context = new C();
    }
    return audio.context;
  }
  // Music waits for the first touch or key: it could not be heard before, and it is the heaviest
  // download. Effects are fetched when the game loads them.
  var touched = false, afterTouch = [];
  var LATE_EFFECT_MS = 300;
  V.audio.unlock = function () {
    var c = context();
    if (c && c.state === 'suspended') c.resume();
    if (touched) return;
    touched = true;
    afterTouch.splice(0).forEach(function (start) { start(); });
  };
  // Every Ogg clip has an MP3 twin for the browsers that cannot decode Ogg Vorbis (Safari before 17).
  // The twin is taken when the browser says it cannot play Ogg, or once an Ogg clip failed to decode.
  var oggPlays = (function () {
    var probe = document.createElement('audio');
    return !!(probe.canPlayType && probe.canPlayType('audio/ogg; codecs="vorbis"'));
  })();
  function twin(path) {
    var mp3 = path.replace(/\.ogg$/, '.mp3');
    return mp3 !== path && mp3 in manifest.files ? mp3 : null;
  }
  function decodeClip(c, path) {
    var file = !oggPlays && twin(path) || path;
    return fetchAsset(file).then(function (bytes) {
      assets.delete(file);  // Web Audio keeps the decoded clip
      return new Promise(function (resolve, reject) { c.decodeAudioData(bytes.slice().buffer, resolve, reject); });
    }).catch(function (e) {
      if (file === path && twin(path)) { oggPlays = false; return decodeClip(c, path); }
      throw e;
    });
  }
  V.audio.loadClip = function (path) {
    var c = context();
    if (!c || !(path in manifest.files)) return 0;
    var clip = { buffer: null, waiting: [], path: path };
    audio.clips.push(clip);
    var id = audio.clips.length - 1;
    var get = function () {
      decodeClip(c, path).then(function (buffer) {
        clip.buffer = buffer;
        // An effect heard long after its moment would be wrong: only music and loops start late.
        clip.waiting.forEach(function (id) {
          var v = audio.voices[id];
          if (v && v.playing && (v.loop || performance.now() - v.askedAt < LATE_EFFECT_MS)) start(v, 0);
          else if (v) V.audio.stop(id);
        });
        clip.waiting = [];
      }, function () { clip.failed = true; });
    };
    if (touched || !path.startsWith('audio/Music/')) get();
    else afterTouch.push(get);
    return id;
  };
  function level(voice) { return Math.max(0, Math.min(1, voice.volume)) * (voice.ignoreListener ? 1 : audio.listener); }
  function start(voice, offset) {
    var c = context(), clip = audio.clips[voice.clip];
    if (!clip.buffer) { clip.waiting.push(voice.id); return; }
    var source = c.createBufferSource();
    source.buffer = clip.buffer;
    source.loop = voice.loop;
    source.connect(voice.gain);
    source.onended = function () {
      // A finished effect is forgotten: the engine then hears that it no longer plays.
      if (voice.source === source && !voice.loop) V.audio.stop(voice.id);
    };
    voice.source = source;
    voice.startedAt = c.currentTime - offset;
    source.start(0, offset % clip.buffer.duration);
  }
  function halt(voice) {
    if (voice.source) { voice.source.onended = null; try { voice.source.stop(); } catch (e) {} }
    voice.source = null;
  }
  V.audio.play = function (clipId, volume, loop, ignoreListener) {
    var c = context(), clip = audio.clips[clipId];
    if (!c || !clip || clip.failed) return 0;
    if (ignoreListener && audio.music) V.audio.stop(audio.music);
    var voice = { id: audio.nextVoice++, clip: clipId, volume: volume, loop: loop, ignoreListener: ignoreListener,
                  gain: c.createGain(), playing: true, paused: false, offset: 0, askedAt: performance.now() };
    voice.gain.gain.value = level(voice);
    voice.gain.connect(c.destination);
    audio.voices[voice.id] = voice;
    if (ignoreListener) audio.music = voice.id;
    start(voice, 0);
    return voice.id;
  };
  V.audio.stop = function (id) {
    var voice = audio.voices[id];
    if (!voice) return;
    halt(voice);
    voice.gain.disconnect();
    delete audio.voices[id];
    if (audio.music === id) audio.music = 0;
  };
  V.audio.pause = function (id) {
    var voice = audio.voices[id];
    if (!voice || voice.paused || !voice.playing) return;
    voice.paused = true;
    voice.offset = voice.source ? context().currentTime - voice.startedAt : 0;
    halt(voice);
  };
  V.audio.resume = function (id) {
    var voice = audio.voices[id];
    if (!voice || !voice.paused) return;
    voice.paused = false;
    start(voice, voice.offset);
  };
  V.audio.isPlaying = function (id) { var v = audio.voices[id]; return !!v && v.playing && !v.paused; };
  V.audio.setVolume = function (id, volume) {
    var voice = audio.voices[id];
    if (!voice) return;
    voice.volume = volume;
    voice.gain.gain.value = level(voice);
  };
  V.audio.setListenerVolume = function (volume) {
    audio.listener = volume;
    Object.keys(audio.voices).forEach(function (k) { var v = audio.voices[k]; v.gain.gain.value = level(v); });
  };
  // What is heard: for the test hook.
  V.audio.voices = function () {
    return Object.keys(audio.voices).map(function (k) {
      var v = audio.voices[k];
      return { id: v.id, music: v.ignoreListener, playing: v.playing && !v.paused, heard: !!v.source, level: level(v) };
    });
  };

  // ---- Input ---------------------------------------------------------------------------------
  var KIND = { PointerDown: 0, PointerMove: 1, PointerUp: 2, Back: 3, TextInput: 4, TextComposition: 5, Pause: 6, Resume: 7, Quit: 8 };
  // The last events handed to the game, for the test hook.
  V.sent = [];
  function send(kind, x, y, text, cursor) {
    V.sent.push(kind + (text === undefined ? '' : ':' + text) + (V.running ? '' : ' (dropped)'));
    if (V.sent.length > 40) V.sent.shift();
    if (!V.running) return;
    if (text === undefined) Module._velnora_web_event(kind, x || 0, y || 0, 0, cursor || 0);
    else Module.ccall('velnora_web_event', null, ['number', 'number', 'number', 'string', 'number'], [kind, x || 0, y || 0, text, cursor || 0]);
  }
  V.canvasSize = function () { return { width: canvas.width, height: canvas.height }; };
  function letterbox() {
    var r = canvas.getBoundingClientRect();
    var scale = Math.min(r.width / CANVAS_W, r.height / CANVAS_H);
    return { left: r.left + (r.width - CANVAS_W * scale) / 2, top: r.top + (r.height - CANVAS_H * scale) / 2, scale: scale };
  }
  function toCanvas(e) {
    var b = letterbox();
    return { x: (e.clientX - b.left) / b.scale - CANVAS_W / 2, y: CANVAS_H / 2 - (e.clientY - b.top) / b.scale };
  }
  var finger = null;  // the pointer the game follows
  var second = null;  // a second finger beside it: a pinch or a twist
  canvas.addEventListener('pointerdown', function (e) {
    V.audio.unlock();
    if (finger !== null && second === null && e.pointerType === 'touch') {
      second = e.pointerId;
      canvas.setPointerCapture(e.pointerId);
      var at = toCanvas(e);
      send(KIND.PointerDown, at.x, at.y, undefined, 1);
      e.preventDefault();
      return;
    }
    if (finger !== null) return;
    finger = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    var p = toCanvas(e);
    send(KIND.PointerDown, p.x, p.y);
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', function (e) {
    if (e.pointerId === second) {
      var at = toCanvas(e);
      send(KIND.PointerMove, at.x, at.y, undefined, 1);
      return;
    }
    if (e.pointerId !== finger) return;
    var p = toCanvas(e);
    send(KIND.PointerMove, p.x, p.y);
  });
  function release(e) {
    if (e.pointerId === second) {
      second = null;
      var at = toCanvas(e);
      send(KIND.PointerUp, at.x, at.y, undefined, 1);
      return;
    }
    if (e.pointerId !== finger) return;
    finger = null;
    var p = toCanvas(e);
    send(KIND.PointerUp, p.x, p.y);
  }
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // The back key: Escape, and the browser's back gesture (a history entry of our own is kept).
  window.addEventListener('keydown', function (e) {
    V.audio.unlock();
    if (e.key === 'Escape' && document.activeElement !== field) { send(KIND.Back); e.preventDefault(); }
  });
  history.replaceState({ velnora: 'base' }, '');
  history.pushState({ velnora: 'game' }, '');
  window.addEventListener('popstate', function () {
    if (V.closedDown) return;
    history.pushState({ velnora: 'game' }, '');
    send(KIND.Back);
  });

  // Typing goes through a hidden input element, so phone keyboards and input methods work.
  var field = document.getElementById('text-input');
  var composing = false;
  V.input = {};
  V.input.startText = function (cx, cy, w, h) {
    var b = letterbox();
    field.style.left = (b.left + (cx - w / 2 + CANVAS_W / 2) * b.scale) + 'px';
    field.style.top = (b.top + (CANVAS_H / 2 - cy - h / 2) * b.scale) + 'px';
    field.style.width = Math.max(1, w * b.scale) + 'px';
    field.style.height = Math.max(1, h * b.scale) + 'px';
    field.value = '';
    field.style.display = 'block';
    field.focus({ preventScroll: true });
    if (V.page) V.page.keepFieldInView();
  };
  V.input.stopText = function () {
    field.blur();
    field.value = '';
    field.style.display = 'none';
  };
  field.addEventListener('compositionstart', function () { composing = true; });
  field.addEventListener('compositionupdate', function (e) { send(KIND.TextComposition, 0, 0, e.data || '', (e.data || '').length); });
  field.addEventListener('compositionend', function (e) {
    composing = false;
    send(KIND.TextComposition, 0, 0, '', 0);
    if (e.data) send(KIND.TextInput, 0, 0, e.data);
    field.value = '';
  });
  field.addEventListener('beforeinput', function (e) {
    if (composing || e.isComposing) return;
    if (e.inputType === 'insertText' && e.data) { send(KIND.TextInput, 0, 0, e.data); e.preventDefault(); }
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') { send(KIND.TextInput, 0, 0, '\n'); e.preventDefault(); }
    else if (e.inputType === 'insertFromPaste' && e.dataTransfer) { send(KIND.TextInput, 0, 0, e.dataTransfer.getData('text/plain')); e.preventDefault(); }
    else if (e.inputType === 'deleteContentBackward') { send(KIND.TextInput, 0, 0, '\b'); e.preventDefault(); }
  });
  field.addEventListener('keydown', function (e) {
    if (composing || e.isComposing) return;
    if (e.key === 'Enter') { send(KIND.TextInput, 0, 0, '\n'); e.preventDefault(); }
    else if (e.key === 'Escape') { send(KIND.Back); e.preventDefault(); }
  });

  // Hidden page: the game pauses (and writes its preferences) at once; shown again: it resumes.
  function visibility() {
    if (!V.running) return;
    var hidden = document.visibilityState === 'hidden';
    if (hidden === V.hidden) return;
    V.hidden = hidden;
    send(hidden ? KIND.Pause : KIND.Resume);
    Module._velnora_web_step_now();
    if (audio.context) hidden ? audio.context.suspend() : audio.context.resume();
    if (!hidden) { measureRoom(); probeRoom(); }  // the player may have made room meanwhile
  }
  document.addEventListener('visibilitychange', visibility);
  window.addEventListener('pagehide', function () {
    if (!V.running || V.hidden) return;
    V.hidden = true;
    send(KIND.Pause);
    Module._velnora_web_step_now();
  });

  // ---- Preferences ---------------------------------------------------------------------------
  // IndexedDB database "velnora", object store "preferences": { key, type, value } records.
  // Type 1 int, 2 float, 3 bool, 4 string. Read whole at start; each flush is one transaction.
  var prefs = { values: new Map(), db: null, notice: '', failed: null, readOnly: false, full: false, room: null,
                persistAsked: false };
  // What the player is told at start-up: the desktop store's sentences, which the game translates.
  var NOTICE_SET_ASIDE = 'A part of your saved data could not be read. It was kept apart, and everything else is as it was.';
  var NOTICE_READ_ONLY = 'Your outfits are shown, but nothing new can be saved.';
  var NOTICE_UNAVAILABLE = 'Your saved data cannot be opened right now: the storage may be full or protected. It is left as ' +
    'it is, and nothing new can be saved until the game is restarted with space free.';
  V.prefs = {};
  V.prefs.type = function (key) { var v = prefs.values.get(key); return v ? v.type : 0; };
  V.prefs.number = function (key) { var v = prefs.values.get(key); return v && v.type !== 4 ? Number(v.value) : 0; };
  V.prefs.string = function (key) { var v = prefs.values.get(key); return v && v.type === 4 ? String(v.value) : ''; };
  V.prefs.keys = function (prefix) {
    var keys = [];
    prefs.values.forEach(function (v, k) { if (k.startsWith(prefix) && k.indexOf('\n') < 0) keys.push(k); });
    return keys;
  };
  V.prefs.takeNotice = function () { var n = prefs.notice; prefs.notice = ''; return n; };
  // Why nothing can be written now: 0 nothing stops it, 1 another tab holds the store, 2 the storage is full.
  V.prefs.blocked = function () { return prefs.readOnly ? 1 : prefs.full || prefs.room !== null && prefs.room <= 0 ? 2 : 0; };
  V.prefs.refusals = 0;
  function validRecord(r) {
    if (!r || typeof r.key !== 'string') return false;
    if (r.type === 1 || r.type === 2) return typeof r.value === 'number' && isFinite(r.value);
    if (r.type === 3) return typeof r.value === 'boolean';
    if (r.type === 4) return typeof r.value === 'string';
    return false;
  }
  // How many bytes a write of these changes takes, about (IndexedDB keeps strings as UTF-16).
  function sizeOf(changes) { return 2 * JSON.stringify(changes).length + 64 * changes.length; }
  // The room the storage has left, as the browser tells it: a write that does not fit is refused at
  // once, so that the player hears at the save that it failed, and stays pending.
  function measureRoom() {
    if (!navigator.storage || !navigator.storage.estimate) return;
    navigator.storage.estimate().then(function (e) { prefs.room = e.quota - e.usage; }, function () {});
  }
  // Not every browser's estimate knows its own limit: a record of about a save's size is written and
  // taken out again, at the start and after a refusal, and the storage is full while it cannot be.
  var PROBE_KEY = '\nroom', PROBE_BYTES = 32768;
  function probeRoom() {
    if (!prefs.db || prefs.readOnly || prefs.probing) return;
    prefs.probing = true;
    var done = function () { prefs.probing = false; };
    try {
      var put = prefs.db.transaction('preferences', 'readwrite');
      put.objectStore('preferences').put({ key: PROBE_KEY, type: 4, value: 'x'.repeat(PROBE_BYTES / 2) });
      put.oncomplete = function () {
        prefs.full = false;
        var out = prefs.db.transaction('preferences', 'readwrite');
        out.objectStore('preferences').delete(PROBE_KEY);
        out.oncomplete = out.onerror = out.onabort = done;
      };
      put.onerror = put.onabort = function () {
        if (put.error && put.error.name === 'QuotaExceededError') prefs.full = true;
        done();
      };
    } catch (e) {
      done();
    }
  }
  V.prefs.write = function (changes) {
    // Changes of a flush that failed go out again with this one.
    if (prefs.failed) { changes = prefs.failed.concat(changes); prefs.failed = null; }
    var earlierFailed = prefs.lastFailed;
    prefs.lastFailed = false;
    changes.forEach(function (c) {
      if (c[1] === 0) prefs.values.delete(c[0]);
      else prefs.values.set(c[0], { key: c[0], type: c[1], value: c[1] === 3 ? !!c[2] : c[2] });
    });
    if (!prefs.db || prefs.readOnly) return false;
    if (!changes.length) return !earlierFailed;
    // The first save asks that the store be kept: without it a browser may delete it unasked.
    if (!prefs.persistAsked && navigator.storage && navigator.storage.persist) {
      prefs.persistAsked = true;
      navigator.storage.persist().then(function (kept) { V.prefs.persisted = kept; }, function () {});
    }
    if (prefs.full || prefs.room !== null && sizeOf(changes) > prefs.room) {
      prefs.full = true;
      prefs.failed = changes;
      V.prefs.refusals++;
      measureRoom();
      probeRoom();
      return false;
    }
    try {
      var tx = prefs.db.transaction('preferences', 'readwrite', { durability: 'strict' });
      var store = tx.objectStore('preferences');
      changes.forEach(function (c) {
        if (c[1] === 0) store.delete(c[0]);
        else store.put({ key: c[0], type: c[1], value: c[1] === 3 ? !!c[2] : c[2] });
      });
      tx.oncomplete = function () { V.prefs.writes++; prefs.full = false; measureRoom(); };
      tx.onerror = tx.onabort = function () {
        prefs.failed = (prefs.failed || []).concat(changes);
        prefs.lastFailed = true;
        if (tx.error && tx.error.name === 'QuotaExceededError') prefs.full = true;
        measureRoom();
        console.error('velnora: the preferences could not be written; they are tried again at the next save');
      };
      if (tx.commit) tx.commit();
    } catch (e) {
      prefs.failed = changes;
      return false;
    }
    return !earlierFailed;
  };
  V.prefs.writes = 0;

  function stamp() {
    var d = new Date(), two = function (n) { return String(n).padStart(2, '0'); };
    return d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds());
  }

  // Records that cannot be read are copied into a database of their own, then taken out of the store;
  // every other record stays as it was.
  function setAside(db, bad) {
    var name = 'velnora.damaged-' + stamp();
    return new Promise(function (resolve) {
      var open = indexedDB.open(name, 1);
      open.onupgradeneeded = function () { open.result.createObjectStore('records', { autoIncrement: true }); };
      open.onerror = function () { resolve(null); };
      open.onsuccess = function () {
        var aside = open.result, tx = aside.transaction('records', 'readwrite', { durability: 'strict' });
        bad.forEach(function (r) { tx.objectStore('records').add(r); });
        tx.oncomplete = function () {
          aside.close();
          var clear = db.transaction('preferences', 'readwrite', { durability: 'strict' });
          bad.forEach(function (r) { clear.objectStore('preferences').delete(r.key); });
          clear.oncomplete = function () { resolve(name); };
          clear.onerror = function () { resolve(null); };
        };
        tx.onerror = function () { resolve(null); };
      };
    });
  }

  // One tab writes the store; another one opened meanwhile shows the outfits and saves nothing (as a
  // second copy of the game on a desktop). The lock is held as long as the page lives. A page opened
  // again (a reload) may find its predecessor still letting go of it: the lock is waited for a moment.
  var LOCK_WAIT_MS = 2000;
  function holdStore() {
    if (!navigator.locks || !window.AbortController) return Promise.resolve(true);
    return new Promise(function (resolve) {
      var giveUp = new AbortController();
      var timer = setTimeout(function () { giveUp.abort(); }, LOCK_WAIT_MS);
      navigator.locks.request('velnora-store', { signal: giveUp.signal }, function () {
        clearTimeout(timer);
        resolve(true);
        return new Promise(function () {});
      }).catch(function (e) { resolve(!(e && e.name === 'AbortError')); });
    });
  }

  function openPreferences() {
    return holdStore().then(function (held) {
      prefs.readOnly = !held;
      if (!held) prefs.notice = NOTICE_READ_ONLY;
      measureRoom();
      return readPreferences();
    });
  }

  function readPreferences() {
    return new Promise(function (resolve) {
      if (!window.indexedDB) { prefs.notice = NOTICE_UNAVAILABLE; resolve(); return; }
      var open = indexedDB.open('velnora', 1);
      open.onupgradeneeded = function () { open.result.createObjectStore('preferences', { keyPath: 'key' }); };
      open.onerror = function () {
        prefs.notice = NOTICE_UNAVAILABLE;
        resolve();
      };
      open.onsuccess = function () {
        var db = open.result;
        if (!db.objectStoreNames.contains('preferences')) {
          prefs.notice = NOTICE_UNAVAILABLE;
          resolve();
          return;
        }
        var all = db.transaction('preferences', 'readonly').objectStore('preferences').getAll();
        all.onerror = function () { prefs.notice = NOTICE_UNAVAILABLE; resolve(); };
        all.onsuccess = function () {
          var raw = all.result, bad = raw.filter(function (r) { return !validRecord(r); });
          raw.forEach(function (r) { if (validRecord(r) && r.key !== PROBE_KEY) prefs.values.set(r.key, r); });
          prefs.db = db;
          probeRoom();
          if (!bad.length || prefs.readOnly) { resolve(); return; }
          setAside(db, bad).then(function (name) {
            if (name) prefs.notice = NOTICE_SET_ASIDE + '\n\n' + name;
            else { prefs.db = null; prefs.notice = NOTICE_UNAVAILABLE; }
            resolve();
          });
        };
      };
    });
  }

  // ---- The system ----------------------------------------------------------------------------
  V.language = function () { return (navigator.languages && navigator.languages[0]) || navigator.language || 'en'; };
  V.openUrl = function (url) { return !!window.open(url, '_blank', 'noopener'); };
  // Quitting leaves the page: back past the history entry of our own to the page before it. Opened
  // with nothing before it, the page says that the game has closed.
  V.closed = function () {
    V.closedDown = true;
    document.getElementById('closed').style.display = 'flex';
    canvas.style.display = 'none';
    history.go(history.state && history.state.velnora === 'game' ? -2 : -1);
  };
  // A picture or movie: the phone's share sheet where the browser has one for files, else a download.
  V.offered = [];
  function typeOf(name) { return name.endsWith('.gif') ? 'image/gif' : name.endsWith('.png') ? 'image/png' : 'image/jpeg'; }
  V.offerFile = function (name, bytes) {
    var type = typeOf(name);
    var blob = new Blob([bytes], { type: type });
    V.offered.push({ name: name, size: bytes.length });
    var url = URL.createObjectURL(blob);
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  };

  // The share sheet: the Web Share API with a file (a picture or a GIF) where the browser has it
  // (phones), else the file as a download and the text on the clipboard.
  V.shared = [];
  V.share = function (name, bytes, text) {
    var file = null;
    try { file = new File([bytes], name, { type: typeOf(name) }); } catch (e) {}
    if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
      V.shared.push({ name: name, way: 'share sheet' });
      navigator.share({ files: [file], text: text }).catch(function (e) {
        // No longer in the touch's time (or the player closed the sheet): the download stays possible.
        if (e && e.name === 'NotAllowedError') V.offerFile(name, bytes);
      });
      return true;
    }
    V.shared.push({ name: name, way: 'download' });
    V.offerFile(name, bytes);
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(function () {});
    return true;
  };

  V.arguments = function () {
    var args = [];
    if (params.get('lang')) args.push('--system-language', params.get('lang'));
    if (params.get('scene')) args.push('--start-scene', params.get('scene'));
    if (params.get('market')) args.push('--market', params.get('market'));
    return args;
  };

  // ---- The test hook -------------------------------------------------------------------------
  // ?script=FILE runs a script of player actions (the game's script language) on the fixed clock;
  // at its end the result and the screenshots are posted to ?report=ADDRESS, and ?then=FILE opens
  // the page again with that script (a reload).
  V.scriptDone = function (status, error, shots) {
    var report = params.get('report');
    var result = { status: status === 0 ? 'finished' : 'failed', error: error, script: params.get('script'),
                   timings: V.timings, offered: V.offered, shared: V.shared, copies: V.page.copies,
                   opened: V.page.opened, installOffer: V.page.offered, voices: V.audio.voices(),
                   waits: V.stats.waits, retries: V.network.retries, missing: Array.from(missing),
                   firstBytes: V.stats.firstBytes,
                   reads: V.stats.reads, density: density,
                   fonts: Array.from(document.fonts).map(function (f) { return f.family + ' ' + f.weight + ' ' + f.status; }),
                   fontFiles: fetchedHere().filter(function (url) { return url.indexOf('/fonts/') >= 0; }) };
    V.result = result;
    if (!report) { console.log('velnora: script ' + result.status + (error ? ': ' + error : '')); return; }
    var posts = Object.keys(shots).map(function (name) {
      return fetch(report + '/shot/' + encodeURIComponent(name), { method: 'POST', body: shots[name] });
    });
    Promise.all(posts).then(function () {
      return fetch(report + '/result', { method: 'POST', body: JSON.stringify(result) });
    }).then(function () {
      if (status === 0 && params.get('then')) {
        var next = new URLSearchParams(params);
        next.set('script', params.get('then'));
        next.delete('then');
        location.replace('?' + next.toString());
      }
    });
  };
  V.timings = { start: performance.now() };
  // ?measure=SCENE (with ?report=ADDRESS): the timings are posted once that scene is shown.
  // ?measure=SCENE (with ?report=ADDRESS): the timings are posted once that scene is shown and every
  // file it asked for has arrived ("SCENE settled").
  var measured = false;
  // The bytes that came over the network so far (compressed as sent), the page itself included.
  function transferred() {
    return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .reduce(function (sum, e) { return sum + (e.transferSize || 0); }, 0);
  }
  function reportMeasure() {
    var name = params.get('measure');
    if (measured || !name || !params.get('report') || V.scene !== name || downloads.size) return;
    measured = true;
    V.timings[name + ' settled'] = performance.now();
    fetch(params.get('report') + '/result', { method: 'POST', body: JSON.stringify({
      status: 'finished', script: 'measure ' + name, timings: V.timings, density: density,
      waits: V.stats.waits, firstBytes: V.stats.firstBytes, transferred: transferred() }) });
  }
  V.sceneShown = function (name) {
    V.scene = name;
    V.timings[name] = performance.now();
    V.timings[name + ' reads'] = V.stats.reads.length;
    reportMeasure();
  };
  V.firstFrame = function () {
    V.timings.firstFrame = performance.now();
    document.getElementById('loading').style.display = 'none';
    V.page.gameRunning();
    fetchSoon();
    keepOffline();
  };

  // What the editor's first view reads besides the menu's files comes once the game shows, a few files
  // at a time, while the player is on the menu.
  var SOON_AT_ONCE = 4;
  function fetchSoon() {
    var rest = (manifest.soon || []).filter(function (p) { return p in manifest.files && assetWanted(p); });
    var next = function () {
      if (!rest.length) return;
      fetchAsset(rest.shift()).catch(function () {}).then(next);
    };
    for (var i = 0; i < SOON_AT_ONCE; ++i) next();
  }

  // ---- Offline -------------------------------------------------------------------------------
  // The service worker (sw.js) keeps what the page fetches. It is registered once the game shows, so
  // that it does not compete with the first download; what the page fetched before it took control is
  // named to it, and it keeps those too. V.offline is 'ready' once the worker has them.
  V.offline = 'none';
  performance.setResourceTimingBufferSize(5000);
  function fetchedHere() {
    return performance.getEntriesByType('resource').map(function (e) { return e.name; }).filter(function (url) {
      var u = new URL(url);
      return u.origin === location.origin && u.pathname.indexOf('/report') < 0;
    });
  }
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.addEventListener('message', function (e) {
      if (e.data && e.data.kept !== undefined && navigator.serviceWorker.controller) V.offline = 'ready';
    });
    var name = function (worker) { if (worker) worker.postMessage({ keep: fetchedHere() }); };
    navigator.serviceWorker.addEventListener('controllerchange', function () { name(navigator.serviceWorker.controller); });
    navigator.serviceWorker.register('sw.js').then(function () { return navigator.serviceWorker.ready; })
      .then(function (registration) { V.offline = 'registered'; name(registration.active); },
            function (e) { V.offline = 'failed: ' + e.message; });
  }
  function fail(message) {
    document.getElementById('loading-text').textContent = message;
    var report = params.get('report');
    if (report) fetch(report + '/result', { method: 'POST', body: JSON.stringify({ status: 'failed', error: message }) });
  }
  window.addEventListener('error', function (e) { fail('The game stopped: ' + e.message); });

  // ---- Start-up ------------------------------------------------------------------------------
  // Setting a size clears the picture, even the same size: only a change is set, and the game draws
  // again when it sees one.
  // The drawing buffer follows the canvas's size and the pixel ratio (a turn, a zoom), so nothing is
  // stretched after either.
  function resize() {
    var ratio = window.devicePixelRatio || 1;
    var width = Math.round(canvas.clientWidth * ratio), height = Math.round(canvas.clientHeight * ratio);
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  }
  window.addEventListener('resize', resize);
  window.addEventListener('orientationchange', resize);
  if (window.visualViewport) visualViewport.addEventListener('resize', resize);

  V.boot = function () {
    // The module's threads share its memory: the server must send the cross-origin isolation headers.
    if (!window.crossOriginIsolated) return Promise.resolve(fail('The game cannot start: the page is not cross-origin isolated.'));
    resize();
    // Taken upright whichever way the phone is held (as the module takes it), so that a turn keeps it.
    var shorter = Math.min(canvas.width, canvas.height), longer = Math.max(canvas.width, canvas.height);
    var scale = Math.min(shorter / CANVAS_W, longer / CANVAS_H);
    density = scale >= 1.5 ? 2 : 1;
    var bar = document.getElementById('loading-bar');
    var script = params.get('script');
    var steps = [
      download('assets/manifest.json').then(function (bytes) {
        return JSON.parse(new TextDecoder().decode(bytes));
      }, function (e) { throw new Error('the assets are missing (' + e.message + ')'); }),
      openPreferences(),
      script ? fetch(script).then(function (r) { if (!r.ok) throw new Error(script + ': ' + r.status); return r.text(); }) : null
    ];
    // The module downloads and compiles while the first files come, and starts once they are in
    // (Module.preRun).
    var module = document.createElement('script');
    module.src = 'velnora.js';
    document.body.appendChild(module);
    V.firstFiles = Promise.all(steps).then(function (got) {
      manifest = got[0];
      V.script = got[2] || '';
      var first = manifest.first.filter(function (p) { return p in manifest.files && assetWanted(p); });
      var total = first.reduce(function (s, p) { return s + manifest.files[p]; }, 0), done = 0;
      var fonts = document.fonts.load('16px "Velnora Sans"', 'Velnora').then(function () {
        return document.fonts.load('bold 16px "Velnora Sans"', 'Velnora');
      });
      return Promise.all(first.map(function (p) {
        return fetchAsset(p).then(function () {
          done += manifest.files[p];
          V.stats.firstBytes = done;
          bar.style.width = Math.round(100 * done / Math.max(1, total)) + '%';
        });
      }).concat([fonts]));
    }).then(function () {
      V.timings.assets = performance.now();
    }, function (e) {
      fail('The game cannot start: ' + e.message);
      return new Promise(function () {});  // the game never starts
    });
    return V.firstFiles;
  };
  return V;
})();

var Module = {
  canvas: document.getElementById('canvas'),
  print: function (t) { console.log(t); },
  printErr: function (t) { console.error(t); },
  preRun: [function () {
    addRunDependency('velnora-first-files');
    Velnora.firstFiles.then(function () { removeRunDependency('velnora-first-files'); });
  }],
  onRuntimeInitialized: function () { Velnora.running = true; },
  onAbort: function (what) { document.getElementById('loading-text').textContent = 'The game stopped: ' + what; }
};
Velnora.boot();
