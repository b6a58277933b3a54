#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace rescalc {

// A push button that Enter presses as well as Space, as a focused button
// does on Windows. It never becomes a default button, so Enter elsewhere
// (in a field) still presses nothing.
class PushButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
      if (!event->isAutoRepeat()) click();
      event->accept();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

}  // namespace rescalc
