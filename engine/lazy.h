#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

// A value made the first time it is asked for, then kept; copies share it. For what a template
// needs only once it is cloned (a rig, an animator controller), so a world that never clones it
// never reads its files.
template <class T>
class Lazy {
 public:
  explicit Lazy(std::function<T()> make) : state_(std::make_shared<State>(std::move(make))) {}

  const T& Get() const {
    if (!state_->value) state_->value.emplace(state_->make());
    return *state_->value;
  }

 private:
  struct State {
    explicit State(std::function<T()> m) : make(std::move(m)) {}
    std::function<T()> make;
    std::optional<T> value;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
