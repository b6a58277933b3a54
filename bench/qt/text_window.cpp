// A second reference for the start-up benchmark: the bare window plus one
// line of Chinese text, which is what brings in the font machinery
// (fontconfig, FreeType, HarfBuzz and a CJK font) that the bare window
// never touches. The figures between it and the floor are the price of
// showing any text at all.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(474, 382);
  auto* label = new QLabel(QStringLiteral("电阻计算"), &window);
  label->setGeometry(24, 8, 81, 25);
  window.show();
  return QApplication::exec();
}
