#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/form/command.h"
#include "app/model/failures.h"
#include "app/model/field_texts.h"
#include "app/model/platform.h"
#include "calc/field.h"
#include "calc/solve.h"
#include "calc/standard_values.h"

namespace rescalc {

// The program started by the "调用CALC" button.
inline constexpr std::u16string_view kCalculatorProgram = u"calc.exe";

// The toolkit-free model of Form1: the texts of its seven fields, which
// are the application's whole state, and one handler per button.
// Handlers raise on failure and then have changed nothing.
class MainWindow {
 public:
  MainWindow(Platform& platform, FieldView& view);

  [[nodiscard]] const std::u16string& FieldText(Field field) const;
  // All seven texts, for a menu or a tooltip to read; valid until the
  // next change of a field.
  [[nodiscard]] FieldTexts AllFieldTexts() const;
  // A handler's write: replaces the text and shows it in the view.
  void SetFieldText(Field field, std::u16string text);
  // An edit the user made in the view: stores the text, which the view
  // already shows, and does not call the view back.
  void EditFieldText(Field field, std::u16string text);

  // Runs once before the window is first shown: empties every field.
  void Load();
  // The one entry point for a button: runs its handler to the end, or
  // raises. Front-ends catch what it raises in one place.
  void Click(Command command);

  // Replaces a resistance field's text with the value of `series` nearest
  // to the number it holds (NearestStandardValues), written as printed
  // on parts (WriteStandardValue: "24k"); the user's choice from the field's
  // context menu. It reads the field as a calculation does, so an
  // unreadable text raises FieldInputError; a voltage field or a number
  // without a standard value raises StandardValueError. Like typing, it
  // changes no other field and runs no calculation.
  void ApplyStandardValue(Field field, StandardSeries series);

  // Replaces a pair of resistances with the standard pair of `series`,
  // the user's choice from the pair submenu of `field`'s context menu: on
  // R1, R2, VCC and VREF, R1 and R2 with BestDividerPair for VCC and VREF
  // around DividerPairAnchor (R1 and R2 taken as they read, an unreadable
  // one as unknown); on 结果, R1A and R1B with BestParallelPair for its
  // number; each over the series as it is stocked (Stocked). Both are
  // written as printed on parts (WriteStandardValue), R1 (R1A) first, and
  // nothing else changes. A field it needs that cannot be read raises
  // FieldInputError, anything else that gives no pair StandardPairError,
  // and then no field has changed.
  void ApplyStandardPair(Field field, StandardSeries series);

  // Replaces the number of R1A, R1B, R1 or R2 with what the best
  // combination of at most two parts of `series` as stocked makes of it
  // (BestCombination over Stocked(series)), the user's choice from the
  // field's 串并联组合 submenu: a sum or parallel resistance as a
  // calculation writes it, one part as a standard value is written. It
  // reads the field as a calculation does (FieldInputError), raises
  // CombinationError for another field or a number that is not positive,
  // changes no other field and runs no calculation.
  void ApplyCombination(Field field, StandardSeries series);

 private:
  void Command1Click();  // parallel calculation
  void Command2Click();  // divider calculation
  void Command3Click();  // clear
  void Command4Click();  // start the calculator
  void Command5Click();  // About
  void Command6Click();  // end

  // A field's value as a calculation reads it: the unit, if any, must be
  // of the field's kind. Raises FieldInputError for a text it refuses.
  [[nodiscard]] double ReadField(Field field) const;
  void WriteResult(const SolveResult& result);
  void ClearFields();

  Platform& platform_;
  FieldView& view_;
  std::array<std::u16string, kFieldCount> texts_;
};

}  // namespace rescalc
