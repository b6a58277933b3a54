/*
 * Loads Qt's Simplified Chinese texts into a translator that the application object owns, and
 * deletes that translator again when loading or installing fails.
 */
#include "app/qt/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rescalc {

QString QtTranslationsDirectory() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallQtTranslation(const QString& dir) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  // Owned by the application object, which outlives every window.
  auto* translator = new QTranslator(app);
  // A failed load ends the condition, so an empty translator is not installed.
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), dir) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace rescalc
