#pragma once

// Free helpers for the window tests: short timings, seeded draws, media names and
// a look at pictures. The class the tests derive from is in WindowFixture.h.

#include "Catalogue.h"
#include "ExerciseDraw.h"
#include "PauseWellMain.h"
#include "QtText.h"

#include "VideoPanel.h"
#include "Widgets.h"

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

// Short durations for driving the real window; the code path is the product's.
inline pausewell::Timings quickTimings(int positionMs = 1200, int pauseMs = 300,
                                       int periodMs = 10 * 60 * 1000) {
    return {positionMs, pauseMs, periodMs};
}

// The window's parts, found by the names its layout gives them (the window keeps
// its layout to itself).
struct WindowParts {
    explicit WindowParts(QWidget &form)
        : cxButton1(find<QPushButton>(form, "cxButton1")),
          cxButton2(find<QPushButton>(form, "cxButton2")),
          cxButton3(find<QPushButton>(form, "cxButton3")),
          cxButton4(find<QPushButton>(form, "cxButton4")), cxLabel1(find<QLabel>(form, "cxLabel1")),
          StaticText1(find<QLabel>(form, "StaticText1")),
          cxMemo1(find<QPlainTextEdit>(form, "cxMemo1")),
          Panel1(find<pausewell::media::VideoPanel>(form, "Panel1")),
          cxHyperLinkEdit1(find<pausewell::HyperLinkEdit>(form, "cxHyperLinkEdit1")),
          suiPanel1(find<pausewell::SkinnedPanel>(form, "suiPanel1")) {}

    QPushButton *cxButton1, *cxButton2, *cxButton3, *cxButton4;
    QLabel *cxLabel1, *StaticText1;
    QPlainTextEdit *cxMemo1;
    pausewell::media::VideoPanel *Panel1;
    pausewell::HyperLinkEdit *cxHyperLinkEdit1;
    pausewell::SkinnedPanel *suiPanel1;

private:
    template <typename T> static T *find(QWidget &form, const char *name) {
        T *part = form.findChild<T *>(QLatin1String(name));
        Q_ASSERT(part);
        return part;
    }
};

inline WindowParts parts(QWidget &form) { return WindowParts(form); }

// The first `count` draws a generator seeded with `seed` will make.
inline QList<int> drawsFor(std::uint32_t seed, int count = pausewell::kRoutinePositions) {
    pausewell::ExerciseDraw draw;
    draw.seed(seed);
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << draw.next();
    return out;
}

// A seed whose first routine has the property `wanted`.
template <typename Pred> std::uint32_t findSeed(Pred wanted) {
    for (std::uint32_t seed = 1;; ++seed)
        if (wanted(drawsFor(seed)))
            return seed;
}

inline QString videoFile(int index) {
    return pausewell::toQString(pausewell::exercise(index).fileName());
}

// Distinct colours in a picture (stops counting at `enough`).
inline int colourCount(const QImage &image, int enough = 16) {
    QList<QRgb> seen;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            if (!seen.contains(c)) {
                seen << c;
                if (seen.size() >= enough)
                    return int(seen.size());
            }
        }
    return int(seen.size());
}
