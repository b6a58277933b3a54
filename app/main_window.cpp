#include "app/main_window.h"

#include "app/form_layout.h"
#include "calc/solve.h"

namespace rescalc {
namespace {

// How much of a field's text a message quotes, in characters.
constexpr std::size_t kExcerptLength = 20;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The start of `text`, fit to quote in a message box: at most
// kExcerptLength characters, control characters as spaces, and a broken
// surrogate as the replacement character.
std::u16string Excerpt(std::u16string_view text) {
  std::u16string excerpt;
  std::size_t i = 0;
  for (std::size_t chars = 0; i < text.size() && chars < kExcerptLength; ++chars) {
    const char16_t c = text[i++];
    if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i])) {
      excerpt += c;
      excerpt += text[i++];
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      excerpt += u'\uFFFD';
    } else {
      excerpt += c < 0x20 || c == 0x7F ? u' ' : c;
    }
  }
  if (i < text.size()) excerpt += u'…';
  return excerpt;
}

}  // namespace

FieldInputError::FieldInputError(Field field, const FieldValueError& cause,
                                 std::u16string_view text)
    : FieldValueError(cause), field_(field), excerpt_(Excerpt(text)) {}

MainWindow::MainWindow(Platform& platform, FieldView& view) : platform_(platform), view_(view) {
  // Until the load handler runs, each field holds its initial text.
  for (const Field field : kAllFields) {
    texts_[FieldIndex(field)] = std::u16string(ControlFor(field).caption);
  }
}

const std::u16string& MainWindow::FieldText(Field field) const {
  return texts_[FieldIndex(field)];
}

void MainWindow::SetFieldText(Field field, std::u16string text) {
  std::u16string& stored = texts_[FieldIndex(field)];
  stored = std::move(text);
  view_.ShowFieldText(field, stored);
}

void MainWindow::EditFieldText(Field field, std::u16string text) {
  texts_[FieldIndex(field)] = std::move(text);
}

void MainWindow::Load() { ClearFields(); }

void MainWindow::Click(Command command) {
  switch (command) {
    case Command::Command1: return Command1Click();
    case Command::Command2: return Command2Click();
    case Command::Command3: return Command3Click();
    case Command::Command4: return Command4Click();
    case Command::Command5: return Command5Click();
    case Command::Command6: return Command6Click();
  }
}

// Every field of the group is read, in order, before any is tested; the
// one write, if any, is the last step, so a failure changes nothing.
void MainWindow::Command1Click() {
  const double a = ReadField(Field::Text1);
  const double b = ReadField(Field::Text2);
  const double r = ReadField(Field::Text3);
  WriteResult(SolveParallel(a, b, r));
}

void MainWindow::Command2Click() {
  const double r1 = ReadField(Field::Text4);
  const double r2 = ReadField(Field::Text5);
  const double vcc = ReadField(Field::Text6);
  const double vref = ReadField(Field::Text7);
  WriteResult(SolveDivider(r1, r2, vcc, vref));
}

void MainWindow::Command3Click() { ClearFields(); }

void MainWindow::Command4Click() {
  platform_.StartProgram(kCalculatorProgram, ShowState::MinimizedWithFocus);
}

void MainWindow::Command5Click() { platform_.ShowAboutWindow(); }

void MainWindow::Command6Click() { platform_.EndApplication(); }

double MainWindow::ReadField(Field field) const {
  const std::u16string& text = texts_[FieldIndex(field)];
  try {
    return ReadFieldValue(text);
  } catch (const FieldValueError& error) {
    // Say which field it was; the message names it by its label.
    throw FieldInputError(field, error, text);
  }
}

void MainWindow::WriteResult(const SolveResult& result) {
  if (result.field) SetFieldText(*result.field, WriteFieldValue(result.value));
}

void MainWindow::ClearFields() {
  for (const Field field : kAllFields) SetFieldText(field, std::u16string());
}

}  // namespace rescalc
