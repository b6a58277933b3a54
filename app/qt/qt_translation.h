#pragma once

#include <QString>

namespace rescalc {

// Where Qt's own translations are installed (Debian: qt6-translations-l10n).
[[nodiscard]] QString QtTranslationsDirectory();

// Installs Qt's own Simplified Chinese texts, qtbase_zh_CN.qm from `dir`,
// so that the texts Qt writes itself (a message box's "OK", a field's
// context menu) read in Chinese like the rest of the program, whatever the
// locale. Call it once a QCoreApplication exists; the translation lives as
// long as that. Returns false, and leaves Qt's English texts, when the file
// is missing or unreadable.
bool InstallQtTranslation(const QString& dir);

}  // namespace rescalc
