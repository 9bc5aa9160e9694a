/*
 * Files a behaviour's timed requests with the engine's scheduler and looks up fields, methods and
 * classes by name. Each request is stored under the behaviour, a kind (task or call) and a name,
 * which is how the cancelling and asking methods find it again. Delays become absolute game times
 * here, so a request made at time 10 for 0.5 seconds is due at 10.5. Lookups return null for an
 * unknown name, and only the delayed calls turn that into an exception.
 */
#include "engine/core/behaviour.h"

#include "engine/core/behaviour_type.h"
#include "engine/core/engine.h"

namespace engine {

void Behaviour::start_task(std::string name, double seconds, std::function<void()> resume) {
  Engine& e = engine();
  // A task started while hidden or being destroyed (in on_disable, on_destroy)
  // would outlive what cancels it, and its owner's memory once swept.
  if (!shown()) {
    e.log().warn(type().name + " on " + object().path() + ": task \"" + name + "\" not started, the object is not shown");
    return;
  }
  e.scheduler().add(this, Scheduler::Kind::task, std::move(name), e.time() + seconds, 0, std::move(resume));
}

void Behaviour::stop_all_tasks() { engine().scheduler().cancel_kind(this, Scheduler::Kind::task); }

namespace {
// The closure holds a reference to the behaviour and a pointer into its type's method map, so both
// must outlive the scheduled call. Throwing here means a bad name fails before anything is
// scheduled.
std::function<void()> bound_method(Behaviour& self, std::string_view method) {
  const auto* run = self.type().method(method);
  if (run == nullptr)
    throw EngineError(self.type().name + " has no method \"" + std::string(method) + "\" to call");
  return [&self, run] { (*run)(self); };
}
}  // namespace

void Behaviour::invoke(std::string_view method, double seconds) {
  Engine& e = engine();
  auto run = bound_method(*this, method);
  // Tested after the name is resolved, so an unknown name throws even from on_destroy. Unlike
  // start_task, a hidden object may still schedule a call.
  if (destroyed_) return;  // from on_destroy: the owner is gone before the call is due
  e.scheduler().add(this, Scheduler::Kind::call, std::string(method), e.time() + seconds, 0, std::move(run));
}

void Behaviour::invoke_repeating(std::string_view method, double first_seconds, double period_seconds) {
  Engine& e = engine();
  if (period_seconds <= 0) throw EngineError("repeated call of " + std::string(method) + " needs a period above 0");
  auto run = bound_method(*this, method);
  if (destroyed_) return;
  // At time 10, a first delay of 2 and a period of 0.5 give a due time of 12 and a period of 0.5;
  // one-off requests pass a period of 0.
  e.scheduler().add(this, Scheduler::Kind::call, std::string(method), e.time() + first_seconds, period_seconds,
                    std::move(run));
}

void Behaviour::cancel_invoke(std::string_view method) { engine().scheduler().cancel(this, Scheduler::Kind::call, method); }

bool Behaviour::is_invoking(std::string_view method) const {
  return engine().scheduler().has(this, Scheduler::Kind::call, method);
}

const char* to_string(FieldKind kind) {
  switch (kind) {
    case FieldKind::object: return "object path";
    case FieldKind::object_list: return "list of object paths";
    case FieldKind::picture: return "picture name";
    case FieldKind::picture_list: return "list of picture names";
    case FieldKind::color: return "colour";
    case FieldKind::color_list: return "list of colours";
    case FieldKind::integer: return "integer";
    case FieldKind::number: return "number";
    case FieldKind::flag: return "true or false";
    case FieldKind::text: return "text";
    case FieldKind::template_name: return "template name";
  }
  return "?";
}

const FieldInfo* BehaviourType::field(std::string_view field_name) const {
  for (const auto& f : fields)
    if (f.name == field_name) return &f;
  return nullptr;
}

const std::function<void(Behaviour&)>* BehaviourType::method(std::string_view method_name) const {
  auto it = methods.find(std::string(method_name));
  // The address stays valid when the map grows, since unordered_map never moves its elements;
  // erasing the entry would invalidate it.
  return it == methods.end() ? nullptr : &it->second;
}

const BehaviourType* BehaviourRegistry::find(std::string_view name) const {
  auto it = types_.find(std::string(name));
  return it == types_.end() ? nullptr : it->second.get();
}

}  // namespace engine
