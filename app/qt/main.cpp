#include <QApplication>
#include <QString>

#include "app/qt/font_warm_up.h"
#include "app/qt/form1.h"
#include "app/qt/qt_platform.h"
#include "app/qt/qt_text.h"
#include "app/qt/resources.h"
#include "app/version.h"

int main(int argc, char* argv[]) {
  // fontconfig loads its configuration while QApplication connects to the
  // display; the controls' fonts need it right after.
  rescalc::FontWarmUp font_warm_up;
  QApplication app(argc, argv);
  font_warm_up.Wait();
  QCoreApplication::setApplicationName(QStringLiteral("rescalc"));
  QCoreApplication::setApplicationVersion(rescalc::ToQString(rescalc::kVersionText));
  QGuiApplication::setDesktopFileName(QStringLiteral("cn.rescalc.ResistorCalc"));
  QApplication::setWindowIcon(rescalc::LoadAppIcon());

  rescalc::QtPlatform platform;
  rescalc::Form1 form(platform);
  form.show();
  return QApplication::exec();
}
