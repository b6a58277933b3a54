// Build step: decodes an image into the raw pixels the program draws, so
// that at start-up it neither scans and loads image plugins (libqjpeg) nor
// decodes or inflates anything.
//
//   rescalc_bake_image rgb32|argb32pm INPUT OUTPUT
//
// OUTPUT holds 32-bit words in this machine's byte order, row after row:
// 0xffRRGGBB for rgb32, premultiplied 0xAARRGGBB for argb32pm.
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  if (argc != 4 || (std::strcmp(argv[1], "rgb32") != 0 && std::strcmp(argv[1], "argb32pm") != 0)) {
    std::fprintf(stderr, "usage: %s rgb32|argb32pm INPUT OUTPUT\n", argv[0]);
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[2]));
  if (image.isNull()) {
    std::fprintf(stderr, "%s: cannot read the image\n", argv[2]);
    return 1;
  }
  const QImage pixels = image.convertToFormat(std::strcmp(argv[1], "rgb32") == 0
                                                  ? QImage::Format_RGB32
                                                  : QImage::Format_ARGB32_Premultiplied);
  QFile out(QString::fromLocal8Bit(argv[3]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  const qint64 length = qint64(pixels.width()) * 4;
  for (int y = 0; y < pixels.height(); ++y) {
    if (out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), length) != length) return 1;
  }
  return out.flush() ? 0 : 1;
}
