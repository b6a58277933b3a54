#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "app/model/main_window.h"
#include "app/model/platform.h"
#include "calc/field.h"

class QContextMenuEvent;
class QHelpEvent;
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
  // A field's context menu and tooltip, which depend on the text it holds,
  // are built as they are about to be shown.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a call into the model; a failure it raises ends here, as a
  // warning box, so no exception reaches Qt's event loop.
  template <class Call>
  void Run(Call&& call) noexcept;

  // Moves the window, with a frame of `frame` around it, onto its
  // screen's available area.
  void KeepOnScreen(const QMargins& frame);
  // Fits the window again whenever the window manager tells a new frame
  // size, while the frame is watched for after the window is shown.
  void FitToFrame();
  // What a divider field's quantity is, as its accessible description;
  // its tooltip is built when shown (ShowFieldToolTip).
  static void DescribeField(Field field, QLineEdit& edit);
  // The field whose line edit `object` is, if it is one.
  [[nodiscard]] std::optional<Field> FieldOf(const QObject* object) const noexcept;
  // Qt's own context menu of the field, in Chinese, with the standard
  // values section of a resistance field and the pair submenu of a
  // divider field or 结果 added: choosing an entry replaces the field's
  // text, or the pair's, through the model.
  void ShowFieldContextMenu(Field field, const QContextMenuEvent& event);
  // The field's tooltip for the text it holds now: its description, its
  // number with its unit, for a resistance the nearest standard values,
  // and for VREF and VCC the divider's figures. No tooltip when there is
  // nothing to say.
  void ShowFieldToolTip(Field field, QHelpEvent& event);

  MainWindow model_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  std::array<QPushButton*, kCommandCount> buttons_{};
  QImage picture_;
  bool loaded_ = false;
  bool showing_model_text_ = false;  // in ShowFieldText: textEdited is the model's own write
  // The frame the window was last fitted with, null until the window
  // manager has framed it.
  QMargins fitted_frame_;
  // Watches the frame for a while after the window is first shown.
  QTimer frame_watch_;
  int frame_checks_left_ = 0;
};

}  // namespace rescalc
