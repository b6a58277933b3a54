#include "app/model/main_window.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "app/form/form_layout.h"
#include "app/model/failures.h"
#include "calc/field_value.h"
#include "calc/solve.h"

namespace rescalc {
namespace {

// What a calculation was given: each field of its group and its value.
struct Input {
  Field field;
  double value;
};

// The calculation's fault, told with the fields of its group that were
// unknown when it was called.
CalculationFault Explained(const ArithmeticFault& fault, Calculation calculation,
                           std::span<const Input> inputs) {
  std::vector<Field> unknowns;
  for (const Input& input : inputs) {
    if (IsUnknown(input.value)) unknowns.push_back(input.field);
  }
  return {fault, calculation, std::move(unknowns)};
}

}  // namespace

MainWindow::MainWindow(Platform& platform, FieldView& view) : platform_(platform), view_(view) {
  // Until the load handler runs, each field holds its initial text.
  for (const Field field : kAllFields) {
    texts_[FieldIndex(field)] = std::u16string(ControlFor(field).caption);
  }
}

const std::u16string& MainWindow::FieldText(Field field) const { return texts_[FieldIndex(field)]; }

FieldTexts MainWindow::AllFieldTexts() const {
  FieldTexts texts;
  for (const Field field : kAllFields) texts.at(FieldIndex(field)) = FieldText(field);
  return texts;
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
// A fault of the calculation is raised again with what the model knew.
void MainWindow::Command1Click() {
  const double a = ReadField(Field::R1A);
  const double b = ReadField(Field::R1B);
  const double r = ReadField(Field::R);
  SolveResult result;
  try {
    result = SolveParallel(a, b, r);
  } catch (const ArithmeticFault& fault) {
    const std::array<Input, 3> inputs{{{Field::R1A, a}, {Field::R1B, b}, {Field::R, r}}};
    throw Explained(fault, Calculation::Parallel, inputs);
  }
  WriteResult(result);
}

void MainWindow::Command2Click() {
  const double r1 = ReadField(Field::R1);
  const double r2 = ReadField(Field::R2);
  const double vcc = ReadField(Field::Vcc);
  const double vref = ReadField(Field::Vref);
  SolveResult result;
  try {
    result = SolveDivider(r1, r2, vcc, vref);
  } catch (const ArithmeticFault& fault) {
    const std::array<Input, 4> inputs{
        {{Field::R1, r1}, {Field::R2, r2}, {Field::Vcc, vcc}, {Field::Vref, vref}}};
    throw Explained(fault, Calculation::Divider, inputs);
  }
  WriteResult(result);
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
    return ReadFieldValue(text, QuantityOf(field));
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
