// The page's side of the web front end, linked with --js-library: the page itself and the canvas
// the game draws on, pictures and text included (wizzle_events.js and wizzle_services.js beside
// it hold the events and the browser's services). Everything here is the browser's own API; no
// framework, no download.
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
});
