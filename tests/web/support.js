// What the browser tests and the browser benchmark share: the site served from this
// machine, and Debian's chromium driven headless through playwright-core.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const sourceDir = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = process.env.TROLLWICK_SITE_DIR ?? join(sourceDir, 'build-web/site');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.keys': 'text/plain; charset=utf-8',
};

// Serves the site at / and the files of `extra` (name -> text) beside it, on a free port
// of the loopback address.
export async function serveSite(extra = {}) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const name = path === '/' ? 'index.html' : normalize(path).replace(/^\/+/, '');
    if (name in extra) {
      response.writeHead(200, { 'Content-Type': kTypes[extname(name)] ?? 'text/plain' });
      response.end(extra[name]);
      return;
    }
    const file = join(siteDir, name);
    try {
      if (!file.startsWith(siteDir) || !statSync(file).isFile()) throw new Error('no such file');
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream' });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise(done => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise(done => server.close(done)) };
}

export function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

// A browser of its own, with a fresh profile; close() removes the profile too.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'trollwick-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: process.getuid() !== 0,  // as root chromium runs only without (playwright says --no-sandbox)
    acceptDownloads: true,
    viewport: { width: 1024, height: 768 },
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'],
  });
  return {
    context,
    profile,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page and waits until the title is up.
export async function openGame(context, url) {
  const page = context.pages()[0] ?? await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.trollwick && window.trollwick.ready, null, { timeout: 20000 });
  return page;
}

export const screenText = page => page.evaluate(() => window.trollwick.screenText());

// Waits until the screen shows the text (a string or a regular expression).
export async function waitForScreen(page, wanted, timeout = 10000) {
  const pattern = typeof wanted === 'string' ? wanted : wanted.source;
  const flags = typeof wanted === 'string' ? null : wanted.flags;
  try {
    await page.waitForFunction(([p, f]) => {
      const text = window.trollwick.screenText();
      return f === null ? text.includes(p) : new RegExp(p, f).test(text);
    }, [pattern, flags], { timeout, polling: 50 });
  } catch (error) {
    throw new Error(`the screen never showed ${wanted}; it shows:\n${await screenText(page)}`);
  }
}
