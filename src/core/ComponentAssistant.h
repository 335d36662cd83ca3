#pragma once
// Every manager is one scene component reached through its class's static `main`, set by the
// constructor, so all of them are reachable before any component's Awake runs.
//
//   class TrueTime : public ComponentAssistant<TrueTime> { ... };
//   TrueTime::main->Something();
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"

namespace chipmerge {

template <class T>
class ComponentAssistant : public engine::Component {
 public:
  // The instance constructed last (and not destroyed since). Reads like a pointer; only the
  // manager's own construction sets it.
  class Main {
   public:
    T* get() const { return instance_ ? static_cast<T*>(instance_) : nullptr; }
    operator T*() const { return get(); }  // NOLINT: `if (T::main)`, `T* m = T::main;`
    // A manager missing from the scene is a scene error: say which, rather than follow a null pointer.
    T* operator->() const {
      if (!instance_) throw std::logic_error(std::string("there is no ") + typeid(T).name() + " in the scene");
      return get();
    }
    T& operator*() const { return *operator->(); }

   private:
    friend class ComponentAssistant;
    ComponentAssistant* instance_ = nullptr;
  };
  static inline Main main;

 protected:
  ComponentAssistant() { main.instance_ = this; }
  // Forgets itself so `main` never points at a destroyed component.
  ~ComponentAssistant() override {
    if (main.instance_ == this) main.instance_ = nullptr;
  }
};

}  // namespace chipmerge
