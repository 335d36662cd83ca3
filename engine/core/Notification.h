#pragma once
// Multicast notification: starts empty, handlers are added and removed by handle,
// and a handler may unsubscribe itself (or others) while the notification is being raised.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using SubscriptionId = uint64_t;

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId Subscribe(Handler handler) {
    SubscriptionId id = ++lastId_;
    handlers_.push_back({id, std::move(handler)});
    return id;
  }

  // Returns false when the handle was not (or no longer) subscribed.
  bool Unsubscribe(SubscriptionId id) {
    for (auto& entry : handlers_) {
      if (entry.id == id) {
        entry.id = 0;  // removed later, so a running Invoke keeps valid iterators
        pendingRemoval_ = true;
        if (raising_ == 0) Compact();
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto& entry : handlers_) entry.id = 0;
    pendingRemoval_ = true;
    if (raising_ == 0) Compact();
  }

  // Handlers added while raising are called from the next raise on.
  void Invoke(Args... args) {
    ++raising_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].id == 0) continue;
      Handler call = handlers_[i].handler;  // a copy: the handler may unsubscribe itself
      call(args...);
    }
    if (--raising_ == 0 && pendingRemoval_) Compact();
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& entry : handlers_) n += entry.id != 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    SubscriptionId id;
    Handler handler;
  };
  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
    pendingRemoval_ = false;
  }
  std::vector<Entry> handlers_;
  SubscriptionId lastId_ = 0;
  int raising_ = 0;
  bool pendingRemoval_ = false;
};

// Unsubscribes when it goes out of scope; components keep these for their subscriptions.
class Subscription {
 public:
  Subscription() = default;
  template <class... Args>
  Subscription(Notification<Args...>& source, typename Notification<Args...>::Handler handler)
      : cancel_([&source, id = source.Subscribe(std::move(handler))] { source.Unsubscribe(id); }) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      cancel_ = std::exchange(o.cancel_, nullptr);
    }
    return *this;
  }
  ~Subscription() { Reset(); }
  void Reset() {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }

 private:
  std::function<void()> cancel_;
};

}  // namespace engine
