#pragma once

#include <QDialog>

namespace rescalc {

// The modeless About window: the program's name, its version, what it
// does, and a button that closes it.
class AboutWindow final : public QDialog {
 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace rescalc
