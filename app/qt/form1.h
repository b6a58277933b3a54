#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <string>

#include "app/main_window.h"
#include "app/platform.h"
#include "calc/field.h"

class QLineEdit;
class QPushButton;

namespace rescalc {

// Where a window whose frame is `frame` big goes, as the top-left corner of
// its frame: at `place`, where the layout puts it, when the whole frame fits
// within `available` (the screen less its panels); otherwise moved as little
// as needed to fit, and against the top-left corner of `available` where it
// is larger than that.
[[nodiscard]] QPoint FitOnScreen(QSize frame, QPoint place, const QRect& available) noexcept;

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
  [[nodiscard]] const MainWindow& model() const noexcept { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Runs a call into the model; a failure it raises ends here, as a
  // warning box, so no exception reaches Qt's event loop.
  template <class Call>
  void Run(Call&& call) noexcept;

  // Moves the window, frame and all, onto its screen's available area.
  void KeepOnScreen();
  // What a divider field's quantity is, as its tooltip and accessible
  // description.
  static void DescribeField(Field field, QLineEdit& edit);

  MainWindow model_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  std::array<QPushButton*, kCommandCount> buttons_{};
  QImage picture_;
  bool loaded_ = false;
  // Whether the window was fitted onto the screen with its frame's real
  // size, which the window manager tells only once it has framed it.
  bool fitted_with_frame_ = false;
};

}  // namespace rescalc
