#pragma once

namespace pausewell::media {

// GStreamer 1.22's pulsesink shares one sound-server main loop between all its
// sinks and frees it as the last of them goes to NULL, even while a caps query
// from the same pipeline's upstream streaming thread, or a property read, still
// goes through it (the program then aborts in pa_threaded_mainloop_lock). Our
// pipelines never reach NULL while still opening, which is when those queries
// come; as a second defence, one sink of our own is held open (READY) from
// before a pipeline with sound starts until after the last such pipeline has
// stopped, so the loop outlives every sink that plays. With nothing playing it
// is let go, and the loop's thread with it: an idle program keeps no media thread.
//
// The kept sink connects under a client name of its own, so the sinks that play
// still share a connection that closes with them and is made afresh after a
// server restart. A server that does not answer holds the attempt to open it on
// a thread of its own, the loop already held. GStreamer must be initialised.

// Before a pipeline with sound starts: opens the kept sink unless it is open (a
// failed attempt is tried again here), waiting a bounded time for that.
void holdSoundServerLoop();

// After such a pipeline has reached NULL: the last one out closes the kept sink,
// on the calling thread.
void releaseSoundServerLoop();

} // namespace pausewell::media
