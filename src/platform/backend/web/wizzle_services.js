// The browser's services for the engine, linked with --js-library beside wizzle_library.js:
// sound, Intl's text facts, the XML parser and storage.
mergeInto(LibraryManager.library, {
  // Web Audio (web_audio.cpp). One context for the page, resumed by the first touch as
  // browsers require; effects and music each on a gain. A paused group is silenced at its
  // gain; when both are (the page left), the context is suspended, which holds every sound
  // where it is until the page comes back.
  $WZ_SOUND: {
    ctx: null, buffers: null, effects: null, music: null, playing: null, tune: null,
    paused: [false, false],
    pending: [],  // [name, wav bytes] until the first touch makes the context
    // Browsers let a page make sound only after a touch, so the context is made then, and the
    // bank decoded into it.
    start: function() {
      if (WZ_SOUND.ctx) return WZ_SOUND.ctx;
      var C = window.AudioContext || window.webkitAudioContext;
      if (!C) return null;
      var ctx = WZ_SOUND.ctx = new C();
      WZ_SOUND.buffers = new Map();
      WZ_SOUND.playing = new Set();
      WZ_SOUND.effects = ctx.createGain(); WZ_SOUND.effects.connect(ctx.destination);
      WZ_SOUND.music = ctx.createGain(); WZ_SOUND.music.connect(ctx.destination);
      WZ_SOUND.effects.gain.value = WZ_SOUND.paused[0] ? 0 : WZ_SOUND.volume[0];
      WZ_SOUND.music.gain.value = WZ_SOUND.paused[1] ? 0 : WZ_SOUND.volume[1];
      WZ_SOUND.pending.forEach(function(p) {
        ctx.decodeAudioData(p[1]).then(function(b) { WZ_SOUND.buffers.set(p[0], b); },
                                       function(e) { console.warn('wizzle: cannot decode ' + p[0] + ': ' + e); });
      });
      WZ_SOUND.pending = [];
      if (WZ_SOUND.wanted) WZ_SOUND.playTune(WZ_SOUND.wanted[0], WZ_SOUND.wanted[1]);
      return ctx;
    },
    // A paused group keeps its sources but stops them sounding; on release they go on.
    hold: function(group, paused) {
      var gain = group ? WZ_SOUND.effects : WZ_SOUND.music;
      if (gain) gain.gain.value = paused ? 0 : (group ? WZ_SOUND.volume[0] : WZ_SOUND.volume[1]);
      var both = WZ_SOUND.paused[0] && WZ_SOUND.paused[1];
      if (WZ_SOUND.ctx && WZ.touched) both ? WZ_SOUND.ctx.suspend() : WZ_SOUND.ctx.resume();
    },
    volume: [1, 1],
    playTune: function(key, loop) {
      if (WZ_SOUND.tune) { try { WZ_SOUND.tune.stop(); } catch (e) {} }
      WZ_SOUND.tune = null;
      var play = function(b) {
        var src = WZ_SOUND.ctx.createBufferSource();
        src.buffer = b;
        src.loop = loop;
        src.connect(WZ_SOUND.music);
        src.start();
        WZ_SOUND.tune = src;
      };
      var b = WZ_SOUND.buffers.get(key);
      if (b) { play(b); return; }
      // Still being decoded: start it once it is, unless another tune was asked for meanwhile.
      var tries = 0, wait = setInterval(function() {
        var ready = WZ_SOUND.buffers.get(key);
        var still = WZ_SOUND.wanted && WZ_SOUND.wanted[0] === key;
        if ((ready || !still) || ++tries > 100) clearInterval(wait);
        if (ready && still && !WZ_SOUND.tune) play(ready);
      }, 50);
    },
  },
  wz_js_sound_add__deps: ['$WZ', '$WZ_SOUND'],
  wz_js_sound_add: function(name, wav, size) {
    WZ_SOUND.pending.push([WZ.str(name), HEAPU8.slice(wav, wav + size).buffer]);
    if (!WZ.onFirstTouch) WZ.onFirstTouch = WZ_SOUND.start;
  },
  wz_js_sound_effect__deps: ['$WZ', '$WZ_SOUND'],
  wz_js_sound_effect: function(name) {
    if (!WZ_SOUND.ctx) return;
    var b = WZ_SOUND.buffers.get(WZ.str(name));
    if (!b) return;
    var src = WZ_SOUND.ctx.createBufferSource();
    src.buffer = b;
    src.connect(WZ_SOUND.effects);
    src.onended = function() { WZ_SOUND.playing.delete(src); };
    WZ_SOUND.playing.add(src);
    src.start();
  },
  wz_js_sound_halt_effects__deps: ['$WZ_SOUND'],
  wz_js_sound_halt_effects: function() {
    if (!WZ_SOUND.playing) return;
    WZ_SOUND.playing.forEach(function(s) { try { s.stop(); } catch (e) {} });
    WZ_SOUND.playing.clear();
  },
  wz_js_sound_music__deps: ['$WZ', '$WZ_SOUND'],
  wz_js_sound_music: function(name, loop) {
    // Remembered, so the tune asked for before the first touch starts with it.
    WZ_SOUND.wanted = [WZ.str(name), !!loop];
    if (WZ_SOUND.ctx) WZ_SOUND.playTune(WZ_SOUND.wanted[0], WZ_SOUND.wanted[1]);
  },
  wz_js_sound_halt_music__deps: ['$WZ_SOUND'],
  wz_js_sound_halt_music: function() {
    WZ_SOUND.wanted = null;
    if (WZ_SOUND.tune) { try { WZ_SOUND.tune.stop(); } catch (e) {} }
    WZ_SOUND.tune = null;
  },
  wz_js_sound_pause__deps: ['$WZ_SOUND'],
  wz_js_sound_pause: function(effects, paused) {
    WZ_SOUND.paused[effects ? 0 : 1] = !!paused;
    WZ_SOUND.hold(effects, !!paused);
  },
  wz_js_sound_volumes__deps: ['$WZ_SOUND'],
  wz_js_sound_volumes: function(effect, music) {
    WZ_SOUND.volume = [effect, music];
    if (WZ_SOUND.effects && !WZ_SOUND.paused[0]) WZ_SOUND.effects.gain.value = effect;
    if (WZ_SOUND.music && !WZ_SOUND.paused[1]) WZ_SOUND.music.gain.value = music;
  },

  // Intl's answers for the ICU and libthai calls of the engine (compat/unicode_web.cpp).
  wz_js_script_of: function(cp) {
    var c = String.fromCodePoint(cp);
    if (/\p{Script=Hiragana}/u.test(c)) return 20;
    if (/\p{Script=Katakana}/u.test(c)) return 22;
    if (/\p{Script=Han}/u.test(c)) return 17;
    if (/\p{Script=Hangul}/u.test(c)) return 18;
    if (/\p{Script=Latin}/u.test(c)) return 25;
    if (/\p{Script=Arabic}/u.test(c)) return 2;
    if (/\p{Script=Thai}/u.test(c)) return 38;
    if (/\p{Script=Inherited}/u.test(c)) return 1;
    if (/\p{Script=Common}/u.test(c)) return 0;
    return 103;
  },
  wz_js_char_type: function(cp) {
    var c = String.fromCodePoint(cp);
    var cats = [['Lu', 1], ['Ll', 2], ['Lt', 3], ['Lm', 4], ['Lo', 5], ['Mn', 6], ['Me', 7], ['Mc', 8],
                ['Nd', 9], ['Nl', 10], ['No', 11], ['Zs', 12], ['Zl', 13], ['Zp', 14], ['Cc', 15],
                ['Cf', 16], ['Co', 17], ['Cs', 18], ['Pd', 19], ['Ps', 20], ['Pe', 21], ['Pc', 22],
                ['Po', 23], ['Sm', 24], ['Sc', 25], ['Sk', 26], ['So', 27], ['Pi', 28], ['Pf', 29]];
    for (var i = 0; i < cats.length; i++)
      if (new RegExp('\\p{' + cats[i][0] + '}', 'u').test(c)) return cats[i][1];
    return 0;
  },
  wz_js_breaks__deps: ['$WZ'],
  wz_js_breaks: function(tag, line, units, length, out, cap) {
    var text = WZ.utf16(units, length);
    var locale = WZ.str(tag);
    var found = [];
    try {
      if (line && Intl.v8BreakIterator) {
        // Chromium's own ICU line iterator, the one the desktop asks.
        var it = new Intl.v8BreakIterator([locale], {type: 'line'});
        it.adoptText(text);
        for (var p = it.next(); p !== -1; p = it.next()) found.push(p);
      } else {
        var seg = new Intl.Segmenter([locale.replace(/-u-.*$/, '')], {granularity: 'word'});
        for (var s of seg.segment(text)) if (s.index > 0) found.push(s.index);
        found.push(text.length);
      }
    } catch (e) {
      console.warn('wizzle: no break iterator for ' + locale + ': ' + e);
      return 0;
    }
    var n = Math.min(found.length, cap);
    for (var i = 0; i < n; i++) HEAP32[(out >> 2) + i] = found[i];
    return n;
  },
  wz_js_format_time__deps: ['$WZ'],
  wz_js_format_time: function(tag, style, zone, ms, out, cap) {
    var styles = ['full', 'long', 'medium', 'short'];
    var options = {timeStyle: styles[style] || 'short'};
    var z = WZ.str(zone);
    if (z) options.timeZone = z === 'Etc/UTC' ? 'UTC' : z;
    var text;
    try {
      text = new Intl.DateTimeFormat(WZ.str(tag), options).format(new Date(ms));
    } catch (e) {
      text = new Intl.DateTimeFormat('en', options).format(new Date(ms));
    }
    return stringToUTF8(text, out, cap);
  },

  // The browser's XML parser, kept to the tree pugixml's defaults give (compat/pugixml.hpp).
  wz_js_parse_xml__proxy: 'sync',
  wz_js_parse_xml__deps: ['$WZ'],
  wz_js_parse_xml: function(text, size) {
    var xml = new TextDecoder('utf-8').decode(HEAPU8.slice(text, text + size));
    var doc = new DOMParser().parseFromString(xml, 'application/xml');
    var error = doc.getElementsByTagName('parsererror')[0];
    if (error) {
      var message = error.textContent || 'malformed XML';
      var at = /line (\d+) at column (\d+)/.exec(message);
      var detail = /column \d+: (.*)/.exec(message);
      return WZ.heapString(JSON.stringify({
        error: detail ? detail[1].trim() : message.trim(),
        line: at ? +at[1] : 1, column: at ? +at[2] : 1}));
    }
    function walk(node) {
      var kids = [];
      for (var c = node.firstChild; c; c = c.nextSibling) {
        if (c.nodeType === 1) kids.push(walk(c));
        else if (c.nodeType === 3 && /\S/.test(c.data)) kids.push([3, '', c.data, [], []]);
        else if (c.nodeType === 4) kids.push([4, '', c.data, [], []]);
      }
      var attrs = [];
      for (var i = 0; i < node.attributes.length; i++) attrs.push([node.attributes[i].name, node.attributes[i].value]);
      return [2, node.nodeName, '', attrs, kids];
    }
    return WZ.heapString(JSON.stringify({tree: [walk(doc.documentElement)]}));
  },

  // The store's items (web_prefs_store.cpp). A browser with storage switched off throws.
  wz_js_storage_get__proxy: 'sync',
  wz_js_storage_get__deps: ['$WZ'],
  wz_js_storage_get: function(name) {
    try {
      var v = window.localStorage.getItem(WZ.str(name));
      return v === null ? 0 : WZ.heapString(v);
    } catch (e) {
      return 0;
    }
  },
  wz_js_storage_set__proxy: 'sync',
  wz_js_storage_set__deps: ['$WZ'],
  wz_js_storage_set: function(name, value) {
    try {
      if (value) window.localStorage.setItem(WZ.str(name), WZ.str(value));
      else window.localStorage.removeItem(WZ.str(name));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  // Removes every item whose name starts with `prefix` (stores of finished play runs).
  wz_js_storage_forget__proxy: 'sync',
  wz_js_storage_forget__deps: ['$WZ'],
  wz_js_storage_forget: function(prefix) {
    try {
      var p = WZ.str(prefix), gone = [];
      for (var i = 0; i < localStorage.length; i++) if (localStorage.key(i).startsWith(p)) gone.push(localStorage.key(i));
      gone.forEach(function(k) { localStorage.removeItem(k); });
    } catch (e) {}
  },
});
