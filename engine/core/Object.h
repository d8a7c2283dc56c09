#pragma once
// Base of everything a scene owns: a process-wide id and a lifetime token that Ref<T> watches.
#include <cstdint>
#include <memory>

namespace Engine {

/// Identity and lifetime of a scene object or component. Ids are never reused in a process.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Stable for the object's whole life; the automation driver reports it.
    std::uint64_t Id() const { return _id; }
    /// Expires the moment the object is deleted; references hold a weak copy.
    std::weak_ptr<const void> LifeToken() const { return _token; }

private:
    std::uint64_t _id;
    std::shared_ptr<const void> _token;
};

}  // namespace Engine
