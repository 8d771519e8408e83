#include "GStreamer.h"

#include <dlfcn.h>

#include <iterator>

namespace pausewell::media {
namespace {

// As Debian's libgstreamer1.0-0 and libgstreamer-plugins-base1.0-0 install them;
// GObject comes with GStreamer.
constexpr const char *kLibraries[] = {"libgstreamer-1.0.so.0", "libgstapp-1.0.so.0",
                                      "libgstvideo-1.0.so.0", "libgstpbutils-1.0.so.0",
                                      "libgobject-2.0.so.0"};

struct Loaded {
    GStreamerLibrary functions;
    QString error; // why not, if not
};

Loaded load() {
    Loaded loaded;
    void *handles[std::size(kLibraries)] = {};
    for (std::size_t i = 0; i < std::size(kLibraries); ++i) {
        // Never closed: GStreamer cannot be unloaded, and its threads may outlive
        // every pipeline. Global, as if the program were linked with them.
        handles[i] = ::dlopen(kLibraries[i], RTLD_NOW | RTLD_GLOBAL);
        if (!handles[i]) {
            loaded.error = QString::fromLocal8Bit(::dlerror());
            return loaded;
        }
    }
    const auto find = [&handles](const char *name) -> void * {
        for (void *handle : handles)
            if (void *symbol = ::dlsym(handle, name))
                return symbol;
        return nullptr;
    };
#define PAUSEWELL_GSTREAMER_FIND(name)                                                             \
    loaded.functions.name = reinterpret_cast<decltype(&::name)>(find(#name));                      \
    if (!loaded.functions.name) {                                                                  \
        loaded.error = QStringLiteral("GStreamer has no function %1").arg(QLatin1String(#name));   \
        return loaded;                                                                             \
    }
    PAUSEWELL_GSTREAMER_FUNCTIONS(PAUSEWELL_GSTREAMER_FIND)
#undef PAUSEWELL_GSTREAMER_FIND
    return loaded;
}

// Loaded once by the first thread to ask; the others wait for it and then see
// every function (a function-local static is initialised under a lock).
const Loaded &loaded() {
    static const Loaded instance = load();
    return instance;
}

} // namespace

bool loadGStreamer(QString *why) {
    const Loaded &library = loaded();
    if (why)
        *why = library.error;
    return library.error.isEmpty();
}

const GStreamerLibrary &lib() { return loaded().functions; }

} // namespace pausewell::media
