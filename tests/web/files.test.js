// The player's files leave the page as one archive and come back through the upload
// button, byte for byte, into another browser.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { launchBrowser, openGame, serveSite, waitForScreen } from './support.js';

let server;
const browsers = [];

before(async () => {
  server = await serveSite();
});
after(async () => {
  for (const browser of browsers) await browser.close();
  await server?.close();
});

async function newGame() {
  const browser = await launchBrowser();
  browsers.push(browser);
  return openGame(browser.context, server.url);
}

// The files of a ZIP archive whose files are stored as they are, as the page writes them.
function storedFiles(zip) {
  const files = {};
  for (let at = 0; zip.readUInt32LE(at) === 0x04034b50;) {
    assert.equal(zip.readUInt16LE(at + 8), 0, 'stored');
    const size = zip.readUInt32LE(at + 18), nameLength = zip.readUInt16LE(at + 26);
    const start = at + 30 + nameLength + zip.readUInt16LE(at + 28);
    files[zip.toString('utf8', at + 30, at + 30 + nameLength)] = zip.subarray(start, start + size);
    at = start + size;
  }
  return files;
}

const pageFile = (page, name) =>
  page.evaluate(n => window.trollwick.files().find(file => file.name === n)?.bytes ?? null, name);

async function upload(page, files) {
  await page.locator('#upload-files').setInputFiles(files);
  await page.waitForFunction(() => document.getElementById('files-status').textContent !== '');
  return page.locator('#files-status').textContent();
}

async function listsCharacter(page, name) {
  await page.keyboard.press('Enter');
  await waitForScreen(page, /\u2588{80}/);
  await page.keyboard.press('Escape');
  await waitForScreen(page, "1. Go Fishin'");
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await waitForScreen(page, new RegExp(`Select Player 1:\\n ${name} `));
}

test('a character downloaded in the archive uploads into another browser byte for byte', async () => {
  const first = await newGame();
  await first.keyboard.press('Enter');
  await waitForScreen(first, /\u2588{80}/);
  await first.keyboard.press('Escape');
  await waitForScreen(first, '4. Create New Character');
  await first.keyboard.type('4');
  await first.keyboard.press('Enter');
  await first.keyboard.type('Ann');
  await first.keyboard.press('Enter');
  await first.keyboard.press('Enter');
  await waitForScreen(first, 'Press any key to return to main');

  const [download] = await Promise.all([first.waitForEvent('download'), first.click('#download')]);
  assert.equal(download.suggestedFilename(), 'trollwick-files.zip');
  const archive = storedFiles(readFileSync(await download.path()));
  assert.ok(archive['Ann.C2'], `the archive holds the character: ${Object.keys(archive)}`);
  assert.deepEqual([...archive['Ann.C2']], await pageFile(first, 'Ann.C2'));

  const second = await newGame();
  const status = await upload(second, { name: 'Ann.C2', mimeType: 'application/octet-stream', buffer: archive['Ann.C2'] });
  assert.equal(status, 'Added Ann.C2.');
  assert.deepEqual(await pageFile(second, 'Ann.C2'), [...archive['Ann.C2']]);
  await listsCharacter(second, 'Ann');

  // The whole archive goes back in as it came out, kept through a reload.
  const third = await newGame();
  const zip = readFileSync(await download.path());
  assert.match(await upload(third, { name: 'trollwick-files.zip', mimeType: 'application/zip', buffer: zip }), /^Added .*Ann\.C2/);
  await third.reload();
  await third.waitForFunction(() => window.trollwick.ready);
  for (const [name, bytes] of Object.entries(archive)) assert.deepEqual(await pageFile(third, name), [...bytes], name);
});

test('files the game could not use are refused with the reason', async () => {
  const page = await newGame();
  const status = await upload(page, [
    { name: '.hidden', mimeType: 'text/plain', buffer: Buffer.from('x') },
    { name: 'broken.zip', mimeType: 'application/zip', buffer: Buffer.from('not an archive') },
  ]);
  assert.match(status, /^Not added: \.hidden \(not a name the game can use\), broken\.zip \(not an archive this page can open\)\.$/);
  assert.equal(await pageFile(page, '.hidden'), null);
});

test('a second tab does not play on the same files while the first one does', async () => {
  const first = await newGame();
  const second = await first.context().newPage();
  await second.goto(server.url);
  await second.waitForFunction(() => document.getElementById('status').textContent.includes('another tab'));
  assert.equal(await second.evaluate(() => window.trollwick.ready), false);
  await first.close();
  await second.reload();
  await second.waitForFunction(() => window.trollwick.ready);
});
