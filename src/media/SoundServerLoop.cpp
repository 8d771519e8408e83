#include "SoundServerLoop.h"
#include "GStreamer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>

namespace pausewell::media {
namespace {

using namespace std::chrono_literals;

// How long a pipeline waits for a new attempt to open the kept sink: its state
// change holds the loop from its first step, which it is given a moment to take.
constexpr auto kKeeperWait = 500ms;

struct Keeper {
    std::mutex lock;
    std::condition_variable settled;
    int users = 0;              // pipelines with sound between hold and release
    GstElement *kept = nullptr; // the open (READY) sink
    bool busy = false;          // a thread is opening or closing it
};

// Never destroyed: an attempt still waiting for the server outlives main().
Keeper &keeper() {
    static Keeper *const instance = new Keeper;
    return *instance;
}

void settle(std::unique_lock<std::mutex> &guard);

// Starts opening the kept sink on a thread of its own; the lock is held.
void open() {
    Keeper &k = keeper();
    GstElement *sink = lib().gst_element_factory_make("pulsesink", nullptr);
    if (!sink)
        return; // no PulseAudio plugin, no shared loop
    lib().gst_object_ref_sink(sink);
    gchar *client = nullptr;
    lib().g_object_get(sink, "client-name", &client, nullptr);
    gchar *own = g_strdup_printf("%s (idle)", client ? client : "GStreamer");
    lib().g_object_set(sink, "client-name", own, nullptr);
    g_free(own);
    g_free(client);
    k.busy = true;
    std::thread([&k, sink] {
        pthread_setname_np(pthread_self(), "sound server");
        const bool open =
            lib().gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
        if (!open) {
            lib().gst_element_set_state(sink, GST_STATE_NULL);
            lib().gst_object_unref(sink);
        }
        std::unique_lock guard(k.lock);
        k.busy = false;
        if (open)
            k.kept = sink;
        settle(guard);
    }).detach();
}

// With no attempt under way: closes the kept sink once nobody holds it (opening
// it again for a pipeline that came meanwhile), then tells the waiters.
void settle(std::unique_lock<std::mutex> &guard) {
    Keeper &k = keeper();
    if (!k.busy && k.kept && k.users == 0) {
        GstElement *sink = std::exchange(k.kept, nullptr);
        k.busy = true;
        guard.unlock();
        lib().gst_element_set_state(sink, GST_STATE_NULL);
        lib().gst_object_unref(sink);
        guard.lock();
        k.busy = false;
        if (k.users > 0)
            open();
    }
    k.settled.notify_all();
}

} // namespace

void holdSoundServerLoop() {
    Keeper &k = keeper();
    std::unique_lock guard(k.lock);
    ++k.users;
    if (!k.kept && !k.busy)
        open();
    k.settled.wait_for(guard, kKeeperWait, [&k] { return !k.busy; });
}

void releaseSoundServerLoop() {
    Keeper &k = keeper();
    std::unique_lock guard(k.lock);
    --k.users;
    settle(guard);
}

} // namespace pausewell::media
