// Measures TROLLWICK in headless chromium, as bench/web-page.sh runs it: the time from
// load to the title, the site's compressed size, what the page costs at the screens where
// the game waits, whether the game clock keeps real time, and whether a key script gives
// the native headless game's screens. Prints a Markdown table.
// Usage: node bench/web_page.mjs [seconds per screen] [seconds of the clock check]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openGame, screenText, serveSite, siteDir, sourceDir, waitForScreen } from '../tests/web/support.js';

const seconds = Number(process.argv[2] ?? 10);
const clockSeconds = Number(process.argv[3] ?? 190);
const rows = [];
const row = (what, measured, goal, met) => rows.push(`| ${what} | ${measured} | ${goal} | ${met ? 'met' : 'NOT MET'} |`);
const clockTicks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// Counts the animation frames the page asks for.
const countFrames = () => {
  window.framesAsked = 0;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = callback => {
    ++window.framesAsked;
    return ask(callback);
  };
};

// The CPU seconds of a browser: its first process (found by its profile) and every
// process below it.
function browserCpuSeconds(profile) {
  const stats = [];
  for (const pid of readdirSync('/proc').filter(name => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmdline = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      stats.push({ pid, ppid: fields[1], cpu: (Number(fields[11]) + Number(fields[12])) / clockTicks, cmdline });
    } catch {}
  }
  const mine = new Set(stats.filter(s => s.cmdline.includes(`--user-data-dir=${profile}`)).map(s => s.pid));
  for (let grown = true; grown;) {
    grown = false;
    for (const s of stats) if (!mine.has(s.pid) && mine.has(s.ppid)) mine.add(s.pid), grown = true;
  }
  return stats.filter(s => mine.has(s.pid)).reduce((sum, s) => sum + s.cpu, 0);
}

// What a page costs while nothing is typed, from `settle` seconds on: its main thread's
// busy share, the whole browser's share of a core, and the animation frames it asked for.
async function idleCost(browser, page, settle) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  await page.waitForTimeout(settle * 1000);
  const busyBefore = await busy(), cpuBefore = browserCpuSeconds(browser.profile);
  const framesBefore = await page.evaluate(() => window.framesAsked ?? 0);
  const start = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const elapsed = (Date.now() - start) / 1000;
  const result = {
    mainThread: (await busy() - busyBefore) / elapsed * 100,
    browser: (browserCpuSeconds(browser.profile) - cpuBefore) / elapsed * 100,
    frames: await page.evaluate(() => window.framesAsked ?? 0) - framesBefore,
  };
  await session.detach();
  return result;
}

const server = await serveSite({ 'replay.keys': readFileSync(join(sourceDir, 'tests/web/replay.keys'), 'utf8') });

// --- Load to the title, each time with a fresh browser (nothing cached) ---
const loads = [];
for (let run = 0; run < 5; ++run) {
  const browser = await launchBrowser();
  const page = await openGame(browser.context, server.url);
  loads.push(await page.evaluate(() => window.trollwick.readyAt));
  await browser.close();
}
loads.sort((a, b) => a - b);
row('load to the title (5 fresh browsers)', `median ${Math.round(loads[2])} ms, slowest ${Math.round(loads[4])} ms`, '≤ 1000 ms', loads[4] <= 1000);

// --- The site, compressed ---
const files = readdirSync(siteDir);
const gzipped = files.reduce((sum, name) => sum + gzipSync(readFileSync(join(siteDir, name)), { level: 9 }).length, 0);
row(`site compressed (gzip -9 of ${files.length} files, data included)`, `${(gzipped / 1024).toFixed(0)} KiB`, '≤ 2048 KiB', gzipped <= 2 * 1024 * 1024);

// --- The waiting screens ---
const browser = await launchBrowser();
await browser.context.addInitScript(countFrames);
const blank = browser.context.pages()[0] ?? await browser.context.newPage();
await blank.goto('about:blank');
const baseline = await idleCost(browser, blank, 5);
row('blank page: whole browser', `${baseline.browser.toFixed(2)} % of a core`, 'the baseline', true);

const page = await openGame(browser.context, server.url);
// Just after the load the browser compiles the game's WebAssembly once more, optimised, in
// the background, and the cursor blinks: that once, then the title as it waits.
const cpuAtLoad = browserCpuSeconds(browser.profile);
await page.waitForTimeout(10000);
row('the first 10 s after the load: whole browser above blank', `${((browserCpuSeconds(browser.profile) - cpuAtLoad) * 10 - baseline.browser).toFixed(2)} % of a core`,
  'once, after a load', true);
const press = async keys => {
  for (const [, name, text] of keys.matchAll(/\{([^}]+)\}|([^{]+)/g))
    if (name) await page.keyboard.press(name); else await page.keyboard.type(text);
};
// --- The game clock on the map: Time Left falls by one minute each real minute ---
async function checkClock() {
  const timeLeft = async () => Number(/Left:\n[^\n]*?\s(\d+)\n/.exec(await screenText(page))?.[1]);
  const changes = [];
  let shown = await timeLeft();
  const until = Date.now() + clockSeconds * 1000;
  while (Date.now() < until && changes.length < 3) {
    await page.waitForTimeout(100);
    const now = await timeLeft();
    if (now !== shown) changes.push({ at: Date.now(), value: now });
    shown = now;
  }
  if (changes.length >= 3) {
    const twoMinutes = (changes[2].at - changes[0].at) / 1000;
    row('the game clock on the map: two game minutes of Time Left', `${twoMinutes.toFixed(1)} s (${changes[0].value} to ${changes[2].value})`,
      '120 s', Math.abs(twoMinutes - 120) <= 1);
  } else {
    row('the game clock on the map', `Time Left changed ${changes.length} times in ${clockSeconds} s`, '120 s for two minutes', false);
  }
}
const screens = [
  ['title', async () => {}],
  ['main menu', async () => {
    await press('{Enter}');
    await waitForScreen(page, /\u2588{80}/);
    await press('{Escape}');
    await waitForScreen(page, "1. Go Fishin'");
    await press('4{Enter}Bo{Enter}{Enter}');
    await waitForScreen(page, 'Press any key to return to main');
    await press('x');
    await waitForScreen(page, "1. Go Fishin'");
  }],
  ['map (VGA)', async () => {
    await press('1{Enter}1{Enter}1{Enter}1{Enter}{Enter}');
    await waitForScreen(page, 'Press any key to begin the fishing session');
    await press('x');
    await waitForScreen(page, 'World: City Park Lake');
  }],
  ['hole menu', async () => {
    await press('{ArrowRight}{ArrowUp}{ArrowUp}{ArrowUp}{ArrowUp}');
    await waitForScreen(page, 'Do you want to fish here now');
    await press('y');
    await waitForScreen(page, 'Press <Enter> when ready');
    await press('{Enter}');
    await waitForScreen(page, '1. Cast/Recast');
    await press('3{Enter}');
    for (const [item, choice, rigged] of [['1', '{Enter}', 'Bait/Lure: Nightcrawlers'], ['3', '{Enter}', 'Starter Rod'],
      ['5', '{Enter}', 'Reel: Spincast Reel'], ['2', '{ArrowDown}{ArrowDown}{ArrowDown}{ArrowDown}{Enter}', 'Line: 100 Ft']]) {
      await waitForScreen(page, '7. Back To Previous Menu');
      await press(`${item}{Enter}`);
      await page.waitForTimeout(300);
      await press(choice);
      await waitForScreen(page, rigged);
    }
    await press('7{Enter}');
    await waitForScreen(page, '1. Cast/Recast');
  }],
  ['retrieve, the rig in the water', async () => {
    await press('1{Enter}');
    await waitForScreen(page, '<Enter>: cast');
    await press('{ArrowUp}{ArrowUp}{Enter}');
    await waitForScreen(page, /Your cast went \d+ feet!/);
  }],
];
for (const [name, reach] of screens) {
  await reach();
  if (name === 'map (VGA)' && clockSeconds > 0) await checkClock();
  // The cursor blinks for 10 s after the last key or drawing, then holds still.
  const cost = await idleCost(browser, page, 11);
  const above = cost.browser - baseline.browser;
  const met = cost.mainThread <= 1 && above <= 1 && cost.frames === 0;
  row(`${name}: main thread, browser above blank, frames asked`,
    `${cost.mainThread.toFixed(2)} %, ${above.toFixed(2)} % of a core, ${cost.frames}`, '≤ 1 %, ≤ 1 %, 0', met);
}
await page.screenshot({ path: join(sourceDir, 'build-web/screenshots/bench-retrieve.png') });

await browser.close();

// --- The same screens as the native headless game ---
const replayBrowser = await launchBrowser();
const replayPage = replayBrowser.context.pages()[0] ?? await replayBrowser.context.newPage();
await replayPage.goto(`${server.url}?replay=replay.keys&seed=1`);
await replayPage.waitForFunction(() => window.trollwick.replay, null, { timeout: 30000 });
const replay = await replayPage.evaluate(() => window.trollwick.replay);
await replayBrowser.close();
const home = mkdtempSync(join(tmpdir(), 'trollwick-native-'));
const native = execFileSync(join(sourceDir, 'build/trollwick'), ['--headless', '--keys', join(sourceDir, 'tests/web/replay.keys'), '--seed', '1'],
  { encoding: 'utf8', env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'd'), XDG_CONFIG_HOME: join(home, 'c') } });
rmSync(home, { recursive: true, force: true });
const snaps = (native.match(/^--- snap/gm) ?? []).length;
row('tests/web/replay.keys, seed 1: page against native headless', `${snaps} snapshots, ${replay.snaps === native ? 'identical' : 'DIFFERENT'}`,
  'identical', replay.snaps === native);
await server.close();

console.log('| measurement | measured | goal | |');
console.log('|---|---|---|---|');
for (const line of rows) console.log(line);
