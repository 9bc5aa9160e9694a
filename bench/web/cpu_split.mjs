// The browser's CPU by process kind, home screen and biking held, 5 s each:
//   node cpu_split.mjs SITE (from build-web/driver/, after scripts/web measure)
import {readFileSync, readdirSync} from "node:fs";
import * as b from "./browser.mjs";
function snapshot(root) {
  const kids = new Map(), info = new Map();
  for (const n of readdirSync("/proc")) { if (!/^\d+$/.test(n)) continue; try {
    const st = readFileSync(`/proc/${n}/stat`, "utf8"); const f = st.slice(st.lastIndexOf(")") + 2).split(" ");
    const cmd = readFileSync(`/proc/${n}/cmdline`, "utf8"); const type = (/--type=([a-z-]+)/.exec(cmd) || [0, "browser"])[1];
    const sub = (/--utility-sub-type=([a-zA-Z.]+)/.exec(cmd) || [0, ""])[1];
    info.set(Number(n), {t: (Number(f[11]) + Number(f[12])) / 100, type: type + (sub ? ":" + sub : "")});
    const p = Number(f[1]); if (!kids.has(p)) kids.set(p, []); kids.get(p).push(Number(n)); } catch {} }
  const out = {}; const st = [root]; while (st.length) { const p = st.pop(); const i = info.get(p); if (i) out[i.type] = (out[i.type] || 0) + i.t; st.push(...(kids.get(p) || [])); }
  return out;
}
const server = await b.serveSite(process.argv[2]);
const browser = await b.launch(b.newProfile());
const page = await b.openGame(browser, server.url);
await b.reload(page);
await b.sleep(2000);
const measure = async (label) => { const a = snapshot(browser.process().pid); await b.sleep(5000); const z = snapshot(browser.process().pid);
  console.log(label, Object.entries(z).map(([k, v]) => `${k} ${(((v - (a[k] || 0)) / 5) * 100).toFixed(0)}%`).join(", ")); };
await measure("home:");
const area = await b.gameArea(page);
let at = b.toPage(area, 0, -318); await page.touchscreen.tap(at.x, at.y); await b.sleep(1500);
at = b.toPage(area, -162, 175); await page.touchscreen.tap(at.x, at.y); await b.sleep(1500);
at = b.toPage(area, 0, -150); await page.touchscreen.touchStart(at.x, at.y); await b.sleep(1000);
await measure("held:");
await page.touchscreen.touchEnd();
await browser.close(); server.stop();
