// The web page in a real browser: Debian's Chromium, headless, driven by playwright-core.
// Serves build-web/ (scripts/web build makes it), then
//   - runs play scripts inside the page through its `play` parameter and reads the title,
//   - opens the game in a phone-sized touch viewport, waits for the first menu, taps it with a
//     real touch and finds what the tap stored kept across a reload,
//   - with --screens DIR, writes the menu in English, Arabic and Japanese there.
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
    const menu = async () => {
      await page.waitForFunction(() => performance.getEntriesByName('wizzle-menu').length > 0, null,
                                 {timeout: 90000, polling: 100});
      return page.evaluate(() => performance.getEntriesByName('wizzle-menu')[0].startTime);
    };
    // A point of the logical 750 × 1334 screen (y down, as a picture of it reads) on the page,
    // letter-boxed as the page shows it.
    const onPage = (x, y) => {
      const s = Math.min(390 / 750, 844 / 1334);
      return [(390 - 750 * s) / 2 + x * s, (844 - 1334 * s) / 2 + y * s];
    };
    const store = () => page.evaluate(() => JSON.parse(localStorage.getItem('wizzle-prefs /wizzle-data/prefs.sqlite') || '{}'));
    await page.goto(base);
    const ms = await menu();
    check('the first menu stands and takes a tap', errors.length === 0,
          `${ms.toFixed(0)} ms after navigation${errors.length ? '; ' + errors.join('; ') : ''}`);
    if (screens) {
      mkdirSync(screens, {recursive: true});
      await page.waitForTimeout(1500);  // the daily calendar pops in
      await page.screenshot({path: path.join(screens, 'menu-en.png')});
    }
    // A real touch on the calendar's Collect button collects the day's keys, and the store keeps
    // them across a reload.
    await page.waitForTimeout(1500);
    const before = await store();
    await page.touchscreen.tap(...onPage(375, 790));
    await page.waitForTimeout(1500);
    const after = await store();
    const changed = Object.keys(after).filter(k => JSON.stringify(after[k]) !== JSON.stringify(before[k]));
    check('a tap on Collect reaches the game and is stored', changed.length > 0, changed.join(', '));
    await page.reload();
    await menu();
    await page.waitForTimeout(1500);
    const reloaded = await store();
    const lost = changed.filter(k => JSON.stringify(reloaded[k]) !== JSON.stringify(after[k]));
    check('what the tap stored survives a reload', changed.length > 0 && lost.length === 0,
          lost.length ? 'changed again or lost: ' + lost.join(', ') : `${changed.length} keys kept`);
    if (screens) await page.screenshot({path: path.join(screens, 'menu-after-reload.png')});
    await context.close();
  }

  // The browser's back button is the phone's back key: it closes the daily calendar.
  {
    const context = await browser.newContext({viewport: {width: 390, height: 844},
                                              deviceScaleFactor: 3, hasTouch: true, isMobile: true});
    const page = await context.newPage();
    await page.goto(base);
    await page.waitForFunction(() => performance.getEntriesByName('wizzle-menu').length > 0, null,
                               {timeout: 90000, polling: 100});
    await page.waitForTimeout(1500);
    // The colour of the canvas under a point of the logical screen (y down).
    const colourAt = (x, y) => page.evaluate(([x, y]) => {
      const c = document.getElementById('screen');
      const k = c.width / window.innerWidth;
      const s = Math.min(window.innerWidth / 750, window.innerHeight / 1334);
      const px = ((window.innerWidth - 750 * s) / 2 + x * s) * k;
      const py = ((window.innerHeight - 1334 * s) / 2 + y * s) * k;
      const probe = document.createElement('canvas');
      probe.width = probe.height = 1;
      probe.getContext('2d').drawImage(c, px, py, 1, 1, 0, 0, 1, 1);
      return Array.from(probe.getContext('2d').getImageData(0, 0, 1, 1).data.slice(0, 3));
    }, [x, y]);
    const green = ([r, g, b]) => g > 150 && r < 100 && b < 150;  // the Collect button
    const open = green(await colourAt(300, 790));
    await page.goBack();
    await page.waitForTimeout(1500);
    const after = await colourAt(300, 790);
    check("the browser's back closes the daily calendar", open && !green(after),
          `calendar ${open ? 'open' : 'not seen'} before, ${green(after) ? 'still open' : 'closed'} after`);
    await context.close();
  }

  // The first menu in the languages that test the text engine hardest: joined right-to-left
  // Arabic and Japanese, for a look beside the desktop's screenshots.
  if (screens) {
    for (const lang of ['ar', 'ja']) {
      const context = await browser.newContext({viewport: {width: 390, height: 844},
                                                deviceScaleFactor: 3, hasTouch: true, isMobile: true});
      const page = await context.newPage();
      await page.goto(`${base}?lang=${lang}`);
      await page.waitForFunction(() => performance.getEntriesByName('wizzle-menu').length > 0, null,
                                 {timeout: 90000, polling: 100});
      await page.waitForTimeout(3000);
      await page.screenshot({path: path.join(screens, `menu-${lang}.png`)});
      await context.close();
    }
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
