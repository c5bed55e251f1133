// icon-render: draws the planner's icon from its SVG source as PNG files of the given sizes, so the
// pictures in every size come from the one drawing.
//
//   icon-render SVG OUT_FOLDER SIZE...     writes OUT_FOLDER/<SIZE>.png for every size

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: icon-render SVG OUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    // The drawing holds no text, so no application object (and no display) is needed to render it.
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "icon-render: %s: not a readable SVG drawing\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "icon-render: %s: cannot create the folder\n", argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "icon-render: %s: not a size from 1 to 1024\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString file = out.filePath(QStringLiteral("%1.png").arg(size));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "icon-render: %s: cannot write\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
