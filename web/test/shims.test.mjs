// Runs the web build's check of its standard-library shims (web/test/shims_test.cpp) under node.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.NUBBO_WEB_DIR || path.join(here, '../../build-web'));
const program = path.join(site, 'game', 'web_shims_test.js');

test('the web shims give what the standard library would', () => {
  assert.ok(fs.existsSync(program), `no ${program}; run scripts/build-web.sh`);
  const run = spawnSync(process.execPath, [program], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stdout + run.stderr);
});
