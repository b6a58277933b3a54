// Form1 on the offscreen platform: the window against the layout table,
// its focus order, typing and clicking through to the model, failures
// shown as warning boxes, the calculator, the About window and ending.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <exception>
#include <functional>
#include <limits>
#include <memory>

#include "app/failure_message.h"
#include "app/form_layout.h"
#include "app/main_window.h"
#include "app/qt/form1.h"
#include "app/qt/qt_platform.h"
#include "app/qt/qt_text.h"
#include "app/qt/resources.h"
#include "app/version.h"
#include "app/ui_text.h"
#include "tests/fake_desktop.h"

using namespace rescalc;

Q_DECLARE_METATYPE(rescalc::Field)
Q_DECLARE_METATYPE(rescalc::Command)

namespace {

struct Box {
  QString title;
  QString text;
  QMessageBox::Icon icon;
};

// Runs `action`; every message box it opens is recorded and closed, as a
// user would close it.
QList<Box> BoxesDuring(const std::function<void()>& action) {
  QList<Box> boxes;
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.append({box->windowTitle(), box->text(), box->icon()});
      box->close();
    }
  });
  closer.start();
  action();
  return boxes;
}

// Types `text` into a field the way a user does: keys for what a keyboard
// has, input-method commits for the rest (Ω, Chinese).
void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  for (const QChar ch : text) {
    if (ch.unicode() < 0x80) {
      QTest::keyClick(edit, ch.toLatin1());
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(ch));
      QApplication::sendEvent(edit, &commit);
    }
  }
}

QString Name(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QRect Pixels(const TwipsRect& r) {
  return QRect(TwipsToPixels(r.left, 96), TwipsToPixels(r.top, 96),
               TwipsToPixels(r.width, 96), TwipsToPixels(r.height, 96));
}

// What the model raises for `command` on these field texts, as the user
// is meant to read it; empty when the click succeeds.
QString ExpectedFailure(const QStringList& texts, Command command) {
  FakeDesktop desktop;
  MainWindow model(desktop, desktop);
  rescalc::Texts typed;
  for (Field f : kAllFields) typed[FieldIndex(f)] = texts[int(FieldIndex(f))].toStdU16String();
  rescalc::Type(model, typed);
  try {
    model.Click(command);
  } catch (...) {
    return ToQString(FailureMessage(std::current_exception()));
  }
  return {};
}

// A fake calculator: it appends its own name to the file "ran" beside it.
void WriteFakeCalculator(const QString& dir, const QString& name, const QByteArray& script) {
  QFile file(dir + u'/' + name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(script);
  file.close();
  QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The lines of a text file, or none while it does not exist.
QStringList Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

constexpr QByteArrayView kRecordingCalculator =
    "#!/bin/sh\necho \"${0##*/}\" >> \"${0%/*}/ran\"\n";

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtPlatform> platform_;
  std::unique_ptr<Form1> form_;
  QByteArray saved_path_;

  QLineEdit* F(Field f) const { return form_->fieldEdit(f); }
  QPushButton* B(Command c) const { return form_->commandButton(c); }

  void Show() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  QStringList Texts() const {
    QStringList texts;
    for (Field f : kAllFields) {
      texts << F(f)->text();
      // The window shows exactly what the model holds.
      if (ToQString(form_->model().FieldText(f)) != texts.back()) {
        qWarning("field %d shows a text the model does not hold", int(FieldIndex(f)));
        texts.back() = QStringLiteral("<out of step>");
      }
    }
    return texts;
  }
  void TypeAll(const QStringList& texts) {
    for (Field f : kAllFields) Type(F(f), texts[int(FieldIndex(f))]);
  }

 private Q_SLOTS:
  void init() {
    saved_path_ = qgetenv("PATH");
    platform_ = std::make_unique<QtPlatform>();
    form_ = std::make_unique<Form1>(*platform_);
  }
  void cleanup() {
    form_.reset();
    platform_.reset();
    qputenv("PATH", saved_path_);
  }

  void window() {
    QCOMPARE(form_->windowTitle(), ToQString(text::kProgramName));
    const QSize client(TwipsToPixels(kClientWidthTwips, 96), TwipsToPixels(kClientHeightTwips, 96));
    QCOMPARE(client, QSize(474, 382));
    QCOMPARE(form_->size(), client);
    QCOMPARE(form_->minimumSize(), client);
    QCOMPARE(form_->maximumSize(), client);
    QCOMPARE(form_->pos(), QPoint(TwipsToPixels(kFormLeftTwips, 96),
                                  TwipsToPixels(kFormTopTwips, 96)));
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() ==
            qsizetype(FormControls().size()));

  }

  // The window icon is the artwork of the icon theme's PNGs, pixel for pixel.
  void icon_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
  }
  void icon() {
    QFETCH(int, size);
    const QIcon icon = LoadAppIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage drawn = QImage(QStringLiteral(RESCALC_ASSETS_DIR "/icons/%1x%1/rescalc.png").arg(size))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(size, size));
    QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn);
  }

  void layout_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < FormControls().size(); ++i) {
      QTest::newRow(FormControls()[i].name.data()) << int(i);
    }
  }
  void layout() {
    QFETCH(int, index);
    const Control& spec = FormControls()[std::size_t(index)];
    auto* control = form_->findChild<QWidget*>(Name(spec.name), Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(control->geometry(), Pixels(spec.rect));
    QCOMPARE(control->accessibleName(), ToQString(spec.accessible_name));

    // The tab place is the control's position in the focus chain.
    QList<QWidget*> chain;
    for (QWidget* w = form_->nextInFocusChain(); w != form_.get(); w = w->nextInFocusChain()) {
      chain << w;
    }
    QCOMPARE(chain.indexOf(control), spec.tab_index);

    switch (spec.kind) {
      case ControlKind::Label: {
        auto* label = qobject_cast<QLabel*>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), ToQString(spec.caption));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->autoFillBackground());
        break;
      }
      case ControlKind::TextField: {
        auto* edit = qobject_cast<QLineEdit*>(control);
        QVERIFY(edit);
        QCOMPARE(edit, F(*spec.field));
        // Before the load handler empties it.
        QCOMPARE(edit->text(), ToQString(spec.caption));
        QCOMPARE(edit->accessibleName(), ToQString(FieldLabel(*spec.field)));
        QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
        break;
      }
      case ControlKind::Button: {
        auto* button = qobject_cast<QPushButton*>(control);
        QVERIFY(button);
        QCOMPARE(button, B(*spec.command));
        QCOMPARE(button->text(), ToQString(spec.caption));
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QVERIFY(QKeySequence::mnemonic(button->text()).isEmpty());
        break;
      }
    }
  }

  void calculateButtonsAreToldApart() {
    QCOMPARE(B(Command::Command1)->text(), B(Command::Command2)->text());
    QCOMPARE(B(Command::Command1)->accessibleName(), QStringLiteral("并联计算：计算"));
    QCOMPARE(B(Command::Command2)->accessibleName(), QStringLiteral("分压电阻计算：计算"));
  }

  void fieldsHaveNoLengthLimit() {
    Show();
    const QString text(40000, u'1');
    F(Field::Text1)->setFocus();
    F(Field::Text1)->insert(text);
    QCOMPARE(F(Field::Text1)->text().size(), text.size());
    QCOMPARE(form_->model().FieldText(Field::Text1).size(), std::size_t(text.size()));
  }

  // The model echoes every edit back; the echo must not move the caret.
  void typingInsideAFieldKeepsTheCaret() {
    Show();
    QLineEdit* edit = F(Field::Text4);
    Type(edit, QStringLiteral("47"));
    QTest::keyClick(edit, Qt::Key_Left);
    Type(edit, QStringLiteral("k"));
    Type(edit, QStringLiteral("Ω"));
    QCOMPARE(edit->text(), QStringLiteral("4kΩ7"));
    QCOMPARE(edit->cursorPosition(), 3);
    QCOMPARE(ToQString(form_->model().FieldText(Field::Text4)), QStringLiteral("4kΩ7"));
  }

  void startsEmptyWithFocusOnText1() {
    Show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(Texts(), QStringList(7, QString()));
    QCOMPARE(QApplication::focusWidget(), F(Field::Text1));
  }

  void tabOrder() {
    Show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    const QStringList expected{"Text2",    "Text3",    "Text4",    "Text5",    "Text6",
                               "Text7",    "Command1", "Command2", "Command3", "Command4",
                               "Command5", "Command6", "Text1"};
    QStringList seen;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command6"));
  }

  void calculate_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Command>("command");
    QTest::addColumn<Field>("solved");
    QTest::addColumn<QString>("result");
    const Command par = Command::Command1;
    const Command div = Command::Command2;
    QTest::newRow("parallel result") << QStringList{"6", "3", "", "", "", "", ""} << par
                                     << Field::Text3 << "2";
    QTest::newRow("parallel R1A") << QStringList{"", "3", "2", "", "", "", ""} << par
                                  << Field::Text1 << "6";
    QTest::newRow("parallel R1B, zero is unknown") << QStringList{"6", "0", "2", "", "", "", ""}
                                                   << par << Field::Text2 << "3";
    QTest::newRow("parallel 4k7 and 10 kΩ forms")
        << QStringList{"4k7", "4.7 kΩ", "", "", "", "", ""} << par << Field::Text3 << "2350";
    QTest::newRow("divider VCC") << QStringList{"", "", "", "3", "1", "", "1.25"} << div
                                 << Field::Text6 << "5";
    QTest::newRow("divider VREF") << QStringList{"", "", "", "3", "1", "5", ""} << div
                                  << Field::Text7 << "1.25";
    QTest::newRow("divider R1") << QStringList{"", "", "", "", "1", "5", "1.25"} << div
                                << Field::Text4 << "3";
    QTest::newRow("divider R2") << QStringList{"", "", "", "3", "", "5", "1.25"} << div
                                << Field::Text5 << "1";
    QTest::newRow("divider 3V3 form") << QStringList{"", "", "", "1k", "2k", "3V3", ""} << div
                                      << Field::Text7 << "2.2";
    QTest::newRow("parallel leaves divider alone")
        << QStringList{"6", "3", "", "7", "", "", "1"} << par << Field::Text3 << "2";
  }
  void calculate() {
    QFETCH(QStringList, typed);
    QFETCH(Command, command);
    QFETCH(Field, solved);
    QFETCH(QString, result);
    Show();
    TypeAll(typed);
    QCOMPARE(Texts(), typed);
    const QList<Box> boxes = BoxesDuring([&] { QTest::mouseClick(B(command), Qt::LeftButton); });
    QCOMPARE(boxes.size(), 0);
    QStringList expected = typed;
    expected[int(FieldIndex(solved))] = result;
    QCOMPARE(Texts(), expected);
    // A long result shows its first digits.
    QCOMPARE(F(solved)->cursorPosition(), 0);
  }

  void fault_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Command>("command");
    QTest::newRow("parallel zero divisor") << QStringList{"", "2", "2", "", "", "", ""}
                                           << Command::Command1;
    QTest::newRow("not a number") << QStringList{"12abc", "3", "", "", "", "", ""}
                                  << Command::Command1;
    QTest::newRow("not a number, Chinese") << QStringList{"", "", "", "3", "1", "5千", ""}
                                           << Command::Command2;
    QTest::newRow("divider zero divisor") << QStringList{"1", "2", "", "1", "-1", "5", ""}
                                          << Command::Command2;
    QTest::newRow("divider overflow") << QStringList{"", "", "", "1e300", "1e-300", "", "1"}
                                      << Command::Command2;
  }
  void fault() {
    QFETCH(QStringList, typed);
    QFETCH(Command, command);
    const QString message = ExpectedFailure(typed, command);
    QVERIFY2(!message.isEmpty(), "the row does not fail in the model");
    Show();
    TypeAll(typed);
    const QList<Box> boxes = BoxesDuring([&] { QTest::mouseClick(B(command), Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ToQString(text::kProgramName));
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(Texts(), typed);
    // The program carries on: the next calculation works.
    const QList<Box> later = BoxesDuring([&] { QTest::mouseClick(B(Command::Command3), Qt::LeftButton); });
    QCOMPARE(later.size(), 0);
    QCOMPARE(Texts(), QStringList(7, QString()));
  }

  void clear() {
    Show();
    TypeAll({"1", "2", "3", "4", "5", "6", "7"});
    QTest::mouseClick(B(Command::Command3), Qt::LeftButton);
    QCOMPARE(Texts(), QStringList(7, QString()));
  }

  void calculator_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    QTest::newRow("only xcalc") << QStringList{"xcalc"} << "xcalc";
    QTest::newRow("GNOME first") << QStringList{"xcalc", "gnome-calculator", "kcalc"}
                                 << "gnome-calculator";
    QTest::newRow("KDE before the rest") << QStringList{"mate-calc", "kcalc", "galculator"}
                                         << "kcalc";
    QTest::newRow("qalculate") << QStringList{"qalculate-gtk", "qalculate-qt"} << "qalculate-qt";
  }
  void calculator() {
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // A directory name a shell would split and act on.
    const QString dir = temp.path() + QStringLiteral("/fake calc; touch shell-ran");
    QVERIFY(QDir().mkpath(dir));
    for (const QString& name : installed) WriteFakeCalculator(dir, name, kRecordingCalculator.toByteArray());
    qputenv("PATH", dir.toLocal8Bit());
    Show();
    TypeAll({"6", "3", "", "", "", "", ""});

    const QString ran = dir + QStringLiteral("/ran");
    QStringList expected;
    for (int clicks = 1; clicks <= 2; ++clicks) {
      const QList<Box> boxes =
          BoxesDuring([&] { QTest::mouseClick(B(Command::Command4), Qt::LeftButton); });
      QCOMPARE(boxes.size(), 0);
      // Each click starts one more.
      expected << started;
      QTRY_COMPARE_WITH_TIMEOUT(Lines(ran), expected, 10000);
    }
    QVERIFY(!QFile::exists(temp.path() + QStringLiteral("/shell-ran")));
    QVERIFY(!QFile::exists(QStringLiteral("shell-ran")));
    QCOMPARE(Texts(), (QStringList{"6", "3", "", "", "", "", ""}));
  }

  void calculatorUnavailable_data() {
    QTest::addColumn<QByteArray>("fake");
    QTest::newRow("none on PATH") << QByteArray();
    QTest::newRow("cannot be executed") << QByteArray("#!/nonexistent/interpreter\n");
  }
  void calculatorUnavailable() {
    QFETCH(QByteArray, fake);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    if (!fake.isEmpty()) WriteFakeCalculator(temp.path(), QStringLiteral("gnome-calculator"), fake);
    qputenv("PATH", temp.path().toLocal8Bit());

    QString message;
    try {
      QtPlatform().StartProgram(kCalculatorProgram, ShowState::MinimizedWithFocus);
    } catch (const ProgramStartError& error) {
      // Not found names what was asked for; a failed start, the file found.
      QVERIFY(fake.isEmpty() ? ToQString(error.program()) == ToQString(kCalculatorProgram)
                             : ToQString(error.program()).endsWith(u"/gnome-calculator"));
      QCOMPARE(error.reason(), fake.isEmpty() ? ProgramStartError::Reason::NotFound
                                              : ProgramStartError::Reason::Failed);
      message = ToQString(FailureMessage(std::current_exception()));
    }
    QVERIFY2(!message.isEmpty(), "the platform started a calculator");

    Show();
    TypeAll({"6", "3", "", "", "", "", ""});
    const QList<Box> boxes =
        BoxesDuring([&] { QTest::mouseClick(B(Command::Command4), Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ToQString(text::kProgramName));
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(Texts(), (QStringList{"6", "3", "", "", "", "", ""}));
  }

  void about() {
    Show();
    QVERIFY(!platform_->about_window());
    QTest::mouseClick(B(Command::Command5), Qt::LeftButton);
    QWidget* about = platform_->about_window();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(!about->isModal());
    QStringList texts;
    for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
    QVERIFY(texts.contains(ToQString(text::kProgramName)));
    QVERIFY(texts.join(u' ').contains(ToQString(kVersionText)));
    QCOMPARE(ToQString(kVersionText), QStringLiteral(RESCALC_PROJECT_VERSION));

    // Modeless: Form1 still takes input while it is open.
    Type(F(Field::Text1), QStringLiteral("5"));
    QCOMPARE(F(Field::Text1)->text(), QStringLiteral("5"));

    // One instance: a second click brings the same window back.
    auto* close = about->findChild<QPushButton*>(QStringLiteral("close"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QTest::mouseClick(B(Command::Command5), Qt::LeftButton);
    QCOMPARE(platform_->about_window(), about);
    QVERIFY(about->isVisible());
    QTest::mouseClick(B(Command::Command5), Qt::LeftButton);
    QCOMPARE(platform_->about_window(), about);
  }

  void command6EndsTheEventLoop() {
    Show();
    QTimer::singleShot(0, B(Command::Command6), [this] {
      QTest::mouseClick(B(Command::Command6), Qt::LeftButton);
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
  }

  void closingForm1EndsTheProgramWithAboutOpen() {
    Show();
    QTimer::singleShot(0, form_.get(), [this] {
      QTest::mouseClick(B(Command::Command5), Qt::LeftButton);
      QVERIFY(platform_->about_window()->isVisible());
      form_->close();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
  }

  // The picture at its own size in device pixels from the top-left, the
  // desktop colour where it does not reach, labels on their own plain
  // background. Run at scale 1 and 2.
  void picture() {
    Show();
    const QImage picture = QImage(QStringLiteral(RESCALC_ASSETS_DIR "/background.jpg")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(kPictureWidthPx, kPictureHeightPx));
    const QImage shot = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = form_->devicePixelRatioF();
    QCOMPARE(shot.size(), (form_->size() * dpr));

    const auto covered = [](QPoint logical) {
      for (const Control& spec : FormControls()) {
        if (Pixels(spec.rect).adjusted(-1, -1, 1, 1).contains(logical)) return true;
      }
      return false;
    };
    int checked = 0;
    for (int y = 0; y < shot.height(); y += 3) {
      for (int x = 0; x < shot.width(); x += 3) {
        if (covered(QPoint(int(x / dpr), int(y / dpr)))) continue;
        const QRgb expected = picture.rect().contains(x, y) ? picture.pixel(x, y)
                                                            : kDesktopColour;
        if (shot.pixel(x, y) != expected) {
          QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is %3, not %4")
                               .arg(x).arg(y).arg(shot.pixel(x, y), 0, 16).arg(expected, 0, 16)));
        }
        ++checked;
      }
    }
    QVERIFY(checked > 1000);
    // A label's middle is its own background, not the picture's.
    const QWidget* label1 = form_->findChild<QLabel*>(QStringLiteral("Label1"));
    const QPoint inside = (label1->geometry().bottomRight() - QPoint(2, 2)) * dpr;
    QCOMPARE(QColor(shot.pixel(inside)), label1->palette().color(QPalette::Window));
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
