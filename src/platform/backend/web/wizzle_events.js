// The page's events for the engine (web_input.cpp), linked with --js-library beside
// wizzle_library.js, whose $WZ they share.
mergeInto(LibraryManager.library, {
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
});
