// The web build served and opened in Debian's headless Chromium as a phone, for the end-to-end
// tests and the benchmarks: the site server on a free port of the loopback, the browser found on
// PATH (or CHROMIUM), its own fresh profile each launch.
import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceRoot = path.resolve(here, '../..');

// Starts web/serve.py on the site folder; resolves to {url, stop}.
export function serveSite(root) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(sourceRoot, 'web/serve.py'), '--root', root, '--port', '0'], {
      env: {...process.env, ZELVAR_SERVE_QUIET: '1'},
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the site server ended (${code})`)));
    server.stdout.on('data', (chunk) => {
      const found = /http:\/\/[\d.]+:\d+\//.exec(chunk.toString());
      if (found) resolve({url: found[0], stop: () => server.kill()});
    });
  });
}

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH: apt-get install chromium, or set CHROMIUM');
}

// A phone: 390x844 CSS pixels at a device pixel ratio of 3, with touch.
export const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

export async function launchBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), 'zelvar-chromium-'));
  const args = [
    // The machine's closed network: no calls home, no component downloads.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--no-default-browser-check', '--mute-audio',
    // Frames keep coming though nobody looks at the headless window.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
    // WebGL through SwiftShader on a machine without a GPU.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  ];
  // Chromium refuses to start as root with its sandbox; a player's browser keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// A new tab that is the phone.
export async function newPhonePage(browser) {
  const page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent: (await browser.userAgent()).replace('Headless', '') + ' Mobile'});
  return page;
}

// Opens the page as the phone and waits for the game's first drawn frame.
export async function openGame(browser, url, {timeout = 30000, page} = {}) {
  page ??= await newPhonePage(browser);
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (process.env.ZELVAR_WEB_VERBOSE) console.log('page:', message.text());
  });
  await page.goto(url);
  await waitForFirstFrame(page, timeout);
  return {page, problems};
}

export async function waitForFirstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.zelvar && window.zelvar.firstFrameMs !== null, {timeout, polling: 50});
}
