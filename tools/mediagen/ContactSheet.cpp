/*
 * Draws one PNG with a row for each catalogue exercise: the media file name and the title (its
 * "&&" shown as "&") on top, then framesPerClip frames sampled evenly across that exercise's clip,
 * each stamped with its time in seconds. An exercise with no matching clip gets only its text
 * line. The sheet is sized from the catalogue and kWidth by kHeight before anything is drawn. The
 * result is whatever QImage::save returns.
 */
#include "ContactSheet.h"

#include "Exercises.h"
#include "Renderer.h"

#include "Catalogue.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace mediagen {

bool writeContactSheet(const QString &path, int framesPerClip) {
    const int gap = 4, titleH = 18, pad = 6;
    const int rowH = titleH + kHeight + gap * 2;
    const auto &cat = pausewell::catalogue();
    const int width = pad * 2 + framesPerClip * (kWidth + gap);
    const int height = pad * 2 + static_cast<int>(cat.size()) * rowH;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setPixelSize(13);
    p.setFont(font);
    QImage frame(kWidth, kHeight, QImage::Format_RGB32);
    int y = pad;
    for (const pausewell::Exercise &e : cat) {
        const Clip *clip = clipFor(e.fileName());
        QString title = QString::fromUtf8(e.title);
        title.replace(QStringLiteral("&&"), QStringLiteral("&"));
        p.setPen(Qt::black);
        p.drawText(QPointF(pad, y + 13),
                   QStringLiteral("%1  %2").arg(QString::fromUtf8(e.fileName()), title));
        if (clip) {
            const Framing framing = frameClip(*clip);
            const int frames = frameCount(*clip);
            for (int i = 0; i < framesPerClip; ++i) {
                // Spreads the samples evenly and includes both ends; with 600 frames and 4 per
                // clip, f is 0, 199, 399 and 599.
                const int f = (frames - 1) * i / (framesPerClip - 1);
                renderFrame(frame, *clip, framing, f);
                p.drawImage(QPointF(pad + i * (kWidth + gap), y + titleH), frame);
                p.setPen(Qt::darkGray);
                p.drawText(QPointF(pad + i * (kWidth + gap) + 3, y + titleH + 12),
                           QStringLiteral("%1 s").arg(static_cast<double>(f) / kFps, 0, 'f', 1));
            }
        }
        // Each row advances by rowH even when there is no clip, so every row stays at the same
        // height.
        y += rowH;
    }
    p.end();
    return sheet.save(path, "PNG");
}

} // namespace mediagen
