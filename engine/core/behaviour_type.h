#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object_handle.h"

namespace engine {

// What content may set on a behaviour field, and how the loader checks it.
enum class FieldKind { object, object_list, picture, picture_list, color, color_list, integer, number, flag, text, template_name };
const char* to_string(FieldKind kind);

// A value as content gives it, before object paths are resolved.
struct ObjectPath {
  std::string path;
};
using FieldValue = std::variant<bool, int, float, std::string, std::vector<std::string>, Color,
                                std::vector<Color>, ObjectPath, std::vector<ObjectPath>>;

struct FieldInfo {
  std::string name;
  FieldKind kind;
  // Sets the member from a value whose object paths are already resolved.
  std::function<void(Behaviour&, const FieldValue&, const std::vector<ObjectHandle>&)> assign;
  // For object fields: the object the field holds now (scripts use this).
  std::function<ObjectHandle(const Behaviour&)> object;
};

struct BehaviourType {
  std::string name;
  std::function<std::unique_ptr<Behaviour>()> create;
  std::vector<FieldInfo> fields;
  std::unordered_map<std::string, std::function<void(Behaviour&)>> methods;

  const FieldInfo* field(std::string_view field_name) const;
  const std::function<void(Behaviour&)>* method(std::string_view method_name) const;
};

// Declares a class's fields and methods once; see BehaviourRegistry::add.
template <class T>
class TypeBuilder final {
 public:
  explicit TypeBuilder(BehaviourType& type) : type_(type) {}

  TypeBuilder& object(std::string name, ObjectHandle T::*member) {
    add(std::move(name), FieldKind::object,
        [member](Behaviour& b, const FieldValue&, const std::vector<ObjectHandle>& objects) {
          static_cast<T&>(b).*member = objects.empty() ? ObjectHandle() : objects.front();
        },
        [member](const Behaviour& b) { return static_cast<const T&>(b).*member; });
    return *this;
  }
  TypeBuilder& objects(std::string name, std::vector<ObjectHandle> T::*member) {
    add(std::move(name), FieldKind::object_list,
        [member](Behaviour& b, const FieldValue&, const std::vector<ObjectHandle>& objects) {
          static_cast<T&>(b).*member = objects;
        });
    return *this;
  }
  TypeBuilder& picture(std::string name, std::string T::*member) { return plain(std::move(name), FieldKind::picture, member); }
  TypeBuilder& pictures(std::string name, std::vector<std::string> T::*member) {
    return plain(std::move(name), FieldKind::picture_list, member);
  }
  TypeBuilder& template_name(std::string name, std::string T::*member) {
    return plain(std::move(name), FieldKind::template_name, member);
  }
  TypeBuilder& text(std::string name, std::string T::*member) { return plain(std::move(name), FieldKind::text, member); }
  TypeBuilder& color(std::string name, Color T::*member) { return plain(std::move(name), FieldKind::color, member); }
  TypeBuilder& colors(std::string name, std::vector<Color> T::*member) {
    return plain(std::move(name), FieldKind::color_list, member);
  }
  TypeBuilder& integer(std::string name, int T::*member) { return plain(std::move(name), FieldKind::integer, member); }
  TypeBuilder& number(std::string name, float T::*member) { return plain(std::move(name), FieldKind::number, member); }
  TypeBuilder& flag(std::string name, bool T::*member) { return plain(std::move(name), FieldKind::flag, member); }

  TypeBuilder& method(std::string name, void (T::*member)()) {
    type_.methods[std::move(name)] = [member](Behaviour& b) { (static_cast<T&>(b).*member)(); };
    return *this;
  }

 private:
  template <class V>
  TypeBuilder& plain(std::string name, FieldKind kind, V T::*member) {
    add(std::move(name), kind, [member](Behaviour& b, const FieldValue& value, const std::vector<ObjectHandle>&) {
      static_cast<T&>(b).*member = std::get<V>(value);
    });
    return *this;
  }
  void add(std::string name, FieldKind kind, decltype(FieldInfo::assign) assign, decltype(FieldInfo::object) object = {}) {
    type_.fields.push_back(FieldInfo{std::move(name), kind, std::move(assign), std::move(object)});
  }

  BehaviourType& type_;
};

// A template the code makes copies of by a name written in the code, and the
// file of assets/templates/ that holds it.
struct RequiredTemplate {
  std::string name;
  std::string file;
};

// What the code expects of the content: every behaviour class the content may
// name (a class T provides `static void describe(TypeBuilder<T>&)`), and the
// templates the code names, checked at load instead of when first copied.
class BehaviourRegistry final {
 public:
  template <class T>
  void add(std::string name) {
    auto type = std::make_unique<BehaviourType>();
    type->name = name;
    type->create = [] { return std::make_unique<T>(); };
    TypeBuilder<T> builder(*type);
    T::describe(builder);
    types_[std::move(name)] = std::move(type);
  }
  const BehaviourType* find(std::string_view name) const;

  void require_template(std::string name, std::string file) {
    required_templates_.push_back(RequiredTemplate{std::move(name), std::move(file)});
  }
  const std::vector<RequiredTemplate>& required_templates() const { return required_templates_; }

 private:
  std::unordered_map<std::string, std::unique_ptr<BehaviourType>> types_;
  std::vector<RequiredTemplate> required_templates_;
};

}  // namespace engine
