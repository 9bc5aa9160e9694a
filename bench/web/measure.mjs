// The browser build's figures, in the machine's headless Chromium from a plain
// static server on 127.0.0.1: navigation to the first drawn frame (first visit
// and a later one), frames a second and the longest frame on the home screen
// and with a station held, and the browser's CPU share while it is held.
//   node measure.mjs SITE [WIDTHxHEIGHT ...]   (scripts/web measure runs it)
// Each WIDTHxHEIGHT also gets a screenshot with touch emulation, in SITE/../screens/.
import {mkdirSync, readFileSync, readdirSync} from "node:fs";
import {dirname, join} from "node:path";
import * as b from "./browser.mjs";

const [site, ...sizes] = process.argv.slice(2);
const screens = join(dirname(site), "screens");
mkdirSync(screens, {recursive: true});

// CPU seconds used so far by a process and all its descendants (/proc, in clock ticks of 1/100 s).
function cpuSeconds(root) {
  const children = new Map();
  const times = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const parent = Number(fields[1]);
      times.set(Number(name), (Number(fields[11]) + Number(fields[12])) / 100);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop();
    total += times.get(pid) ?? 0;
    stack.push(...(children.get(pid) ?? []));
  }
  return total;
}

// Animation frames counted in the page for `seconds`: rate, longest gap, gaps over 50 ms.
async function frames(page, seconds) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const gaps = [];
    let last = performance.now();
    const start = last;
    const tick = (now) => {
      gaps.push(now - last);
      last = now;
      if (now - start < ms) requestAnimationFrame(tick);
      else resolve({fps: gaps.length / ((now - start) / 1000), longest: Math.max(...gaps), over50: gaps.filter((g) => g > 50).length});
    };
    requestAnimationFrame(tick);
  }), seconds * 1000);
}

async function tap(page, x, y) {
  const at = b.toPage(await b.gameArea(page), x, y);
  await page.touchscreen.tap(at.x, at.y);
}

const server = await b.serveSite(site);
const browser = await b.launch(b.newProfile());
try {
  let page = await b.openGame(browser, server.url);
  const firstVisit = await page.evaluate(() => window.gymtap.firstFrameAt);
  await b.reload(page);
  const laterVisit = await page.evaluate(() => window.gymtap.firstFrameAt);
  console.log(`first frame: ${(firstVisit / 1000).toFixed(2)} s after navigation on the first visit (it reloads once through the service worker), ` +
              `${(laterVisit / 1000).toFixed(2)} s on a later visit`);
  await b.sleep(2000);
  const home = await frames(page, 5);
  console.log(`home screen: ${home.fps.toFixed(1)} frames a second, longest frame ${home.longest.toFixed(1)} ms, ${home.over50} over 50 ms`);
  await tap(page, 0, -318);
  await b.sleep(1500);
  await tap(page, -162, 175);
  await b.sleep(1500);
  const at = b.toPage(await b.gameArea(page), 0, -150);
  await page.touchscreen.touchStart(at.x, at.y);
  await b.sleep(1000);
  const pid = browser.process().pid;
  const cpuBefore = cpuSeconds(pid);
  const wallBefore = performance.now();
  const held = await frames(page, 10);
  const share = (cpuSeconds(pid) - cpuBefore) / ((performance.now() - wallBefore) / 1000);
  await page.touchscreen.touchEnd();
  console.log(`station held: ${held.fps.toFixed(1)} frames a second, longest frame ${held.longest.toFixed(1)} ms, ${held.over50} over 50 ms; ` +
              `browser CPU ${(share * 100).toFixed(0)} % of one core (all its processes; WebGL drawn in software by SwiftShader)`);
  await page.close();
  for (const size of sizes) {
    const [width, height] = size.split("x").map(Number);
    page = await b.openGame(browser, server.url, {width, height});
    await b.sleep(1500);
    await page.screenshot({path: join(screens, `home-${width}x${height}.png`)});
    await tap(page, 0, -318);
    await b.sleep(1500);
    await page.screenshot({path: join(screens, `selection-${width}x${height}.png`)});
    console.log(`screenshots: ${join(screens, `home-${width}x${height}.png`)}, selection-${width}x${height}.png`);
    await page.close();
  }
} finally {
  await browser.close();
  server.stop();
}
