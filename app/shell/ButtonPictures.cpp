/*
 * Draws the main window's button pictures in code on a 24-pixel transparent square. buttonPicture
 * prepares one painter with antialiasing and a black pen, then a switch hands it to the drawing
 * helper for the requested picture. The helpers set their own brush and, for some, a thicker
 * coloured pen. A fresh pixmap and painter are made on every call, so pen changes never carry over
 * between pictures.
 */
#include "app/shell/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 24;

void drawGoods(QPainter& p) { // a crate
    p.setBrush(QColor(0xd9, 0xa4, 0x5b));
    p.drawRect(4, 8, 16, 12);
    p.drawLine(4, 12, 20, 12);
    p.drawLine(12, 8, 12, 20);
}

void drawSupplier(QPainter& p) { // a delivery van
    p.setBrush(QColor(0x3a, 0x6e, 0xa5));
    p.drawRect(2, 8, 13, 9);
    p.drawRect(15, 11, 6, 6);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(6, 18), 2, 2);
    p.drawEllipse(QPoint(17, 18), 2, 2);
}

void drawLink(QPainter& p) { // two chain links
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
    p.drawRoundedRect(3, 9, 11, 6, 3, 3);
    p.drawRoundedRect(10, 9, 11, 6, 3, 3);
}

void drawReview(QPainter& p) { // a list under a magnifier
    p.setBrush(Qt::white);
    p.drawRect(3, 3, 13, 17);
    // Draws four text lines, at y 7, 10, 13 and 16.
    for (int y = 7; y <= 16; y += 3)
        p.drawLine(5, y, 14, y);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x80, 0x00, 0x00), 2));
    p.drawEllipse(QPoint(15, 14), 4, 4);
    p.drawLine(18, 17, 22, 21);
}

void drawCopy(QPainter& p) { // a diskette
    p.setBrush(QColor(0x20, 0x20, 0x60));
    p.drawRect(4, 4, 16, 16);
    p.setBrush(Qt::white);
    p.drawRect(7, 4, 10, 6);
    p.drawRect(7, 13, 10, 7);
}

void drawExit(QPainter& p) { // an open door with an arrow
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(4, 3, 10, 18);
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
    p.drawLine(12, 12, 21, 12);
    p.drawLine(18, 9, 21, 12);
    p.drawLine(18, 15, 21, 12);
}

} // namespace

QIcon buttonPicture(ButtonPicture which) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    // A value outside the enum matches no case and gives a blank transparent icon.
    switch (which) {
    case ButtonPicture::Goods:
        drawGoods(p);
        break;
    case ButtonPicture::Suppliers:
        drawSupplier(p);
        break;
    case ButtonPicture::Assign:
        drawLink(p);
        break;
    case ButtonPicture::SupplierGoods:
        drawReview(p);
        break;
    case ButtonPicture::Copy:
        drawCopy(p);
        break;
    case ButtonPicture::Close:
        drawExit(p);
        break;
    }
    // Ends painting before the pixmap is wrapped in the icon, so the painter is no longer active
    // on it.
    p.end();
    return QIcon(pixmap);
}
