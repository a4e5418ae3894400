// The same game everywhere: a key script replayed in the page on the headless game's
// virtual clock gives the very snapshots the native headless run prints for it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, serveSite, sourceDir } from './support.js';

const kSeed = '1';
const scriptFile = new URL('./replay.keys', import.meta.url).pathname;
const script = readFileSync(scriptFile, 'utf8');
const nativeGame = process.env.TROLLWICK_BINARY ?? join(sourceDir, 'build/trollwick');

let server, browser;

before(async () => {
  server = await serveSite({ 'replay.keys': script });
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The native headless run, as a new player with directories of its own.
function nativeSnaps() {
  const home = mkdtempSync(join(tmpdir(), 'trollwick-native-'));
  try {
    return execFileSync(nativeGame, ['--headless', '--keys', scriptFile, '--seed', kSeed], {
      encoding: 'utf8',
      env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CONFIG_HOME: join(home, 'config') },
    });
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
}

test('a key script replayed in the page gives the snapshots of the native headless run', async () => {
  assert.ok(existsSync(nativeGame), `the native game is built (${nativeGame})`);
  const expected = nativeSnaps();
  assert.match(expected, /--- snap 1 ---/);
  const page = await browser.context.newPage();
  await page.goto(`${server.url}?replay=replay.keys&seed=${kSeed}`);
  await page.waitForFunction(() => window.trollwick.replay, null, { timeout: 30000 });
  const replay = await page.evaluate(() => window.trollwick.replay);
  assert.equal(replay.status, 0);
  assert.equal(replay.snaps, expected);
});
