#include "results/zestaw_okien/pomoc_tekstowa.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormPPozHelp::TFormPPozHelp(const Wyniki& w, int wysokosc, int szerokosc) : Form("TFormPPozHelp") {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RichEdit1.SetReadOnly(true);
  RichEdit1.ScrollBars = ui::ssVertical;
  ButtonOK.SetCaption("Tak");
  ButtonNie.SetCaption("Nie");
  // The text area of the size the caller gives, the answers centred under
  // it.
  ui::Describe(*this, {ui::Fixed(RichEdit1, szerokosc, wysokosc),
                       ui::Row{ui::Stretch(), &ButtonOK, &ButtonNie, ui::Stretch()}});
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonNie.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // Keys the first button does not take go to the results window.
  ButtonOK.OnKeyPress = [&w](ui::Component*, ui::KeyChar& k) {
    if (w.Sufler.ButtonZamknijKeyPress) w.Sufler.ButtonZamknijKeyPress(k);
  };
}

namespace {

// The groups whose text is not shown: the tables and destinations.
bool GrupaUkryta(const std::string& slowo) {
  for (const char* s : {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer"})
    if (slowo == s) return true;
  return false;
}

}  // namespace

std::string TekstDokumentuRtf(const std::string& d) {
  if (d.rfind("{\\rtf", 0) != 0) return platform::Cp1250NaUtf8(d);
  std::string cp;  // the text in code page 1250
  // Depth of the braces, and the depth at which a hidden group began (0: none).
  int glebokosc = 0, ukryta = 0;
  bool poczatekGrupy = false;
  for (std::size_t i = 0; i < d.size(); ++i) {
    const char c = d[i];
    if (c == '{') {
      ++glebokosc;
      poczatekGrupy = true;
      continue;
    }
    if (c == '}') {
      if (ukryta == glebokosc) ukryta = 0;
      --glebokosc;
      poczatekGrupy = false;
      continue;
    }
    const bool naPoczatku = poczatekGrupy;
    poczatekGrupy = false;
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      if (!ukryta) cp += c;
      continue;
    }
    if (i + 1 >= d.size()) break;
    const char n = d[i + 1];
    if (n == '\'' && i + 3 < d.size()) {
      if (!ukryta) cp += static_cast<char>(std::strtol(d.substr(i + 2, 2).c_str(), nullptr, 16));
      i += 3;
      continue;
    }
    if (n == '*') {
      if (naPoczatku && !ukryta) ukryta = glebokosc;
      ++i;
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(n))) {
      // \\, \{ and \} are the characters themselves; other symbols are dropped.
      if (!ukryta && (n == '\\' || n == '{' || n == '}')) cp += n;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < d.size() && std::isalpha(static_cast<unsigned char>(d[j]))) ++j;
    const std::string slowo = d.substr(i + 1, j - i - 1);
    if (j < d.size() && (d[j] == '-' || std::isdigit(static_cast<unsigned char>(d[j])))) {
      ++j;
      while (j < d.size() && std::isdigit(static_cast<unsigned char>(d[j]))) ++j;
    }
    if (j < d.size() && d[j] == ' ') ++j;
    i = j - 1;
    if (naPoczatku && !ukryta && GrupaUkryta(slowo)) ukryta = glebokosc;
    if (ukryta) continue;
    if (slowo == "par" || slowo == "line") cp += "\r\n";
    else if (slowo == "tab") cp += '\t';
  }
  return platform::Cp1250NaUtf8(cp);
}

int PokazPlikPomocyTekstowej(const Wyniki& w, const std::string& naglowek, const std::string& plik) {
  std::string sciezka = w.Sufler.FolderProgramu;
  if (!sciezka.empty() && sciezka.back() != '/') sciezka += '/';
  sciezka += plik;
  std::ifstream we(sciezka, std::ios::binary);
  if (!platform::FileExists(sciezka) || !we) {
    Komunikat(w, KomunikatUwaga, "Brak pliku:", sciezka);
    return ui::mrAbort;
  }
  const std::string dokument{std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
  TFormPPozHelp f(w, 400, 600);
  f.SetCaption(naglowek);
  f.RichEdit1.SetText(TekstDokumentuRtf(dokument));
  f.ButtonNie.SetVisible(false);
  f.ButtonOK.SetCaption("OK");
  PrzygotujDialog(w, f, 200, -200);
  return f.ShowModal();
}

namespace {

// The viewer of the program's explanation files, as they open it.
const ui::FormRegistration kRejestracjaPomocyTekstowej{"Varnel6", "TFormPPozHelp", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormPPozHelp>(w, 400, 600);
    f->ButtonNie.SetVisible(false);
    f->ButtonOK.SetCaption("OK");
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
