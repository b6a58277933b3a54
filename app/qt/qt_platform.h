#pragma once

#include <memory>
#include <string_view>

#include "app/model/platform.h"

class QWidget;

namespace rescalc {

// What the window model asks of a Linux desktop, done with Qt.
class QtPlatform final : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  void StartProgram(std::u16string_view program, ShowState show) override;
  void ShowAboutWindow() override;
  void EndApplication() override;

  // The About window, or null before it was first asked for.
  [[nodiscard]] QWidget* about_window() const noexcept { return about_.get(); }

 private:
  std::unique_ptr<QWidget> about_;
};

}  // namespace rescalc
