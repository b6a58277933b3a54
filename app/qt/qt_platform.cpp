#include "app/qt/qt_platform.h"

#include <algorithm>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "app/main_window.h"
#include "app/qt/about_window.h"
#include "app/qt/qt_text.h"

namespace rescalc {
namespace {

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

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::StartProgram(std::u16string_view program, ShowState show) {
  // X11 has no portable way to start another program's window minimized
  // and still hand it the focus, so every show state starts it normally.
  static_cast<void>(show);

  const QStringList names = Candidates(program);
  QString path;
  for (const QString& name : names) {
    path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty()) break;
  }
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
