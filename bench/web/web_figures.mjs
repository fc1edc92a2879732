// The web build's figures in headless Chromium as a phone, beside the desktop build's in the same
// run, against their goals: the download (compressed at most 4 MB), navigation to the first drawn
// frame cold (an empty profile, within 1.5 s) and warm (from the service worker with the network
// cut, within 0.5 s), and each frame's work while a mate in 2 is solved by touch (p99 within 16 ms).
// The desktop peer: the same level solved by `zelvar --headless --stats` (its first frame and frame
// CPU). Exits 1 when a goal is missed.
//   node bench/web/web_figures.mjs [--site build/web/site] [--zelvar build/release-check/app/game/zelvar] [--runs 5]
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {parseArgs} from 'node:util';
import {levels, squareName} from '../../tests/web/catalogue.mjs';
import {GamePage, sleep} from '../../tests/web/game_page.mjs';
import {launchBrowser, newPhonePage, openGame, serveSite, sourceRoot, waitForFirstFrame} from '../../tests/web/site.mjs';

const {values: options} = parseArgs({
  options: {
    site: {type: 'string', default: path.join(sourceRoot, 'build/web/site')},
    zelvar: {type: 'string', default: path.join(sourceRoot, 'build/release-check/app/game/zelvar')},
    runs: {type: 'string', default: '5'},
  },
});
const runs = Number(options.runs);
const level = levels(1)[0];

const median = (values) => quantile(values, 0.5);
function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}
const mb = (bytes) => (bytes / 1e6).toFixed(2);
const ms = (value) => value.toFixed(1);

// Every file of the site as served: plain, and as the best encoding laid beside it.
function siteSizes(folder) {
  let plain = 0;
  let packed = 0;
  for (const name of readdirSync(folder)) {
    if (name.endsWith('.br') || name.endsWith('.gz')) continue;
    const size = (suffix) => {
      try {
        return statSync(path.join(folder, name + suffix)).size;
      } catch {
        return Infinity;
      }
    };
    plain += size('');
    packed += Math.min(size(''), size('.br'), size('.gz'));
  }
  return {plain, packed};
}

// Opens the game in a fresh tab, counting the bytes on the wire as Chromium does.
async function openCounting(browser, url) {
  const page = await newPhonePage(browser);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  let bytes = 0;
  session.on('Network.loadingFinished', (event) => (bytes += event.encodedDataLength));
  await openGame(browser, url, {page});
  await sleep(500);
  await session.detach();
  return {page, bytes};
}

// The level solved by touch drags, each frame's work recorded meanwhile.
async function solvingFrames(page) {
  const game = new GamePage(page);
  await game.waitForScreen('main');
  await game.go('level_select', 'Puzzles', 'Mate 2');
  await game.go('game', '1');
  await page.evaluate(() => {
    window.zelvar.frameMs = [];
    window.zelvar.recordFrames = true;
  });
  const [first, second] = level.solver.map((move) => move.map(squareName));
  await game.drag(...first);
  await sleep(2500);  // the defender's reply
  await game.drag(...second);
  await sleep(1500);
  return page.evaluate(() => {
    window.zelvar.recordFrames = false;
    return window.zelvar.frameMs;
  });
}

async function webFigures(site) {
  const cold = [];
  const warm = [];
  let wire = 0;
  let frames = [];
  for (let run = 0; run < runs; run++) {
    const browser = await launchBrowser();
    try {
      const {page: gamePage, bytes} = await openCounting(browser, site.url);
      if (run === 0) wire = bytes;
      cold.push(await gamePage.evaluate(() => window.zelvar.firstFrameMs));
      if (run === 0) frames = await solvingFrames(gamePage);
      await gamePage.evaluate(async () => {
        await navigator.serviceWorker.ready;
      });
      await sleep(1000);  // the service worker's cache filled
      await gamePage.setOfflineMode(true);
      await gamePage.reload();
      await waitForFirstFrame(gamePage);
      warm.push(await gamePage.evaluate(() => window.zelvar.firstFrameMs));
    } finally {
      await browser.close();
    }
  }
  return {cold, warm, wire, frames};
}

// The same level on the desktop build, headless, as its --stats report it.
function desktopFigures(zelvar) {
  const work = mkdtempSync(path.join(tmpdir(), 'zelvar-bench-'));
  try {
    const [first, second] = level.solver.map((move) => move.map(squareName));
    const script = path.join(work, 'solve.script');
    writeFileSync(script, `wait 0.5\ndrag ${first[0]} ${first[1]}\nwait 2.5\ndrag ${second[0]} ${second[1]}\nwait 1.5\nquit\n`);
    const output = execFileSync(zelvar, ['--headless', '--data-dir', work, '--level', '2', '1', '--script', script, '--stats'], {
      stdio: ['ignore', 'pipe', 'ignore'],
    }).toString();
    const number = (pattern) => Number(pattern.exec(output)?.[1]);
    return {
      firstFrame: number(/first frame: ([\d.]+) ms/),
      median: number(/frame cpu: median ([\d.]+) ms/),
      p99: number(/p99 ([\d.]+) ms/),
    };
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
}

const site = await serveSite(options.site);
let web;
try {
  web = await webFigures(site);
} finally {
  site.stop();
}
const desktop = desktopFigures(options.zelvar);
const sizes = siteSizes(options.site);

const rows = [
  ['download, compressed (MB)', mb(sizes.packed), `${mb(web.wire)} on the wire`, '<= 4', sizes.packed <= 4e6],
  ['download, uncompressed (MB)', mb(sizes.plain), '', '', true],
  ['first frame, cold (ms, median)', ms(median(web.cold)), `desktop ${ms(desktop.firstFrame)}`, '<= 1500', median(web.cold) <= 1500],
  ['first frame, warm offline (ms, median)', ms(median(web.warm)), `desktop ${ms(desktop.firstFrame)}`, '<= 500', median(web.warm) <= 500],
  ['frame work solving, median (ms)', ms(median(web.frames)), `desktop ${ms(desktop.median)}`, '', true],
  ['frame work solving, p99 (ms)', ms(quantile(web.frames, 0.99)), `desktop ${ms(desktop.p99)}`, '<= 16', quantile(web.frames, 0.99) <= 16],
];
console.log(`web build in headless Chromium (390x844 at 3x, touch), ${runs} cold and warm starts, ${web.frames.length} frames solving`);
console.log(`cold starts: ${web.cold.map(ms).join(', ')} ms; warm: ${web.warm.map(ms).join(', ')} ms`);
for (const [name, value, peer, goal, met] of rows) {
  console.log(`${name.padEnd(40)} ${value.padStart(8)}   ${peer.padEnd(22)} ${goal ? `goal ${goal}: ${met ? 'met' : 'MISSED'}` : ''}`);
}
process.exit(rows.every((row) => row[4]) ? 0 : 1);
