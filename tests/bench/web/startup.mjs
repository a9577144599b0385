// The page's start-up in headless Chromium against the smallest Emscripten page that draws one
// line of text (bare_page.cpp): the time from navigation until the first menu stands and takes a
// tap (the page's "wizzle-menu" mark), the ratio of the two, and the page's memory at the menu.
// Usage: node tests/bench/web/startup.mjs [RUNS]   (after scripts/web build)
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import {statSync, readFileSync} from 'node:fs';
import {gzipSync} from 'node:zlib';
import net from 'node:net';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const require = createRequire(import.meta.url);
const {chromium} = require('playwright-core');
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const runs = Number(process.argv[2] || 5);

const port = await new Promise(resolve => {
  const s = net.createServer();
  s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
});
const server = spawn(path.join(root, 'scripts/web'), ['--port', String(port)],
                     {cwd: root, stdio: ['ignore', 'ignore', 'inherit']});
for (let i = 0; i < 300; i++) {
  try { if ((await fetch(`http://127.0.0.1:${port}/index.html`)).ok) break; } catch (e) {}
  await new Promise(r => setTimeout(r, 100));
}
const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true,
                                       args: ['--no-sandbox', '--enable-precise-memory-info']});

async function once(url) {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                                            hasTouch: true, isMobile: true});
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('wizzle-menu').length > 0, null,
                             {timeout: 120000, polling: 50});
  const r = await page.evaluate(() => ({
    ms: performance.getEntriesByName('wizzle-menu')[0].startTime,
    first: (performance.getEntriesByName('wizzle-first-frame')[0] || {startTime: 0}).startTime,
    js: performance.memory ? performance.memory.usedJSHeapSize : 0,
    wasm: typeof HEAP8 !== 'undefined' ? HEAP8.length : 0,
  }));
  await context.close();
  return r;
}

const median = xs => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const bare = [], game = [];
for (let i = 0; i < runs; i++) {
  bare.push(await once(`http://127.0.0.1:${port}/bench/index.html`));
  game.push(await once(`http://127.0.0.1:${port}/index.html`));
}
await browser.close();
server.kill();

const mib = n => (n / 1048576).toFixed(1) + ' MiB';
const wasm = readFileSync(path.join(root, 'build-web/wizzle.wasm'));
const bareMs = median(bare.map(r => r.ms)), gameMs = median(game.map(r => r.ms));
console.log(`runs: ${runs} each, medians`);
console.log(`bare page, one line of text drawn:  ${bareMs.toFixed(0)} ms`);
const firstMs = median(game.map(r => r.first));
console.log(`game, first frame (loading screen): ${firstMs.toFixed(0)} ms (${(firstMs / bareMs).toFixed(1)}x)`);
console.log(`game, first menu takes a tap:       ${gameMs.toFixed(0)} ms (${(gameMs / bareMs).toFixed(1)}x; ` +
            'the loading bar eases in game time, as in the window)');
console.log(`wizzle.wasm: ${mib(wasm.length)}, ${mib(gzipSync(wasm, {level: 9}).length)} gzipped; ` +
            `wizzle.data: ${mib(statSync(path.join(root, 'build-web/wizzle.data')).size)}`);
console.log(`memory at the menu: wasm heap ${mib(median(game.map(r => r.wasm)))}, ` +
            `JS heap ${mib(median(game.map(r => r.js)))}`);
