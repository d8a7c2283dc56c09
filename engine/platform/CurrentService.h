#pragma once
// The installed instance of a device service (the store, the strings, the gallery...), reached from
// anywhere through T::Current(). The app installs each one at start; tests install their own.

namespace Engine {

/// Base of a service class: `class Gallery : public CurrentService<Gallery>`. The installed instance is
/// never owned; one destroyed while installed uninstalls itself, so Current() never dangles.
template <class T>
class CurrentService {
public:
    /// The installed instance, or null when none is installed.
    static T* Current() { return static_cast<T*>(s_current); }
    /// Makes `service` the installed one (null uninstalls). It does not become owned.
    static void SetCurrent(T* service) { s_current = service; }

protected:
    CurrentService() = default;
    ~CurrentService() {
        if (s_current == this) s_current = nullptr;
    }

private:
    // Held as the base, so the destructor compares without casting a half-destroyed object.
    static inline CurrentService* s_current = nullptr;
};

}  // namespace Engine
