// The web build in headless Chromium: level 1 is won with a stroke drawn through real pointer
// events, the page shows it, and the stars are still there after a reload.
// Run: node --test web/test/play.test.mjs (after scripts/build-web.sh); see harness.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { drawStroke, launch, levelOneStars, serve, shots, site, startLevel, until, waitForWin } from './harness.mjs';

test('level 1 is won in the browser and its stars survive a reload', { timeout: 240000 }, async (t) => {
  assert.ok(fs.existsSync(path.join(site, 'nubbo.wasm')), `no web build in ${site}; run scripts/build-web.sh`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await launch(t, { server });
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
  const browser = await launch(t, { server });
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
