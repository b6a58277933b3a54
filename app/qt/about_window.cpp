/*
 * Builds the whole About dialog in its constructor: three labels and a close button, stacked in
 * one column. The dialog is the parent of them all, so Qt deletes them with it.
 */
#include "app/qt/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include "app/form/form_layout.h"
#include "app/qt/push_button.h"
#include "app/qt/qt_text.h"
#include "app/text/ui_text.h"
#include "app/version.h"

namespace rescalc {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutWindow"));
  setWindowTitle(ToQString(text::kAboutTitle));
  // Closing Form1 ends the program even while this window is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* name = new QLabel(ToQString(text::kProgramName), this);
  name->setObjectName(QStringLiteral("name"));
  QFont big = name->font();
  // Scaled from the label's own font, so a 10 pt default becomes 15 pt.
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  name->setFont(big);

  auto* version = new QLabel(ToQString(text::kVersionPrefix) + ToQString(kVersionText), this);
  version->setObjectName(QStringLiteral("version"));

  auto* purpose = new QLabel(ToQString(text::kAboutPurpose), this);
  purpose->setObjectName(QStringLiteral("purpose"));

  auto* close = new PushButton(ToQString(text::kCloseCaption), this);
  close->setObjectName(QStringLiteral("close"));
  // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
  // it.
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name);
  layout->addWidget(version);
  layout->addWidget(purpose);
  layout->addSpacing(8);
  layout->addWidget(close, 0, Qt::AlignRight);
  // Holds the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace rescalc
