// Form1 on the offscreen platform: the window against the layout table,
// its focus order, typing and clicking through to the model, failures
// shown as warning boxes, the calculator, the About window and ending,
// the window's place on the screen, Qt's own texts in Chinese, and the
// standard values in a field's context menu and tooltip.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <memory>

#include "app/form/form_layout.h"
#include "app/model/main_window.h"
#include "app/qt/form1.h"
#include "app/qt/qt_platform.h"
#include "app/qt/qt_text.h"
#include "app/qt/qt_translation.h"
#include "app/qt/resources.h"
#include "app/text/failure_message.h"
#include "app/text/field_tooltip.h"
#include "app/text/ui_text.h"
#include "app/version.h"
#include "tests/end_to_end_cases.h"
#include "tests/fake_desktop.h"
#include "tests/layout_pixels.h"

using namespace rescalc;

Q_DECLARE_METATYPE(rescalc::Field)
Q_DECLARE_METATYPE(rescalc::Command)

namespace {

struct Box {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
};

// Runs `action`; every message box it opens is recorded and closed, as a
// user would close it.
QList<Box> BoxesDuring(const std::function<void()>& action) {
  QList<Box> boxes;
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QStringList buttons;
      for (const QAbstractButton* button : box->buttons()) buttons << button->text();
      boxes.append({box->windowTitle(), box->text(), box->icon(), buttons});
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
  return QRect(TwipsToPixels(r.left, 96), TwipsToPixels(r.top, 96), TwipsToPixels(r.width, 96),
               TwipsToPixels(r.height, 96));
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

// The texts of an end-to-end row, Text1 to Text7.
QStringList Typed(const end_to_end::TypedTexts& typed) {
  QStringList texts;
  for (const std::u16string_view text : typed) texts << ToQString(text);
  return texts;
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

constexpr QByteArrayView kRecordingCalculator = "#!/bin/sh\necho \"${0##*/}\" >> \"${0%/*}/ran\"\n";

// A menu entry's text without its access key and shortcut: "撤消(&U)\tCtrl+Z"
// becomes "撤消".
QString PlainText(const QAction& action) {
  QString text = action.text().section(u'\t', 0, 0);
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
  return text;
}

// The texts of a field's context menu, without their access keys and
// shortcuts.
QStringList ContextMenuTexts(QLineEdit* edit) {
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << PlainText(*action);
  }
  return texts;
}

// A menu as the user sees it, entry by entry: "—" for a separator, a
// section's title in brackets, "其他系列 ▸" for a submenu; access keys and
// shortcuts left out. From entry `own_from` on, the program's own, an entry
// that cannot be chosen reads "E24 (greyed)"; Qt's edit entries before it
// are greyed by the field's state (nothing to undo, nothing selected).
QStringList MenuLayout(const QMenu& menu, qsizetype own_from) {
  QStringList layout;
  for (QAction* action : menu.actions()) {
    // What the menu lays out: a separator after another is collapsed.
    if (!action->isVisible() || menu.actionGeometry(action).isEmpty()) continue;
    QString entry;
    if (action->isSeparator()) {
      entry = action->text().isEmpty() ? QStringLiteral("—") : u'[' + action->text() + u']';
    } else {
      entry = PlainText(*action);
      if (action->menu() != nullptr) entry += QStringLiteral(" ▸");
      if (layout.size() >= own_from && !action->isEnabled()) entry += QStringLiteral(" (greyed)");
    }
    layout << entry;
  }
  return layout;
}

// The entry of `menu` whose text is `text`, or null.
QAction* MenuEntry(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator() && PlainText(*action) == text) return action;
  }
  return nullptr;
}

// Opens a field's context menu as a right-click in its middle does, and
// returns the menu that pops up, or null.
QMenu* OpenContextMenu(QLineEdit* edit) {
  const QPoint middle = edit->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, edit->mapToGlobal(middle));
  QApplication::sendEvent(edit, &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The tooltip a field shows when the pointer rests in its middle, as its
// reader reads it: its lines, each whole where the tooltip broke it to fit
// its width; nothing when it shows none.
QString ToolTipOf(QLineEdit* edit) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
    return QStringLiteral("<stuck>");
  const QPoint middle = edit->rect().center();
  QHelpEvent event(QEvent::ToolTip, middle, edit->mapToGlobal(middle));
  QApplication::sendEvent(edit, &event);
  if (!QToolTip::isVisible()) return {};
  // A line of the tip is a block of the rich text; where it was broken,
  // a line separator.
  QTextDocument shown;
  shown.setHtml(QToolTip::text());
  QString text = shown.toRawText();
  text.remove(QChar::LineSeparator);
  text.replace(QChar::ParagraphSeparator, u'\n');
  return text;
}

// The label that shows the tooltip, while one is shown.
const QLabel* ShownToolTip() {
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible())
      return qobject_cast<const QLabel*>(widget);
  }
  return nullptr;
}

// The tooltip of `field` with `figures` between its description and its
// hint.
QString Tip(Field field, const QString& figures) {
  QString tip = ToQString(text::FieldDescription(field));
  if (!figures.isEmpty()) tip += QLatin1Char('\n') + figures;
  return tip + QLatin1Char('\n') + ToQString(text::FieldMenuHint(field));
}

// Qt's Simplified Chinese texts while it lives, as the program installs
// them at start.
class QtChinese {
 public:
  QtChinese() {
    loaded_ = translator_.load(QStringLiteral("qtbase_zh_CN"), QtTranslationsDirectory()) &&
              QCoreApplication::installTranslator(&translator_);
  }
  [[nodiscard]] bool loaded() const { return loaded_; }

 private:
  QTranslator translator_;  // removes itself when destroyed
  bool loaded_ = false;
};

// Qt's own entries of a field's context menu, in Chinese, as Qt's
// translation spells them.
const QStringList kEditEntries{"撤消", "重做", "—", "剪切", "复制", "粘贴", "删除", "—", "全选"};

// 4k7 ∥ 10k as the parallel calculation writes it.
const QStringList kComputedResult{"4k7", "10k", "3197.27891156463", "", "", "", ""};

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
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() ==
            qsizetype(FormControls().size()));
  }

  // Where a frame goes: where the layout puts it when it fits, else moved
  // as little as needed, in logical pixels at scale 1 and at scale 2.
  void fitOnScreen_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QSize frame(480, 410);
    const QPoint layout(422, 340);
    QTest::newRow("1600x1200 at scale 1: fits")
        << frame << layout << QRect(0, 0, 1600, 1200) << layout;
    QTest::newRow("1600x1200 at scale 2: both ways")
        << frame << layout << QRect(0, 0, 800, 600) << QPoint(320, 190);
    QTest::newRow("1920x1080 at scale 2: only upwards")
        << frame << layout << QRect(0, 0, 960, 540) << QPoint(422, 130);
    QTest::newRow("exactly fits") << frame << QPoint(320, 190) << QRect(0, 0, 800, 600)
                                  << QPoint(320, 190);
    QTest::newRow("one pixel over")
        << frame << QPoint(321, 191) << QRect(0, 0, 800, 600) << QPoint(320, 190);
    QTest::newRow("panels at top and left")
        << frame << QPoint(0, 0) << QRect(48, 32, 752, 568) << QPoint(48, 32);
    QTest::newRow("screen smaller than the frame")
        << frame << layout << QRect(10, 20, 400, 300) << QPoint(10, 20);
    QTest::newRow("screen left of the primary")
        << frame << QPoint(-100, 900) << QRect(-1280, 0, 1280, 1024) << QPoint(-480, 614);
  }
  void fitOnScreen() {
    QFETCH(QSize, frame);
    QFETCH(QPoint, place);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(FitOnScreen(frame, place, available), placed);
  }

  // On the test's screen (1600 x 1200, tests/qt/screen-1600x1200.json):
  // at scale 1 the window is where the layout puts it; at scale 2 the
  // layout's place would leave its bottom-right beyond the screen.
  void staysOnScreen() {
    const QPoint layout(TwipsToPixels(kFormLeftTwips, 96), TwipsToPixels(kFormTopTwips, 96));
    const QRect available = form_->screen()->availableGeometry();
    Show();
    const QRect frame = form_->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 beyond %5x%6")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    const QRect at_layout = frame.translated(layout - form_->geometry().topLeft());
    // The screen is chosen so that scale 2 needs the move.
    QCOMPARE(available.contains(at_layout), form_->devicePixelRatioF() < 1.5);
    if (available.contains(at_layout)) {
      QCOMPARE(form_->geometry().topLeft(), layout);
    } else {
      // Moved no further than needed: against the edge it went past.
      if (at_layout.right() > available.right()) QCOMPARE(frame.right(), available.right());
      if (at_layout.bottom() > available.bottom()) QCOMPARE(frame.bottom(), available.bottom());
    }
    QCOMPARE(form_->size(), QSize(474, 382));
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
    const QImage drawn =
        QImage(QStringLiteral(RESCALC_ASSETS_DIR "/icons/%1x%1/rescalc.png").arg(size))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(size, size));
    QCOMPARE(icon.pixmap(QSize(size, size), 1.0)
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied),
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
    const auto pixels = std::find_if(layout_pixels::kControls.begin(),
                                     layout_pixels::kControls.end(),
                                     [&](const auto& row) { return row.name == spec.name; });
    QVERIFY(pixels != layout_pixels::kControls.end());
    QCOMPARE(control->geometry(), QRect(pixels->x, pixels->y, pixels->width, pixels->height));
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
        // The toolkit's own alignment, like every other default.
        QCOMPARE(label->alignment(), QLabel().alignment());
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
        // Every field says what its quantity is; the tooltip is built for
        // the field's text when it is shown (toolTip below).
        const QString description = ToQString(text::FieldDescription(*spec.field));
        QVERIFY(!description.isEmpty());
        QCOMPARE(edit->accessibleDescription(), description);
        QCOMPARE(edit->toolTip(), QString());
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

  // An edit goes to the model and is not shown back, so typing inside a
  // field leaves the caret after what was typed.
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
    QCOMPARE(Texts(), QStringList(kFieldCount, QString()));
    QCOMPARE(QApplication::focusWidget(), F(Field::Text1));
  }

  void tabOrder() {
    Show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The fields in order, then the buttons in order, and round again.
    QStringList expected;
    for (const Field field : kAllFields) expected << Name(ControlFor(field).name);
    for (const Command command : kAllCommands) expected << Name(ControlFor(command).name);
    expected.move(0, expected.size() - 1);
    QStringList seen;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected[expected.size() - 2]);
  }

  void calculate_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Command>("command");
    QTest::addColumn<Field>("solved");
    QTest::addColumn<QString>("result");
    const Command par = Command::Command1;
    const Command div = Command::Command2;
    QTest::newRow("parallel result")
        << QStringList{"6", "3", "", "", "", "", ""} << par << Field::Text3 << "2";
    QTest::newRow("parallel R1A") << QStringList{"", "3", "2", "", "", "", ""} << par
                                  << Field::Text1 << "6";
    QTest::newRow("parallel R1B, zero is unknown")
        << QStringList{"6", "0", "2", "", "", "", ""} << par << Field::Text2 << "3";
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
    QTest::newRow("divider 3V3 form")
        << QStringList{"", "", "", "1k", "2k", "3V3", ""} << div << Field::Text7 << "2.2";
    QTest::newRow("parallel leaves divider alone")
        << QStringList{"6", "3", "", "7", "", "", "1"} << par << Field::Text3 << "2";
    // Inexact results, whose last digits tell the calculation's order of
    // operations and the build's arithmetic apart.
    for (const end_to_end::Calculation& row : end_to_end::kCalculations) {
      QTest::addRow("inexact %s", row.name)
          << Typed(row.typed) << row.command << row.written << ToQString(row.text);
    }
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

  // The message of a row with no literal is the model's own, which shows
  // that the window passes it on unchanged; the rows with a literal also
  // show that it is what the user is meant to read.
  void fault_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("literal");
    QTest::newRow("parallel zero divisor")
        << QStringList{"", "2", "2", "", "", "", ""} << Command::Command1 << QString();
    QTest::newRow("not a number") << QStringList{"12abc", "3", "", "", "", "", ""}
                                  << Command::Command1 << QString();
    QTest::newRow("not a number, Chinese")
        << QStringList{"", "", "", "3", "1", "5千", ""} << Command::Command2 << QString();
    QTest::newRow("divider zero divisor")
        << QStringList{"1", "2", "", "1", "-1", "5", ""} << Command::Command2 << QString();
    QTest::newRow("divider overflow")
        << QStringList{"", "", "", "1e300", "1e-300", "", "1"} << Command::Command2 << QString();
    for (const end_to_end::Fault& row : end_to_end::kFaults) {
      QTest::addRow("literal %s", row.name)
          << Typed(row.typed) << row.command << ToQString(row.message);
    }
  }
  void fault() {
    QFETCH(QStringList, typed);
    QFETCH(Command, command);
    QFETCH(QString, literal);
    const QString computed = ExpectedFailure(typed, command);
    QVERIFY2(!computed.isEmpty(), "the row does not fail in the model");
    const QString message = literal.isEmpty() ? computed : literal;
    Show();
    TypeAll(typed);
    const QList<Box> boxes = BoxesDuring([&] { QTest::mouseClick(B(command), Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, ToQString(text::kProgramName));
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(Texts(), typed);
    // The program carries on: the next calculation works.
    const QList<Box> later =
        BoxesDuring([&] { QTest::mouseClick(B(Command::Command3), Qt::LeftButton); });
    QCOMPARE(later.size(), 0);
    QCOMPARE(Texts(), QStringList(kFieldCount, QString()));
  }

  void clear() {
    Show();
    TypeAll({"1", "2", "3", "4", "5", "6", "7"});
    QTest::mouseClick(B(Command::Command3), Qt::LeftButton);
    QCOMPARE(Texts(), QStringList(kFieldCount, QString()));
  }

  // Enter presses the focused button, as Space does; in a field it presses
  // nothing, since no button is the default.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::NoModifier);
  }
  void enterPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    TypeAll({"6", "3", "", "", "", "", ""});

    // In a field, with every button unfocused, Enter presses nothing.
    if (key != Qt::Key_Space) {
      for (Field f : kAllFields) {
        F(f)->setFocus();
        const QList<Box> boxes =
            BoxesDuring([&] { QTest::keyClick(F(f), Qt::Key(key), modifiers); });
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(Texts(), (QStringList{"6", "3", "", "", "", "", ""}));
      }
    }

    B(Command::Command1)->setFocus();
    QTest::keyClick(B(Command::Command1), Qt::Key(key), modifiers);
    QCOMPARE(Texts(), (QStringList{"6", "3", "2", "", "", "", ""}));
    B(Command::Command3)->setFocus();
    QTest::keyClick(B(Command::Command3), Qt::Key(key), modifiers);
    QCOMPARE(Texts(), QStringList(kFieldCount, QString()));
    // Pressing it did not make it the default button.
    for (Command c : kAllCommands) QVERIFY(!B(c)->isDefault());
  }

  // Only absolute PATH directories are searched: "." and an empty entry
  // both mean the current directory, where anyone may have left a program
  // of the calculator's name.
  void calculatorNotTakenFromTheCurrentDirectory_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("installed");
    QTest::newRow("dot first") << QStringLiteral(".:%1") << true;
    QTest::newRow("empty entry first") << QStringLiteral(":%1") << true;
    QTest::newRow("dot, empty and relative") << QStringLiteral(".::bin:./:%1") << true;
    QTest::newRow("none installed") << QStringLiteral(".::%1") << false;
  }
  void calculatorNotTakenFromTheCurrentDirectory() {
    QFETCH(QString, path);
    QFETCH(bool, installed);
    QTemporaryDir here;
    QTemporaryDir system;
    QVERIFY(here.isValid() && system.isValid());
    // The planted one would be found first on such a PATH.
    WriteFakeCalculator(here.path(), QStringLiteral("gnome-calculator"),
                        kRecordingCalculator.toByteArray());
    QVERIFY(QDir(here.path()).mkdir(QStringLiteral("bin")));
    WriteFakeCalculator(here.path() + QStringLiteral("/bin"), QStringLiteral("gnome-calculator"),
                        kRecordingCalculator.toByteArray());
    if (installed) {
      WriteFakeCalculator(system.path(), QStringLiteral("xcalc"),
                          kRecordingCalculator.toByteArray());
    }
    qputenv("PATH", path.arg(system.path()).toLocal8Bit());
    const QString saved_cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(here.path()));

    Show();
    const QList<Box> boxes =
        BoxesDuring([&] { QTest::mouseClick(B(Command::Command4), Qt::LeftButton); });
    if (installed) {
      QCOMPARE(boxes.size(), 0);
      QTRY_COMPARE_WITH_TIMEOUT(Lines(system.path() + QStringLiteral("/ran")), QStringList{"xcalc"},
                                10000);
    } else {
      QCOMPARE(boxes.size(), 1);
    }
    QTest::qWait(200);
    QVERIFY(QDir::setCurrent(saved_cwd));
    QCOMPARE(Lines(here.path() + QStringLiteral("/ran")), QStringList());
    QCOMPARE(Lines(here.path() + QStringLiteral("/bin/ran")), QStringList());
  }

  // With no calculator installed, the message names the programs looked
  // for, not the Windows program the model asks for.
  void calculatorNotFoundNamesTheLinuxCalculators() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    qputenv("PATH", empty.path().toLocal8Bit());
    Show();
    const QList<Box> boxes =
        BoxesDuring([&] { QTest::mouseClick(B(Command::Command4), Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(!boxes[0].text.contains(QStringLiteral("calc.exe"), Qt::CaseInsensitive),
             qPrintable(boxes[0].text));
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
      QVERIFY2(boxes[0].text.contains(QLatin1String(name)), qPrintable(boxes[0].text));
    }
    QVERIFY2(boxes[0].text.contains(QStringLiteral("安装")), qPrintable(boxes[0].text));
  }

  void calculator_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    QTest::newRow("only xcalc") << QStringList{"xcalc"} << "xcalc";
    QTest::newRow("GNOME first") << QStringList{"xcalc", "gnome-calculator", "kcalc"}
                                 << "gnome-calculator";
    QTest::newRow("KDE before the rest")
        << QStringList{"mate-calc", "kcalc", "galculator"} << "kcalc";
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
    for (const QString& name : installed)
      WriteFakeCalculator(dir, name, kRecordingCalculator.toByteArray());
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

  // Without Qt's translation the program still runs, with Qt's English
  // texts; with it, Qt's own texts (a message box's button, a field's
  // context menu) are Chinese. The Chinese half needs Debian's
  // qt6-translations-l10n, which the test set-up installs.
  void qtTextsInChinese() {
    QTemporaryDir nowhere;
    QVERIFY(nowhere.isValid());
    QVERIFY(!InstallQtTranslation(nowhere.path()));
    Show();
    TypeAll({"", "2", "2", "", "", "", ""});
    const auto box_buttons = [this] {
      const QList<Box> boxes =
          BoxesDuring([&] { QTest::mouseClick(B(Command::Command1), Qt::LeftButton); });
      return boxes.size() == 1 ? boxes[0].buttons : QStringList{QStringLiteral("<no box>")};
    };
    QCOMPARE(box_buttons(), QStringList{"OK"});
    QVERIFY(ContextMenuTexts(F(Field::Text1)).contains(QStringLiteral("Select All")));

    QVERIFY2(InstallQtTranslation(QtTranslationsDirectory()),
             qPrintable(QtTranslationsDirectory() + QStringLiteral("/qtbase_zh_CN.qm")));
    QCOMPARE(box_buttons(), QStringList{"确定"});
    const QStringList menu = ContextMenuTexts(F(Field::Text1));
    for (const char* text : {"撤消", "重做", "剪切", "复制", "粘贴", "删除", "全选"}) {
      QVERIFY2(menu.contains(QString::fromUtf8(text)), qPrintable(menu.join(u' ')));
    }
    // Still the program's own texts: the translation touches only Qt's.
    QCOMPARE(B(Command::Command4)->text(), QStringLiteral("调用CALC"));
  }

  // The context menu of a computed result: Qt's own entries, then the
  // standard values, E24 and E96 first and the other series in a submenu.
  // Choosing one writes its value into that field alone.
  void standardValuesInTheContextMenu_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("inSubmenu");
    QTest::addColumn<QString>("written");
    QTest::newRow("E24") << QStringLiteral("E24：3.3 kΩ（+3.2%）") << false << "3.3k";
    QTest::newRow("E96") << QStringLiteral("E96：3.16 kΩ（−1.2%）") << false << "3.16k";
    QTest::newRow("E192 from the submenu")
        << QStringLiteral("E192：3.2 kΩ（+0.085%）") << true << "3.2k";
  }
  void standardValuesInTheContextMenu() {
    QFETCH(QString, entry);
    QFETCH(bool, inSubmenu);
    QFETCH(QString, written);
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    TypeAll({"4k7", "10k", "", "", "", "", ""});
    QTest::mouseClick(B(Command::Command1), Qt::LeftButton);
    QCOMPARE(Texts(), kComputedResult);

    QMenu* menu = OpenContextMenu(F(Field::Text3));
    QVERIFY(menu);
    QCOMPARE(MenuLayout(*menu, kEditEntries.size()),
             (kEditEntries + QStringList{"—", "[标准阻值]", "E24：3.3 kΩ（+3.2%）",
                                         "E96：3.16 kΩ（−1.2%）", "其他系列 ▸", "并联组合 ▸", "—",
                                         "复制数据"}));
    QAction* others = MenuEntry(*menu, QStringLiteral("其他系列"));
    QVERIFY(others && others->menu());
    QCOMPARE(MenuLayout(*others->menu(), 0),
             (QStringList{"E6：3.3 kΩ（+3.2%）", "E12：3.3 kΩ（+3.2%）", "E48：3.16 kΩ（−1.2%）",
                          "E192：3.2 kΩ（+0.085%）"}));

    // Chosen with the mouse, as a user does: the submenu first opens.
    QMenu* from = menu;
    if (inSubmenu) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(others).center());
      QTRY_VERIFY(others->menu()->isVisible());
      from = others->menu();
    }
    QAction* chosen = MenuEntry(*from, entry);
    QVERIFY(chosen);
    const QList<Box> boxes = BoxesDuring([&] {
      QTest::mouseClick(from, Qt::LeftButton, {}, from->actionGeometry(chosen).center());
    });
    QCOMPARE(boxes.size(), 0);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QStringList expected = kComputedResult;
    expected[2] = written;
    QCOMPARE(Texts(), expected);
  }

  // A resistance field without a number that has standard values still has
  // the section, every entry greyed out; VCC and VREF have none. The
  // divider's fields and 结果 have their pair submenu as well, R1A, R1B,
  // R1 and R2 their 串并联组合, and a field whose tooltip has figures
  // 复制数据.
  void standardValuesOnlyWhereThereAreSome_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("others");
    const QStringList greyed{"—", "[标准阻值]", "E24 (greyed)", "E96 (greyed)", "其他系列 ▸"};
    const QStringList greyed_others{"E6 (greyed)", "E12 (greyed)", "E48 (greyed)", "E192 (greyed)"};
    const QStringList parallel = greyed + QStringList{"串并联组合 ▸"};
    const QStringList divider = greyed + QStringList{"标准阻值配对 ▸", "串并联组合 ▸"};
    const QStringList pairs_only{"—", "标准阻值配对 ▸"};
    const QStringList copy{"—", "复制数据"};
    QTest::newRow("R1A empty") << Field::Text1 << "" << parallel << greyed_others;
    QTest::newRow("R1B zero") << Field::Text2 << "0" << parallel << greyed_others;
    QTest::newRow("result negative")
        << Field::Text3 << "-3k3" << greyed + QStringList{"并联组合 ▸"} + copy << greyed_others;
    QTest::newRow("R1 unreadable") << Field::Text4 << "3k3k" << divider << greyed_others;
    QTest::newRow("R2 in volts") << Field::Text5 << "5V" << divider << greyed_others;
    QTest::newRow("R2 above 1 TΩ") << Field::Text5 << "2T" << divider + copy << greyed_others;
    QTest::newRow("VCC") << Field::Text6 << "12" << pairs_only + copy << QStringList();
    QTest::newRow("VREF") << Field::Text7 << "3V3" << pairs_only + copy << QStringList();
    QTest::newRow("VREF empty") << Field::Text7 << "" << pairs_only << QStringList();
  }
  void standardValuesOnlyWhereThereAreSome() {
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(QStringList, added);
    QFETCH(QStringList, others);
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    Type(F(field), text);
    QMenu* menu = OpenContextMenu(F(field));
    QVERIFY(menu);
    QCOMPARE(MenuLayout(*menu, kEditEntries.size()), kEditEntries + added);
    if (!others.isEmpty()) {
      QAction* submenu = MenuEntry(*menu, QStringLiteral("其他系列"));
      QVERIFY(submenu && submenu->menu());
      QCOMPARE(MenuLayout(*submenu->menu(), 0), others);
    }
    menu->close();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QStringList expected(kFieldCount, QString());
    expected[int(FieldIndex(field))] = text;
    QCOMPARE(Texts(), expected);
  }

  // A field's tooltip is built for the text it holds when it is shown: the
  // field's description, the number in engineering form with its unit, a
  // resistance's nearest E24 and E96 values, and the hint at what its
  // context menu holds. The rows give the lines between description and
  // hint (both pinned as literals in the core tests).
  void toolTip_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("calculate");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("figures");
    const QStringList none(kFieldCount, QString());
    QTest::newRow("computed result")
        << QStringList{"4k7", "10k", "", "", "", "", ""} << true << Field::Text3
        << "3.19727891156463 kΩ\nE24：3.3 kΩ（+3.2%）\nE96：3.16 kΩ（−1.2%）";
    QTest::newRow("R1A typed as 4k7")
        << QStringList{"4k7", "", "", "", "", "", ""} << false << Field::Text1
        << "4.7 kΩ\n色环：黄 紫 红 金（±5%）或 黄 紫 黑 棕 棕（±1%）\n贴片代码：472 或 4701"
           "\nE24：4.7 kΩ（精确）\nE96：4.75 kΩ（+1.1%）";
    QTest::newRow("VREF 0.5") << QStringList{"", "", "", "", "", "", "0.5"} << false << Field::Text7
                              << "500 mV";
    QTest::newRow("VCC in Chinese units")
        << QStringList{"", "", "", "", "", "12伏", ""} << false << Field::Text6 << "12 V";
    QTest::newRow("R2 empty") << none << false << Field::Text5 << "";
    QTest::newRow("R1B unreadable")
        << QStringList{"", "3k3k", "", "", "", "", ""} << false << Field::Text2 << "";
  }
  void toolTip() {
    QFETCH(QStringList, typed);
    QFETCH(bool, calculate);
    QFETCH(Field, field);
    QFETCH(QString, figures);
    Show();
    TypeAll(typed);
    if (calculate) QTest::mouseClick(B(Command::Command1), Qt::LeftButton);
    QCOMPARE(ToolTipOf(F(field)), Tip(field, figures));
  }

  // The tooltip follows the field's text: after a standard value replaces
  // the result, it shows that value, and the result R1A and R1B give.
  void toolTipFollowsTheText() {
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    TypeAll({"4k7", "10k", "", "", "", "", ""});
    QTest::mouseClick(B(Command::Command1), Qt::LeftButton);
    QCOMPARE(
        ToolTipOf(F(Field::Text3)),
        Tip(Field::Text3,
            QStringLiteral("3.19727891156463 kΩ\nE24：3.3 kΩ（+3.2%）\nE96：3.16 kΩ（−1.2%）")));
    QMenu* menu = OpenContextMenu(F(Field::Text3));
    QVERIFY(menu);
    QAction* e24 = MenuEntry(*menu, QStringLiteral("E24：3.3 kΩ（+3.2%）"));
    QVERIFY(e24);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(e24).center());
    QCOMPARE(F(Field::Text3)->text(), QStringLiteral("3.3k"));
    QCOMPARE(
        ToolTipOf(F(Field::Text3)),
        Tip(Field::Text3, QStringLiteral("3.3 kΩ\n色环：橙 橙 红 金（±5%）或 橙 橙 黑 棕 棕（±1%）"
                                         "\n贴片代码：332 或 3301"
                                         "\nE24：3.3 kΩ（精确）\nE96：3.32 kΩ（+0.61%）\n"
                                         "按 R1A、R1B 算得结果 3.1973 kΩ")));
    // Typed at the start, where a written value leaves the caret.
    Type(F(Field::Text3), QStringLiteral("1"));
    QCOMPARE(F(Field::Text3)->text(), QStringLiteral("13.3k"));
    QCOMPARE(ToolTipOf(F(Field::Text3)),
             Tip(Field::Text3,
                 QStringLiteral("13.3 kΩ\n色环：棕 橙 橙 红 棕（±1%）\n贴片代码：1332 或 13C"
                                "\nE24：13 kΩ（−2.3%）\nE96：13.3 kΩ（精确）\n"
                                "按 R1A、R1B 算得结果 3.1973 kΩ")));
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
    // Enter on its focused button closes it, as a click does.
    QVERIFY(about->isVisible());
    QTest::keyClick(close, Qt::Key_Return);
    QVERIFY(!about->isVisible());
  }

  void command6EndsTheEventLoop() {
    Show();
    QTimer::singleShot(0, B(Command::Command6),
                       [this] { QTest::mouseClick(B(Command::Command6), Qt::LeftButton); });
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
    const QImage picture = QImage(QStringLiteral(RESCALC_ASSETS_DIR "/background.jpg"))
                               .convertToFormat(QImage::Format_RGB32);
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
        const QRgb expected = picture.rect().contains(x, y) ? picture.pixel(x, y) : kDesktopColour;
        if (shot.pixel(x, y) != expected) {
          QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is %3, not %4")
                               .arg(x)
                               .arg(y)
                               .arg(shot.pixel(x, y), 0, 16)
                               .arg(expected, 0, 16)));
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

  // ---- The design assistant: pair submenus and the divider's figures. ----

  // Opens the submenu `title` of a field's context menu with the mouse and
  // returns it, checking it is narrower than the window.
  QMenu* OpenPairSubmenu(QLineEdit* edit, const QString& title) {
    QMenu* menu = OpenContextMenu(edit);
    if (menu == nullptr) return nullptr;
    QAction* entry = MenuEntry(*menu, title);
    if (entry == nullptr || entry->menu() == nullptr) return nullptr;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    if (!QTest::qWaitFor([&] { return entry->menu()->isVisible(); }, 2000)) return nullptr;
    if (entry->menu()->width() >= form_->width()) {
      qWarning("submenu %d px wide, window %d px", entry->menu()->width(), form_->width());
      return nullptr;
    }
    return entry->menu();
  }

  // 12 V → 3.3 V with R2 10 kΩ solved for R1, then an E24 pair chosen from
  // VREF's menu: R1 and R2 are replaced, VCC and VREF are kept.
  void dividerPairFromTheContextMenu() {
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    TypeAll({"", "", "", "", "10k", "12", "3.3"});
    QTest::mouseClick(B(Command::Command2), Qt::LeftButton);
    QCOMPARE(Texts(), (QStringList{"", "", "", "26363.6363636364", "10k", "12", "3.3"}));
    QMenu* pairs = OpenPairSubmenu(F(Field::Vref), QStringLiteral("标准阻值配对"));
    QVERIFY(pairs);
    QCOMPARE(MenuLayout(*pairs, 0),
             (QStringList{"按 R2 ≈ 10 kΩ 选配 (greyed)",
                          "E6：R1 10 kΩ，R2 3.3 kΩ（VREF −9.8% 或 VCC +11%）",
                          "E12：R1 18 kΩ，R2 6.8 kΩ（VREF −0.29% 或 VCC +0.29%）",
                          "E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）",
                          "E48+E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）",
                          "E96+E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）",
                          "E192+E24：R1 34.8 kΩ，R2 13.2 kΩ（精确）"}));
    QAction* e24 = MenuEntry(
        *pairs, QStringLiteral("E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）"));
    QVERIFY(e24);
    const QList<Box> boxes = BoxesDuring(
        [&] { QTest::mouseClick(pairs, Qt::LeftButton, {}, pairs->actionGeometry(e24).center()); });
    QCOMPARE(boxes.size(), 0);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(Texts(), (QStringList{"", "", "", "24k", "9.1k", "12", "3.3"}));
    // VREF's tooltip now gives what the pair does with VCC fixed.
    QCOMPARE(
        ToolTipOf(F(Field::Vref)),
        Tip(Field::Vref, QStringLiteral("3.3 V\n按 R1、R2、VCC 算得 VREF 3.2991 V"
                                        "\n±1% 电阻：3.2515～3.3472 V\n±5% 电阻：3.0651～3.5438 V"
                                        "\n分压电流 0.36254 mA\nR1 8.7009 V，3.1544 mW（可用 0402）"
                                        "\nR2 3.2991 V，1.196 mW（可用 0402）"
                                        "\n分压点内阻（R1∥R2）6.5982 kΩ")));
  }

  // 复制数据 puts VREF's figures on the clipboard, a line each, without
  // the description and the hint; a field with nothing to say has no
  // such entry.
  void copyFiguresFromTheContextMenu() {
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    TypeAll({"", "", "", "24k", "9.1k", "12", ""});
    QTest::mouseClick(B(Command::Command2), Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QMenu* menu = OpenContextMenu(F(Field::Vref));
    QVERIFY(menu);
    QAction* copy = MenuEntry(*menu, QStringLiteral("复制数据"));
    QVERIFY(copy);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("3.29909365558912 V\n±1% 电阻：3.2515～3.3472 V\n"
                       "±5% 电阻：3.0651～3.5438 V\n分压电流 0.36254 mA\n"
                       "R1 8.7009 V，3.1544 mW（可用 0402）\nR2 3.2991 V，1.196 mW（可用 0402）\n"
                       "分压点内阻（R1∥R2）6.5982 kΩ\n"));
    menu = OpenContextMenu(F(Field::R1A));
    QVERIFY(menu);
    QVERIFY(MenuEntry(*menu, QStringLiteral("复制数据")) == nullptr);
    menu->close();
  }

  // Chooses the enabled entry `text` of a field's context menu with the
  // mouse; false when the menu has no such entry or it is greyed.
  static bool ChooseFromContextMenu(QLineEdit* edit, const QString& text) {
    QMenu* menu = OpenContextMenu(edit);
    if (menu == nullptr) return false;
    QAction* entry = MenuEntry(*menu, text);
    if (entry == nullptr || !entry->isEnabled()) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000);
  }

  // Every write of the program is one undo step of its field, as a typed
  // edit is: Ctrl+Z or 撤消 gives back the text it replaced, redo the
  // written one, and the model holds what the field shows throughout
  // (Texts checks it), so an undo reaches the model as an edit does.
  void undoAfterTheProgramWrites() {
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    // The load handler's empty texts are the fields' first.
    for (Field f : kAllFields) QVERIFY(!F(f)->isUndoAvailable());
    TypeAll({"", "", "", "100k", "10k", "12", "3.3"});

    // A pair replaces the typed R1 and R2, each one step.
    QMenu* pairs = OpenPairSubmenu(F(Field::R1), QStringLiteral("标准阻值配对"));
    QVERIFY(pairs);
    QAction* e24 = nullptr;
    for (QAction* action : pairs->actions()) {
      if (PlainText(*action).startsWith(QStringLiteral("E24："))) e24 = action;
    }
    QVERIFY(e24);
    QTest::mouseClick(pairs, Qt::LeftButton, {}, pairs->actionGeometry(e24).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    const QStringList paired = Texts();
    QVERIFY(paired[3] != "100k" && paired[4] != "10k");
    QCOMPARE(paired.mid(5), (QStringList{"12", "3.3"}));
    QTest::keyClick(F(Field::R2), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Texts(), (QStringList{"", "", "", paired[3], "10k", "12", "3.3"}));
    QTest::keyClick(F(Field::R1), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Texts(), (QStringList{"", "", "", "100k", "10k", "12", "3.3"}));
    QTest::keySequence(F(Field::R2), QKeySequence::Redo);
    QCOMPARE(Texts(), (QStringList{"", "", "", "100k", paired[4], "12", "3.3"}));
    QTest::keyClick(F(Field::R2), Qt::Key_Z, Qt::ControlModifier);

    // The calculation reads what the undo gave back, and is undone too.
    F(Field::R1)->selectAll();
    QTest::keyClick(F(Field::R1), Qt::Key_Delete);
    QTest::mouseClick(B(Command::Command2), Qt::LeftButton);
    QCOMPARE(Texts(), (QStringList{"", "", "", "26363.6363636364", "10k", "12", "3.3"}));
    // A written value leaves the caret at its start, as before.
    QCOMPARE(F(Field::R1)->cursorPosition(), 0);
    QTest::keyClick(F(Field::R1), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Texts(), (QStringList{"", "", "", "", "10k", "12", "3.3"}));
    QTest::keySequence(F(Field::R1), QKeySequence::Redo);
    QCOMPARE(Texts(), (QStringList{"", "", "", "26363.6363636364", "10k", "12", "3.3"}));

    // 清空 is one step of each field it empties, and none of a field that
    // was empty already.
    QTest::mouseClick(B(Command::Command3), Qt::LeftButton);
    QCOMPARE(Texts(), QStringList(kFieldCount, QString()));
    QVERIFY(!F(Field::R1A)->isUndoAvailable());
    QVERIFY(ChooseFromContextMenu(F(Field::Vcc), QStringLiteral("撤消")));
    QCOMPARE(Texts(), (QStringList{"", "", "", "", "", "12", ""}));
  }

  // A long line of a tooltip is broken where its text would pass 4500
  // twips, 300 pixels at the layout's 96 DPI, as the Windows tooltips
  // break theirs, and the tooltip reads as the text it was given: every
  // character shown as written, "<" too, nothing left out.
  void toolTipBreaksLongLinesAtItsWidth() {
    Show();
    TypeAll({"1.0000001k", "", "", "24k", "9.1k", "12", ""});
    const FieldTexts texts = form_->model().AllFieldTexts();
    for (const Field field : {Field::Vref, Field::R1A}) {
      QCOMPARE(ToolTipOf(F(field)), ToQString(text::FieldToolTip(field, texts)));
    }
    // 1.0000001k is within 0.0001% of 1 kΩ.
    QVERIFY(ToolTipOf(F(Field::R1A)).contains(QStringLiteral("<0.0001%")));

    QVERIFY(!ToolTipOf(F(Field::Vref)).isEmpty());
    QVERIFY(QToolTip::text().contains(QStringLiteral("<br>")));
    const QLabel* tip = ShownToolTip();
    QVERIFY(tip);
    // The label's text, within its frame and margins.
    const int text_width = tip->contentsRect().width() - 2 * tip->margin();
    const QString widths =
        QStringLiteral("text %1 px, tooltip %2 px").arg(text_width).arg(tip->width());
    QVERIFY2(text_width <= 300, qPrintable(widths));
    // Broken at the width, not well before it.
    QVERIFY2(text_width > 250, qPrintable(widths));
  }

  // Without VCC the submenu says why, greyed out, and nothing can change.
  void dividerPairNeedsTheVoltages() {
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    TypeAll({"", "", "", "27k", "10k", "", "3.3"});
    QMenu* pairs = OpenPairSubmenu(F(Field::R1), QStringLiteral("标准阻值配对"));
    QVERIFY(pairs);
    QCOMPARE(MenuLayout(*pairs, 0), QStringList{"请先填写 VCC 和 VREF (greyed)"});
    // Escape closes the submenu, then the menu.
    QTest::keyClick(pairs, Qt::Key_Escape);
    QTRY_VERIFY(!pairs->isVisible());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(Texts(), (QStringList{"", "", "", "27k", "10k", "", "3.3"}));
  }

  // 结果's parallel pairs: choosing E96 writes R1A and R1B.
  void parallelPairFromTheContextMenu() {
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    TypeAll({"", "", "3k2", "1k", "", "", ""});
    QMenu* pairs = OpenPairSubmenu(F(Field::R), QStringLiteral("并联组合"));
    QVERIFY(pairs);
    const QString e96 = QStringLiteral("E96+E24：3.32 kΩ ∥ 88.7 kΩ = 3.2002 kΩ（+0.0068%）");
    QCOMPARE(MenuLayout(*pairs, 0).at(4), e96);
    QAction* chosen = MenuEntry(*pairs, e96);
    QVERIFY(chosen);
    QTest::mouseClick(pairs, Qt::LeftButton, {}, pairs->actionGeometry(chosen).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(Texts(), (QStringList{"3.32k", "88.7k", "3k2", "1k", "", "", ""}));
  }

  // R1A's 串并联组合: E24's two parts in parallel replace R1A alone, as
  // a calculation writes; nothing is calculated.
  void combinationFromTheContextMenu() {
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    TypeAll({"26363.6363636364", "10k", "", "", "", "", ""});
    QMenu* combinations = OpenPairSubmenu(F(Field::R1A), QStringLiteral("串并联组合"));
    QVERIFY(combinations);
    QAction* e24 =
        MenuEntry(*combinations, QStringLiteral("E24：27 kΩ ∥ 1.1 MΩ = 26.353 kΩ（−0.04%）"));
    QVERIFY(e24);
    QTest::mouseClick(combinations, Qt::LeftButton, {}, combinations->actionGeometry(e24).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(Texts(), (QStringList{"26353.1499556344", "10k", "", "", "", "", ""}));
  }

  // R1's standard values tell what they do to the divider.
  void standardValueGivesTheDividersDeviation() {
    const QtChinese chinese;
    QVERIFY(chinese.loaded());
    Show();
    TypeAll({"", "", "", "", "10k", "12", "3.3"});
    QTest::mouseClick(B(Command::Command2), Qt::LeftButton);
    QMenu* menu = OpenContextMenu(F(Field::R1));
    QVERIFY(menu);
    QAction* e24 = MenuEntry(*menu, QStringLiteral("E24：27 kΩ（+2.4%；VREF −1.7% 或 VCC +1.7%）"));
    QVERIFY(e24);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(e24).center());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(Texts(), (QStringList{"", "", "", "27k", "10k", "12", "3.3"}));
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
