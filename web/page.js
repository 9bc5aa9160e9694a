// Starts the game on the page: makes the page cross-origin isolated (the
// game's threads share memory, which browsers allow only then), loads the
// game, and offers window.gymtap to the page and to tests.
"use strict";
(() => {
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");
  const say = (text) => { status.textContent = text; };
  const reloadKey = "gymtap-isolating";

  // A held touch belongs to the game: no pull-to-refresh, pinch zoom,
  // double-tap zoom or long-press menu, wherever on the page it lands.
  const stop = (event) => event.preventDefault();
  document.addEventListener("touchmove", stop, {passive: false});
  document.addEventListener("gesturestart", stop);
  document.addEventListener("dblclick", stop);
  document.addEventListener("contextmenu", stop);

  let saveTrouble = false;  // a storage problem stays on screen
  let firstFrame;
  const started = new Promise((resolve) => { firstFrame = resolve; });

  function startGame() {
    window.Module = {
      canvas,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onFirstFrame: () => {
        window.gymtap.firstFrameAt = performance.now();
        if (!saveTrouble) say("");
        firstFrame();
      },
      onSecondTab: () => say("GymTap is open in another tab or window: it starts here once that one is closed."),
      onGameError: (text) => say(`GymTap stopped: ${text}`),
      // The game goes on from memory; the player should know it is not being kept.
      onSaveError: (what) => {
        saveTrouble = true;
        say(what === "read"
          ? "The browser would not give back the saved game: this game is not kept. Reload to try again."
          : "The browser would not store the game (its storage may be full). Use \"Save to file\" to keep it.");
      },
      onAbort: (what) => say(`GymTap stopped: ${what}`),
    };
    window.gymtap = {
      started,
      // The same JSON as `gymtap --export`.
      exportSave: () => Module.ccall("gymtap_export_save", "string", [], []),
      // Checks and imports like `gymtap --import`; returns the error text, or "".
      importSave: (text) => Module.ccall("gymtap_import_save", "string", ["string"], [String(text)]),
      // How many times the save has been written to the browser's storage (tests wait on it).
      saveWrites: () => Module.ccall("gymtap_save_writes", "number", [], []),
    };
    // Closing or leaving the page: what the game holds is written now.
    window.addEventListener("pagehide", () => { if (Module._gymtap_page_hidden) Module._gymtap_page_hidden(); });
    const script = document.createElement("script");
    script.src = "gymtap.js";
    script.onerror = () => say("GymTap could not be loaded. Check the connection and reload.");
    document.body.append(script);
  }

  async function boot() {
    if (!("serviceWorker" in navigator)) {
      if (window.crossOriginIsolated) return startGame();
      return say("This browser cannot run GymTap: it has no service workers.");
    }
    // The service worker keeps the game for offline play and adds the
    // isolation headers a plain static host does not send.
    const registration = navigator.serviceWorker.register("service-worker.js");
    if (window.crossOriginIsolated) {
      sessionStorage.removeItem(reloadKey);
      startGame();
      try {
        // Asks the server for a new build each start: one small request, and
        // the next start runs what it served.
        await (await registration).update();
      } catch (error) {
        console.warn("GymTap: no check for a new build (offline?):", error.message);
      }
      return;
    }
    try {
      await registration;
      await navigator.serviceWorker.ready;
    } catch (error) {
      return say(`This browser cannot run GymTap: ${error.message}`);
    }
    // The first visit is not served through the worker yet: once more, through it.
    if (sessionStorage.getItem(reloadKey)) {
      sessionStorage.removeItem(reloadKey);
      return say("This browser cannot run GymTap: it does not isolate the page (SharedArrayBuffer).");
    }
    sessionStorage.setItem(reloadKey, "1");
    location.reload();
  }
  boot();
})();
