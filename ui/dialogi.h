#pragma once
// The common dialogs: open, save, picture open and save, printer set-up,
// colour and font. Execute shows
// the dialog and returns true when the user accepted.
//
// File dialogs open in InitialDir (the current folder when empty) and, when
// the user accepts, make the folder of the chosen file the current folder,
// as the original's dialogs did; callers rely on it to find where to write.
// Headless runs take the answer from the automation script
// ("file TFormX.OpenDialog1 <path>" or "file TFormX.OpenDialog1 cancel").
#include <string>
#include <vector>

#include "ui/kontrolki.h"

namespace ui {

class CommonDialog : public Component {
 public:
  ~CommonDialog() override;
  // Shows the dialog; true when accepted.
  virtual bool Execute();
  std::string Title;
  virtual const char* ClassName() const = 0;

 protected:
  CommonDialog(Form* owner, std::string name);
};

enum OpenOption : unsigned {
  ofReadOnly = 1, ofOverwritePrompt = 2, ofHideReadOnly = 4, ofNoChangeDir = 8, ofAllowMultiSelect = 0x200,
  ofPathMustExist = 0x800, ofFileMustExist = 0x1000, ofCreatePrompt = 0x2000
};

class OpenDialog : public CommonDialog {
 public:
  OpenDialog(Form* owner, std::string name);
  const char* ClassName() const override { return "TOpenDialog"; }
  bool Execute() override;
  // The chosen file (full path after Execute); may be preset.
  std::string FileName;
  Strings Files;
  std::string InitialDir;
  // "Description|*.ext|Other|*.a;*.b", as the original writes it.
  std::string Filter;
  int FilterIndex = 1;  // 1-based
  std::string DefaultExt;
  unsigned Options = ofHideReadOnly;
  virtual bool IsSaveDialog() const { return false; }

  struct FilterEntry {
    std::string Description;
    std::vector<std::string> Patterns;
  };
  // The filter as (description, patterns) pairs.
  std::vector<FilterEntry> FilterEntries() const;
  // What Execute does with the chosen path: DefaultExt added when the name
  // has no extension, the current folder changed to the file's folder
  // (unless ofNoChangeDir), FileName set. Backends call it.
  void Accept(const std::string& path);
};

class SaveDialog : public OpenDialog {
 public:
  SaveDialog(Form* owner, std::string name);
  const char* ClassName() const override { return "TSaveDialog"; }
  bool IsSaveDialog() const override { return true; }
};

class OpenPictureDialog : public OpenDialog {
 public:
  OpenPictureDialog(Form* owner, std::string name);
  const char* ClassName() const override { return "TOpenPictureDialog"; }
};

class SavePictureDialog : public SaveDialog {
 public:
  SavePictureDialog(Form* owner, std::string name);
  const char* ClassName() const override { return "TSavePictureDialog"; }
};

// The print dialog is ui::PrintDialog of ui/printer.h; headless runs answer
// it with the script line "print ok" or "print cancel".

class PrinterSetupDialog : public CommonDialog {
 public:
  PrinterSetupDialog(Form* owner, std::string name);
  const char* ClassName() const override { return "TPrinterSetupDialog"; }
};

class ColorDialog : public CommonDialog {
 public:
  ColorDialog(Form* owner, std::string name);
  const char* ClassName() const override { return "TColorDialog"; }
  ::ui::Color Color = clBlack;
};

class FontDialog : public CommonDialog {
 public:
  FontDialog(Form* owner, std::string name);
  const char* ClassName() const override { return "TFontDialog"; }
  ::ui::Font Font;
};

}  // namespace ui
