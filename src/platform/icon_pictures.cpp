#include "platform/icon_pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE declares a function of the global namespace, so this cannot sit in any
// namespace, not even an unnamed one.
static void RegisterIcons() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace tq {

namespace {

const QString kIconFolder = QStringLiteral(":/icons");
const QString kIconSuffix = QStringLiteral(".svg");

}  // namespace

QPixmap IconPicture(const QString& name, QSize size) {
    RegisterIcons();
    if (name.isEmpty() || size.isEmpty()) {
        return {};
    }
    // Checked first because the renderer complains in the log about a missing file.
    const QString path = kIconFolder + QLatin1Char('/') + name + kIconSuffix;
    if (!QFile::exists(path)) {
        return {};
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    // Rendering directly through QSvgRenderer needs no image-format plugin at run time.
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return picture;
}

QStringList IconNames() {
    RegisterIcons();
    QStringList names;
    const QStringList files =
        QDir(kIconFolder).entryList({QLatin1Char('*') + kIconSuffix}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        names.append(file.chopped(kIconSuffix.size()));
    }
    return names;
}

}  // namespace tq
