#include "app/qt/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <exception>
#include <limits>

#include "app/failure_message.h"
#include "app/form_layout.h"
#include "app/qt/qt_text.h"
#include "app/qt/resources.h"
#include "app/ui_text.h"

namespace rescalc {
namespace {

// The layout is drawn at 96 DPI in logical pixels; Qt's high-DPI scaling
// enlarges it on denser screens.
constexpr int kLayoutDpi = 96;

int Px(int twips) { return TwipsToPixels(twips, kLayoutDpi); }

QRect PixelRect(const TwipsRect& rect) {
  return QRect(Px(rect.left), Px(rect.top), Px(rect.width), Px(rect.height));
}

}  // namespace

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
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint),
      window_(platform, *this),
      picture_(LoadBackgroundPicture()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(text::kProgramName));
  setGeometry(Px(kFormLeftTwips), Px(kFormTopTwips), Px(kClientWidthTwips),
              Px(kClientHeightTwips));
  setFixedSize(size());
  // paintEvent covers every pixel, so Qt need not clear the window first.
  setAttribute(Qt::WA_OpaquePaintEvent);

  // Created in tab order, which makes Qt's focus chain the tab order.
  for (const Control* spec : ControlsInTabOrder()) {
    QWidget* control = nullptr;
    switch (spec->kind) {
      case ControlKind::Label: {
        auto* label = new QLabel(ToQString(spec->caption), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
          Run([&] { window_.EditFieldText(field, text.toStdU16String()); });
        });
        control = edit;
        break;
      }
      case ControlKind::Button: {
        auto* button = new QPushButton(ToQString(spec->caption), this);
        button->setAutoDefault(false);
        button->setDefault(false);
        const Command command = *spec->command;
        buttons_[CommandIndex(command)] = button;
        connect(button, &QPushButton::clicked, this,
                [this, command] { Run([&] { window_.Click(command); }); });
        control = button;
        break;
      }
    }
    control->setObjectName(QString::fromLatin1(spec->name.data(),
                                                static_cast<qsizetype>(spec->name.size())));
    control->setAccessibleName(ToQString(spec->accessible_name));
    control->setGeometry(PixelRect(spec->rect));
  }
  fieldEdit(Field::Text1)->setFocus();
}

void Form1::ShowFieldText(Field field, const std::u16string& text) {
  QLineEdit* edit = fields_[FieldIndex(field)];
  edit->setText(ToQString(text));
  // A written result is read from its first digit, as in a Windows edit
  // control, rather than scrolled to its end.
  edit->setCursorPosition(0);
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The load handler runs once, before the window first appears.
  if (!loaded_) {
    loaded_ = true;
    Run([this] { window_.Load(); });
  }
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
