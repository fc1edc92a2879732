// The web build end to end on a phone (390x844 at device pixel ratio 3, touch) in Debian's headless
// Chromium: the page loads and draws; a mate in 2 from the shipped catalogue solved by touch drags,
// the next by taps; a wrong move and its Why?; a hint; the browser's back button from the game to the
// level pages; a reload keeps the progress and the wallet; offline, a reload still starts and plays.
// Each step leaves a screenshot in ZELVAR_WEB_ARTEFACTS to look at.
//   ZELVAR_WEB_SITE=build/web/site node --test tests/web/
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {levels, piecesAfter, plain, squareName, wrongFirstMove} from './catalogue.mjs';
import {GamePage, sleep} from './game_page.mjs';
import {launchBrowser, openGame, phone, serveSite, sourceRoot, waitForFirstFrame} from './site.mjs';

const siteFolder = process.env.ZELVAR_WEB_SITE || path.join(sourceRoot, 'build/web/site');
const artefacts = process.env.ZELVAR_WEB_ARTEFACTS || path.join(sourceRoot, 'build/web/web_e2e');
// The defender's reply comes after the computer's thinking pause.
const REPLY_MS = 5000;
// After "Next level" on the win panel: the fade to the next level.
const NEXT_LEVEL_MS = 8000;

const mateIn2 = levels(1);
const [first, second, third] = mateIn2;

describe('the web build on a phone', {concurrency: false}, () => {
  let site;
  let browser;
  let page;
  let game;
  let problems;

  const shot = (name) => page.screenshot({path: path.join(artefacts, `${name}.png`)});

  async function expectPosition(record, moves, what) {
    const expected = piecesAfter(record, moves);
    for (let square = 0; square < 64; square++) {
      const name = squareName(square);
      assert.equal(await game.piece(name), expected[name] || '-', `${what}: ${name}`);
    }
  }

  // The record's moves before its solver move `index`: each earlier solver move and its reply.
  const lineBefore = (record, index) => record.solver.slice(0, index).flatMap((move, i) => [move, record.replies[i]]);

  // Plays a solver move (a drag or two taps), then waits for the defender's reply if one follows.
  async function play(record, index, by, {afterPickUp} = {}) {
    const move = record.solver[index];
    const [start, target] = move.map(squareName);
    if (by === 'drag') {
      await game.drag(start, target);
    } else {
      await game.tapSquare(start);
      if (afterPickUp) await afterPickUp();
      await game.tapSquare(target);
    }
    // The reply may come before a look at the board in between: then only its position is seen.
    const played = [...lineBefore(record, index), move];
    const reply = record.replies[index];
    const [last, square] = reply ? [[...played, reply], squareName(reply[1])] : [played, target];
    await game.waitForPiece(square, piecesAfter(record, last)[square], REPLY_MS);
    await expectPosition(record, last, `after solver move ${index + 1}`);
  }

  // The win waits on its panel: its "Next level" moves on.
  async function waitForLevel(record) {
    await game.press('next');
    const [start] = record.solver[0].map(squareName);
    await game.waitForPiece(start, piecesAfter(record, [])[start], NEXT_LEVEL_MS);
    await sleep(500);
    await expectPosition(record, [], 'the next level');
  }

  async function hints() {
    return (await game.ask('texts HintCounter')).texts.join(' ');
  }

  before(async () => {
    assert.ok([first, second, third].every(plain), 'the first three mates in 2 are played with ordinary moves');
    mkdirSync(artefacts, {recursive: true});
    site = await serveSite(siteFolder);
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    site?.stop();
  });

  test('the page loads, is isolated for threads and draws at the phone\'s pixels', async () => {
    ({page, problems} = await openGame(browser, site.url));
    game = new GamePage(page);
    const page_ = await page.evaluate(() => ({
      isolated: self.crossOriginIsolated,
      canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height],
    }));
    assert.ok(page_.isolated, 'cross-origin isolated');
    assert.deepEqual(page_.canvas, [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor]);
    const state = await game.waitForScreen('main');
    assert.ok(state.buttons.includes('Puzzles'), state.buttons.join(', '));
    await shot('01_home');
  });

  test('a mate in 2 from the catalogue solved by touch drags', async () => {
    await game.go('level_select', 'Puzzles', 'Mate 2');
    await shot('02_level_page');
    await game.go('game', '1');
    await expectPosition(first, [], 'level 1');
    await shot('03_level_1');
    await play(first, 0, 'drag');
    await shot('04_level_1_reply');
    await play(first, 1, 'drag');
    await sleep(800);
    await shot('05_level_1_mated');
    await waitForLevel(second);
  });

  test('the next mate in 2 solved by taps', async () => {
    await play(second, 0, 'tap', {afterPickUp: () => shot('06_level_2_piece_picked_up')});
    await play(second, 1, 'tap');
    await waitForLevel(third);
  });

  test('a wrong move fails the puzzle, Why? shows the refutation, Retry puts it back', async () => {
    const [start, target] = wrongFirstMove(third);
    await game.drag(start, target);
    await game.waitForText('InCorrect Move', REPLY_MS);
    await shot('07_wrong_move');
    await game.press('Why?');
    const framesBefore = await page.evaluate(() => window.zelvar.frames);
    await sleep(1500);
    // The proof runs on a worker thread: frames go on meanwhile (a main thread waiting for it would
    // draw none; a slow two-core machine still draws a few a second).
    assert.ok((await page.evaluate(() => window.zelvar.frames)) > framesBefore + 5, 'frames while the proof runs');
    await shot('08_why');
    await game.press('Retry');
    await sleep(1000);
    await expectPosition(third, [], 'after Retry');
  });

  test('a hint shows the move and costs one hint', async () => {
    assert.match(await hints(), /\b3\b/);
    await game.press('Hint');
    await game.waitFor(async () => /\b2\b/.test(await hints()), 'two hints left');
    await sleep(600);
    await shot('09_hint');
  });

  test('the browser\'s back button leaves the game for the level pages, and never the page', async () => {
    await page.evaluate(() => (window.zelvarSamePage = true));
    await page.goBack();
    await game.waitForScreen('level_select');
    await shot('10_back_to_level_pages');
    await page.goBack();
    await game.waitForScreen('mate_select');
    await page.goBack();
    await game.waitForScreen('main');
    await page.goBack();
    await sleep(500);
    assert.equal((await game.state()).screen, 'main');
    assert.ok(await page.evaluate(() => window.zelvarSamePage === true), 'still the same page');
    assert.equal(page.url(), site.url);
  });

  test('a reload keeps the progress and the wallet', async () => {
    await page.waitForFunction(() => !Module.zelvarFlushing(), {polling: 20});
    await page.reload();
    await waitForFirstFrame(page);
    await game.waitForScreen('main');
    await game.go('mate_select', 'Puzzles');
    await game.waitForText('2 / 1927');
    await shot('11_progress_after_reload');
    await game.go('level_select', 'Mate 2');
    await game.go('game', '3');
    assert.match(await hints(), /\b2\b/);
  });

  test('offline, a reload still starts from the service worker and plays', async () => {
    const cached = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      const cache = await caches.open((await caches.keys()).find((name) => name.startsWith('zelvar-')));
      return {controlled: !!navigator.serviceWorker.controller, active: !!registration.active, files: (await cache.keys()).length};
    });
    assert.ok(cached.controlled && cached.active, JSON.stringify(cached));
    await page.setOfflineMode(true);
    try {
      await page.reload();
      await waitForFirstFrame(page);
      await game.waitForScreen('main');
      await game.go('level_select', 'Puzzles', 'Mate 2');
      await game.go('game', '3');
      await expectPosition(third, [], 'level 3 offline');
      await shot('12_offline_level_3');
      await play(third, 0, 'drag');
      await shot('12_offline_move_and_reply');
    } finally {
      await page.setOfflineMode(false);
    }
    assert.deepEqual(problems, [], 'no page errors');
  });
});
