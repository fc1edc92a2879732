// The running game as the tests touch it: questions to the game (Runtime::OfferPageQueries) for
// where things are, and a finger on the phone's screen for everything a player does.

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// A screen's slide or fade has ended by then (the desktop's end-to-end runs wait as long).
const SCREEN_MS = 500;

export function squareIndex(name) {
  return (Number(name[1]) - 1) * 8 + 'abcdefgh'.indexOf(name[0]);
}

export class GamePage {
  constructor(page) {
    this.page = page;
  }

  async ask(question) {
    const reply = await this.page.evaluate((q) => Module.ccall('zelvar_query', 'string', ['string'], [q]), question);
    const answer = JSON.parse(reply);
    if (answer.error) throw new Error(answer.error);
    return answer;
  }

  state() {
    return this.ask('state');
  }

  // A fraction of the canvas as a point of the page, in CSS pixels.
  async onPage([x, y]) {
    const box = await this.page.$eval('#canvas', (canvas) => {
      const rect = canvas.getBoundingClientRect();
      return {left: rect.left, top: rect.top, width: rect.width, height: rect.height};
    });
    return {x: box.left + x * box.width, y: box.top + y * box.height};
  }

  async squareOnPage(name) {
    return this.onPage((await this.ask(`square ${squareIndex(name)}`)).at);
  }

  async piece(name) {
    return (await this.ask(`piece ${squareIndex(name)}`)).piece;
  }

  // Frames drawn since the page started: waiting for a few lets the game take a touch in.
  async frames(count) {
    const start = await this.page.evaluate(() => window.zelvar.frames);
    await this.page.waitForFunction((until) => window.zelvar.frames >= until, {polling: 16}, start + count);
  }

  async tapAt(point) {
    await this.page.touchscreen.tap(point.x, point.y);
    await this.frames(3);
  }

  // Taps the button once it can be pressed (a panel may still be sliding in), for at most 3 s.
  async press(label) {
    const deadline = Date.now() + 3000;
    for (;;) {
      const {at} = await this.ask(`button ${label}`);
      if (at) return this.tapAt(await this.onPage(at));
      if (Date.now() > deadline)
        throw new Error(`no button "${label}" to press; visible: ${(await this.state()).buttons.join(', ')}`);
      await sleep(50);
    }
  }

  async tapSquare(name) {
    await this.tapAt(await this.squareOnPage(name));
  }

  // A finger drag from one square to another over a few frames, as a player slides a piece.
  async drag(from, to) {
    const start = await this.squareOnPage(from);
    const end = await this.squareOnPage(to);
    const touch = this.page.touchscreen;
    await touch.touchStart(start.x, start.y);
    await this.frames(2);
    const steps = 6;
    for (let i = 1; i <= steps; i++) {
      await touch.touchMove(start.x + ((end.x - start.x) * i) / steps, start.y + ((end.y - start.y) * i) / steps);
      await this.frames(1);
    }
    await touch.touchEnd();
    await this.frames(3);
  }

  // Polls the game's state until `test` holds, for at most `ms`.
  async waitFor(test, what, ms = 10000) {
    const deadline = Date.now() + ms;
    let state;
    while (Date.now() < deadline) {
      state = await this.state();
      if (await test(state)) return state;
      await sleep(50);
    }
    throw new Error(`waited ${ms} ms for ${what}; the game shows ${JSON.stringify(state)}`);
  }

  async waitForScreen(screen, ms) {
    const state = await this.waitFor((state) => state.screen === screen, `the "${screen}" screen`, ms);
    await sleep(SCREEN_MS);
    return state;
  }

  // Presses the buttons one after the other, each once the screen before it has settled, and
  // waits for the screen they lead to.
  async go(screen, ...labels) {
    for (const label of labels) {
      await this.press(label);
      await sleep(SCREEN_MS);
    }
    return this.waitForScreen(screen);
  }

  waitForText(text, ms) {
    return this.waitFor((state) => state.texts.some((t) => t.replace(/\n/g, ' ').includes(text)), `"${text}"`, ms);
  }

  async waitForPiece(square, letter, ms = 5000) {
    const deadline = Date.now() + ms;
    let seen;
    while (Date.now() < deadline) {
      seen = await this.piece(square);
      if (seen === letter) return;
      await sleep(50);
    }
    throw new Error(`waited ${ms} ms for "${letter}" on ${square}, which holds "${seen}"`);
  }
}
