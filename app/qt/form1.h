#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <string>

#include "app/main_window.h"
#include "app/platform.h"
#include "calc/field.h"

class QLineEdit;
class QPushButton;

namespace rescalc {

// Form1 in Qt Widgets: the controls of the layout table at their places
// over the background picture. It shows the model's fields, forwards the
// user's typing and clicks to it, and reports the failures it raises.
class Form1 final : public QWidget, public FieldView {
 public:
  explicit Form1(Platform& platform, QWidget* parent = nullptr);

  void ShowFieldText(Field field, const std::u16string& text) override;

  [[nodiscard]] QLineEdit* fieldEdit(Field field) const noexcept {
    return fields_.at(FieldIndex(field));
  }
  [[nodiscard]] QPushButton* commandButton(Command command) const noexcept {
    return buttons_.at(CommandIndex(command));
  }
  [[nodiscard]] const MainWindow& model() const noexcept { return window_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Runs a call into the model; a failure it raises ends here, as a
  // warning box, so no exception reaches Qt's event loop.
  template <class Call>
  void Run(Call&& call) noexcept;

  MainWindow window_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  std::array<QPushButton*, kCommandCount> buttons_{};
  QImage picture_;
  bool loaded_ = false;
};

}  // namespace rescalc
