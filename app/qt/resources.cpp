#include "app/qt/resources.h"

#include <QPixmap>
#include <QResource>
#include <QString>
#include <array>

#include "app/form/form_layout.h"

namespace rescalc {
namespace {

// An image baked at build time into 32-bit pixels and stored uncompressed,
// so that the resource's bytes are the image's; null if it is missing or
// not `width` x `height`.
QImage BakedImage(const QString& path, int width, int height, QImage::Format format) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
      resource.size() != qint64(width) * height * 4) {
    return {};
  }
  return QImage(resource.data(), width, height, format);
}

// The sizes of the icon drawn, filled in by the build from the assets.
constexpr std::array kIconSizes{RESCALC_ICON_SIZES};

}  // namespace

QImage LoadBackgroundPicture() {
  return BakedImage(QStringLiteral(":/rescalc/background.rgb32"), kPictureWidthPx, kPictureHeightPx,
                    QImage::Format_RGB32);
}

QIcon LoadAppIcon() {
  QIcon icon;
  for (int size : kIconSizes) {
    const QImage image = BakedImage(QStringLiteral(":/rescalc/icon-%1.argb32pm").arg(size), size,
                                    size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace rescalc
