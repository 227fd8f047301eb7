#include "platform/program_icon.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

namespace {

// A folder-coloured box with a zipper down its middle, drawn at any size.
QPixmap Draw(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 64.0;
    p.setPen(QPen(QColor(0x5a, 0x3d, 0x10), 2 * s));
    p.setBrush(QColor(0xe8, 0xb0, 0x40));
    p.drawRoundedRect(QRectF(6 * s, 10 * s, 52 * s, 46 * s), 6 * s, 6 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    for (int i = 0; i < 7; ++i) {
        const qreal y = (12 + i * 6) * s;
        p.drawRect(QRectF((i % 2 ? 28 : 32) * s, y, 4 * s, 3 * s));
    }
    p.setBrush(QColor(0x20, 0x60, 0xa0));
    p.drawRoundedRect(QRectF(26 * s, 52 * s, 12 * s, 8 * s), 2 * s, 2 * s);
    return pm;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(Draw(size));
    return icon;
}

bool SaveProgramIcon(const std::string& path, int size) {
    // A file path, not a text to show: the file system's own decoding gives back its bytes.
    return Draw(size).save(QFile::decodeName(path.c_str()), "PNG");
}

}  // namespace platform
