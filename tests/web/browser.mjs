// The pieces the browser tests share: the site on a plain static server on
// 127.0.0.1, the machine's Chromium driven headless with touch, and the game's
// canvas mapped from its own units to the page's.
import {spawn, execFileSync} from "node:child_process";
import {mkdtempSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import puppeteer from "puppeteer-core";

// python3 -m http.server: no special headers, as any static host.
export async function serveSite(site) {
  const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", site, "0"],
                       {stdio: ["ignore", "pipe", "pipe"]});
  const port = await new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("the static server did not start")), 15000);
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const found = /port (\d+)/.exec(text);
      if (found) {
        clearTimeout(timer);
        resolve(Number(found[1]));
      }
    });
    server.on("exit", (code) => reject(new Error(`the static server stopped (${code})`)));
  });
  server.stderr.resume();
  return {url: `http://127.0.0.1:${port}/`, stop: () => server.kill()};
}

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium found on PATH (install Debian's chromium, or set CHROMIUM)");
}

export function newProfile() {
  return mkdtempSync(join(tmpdir(), "gymtap-web-"));
}

export async function launch(profile) {
  const args = [
    "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    // Headless pages count as hidden to some timers; the game's frames must not stall.
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows",
  ];
  // Chromium refuses to start as root inside its sandbox; only then is it turned off.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({executablePath: findChromium(), userDataDir: profile, args, headless: true,
                           protocolTimeout: 120000});
}

// A phone in portrait: touch events, no mouse.
export async function openGame(browser, url, viewport = {width: 390, height: 844}) {
  const page = await browser.newPage();
  const log = [];
  page.on("console", (message) => log.push(`${message.type()}: ${message.text()}`));
  page.on("pageerror", (error) => log.push(`page error: ${error.message}`));
  page.gameLog = log;
  await page.setViewport({...viewport, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
  await page.goto(url, {waitUntil: "load"});
  await waitForFirstFrame(page);
  return page;
}

// The first visit reloads itself once (through the service worker); the
// frame it waits for may be on the second page.
export async function waitForFirstFrame(page, timeout = 120000) {
  const until = Date.now() + timeout;
  for (;;) {
    try {
      await page.waitForFunction(() => window.gymtap && window.gymtap.firstFrameAt, {timeout: Math.max(1000, until - Date.now())});
      return;
    } catch (error) {
      if (Date.now() > until || !/context|navigat|detached/i.test(error.message)) {
        throw new Error(`the game drew no frame: ${error.message}\n${page.gameLog.join("\n")}`);
      }
    }
  }
}

// The 720 x 1280 canvas, letterboxed into the page's canvas element: a point
// in canvas units (origin at the centre, y up) as page pixels.
export async function gameArea(page) {
  const rect = await page.$eval("#canvas", (canvas) => {
    const r = canvas.getBoundingClientRect();
    return {x: r.x, y: r.y, width: r.width, height: r.height};
  });
  const scale = Math.min(rect.width / 720, rect.height / 1280);
  const width = 720 * scale, height = 1280 * scale;
  return {x: rect.x + (rect.width - width) / 2, y: rect.y + (rect.height - height) / 2, width, height, scale};
}

export function toPage(area, x, y) {
  return {x: area.x + area.width / 2 + x * area.scale, y: area.y + area.height / 2 - y * area.scale};
}

export function savedKeys(text) {
  const save = JSON.parse(text);
  return Object.fromEntries(save.prefs.map((entry) => [entry.key, entry.value]));
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A player's reload (the page's own, through the service worker; the
// driver's reload skips the worker as a forced reload does).
export async function reload(page) {
  await Promise.all([page.waitForNavigation({waitUntil: "load"}), page.evaluate(() => location.reload())]);
  await waitForFirstFrame(page);
}
