// The page's side of the web front end, linked with --js-library: the canvas the game draws on,
// the browser's text, XML, storage and Intl answers the engine asks for, and the events that
// reach the game. Everything here is the browser's own API; no framework, no download.
mergeInto(LibraryManager.library, {
  $WZ: {
    canvas: null,
    ctx: null,
    logical: [750, 1334],
    view: {scale: 1, x: 0, y: 0, dpr: 1},  // logical → CSS pixels, and CSS → device pixels
    base: [1, 0, 0, 1, 0, 0],  // logical (y up) → canvas pixels
    sprites: [],               // id → {img, state, w, h, tinted: Map}
    spriteIds: null,  // path → id; made in wz_js_init, as a library object is copied as text
    dirty: true,               // something changed on screen the engine does not know of
    textCanvas: null,
    fontSlots: {
      latin: '"Wizzle Sans"', arabic: '"Wizzle Arabic"', deva: '"Wizzle Devanagari"',
      thai: '"Wizzle Thai"',
    },
    str: function(ptr) { return ptr ? UTF8ToString(ptr) : ''; },
    utf16: function(ptr, length) {
      var s = '';
      for (var i = 0; i < length; i += 4096)
        s += String.fromCharCode.apply(null, HEAPU16.subarray((ptr >> 1) + i, (ptr >> 1) + Math.min(length, i + 4096)));
      return s;
    },
    // A malloc'd UTF-8 copy of a string, for C++ to free.
    heapString: function(s) {
      var n = lengthBytesUTF8(s) + 1;
      var p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    },
    // The logical screen letter-boxed into the page, at the device's pixel ratio.
    layout: function() {
      var c = WZ.canvas;
      var dpr = window.devicePixelRatio || 1;
      var w = window.innerWidth, h = window.innerHeight;
      var s = Math.min(w / WZ.logical[0], h / WZ.logical[1]);
      var cw = Math.round(w * dpr), ch = Math.round(h * dpr);
      if (c.width !== cw || c.height !== ch) { c.width = cw; c.height = ch; }
      c.style.width = w + 'px';
      c.style.height = h + 'px';
      WZ.view = {scale: s, x: (w - WZ.logical[0] * s) / 2, y: (h - WZ.logical[1] * s) / 2, dpr: dpr};
      var k = s * dpr;
      WZ.base = [k, 0, 0, -k, WZ.view.x * dpr, (WZ.view.y + WZ.logical[1] * s) * dpr];
      WZ.dirty = true;
    },
    // base · world, as canvas's setTransform takes it.
    transform: function(a, b, c, d, e, f) {
      var m = WZ.base;
      WZ.ctx.setTransform(m[0] * a + m[2] * b, m[1] * a + m[3] * b, m[0] * c + m[2] * d,
                          m[1] * c + m[3] * d, m[0] * e + m[2] * f + m[4], m[1] * e + m[3] * f + m[5]);
    },
    cssColor: function(r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },
    // The picture multiplied by a colour, kept per colour and size: canvas has no tinted blit.
    tinted: function(sprite, r, g, b, px) {
      var size = Math.max(16, Math.min(2048, Math.pow(2, Math.ceil(Math.log2(Math.max(px, 1))))));
      var key = r.toFixed(3) + ',' + g.toFixed(3) + ',' + b.toFixed(3) + '@' + size;
      var hit = sprite.tinted.get(key);
      if (hit) return hit;
      var aspect = sprite.h > 0 ? sprite.w / sprite.h : 1;
      var w = aspect >= 1 ? size : Math.max(1, Math.round(size * aspect));
      var h = aspect >= 1 ? Math.max(1, Math.round(size / aspect)) : size;
      var t = document.createElement('canvas');
      t.width = w; t.height = h;
      var tc = t.getContext('2d');
      tc.drawImage(sprite.img, 0, 0, w, h);
      tc.globalCompositeOperation = 'multiply';
      tc.fillStyle = WZ.cssColor(r, g, b, 1);
      tc.fillRect(0, 0, w, h);
      tc.globalCompositeOperation = 'destination-in';
      tc.drawImage(sprite.img, 0, 0, w, h);
      if (sprite.tinted.size > 64) sprite.tinted.clear();
      sprite.tinted.set(key, t);
      return t;
    },
    fontCss: function(weight, slot, cjk, size) {
      var cjkFamily = {jp: '"Noto Sans CJK JP"', kr: '"Noto Sans CJK KR"', tc: '"Noto Sans CJK TC"'}[cjk] || '"Noto Sans CJK SC"';
      var order = slot === 'arabic' ? [WZ.fontSlots.arabic, WZ.fontSlots.latin]
                : slot === 'thai' ? [WZ.fontSlots.thai, WZ.fontSlots.latin]
                : [WZ.fontSlots.latin, WZ.fontSlots.arabic];
      order.push(WZ.fontSlots.deva, WZ.fontSlots.thai, cjkFamily, '"Noto Color Emoji"', 'sans-serif');
      return (weight ? 'bold ' : '') + size + 'px ' + order.join(', ');
    },
    // What a browser allows only from a touch: the motion sensor's permission (iOS) and sound.
    firstTouch: function() {
      if (WZ.touched) return;
      WZ.touched = true;
      if (typeof DeviceMotionEvent !== 'undefined' && DeviceMotionEvent.requestPermission)
        DeviceMotionEvent.requestPermission().catch(function() {});
      if (WZ.onFirstTouch) WZ.onFirstTouch();
    },
    measureCtx: function() {
      if (!WZ.textCanvas) WZ.textCanvas = document.createElement('canvas').getContext('2d');
      return WZ.textCanvas;
    },
  },

  wz_js_init__deps: ['$WZ'],
  wz_js_init: function(width, height) {
    WZ.logical = [width, height];
    WZ.spriteIds = new Map();
    WZ.sprites = [];
    WZ.canvas = document.getElementById('screen');
    WZ.ctx = WZ.canvas.getContext('2d', {alpha: false});
    WZ.layout();
    window.addEventListener('resize', WZ.layout);
  },

  wz_js_now__deps: ['$WZ'],
  wz_js_now: function() { return performance.now(); },

  wz_js_query__deps: ['$WZ'],
  wz_js_query: function(name) {
    var v = new URLSearchParams(location.search).get(WZ.str(name));
    return v === null ? 0 : WZ.heapString(v);
  },

  // A performance mark, once the frame it belongs to is on the screen.
  wz_js_mark__deps: ['$WZ'],
  wz_js_mark: function(name) {
    var n = WZ.str(name);
    requestAnimationFrame(function() { performance.mark(n); });
  },

  wz_js_set_title__proxy: 'sync',
  wz_js_set_title__deps: ['$WZ'],
  wz_js_set_title: function(text) { document.title = WZ.str(text); },

  // A link the game opens, in a new tab. Opened without a handle back to the page (noopener),
  // which the browser then never returns, so a blocked tab cannot be told from an opened one.
  wz_js_open_url__proxy: 'sync',
  wz_js_open_url__deps: ['$WZ'],
  wz_js_open_url: function(url) {
    window.open(WZ.str(url), '_blank', 'noopener');
    return 1;
  },

  wz_js_frame_begin__deps: ['$WZ'],
  wz_js_frame_begin: function(r, g, b, a) {
    var ctx = WZ.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, WZ.canvas.width, WZ.canvas.height);
    WZ.transform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = WZ.cssColor(r, g, b, a);
    ctx.fillRect(0, 0, WZ.logical[0], WZ.logical[1]);
    ctx.save();  // the clip stack starts here
    WZ.clipDepth = 0;
    WZ.dirty = false;
  },

  wz_js_frame_end__deps: ['$WZ'],
  wz_js_frame_end: function() {
    while (WZ.clipDepth > 0) { WZ.ctx.restore(); WZ.clipDepth--; }
    WZ.ctx.restore();
  },

  // Whether the page changed the picture under the engine (a resize, a picture that arrived).
  wz_js_needs_redraw__deps: ['$WZ'],
  wz_js_needs_redraw: function() { return WZ.dirty ? 1 : 0; },

  // Clips nest: each is set inside the ones before; an empty rect leaves nothing drawable.
  wz_js_clip_push__deps: ['$WZ'],
  wz_js_clip_push: function(x, y, w, h) {
    var ctx = WZ.ctx;
    ctx.save();
    WZ.clipDepth++;
    WZ.transform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(x, y, Math.max(w, 0), Math.max(h, 0));
    ctx.clip();
  },

  wz_js_clip_pop__deps: ['$WZ'],
  wz_js_clip_pop: function() {
    if (WZ.clipDepth > 0) { WZ.ctx.restore(); WZ.clipDepth--; }
  },

  // A picture by its path beside the page; the browser fetches and rasterises it (SVG too).
  wz_js_sprite__deps: ['$WZ'],
  wz_js_sprite: function(path) {
    var url = WZ.str(path);
    if (WZ.spriteIds.has(url)) return WZ.spriteIds.get(url);
    var id = WZ.sprites.length;
    var s = {img: new Image(), state: 0, w: 0, h: 0, tinted: new Map()};
    s.img.onload = function() { s.state = 1; s.w = s.img.naturalWidth; s.h = s.img.naturalHeight; WZ.dirty = true; };
    s.img.onerror = function() { s.state = -1; console.warn('wizzle: cannot load ' + url); };
    if (/\.svg$/i.test(url)) {
      // An SVG that gives only a viewBox (every Twemoji does) has no size of its own in an
      // <img>; it gets the viewBox's, as the desktop's sprite table reads it.
      fetch(url).then(function(r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.text();
      }).then(function(text) {
        var doc = new DOMParser().parseFromString(text, 'image/svg+xml');
        var root = doc.documentElement;
        var box = (root.getAttribute('viewBox') || '').split(/[\s,]+/).map(Number);
        if (!root.getAttribute('width') && box.length === 4) {
          root.setAttribute('width', box[2]);
          root.setAttribute('height', box[3]);
        }
        var blob = new Blob([new XMLSerializer().serializeToString(doc)], {type: 'image/svg+xml'});
        s.img.src = URL.createObjectURL(blob);
      }).catch(function(e) { s.state = -1; console.warn('wizzle: cannot load ' + url + ': ' + e); });
    } else {
      s.img.src = url;
    }
    WZ.sprites.push(s);
    WZ.spriteIds.set(url, id);
    return id;
  },

  wz_js_sprite_state__deps: ['$WZ'],
  wz_js_sprite_state: function(id) { var s = WZ.sprites[id]; return s ? s.state : -1; },

  // Quads of one picture (or of a solid colour for id -1): 8 floats each, the local rect
  // x0 y0 x1 y1 and the picture's part u0 v0 u1 v1 (v up), drawn through `world`.
  wz_js_draw_quads__deps: ['$WZ'],
  wz_js_draw_quads: function(id, world, quads, count, r, g, b, a, screenPx) {
    var ctx = WZ.ctx;
    var w = HEAPF32.subarray(world >> 2, (world >> 2) + 6);
    var q = HEAPF32.subarray(quads >> 2, (quads >> 2) + count * 8);
    WZ.transform(w[0], w[1], w[2], w[3], w[4], w[5]);
    ctx.globalAlpha = Math.max(0, Math.min(1, a));
    if (id < 0) {
      ctx.fillStyle = WZ.cssColor(r, g, b, 1);
      for (var i = 0; i < count; i++) {
        var o = i * 8;
        ctx.fillRect(q[o], q[o + 1], q[o + 2] - q[o], q[o + 3] - q[o + 1]);
      }
      return;
    }
    var s = WZ.sprites[id];
    if (!s || s.state !== 1) return;
    var white = r > 0.999 && g > 0.999 && b > 0.999;
    var src = white && s.w > 0 ? s.img : WZ.tinted(s, r, g, b, screenPx);
    var sw = white ? s.w : src.width, sh = white ? s.h : src.height;
    for (var i = 0; i < count; i++) {
      var o = i * 8;
      var x0 = q[o], y0 = q[o + 1], x1 = q[o + 2], y1 = q[o + 3];
      var u0 = q[o + 4], v0 = q[o + 5], u1 = q[o + 6], v1 = q[o + 7];
      if (x1 - x0 === 0 || y1 - y0 === 0) continue;
      // Local space is y up and the picture is y down: draw it flipped into the rect.
      ctx.save();
      ctx.translate(x0, y1);
      ctx.scale((x1 - x0) / ((u1 - u0) * sw || 1), -(y1 - y0) / ((v1 - v0) * sh || 1));
      ctx.drawImage(src, u0 * sw, (1 - v1) * sh, (u1 - u0) * sw, (v1 - v0) * sh, 0, 0, (u1 - u0) * sw, (v1 - v0) * sh);
      ctx.restore();
    }
  },

  // Triangles with picture coordinates (x y u v per vertex), for radial fills and the like:
  // each is clipped and drawn with the affine map that takes the picture onto it.
  wz_js_draw_triangles__deps: ['$WZ'],
  wz_js_draw_triangles: function(id, world, verts, indices, count, r, g, b, a, screenPx) {
    var ctx = WZ.ctx;
    var w = HEAPF32.subarray(world >> 2, (world >> 2) + 6);
    var v = HEAPF32, ix = HEAP32;
    WZ.transform(w[0], w[1], w[2], w[3], w[4], w[5]);
    ctx.globalAlpha = Math.max(0, Math.min(1, a));
    var s = id >= 0 ? WZ.sprites[id] : null;
    if (id >= 0 && (!s || s.state !== 1)) return;
    var white = r > 0.999 && g > 0.999 && b > 0.999;
    var src = s ? (white ? s.img : WZ.tinted(s, r, g, b, screenPx)) : null;
    var sw = s ? (white ? s.w : src.width) : 0, sh = s ? (white ? s.h : src.height) : 0;
    if (!s) ctx.fillStyle = WZ.cssColor(r, g, b, 1);
    for (var t = 0; t < count; t += 3) {
      var p = [], uv = [];
      for (var k = 0; k < 3; k++) {
        var o = (verts >> 2) + ix[(indices >> 2) + t + k] * 4;
        p.push(v[o], v[o + 1]);
        uv.push(v[o + 2] * sw, (1 - v[o + 3]) * sh);
      }
      ctx.save();
      ctx.beginPath();
      ctx.moveTo(p[0], p[1]); ctx.lineTo(p[2], p[3]); ctx.lineTo(p[4], p[5]);
      ctx.closePath();
      if (!s) { ctx.fill(); ctx.restore(); continue; }
      ctx.clip();
      // Solve the map from picture pixels to local space that takes the three uv to the three p.
      var du1 = uv[2] - uv[0], dv1 = uv[3] - uv[1], du2 = uv[4] - uv[0], dv2 = uv[5] - uv[1];
      var det = du1 * dv2 - du2 * dv1;
      if (Math.abs(det) > 1e-9) {
        var dx1 = p[2] - p[0], dy1 = p[3] - p[1], dx2 = p[4] - p[0], dy2 = p[5] - p[1];
        var ma = (dx1 * dv2 - dx2 * dv1) / det, mb = (dy1 * dv2 - dy2 * dv1) / det;
        var mc = (dx2 * du1 - dx1 * du2) / det, md = (dy2 * du1 - dy1 * du2) / det;
        ctx.transform(ma, mb, mc, md, p[0] - ma * uv[0] - mc * uv[1], p[1] - mb * uv[0] - md * uv[1]);
        ctx.drawImage(src, 0, 0, sw, sh);
      }
      ctx.restore();
    }
  },

  // Text: advances of each UTF-16 unit's code point, measured in the run of the whole
  // paragraph so joined Arabic and shaped Devanagari get their widths in context.
  wz_js_text_advances__deps: ['$WZ'],
  wz_js_text_advances: function(weight, slot, cjk, units, length, rtl, out) {
    var ctx = WZ.measureCtx();
    var text = WZ.utf16(units, length);
    ctx.font = WZ.fontCss(weight, WZ.str(slot), WZ.str(cjk), 100);
    ctx.direction = rtl ? 'rtl' : 'ltr';
    var cps = Array.from(text);
    var before = 0, prefix = '';
    for (var i = 0; i < cps.length; i++) {
      prefix += cps[i];
      var wd = ctx.measureText(prefix).width;
      HEAPF32[(out >> 2) + i] = (wd - before) / 100;
      before = wd;
    }
    return cps.length;
  },

  // The font's line box in em: ascent and descent of the label's own face.
  wz_js_font_box__deps: ['$WZ'],
  wz_js_font_box: function(weight, slot, cjk, out) {
    var ctx = WZ.measureCtx();
    ctx.font = WZ.fontCss(weight, WZ.str(slot), WZ.str(cjk), 100);
    var m = ctx.measureText('Hg');
    HEAPF32[out >> 2] = (m.fontBoundingBoxAscent || 80) / 100;
    HEAPF32[(out >> 2) + 1] = (m.fontBoundingBoxDescent || 20) / 100;
  },

  wz_js_text_width__deps: ['$WZ'],
  wz_js_text_width: function(weight, slot, cjk, text, size, rtl) {
    var ctx = WZ.measureCtx();
    ctx.font = WZ.fontCss(weight, WZ.str(slot), WZ.str(cjk), size);
    ctx.direction = rtl ? 'rtl' : 'ltr';
    return ctx.measureText(WZ.str(text)).width;
  },

  // One laid-out line: its left edge at x, its baseline at y (local space, y up), through
  // `world`; `mirror` draws it turned about its own centre, for labels seen in a mirror.
  wz_js_draw_text_line__deps: ['$WZ'],
  wz_js_draw_text_line: function(weight, slot, cjk, text, size, rtl, x, y, width, world, r, g, b, a, mirror) {
    var ctx = WZ.ctx;
    var w = HEAPF32.subarray(world >> 2, (world >> 2) + 6);
    WZ.transform(w[0], w[1], w[2], w[3], w[4], w[5]);
    ctx.globalAlpha = Math.max(0, Math.min(1, a));
    ctx.fillStyle = WZ.cssColor(r, g, b, 1);
    ctx.font = WZ.fontCss(weight, WZ.str(slot), WZ.str(cjk), size);
    ctx.direction = rtl ? 'rtl' : 'ltr';
    ctx.textAlign = rtl ? 'right' : 'left';
    ctx.textBaseline = 'alphabetic';
    ctx.save();
    ctx.translate(mirror ? x + width : x, y);
    ctx.scale(mirror ? -1 : 1, -1);  // glyphs stand upright in a y-up space
    ctx.fillText(WZ.str(text), rtl ? width : 0, 0);
    ctx.restore();
  },

  // The page's events to the engine (web_input.cpp). Pointers carry every finger of a touch
  // screen; the mouse is pointer 0 so that it hovers as finger 0 does in the window.
  wz_js_listen__deps: ['$WZ'],
  wz_js_listen: function() {
    var c = WZ.canvas;
    c.style.touchAction = 'none';
    function logical(e) {
      var r = c.getBoundingClientRect();
      var v = WZ.view;
      return [(e.clientX - r.left - v.x) / v.scale, WZ.logical[1] - (e.clientY - r.top - v.y) / v.scale];
    }
    function id(e) { return e.pointerType === 'mouse' ? 0 : e.pointerId + 1; }
    function send(kind) {
      return function(e) {
        var p = logical(e);
        if (kind === 0) {
          try { c.setPointerCapture(e.pointerId); } catch (x) {}
          WZ.firstTouch();
        }
        if (kind === 1 && e.pointerType !== 'mouse' && e.buttons === 0) return;
        Module._wz_web_pointer(kind, id(e), p[0], p[1]);
        e.preventDefault();
      };
    }
    var keyNames = {Space: 'Space', Escape: 'Escape', Enter: 'Return', NumpadEnter: 'Return',
                    Backspace: 'Backspace', Tab: 'Tab', ShiftLeft: 'Shift', ShiftRight: 'Shift'};
    function keyName(e) {
      if (/^Key[A-Z]$/.test(e.code)) return e.code.slice(3);
      if (/^Digit[0-9]$/.test(e.code)) return e.code.slice(5);
      if (/^F([1-9]|1[0-2])$/.test(e.code)) return e.code;
      return keyNames[e.code] || '';
    }
    // On a computer the arrows tilt the phone, as in the window, until a real sensor speaks.
    var tilt = {ArrowLeft: [-0.8, 0], ArrowRight: [0.8, 0], ArrowUp: [0, -0.8], ArrowDown: [0, 0.8]};
    var held = {};
    function sendTilt() {
      if (WZ.sensed) return;
      var x = 0, z = 0;
      for (var k in held) { x += tilt[k][0]; z += tilt[k][1]; }
      Module._wz_web_motion(x, -1, z);
    }
    function key(down) {
      return function(e) {
        if (e.target === WZ.textInput) return;  // the text field reports what it types itself
        WZ.firstTouch();  // a key counts as the page being touched, for sound
        if (tilt[e.code]) {
          if (down) held[e.code] = 1; else delete held[e.code];
          sendTilt();
          e.preventDefault();
          return;
        }
        var name = keyName(e);
        if (!name || (down && e.repeat)) return;
        var p = WZ.heapString(name);
        Module._wz_web_key(down ? 1 : 0, p);
        _free(p);
        e.preventDefault();
      };
    }
    function motion(e) {
      var a = e.accelerationIncludingGravity;
      if (!a || a.x === null) return;
      WZ.sensed = true;
      // The browser reports the push that holds the phone up, in m/s²; the engine wants the
      // pull of gravity in g, on the same axes: upright reads (0, -1, 0).
      Module._wz_web_motion(-a.x / 9.80665, -a.y / 9.80665, -a.z / 9.80665);
    }
    function visibility() { Module._wz_web_focus(document.hidden ? 0 : 1); }
    function pagehide() { Module._wz_web_focus(0); }
    function pageshow(e) { if (e.persisted) Module._wz_web_focus(1); }
    // The browser's back button is the phone's back key: one history entry is kept in hand,
    // and going back to before it asks the game instead of leaving the page.
    function popstate() {
      Module._wz_web_back();
      history.pushState({wizzle: true}, '');
    }
    history.pushState({wizzle: true}, '');
    // Typing goes through a real text field, so a phone opens its own keyboard for it. The field
    // keeps one space in it: a phone's keyboard sends no key for Backspace, only the deletion,
    // and there must be something to delete.
    var field = WZ.textInput = document.getElementById('typing');
    var kSentinel = ' ';
    function pressKey(name) {
      var p = WZ.heapString(name);
      Module._wz_web_key(1, p);
      Module._wz_web_key(0, p);
      _free(p);
    }
    function typed(e) {
      var v = field.value;
      if (v.length < kSentinel.length) {
        pressKey('Backspace');
      } else if (v.length > kSentinel.length) {
        var added = v.startsWith(kSentinel) ? v.slice(kSentinel.length) : v;
        added = added.replace(/\r?\n/g, '\n');
        var p = WZ.heapString(added);
        Module._wz_web_text(p);
        _free(p);
      }
      field.value = kSentinel;
      field.setSelectionRange(kSentinel.length, kSentinel.length);
    }
    function fieldKey(e) {
      if (e.key === 'Enter') { pressKey('Return'); e.preventDefault(); }
    }
    WZ.listeners = [
      [field, 'input', typed], [field, 'keydown', fieldKey],
      [c, 'pointerdown', send(0)], [c, 'pointermove', send(1)], [c, 'pointerup', send(2)],
      [c, 'pointercancel', send(3)], [window, 'keydown', key(true)], [window, 'keyup', key(false)],
      [window, 'devicemotion', motion], [document, 'visibilitychange', visibility],
      [window, 'pagehide', pagehide], [window, 'pageshow', pageshow], [window, 'popstate', popstate],
      [c, 'contextmenu', function(e) { e.preventDefault(); }],
    ];
    WZ.listeners.forEach(function(l) { l[0].addEventListener(l[1], l[2], {passive: false}); });
  },
  // Opens the keyboard while a text field of the game has it (numbers only for a number field),
  // and puts it away after.
  wz_js_keyboard__deps: ['$WZ'],
  wz_js_keyboard: function(show, numeric) {
    var field = WZ.textInput;
    if (!field) return;
    if (show) {
      field.setAttribute('inputmode', numeric ? 'decimal' : 'text');
      field.value = ' ';
      field.focus({preventScroll: true});
      field.setSelectionRange(1, 1);
    } else {
      field.blur();
    }
  },

  wz_js_unlisten__deps: ['$WZ'],
  wz_js_unlisten: function() {
    (WZ.listeners || []).forEach(function(l) { l[0].removeEventListener(l[1], l[2]); });
    WZ.listeners = [];
  },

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
