// The saved game to and from a file the player keeps: the same JSON as
// `gymtap --export` writes and `gymtap --import` reads, checked the same way.
"use strict";
(() => {
  const status = (text) => {
    const line = document.getElementById("status");
    line.textContent = text;
    if (text) setTimeout(() => { if (line.textContent === text) line.textContent = ""; }, 4000);
  };
  document.getElementById("save-download").addEventListener("click", () => {
    if (!window.gymtap) return;
    const text = window.gymtap.exportSave();
    if (!text) return status("There is no game to save yet.");
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], {type: "application/json"}));
    link.download = "gymtap-save.json";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });
  document.getElementById("save-upload").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (!file || !window.gymtap) return;
    // The game refuses a file this long anyway; reading it all first would only fill the memory.
    if (file.size > 8 * 1024 * 1024) return status(`${file.name}: the file is ${file.size} bytes long (at most 8388608); the saved game is unchanged`);
    const error = window.gymtap.importSave(await file.text());
    status(error ? `${file.name}: ${error}` : `Loaded the game saved in ${file.name}.`);
  });
})();
