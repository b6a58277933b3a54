#include "app/qt/form1.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <vector>

#include "app/form/form_layout.h"
#include "app/qt/push_button.h"
#include "app/qt/qt_text.h"
#include "app/qt/resources.h"
#include "app/text/combination_text.h"
#include "app/text/design_text.h"
#include "app/text/failure_message.h"
#include "app/text/field_tooltip.h"
#include "app/text/standard_value_text.h"
#include "app/text/ui_text.h"

namespace rescalc {
namespace {

// The layout is drawn at 96 DPI in logical pixels; Qt's high-DPI scaling
// enlarges it on denser screens.
constexpr int kLayoutDpi = 96;

int Px(int twips) { return TwipsToPixels(twips, kLayoutDpi); }

QRect PixelRect(const TwipsRect& rect) {
  return QRect(Px(rect.left), Px(rect.top), Px(rect.width), Px(rect.height));
}

// Where the layout puts the client area's top-left corner.
QPoint LayoutPlace() { return {Px(kFormLeftTwips), Px(kFormTopTwips)}; }

// A tooltip as Qt is to show it, its text no wider than
// kToolTipWidthTwips, as the Windows tooltips break theirs. Qt breaks a
// plain tooltip only at the screen's edge, so each line is broken here
// where it would pass that width in the tooltip's font. Rich text keeps
// those lines as they are (white-space: pre) and, escaped, shows every
// character as written ("+<0.0001%").
QString ToolTipText(const QString& tip) {
  const QFont font = QToolTip::font();
  const int width = Px(kToolTipWidthTwips);
  QString html;
  for (const QString& line : tip.split(u'\n')) {
    QStringList parts;
    QTextLayout layout(line, font);
    layout.beginLayout();
    for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
      part.setLineWidth(width);
      parts << line.mid(part.textStart(), part.textLength()).toHtmlEscaped();
    }
    layout.endLayout();
    // A line of the tip is a block, the places it is broken at are line
    // breaks within it.
    html += QStringLiteral("<div style='white-space:pre'>") + parts.join(QStringLiteral("<br>")) +
            QStringLiteral("</div>");
  }
  return html;
}

// How often, and for how long, a shown window watches its frame: openbox
// had set the frame's extents 50 ms after the window appeared, so 2 s
// leaves ample room on a loaded machine.
constexpr int kFrameCheckMs = 20;
constexpr int kFrameChecks = 100;

}  // namespace

QPoint FitOnScreen(QSize frame, QPoint place, const QRect& available) noexcept {
  return {FitAlong(place.x(), frame.width(), available.left(), available.width()),
          FitAlong(place.y(), frame.height(), available.top(), available.height())};
}

template <class Call>
void Form1::Run(Call&& call) noexcept {
  try {
    call();
  } catch (...) {
    QMessageBox::warning(this, ToQString(text::kProgramName),
                         ToQString(FailureMessage(std::current_exception())));
  }
}

Form1::Form1(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      model_(platform, *this),
      picture_(LoadBackgroundPicture()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(text::kProgramName));
  setGeometry(QRect(LayoutPlace(), QSize(Px(kClientWidthTwips), Px(kClientHeightTwips))));
  setFixedSize(size());
  // paintEvent covers every pixel, so Qt need not clear the window first.
  setAttribute(Qt::WA_OpaquePaintEvent);

  // Created in tab order, which makes Qt's focus chain the tab order.
  for (const Control* spec : ControlsInTabOrder()) {
    QWidget* control = nullptr;
    switch (spec->kind) {
      case ControlKind::Label: {
        auto* label = new QLabel(ToQString(spec->caption), this);
        // A label paints its own plain background over the picture.
        label->setAutoFillBackground(true);
        control = label;
        break;
      }
      case ControlKind::TextField: {
        auto* edit = new QLineEdit(ToQString(spec->caption), this);
        edit->setMaxLength(std::numeric_limits<int>::max());
        const Field field = *spec->field;
        fields_[FieldIndex(field)] = edit;
        DescribeField(field, *edit);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
          // The model's own write (ShowFieldText) is not an edit of the user's.
          if (showing_model_text_) return;
          Run([&] { model_.EditFieldText(field, text.toStdU16String()); });
        });
        control = edit;
        break;
      }
      case ControlKind::Button: {
        auto* button = new PushButton(ToQString(spec->caption), this);
        button->setAutoDefault(false);
        button->setDefault(false);
        const Command command = *spec->command;
        buttons_[CommandIndex(command)] = button;
        connect(button, &QPushButton::clicked, this,
                [this, command] { Run([&] { model_.Click(command); }); });
        control = button;
        break;
      }
    }
    control->setObjectName(
        QString::fromLatin1(spec->name.data(), static_cast<qsizetype>(spec->name.size())));
    control->setAccessibleName(ToQString(spec->accessible_name));
    control->setGeometry(PixelRect(spec->rect));
  }
  fieldEdit(Field::Text1)->setFocus();

  frame_watch_.setInterval(kFrameCheckMs);
  connect(&frame_watch_, &QTimer::timeout, this, [this] {
    FitToFrame();
    if (--frame_checks_left_ <= 0) frame_watch_.stop();
  });
}

void Form1::DescribeField(Field field, QLineEdit& edit) {
  const std::u16string_view description = text::FieldDescription(field);
  if (description.empty()) return;
  edit.setAccessibleDescription(ToQString(description));
}

std::optional<Field> Form1::FieldOf(const QObject* object) const noexcept {
  const auto found = std::find(fields_.begin(), fields_.end(), object);
  if (found == fields_.end()) return std::nullopt;
  return kAllFields.at(static_cast<std::size_t>(std::distance(fields_.begin(), found)));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu || event->type() == QEvent::ToolTip) {
    if (const std::optional<Field> field = FieldOf(watched)) {
      if (event->type() == QEvent::ContextMenu) {
        ShowFieldContextMenu(*field, static_cast<const QContextMenuEvent&>(*event));
      } else {
        ShowFieldToolTip(*field, static_cast<QHelpEvent&>(*event));
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::ShowFieldContextMenu(Field field, const QContextMenuEvent& event) {
  QLineEdit* edit = fieldEdit(field);
  // As QLineEdit shows its own menu: at the event's place, deleted once
  // it closes.
  QMenu* menu = edit->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const FieldTexts texts = model_.AllFieldTexts();
  const std::optional<text::StandardValueMenu> standard = text::StandardValueMenuFor(field, texts);
  const std::optional<text::PairMenu> pairs = text::PairMenuFor(field, texts);
  const std::optional<text::CombinationMenu> combinations = text::CombinationMenuFor(field, texts);
  if (standard || pairs || combinations) menu->addSeparator();
  if (standard) {
    const auto add_entries = [this, field](QMenu& to,
                                           const std::vector<text::StandardValueEntry>& entries) {
      for (const text::StandardValueEntry& entry : entries) {
        QAction* action = to.addAction(ToQString(entry.label));
        action->setEnabled(entry.enabled);
        const StandardSeries series = entry.series;
        connect(action, &QAction::triggered, this,
                [this, field, series] { Run([&] { model_.ApplyStandardValue(field, series); }); });
      }
    };
    menu->addSection(ToQString(text::kStandardValuesTitle));
    add_entries(*menu, standard->section);
    add_entries(*menu->addMenu(ToQString(text::kOtherSeriesTitle)), standard->others);
  }
  // A submenu whose entries each apply their series, greyed out without
  // one.
  const auto add_submenu = [this, menu](std::u16string_view title, const auto& entries,
                                        auto apply) {
    QMenu* submenu = menu->addMenu(ToQString(title));
    for (const auto& entry : entries) {
      QAction* action = submenu->addAction(ToQString(entry.label));
      action->setEnabled(entry.series.has_value());
      if (!entry.series) continue;
      const StandardSeries series = *entry.series;
      connect(action, &QAction::triggered, this,
              [this, apply, series] { Run([&] { apply(series); }); });
    }
  };
  if (pairs) {
    add_submenu(pairs->title, pairs->entries,
                [this, field](StandardSeries series) { model_.ApplyStandardPair(field, series); });
  }
  if (combinations) {
    add_submenu(combinations->title, combinations->entries,
                [this, field](StandardSeries series) { model_.ApplyCombination(field, series); });
  }
  // The tooltip's figures, for a note or a message: only where the
  // tooltip holds more than its description and hint.
  if (!text::FieldFigures(field, texts).empty()) {
    menu->addSeparator();
    QAction* copy = menu->addAction(ToQString(text::kCopyFiguresCaption));
    connect(copy, &QAction::triggered, this, [field, texts] {
      QGuiApplication::clipboard()->setText(ToQString(text::CopiedFigures(field, texts, u"\n")));
    });
  }
  menu->popup(event.globalPos());
}

void Form1::ShowFieldToolTip(Field field, QHelpEvent& event) {
  const std::u16string tip = text::FieldToolTip(field, model_.AllFieldTexts());
  if (tip.empty()) {
    QToolTip::hideText();
    event.ignore();
    return;
  }
  QToolTip::showText(event.globalPos(), ToolTipText(ToQString(tip)), fieldEdit(field));
}

void Form1::KeepOnScreen(const QMargins& frame) {
  // The screen the layout's place lies on, or the window's own.
  const QScreen* target = QGuiApplication::screenAt(LayoutPlace());
  if (target == nullptr) target = screen();
  if (target == nullptr) return;
  const QPoint border(frame.left(), frame.top());
  const QPoint frame_place =
      FitOnScreen(size().grownBy(frame), LayoutPlace() - border, target->availableGeometry());
  const QPoint client = frame_place + border;
  if (client != geometry().topLeft()) setGeometry(QRect(client, size()));
}

void Form1::ShowFieldText(Field field, const std::u16string& text) {
  QLineEdit* edit = fields_[FieldIndex(field)];
  const QString shown = ToQString(text);
  if (!loaded_) {
    // The load handler's texts are the fields' first: nothing to undo.
    edit->setText(shown);
  } else if (shown != edit->text()) {
    // Written as if pasted over the whole text: one step that 撤消 and
    // Ctrl+Z take back, as a typed edit. The insert emits textEdited,
    // which the model, whose write this is, is not told of. A write that
    // changes nothing is no step.
    showing_model_text_ = true;
    // Into an empty field the insert would join the removal before it (a
    // cut, 清空) as one step, and undo would give back the removed text:
    // such a field starts its history again, its write the one step.
    if (edit->text().isEmpty()) edit->setText(QString());
    edit->selectAll();
    edit->insert(shown);
    showing_model_text_ = false;
  }
  // A written result is read from its first digit, as in a Windows edit
  // control, rather than scrolled to its end.
  edit->setCursorPosition(0);
}

void Form1::FitToFrame() {
  if (windowHandle() == nullptr) return;
  // While the window is being framed Qt may work the margins out from a
  // half-done frame: 1 start in 60 under openbox gave (0, 0, -474, -382).
  // Only a whole frame counts, and each new one is fitted once.
  const QMargins frame = windowHandle()->frameMargins();
  const bool whole = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
                     frame.bottom() >= 0 && !frame.isNull();
  if (!whole || frame == fitted_frame_) return;
  fitted_frame_ = frame;
  KeepOnScreen(frame);
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous() && fitted_frame_.isNull()) {
    // With the frame if Qt knows it already, else as if it had none.
    FitToFrame();
    if (fitted_frame_.isNull()) KeepOnScreen(QMargins());
    // A window manager frames the window after it is shown, and one that
    // frames it without moving it sends no move event: under openbox at
    // scale 2, 2 of 30 starts left the title bar above the screen for
    // good. Qt tells no event when the frame becomes known, so look for
    // it for a while.
    frame_checks_left_ = kFrameChecks;
    frame_watch_.start();
  }
  // The load handler runs once, before the window first appears.
  if (!loaded_) {
    Run([this] { model_.Load(); });
    loaded_ = true;
  }
}

void Form1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager frames the window after it is shown: fit it again
  // with the frame's real size. Later moves are the user's own.
  if (frame_watch_.isActive()) FitToFrame();
}

void Form1::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  painter.fillRect(rect(), QColor(kDesktopColour));
  // The picture keeps its own size in device pixels, whatever the scale.
  picture_.setDevicePixelRatio(devicePixelRatioF());
  painter.drawImage(0, 0, picture_);
}

}  // namespace rescalc
