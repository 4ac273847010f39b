/*
 * Joins a component to the services that act for it: enabling goes to the World, routines and
 * delayed calls to the Scheduler, with the component passed along as their owner. It also makes
 * the readable type names used in errors.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "platform/error.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace zorva {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence std::free; on failure it gives null and
  // the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching backwards from the first '<' leaves template arguments alone: "a::B<c::D>" becomes
  // "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyHandle(const std::type_info& type) {
  throw EngineError(fmt::format("an empty handle to {} was used", TypeName(type)));
}

const std::string& Component::Name() const { return object_->name; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before the component has an object only the flag is stored.
  if (object_) World::Current().Refresh(*this);
}

RoutineHandle Component::Run(Routine routine) {
  return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Scheduler::Current().StopRoutinesOf(*this); }

void Component::ScheduleCall(Method method, float delay, std::optional<float> interval) {
  Scheduler::Current().Schedule(*this, method, delay, interval);
}

void Component::CancelCalls(Method method) { Scheduler::Current().Cancel(*this, method); }

bool Component::HasCall(Method method) const { return Scheduler::Current().IsScheduled(*this, method); }

}  // namespace zorva
