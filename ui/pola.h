#pragma once
// Text and choice fields of the window layer: labels, edits, memos, check
// boxes, radio buttons, up-down arrows and spin edits (see ui/kontrolka.h for
// which setters fire events).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolka.h"

namespace ui {

class Label : public Control {
 public:
  Label(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TLabel"; }
  void SetCaption(const std::string& s) override;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  ::ui::Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(::ui::Alignment a) { alignment_ = a; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }
  TextLayout Layout = tlTop;
  // With AutoSize the size follows the caption's text extent in the font.
  void AdjustSize();

 private:
  bool autoSize_ = true;
  ::ui::Alignment alignment_ = taLeftJustify;
  bool transparent_ = false;
  bool wordWrap_ = false;
};

class StaticText : public WinControl {
 public:
  StaticText(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TStaticText"; }
  bool CanFocus() const override { return false; }
  ::ui::Alignment Alignment = taLeftJustify;
  ::ui::BorderStyle BorderStyle = bsNone;
};

class Edit : public WinControl {
 public:
  Edit(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TEdit"; }
  // Fires OnChange when the text differs (also for a program's change).
  void SetText(const std::string& s) override;
  void SetCaption(const std::string& s) override { SetText(s); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) { maxLength_ = n; }
  // Selection in characters (not bytes).
  int SelStart() const { return selStart_; }
  void SetSelStart(int s);
  int SelLength() const { return selLength_; }
  void SetSelLength(int n);
  std::string SelText() const;
  void SetSelText(const std::string& s);
  void SelectAll();
  void Clear() { SetText(""); }
  // The user changed the text since the program last set it or a key
  // handler took it with Enter (the original's Modified). Typing and
  // UserSetText set it; SetText clears it.
  bool Modified() const { return modified_; }
  void SetModified(bool v) { modified_ = v; }
  // The text as the user gives it (typed, pasted, or a script's "set").
  void UserSetText(const std::string& s);
  // Input typed and left without Enter is ended as by Enter when the field
  // loses the focus or a button is clicked (Form::EndInput). A field whose
  // Enter starts an action of its own (a search, adding an entry) does not
  // take part.
  bool EndsInputOnExit = true;
  KeyChar PasswordChar = 0;
  NotifyEvent OnChange;
  // Typing: inserts the character at the caret (replacing the selection),
  // Back deletes before it; respects ReadOnly and MaxLength.
  bool DefaultKeyPress(KeyChar c) override;
  bool DefaultKeyDown(Word key, ShiftState s) override;

 protected:
  bool readOnly_ = false;
  bool modified_ = false;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
};

class Memo : public Edit {
 public:
  Memo(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TMemo"; }
  // The lines; Text is the lines joined by CR LF.
  Strings& Lines() { return lines_; }
  const Strings& Lines() const { return lines_; }
  std::string Caption() const override;
  void SetText(const std::string& s) override;
  ScrollStyle ScrollBars = ssNone;
  bool WordWrap = true;
  bool WantReturns = true;
  ::ui::Alignment Alignment = taLeftJustify;
  bool WantsReturn() const override { return WantReturns; }
  bool DefaultKeyPress(KeyChar c) override;

 private:
  Strings lines_;
};

class RichEdit : public Memo {
 public:
  RichEdit(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TRichEdit"; }
  bool PlainText = true;
};

class CheckBox : public WinControl {
 public:
  CheckBox(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TCheckBox"; }
  bool Checked() const { return state_ == cbChecked; }
  // Fires OnClick when the state changes.
  void SetChecked(bool v);
  CheckBoxState State() const { return state_; }
  void SetState(CheckBoxState s);
  bool AllowGrayed = false;
  ::ui::Alignment Alignment = taRightJustify;
  // A user's click toggles the state (firing OnClick once).
  void Click() override;
  bool DefaultKeyPress(KeyChar c) override;

 private:
  CheckBoxState state_ = cbUnchecked;
};

class RadioButton : public WinControl {
 public:
  RadioButton(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TRadioButton"; }
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent (silently)
  // and fires OnClick; unchecking fires nothing.
  void SetChecked(bool v);
  ::ui::Alignment Alignment = taRightJustify;
  void Click() override;

 private:
  bool checked_ = false;
};

// Up-down arrows, usually tied to an edit (Associate) whose text shows the
// position.
class UpDown : public WinControl {
 public:
  UpDown(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TUpDown"; }
  int Min = 0;
  int Max = 100;
  int Increment = 1;
  bool Wrap = false;
  // Positions are written without thousands separators, so that number
  // input reads them back.
  bool Thousands = false;
  UDOrientation Orientation = udVertical;
  int Position() const { return position_; }
  // Fires nothing; the associated edit's text follows (and that edit fires
  // its OnChange when the text differs).
  void SetPosition(int p);
  WinControl* Associate() const { return associate_; }
  void SetAssociate(WinControl* e);
  // A user pressed an arrow: OnChanging (may refuse), the position, the
  // edit's text, then OnClick(btNext or btPrev).
  void UserClick(UDBtnType b);
  // The original's up-down click event carries the arrow pressed; it hides
  // Control::OnClick.
  std::function<void(Component*, UDBtnType Button)> OnClick;
  void Click() override { UserClick(btNext); }
  std::function<void(Component*, bool& AllowChange)> OnChanging;
  bool CanFocus() const override { return false; }

 private:
  int position_ = 0;
  WinControl* associate_ = nullptr;
};

class SpinEdit : public Edit {
 public:
  SpinEdit(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TSpinEdit"; }
  int MinValue = 0;
  int MaxValue = 0;
  int Increment = 1;
  // The text as an integer (0 when it is not one); setting writes the text.
  int Value() const;
  void SetValue(int v);
  // A user pressed an arrow: Value moves by Increment within the range.
  void UserStep(bool up);
};

}  // namespace ui
