#include <QApplication>
#include <QString>

#include "app/qt/form1.h"
#include "app/qt/qt_platform.h"
#include "app/qt/qt_text.h"
#include "app/qt/resources.h"
#include "app/version.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("rescalc"));
  QCoreApplication::setApplicationVersion(rescalc::ToQString(rescalc::kVersionText));
  QGuiApplication::setDesktopFileName(QStringLiteral("cn.rescalc.ResistorCalc"));
  QApplication::setWindowIcon(rescalc::LoadAppIcon());

  rescalc::QtPlatform platform;
  rescalc::Form1 form(platform);
  form.show();
  return QApplication::exec();
}
