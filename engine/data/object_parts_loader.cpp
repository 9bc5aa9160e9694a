// The parts of an object description: image, label, button, animator, audio
// output and scroll list.
#include "engine/data/object_loader.h"

namespace engine {

// Called by load() on a plan that may already hold a template's parts. Image, label and button
// start from those and change only the members given; animator, audio and scroll are built anew
// and replace the copied part whole. If a template's animator has speed 2 and the object gives
// only {"enabled": false}, the speed goes back to the default. Behaviours are added to the end of
// the list. A part of the wrong JSON type is reported and leaves the plan's own as it was.
void ObjectLoader::load_parts(const nlohmann::json& json, const std::string& json_path, ObjectPlan& plan) {
  if (json.contains("image")) load_image(json["image"], member_path(json_path, "image"), plan);
  if (json.contains("label")) load_label(json["label"], member_path(json_path, "label"), plan);
  if (json.contains("button")) load_button(json["button"], member_path(json_path, "button"), plan);
  if (json.contains("animator")) {
    const auto& a = json["animator"];
    const std::string path = member_path(json_path, "animator");
    if (!a.is_object()) {
      reader_.error(path, "expected an object");
    } else {
      reader_.check_keys(a, path, {"controller", "enabled", "speed"});
      ObjectPlan::AnimatorPlan animator;
      if (a.contains("controller"))
        if (auto v = reader_.text(a["controller"], member_path(path, "controller"))) {
          // Empty text is taken without a lookup. An unknown controller is reported and not
          // stored, unlike an unknown picture in load_image().
          if (!v->empty() && !refs_.animation_exists(*v))
            reader_.error(member_path(path, "controller"), "unknown animation controller \"" + *v + "\"");
          else
            animator.controller = *v;
        }
      if (a.contains("enabled"))
        if (auto v = reader_.flag(a["enabled"], member_path(path, "enabled"))) animator.enabled = *v;
      if (a.contains("speed"))
        if (auto v = reader_.number(a["speed"], member_path(path, "speed"))) animator.speed = *v;
      // Stored even when a member failed to read; that member keeps its default. The same holds
      // for audio and scroll below.
      plan.animator = animator;
    }
  }
  if (json.contains("audio")) {
    const auto& a = json["audio"];
    const std::string path = member_path(json_path, "audio");
    if (!a.is_object()) {
      reader_.error(path, "expected an object");
    } else {
      reader_.check_keys(a, path, {"clip", "volume", "loop", "play_on_start"});
      ObjectPlan::AudioPlan audio;
      if (a.contains("clip"))
        if (auto v = reader_.text(a["clip"], member_path(path, "clip"))) audio.clip = *v;
      if (a.contains("volume"))
        if (auto v = reader_.number(a["volume"], member_path(path, "volume"))) audio.volume = *v;
      if (a.contains("loop"))
        if (auto v = reader_.flag(a["loop"], member_path(path, "loop"))) audio.loop = *v;
      if (a.contains("play_on_start"))
        if (auto v = reader_.flag(a["play_on_start"], member_path(path, "play_on_start"))) audio.play_on_start = *v;
      plan.audio = audio;
    }
  }
  if (json.contains("scroll")) {
    const auto& s = json["scroll"];
    const std::string path = member_path(json_path, "scroll");
    if (!s.is_object()) {
      reader_.error(path, "expected an object");
    } else {
      reader_.check_keys(s, path, {"axis", "content", "page", "min", "max"});
      ScrollList list;
      if (s.contains("axis"))
        if (auto v = reader_.text(s["axis"], member_path(path, "axis"))) {
          if (*v == "x" || *v == "y") list.axis = *v == "x" ? ScrollList::Axis::x : ScrollList::Axis::y;
          else reader_.error(member_path(path, "axis"), "expected \"x\" or \"y\"");
        }
      if (s.contains("content"))
        if (auto v = reader_.text(s["content"], member_path(path, "content"))) list.content = *v;
      if (s.contains("page"))
        if (auto v = reader_.number(s["page"], member_path(path, "page"))) list.page = *v;
      if (s.contains("min"))
        if (auto v = reader_.number(s["min"], member_path(path, "min"))) list.min = *v;
      if (s.contains("max"))
        if (auto v = reader_.number(s["max"], member_path(path, "max"))) list.max = *v;
      // Tested once both are read, since either may be left out and take its default. Equal limits
      // pass: 5 and 5 is accepted, 6 and 5 is reported.
      if (list.min > list.max) reader_.error(path, "min is above max");
      plan.scroll = list;
    }
  }
  if (json.contains("behaviours")) {
    const auto& list = json["behaviours"];
    const std::string path = member_path(json_path, "behaviours");
    if (!list.is_array()) {
      reader_.error(path, "expected a list of behaviours");
    } else {
      // Each entry reports its own faults under its index, such as "behaviours[1]", and the next
      // one is still read.
      for (std::size_t i = 0; i < list.size(); ++i) load_behaviour(list[i], index_path(path, i), plan);
    }
  }
}

void ObjectLoader::load_image(const nlohmann::json& json, const std::string& path, ObjectPlan& plan) {
  if (!json.is_object()) {
    reader_.error(path, "expected an object");
    return;
  }
  reader_.check_keys(json, path, {"picture", "tint", "fill", "fill_method", "blocks_touch", "enabled"});
  // Without a template's image this starts from the defaults, so {} is enough to give an object an
  // image. The changes are made on a copy and written back at the end.
  Image image = plan.image.value_or(Image{});
  if (json.contains("picture"))
    if (auto v = reader_.text(json["picture"], member_path(path, "picture"))) {
      // Empty text is not looked up and clears a picture taken from the template. An unknown name
      // is reported but still stored.
      if (!v->empty() && !refs_.pictures.contains(*v))
        reader_.error(member_path(path, "picture"), "unknown picture \"" + *v + "\"");
      image.picture = *v;
    }
  if (json.contains("tint"))
    if (auto v = reader_.color(json["tint"], member_path(path, "tint"))) image.tint = *v;
  if (json.contains("fill"))
    if (auto v = reader_.number(json["fill"], member_path(path, "fill"))) image.set_fill_amount(*v);
  if (json.contains("fill_method"))
    if (auto v = reader_.text(json["fill_method"], member_path(path, "fill_method"))) {
      // The text must match exactly, case included; another word is reported and the method stays
      // as it was.
      if (*v == "none") image.fill_method = FillMethod::none;
      else if (*v == "horizontal") image.fill_method = FillMethod::horizontal;
      else if (*v == "vertical") image.fill_method = FillMethod::vertical;
      else reader_.error(member_path(path, "fill_method"), "expected \"none\", \"horizontal\" or \"vertical\"");
    }
  if (json.contains("blocks_touch"))
    if (auto v = reader_.flag(json["blocks_touch"], member_path(path, "blocks_touch"))) image.blocks_touch = *v;
  if (json.contains("enabled"))
    if (auto v = reader_.flag(json["enabled"], member_path(path, "enabled"))) image.enabled = *v;
  plan.image = image;
}

// Starts from the template's label, as load_image() does from its image. "size" here is one
// number, the font size, and is separate from the object's own "size" of [width, height].
void ObjectLoader::load_label(const nlohmann::json& json, const std::string& path, ObjectPlan& plan) {
  if (!json.is_object()) {
    reader_.error(path, "expected an object");
    return;
  }
  reader_.check_keys(json, path, {"text", "size", "color", "bold", "align", "enabled", "fit", "longest"});
  Label label = plan.label.value_or(Label{});
  if (json.contains("text"))
    if (auto v = reader_.text(json["text"], member_path(path, "text"))) label.text = *v;
  if (json.contains("size"))
    if (auto v = reader_.number(json["size"], member_path(path, "size"))) {
      // 0 and below are refused and the earlier size stays, so a template's 24 survives a "size"
      // of -1.
      if (*v <= 0) reader_.error(member_path(path, "size"), "a font size must be above 0");
      else label.font_size = *v;
    }
  if (json.contains("color"))
    if (auto v = reader_.color(json["color"], member_path(path, "color"))) label.color = *v;
  if (json.contains("bold"))
    if (auto v = reader_.flag(json["bold"], member_path(path, "bold"))) label.bold = *v;
  if (json.contains("align"))
    if (auto v = reader_.text(json["align"], member_path(path, "align"))) {
      if (*v == "left") label.align = TextAlign::left;
      else if (*v == "center") label.align = TextAlign::center;
      else if (*v == "right") label.align = TextAlign::right;
      else reader_.error(member_path(path, "align"), "expected \"left\", \"center\" or \"right\"");
    }
  if (json.contains("enabled"))
    if (auto v = reader_.flag(json["enabled"], member_path(path, "enabled"))) label.enabled = *v;
  if (json.contains("fit"))
    if (auto v = reader_.flag(json["fit"], member_path(path, "fit"))) label.fit = *v;
  if (json.contains("longest"))
    if (auto v = reader_.text(json["longest"], member_path(path, "longest"))) label.longest = *v;
  plan.label = label;
}

// Handlers are added after those copied from the template: one there and two here make three, in
// that order. New targets are kept as written, because load() has already shifted the copied ones.
void ObjectLoader::load_button(const nlohmann::json& json, const std::string& path, ObjectPlan& plan) {
  if (!json.is_object()) {
    reader_.error(path, "expected an object");
    return;
  }
  reader_.check_keys(json, path, {"interactable", "on_click"});
  ObjectPlan::ButtonPlan button = plan.button.value_or(ObjectPlan::ButtonPlan{});
  if (json.contains("interactable"))
    if (auto v = reader_.flag(json["interactable"], member_path(path, "interactable"))) button.interactable = *v;
  if (json.contains("on_click")) {
    const auto& list = json["on_click"];
    const std::string list_path = member_path(path, "on_click");
    if (!list.is_array()) reader_.error(list_path, "expected a list of \"Class.Method\" handlers");
    // The array test is repeated in the loop condition because size() also counts the members of
    // an object and gives 1 for text, and indexing either by number would throw.
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
      const std::string item_path = index_path(list_path, i);
      HandlerPlan handler;
      // An entry is either text alone or an object with "call" and an optional "target". `call`
      // stays empty when a message has already been given, so the test further down skips the
      // entry without a second one.
      std::optional<std::string> call;
      if (list[i].is_object()) {
        reader_.check_keys(list[i], item_path, {"target", "call"});
        if (list[i].contains("target"))
          if (auto t = reader_.text(list[i]["target"], member_path(item_path, "target"))) handler.target = *t;
        if (list[i].contains("call")) call = reader_.text(list[i]["call"], member_path(item_path, "call"));
        else reader_.error(item_path, "a handler needs \"call\": \"Class.Method\"");
      } else {
        call = reader_.text(list[i], item_path);
      }
      if (!call) continue;
      const std::size_t dot = call->find('.');
      // Both halves must be non-empty: ".Open" has the dot at 0 and "Shop." at its last index. In
      // "Shop.Open" the dot is at 4, giving "Shop" and "Open"; only the first dot splits, so
      // "A.B.C" gives "A" and "B.C".
      if (dot == std::string::npos || dot == 0 || dot + 1 == call->size()) {
        reader_.error(item_path, "expected \"Class.Method\", found \"" + *call + "\"");
        continue;
      }
      handler.class_name = call->substr(0, dot);
      handler.method = call->substr(dot + 1);
      // Class and method are looked up now, so a misspelt name shows at load rather than at the
      // first click. A handler that fails is left out and the rest are kept.
      const BehaviourType* type = refs_.registry.find(handler.class_name);
      if (type == nullptr) reader_.error(item_path, "unknown behaviour class " + handler.class_name);
      else if (type->method(handler.method) == nullptr)
        reader_.error(item_path, handler.class_name + " has no method " + handler.method);
      else button.on_click.push_back(std::move(handler));
    }
  }
  plan.button = button;
}

}  // namespace engine
