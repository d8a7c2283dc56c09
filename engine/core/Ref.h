#pragma once
// A reference to a scene object or component that reads as none once its target is destroyed.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

/// Holds a T (GameObject or Component) without owning it. Get() is null after the target is gone,
/// so code keeps Refs across frames instead of raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target) {
        if (target) _token = static_cast<const Object*>(target)->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _ptr && !_token.expired() ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

private:
    T* _ptr = nullptr;
    std::weak_ptr<const void> _token;
};

}  // namespace Engine
