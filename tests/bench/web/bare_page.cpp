// The yardstick tests/bench/web/startup.mjs measures the page's start-up against: the smallest
// Emscripten page that draws one line of text on a canvas and marks when it has.
#include <emscripten.h>

int main() {
    EM_ASM({
        var c = document.getElementById('screen');
        c.width = 750;
        c.height = 1334;
        var ctx = c.getContext('2d');
        ctx.fillStyle = '#fff';
        ctx.fillRect(0, 0, 750, 1334);
        ctx.fillStyle = '#000';
        ctx.font = '40px sans-serif';
        ctx.fillText('Hello from WebAssembly', 40, 200);
        requestAnimationFrame(function() { performance.mark('wizzle-menu'); });
    });
    return 0;
}
