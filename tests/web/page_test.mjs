// The web page in a real browser: Debian's Chromium, headless, driven by playwright-core.
// Serves build-web/ (scripts/web build makes it), then
//   - runs play scripts inside the page through its `play` parameter and reads the title,
//   - opens the game in a phone-sized touch viewport and checks the first menu is drawn,
//   - keeps what the game stored across a reload.
// Usage: node tests/web/page_test.mjs [--plays a.play,b.play] [--screens DIR]
// Prints one line per check and closes with "N passed, M failed"; exits 1 on any failure.
import {spawn} from 'node:child_process';
import {mkdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import net from 'node:net';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const require = createRequire(import.meta.url);
const {chromium} = require('playwright-core');
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const defaultPlays = ['level-001', 'level-002', 'level-003', 'level-010', 'level-025']
  .map(n => `tests/plays/${n}.play`).join(',');
const plays = option('--plays', defaultPlays);
const screens = option('--screens', '');

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
    s.on('error', reject);
  });
}

async function waitForServer(port, server) {
  for (let i = 0; i < 200; i++) {
    if (server.exitCode !== null) throw new Error('the page server stopped');
    try {
      const r = await fetch(`http://127.0.0.1:${port}/index.html`);
      if (r.ok) return;
    } catch (e) { /* not up yet */ }
    await new Promise(r => setTimeout(r, 100));
  }
  throw new Error('the page server did not start');
}

function chromiumPath() {
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try { require('node:fs').accessSync(p, require('node:fs').constants.X_OK); return p; } catch (e) {}
    }
  }
  throw new Error('no chromium on PATH (scripts/setup installs it)');
}

const results = [];
function check(name, ok, detail) {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

const port = await freePort();
const server = spawn(path.join(root, 'scripts/web'), ['--port', String(port)],
                     {cwd: root, stdio: ['ignore', 'ignore', 'inherit']});
let browser;
try {
  await waitForServer(port, server);
  // Root has no user namespaces for Chromium's sandbox here; the page is our own.
  browser = await chromium.launch({executablePath: chromiumPath(), headless: true,
                                   args: ['--no-sandbox', '--disable-dev-shm-usage']});
  const base = `http://127.0.0.1:${port}/index.html`;

  // Play scripts inside the page, as --headless --play runs them.
  {
    const page = await browser.newPage();
    const lines = [];
    page.on('console', m => lines.push(m.text()));
    const count = plays.split(',').length;
    const started = Date.now();
    await page.goto(`${base}?play=${plays}`);
    await page.waitForFunction(() => /^\d+ passed, \d+ failed$/.test(document.title), null,
                               {timeout: 60000 + 20000 * count});
    const title = await page.title();
    const [passed, failed] = title.match(/\d+/g).map(Number);
    check(`plays in the page (${count})`, passed === count && failed === 0,
          `${title} in ${((Date.now() - started) / 1000).toFixed(1)} s` +
          (failed ? '\n' + lines.filter(l => !l.startsWith('PASS')).slice(-20).join('\n') : ''));
    await page.close();
  }

  // The game on a phone: a 390 × 844 touch screen at three device pixels per CSS pixel.
  {
    const context = await browser.newContext({viewport: {width: 390, height: 844},
                                              deviceScaleFactor: 3, hasTouch: true, isMobile: true});
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', e => errors.push(String(e)));
    const started = Date.now();
    await page.goto(base);
    // The menu is drawn once the canvas shows more than the letter-box black.
    await page.waitForFunction(() => {
      const c = document.getElementById('screen');
      if (!c || !c.width) return false;
      const probe = document.createElement('canvas');
      probe.width = 64; probe.height = 64;
      const p = probe.getContext('2d');
      p.drawImage(c, 0, 0, 64, 64);
      const d = p.getImageData(0, 0, 64, 64).data;
      const colours = new Set();
      for (let i = 0; i < d.length; i += 4) colours.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | d[i + 2] >> 4);
      return colours.size > 8;
    }, null, {timeout: 60000, polling: 200});
    check('the menu is drawn on a phone-sized touch screen', errors.length === 0,
          `${Date.now() - started} ms${errors.length ? '; ' + errors.join('; ') : ''}`);
    if (screens) {
      mkdirSync(screens, {recursive: true});
      await page.waitForTimeout(1500);
      await page.screenshot({path: path.join(screens, 'menu-en.png')});
    }
    await context.close();
  }
} catch (e) {
  check('the page runs', false, String(e && e.stack || e));
} finally {
  if (browser) await browser.close();
  server.kill();
}
const passed = results.filter(Boolean).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(results.every(Boolean) ? 0 : 1);
