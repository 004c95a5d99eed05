// The browser build played in Debian's chromium (headless, WebGL 2 on its software device),
// served by tools/serve-web on 127.0.0.1: a phone held both ways and a desktop window.
// Run by `./test web` after scripts/web-build; the build folder is WEB_BUILD or build-web/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { PictureOf } from './picture.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const buildDir = process.env.WEB_BUILD || path.join(root, 'build-web');
const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'zelmorvane-web-'));

const phonePortrait = { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const phoneLandscape = { width: 915, height: 412, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const desktop = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

let server, address, browser;

function Chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (scripts/deps web installs it)');
}

function StartServer() {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(root, 'tools', 'serve-web'), '--port', '0',
      '--dir', buildDir], { stdio: ['ignore', 'pipe', 'inherit'] });
    child.stdout.on('data', (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (m) resolve({ child, url: m[0] });
    });
    child.on('exit', (code) => reject(new Error(`serve-web ended with ${code}`)));
  });
}

before(async () => {
  ({ child: server, url: address } = await StartServer());
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-gpu-sandbox', '--autoplay-policy=user-gesture-required',
    // Every name but the test's own server fails to resolve: nothing leaves the machine.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
  // A browser that does not come up (a busy machine) is given two more tries; nothing else is.
  for (let attempt = 1; !browser; ++attempt) {
    try {
      browser = await puppeteer.launch({ executablePath: Chromium(), headless: false, args,
        protocolTimeout: 240000, timeout: 120000 });
    } catch (e) {
      if (attempt === 3) throw e;
      console.log(`# chromium did not start (${e.message.split('\n')[0]}), trying again`);
    }
  }
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

// A page of its own (own storage) with the console watched: any error fails the test.
async function OpenPage(viewport, context) {
  const owner = context || await browser.createBrowserContext();
  const page = await owner.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  await page.emulate({ viewport, userAgent: await browser.userAgent() });
  page.owner = owner;
  return page;
}

async function Report(page) {
  return JSON.parse(await page.evaluate(() => window.zelmorvaneReport ? window.zelmorvaneReport() : '{}'));
}

// Waits until the report says so; fails with the last report.
async function WaitFor(page, what, check, seconds = 120) {
  const end = Date.now() + seconds * 1000;
  let report = {};
  while (Date.now() < end) {
    report = await Report(page);
    if (check(report)) return report;
    await new Promise((r) => setTimeout(r, 250));
  }
  assert.fail(`${what} did not happen in ${seconds} s; last report: ${JSON.stringify(report).slice(0, 600)}`);
}

const ended = (r) => ['completed', 'failed', 'continue offer'].includes(r.outcome);

async function Go(page, query = '') {
  await page.goto(address + query, { waitUntil: 'load' });
}

// A named control's centre in the page's CSS pixels (null when it is not there to press).
async function Locate(page, name) {
  return page.evaluate((n) => {
    const where = window.zelmorvaneLocate(n);
    if (!where || where.x === undefined) return where;
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { ...where, x: box.left + where.x * box.width / canvas.width,
      y: box.top + where.y * box.height / canvas.height };
  }, name);
}

// A named control once it can be pressed and has come to rest (pages and pop-ups slide or
// grow in); fails with the last place seen.
async function Reachable(page, name, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  let at = null, last = null;
  while (Date.now() < end) {
    at = await Locate(page, name);
    const still = at && last && Math.abs(at.x - last.x) < 0.5 && Math.abs(at.y - last.y) < 0.5;
    if (at && at.reachable && still) return at;
    last = at;
    await new Promise((r) => setTimeout(r, 250));
  }
  assert.fail(`${name} could not be pressed in ${seconds} s (last seen ${JSON.stringify(at)})`);
}

async function Press(page, name, seconds = 60) {
  const at = await Reachable(page, name, seconds);
  await page.mouse.click(at.x, at.y);
}

async function Shot(page, name) {
  const file = path.join(shots, `${name}.png`);
  await page.screenshot({ path: file });
  return PictureOf(file);
}

function NoErrors(page) {
  assert.deepEqual(page.errors, [], 'the console shows errors');
}

test('a desktop window loads the game and reaches the menu', async () => {
  const page = await OpenPage(desktop);
  const started = Date.now();
  await Go(page);
  const loading = await page.$eval('#loading', (e) => getComputedStyle(e).display);
  assert.notEqual(loading, undefined);
  // The terms (first start only), then playing as a guest, as a new player does.
  const end = Date.now() + 120000;
  let signInPages = 0;
  for (let scene; Date.now() < end && (scene = (await Report(page)).scene) !== 'Menu';) {
    // A page cannot close itself: the sign-in page offers no quit.
    if (scene === 'SignInPage') {
      ++signInPages;
      assert.equal(await Locate(page, 'SignInCanvas/Close'), null, 'no quit on the sign-in page');
    }
    for (const name of ['Continue', 'PlayAsGuest']) {
      const at = await Locate(page, name);
      if (at && at.reachable) await page.mouse.click(at.x, at.y);
    }
    await new Promise((r) => setTimeout(r, 500));
  }
  const menu = await WaitFor(page, 'the menu', (r) => r.scene === 'Menu');
  assert.ok(menu.frames > 0);
  // A page's memory is its wasm heap: at least the 128 MB it starts with.
  assert.ok(menu.perf.wasmHeapMb >= 128, `wasm heap ${menu.perf.wasmHeapMb} MB`);
  assert.equal(menu.perf.peakRssMb, undefined, 'no process memory is measured in a page');
  const picture = await Shot(page, 'desktop-menu');
  assert.ok(picture.distinctColours() > 50, 'the menu is drawn, not a blank page');
  assert.equal(await page.$eval('#loading', (e) => getComputedStyle(e).display), 'none');
  assert.ok(signInPages > 0, 'the sign-in page showed');
  // Escape opens the exit page, which in a browser offers staying only.
  await page.keyboard.press('Escape');
  await Reachable(page, 'Stay');
  assert.equal(await Locate(page, 'Quit'), null, 'no quit on the exit page');
  console.log(`# page open to the first menu frame: ${menu.firstMenuFrameMs?.toFixed(0)} ms ` +
    `(${Date.now() - started} ms by the test's clock)`);
  NoErrors(page);
  await page.owner.close();
});

test('the autopilot parks a level on a landscape phone and the results show the score', async () => {
  const page = await OpenPage(phoneLandscape);
  await Go(page, '?level=1&mode=1&autopilot&seed=5');
  const done = await WaitFor(page, 'the outcome', ended, 240);
  assert.equal(done.outcome, 'completed');
  // The results page slides in with the score on it, drawn over the lit scene.
  let score = null;
  for (let i = 0; i < 40 && !(score && score.x > 0 && score.x < phoneLandscape.width); ++i) {
    await new Promise((r) => setTimeout(r, 250));
    score = await Locate(page, 'SCORECaption');
  }
  assert.ok(score && score.x > 0 && score.x < phoneLandscape.width, 'the score is on the results');
  await new Promise((r) => setTimeout(r, 3000));  // the numbers count up
  const picture = await Shot(page, 'phone-results');
  assert.ok(picture.distinctColours() > 30, 'the scene and the results are drawn');
  const sx = Math.round(score.x * 2), sy = Math.round(score.y * 2);  // screenshot pixels
  assert.ok(picture.brightness(sx - 60, sy - 90, sx + 60, sy - 70) < 80,
    'the results panel is dark and opaque above the score');
  NoErrors(page);
  await page.owner.close();
});

// Gives the accelerator short pushes with one finger while another rests on the steering
// wheel, brakes once the car is in the bay and shifts into park: the level ends parked.
test('a level is parked by touch, wheel and pedal at once', async () => {
  const page = await OpenPage(phoneLandscape);
  await Go(page, '?level=1&mode=1&seed=5');
  await WaitFor(page, 'the level', (r) => r.scene === 'InGame' || r.scene === 'Menu');
  const screen = page.touchscreen;
  const tap = async (x, y) => (await screen.touchStart(x, y)).end();
  let pedal = null, wheel = null;
  for (let i = 0; i < 120; ++i) {
    pedal = await Locate(page, 'AccelRight');
    wheel = await Locate(page, 'SteeringLeft');
    const outcome = (await Report(page)).outcome;
    if (pedal && pedal.reachable && wheel && outcome === 'playing') break;
    if (outcome === 'intro') await tap(phoneLandscape.width / 2, phoneLandscape.height / 3);
    await new Promise((r) => setTimeout(r, 500));
  }
  assert.ok(pedal && pedal.reachable, 'the accelerator is on screen');
  assert.ok(wheel, 'the steering wheel is on screen');
  const drive = await Locate(page, 'ButtonD');
  assert.ok(drive && drive.reachable, 'the gear selector offers D');
  await tap(drive.x, drive.y);
  const brake = await Locate(page, 'BrakeRight');
  assert.ok(brake && brake.reachable, 'the brake is on screen');
  const car = async () => (await Locate(page, 'Car1'))?.world ?? [0, 0, -99];
  const pause = (ms) => new Promise((r) => setTimeout(r, ms));
  // The wheel finger stays down throughout; the pedal finger gives short pushes, so the car
  // rolls into the bay slowly, and the brake holds it there.
  const wheelFinger = await screen.touchStart(wheel.x, wheel.y - 20);
  const end = Date.now() + 50000;
  let last = await car(), lastAt = Date.now();
  while (Date.now() < end && last[2] < 8.3) {
    await pause(200);
    const now = await car(), at = Date.now();
    const speed = (now[2] - last[2]) / ((at - lastAt) / 1000);
    [last, lastAt] = [now, at];
    if (process.env.WEB_TEST_TRACE) console.log(`# car ${now.map((v) => v.toFixed(2))} speed ${speed.toFixed(2)} ${JSON.stringify((await Report(page)).currentTime)}`);
    if (speed > 1.5) continue;  // slow enough to stop inside the bay
    const pedalFinger = await screen.touchStart(pedal.x, pedal.y);
    await pause(150);
    await wheelFinger.move(wheel.x, wheel.y - 20);
    await pedalFinger.end();
  }
  // Held on the brake until it stands, then shifted into park.
  const brakeFinger = await screen.touchStart(brake.x, brake.y);
  for (let still = 0, z = (await car())[2]; still < 3 && Date.now() < end + 10000;) {
    await pause(200);
    const now = (await car())[2];
    still = Math.abs(now - z) < 0.01 ? still + 1 : 0;
    z = now;
  }
  const park = await Locate(page, 'ButtonP');
  assert.ok(park && park.reachable, 'the gear selector offers P');
  await tap(park.x, park.y);
  const report = await WaitFor(page, 'parking', ended, 60);
  await brakeFinger.end();
  await wheelFinger.end();
  const z = (await car())[2];
  assert.ok(z > 5 && z < 13, `the car stopped in the bay (z ${z})`);
  assert.equal(report.outcome, 'completed', JSON.stringify(report).slice(0, 400));
  NoErrors(page);
  await page.owner.close();
});

// From the menu to the first level page of mode 1: which of levels 2 and 3 show their lock.
async function LevelLocks(page) {
  await Press(page, 'PlayButton');
  await Press(page, 'ModeSelection/Mode1');
  for (const level of ['Level2', 'Level3']) {
    const end = Date.now() + 60000;
    while (!(await Locate(page, `LevelPage1/${level}`))?.reachable) {
      assert.ok(Date.now() < end, `the card of ${level} did not show in 60 s`);
      await new Promise((r) => setTimeout(r, 250));
    }
  }
  const locked = async (level) => (await Locate(page, `LevelPage1/${level}/Lock`)) !== null;
  return { level2: await locked('Level2'), level3: await locked('Level3') };
}

test('a reload keeps the coins and the unlocked level a parked level earned', async () => {
  const page = await OpenPage(desktop);
  await Go(page, '?scene=Menu');
  await WaitFor(page, 'the menu', (r) => r.scene === 'Menu');
  // A new player is greeted by the daily reward: its coins are counted before the level.
  await Press(page, 'Day1/Claim');
  const before = await WaitFor(page, 'the day\'s coins', (r) => r.coins > 0);
  assert.deepEqual(await LevelLocks(page), { level2: true, level3: true }, 'a new player has level 1 only');
  await Go(page, '?level=1&mode=1&autopilot&seed=5');
  await WaitFor(page, 'the outcome', (r) => r.outcome === 'completed', 240);
  // The save reaches IndexedDB a moment after each burst of writes: wait for a quiet spell.
  await page.waitForFunction(() => (window.Module.zelmorvaneFlushes || 0) > 0, { timeout: 20000 });
  for (let last = -1, now = 0; now !== last;) {
    last = now;
    await new Promise((r) => setTimeout(r, 1500));
    now = await page.evaluate(() => window.Module.zelmorvaneFlushes);
  }
  await page.reload({ waitUntil: 'load' });
  await Go(page, '?scene=Menu');
  const after = await WaitFor(page, 'the menu', (r) => r.scene === 'Menu' && r.coins !== undefined);
  assert.ok(after.coins > before.coins, `coins ${before.coins} before the level, ${after.coins} after`);
  assert.deepEqual(await LevelLocks(page), { level2: false, level3: true },
    'parking level 1 unlocked level 2, and only it');
  NoErrors(page);
  await page.owner.close();
});

test('a portrait phone is asked to turn, and a second tab is told the game is open elsewhere', async () => {
  const context = await browser.createBrowserContext();
  const page = await OpenPage(phonePortrait, context);
  await Go(page);
  await WaitFor(page, 'the splash', (r) => !!r.scene);
  assert.equal(await page.$eval('#turn', (e) => getComputedStyle(e).display), 'flex');
  // Turned to landscape: the hint goes and the game's canvas follows the new shape.
  await page.setViewport(phoneLandscape);
  const turned = await WaitFor(page, 'the canvas to follow', (r) => r.windowWidth > r.windowHeight, 30);
  assert.equal(turned.windowWidth, phoneLandscape.width);
  assert.equal(await page.$eval('#turn', (e) => getComputedStyle(e).display), 'none');
  const second = await OpenPage(desktop, context);
  await Go(second);
  await second.waitForFunction(() => /another tab/.test(document.getElementById('status').textContent),
    { timeout: 30000 });
  assert.deepEqual(await Report(second), {});
  NoErrors(page);
  await context.close();
});
