import os, glob, sys
sys.path.insert(0, os.path.dirname(__file__))
from common import write, ROOT
import gym, home, templates, anims

write("assets/scenes/scenes.json", {"scenes": ["home.json", "gym.json"]})
write("assets/scenes/home.json", home.home_scene())
write("assets/scenes/gym.json", gym.gym_scene())
for f in glob.glob(ROOT + "/assets/templates/*.json") + glob.glob(ROOT + "/assets/animations/*.json"):
    os.remove(f)
groups = {"machines": [], "popups": [], "items": []}
for t in templates.templates():
    n = t["name"]
    key = "machines" if n.startswith(("Cycle-", "RunningCycle", "PullDownMachine")) else \
          "items" if n.startswith(("Power", "Emoji")) else "popups"
    groups[key].append(t)
for k, v in groups.items():
    write("assets/templates/%s.json" % k, {"templates": v})
write("assets/animations/characters.json", {"controllers": anims.controllers()})
write("assets/animations/effects.json", {"controllers": anims.effects()})
print("written")
