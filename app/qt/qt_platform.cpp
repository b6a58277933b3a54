#include "app/qt/qt_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/model/main_window.h"
#include "app/qt/about_window.h"
#include "app/qt/qt_text.h"

namespace rescalc {
namespace {

// The desktop calculators looked for on PATH, in order of preference.
constexpr std::array<std::string_view, 7> kLinuxCalculators{
    "gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
    "galculator",       "mate-calc", "xcalc"};

// The programs that stand for `program` here: the Windows calculator the
// model asks for becomes whichever desktop calculator is installed.
QStringList Candidates(std::u16string_view program) {
  if (program != kCalculatorProgram) return {ToQString(program)};
  QStringList names;
  for (std::string_view name : kLinuxCalculators) {
    names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }
  return names;
}

// The directories of PATH that name a place of their own. A relative entry
// (".", "bin") or an empty one, which means the current directory, is left
// out: a program planted in whatever directory the program was started
// from must never be run in the calculator's place.
QStringList AbsolutePathDirectories() {
  QStringList dirs;
  const QString path = QString::fromLocal8Bit(qgetenv("PATH"));
  for (const QString& dir : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
    if (QDir::isAbsolutePath(dir)) dirs.append(dir);
  }
  return dirs;
}

// The first of `names` found as an executable file in `dirs`, or empty.
QString FindProgram(const QStringList& names, const QStringList& dirs) {
  // With no directory, findExecutable would search PATH itself.
  if (dirs.isEmpty()) return {};
  for (const QString& name : names) {
    QString path = QStandardPaths::findExecutable(name, dirs);
    if (!path.isEmpty()) return path;
  }
  return {};
}

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::StartProgram(std::u16string_view program, ShowState show) {
  // X11 has no portable way to start another program's window minimized
  // and still hand it the focus, so every show state starts it normally.
  static_cast<void>(show);

  const QStringList names = Candidates(program);
  const QString path = FindProgram(names, AbsolutePathDirectories());
  if (path.isEmpty()) {
    std::vector<std::u16string> searched(static_cast<std::size_t>(names.size()));
    std::transform(names.begin(), names.end(), searched.begin(),
                   [](const QString& name) { return name.toStdU16String(); });
    throw ProgramStartError(ProgramStartError::Reason::NotFound, std::u16string(program),
                            std::move(searched));
  }
  // Started directly, never through a shell, and not waited for.
  if (!QProcess::startDetached(path, {})) {
    throw ProgramStartError(ProgramStartError::Reason::Failed, path.toStdU16String());
  }
}

void QtPlatform::ShowAboutWindow() {
  // Built the first time it is asked for, so that it costs nothing at
  // start-up; later requests bring the same window to the front.
  if (!about_) about_ = std::make_unique<AboutWindow>();
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void QtPlatform::EndApplication() { QCoreApplication::quit(); }

}  // namespace rescalc
