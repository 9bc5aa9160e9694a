// The browser build played as a phone player plays it, in the machine's
// headless Chromium with touch, from a plain static server on 127.0.0.1.
//   node play_test.mjs SITE DESKTOP_GYMTAP
// Cases: a station held earns money that a reload keeps, the home screen
// looks as the desktop draws it, and a browser killed mid-play comes back
// with everything up to the last commit.
import {execFileSync} from "node:child_process";
import {cpSync, mkdtempSync, readFileSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import * as b from "./browser.mjs";
import {cells, decodePng} from "./png.mjs";

const [site, desktop] = process.argv.slice(2);
if (!site || !desktop) {
  console.error("usage: node play_test.mjs SITE DESKTOP_GYMTAP");
  process.exit(2);
}
const work = mkdtempSync(join(tmpdir(), "gymtap-web-test-"));

// Where the controls are, in canvas units (as the headless scripts tap them).
const PLAY = [0, -318];
const BIKING = [-162, 175];
const OPEN_SPACE = [0, -150];  // on the station screen, a touch that lands on no control pedals

// The home screen against the desktop's: both averaged to 45 x 80 cells, each
// cell a 16 x 16 canvas-unit square; WebGL and SDL's software renderer smooth
// edges and scale pictures a little differently, and the character breathes.
const TOLERANCE = {meanDifference: 6, cellDifference: 40, cellsOver: 0.03};

async function tapCanvas(page, point) {
  const area = await b.gameArea(page);
  const at = b.toPage(area, point[0], point[1]);
  await page.touchscreen.tap(at.x, at.y);
}

async function money(page) {
  return b.savedKeys(await page.evaluate(() => window.gymtap.exportSave())).Money ?? 0;
}

async function startBiking(page) {
  await tapCanvas(page, PLAY);
  await b.sleep(1500);
  await tapCanvas(page, BIKING);
  await b.sleep(1500);
}

async function holdStart(page) {
  const area = await b.gameArea(page);
  const at = b.toPage(area, OPEN_SPACE[0], OPEN_SPACE[1]);
  await page.touchscreen.touchStart(at.x, at.y);
}

// Waits until every write of the save to the browser's storage asked for so far is done.
async function savedToStorage(page, after) {
  await page.waitForFunction((count) => window.gymtap.saveWrites() > count, {timeout: 20000}, after);
}

function compareWithDesktop(webPng) {
  const data = mkdtempSync(join(tmpdir(), "gymtap-desktop-"));
  const script = join(work, "home.txt");
  const reference = join(work, "desktop-home.png");
  writeFileSync(script, `wait 1\nscreenshot ${reference}\n`);
  execFileSync(desktop, ["--headless", "--script", script, "--data-dir", data],
               {env: {...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy"}, stdio: "inherit"});
  const a = cells(decodePng(readFileSync(reference)), 45, 80);
  const w = cells(decodePng(webPng), 45, 80);
  let total = 0, over = 0;
  for (let i = 0; i < a.length; i += 3) {
    const difference = (Math.abs(a[i] - w[i]) + Math.abs(a[i + 1] - w[i + 1]) + Math.abs(a[i + 2] - w[i + 2])) / 3;
    total += difference;
    if (difference > TOLERANCE.cellDifference) ++over;
  }
  const cellCount = a.length / 3;
  return {mean: total / cellCount, over: over / cellCount};
}

function desktopRoundTrip(text) {
  const data = mkdtempSync(join(tmpdir(), "gymtap-desktop-"));
  const from = join(work, "from-page.json"), back = join(work, "from-desktop.json");
  writeFileSync(from, text);
  execFileSync(desktop, ["--import", from, "--data-dir", data], {stdio: "ignore"});
  execFileSync(desktop, ["--export", back, "--data-dir", data], {stdio: "ignore"});
  return readFileSync(back, "utf8");
}

const results = [];
async function testCase(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push(true);
    console.log(`ok - ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    results.push(false);
    console.log(`not ok - ${name}: ${error.stack || error}`);
  }
}

function check(condition, text) {
  if (!condition) throw new Error(text);
}

const server = await b.serveSite(site);
try {
  await testCase("biking held 6 s earns money, a reload keeps it, the home screen looks as on the desktop", async () => {
    const profile = b.newProfile();
    const browser = await b.launch(profile);
    try {
      const page = await b.openGame(browser, server.url);
      check(await page.evaluate(() => window.crossOriginIsolated), "the page is not cross-origin isolated");
      await b.sleep(1000);
      const area = await b.gameArea(page);
      const home = await page.screenshot({clip: {x: area.x, y: area.y, width: area.width, height: area.height}});
      writeFileSync(join(work, "web-home.png"), home);
      const looks = compareWithDesktop(home);
      console.log(`# home screen against the desktop: mean cell difference ${looks.mean.toFixed(2)} (at most ${TOLERANCE.meanDifference}), ` +
                  `${(looks.over * 100).toFixed(1)} % of cells over ${TOLERANCE.cellDifference} (at most ${TOLERANCE.cellsOver * 100} %)`);
      check(looks.mean <= TOLERANCE.meanDifference && looks.over <= TOLERANCE.cellsOver,
            `the home screen differs from the desktop's (pictures in ${work})`);

      check((await money(page)) === 0, "a new game has money");
      await startBiking(page);
      await holdStart(page);
      await b.sleep(6000);
      await page.touchscreen.touchEnd();
      await b.sleep(1000);  // the release's commit, and its write to the storage
      const earned = await money(page);
      console.log(`# money after 6 s of biking: ${earned}`);
      check(earned > 0, "holding the bike for 6 s earned nothing");
      const writes = await page.evaluate(() => window.gymtap.saveWrites());
      check(writes > 0, "the save was never written to the browser's storage");
      // What the page exports, the desktop imports, and exports again the same.
      const exported = await page.evaluate(() => window.gymtap.exportSave());
      check(exported === desktopRoundTrip(exported), "the desktop's --import then --export changes the page's export");
      await b.reload(page);
      const reloaded = await money(page);
      check(reloaded === earned, `after a reload the money is ${reloaded}, not ${earned}`);
    } finally {
      await browser.close();
    }
  });

  await testCase("a browser killed mid-play comes back with everything up to the last commit", async () => {
    const profile = b.newProfile();
    let browser = await b.launch(profile);
    let committed;
    try {
      const page = await b.openGame(browser, server.url);
      await startBiking(page);
      await holdStart(page);
      await b.sleep(3000);
      // Exporting flushes: a commit, written to the storage, while the bike is still held.
      const writes = await page.evaluate(() => window.gymtap.saveWrites());
      committed = b.savedKeys(await page.evaluate(() => window.gymtap.exportSave()));
      await savedToStorage(page, writes);
      check(committed.Money > 0, "3 s of biking earned nothing");
      await b.sleep(1500);  // more play after it, some of it committed, some not
    } finally {
      browser.process().kill("SIGKILL");
      await new Promise((resolve) => browser.process().once("exit", resolve));
    }
    browser = await b.launch(profile);
    try {
      const page = await b.openGame(browser, server.url);
      const back = b.savedKeys(await page.evaluate(() => window.gymtap.exportSave()));
      console.log(`# money committed ${committed.Money}, after the kill ${back.Money}`);
      check(back.Money >= committed.Money, `the money went back from ${committed.Money} to ${back.Money}`);
      for (const [key, value] of Object.entries(committed)) {
        if (key === "Money" || typeof value !== "string") continue;
        check(back[key] === value, `${key} is ${JSON.stringify(back[key])} after the kill, was ${JSON.stringify(value)}`);
      }
      check(!page.gameLog.some((line) => /moved aside|cannot be opened|corrupt/i.test(line)),
            `the save did not open cleanly:\n${page.gameLog.join("\n")}`);
    } finally {
      await browser.close();
    }
  });

  await testCase("importSave checks like --import: a faulty file changes nothing, a good one is the game, after a reload too", async () => {
    const browser = await b.launch(b.newProfile());
    try {
      const page = await b.openGame(browser, server.url);
      const before = await page.evaluate(() => window.gymtap.exportSave());
      const faults = [
        ["not JSON", "{", /./],
        ["another format", JSON.stringify({format: "other", version: 1, prefs: []}), /format/],
        ["an int out of range", JSON.stringify({format: "gymtap-save", version: 1,
                                                 prefs: [{key: "CycleLevel", kind: "int", value: 2 ** 40}]}), /CycleLevel/],
        ["a key twice", JSON.stringify({format: "gymtap-save", version: 1, prefs: [
          {key: "Money", kind: "float", value: 1}, {key: "Money", kind: "float", value: 2}]}), /Money/],
      ];
      for (const [what, text, names] of faults) {
        const error = await page.evaluate((t) => window.gymtap.importSave(t), text);
        check(error !== "" && names.test(error), `${what}: importSave answered ${JSON.stringify(error)}`);
        check((await page.evaluate(() => window.gymtap.exportSave())) === before, `${what}: the save changed`);
      }
      const save = JSON.parse(before);
      save.prefs = save.prefs.filter((entry) => entry.key !== "Money");
      save.prefs.push({key: "Money", kind: "float", value: 12345.5});
      // A good file replaces the game, which starts afresh on it: the page reloads once it is stored.
      const navigated = page.waitForNavigation({waitUntil: "load"});
      const error = await page.evaluate((t) => window.gymtap.importSave(t), JSON.stringify(save));
      check(error === "", `a good save was refused: ${error}`);
      await navigated;
      await b.waitForFirstFrame(page);
      check((await money(page)) === 12345.5, "the imported money is not the game's");
      await b.reload(page);
      check((await money(page)) === 12345.5, "the imported money is gone after a reload");
    } finally {
      await browser.close();
    }
  });

  await testCase("after the first visit the game starts with the server gone (offline)", async () => {
    const own = await b.serveSite(site);
    const browser = await b.launch(b.newProfile());
    try {
      const page = await b.openGame(browser, own.url);
      // The worker keeps its copy once installed; the page's own start waits for nothing more.
      await page.waitForFunction(async () => {
        const kept = (await caches.keys()).find((name) => name.startsWith("gymtap-"));
        return kept !== undefined && (await (await caches.open(kept)).match("gymtap.data")) !== undefined;
      }, {timeout: 30000});
      own.stop();
      await b.sleep(500);
      await b.reload(page);
      check(await page.evaluate(() => window.crossOriginIsolated), "offline, the page is not cross-origin isolated");
    } finally {
      own.stop();
      await browser.close();
    }
  });

  await testCase("a new build served replaces the kept one on the visit after", async () => {
    // A copy of the site, then "a new build" of it: another page and another build name.
    const copy = mkdtempSync(join(tmpdir(), "gymtap-site-"));
    cpSync(site, copy, {recursive: true});
    const own = await b.serveSite(copy);
    const browser = await b.launch(b.newProfile());
    try {
      const page = await b.openGame(browser, own.url);
      const worker = readFileSync(join(copy, "service-worker.js"), "utf8");
      const build = /const BUILD = "([^"]+)"/.exec(worker)[1];
      writeFileSync(join(copy, "service-worker.js"), worker.replace(build, `${build}-next`));
      writeFileSync(join(copy, "index.html"), readFileSync(join(copy, "index.html"), "utf8")
        .replace('<html lang="en">', '<html lang="en" data-build="next">'));
      // This visit finds the new worker, which fetches the new build and takes over.
      // Fetching a whole build took over 30 s once on a machine busy with other builds.
      await b.reload(page);
      await page.waitForFunction(async () => (await caches.keys()).some((name) => name.endsWith("-next")) &&
                                             !(await caches.keys()).some((name) => name.startsWith("gymtap-") && !name.endsWith("-next")),
                                 {timeout: 120000});
      await b.reload(page);
      const shown = await page.evaluate(() => document.documentElement.dataset.build);
      check(shown === "next", "the visit after the new build still shows the old page");
    } finally {
      own.stop();
      await browser.close();
    }
  });
} finally {
  server.stop();
}
const failed = results.filter((ok) => !ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
