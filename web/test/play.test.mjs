// The web build in headless Chromium: level 1 is won with a stroke drawn through real pointer
// events, the page shows it, and the stars are still there after a reload.
// Run: node --test web/test/play.test.mjs (after scripts/build-web.sh). NUBBO_WEB_DIR names
// the built folder, NUBBO_SHOT_DIR where screenshots go, CHROMIUM the browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.NUBBO_WEB_DIR || path.join(here, '../../build-web'));
const shots = path.resolve(process.env.NUBBO_SHOT_DIR || path.join(site, 'screenshots'));

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };

// Serves the built folder on loopback; nothing outside it.
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Content-Length': fs.statSync(file).size, 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('which', [name], { encoding: 'utf8' }).trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH; set CHROMIUM');
}

async function launch(profile) {
  const args = [
    // WebGL without a GPU.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // The machine's network is closed: no calls home.
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--no-first-run', '--mute-audio', '--autoplay-policy=no-user-gesture-required',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root otherwise
  return puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args });
}

// Waits in real time: the game's frames come from the page's animation frames.
async function until(page, what, predicate, arg, timeout = 60000) {
  try {
    await page.waitForFunction(predicate, { timeout, polling: 100 }, arg);
  } catch (error) {
    const report = await page.evaluate(() => window.Module?.calledRun ? Module.report() : null).catch(() => null);
    throw new Error(`${what}: ${error.message}\nreport: ${JSON.stringify(report)?.slice(0, 2000)}`);
  }
}

async function startLevel(page, base, query) {
  await page.goto(`${base}/${query}`, { waitUntil: 'load' });
  // The level is in and its opening has played (the stroke is drawn 2 s in, as on the desktop).
  await until(page, 'level 1 starts', () => {
    const r = window.Module?.calledRun && Module.report();
    return r && r.level === 1 && r.seconds >= 2;
  });
}

// The stroke that wins level 1: the first line of its shipped hint, in world units.
const strokeWorld = JSON.parse(fs.readFileSync(new URL('../../assets/Resources/Hints/Hint1.json', import.meta.url)))
  .listLine[0].listPoints.map((p) => [p.x, p.y]);

// World units to page pixels: the camera looks at the origin and shows 6.75 units across.
async function toPage(page, [x, y]) {
  const c = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const k = c.width / 6.75;
  return { x: c.left + c.width / 2 + x * k, y: c.top + c.height / 2 - y * k };
}

// Draws the stroke with the mouse or a finger, one move a frame as a finger gives them.
async function drawStroke(page, pointer) {
  const points = [];
  for (let i = 0; i + 1 < strokeWorld.length; i++) {
    const [a, b] = [strokeWorld[i], strokeWorld[i + 1]];
    const steps = Math.max(1, Math.round(Math.hypot(b[0] - a[0], b[1] - a[1]) / 0.1));
    for (let s = i === 0 ? 0 : 1; s <= steps; s++)
      points.push([a[0] + (b[0] - a[0]) * s / steps, a[1] + (b[1] - a[1]) * s / steps]);
  }
  const nextFrame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  const first = await toPage(page, points[0]);
  if (pointer === 'touch') {
    await page.touchscreen.touchStart(first.x, first.y);
  } else {
    await page.mouse.move(first.x, first.y);
    await page.mouse.down();
  }
  for (const p of points.slice(1)) {
    const at = await toPage(page, p);
    if (pointer === 'touch') await page.touchscreen.touchMove(at.x, at.y);
    else await page.mouse.move(at.x, at.y);
    await nextFrame();
  }
  if (pointer === 'touch') await page.touchscreen.touchEnd();
  else await page.mouse.up();
}

async function waitForWin(page) {
  await until(page, 'the level is won', () => {
    const r = Module.report();
    return r.outcome === 'win' && r.events.includes('completed_level_1');
  }, null, 30000);
  return page.evaluate(() => Module.report());
}

// Animation frames the page ran over `ms` of real time.
async function framesPerSecond(page, ms) {
  return page.evaluate((ms) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      frames++;
      if (now - start < ms) requestAnimationFrame(tick);
      else resolve(frames * 1000 / (now - start));
    };
    requestAnimationFrame(tick);
  }), ms);
}

// The stored progress as the game sees its data folder: the stars of level 1.
async function levelOneStars(page) {
  return page.evaluate(() => {
    if (!Module.FS.analyzePath('/data/prefs.db').exists) return null;
    const text = new TextDecoder('latin1').decode(Module.FS.readFile('/data/prefs.db'));
    // The progression record holds level 1's entry; other stored copies of it (the local save)
    // may be older, so the best is the one the win wrote.
    const found = [...text.matchAll(/\{"stars":(-?\d+),"levelItemId":1,/g)].map((m) => Number(m[1]));
    return found.length ? Math.max(...found) : null;
  });
}

test('level 1 is won in the browser and its stars survive a reload', { timeout: 240000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(site, 'nubbo.wasm')), `no web build in ${site}; run scripts/build-web.sh`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nubbo-chromium-'));
  const browser = await launch(profile);
  t.after(async () => {
    await browser.close();
    if (server.listening) server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  });
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });

  await startLevel(page, base, '?level=1&mode=save&seed=42');
  const before = await levelOneStars(page);
  assert.ok(before !== null && before < 1, `a new profile has no stars on level 1: ${before}`);
  await drawStroke(page, 'mouse');
  const won = await waitForWin(page);
  assert.equal(won.shapes.length, 1);

  const fps = await framesPerSecond(page, 3000);
  t.diagnostic(`animation frames per second while playing: ${fps.toFixed(1)}`);
  await page.screenshot({ path: path.join(shots, 'level1-won-540x960.png') });
  await until(page, 'the stars are saved', () => (Module.savesSynced || 0) > 0);
  const stars = await levelOneStars(page);
  assert.ok(stars >= 1 && stars <= 3, `stars after the win: ${stars}`);

  // A reload starts from what the browser kept: the same stars, and the game plays on.
  await page.reload({ waitUntil: 'load' });
  await until(page, 'the game restarts', () => window.Module?.calledRun && Module.report()?.seconds > 1);
  assert.equal(await levelOneStars(page), stars);

  // And with the server gone: the page, the game and the saves come from the browser's copies.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
  await page.reload({ waitUntil: 'load' });
  await until(page, 'the game starts offline', () => window.Module?.calledRun && Module.report()?.seconds > 1);
  assert.equal(await levelOneStars(page), stars);
  assert.deepEqual(errors, []);
});

test('the page fills a phone screen at the game\'s shape and takes touch', { timeout: 120000 }, async (t) => {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nubbo-chromium-'));
  const browser = await launch(profile);
  t.after(async () => {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  });
  const page = await browser.newPage();
  for (const [width, height, dpr] of [[540, 960, 1], [1080, 2340, 1], [1280, 720, 1]]) {
    await page.setViewport({ width, height, deviceScaleFactor: dpr });
    await startLevel(page, base, '?level=1&mode=save&seed=42');
    const box = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { w: r.width, h: r.height, pixels: [c.width, c.height] };
    });
    // Portrait screens are filled; wider ones get the game's 9:16 box at full height.
    const expected = width / height <= 0.5625 ? [width, height] : [Math.floor(height * 0.5625), height];
    assert.ok(Math.abs(box.w - expected[0]) <= 1 && Math.abs(box.h - expected[1]) <= 1,
              `${width}x${height}: canvas ${box.w}x${box.h}`);
    await page.screenshot({ path: path.join(shots, `level1-${width}x${height}.png`) });
  }
  // A finger plays as the mouse does.
  await page.setViewport({ width: 1080, height: 2340, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  await startLevel(page, base, '?level=1&mode=save&seed=42');
  await drawStroke(page, 'touch');
  assert.equal((await waitForWin(page)).shapes.length, 1);
});
