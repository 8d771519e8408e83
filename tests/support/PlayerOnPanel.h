#pragma once

#include "MediaPlayer.h"
#include "VideoPanel.h"

#include <QtTest>

// The media layer as the window uses it: a shown panel of the window's video size
// and a player drawing into it. The panel outlives the player.
struct PlayerOnPanel {
    pausewell::media::VideoPanel panel;
    pausewell::media::MediaPlayer player;

    PlayerOnPanel() {
        panel.resize(201, 193);
        panel.show();
        player.setDisplay(&panel);
    }
    // The first window of a run can take a while on a busy machine; returns as soon as it shows.
    bool exposed() { return QTest::qWaitForWindowExposed(&panel, 20000); }
};
