// What the browser tests share: the built site served on loopback, Chromium, and playing level 1
// through real pointer events. NUBBO_WEB_DIR names the built folder, NUBBO_SHOT_DIR where
// screenshots go, CHROMIUM the browser.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = path.resolve(process.env.NUBBO_WEB_DIR || path.join(here, '../../build-web'));
export const shots = path.resolve(process.env.NUBBO_SHOT_DIR || path.join(site, 'screenshots'));

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

// A page with nothing to run, to hold the game's figures against.
export const STATIC_PAGE = '<!doctype html><html lang="en"><head><meta charset="utf-8">' +
  '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Static</title></head>' +
  '<body><h1>A plain page</h1><p>Text and nothing that moves.</p></body></html>';

// Serves the built folder on loopback, nothing outside it, each file gzipped where the build
// left a copy so and the browser takes it, as static hosts do (revalidated by its ETag). `stalled` makes it accept requests and never answer,
// as a broken network does; `sent` counts the bytes of the bodies sent.
export function serve() {
  const held = new Set();
  const server = http.createServer((req, res) => {
    if (server.stalled) {
      held.add(res);
      return;
    }
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (name === '/static.html') {
      server.sent += STATIC_PAGE.length;
      res.writeHead(200, { 'Content-Type': 'text/html', 'Cache-Control': 'no-store' }).end(STATIC_PAGE);
      return;
    }
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const gzipped = /\bgzip\b/.test(req.headers['accept-encoding'] || '') && fs.existsSync(`${file}.gz`);
    const body = gzipped ? `${file}.gz` : file;
    const stat = fs.statSync(body);
    // Kept by the browser, asked again each time: what it has is confirmed, not sent again.
    const tag = `"${stat.size}-${stat.mtimeMs}${gzipped ? '-gz' : ''}"`;
    const headers = { 'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding' };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers).end();
      return;
    }
    server.sent += stat.size;
    res.writeHead(200, { ...headers, 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Content-Length': stat.size, ...(gzipped ? { 'Content-Encoding': 'gzip' } : {}) });
    fs.createReadStream(body).pipe(res);
  });
  server.sent = 0;
  server.stalled = false;
  server.on('close', () => held.forEach((res) => res.destroy()));
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('which', [name], { encoding: 'utf8' }).trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH; set CHROMIUM');
}

// A browser with a profile of its own, gone when the test ends (with the server, if given).
// `gesture` keeps the browser's rule that sound starts only from a user's gesture.
export async function launch(t, { server, gesture = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nubbo-chromium-'));
  const args = [
    // WebGL without a GPU.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // The machine's network is closed: no calls home.
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--no-first-run', ...(gesture ? [] : ['--mute-audio']),
    `--autoplay-policy=${gesture ? 'document-user-activation-required' : 'no-user-gesture-required'}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root otherwise
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args });
  t.after(async () => {
    await browser.close();
    if (server?.listening) {
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    }
    fs.rmSync(profile, { recursive: true, force: true });
  });
  return browser;
}

// Waits in real time: the game's frames come from the page's animation frames.
export async function until(page, what, predicate, arg, timeout = 60000) {
  try {
    await page.waitForFunction(predicate, { timeout, polling: 100 }, arg);
  } catch (error) {
    const report = await page.evaluate(() => window.Module?.calledRun ? Module.report() : null).catch(() => null);
    throw new Error(`${what}: ${error.message}\nreport: ${JSON.stringify(report)?.slice(0, 2000)}`);
  }
}

export async function startLevel(page, base, query, level = 1) {
  await page.goto(`${base}/${query}`, { waitUntil: 'load' });
  // The level is in and its opening has played (the stroke is drawn 2 s in, as on the desktop).
  await until(page, `level ${level} starts`, (level) => {
    const r = window.Module?.calledRun && Module.report();
    return r && r.level === level && r.seconds >= 2;
  }, level);
}

// The stroke that wins level 1: the first line of its shipped hint, in world units.
const strokeWorld = JSON.parse(fs.readFileSync(new URL('../../assets/Resources/Hints/Hint1.json', import.meta.url)))
  .listLine[0].listPoints.map((p) => [p.x, p.y]);

// World units to page pixels, through the view the game's camera reports.
async function toPage(page, view, [x, y]) {
  const c = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const k = c.height / view.height;
  return { x: c.left + (x - view.x) * k, y: c.top + (view.y + view.height - y) * k };
}

// Draws the stroke with the mouse or a finger, one move a frame as a finger gives them;
// `pressed` runs once the pointer is down.
export async function drawStroke(page, pointer, pressed = async () => {}) {
  const points = [];
  for (let i = 0; i + 1 < strokeWorld.length; i++) {
    const [a, b] = [strokeWorld[i], strokeWorld[i + 1]];
    const steps = Math.max(1, Math.round(Math.hypot(b[0] - a[0], b[1] - a[1]) / 0.1));
    for (let s = i === 0 ? 0 : 1; s <= steps; s++)
      points.push([a[0] + (b[0] - a[0]) * s / steps, a[1] + (b[1] - a[1]) * s / steps]);
  }
  const nextFrame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  const view = await page.evaluate(() => Module.report().view);
  const first = await toPage(page, view, points[0]);
  if (pointer === 'touch') {
    await page.touchscreen.touchStart(first.x, first.y);
  } else {
    await page.mouse.move(first.x, first.y);
    await page.mouse.down();
  }
  await pressed();
  for (const p of points.slice(1)) {
    const at = await toPage(page, view, p);
    if (pointer === 'touch') await page.touchscreen.touchMove(at.x, at.y);
    else await page.mouse.move(at.x, at.y);
    await nextFrame();
  }
  if (pointer === 'touch') await page.touchscreen.touchEnd();
  else await page.mouse.up();
}

export async function waitForWin(page) {
  await until(page, 'the level is won', () => {
    const r = Module.report();
    return r.outcome === 'win' && r.events.includes('completed_level_1');
  }, null, 30000);
  return page.evaluate(() => Module.report());
}

// The stored progress as the game sees its data folder: the stars of level 1.
export async function levelOneStars(page) {
  return page.evaluate(() => {
    if (!Module.FS.analyzePath('/data/prefs.db').exists) return null;
    const text = new TextDecoder('latin1').decode(Module.FS.readFile('/data/prefs.db'));
    // The progression record holds level 1's entry; other stored copies of it (the local save)
    // may be older, so the best is the one the win wrote.
    const found = [...text.matchAll(/\{"stars":(-?\d+),"levelItemId":1,/g)].map((m) => Number(m[1]));
    return found.length ? Math.max(...found) : null;
  });
}
