// The page becoming a phone app: its address's outfit code and link, the clipboard, pictures opened
// from a file or shared to the installed app, the notice in landscape, the on-screen keyboard, and the
// offer to be added to the home screen. The module reaches these as Velnora.page (web_library.js).
'use strict';

Velnora.page = (function (V) {
  var P = {};
  var params = new URLSearchParams(location.search);

  // ---- Texts the page shows itself, in the game's 14 languages --------------------------------
  var TEXTS = {
    turn: {
      en: 'Turn your phone upright to play.', ja: 'スマホを縦にして遊んでね。', ko: '휴대폰을 세로로 돌려 주세요.',
      'zh-Hans': '请把手机竖过来玩。', 'zh-Hant': '請把手機直過來玩。', fr: 'Tournez votre téléphone à la verticale pour jouer.',
      de: 'Dreh dein Handy hochkant, um zu spielen.', es: 'Pon el teléfono en vertical para jugar.',
      pt: 'Vire o celular na vertical para jogar.', ru: 'Поверните телефон вертикально, чтобы играть.',
      th: 'หมุนโทรศัพท์เป็นแนวตั้งเพื่อเล่น', vi: 'Hãy xoay dọc điện thoại để chơi.',
      it: 'Ruota il telefono in verticale per giocare.', id: 'Putar ponsel ke posisi tegak untuk bermain.'
    },
    install: {
      en: 'Add Velnora to your home screen: it opens full screen and plays without a network.',
      ja: 'Velnora をホーム画面に追加すると、全画面で開き、オフラインでも遊べます。',
      ko: 'Velnora를 홈 화면에 추가하면 전체 화면으로 열리고 인터넷 없이도 놀 수 있어요.',
      'zh-Hans': '把 Velnora 添加到主屏幕：全屏打开，没有网络也能玩。',
      'zh-Hant': '把 Velnora 加入主畫面：全螢幕開啟，沒有網路也能玩。',
      fr: 'Ajoutez Velnora à l\'écran d\'accueil : il s\'ouvre en plein écran et fonctionne sans réseau.',
      de: 'Füge Velnora zum Startbildschirm hinzu: Es öffnet im Vollbild und läuft ohne Netz.',
      es: 'Añade Velnora a la pantalla de inicio: se abre a pantalla completa y funciona sin conexión.',
      pt: 'Adicione o Velnora à tela inicial: ele abre em tela cheia e funciona sem internet.',
      ru: 'Добавьте Velnora на главный экран: игра откроется во весь экран и будет работать без сети.',
      th: 'เพิ่ม Velnora ไว้ที่หน้าจอหลัก: เปิดเต็มจอและเล่นได้แม้ไม่มีเน็ต',
      vi: 'Thêm Velnora vào màn hình chính: mở toàn màn hình và chơi được khi không có mạng.',
      it: 'Aggiungi Velnora alla schermata Home: si apre a schermo intero e funziona senza rete.',
      id: 'Tambahkan Velnora ke layar utama: terbuka layar penuh dan bisa dimainkan tanpa jaringan.'
    },
    installIos: {
      en: 'To add Velnora to your home screen, tap Share, then "Add to Home Screen".',
      ja: 'ホーム画面に追加するには、共有ボタンをタップして「ホーム画面に追加」を選んでね。',
      ko: '홈 화면에 추가하려면 공유를 누른 다음 "홈 화면에 추가"를 누르세요.',
      'zh-Hans': '要添加到主屏幕，请轻点“分享”，再选“添加到主屏幕”。',
      'zh-Hant': '要加入主畫面，請點一下「分享」，再選「加入主畫面」。',
      fr: 'Pour ajouter Velnora à l\'écran d\'accueil, touchez Partager, puis « Sur l\'écran d\'accueil ».',
      de: 'Zum Hinzufügen tippe auf Teilen und dann auf „Zum Home-Bildschirm“.',
      es: 'Para añadirlo a la pantalla de inicio, toca Compartir y luego «Añadir a pantalla de inicio».',
      pt: 'Para adicionar à tela inicial, toque em Compartilhar e depois em "Adicionar à Tela de Início".',
      ru: 'Чтобы добавить на экран «Домой», нажмите «Поделиться», затем «На экран „Домой“».',
      th: 'หากต้องการเพิ่มไว้ที่หน้าจอหลัก ให้แตะแชร์ แล้วแตะ "เพิ่มไปยังหน้าจอโฮม"',
      vi: 'Để thêm vào màn hình chính, chạm Chia sẻ rồi chọn "Thêm vào MH chính".',
      it: 'Per aggiungerlo alla schermata Home, tocca Condividi e poi "Aggiungi alla schermata Home".',
      id: 'Untuk menambahkannya ke layar utama, ketuk Bagikan, lalu "Tambah ke Layar Utama".'
    },
    add: {
      en: 'Add', ja: '追加', ko: '추가', 'zh-Hans': '添加', 'zh-Hant': '加入', fr: 'Ajouter', de: 'Hinzufügen',
      es: 'Añadir', pt: 'Adicionar', ru: 'Добавить', th: 'เพิ่ม', vi: 'Thêm', it: 'Aggiungi', id: 'Tambah'
    },
    later: {
      en: 'No, thanks', ja: '今はしない', ko: '괜찮아요', 'zh-Hans': '不用了', 'zh-Hant': '不用了', fr: 'Non merci',
      de: 'Nein, danke', es: 'No, gracias', pt: 'Não, obrigado', ru: 'Нет, спасибо', th: 'ไม่เป็นไร',
      vi: 'Không, cảm ơn', it: 'No, grazie', id: 'Tidak, terima kasih'
    },
    ok: {
      en: 'OK', ja: 'OK', ko: '확인', 'zh-Hans': '好', 'zh-Hant': '好', fr: 'OK', de: 'OK', es: 'Aceptar', pt: 'OK',
      ru: 'OK', th: 'ตกลง', vi: 'OK', it: 'OK', id: 'OK'
    }
  };
  // The language's tag among the game's: "pt-BR" is "pt", Chinese by its script or region.
  function language() {
    var tag = (params.get('lang') || V.language() || 'en').toLowerCase();
    var main = tag.split('-')[0];
    if (main === 'zh') return /hant|-tw|-hk|-mo/.test(tag) ? 'zh-Hant' : 'zh-Hans';
    return TEXTS.turn[main] ? main : 'en';
  }
  P.text = function (name) { return TEXTS[name][language()]; };

  // ---- The address's outfit code, and the link to an outfit ------------------------------------
  var linkCode = params.get('code') || '';
  P.takeLinkCode = function () { var code = linkCode; linkCode = ''; return code; };
  P.codeLink = function (code) { return location.origin + location.pathname + '?code=' + encodeURIComponent(code); };

  // ---- The clipboard: "copied" only once the browser's promise has settled ---------------------
  var COPIED = 0, REFUSED = 1, WAITING = 2;
  var copyAnswer = COPIED;
  P.copies = [];  // for the test hook: each text asked for and the browser's answer
  P.copyText = function (text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
    var copy = { text: text, answer: 'waiting' };
    P.copies.push(copy);
    copyAnswer = WAITING;
    navigator.clipboard.writeText(text).then(function () {
      copy.answer = 'copied';
      copyAnswer = COPIED;
    }, function (e) {
      copy.answer = 'refused: ' + (e && e.name);
      copyAnswer = REFUSED;
    }).then(wake);
    return true;
  };
  P.copyAnswer = function () { return copyAnswer; };
  // The game steps only when something happens: an answer or a picture is something.
  function wake() { if (started) Module._velnora_web_wake(); }
  var started = false;  // the game's first frame is up

  // ---- Pictures opened: the file chooser, and pictures shared to the installed app -------------
  var chooser = document.getElementById('picture-input');
  P.choosePicture = function () { chooser.value = ''; chooser.click(); };
  chooser.addEventListener('change', function () {
    if (chooser.files && chooser.files[0]) P.open(chooser.files[0]);
  });
  // The QR code: the browser's own detector where it has one, else zxing-cpp's WebAssembly reader
  // (npm's zxing-wasm, served beside the page in vendor/zxing and loaded the first time it is needed),
  // else none can be read.
  var zxing = null;
  function zxingReader() {
    if (zxing === null) {
      zxing = new Promise(function (resolve) {
        var script = document.createElement('script');
        script.src = 'vendor/zxing/zxing_reader.js';
        script.onload = function () {
          ZXingWASM.prepareZXingModule({ overrides: { locateFile: function (name) { return 'vendor/zxing/' + name; } } });
          resolve(ZXingWASM);
        };
        script.onerror = function () { resolve(false); };
        document.head.appendChild(script);
      });
    }
    return zxing;
  }
  function readQr(file) {
    if ('BarcodeDetector' in window) {
      return createImageBitmap(file).then(function (bitmap) {
        return new BarcodeDetector({ formats: ['qr_code'] }).detect(bitmap);
      }).then(function (codes) { return { text: codes.length ? codes[0].rawValue : null, way: 'detector' }; },
              function () { return { text: null, way: 'detector' }; });
    }
    return zxingReader().then(function (reader) {
      if (!reader) return { text: null, way: 'none' };
      return reader.readBarcodes(file, { formats: ['QRCode'], tryHarder: true }).then(function (found) {
        var code = found.filter(function (r) { return r.isValid; })[0];
        return { text: code ? code.text : null, way: 'zxing' };
      }, function () { return { text: null, way: 'zxing' }; });
    });
  }
  var waiting = [];  // pictures opened before the game runs
  P.opened = [];     // for the test hook
  P.open = function (file) {
    return Promise.all([file.arrayBuffer(), readQr(file)]).then(function (got) {
      var picture = { name: file.name || 'picture', bytes: new Uint8Array(got[0]), qr: got[1] };
      P.opened.push({ name: picture.name, size: picture.bytes.length, qr: picture.qr.text, way: picture.qr.way });
      waiting.push(picture);
      handOver();
    });
  };
  function handOver() {
    if (!started) return;
    waiting.splice(0).forEach(function (p) {
      var data = Module._malloc(Math.max(1, p.bytes.length));
      Module.HEAPU8.set(p.bytes, data);
      Module.ccall('velnora_web_open_picture', null, ['string', 'number', 'number', 'string', 'number'],
                   [p.name, data, p.bytes.length, p.qr.text, p.qr.way === 'none' ? 1 : 0]);
      Module._free(data);
    });
    wake();
  }
  P.gameRunning = function () {
    started = true;
    handOver();
  };
  // A picture shared to the installed app: the service worker kept it and opened ?shared=1.
  if (params.get('shared') && 'caches' in window) {
    caches.open('velnora.shared').then(function (cache) {
      return cache.match('shared-picture').then(function (kept) {
        if (!kept) return null;
        var name = decodeURIComponent(kept.headers.get('X-File-Name') || 'picture');
        return kept.blob().then(function (blob) {
          cache.delete('shared-picture');
          return P.open(new File([blob], name, { type: blob.type }));
        });
      });
    });
  }

  // ---- Landscape: a notice to turn the phone (a desktop window may be wide) --------------------
  var turn = document.getElementById('turn');
  function orientation() {
    var touch = navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
    var landscape = innerWidth > innerHeight;
    turn.textContent = P.text('turn');
    turn.style.display = touch && landscape ? 'flex' : 'none';
  }
  addEventListener('resize', orientation);
  orientation();

  // ---- The on-screen keyboard: the hidden input stays in the part of the page still seen --------
  var field = document.getElementById('text-input');
  P.keepFieldInView = function () {
    var view = window.visualViewport;
    if (!view || field.style.display !== 'block') return;
    var rect = field.getBoundingClientRect();
    var bottom = view.offsetTop + view.height;
    if (rect.bottom > bottom) field.style.top = Math.max(view.offsetTop, bottom - rect.height) + 'px';
  };
  if (window.visualViewport) {
    visualViewport.addEventListener('resize', P.keepFieldInView);
    visualViewport.addEventListener('scroll', P.keepFieldInView);
  }

  // ---- Add to the home screen: once, after the first save ---------------------------------------
  var OFFERED = 'velnora.install-offered';
  var installEvent = null;
  addEventListener('beforeinstallprompt', function (e) { e.preventDefault(); installEvent = e; });
  function installed() {
    return matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;
  }
  function ios() {
    return /iPad|iPhone|iPod/.test(navigator.userAgent) || navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1;
  }
  var offer = document.getElementById('install');
  function offerDone() {
    offer.style.display = 'none';
    try { localStorage.setItem(OFFERED, '1'); } catch (e) {}
  }
  // The browser's promise to keep the store, asked once; until it answers the store counts as kept,
  // so the game never reminds on a guess.
  var persisted = true;
  if (navigator.storage && navigator.storage.persisted)
    navigator.storage.persisted().then(function (kept) { persisted = kept; }, function () {});
  P.storePersistent = function () { return persisted; };
  P.offered = null;  // for the test hook: what was offered
  P.outfitSaved = function () {
    var done = false;
    try { done = localStorage.getItem(OFFERED) === '1'; } catch (e) { done = true; }
    if (done || installed() || offer.style.display === 'flex' || !installEvent && !ios()) return;
    var prompt = installEvent;
    document.getElementById('install-text').textContent = P.text(prompt ? 'install' : 'installIos');
    var yes = document.getElementById('install-yes'), no = document.getElementById('install-no');
    yes.textContent = P.text(prompt ? 'add' : 'ok');
    no.textContent = P.text('later');
    no.style.display = prompt ? '' : 'none';
    yes.onclick = function () {
      offerDone();
      if (prompt) prompt.prompt();
    };
    no.onclick = offerDone;
    offer.style.display = 'flex';
    P.offered = prompt ? 'prompt' : 'instructions';
  };

  return P;
})(Velnora);
