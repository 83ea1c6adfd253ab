#include "ui/dialogi.h"

#include <filesystem>

#include "ui/aplikacja.h"
#include "ui/formularz.h"

namespace ui {

CommonDialog::CommonDialog(Form* owner, std::string name) : Component(owner, std::move(name)) {}
CommonDialog::~CommonDialog() = default;
bool CommonDialog::Execute() { return App().GetBackend().ExecuteDialog(*this); }

OpenDialog::OpenDialog(Form* owner, std::string name) : CommonDialog(owner, std::move(name)) {}
bool OpenDialog::Execute() { return App().GetBackend().ExecuteDialog(*this); }

std::vector<OpenDialog::FilterEntry> OpenDialog::FilterEntries() const {
  std::vector<FilterEntry> out;
  std::vector<std::string> parts;
  std::string cur;
  for (char c : Filter) {
    if (c == '|') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FilterEntry e;
    e.Description = parts[i];
    std::string p;
    for (char c : parts[i + 1] + ";") {
      if (c == ';') {
        if (!p.empty()) e.Patterns.push_back(p);
        p.clear();
      } else if (c != ' ') {
        p += c;
      }
    }
    out.push_back(e);
  }
  return out;
}

void OpenDialog::Accept(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (p.is_relative()) {
    fs::path base = InitialDir.empty() ? fs::current_path(ec) : fs::path(InitialDir);
    p = base / p;
  }
  if (!p.has_extension() && !DefaultExt.empty()) {
    std::string ext = DefaultExt[0] == '.' ? DefaultExt : "." + DefaultExt;
    p += ext;
  }
  p = p.lexically_normal();
  FileName = p.string();
  Files.Clear();
  Files.Add(FileName);
  if (!(Options & ofNoChangeDir) && p.has_parent_path()) fs::current_path(p.parent_path(), ec);
}

SaveDialog::SaveDialog(Form* owner, std::string name) : OpenDialog(owner, std::move(name)) {}
OpenPictureDialog::OpenPictureDialog(Form* owner, std::string name) : OpenDialog(owner, std::move(name)) {
  Filter = "Bitmapy (*.bmp)|*.bmp|Wszystkie (*.*)|*.*";
}
SavePictureDialog::SavePictureDialog(Form* owner, std::string name) : SaveDialog(owner, std::move(name)) {
  Filter = "Bitmapy (*.bmp)|*.bmp";
}

PrinterSetupDialog::PrinterSetupDialog(Form* owner, std::string name) : CommonDialog(owner, std::move(name)) {}
ColorDialog::ColorDialog(Form* owner, std::string name) : CommonDialog(owner, std::move(name)) {}
FontDialog::FontDialog(Form* owner, std::string name) : CommonDialog(owner, std::move(name)) {}

}  // namespace ui
