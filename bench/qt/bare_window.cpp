// The floor for the start-up benchmark: the least a Qt 6 Widgets program
// does to show a window of Form1's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(474, 382);
  window.show();
  return QApplication::exec();
}
