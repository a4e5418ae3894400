// The game in a real browser, played with real key presses: the title, a new character
// that a reload keeps, a session at the Fishing Pier with a cast, and the speaker.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser, openGame, screenText, serveSite, sourceDir, waitForScreen } from './support.js';

// What the tests saw, for a person to look at.
const shots = join(sourceDir, 'build-web/screenshots');
mkdirSync(shots, { recursive: true });

let server, browser, page;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Presses keys as a person does: '{Enter}', '{ArrowUp}', '{Alt+D}' by name, anything else
// typed character by character.
async function press(keys) {
  for (const [, name, text] of keys.matchAll(/\{([^}]+)\}|([^{]+)/g)) {
    if (name) await page.keyboard.press(name);
    else await page.keyboard.type(text);
  }
}

test('the title comes up with the game\'s own menu, and the speaker waits for the first key', async () => {
  page = await openGame(browser.context, server.url);
  const title = await screenText(page);
  assert.match(title, /TROLLWICK VERSION/);
  assert.match(title, /1\. Run TROLLWICK II/);
  assert.equal(title.split('\n').length, 26, 'the 25 lines, each ended');
  assert.equal(await page.locator('#screen-text').getAttribute('aria-live'), 'polite');
  assert.equal(await page.locator('#screen-text').textContent(), title, 'the mirror for screen readers');
  // Browsers let a page sound only after a key or a click.
  assert.equal(await page.evaluate(() => window.trollwick.speaker.context), null);
  await page.screenshot({ path: join(shots, 'title.png') });
});

test('real key presses create a character that is still listed after a reload', async () => {
  await press('{Enter}');
  assert.equal(await page.evaluate(() => window.trollwick.speaker.context?.state), 'running');
  // The browser shows VGA graphics, so the fish scene comes first, until a key.
  await waitForScreen(page, /\u2588{80}/);
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(shots, 'fish-scene-vga.png') });
  await press('{Escape}');
  await waitForScreen(page, '4. Create New Character');
  await press('4{Enter}');
  await waitForScreen(page, 'Name Of New Character');
  await press('Ann{Enter}{Enter}');
  await waitForScreen(page, 'Press any key to return to main');
  const files = await page.evaluate(() => window.trollwick.files().map(file => file.name));
  assert.ok(files.includes('Ann.C2'), `the character file is among the player's files: ${files}`);

  await page.reload();
  await page.waitForFunction(() => window.trollwick.ready);
  await press('{Enter}');
  await waitForScreen(page, /\u2588{80}/);
  await press('{Escape}');
  await waitForScreen(page, "1. Go Fishin'");
  await press('1{Enter}');
  await waitForScreen(page, 'Play in "Relaxing" Mode');
  await press('1{Enter}');
  await waitForScreen(page, /Select Player 1:\n Ann /);
});

test('a session starts on the map, and a rigged cast at the Fishing Pier goes out (or tangles)', async () => {
  await press('1{Enter}');
  await waitForScreen(page, '1. Fish at City Park Lake');
  await press('1{Enter}');
  await waitForScreen(page, 'Length of session in hours');
  await press('{Enter}');
  await waitForScreen(page, 'Press any key to begin the fishing session');
  await press('x');
  await waitForScreen(page, 'World: City Park Lake');
  await page.screenshot({ path: join(shots, 'map-vga.png') });
  await page.waitForFunction(() => window.trollwick.speaker.tones > 0, null, { timeout: 5000 });  // the session's alert
  // The keys a browser may keep for itself come from the buttons below the picture too.
  await page.click('button[data-key="F1"]');
  await waitForScreen(page, 'Keys: Moving Around In A World');
  await press('x');
  await waitForScreen(page, 'World: City Park Lake');
  await press('{F10}');
  await waitForScreen(page, 'Are you sure you want to end now? (Y/N):');
  await press('n');
  // Ctrl+U mutes the speaker and unmutes it, as in the window, also after two seconds of
  // silence, when the page has let the sound card go.
  await new Promise(resolve => setTimeout(resolve, 2600));
  await press('{Control+U}');
  assert.equal(await page.locator('#mute').getAttribute('aria-pressed'), 'true');
  assert.equal(await page.evaluate(() => window.trollwick.speaker.master.gain.value), 0);
  await press('{Control+U}');
  assert.equal(await page.locator('#mute').getAttribute('aria-pressed'), 'false');
  await press('{ArrowRight}{ArrowUp}{ArrowUp}{ArrowUp}{ArrowUp}');
  await waitForScreen(page, 'Do you want to fish here now');
  await press('y');
  await waitForScreen(page, 'Press <Enter> when ready');
  await press('{Enter}');
  await waitForScreen(page, '3. Modify Rig');
  await press('3{Enter}');
  // Nightcrawlers on a hook, the starter rod, the spincast reel and 10 lb line.
  const rig = [
    ['1{Enter}', 'Nightcrawlers', '{Enter}', 'Bait/Lure: Nightcrawlers'],
    ['3{Enter}', 'Starter Rod Casting', '{Enter}', "Casting Rod: 5 1/2' Starter Rod"],
    ['5{Enter}', 'Spincast Reel', '{Enter}', 'Reel: Spincast Reel'],
    ['2{Enter}', '10 Lb Test Line', '{ArrowDown}{ArrowDown}{ArrowDown}{ArrowDown}{Enter}', 'Line: 100 Ft 10 Lb Test Line'],
  ];
  for (const [item, listed, choice, rigged] of rig) {
    await waitForScreen(page, '7. Back To Previous Menu');
    await press(item);
    await waitForScreen(page, listed);
    await press(choice);
    await waitForScreen(page, rigged);
  }
  await press('7{Enter}');
  await waitForScreen(page, '1. Cast/Recast');
  await press('1{Enter}');
  await waitForScreen(page, '<Enter>: cast');
  await press('{ArrowUp}{ArrowUp}{Enter}');
  // (the game's clock seeds its chance here: now and then the line tangles, or the cast
  // comes down in a tree or on land, instead)
  await waitForScreen(page, /Your cast went \d+ feet!|Your line gets tangled up!|Tree Bass!|Try casting in the water!/);
  await page.screenshot({ path: join(shots, 'cast.png') });
});

test('pasted text is typed, each line end an Enter', async () => {
  await page.reload();
  await page.waitForFunction(() => window.trollwick.ready);
  await press('{Enter}');
  await waitForScreen(page, /\u2588{80}/);
  await press('{Escape}4{Enter}');
  await waitForScreen(page, 'Name Of New Character');
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'Bea\r\n\n');
    document.getElementById('screen').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  });
  await waitForScreen(page, 'Press any key to return to main');
  assert.match(await screenText(page), /Name Of New Character \(just press <Enter> to cancel\):Bea\n/);
  assert.ok((await page.evaluate(() => window.trollwick.files().map(file => file.name))).includes('Bea.C2'));
});

test('the exit entry ends the game and the page says so', async () => {
  await page.reload();
  await page.waitForFunction(() => window.trollwick.ready);
  await press('3{Enter}');
  await page.waitForFunction(() => window.trollwick.ended !== null);
  assert.equal(await page.evaluate(() => window.trollwick.ended), 0);
  assert.equal(await page.locator('#status').textContent(), 'TROLLWICK has ended. Reload the page to play again.');
});
