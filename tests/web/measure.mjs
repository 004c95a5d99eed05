// The browser build's figures for the README (a benchmark, not a test): the served folder's
// size compressed, the time from opening the page to the first menu frame, and the frame
// times of level 16 of mode 2 (autopilot) in headless chromium on its software WebGL.
//   node tests/web/measure.mjs     (after scripts/web-build)
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const buildDir = process.env.WEB_BUILD || path.join(root, 'build-web');
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

let raw = 0, packed = 0;
for (const name of fs.readdirSync(buildDir)) {
  const bytes = fs.readFileSync(path.join(buildDir, name));
  raw += bytes.length;
  packed += zlib.gzipSync(bytes, { level: 9 }).length;
}
console.log(`download: ${(raw / 1e6).toFixed(2)} MB, ${(packed / 1e6).toFixed(2)} MB gzip-compressed`);

const server = spawn(process.execPath, [path.join(root, 'tools', 'serve-web'), '--port', '0',
  '--dir', buildDir], { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => server.stdout.on('data', (c) => {
  const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(c.toString());
  if (m) resolve(m[0]);
}));
const chromium = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--no-first-run',
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, headless: false, args });

async function Open(query) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(address + query);
  return { page, context };
}
const report = async (page) => JSON.parse(await page.evaluate(() => window.zelmorvaneReport()));

const opens = [];
for (let i = 0; i < 3; ++i) {
  const { page, context } = await Open('?scene=Menu');
  let r = {};
  while (!(r.firstMenuFrameMs > 0)) { await pause(100); r = await report(page); }
  opens.push(r.firstMenuFrameMs);
  await context.close();
}
opens.sort((a, b) => a - b);
console.log(`page open to the first menu frame: ${opens.map((v) => v.toFixed(0)).join(', ')} ms (median ${opens[1].toFixed(0)})`);

const { page, context } = await Open('?level=16&mode=2&autopilot&seed=5');
let r = {};
while (r.outcome !== 'playing') { await pause(200); r = await report(page); }
await pause(2000);
const first = await report(page), t0 = Date.now();
await pause(15000);
const last = await report(page), seconds = (Date.now() - t0) / 1000;
const shown = (last.frames - first.frames) / seconds;
console.log(`level 16 of mode 2: work per frame p50 ${last.perf.frameMsP50} ms, p99 ${last.perf.frameMsP99} ms; ` +
  `${shown.toFixed(1)} frames shown per second (${(1000 / shown).toFixed(1)} ms a frame), ` +
  `${last.perf.drawCallsP50} draw calls`);
await context.close();
await browser.close();
server.kill();
