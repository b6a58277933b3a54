#include <QApplication>
#include <QString>
#include <clocale>

#include "app/qt/font_warm_up.h"
#include "app/qt/form1.h"
#include "app/qt/qt_platform.h"
#include "app/qt/qt_text.h"
#include "app/qt/qt_translation.h"
#include "app/qt/resources.h"
#include "app/version.h"

// The start-up benchmark builds this file a second time with
// RESCALC_BENCH_NO_FONT_WARM_UP and with RESCALC_BENCH_NO_QT_TRANSLATION,
// to measure what each of the two costs or saves (tools/bench-startup-qt).
int main(int argc, char* argv[]) {
  // The locale QCoreApplication would set, set here, before the font
  // thread starts: fontconfig parses its files with locale-dependent
  // functions, and glibc's setlocale is unsafe while another thread uses
  // the locale. QApplication's own call then finds it already in force.
  std::setlocale(LC_ALL, "");
#ifndef RESCALC_BENCH_NO_FONT_WARM_UP
  // fontconfig loads its configuration while QApplication connects to the
  // display; the controls' fonts need it right after.
  rescalc::FontWarmUp font_warm_up;
#endif
  QApplication app(argc, argv);
#ifndef RESCALC_BENCH_NO_FONT_WARM_UP
  font_warm_up.Wait();
#endif
#ifndef RESCALC_BENCH_NO_QT_TRANSLATION
  // Qt's own texts in Chinese like the rest; English if it is not installed.
  rescalc::InstallQtTranslation(rescalc::QtTranslationsDirectory());
#endif
  QCoreApplication::setApplicationName(QStringLiteral("rescalc"));
  QCoreApplication::setApplicationVersion(rescalc::ToQString(rescalc::kVersionText));
  QGuiApplication::setDesktopFileName(QStringLiteral(RESCALC_DESKTOP_ID));
  QApplication::setWindowIcon(rescalc::LoadAppIcon());

  rescalc::QtPlatform platform;
  rescalc::Form1 form(platform);
  form.show();
  return QApplication::exec();
}
