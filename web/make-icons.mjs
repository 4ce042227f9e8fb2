// Draws the install icons from the game itself: Nubbo as level 1 shows him, taken from the
// built page (scripts/build-web.sh) at the pixel sizes the icons need.
// Run: node web/make-icons.mjs (after npm ci in web/test); writes web/icons/*.png.
import fs from 'node:fs';
import { launch, serve, startLevel } from './test/harness.mjs';

const out = new URL('./icons/', import.meta.url);
// The square around Nubbo in level 1, in CSS pixels of a 390x844 page; the maskable icon takes
// more around him, as its outer fifth may be cut away.
const around = { x: 102, y: 590 };
const icons = [
  { name: 'icon-512.png', pixels: 512, side: 150 },
  { name: 'icon-192.png', pixels: 192, side: 150 },
  { name: 'icon-180.png', pixels: 180, side: 150 },
  { name: 'icon-maskable-512.png', pixels: 512, side: 190 },
];

const cleanups = [];
const server = await serve();
try {
  const browser = await launch({ after: (f) => cleanups.push(f) }, { server });
  const page = await browser.newPage();
  fs.mkdirSync(out, { recursive: true });
  for (const icon of icons) {
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: icon.pixels / icon.side });
    await startLevel(page, `http://127.0.0.1:${server.address().port}`, '?level=1&mode=save&seed=42');
    const clip = { x: around.x - icon.side / 2, y: around.y - icon.side / 2, width: icon.side, height: icon.side };
    await page.screenshot({ path: new URL(icon.name, out).pathname, clip });
    console.log(`make-icons: ${icon.name}`);
  }
} finally {
  for (const cleanup of cleanups) await cleanup();
}
