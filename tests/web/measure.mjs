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
process.on('exit', () => server.kill());  // also when a step fails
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

// Busy milliseconds of each named thread in a trace: its events' spans merged, so nested
// events count once.
function BusyMs(trace, threadNames) {
  const names = new Map();
  for (const e of trace.traceEvents)
    if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const spans = new Map();
  for (const e of trace.traceEvents) {
    const name = names.get(`${e.pid}:${e.tid}`);
    if (e.ph !== 'X' || !threadNames.includes(name) || !(e.dur > 0)) continue;
    if (!spans.has(name)) spans.set(name, []);
    spans.get(name).push([e.ts, e.ts + e.dur]);
  }
  const busy = {};
  for (const [name, list] of spans) {
    list.sort((a, b) => a[0] - b[0]);
    let total = 0, from = -Infinity, to = -Infinity;
    for (const [a, b] of list) {
      if (a > to) { total += to - from > 0 ? to - from : 0; from = a; to = b; } else to = Math.max(to, b);
    }
    total += to - from > 0 ? to - from : 0;
    busy[name] = total / 1000;
  }
  return busy;
}

// Level 16 of mode 2 under the autopilot: the time per shown frame, the game's own work in
// it, and how busy the page's main thread and chromium's GPU process (where SwiftShader
// draws the WebGL calls) were per frame. Also at a quarter of the pixels, to see whether
// the drawing of pixels sets the pace.
for (const [width, height] of [[1280, 720], [640, 360]]) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height });
  await page.goto(address + '?level=16&mode=2&autopilot&seed=5');
  let r = {};
  while (r.outcome !== 'playing') { await pause(200); r = await report(page); }
  await pause(2000);
  const first = await report(page), t0 = Date.now();
  await page.tracing.start({ categories: ['toplevel', 'gpu', 'viz', 'blink', 'v8'] });
  await pause(15000);
  const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
  const last = await report(page), seconds = (Date.now() - t0) / 1000;
  const frames = last.frames - first.frames, shown = frames / seconds;
  const busy = BusyMs(trace, ['CrRendererMain', 'CrGpuMain', 'VizCompositorThread']);
  const per = (name) => ((busy[name] || 0) / frames).toFixed(1);
  console.log(`level 16 of mode 2 at ${width}x${height}: ${shown.toFixed(1)} frames shown per second ` +
    `(${(1000 / shown).toFixed(1)} ms a frame); the game's work per frame p50 ${last.perf.frameMsP50} ms, ` +
    `p99 ${last.perf.frameMsP99} ms, ${last.perf.drawCallsP50} draw calls; busy per frame: page main thread ` +
    `${per('CrRendererMain')} ms, GPU process ${per('CrGpuMain')} ms, compositor ${per('VizCompositorThread')} ms`);
  await context.close();
}
await browser.close();
server.kill();
