#include "app/qt/resources.h"

#include <QFile>
#include <QString>

namespace rescalc {

QPixmap LoadBackgroundPicture() {
  return QPixmap(QStringLiteral(":/rescalc/background.jpg"));
}

QIcon LoadAppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString path = QStringLiteral(":/rescalc/icons/%1x%1/rescalc.png").arg(size);
    // With its size given, a file is only read when that size is needed.
    if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
  }
  return icon;
}

}  // namespace rescalc
