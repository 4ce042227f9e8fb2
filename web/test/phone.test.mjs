// The web build on an emulated phone (390x844 CSS pixels at 3x, touch), measured in one run
// and held against a plain static page where a figure applies to one. Prints the table.
// Run: node --test web/test/phone.test.mjs (after scripts/build-web.sh); see harness.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { drawStroke, launch, serve, shots, site, startLevel, until, waitForWin } from './harness.mjs';

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const LANDSCAPE = { ...PHONE, width: 844, height: 390 };
const LEVEL_1 = '?level=1&mode=save&seed=42';

// Counted in the page from its start: when WebGL first drew, which animation frames drew, and
// how long each animation frame's work took on the page's thread (the game's update and the
// commands it sends; the GPU's work is another process's).
function probe() {
  const p = window.__probe = { firstDraw: null, draws: 0, drawnFrames: 0, frames: 0, costs: [] };
  for (const proto of [window.WebGLRenderingContext?.prototype, window.WebGL2RenderingContext?.prototype]) {
    for (const name of ['drawArrays', 'drawElements']) {
      if (!proto?.[name]) continue;
      const original = proto[name];
      proto[name] = function (...args) {
        p.draws++;
        if (p.firstDraw === null) p.firstDraw = performance.now();
        return original.apply(this, args);
      };
    }
  }
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((now) => {
    const [start, draws] = [performance.now(), p.draws];
    callback(now);
    p.frames++;
    if (p.draws > draws) p.drawnFrames++;
    p.costs.push(performance.now() - start);
  });
}

// Seconds of CPU the browser's processes have used so far: the pages', the GPU's (here
// software drawing, which a phone's GPU does) and the rest (the browser's own, its helpers').
function cpuSeconds(rootPid) {
  const ticks = 100;  // USER_HZ on Linux
  const stats = fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d)).map((pid) => {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      const type = /--type=([a-z-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8'))?.[1];
      return { pid: Number(pid), ppid: Number(fields[1]), type, cpu: (Number(fields[11]) + Number(fields[12])) / ticks };
    } catch { return null; }
  }).filter(Boolean);
  const tree = new Set([rootPid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const s of stats) if (!tree.has(s.pid) && tree.has(s.ppid)) { tree.add(s.pid); grew = true; }
  }
  const used = { page: 0, gpu: 0, rest: 0 };
  for (const s of stats.filter((s) => tree.has(s.pid)))
    used[s.type === 'renderer' ? 'page' : s.type === 'gpu-process' ? 'gpu' : 'rest'] += s.cpu;
  return used;
}

// The shares of one core the browser used over `ms`, and the frames the page drew meanwhile.
async function idleFigures(page, pid, ms) {
  const frames = () => page.evaluate(() => __probe.drawnFrames);
  const [cpu0, frames0, start] = [cpuSeconds(pid), await frames(), Date.now()];
  await new Promise((r) => setTimeout(r, ms));
  const [cpu1, frames1] = [cpuSeconds(pid), await frames()];
  const seconds = (Date.now() - start) / 1000;
  const share = (part) => (cpu1[part] - cpu0[part]) / seconds;
  return { cpu: { page: share('page'), gpu: share('gpu'), rest: share('rest') }, drawnPerSecond: (frames1 - frames0) / seconds };
}

async function phonePage(context, viewport = PHONE, throttle = 1) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(probe);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  return { page, cdp };
}

// Milliseconds from the page's start to the game's first frame of the level.
async function firstFrame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await until(page, 'the first frame', () => window.__probe?.firstDraw !== null && window.Module?.calledRun);
  return page.evaluate(() => __probe.firstDraw);
}

async function keptCopyReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await until(page, 'the kept copy controls the page', () => !!navigator.serviceWorker.controller);
}

// The shipped level with the most objects in it.
function busiestLevel() {
  const dir = new URL('../../assets/Resources/Levels/', import.meta.url);
  let best = { level: 1, objects: 0 };
  for (const name of fs.readdirSync(dir)) {
    const m = /^Level(\d+)\.json$/.exec(name);
    if (!m) continue;
    const level = JSON.parse(fs.readFileSync(new URL(name, dir)));
    const objects = Object.values(level).filter(Array.isArray).reduce((sum, list) => sum + list.length, 0);
    if (objects > best.objects) best = { level: Number(m[1]), objects };
  }
  return best;
}

const percentile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(q * values.length))];
const gzipBytes = (files) => files.reduce((sum, f) => sum + fs.statSync(path.join(site, `${f}.gz`)).size, 0);

test('on an emulated phone the game is sharp, quick, quiet at rest, sounds, installs and starts offline', { timeout: 300000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(site, 'nubbo.wasm.gz')), `no web build in ${site}; run scripts/build-web.sh`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await launch(t, { server, gesture: true });
  const pid = browser.process().pid;
  const rows = [];
  const goals = [];
  const row = (what, game, beside, goal, met) => {
    rows.push([what, game, beside ?? '', goal]);
    if (met !== undefined) goals.push([what, game, met]);
  };

  // The plain page first, alone in the browser.
  let plain;
  {
    const { page } = await phonePage(browser);
    const sentBefore = server.sent;
    const paint = await page.goto(`${base}/static.html`, { waitUntil: 'load' }).then(() => page.evaluate(() =>
      new Promise((resolve) => new PerformanceObserver((list, observer) => {
        observer.disconnect();
        resolve(list.getEntries()[0].startTime);
      }).observe({ type: 'paint', buffered: true }))));
    const idle = await idleFigures(page, pid, 3000);
    plain = { paint, idle, bytes: server.sent - sentBefore };
    await page.close();
  }

  // Cold starts and starts from the kept copy, each cold one in a profile of its own.
  const starts = {};
  for (const throttle of [1, 4]) {
    const context = await browser.createBrowserContext();
    const { page } = await phonePage(context, PHONE, throttle);
    const sentBefore = server.sent;
    starts[throttle] = { cold: await firstFrame(page, `${base}/${LEVEL_1}`) };
    await keptCopyReady(page);
    starts[throttle].bytes = server.sent - sentBefore;
    starts[throttle].kept = await firstFrame(page, `${base}/${LEVEL_1}`);
    await context.close();
  }

  // Sharpness, rest and sound on the waiting level 1; then it is won by touch.
  const { page, cdp } = await phonePage(browser);
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warn' || m.type() === 'warning') warnings.push(m.text()); });
  page.on('pageerror', (e) => warnings.push(String(e)));
  await startLevel(page, base, LEVEL_1);
  const buffer = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { ratio: c.width / c.getBoundingClientRect().width, pixels: [c.width, c.height] };
  });
  // Past the opening, and past the moment after it that still runs at the full rate.
  await new Promise((r) => setTimeout(r, 1500));
  const waiting = await idleFigures(page, pid, 5000);
  await page.screenshot({ path: path.join(shots, 'phone-level1-portrait.png') });
  // The sound as a phone starts it: held until a gesture (the stroke's end).
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  await drawStroke(page, 'touch');
  await until(page, 'sound after the tap', () => Module.SDL2.audioContext.state === 'running', null, 5000).catch(() => {});
  const won = await waitForWin(page);
  const sound = await page.evaluate(() => ({
    state: Module.SDL2?.audioContext?.state ?? 'none',
    node: !!Module.SDL2?.audio?.scriptProcessorNode,
  }));
  const noSound = warnings.filter((w) => /no sound/.test(w));

  // Installable: the manifest read, and nothing Chromium would hold against installing it.
  await keptCopyReady(page);
  const manifest = await cdp.send('Page.getAppManifest');
  const installErrors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;

  // From the kept copy while the network accepts and never answers.
  server.stalled = true;
  const stalledStart = await firstFrame(page, `${base}/${LEVEL_1}`);
  server.stalled = false;

  // The busiest level, its bodies moving, on a 4x slower CPU.
  const busiest = busiestLevel();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await startLevel(page, base, `?level=${busiest.level}&mode=save&seed=42`, busiest.level);
  const costs = await page.evaluate(() => new Promise((resolve) => {
    const from = __probe.costs.length;
    setTimeout(() => resolve(__probe.costs.slice(from)), 3000);
  }));
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const meanCost = costs.reduce((a, b) => a + b, 0) / costs.length;

  // Landscape, and started as the installed game starts: full screen.
  const landscape = await phonePage(browser, LANDSCAPE);
  await startLevel(landscape.page, base, LEVEL_1);
  await landscape.page.screenshot({ path: path.join(shots, 'phone-level1-landscape.png') });
  const column = await landscape.page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, width: r.width, height: r.height };
  });
  const installed = await phonePage(browser);
  await installed.cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'display-mode', value: 'fullscreen' }] });
  await startLevel(installed.page, base, LEVEL_1);
  await installed.page.screenshot({ path: path.join(shots, 'phone-level1-installed.png') });
  // A touch's start is no gesture to start sound with; its end is.
  const audioState = () => installed.page.evaluate(() => Module.SDL2.audioContext.state);
  await installed.page.evaluate(() => Module.SDL2.audioContext.suspend());
  await installed.page.touchscreen.touchStart(PHONE.width / 2, PHONE.height / 4);
  await new Promise((r) => setTimeout(r, 300));
  const onTouchStart = await audioState();
  await installed.page.touchscreen.touchEnd();
  await until(installed.page, 'sound after the tap', () => Module.SDL2.audioContext.state === 'running', null, 5000).catch(() => {});
  const afterTap = await audioState();

  const ms = (v) => `${Math.round(v)} ms`;
  const pct = (v) => `${(v * 100).toFixed(0)}%`;
  const mb = (v) => `${(v / 1e6).toFixed(2)} MB`;
  const downloadGzip = gzipBytes(['index.html', 'nubbo.js', 'nubbo.wasm', 'nubbo.data']);
  row('drawing-buffer pixels per CSS pixel', `${buffer.ratio.toFixed(2)} (${buffer.pixels.join('x')})`, '',
      `${PHONE.deviceScaleFactor}`, Math.abs(buffer.ratio - PHONE.deviceScaleFactor) < 0.01);
  row('frames drawn a second, waiting level', waiting.drawnPerSecond.toFixed(1), plain.idle.drawnPerSecond.toFixed(1),
      '<= 15', waiting.drawnPerSecond <= 15);
  const cores = ({ page, gpu, rest }) => `${pct(page + gpu + rest)} (page ${pct(page)}, GPU ${pct(gpu)}, rest ${pct(rest)})`;
  row('CPU, waiting level (share of a core)', cores(waiting.cpu), cores(plain.idle.cpu), '');
  row('first frame, cold', ms(starts[1].cold), ms(plain.paint), '');
  row('first frame, kept copy', ms(starts[1].kept), '', '< 1000 ms', starts[1].kept < 1000);
  row('first frame, cold, 4x slower CPU', ms(starts[4].cold), '', '');
  row('first frame, kept copy, 4x slower CPU', ms(starts[4].kept), '', '');
  row('first frame, kept copy, network never answers', ms(stalledStart), '', '< 3000 ms', stalledStart < 3000);
  row('download, gzip (files / sent on a cold start)', `${mb(downloadGzip)} / ${mb(starts[1].bytes)}`, mb(plain.bytes),
      '< 2 MB', downloadGzip < 2e6 && starts[1].bytes < 2.2e6);
  row(`level ${busiest.level} frame cost, 4x slower CPU (mean / 95th)`, `${meanCost.toFixed(1)} / ${percentile(costs, 0.95).toFixed(1)} ms`,
      '', '< 8.3 ms mean', meanCost < 16.7 / 2);
  row('level 1 won by touch; sound after it', `${won.outcome}; ${sound.state}, node ${sound.node ? 'on' : 'off'}`,
      '', 'win; running', won.outcome === 'win' && sound.state === 'running' && sound.node);
  row('sound at a touch\'s start / after its end', `${onTouchStart} / ${afterTap}`, '', 'suspended / running',
      onTouchStart === 'suspended' && afterTap === 'running');
  row('"no sound" warnings', `${noSound.length}`, '', '0', noSound.length === 0);
  row('installable (manifest read / Chromium\'s errors)', `${manifest.errors.length === 0 && manifest.data ? 'read' : 'not read'} / ${installErrors.map((e) => e.errorId).join(', ') || 'none'}`,
      '', 'read / none', manifest.errors.length === 0 && !!manifest.data && installErrors.length === 0);
  row('landscape: the game column, centred', `${Math.round(column.width)}x${Math.round(column.height)} at ${Math.round(column.left)}`, '',
      '', undefined);

  const widths = [0, 1, 2, 3].map((i) => Math.max(...[['', 'game', 'static page', 'goal'], ...rows].map((r) => r[i].length)));
  const table = [['', 'game', 'static page', 'goal'], ...rows].map((r) => r.map((c, i) => c.padEnd(widths[i])).join(' | '));
  console.log(`\nOn an emulated phone (390x844 CSS px at 3x, touch):\n${table.join('\n')}\n`);
  for (const line of table) t.diagnostic(line);

  assert.deepEqual(goals.filter(([, , met]) => !met).map(([what, value]) => `${what}: ${value}`), []);
  assert.ok(Math.abs(column.left - (LANDSCAPE.width - column.width) / 2) <= 1 && column.height === LANDSCAPE.height,
            `the landscape column: ${JSON.stringify(column)}`);
});
