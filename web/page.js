'use strict';
// Starts the game on the page: cross-origin isolation for its threads, the service worker that
// keeps every file for offline starts, the back button as the device's back key, sound started
// by the first touch, and the figures the tests and benchmarks read (window.zelvar).

const statusLine = document.getElementById('status');
const canvas = document.getElementById('canvas');

// What the tests and benchmarks read: when the first frame was drawn (ms since navigation), and
// the time each frame's work took.
window.zelvar = {firstFrameMs: null, frameMs: [], recordFrames: false, frames: 0};

function showStatus(text) {
  statusLine.textContent = text;
  statusLine.hidden = !text;
}

// The service worker caches every file of the build, so later starts need no network. Returns
// whether it is there.
async function startServiceWorker() {
  if (!('serviceWorker' in navigator)) return false;
  try {
    await navigator.serviceWorker.register('service_worker.js');
    return true;
  } catch (error) {
    console.warn('No service worker: the game will need the network to start', error);
    return false;
  }
}

// On a host that cannot send the isolation headers the service worker adds them: the page it
// controls after one reload is isolated.
async function isolateThroughServiceWorker() {
  if (!(await startServiceWorker()) || sessionStorage.getItem('zelvar-isolation-reload')) return false;
  await navigator.serviceWorker.ready;
  sessionStorage.setItem('zelvar-isolation-reload', '1');
  location.reload();
  return true;
}

// The page's history holds one entry more than the game's own: the back button or gesture takes
// it and is put back, so it reaches the game as the back key and never leaves the page.
function keepBackInTheGame() {
  history.replaceState({zelvar: 'outside'}, '');
  history.pushState({zelvar: 'game'}, '');
  window.addEventListener('popstate', () => {
    history.pushState({zelvar: 'game'}, '');
    for (const type of ['keydown', 'keyup']) {
      window.dispatchEvent(new KeyboardEvent(type, {key: 'Escape', code: 'Escape', keyCode: 27, which: 27}));
    }
  });
}

// Browsers keep a page's sound suspended until the player touches it.
function resumeSoundOnTouch() {
  const resume = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  };
  for (const type of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(type, resume, {capture: true, passive: true});
  }
}

// The phone's notch and home bar as the page's CSS sees them (top, right, bottom, left, in CSS
// pixels, the game's logical pixels): the game keeps them free of its widgets.
function safeAreaInsets() {
  const probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;visibility:hidden;padding:env(safe-area-inset-top) ' +
    'env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.documentElement.appendChild(probe);
  const style = getComputedStyle(probe);
  const insets = ['Top', 'Right', 'Bottom', 'Left'].map((side) => Math.round(parseFloat(style['padding' + side]) || 0));
  probe.remove();
  return insets;
}

function pageArguments() {
  const data = new URLSearchParams(location.search).get('notification-data');
  const args = data === null ? [] : ['--notification-data', data];
  const insets = safeAreaInsets();
  if (insets.some((inset) => inset > 0)) args.push('--safe-area', insets.join(','));
  return args;
}

var Module = {
  canvas,
  arguments: pageArguments(),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onZelvarFrame(ms) {
    const figures = window.zelvar;
    if (figures.firstFrameMs === null) {
      figures.firstFrameMs = performance.now();
      showStatus('');
    }
    figures.frames++;
    if (figures.recordFrames) figures.frameMs.push(ms);
  },
  onAbort: () => showStatus('Zelvar stopped. Reload the page to play again.'),
};

function loadGame() {
  const script = document.createElement('script');
  script.src = 'zelvar.js';
  script.onerror = () => showStatus('Zelvar could not be loaded.');
  document.body.appendChild(script);
}

keepBackInTheGame();
resumeSoundOnTouch();
// Saved progress should outlive the browser's clean-ups of storage it considers unimportant.
if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
if (self.crossOriginIsolated) {
  sessionStorage.removeItem('zelvar-isolation-reload');
  loadGame();
  startServiceWorker();
} else {
  isolateThroughServiceWorker().then((reloading) => {
    if (!reloading) showStatus('This browser cannot run Zelvar here (no cross-origin isolation).');
  });
}
