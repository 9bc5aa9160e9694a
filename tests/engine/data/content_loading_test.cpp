/*
 * Loads game content from a small folder on disk, or from strings in memory, and checks both the
 * objects the engine builds from it and the errors that bad content produces. The fixture writes a
 * valid folder before each test; a test then overwrites or adds files and builds an AssetContent,
 * whose constructor does the reading and checking. Tests of good content go on to hand it to an
 * Engine, load scene 0 and look objects up by path. Tests of bad content read the lines carried by
 * ContentLoadError, so the wording of those messages and the JSON places in them are fixed here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/data/asset_content.h"

namespace {

namespace fs = std::filesystem;

// Has one field each of three kinds and one callable method, so content can refer to it rightly
// and wrongly. The counter lets a test see that a click arrived.
class Pointer final : public engine::Behaviour {
 public:
  // The strings registered here, not the C++ names, are what the JSON must use. The error cases
  // lean on this list: "Nope" and "Jump" fail because they are absent from it, and 1.5 fails for
  // "Count" because that is registered as an integer.
  static void describe(engine::TypeBuilder<Pointer>& t) {
    t.object("Target", &Pointer::Target).picture("Look", &Pointer::Look).integer("Count", &Pointer::Count);
    t.method("Poke", &Pointer::Poke);
  }
  void Poke() { ++pokes; }
  engine::ObjectHandle Target;
  std::string Look;
  int Count = 0;
  int pokes = 0;
};

// Writes a small assets folder; each test changes one file to show one fault.
class ContentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders. In a parameterised test the name holds a slash, as in "Name/SyntaxError", so the
    // root is itself nested; create_directories below makes the parents too.
    root_ = fs::temp_directory_path() / ("gymtap-content-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that stopped before TearDown may have left files under the same name, and
    // they would be loaded along with the new ones.
    fs::remove_all(root_);
    for (const char* d : {"scenes", "templates", "animations", "pictures"}) fs::create_directories(root_ / d);
    // The 40 by 30 here is the size that Arm is later expected to have, since its image gives none
    // of its own.
    write("pictures/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"></svg>)");
    write("scenes/scenes.json", R"({"scenes": ["main.json"]})");
    // Brain's Target is "Arm", its sibling, so the path is read from the template's root and not
    // from the object that holds the behaviour.
    write("templates/rig.json", R"({"name": "Rig", "children": [
        {"name": "Arm", "image": {"picture": "dot"}},
        {"name": "Brain", "behaviours": [{"class": "Pointer", "fields": {"Target": "Arm"}}]}]})");
    write("animations/moves.json", R"({"controllers": [{"name": "Wave", "clips": [
        {"name": "wave", "length": 1, "tracks": [{"path": "Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}]}]}]})");
    // Player comes from the Rig template and Wave from moves.json, so a test that replaces either
    // file may also have to replace this scene. The button names only a class and method, with no
    // target object.
    write("scenes/main.json", R"({"name": "Main", "objects": [
        {"name": "Canvas", "children": [
          {"template": "Rig", "name": "Player", "animator": {"controller": "Wave"}},
          {"name": "Button", "button": {"on_click": ["Pointer.Poke"]}}]}]})");
    // Must happen before any content is loaded, because the files refer to the class by this
    // string.
    registry_.add<Pointer>("Pointer");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so the
  // text is on disk before the next load. The folder must already exist.
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }

  // Loads and returns every error line (empty when the content is fine).
  std::vector<std::string> load_errors() {
    // Only ContentLoadError is turned into a result; any other exception leaves this method and
    // fails the test.
    try {
      engine::AssetContent content(root_, registry_);
      return {};
    } catch (const engine::ContentLoadError& e) {
      return e.errors();
    }
  }

  fs::path root_;
  engine::BehaviourRegistry registry_;
};

TEST_F(ContentFolder, TemplateInsideASceneKeepsItsReferencesInside) {
  engine::AssetContent content(root_, registry_);
  engine::Log log;
  engine::Engine engine(log, content);
  engine.load_scene_now(0);

  engine::SceneObject* player = engine.find("Canvas/Player");
  ASSERT_NE(player, nullptr);
  auto* pointer = player->find_descendant("Brain")->behaviour<Pointer>();
  ASSERT_NE(pointer, nullptr);
  // The field names "Arm" relative to the template; in the scene it is Canvas/Player/Arm.
  EXPECT_EQ(pointer->Target.get(), engine.find("Canvas/Player/Arm"));
  // An image without a size takes its picture's natural size.
  EXPECT_FLOAT_EQ(engine.find("Player/Arm")->size().x, 40);
  // The path leaves out Canvas, so these two checks also rely on find accepting a path that starts
  // below a root.
  EXPECT_FLOAT_EQ(engine.find("Player/Arm")->size().y, 30);

  // The button sits outside Player and has no Pointer of its own, yet its click must reach the one
  // on Brain.
  engine.find("Canvas/Button")->button()->click();
  EXPECT_EQ(pointer->pokes, 1);
}

// The scene already holds one Rig, as Player, so there are two objects named Arm. The copy's
// Target must be its own Arm and not the one under Player.
TEST_F(ContentFolder, RuntimeCopyOfATemplateResolvesItsOwnPaths) {
  engine::AssetContent content(root_, registry_);
  engine::Log log;
  engine::Engine engine(log, content);
  engine.load_scene_now(0);
  engine::SceneObject* copy = engine.instantiate("Rig", engine.find("Canvas"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Rig(Clone)");
  auto* pointer = copy->find_descendant("Brain")->behaviour<Pointer>();
  EXPECT_EQ(pointer->Target.get(), copy->find_descendant("Arm"));
}

struct BadContent {
  friend void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }
  const char* name;
  const char* file;
  const char* text;
  const char* expected;  // a fragment of the error line: file, JSON path and reason
};

class ContentErrorsTest : public ContentFolder, public ::testing::WithParamInterface<BadContent> {};

// Each case starts from a fresh valid folder and swaps one file. One matching line is enough, so a
// case does not fix how many errors there are or their order.
TEST_P(ContentErrorsTest, NamesTheFileThePlaceAndTheReason) {
  const BadContent& c = GetParam();
  write(c.file, c.text);
  const auto errors = load_errors();
  ASSERT_FALSE(errors.empty());
  bool found = false;
  for (const auto& e : errors) found = found || e.find(c.expected) != std::string::npos;
  EXPECT_TRUE(found) << "errors were:\n" << ::testing::PrintToString(errors);
}

// The two number cases fail at different stages. 1e300 fits a double but not a float, so the JSON
// parses and the error names the scale member; 1e400 does not fit a double either, so the parser
// refuses the file and the place is only "(top)". The case names become test names, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, ContentErrorsTest,
    ::testing::Values(
        BadContent{"SyntaxError", "scenes/main.json", R"({"objects": [)", "main.json: (top): not valid JSON"},
        BadContent{"ScaleBeyondAFloat", "scenes/main.json", R"({"objects": [{"name": "A", "scale": 1e300}]})",
                   "main.json: objects[0].scale: number out of range"},
        BadContent{"NumberBeyondADouble", "scenes/main.json", R"({"objects": [{"name": "A", "rotation": 1e400}]})",
                   "main.json: (top): not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        BadContent{"MisspeltMember", "scenes/main.json", R"({"objects": [{"name": "A", "postion": [0, 0]}]})",
                   "main.json: objects[0].postion: unknown member"},
        BadContent{"WrongType", "scenes/main.json", R"({"objects": [{"name": "A", "position": "left"}]})",
                   "main.json: objects[0].position: expected [x, y] or [x, y, z]"},
        BadContent{"UnknownPicture", "scenes/main.json",
                   R"({"objects": [{"name": "A", "children": [{"name": "B", "image": {"picture": "nope"}}]}]})",
                   "main.json: objects[0].children[0].image.picture: unknown picture \"nope\""},
        BadContent{"BadColour", "scenes/main.json", R"({"objects": [{"name": "A", "label": {"color": "#12"}}]})",
                   "main.json: objects[0].label.color: expected a colour"},
        BadContent{"UnknownClass", "scenes/main.json", R"({"objects": [{"name": "A", "behaviours": [{"class": "Ghost"}]}]})",
                   "main.json: objects[0].behaviours[0].class: unknown behaviour class Ghost"},
        BadContent{"UnknownField", "scenes/main.json",
                   R"({"objects": [{"name": "A", "behaviours": [{"class": "Pointer", "fields": {"Nope": 1}}]}]})",
                   "objects[0].behaviours[0].fields.Nope: Pointer has no field Nope"},
        BadContent{"FieldOfWrongKind", "scenes/main.json",
                   R"({"objects": [{"name": "A", "behaviours": [{"class": "Pointer", "fields": {"Count": 1.5}}]}]})",
                   "fields.Count: expected a whole number"},
        BadContent{"UnknownHandler", "scenes/main.json",
                   R"({"objects": [{"name": "A", "button": {"on_click": ["Pointer.Jump"]}}]})",
                   "objects[0].button.on_click[0]: Pointer has no method Jump"},
        BadContent{"UnknownTemplate", "scenes/main.json", R"({"objects": [{"template": "Nothing"}]})",
                   "main.json: objects[0].template: unknown template \"Nothing\""},
        BadContent{"TemplateContainsItself", "templates/rig.json", R"({"name": "Rig", "children": [{"template": "Rig"}]})",
                   "rig.json: children[0].template: template \"Rig\" contains itself"},
        BadContent{"UnknownController", "scenes/main.json", R"({"objects": [{"name": "A", "animator": {"controller": "Jig"}}]})",
                   "objects[0].animator.controller: unknown animation controller \"Jig\""},
        BadContent{"BadKey", "animations/moves.json",
                   R"({"controllers": [{"name": "Wave", "clips": [{"length": 1, "tracks": [{"property": "rotation", "keys": [[0]]}]}]}]})",
                   "moves.json: controllers[0].clips[0].tracks[0].keys[0]: expected [time, angle]"},
        BadContent{"SceneOutsideTheFolder", "scenes/scenes.json", R"({"scenes": ["../../etc/passwd"]})",
                   "scenes.json: scenes[0]: a scene file must sit beside scenes.json"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two faults are in separate objects, so a count of 2 shows that checking goes on after the
// first error.
TEST_F(ContentFolder, ReportsEveryErrorInOneRun) {
  write("scenes/main.json", R"({"objects": [{"name": "A", "postion": [0, 0]}, {"name": "B", "image": {"picture": "nope"}}]})");
  EXPECT_EQ(load_errors().size(), 2u);
}

TEST_F(ContentFolder, ABrokenObjectPathIsReportedAtLoad) {
  write("scenes/main.json",
        R"({"objects": [{"name": "A", "children": [{"name": "B", "behaviours": [{"class": "Pointer",
            "fields": {"Target": "A/Missing"}}], "button": {"on_click": [{"target": "Nowhere", "call": "Pointer.Poke"}]}}]}]})");
  // Here the object is named by its path in the tree, A/B, and not by its JSON place. The field's
  // error is expected before the button's.
  const auto errors = load_errors();
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("main.json: object A/B: Pointer.Target: no object at \"A/Missing\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("on click Pointer.Poke: no object at \"Nowhere\""), std::string::npos) << errors[1];
}

// The scene makes no use of Rig, so the error can only come from checking the template itself.
TEST_F(ContentFolder, ABrokenPathInATemplateIsReportedAtLoad) {
  write("templates/rig.json", R"({"name": "Rig", "behaviours": [{"class": "Pointer", "fields": {"Target": "Gone"}}]})");
  write("scenes/main.json", R"({"objects": [{"name": "A"}]})");
  const auto errors = load_errors();
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("rig.json: template Rig: Pointer.Target: no object at \"Gone\""), std::string::npos) << errors[0];
}

}  // namespace

namespace {

std::string repeated(std::size_t times, const std::string& text) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

// An object nested `depth` deep through its children.
std::string deep_object(std::size_t depth) {
  // Each opening piece is matched by one "]}" after the leaf. A depth of 2 gives N holding N
  // holding Leaf.
  return repeated(depth, R"({"name": "N", "children": [)") + R"({"name": "Leaf"})" + repeated(depth, "]}");
}

// Templates T0 ... T<count - 1>, each holding `copies` copies of the next.
std::string template_chain(int count, int copies) {
  std::string text = R"({"templates": [)";
  for (int i = 0; i < count; ++i) {
    text += std::string(i ? "," : "") + R"({"name": "T)" + std::to_string(i) + R"(", "children": [)";
    // The last template has no next one, so it gets no children and the chain ends.
    for (int k = 0; k < copies && i + 1 < count; ++k)
      text += std::string(k ? "," : "") + R"({"template": "T)" + std::to_string(i + 1) + R"(", "name": "C)" +
              std::to_string(k) + "\"}";
    text += "]}";
  }
  return text + "]}";
}

// Covers three separate limits: nesting inside one file, templates within templates, and the total
// number of objects. template_chain(20, 1) breaks the second: T0 to T15 make 16 levels, so the
// error falls on T15's reference to T16. template_chain(8, 6) is only 8 deep, but T0 would expand
// to 1 + 6 + 36 and so on up to 6^7, which is 335,923 objects from 42 references.
TEST_F(ContentFolder, ContentThatWouldExhaustTheStackOrMemoryIsRefusedWithItsPlace) {
  const struct {
    const char* name;
    const char* file;
    std::string text;
    // For very deep places the message keeps only the two ends of the path, with " ... " between
    // them, and the fragments include that.
    const char* expected;
  } cases[] = {
      {"a scene nested 7,000 deep", "scenes/main.json", R"({"objects": [)" + deep_object(7000) + "]}",
       "main.json: objects[0].children[0] ... children[0].children[0]: nested deeper than 64 levels"},
      {"a template nested 7,000 deep", "templates/rig.json", deep_object(7000),
       "rig.json: children[0].children[0] ... children[0].children[0]: nested deeper than 64 levels"},
      {"animation keys nested deep", "animations/moves.json",
       R"({"controllers": [{"name": "Wave", "clips": [{"name": "w", "length": 1, "tracks": [{"path": "Arm",
           "property": "rotation", "keys": [)" + std::string(7000, '[') + std::string(7000, ']') + "]}]}]}]}",
       "moves.json: controllers[0].clips[0] ... [0][0][0][0]: nested deeper than 64 levels"},
      {"templates holding templates twenty deep", "templates/chain.json", template_chain(20, 1),
       "chain.json: templates[15].children[0].template: templates nested more than 16 deep"},
      {"copies that multiply", "templates/chain.json", template_chain(8, 6), "objects in one file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(c.file, c.text);
    const auto errors = load_errors();
    bool found = false;
    for (const auto& e : errors) found = found || e.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << "errors were:\n" << ::testing::PrintToString(errors);
    // chain.json gets no replacement below, so removing it is what clears it away.
    fs::remove(root_ / c.file);
    // After the first case the scene holds only A, which uses neither Rig nor Wave. That is why
    // the bare files written on the next two lines leave no broken references; moving the scene
    // case later would add errors beside the expected one.
    if (std::string(c.file) == "scenes/main.json") write(c.file, R"({"objects": [{"name": "A"}]})");
    if (std::string(c.file) == "templates/rig.json") write(c.file, R"({"name": "Rig"})");
    if (std::string(c.file) == "animations/moves.json") write(c.file, R"({"controllers": []})");
  }
}

TEST_F(ContentFolder, ATemplateTheCodeNamesIsCheckedAtLoadAndItsFileNamed) {
  registry_.require_template("Rig", "rig.json");
  EXPECT_TRUE(load_errors().empty());
  // Requirements add up in the registry, and Rig's is still met, so only these two are reported.
  // Their errors come in the order they were required, not by name.
  registry_.require_template("Popup", "popups.json");
  registry_.require_template("Coin", "popups.json");
  const auto errors = load_errors();
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  // No such file was written; the message still gives the full path where the template was looked
  // for.
  const std::string file = (root_ / "templates" / "popups.json").string();
  EXPECT_EQ(errors[0], file + ": (top): has no template \"Popup\", which the game makes copies of by name");
  EXPECT_EQ(errors[1], file + ": (top): has no template \"Coin\", which the game makes copies of by name");
}

TEST_F(ContentFolder, ContentFromMemoryLoadsAsFromTheFolder) {
  engine::PictureCatalog pictures;
  // With no picture files to measure, the size comes from the catalog, and Arm takes its width
  // from it.
  pictures.add("dot", {40, 30});
  engine::ContentTexts texts;
  texts.templates.push_back({"rig.json", R"({"name": "Rig", "children": [{"name": "Arm", "image": {"picture": "dot"}}]})"});
  texts.scenes.push_back({"main.json", R"({"objects": [{"template": "Rig", "name": "Player"}]})"});
  engine::AssetContent content(texts, pictures, registry_);
  engine::Log log;
  engine::Engine engine(log, content);
  engine.load_scene_now(0);
  ASSERT_NE(engine.find("Player/Arm"), nullptr);
  EXPECT_FLOAT_EQ(engine.find("Player/Arm")->size().x, 40);

  // The error starts with the bare name given beside the text, with no folder in front.
  texts.scenes[0].text = R"({"objects": [{"template": "Nothing"}]})";
  try {
    engine::AssetContent broken(texts, pictures, registry_);
    // Reached only if the constructor did not throw; without it the test would pass with no error
    // raised.
    ADD_FAILURE() << "an unknown template loaded";
  } catch (const engine::ContentLoadError& e) {
    ASSERT_EQ(e.errors().size(), 1u);
    EXPECT_EQ(e.errors()[0], "main.json: objects[0].template: unknown template \"Nothing\"");
  }
}

}  // namespace

namespace {

// The note is not valid JSON, so reading it as content would give an error in whichever folder did
// so.
TEST_F(ContentFolder, ANoteBesideTheContentIsNotContent) {
  for (const char* folder : {"scenes", "templates", "animations"})
    write(std::string(folder) + "/README.md", "Generated by `python3 tools/content/build.py`; edit the generator.\n");
  EXPECT_TRUE(load_errors().empty()) << ::testing::PrintToString(load_errors());
}

}  // namespace
